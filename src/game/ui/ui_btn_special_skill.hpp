#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/coroutine.hpp"
#include "game/core/cars_info_objects_able.hpp"
#include "game/core/event_param.hpp"

namespace engine {
class Animator;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// The run HUD's special-skill button and its cool-down ring. The cool-down is the time since
// it began over `waittime`, so it takes `waittime` seconds at any frame rate.
class UIBtnSpecialSkill final : public engine::Component {
    RAGDRIVE_TYPE(UIBtnSpecialSkill, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void OnGetInfoCarforSpecialSkill(const EventParam& param);
    void OnOutCar();
    void OnPlayerClickNitroNotTank();
    void SpecialSkill();
    void beginCooldown();

    engine::Ref<engine::GameObject> ArrowCircle;
    engine::Ref<engine::UIImage> ImgCooldown;
    engine::Ref<engine::UIText> TxtCoolDown;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Animator> _animArrow;
    bool coolingDown = false;
    std::shared_ptr<const CarsInfoObjectsAble> CarInfo;
    float waittime = 5.0f;
    bool Canpush = false;
    // Cool-down progress, 0 to 1.
    float temp = 0.0f;

private:
    engine::Routine startAfter(float seconds);
    void setArrowShown(bool shown, float scale);
    void hideSkillIfShown();
    void becomeReady();

    float elapsed_ = 0.0f;
    bool listening_ = false;
};

}  // namespace game
