/*
 * Keeps leaderboard scores on the device and shows them. The controller collects one value per
 * board and sends it to LocalGameServices, which stores the best in the preferences while signed
 * in. The panel reads those bests back each time it is enabled, so scores have to be posted before
 * it opens. Boards come from an asset, and their order there decides which score each one gets.
 */
#include "game/progression/leaderboards.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/score_manager.hpp"

namespace game {

void LeaderboardBoard::reflect(engine::TypeBuilder& b) {
    b.field("id", &LeaderboardBoard::id)
        .field("title", &LeaderboardBoard::title)
        .field("level", &LeaderboardBoard::level);
}

void LeaderboardsInfo::reflect(engine::TypeBuilder& b) {
    b.field("boards", &LeaderboardsInfo::boards);
}

// Makes the module on first use and hands it to the engine. The reference is taken before the move
// and stays good, because moving the unique_ptr does not move the object.
LocalGameServices& LocalGameServices::of(engine::Engine& engine) {
    if (LocalGameServices* s = engine.module<LocalGameServices>()) {
        return *s;
    }
    auto made = std::make_unique<LocalGameServices>(engine);
    LocalGameServices& s = *made;
    engine.addModule(std::move(made));
    return s;
}

void LocalGameServices::authenticate() {
    // A missing key counts as 1, so the player is signed in unless a 0 was stored.
    signedIn_ = engine_.prefs().getInt(kSignInKey, 1) != 0;
    engine::log::info(signedIn_ ? "game services: signed in" : "game services: not signed in");
}

// Signed out, a score is counted as dropped and not kept for later. Signed in, it is written only
// if it beats the stored one: after 50, a 40 changes nothing and a 60 replaces it.
void LocalGameServices::reportScore(long score, const std::string& board) {
    if (!signedIn_) {
        ++dropped_;
        engine::log::info("game services: score " + std::to_string(score) + " for " + board +
                          " dropped (not signed in)");
        return;
    }
    ++reports_;
    const std::string key = kBoardPrefix + board;
    const int value = static_cast<int>(score);
    // The hasKey test lets a first score of 0 be stored; compared with the default 0 alone it
    // would be refused, and the board would look as if it had never been played.
    if (!engine_.prefs().hasKey(key) || engine_.prefs().getInt(key, 0) < value) {
        engine_.prefs().setInt(key, value);
    }
}

void LocalGameServices::showLeaderboardUI() {
    engine::log::info("game services: leaderboard screen");
}

void LocalGameServices::setGravityForPopups() {
    engine::log::info("game services: pop-ups at the bottom");
}

// Returns -1 for a board without a score, which keeps it apart from a stored 0.
long LocalGameServices::best(const std::string& board) const {
    const std::string key = kBoardPrefix + board;
    return engine_.prefs().hasKey(key) ? engine_.prefs().getInt(key, 0) : -1;
}

namespace leaderboards {

// A load that throws is logged and gives an empty list, as does an empty result, so callers simply
// find no boards.
std::vector<LeaderboardBoard> boards(engine::Engine& engine) {
    try {
        auto info = engine.resources().load<LeaderboardsInfo>(LeaderboardsInfo::kPath);
        return info ? info->boards : std::vector<LeaderboardBoard>{};
    } catch (const std::exception& e) {
        engine::log::warn(std::string("leaderboards: ") + e.what());
        return {};
    }
}

// Returns one value per board, in the order of boards(), so that Post can pair the two by index. A
// missing store or score manager gives 0 and keeps the positions aligned.
std::vector<int> scores(engine::Engine& engine) {
    std::vector<int> out;
    StorageLocal* store = StorageLocal::instance(engine);
    ScoreManager* score = ScoreManager::instance(engine);
    const auto list = boards(engine);
    for (size_t i = 0; i < list.size(); ++i) {
        // Position decides the source: the first board gets the best gold, the second the score
        // over all levels, and later ones the score of their own level. Reordering the asset
        // therefore changes what a board receives.
        if (i == 0) {
            out.push_back(store ? store->BestGold() : 0);
        } else if (i == 1) {
            out.push_back(score ? score->GetScoreAllLevel() : 0);
        } else {
            out.push_back(score ? score->GetscoreByLevel_Int(list[i].level) : 0);
        }
    }
    return out;
}

}  // namespace leaderboards

void LeaderBroadController::reflect(engine::TypeBuilder& b) {
    b.field("LeaderboardPn", &LeaderBroadController::LeaderboardPn)
        .method("ShowLeaderBroad", &LeaderBroadController::ShowLeaderBroad)
        .method("SetPopUpGravity", &LeaderBroadController::SetPopUpGravity);
}

// Gives "LV0" to "LV19".
std::vector<std::string> LeaderBroadController::levelNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) {
        names.push_back("LV" + std::to_string(i));
    }
    return names;
}

