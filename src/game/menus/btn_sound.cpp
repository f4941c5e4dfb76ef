/*
 * Toggles the stored sound flag and passes it through show(), which sets both the picture and the
 * engine's sound, so the two agree from start() on.
 */
#include "game/menus/btn_sound.hpp"

#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/storage_local.hpp"
#include "game/menus/ui_start_scene.hpp"

namespace game {

void BtnSound::reflect(engine::TypeBuilder& b) {
    b.field("ImgOFF", &BtnSound::ImgOFF)
        .field("ImgOn", &BtnSound::ImgOn)
        .field("ImgSound", &BtnSound::ImgSound)
        .method("CheckSound", &BtnSound::CheckSound);
}

void BtnSound::start() {
    show(StorageLocal::instance(engine())->_sound());
}

// Stores the inverted flag before showing it, so the next start() finds the player's choice.
void BtnSound::CheckSound() {
    StorageLocal* storage = StorageLocal::instance(engine());
    const bool on = !storage->_sound();
    storage->set_sound(on);
    show(on);
}

void BtnSound::show(bool on) {
    if (ImgSound) {
        ImgSound->sprite = on ? ImgOn : ImgOFF;
    }
    applySoundFlag(engine(), on);
}

}  // namespace game
