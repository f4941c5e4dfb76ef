#pragma once

#include <string>
#include <vector>

#include "engine/assets/prefab.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/progression/achievement_controller.hpp"

namespace engine {
class Animator;
class UIButton;
class UIImage;
class UISlider;
class UIText;
}  // namespace engine

namespace game {

namespace achievement_text {
// The row's texts, kept together so they can go through the language table later.
inline constexpr const char* kUnitSeconds = "s";
inline constexpr const char* kUnitMetres = "m";
// "3/5 s": the best rounded half to even, the target in up to 7 significant digits.
std::string progress(float current, float target, const std::string& unit);
}  // namespace achievement_text

// The gold reward beside a row: its amount and the coin.
class BtnGoldAchievement final : public engine::Component {
    RAGDRIVE_TYPE(BtnGoldAchievement, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    engine::Ref<engine::UIText> GoldAchie;
    engine::Ref<engine::UIImage> ImgGold;
};

// One row of the achievements list: title, description, progress, reward and collect button.
class BtnAchievement final : public engine::Component {
    RAGDRIVE_TYPE(BtnAchievement, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void setonStart(const AchievementPtr& achievement);
    void CollectionAction();
    void OnSetChangeVehicle(VehicleType type);
    void OnSetChangeSkin(StickmanSkinsEnums skin);

    engine::Ref<engine::UIText> txtTop;
    engine::Ref<engine::UIText> txtBot;
    engine::Ref<engine::UIText> txtPercentSlider;
    engine::Ref<engine::UIImage> IconObjectBonus;
    engine::Ref<engine::UISlider> slider_power;
    engine::Ref<engine::GameObject> BtnCollect;
    AchievementPtr Achievement;
    std::vector<AchievementPtr> AllAchis;
    engine::Ref<BtnGoldAchievement> GoldAchie;
    bool isEndMission = false;
    bool isGivedGift = false;
    float Currentval = 0.0f;
    float MaxVal = 0.0f;

private:
    void showCollectState();
    engine::UIButton* collectButton() const;
    engine::GameObject* collectLock() const;
    bool bound_ = false;
};

// The achievements list: one row per achievement, built when the list starts.
class UIAchievemtController final : public engine::Component {
    RAGDRIVE_TYPE(UIAchievemtController, engine::Component)

public:
    static constexpr const char* kCollectPrefix = "BtnCollect_";
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    // Rows read the flags only when filled: rebuilt each time the list is shown again.
    void onEnable() override;
    void rebuild();

    engine::AssetRef<engine::Prefab> prefBtnAchie;
    int temp = 0;
    std::vector<AchievementPtr> AllAchie;

private:
    bool started_ = false;
};

// The start screen's achievements button: its star shows while a reward waits to be collected.
class UIBtnAchievement final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnAchievement, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void update() override;
    bool starShown() const;

    engine::Ref<engine::GameObject> AnimatorStar;
    bool ischecking = false;
    std::vector<AchievementPtr> AllAchi;
};

// The attention star's twinkle, at a random pace.
class starAnim final : public engine::Component {
    RAGDRIVE_TYPE(starAnim, engine::Component)

public:
    void start() override;

    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::UIImage> img;
};

}  // namespace game