void LeaderBroadController::start() {
    login();
}

void LeaderBroadController::login() {
    LocalGameServices& services = LocalGameServices::of(engine());
    if (!services.authenticated()) {
        services.authenticate();
    }
    // Posted at once, without waiting for the sign-in.
    Post();
}

void LeaderBroadController::Post() {
    const auto list = leaderboards::boards(engine());
    const std::vector<int> values = leaderboards::scores(engine());
    // The asset is loaded once for the list and once more inside scores, so the loop stops at the
    // shorter of the two.
    for (size_t i = 0; i < list.size() && i < values.size(); ++i) {
        PostScore(values[i], list[i].id);
    }
}

void LeaderBroadController::PostScore(int Score, const std::string& id) {
    LocalGameServices::of(engine()).reportScore(Score, id);
}

void LeaderBroadController::ShowLeaderBroad() {
    // Posted before the panel is activated, because its onEnable reads the stored bests.
    Post();
    LocalGameServices::of(engine()).showLeaderboardUI();
    if (LeaderboardPn) {
        LeaderboardPn->setActive(true);
    }
}

void LeaderBroadController::SetPopUpGravity() {
    LocalGameServices& services = LocalGameServices::of(engine());
    // Signs in again even if already signed in, which picks up a changed preference.
    services.authenticate();
    if (services.authenticated()) {
        services.setGravityForPopups();
    }
}

void UILeaderboardPanel::reflect(engine::TypeBuilder& b) {
    b.field("rowTemplate", &UILeaderboardPanel::rowTemplate)
        .field("rows", &UILeaderboardPanel::rows)
        .field("txtSignedOut", &UILeaderboardPanel::txtSignedOut)
        .method("Close", &UILeaderboardPanel::Close);
}

// Rebuilds the rows from scratch on each enable, so old rows are cleared first. Stored bests are
// listed even when signed out; the notice is then shown as well.
void UILeaderboardPanel::onEnable() {
    if (!rows || !rowTemplate) {
        return;
    }
    for (engine::Transform* child : rows->transform().children()) {
        engine().destroy(child->gameObject());
    }
    LocalGameServices& services = LocalGameServices::of(engine());
    if (txtSignedOut) {
        txtSignedOut->gameObject().setActive(!services.authenticated());
    }
    int rank = 0;
    for (const LeaderboardBoard& board : leaderboards::boards(engine())) {
        // The rank is just the board's place in the list, starting at 1, and not the player's
        // standing.
        ++rank;
        engine::GameObject& row =
            engine().resources().instantiate(*rowTemplate, {}, {}, &rows->transform());
        row.setName("Board_" + board.id);
        row.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        const long best = services.best(board.id);
        // Title, Score and Rank are found by child name; a template lacking one of them just
        // leaves that text out.
        if (engine::Transform* t = row.transform().find("Title")) {
            if (auto* text = t->gameObject().getComponent<engine::UIText>()) {
                text->text = board.title;
            }
        }
        if (engine::Transform* t = row.transform().find("Score")) {
            if (auto* text = t->gameObject().getComponent<engine::UIText>()) {
                text->text = best < 0 ? "-" : std::to_string(best);
            }
        }
        if (engine::Transform* t = row.transform().find("Rank")) {
            if (auto* text = t->gameObject().getComponent<engine::UIText>()) {
                text->text = std::to_string(rank);
            }
        }
    }
}

void UILeaderboardPanel::Close() {
    gameObject().setActive(false);
}

void registerLeaderboardReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.setReportSection("leaderboard", [e](nlohmann::json& out) {
        // Looks the module up without of(), so that writing a report does not create it; with no
        // module the report says signed out, zero counts and no boards.
        LocalGameServices* s = e->module<LocalGameServices>();
        out = nlohmann::json{{"signedIn", s && s->authenticated()},
                             {"reports", s ? s->reports() : 0},
                             {"dropped", s ? s->dropped() : 0}};
        nlohmann::json boards = nlohmann::json::object();
        if (s) {
            for (const LeaderboardBoard& b : leaderboards::boards(*e)) {
                const long best = s->best(b.id);
                // A board without a score is written as null, not as -1.
                boards[b.id] = best < 0 ? nlohmann::json(nullptr) : nlohmann::json(best);
            }
        }
        out["boards"] = boards;
    });
}

}  // namespace game
