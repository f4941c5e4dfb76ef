#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/event_param.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace engine {
class Animator;
class UIText;
}  // namespace engine

namespace game {

// The gold panel: shakes when a purchase fails for lack of gold.
class UIBGGoldpn final : public engine::Component {
    RAGDRIVE_TYPE(UIBGGoldpn, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void onDestroy() override;
    void OnChangeAnimationWhenNotEnought();

    engine::Ref<engine::Animator> Anim;

private:
    bool listening_ = false;
};

// How many 500-gold portions the map the player tried to unlock still lacks.
class UINote final : public engine::Component {
    RAGDRIVE_TYPE(UINote, engine::Component)

public:
    static constexpr int kPortion = 500;

    static void reflect(engine::TypeBuilder& b);
    // The portions `price` lacks with `gold` (0 or less when nothing is missing).
    static int portions(int price, int gold);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void OnNoteMoneyWatchVideo(const EventParam& param);
    void OnChangeGold();

    engine::Ref<engine::UIText> textnumber;
    engine::Ref<engine::GameObject> Note;
    std::shared_ptr<const MapsInfoScriptObjectAble> CurrentSelectmap;

private:
    void evaluate();

    bool listening_ = false;
};

}  // namespace game
