#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/player_skins_objects_able.hpp"

namespace game {

class PlayerSkinsComponent;

// On the stickman's root: picks the outfit to wear when the stickman is made, dresses every
// part in it and announces it.
class StickmanPlayerSkinsController final : public engine::Component {
    RAGDRIVE_TYPE(StickmanPlayerSkinsController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;

    void SetupSkin();
    // The first bought and equipped paid outfit in catalogue order, else the first free one
    // (then stored as bought and equipped), else none.
    std::shared_ptr<const PlayerSkinsObjectsAble> GetSkinActive();
    void LoadSkin(const std::shared_ptr<const PlayerSkinsObjectsAble>& skin);

    const std::shared_ptr<const PlayerSkinsObjectsAble>& getSkin() const { return MySkin; }
    void setSkin(std::shared_ptr<const PlayerSkinsObjectsAble> v) { MySkin = std::move(v); }

    std::vector<engine::Ref<PlayerSkinsComponent>> MyCpnSkins;
    std::vector<std::shared_ptr<const PlayerSkinsObjectsAble>> AllSkins;
    std::shared_ptr<const PlayerSkinsObjectsAble> MySkin;
};

}  // namespace game
