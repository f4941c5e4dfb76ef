#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Sprite;
class UIImage;
}  // namespace engine

namespace game {

// The sound toggle: flips and stores the sound flag and shows it.
class BtnSound final : public engine::Component {
    RAGDRIVE_TYPE(BtnSound, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    void CheckSound();

    engine::AssetRef<engine::Sprite> ImgOFF;
    engine::AssetRef<engine::Sprite> ImgOn;
    engine::Ref<engine::UIImage> ImgSound;

private:
    void show(bool on);
};

}  // namespace game
