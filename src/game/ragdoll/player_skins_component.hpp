#pragma once

#include <memory>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/player_skins_objects_able.hpp"

namespace game {

// One dressed body part: swaps its sprite and tint for the outfit worn or announced.
class PlayerSkinsComponent final : public engine::Component {
    RAGDRIVE_TYPE(PlayerSkinsComponent, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    static constexpr engine::Color kFreeTint{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kOutfitTint{1.0f, 1.0f, 1.0f, 1.0f};

    void awake() override;
    void onDestroy() override;

    // Dresses the part in `skin`: black for the free outfit, untinted otherwise.
    void ChangeSkin(const engine::AssetRef<engine::Sprite>& skin, bool isFree);
    void OnPlayerChangeSkin(const std::shared_ptr<const PlayerSkinsObjectsAble>* obj);

    // The entry of `outfit` for this part, else null.
    const SkinsCpn* entryIn(const PlayerSkinsObjectsAble& outfit) const;

    engine::Ref<engine::SpriteRenderer> MySprite;
    PlayerComponentID Cpn = PlayerComponentID::head;

private:
    void dress(const SkinsCpn& entry, engine::Color tint);
};

}  // namespace game
