#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/engine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class UIText;
}

namespace game {

// One configured board: the identifier the game services know it by, its row title, and the
// level whose best score it shows (empty for the best gold and total boards).
struct LeaderboardBoard {
    RAGDRIVE_RECORD(LeaderboardBoard)
    static void reflect(engine::TypeBuilder& b);

    std::string id;
    std::string title;
    std::string level;
};

// The game-services account's boards ("Settings/Leaderboards"), in the order scores are
// posted: best gold, total score, then one per level.
class LeaderboardsInfo final : public engine::Asset {
    RAGDRIVE_TYPE(LeaderboardsInfo, engine::Asset)

public:
    static constexpr const char* kPath = "Settings/Leaderboards";
    static void reflect(engine::TypeBuilder& b);

    std::vector<LeaderboardBoard> boards;
};

// What the game asks of a game-services SDK. An online service would implement the same.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool authenticated() const = 0;
    virtual void authenticate() = 0;
    virtual void reportScore(long score, const std::string& board) = 0;
    virtual void showLeaderboardUI() = 0;
    virtual void setGravityForPopups() = 0;
};

// The offline stand-in: signs in at once (unless the store's "services_signin" is 0) and keeps
// each board's best score in the store under "Leaderboard_" + id; a board never goes down.
class LocalGameServices final : public engine::EngineModule, public GameServices {
public:
    static constexpr const char* kSignInKey = "services_signin";
    static constexpr const char* kBoardPrefix = "Leaderboard_";

    static LocalGameServices& of(engine::Engine& engine);
    explicit LocalGameServices(engine::Engine& engine) : engine_(engine) {}

    bool authenticated() const override { return signedIn_; }
    void authenticate() override;
    void reportScore(long score, const std::string& board) override;
    void showLeaderboardUI() override;
    void setGravityForPopups() override;

    // The board's best, or -1 when nothing was reported to it.
    long best(const std::string& board) const;
    int reports() const { return reports_; }
    int dropped() const { return dropped_; }

private:
    engine::Engine& engine_;
    bool signedIn_ = false;
    int reports_ = 0;
    int dropped_ = 0;
};

// Signs in and reports the records to the boards; opens the leaderboard panel.
class LeaderBroadController final : public engine::Component {
    RAGDRIVE_TYPE(LeaderBroadController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void login();
    void Post();
    void PostScore(int Score, const std::string& id);
    void ShowLeaderBroad();
    void SetPopUpGravity();

    // The leaderboard panel the stand-in's screen is (LeaderboardPn).
    engine::Ref<engine::GameObject> LeaderboardPn;

    std::string TopScore = "TopScore";
    std::string TopCoin = "TopCoin";
    std::vector<std::string> LV = levelNames();

private:
    static std::vector<std::string> levelNames();
};

// The leaderboard panel: one row per board with the player's best, filled when shown.
class UILeaderboardPanel final : public engine::Component {
    RAGDRIVE_TYPE(UILeaderboardPanel, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void onEnable() override;
    void Close();

    engine::AssetRef<engine::Prefab> rowTemplate;
    engine::Ref<engine::GameObject> rows;
    engine::Ref<engine::UIText> txtSignedOut;
};

// The boards in post order, and the score each is given.
namespace leaderboards {
std::vector<LeaderboardBoard> boards(engine::Engine& engine);
std::vector<int> scores(engine::Engine& engine);
}  // namespace leaderboards

// Adds the "leaderboard" report section.
void registerLeaderboardReport(engine::Engine& engine);

}  // namespace game
