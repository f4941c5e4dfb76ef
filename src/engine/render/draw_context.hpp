#pragma once

#include "engine/base/math.hpp"
#include "engine/render/sdl_handles.hpp"

namespace engine {

class SpriteCache;
class TextTextures;

// World to screen for one frame: an orthographic view centred on the camera, y up in the world
// and down on screen.
struct ViewTransform {
    Vec2 center;
    float pixelsPerUnit = 72.0f;
    float width = 1280.0f;  // view size in pixels
    float height = 720.0f;

    Vec2 toScreen(Vec2 world) const {
        return {width * 0.5f + (world.x - center.x) * pixelsPerUnit,
                height * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    Vec2 toWorld(Vec2 screen) const {
        return {center.x + (screen.x - width * 0.5f) / pixelsPerUnit,
                center.y - (screen.y - height * 0.5f) / pixelsPerUnit};
    }
};

// What a world renderer needs to draw itself.
struct DrawContext {
    SDL_Renderer* sdl = nullptr;
    SpriteCache* sprites = nullptr;
    TextTextures* texts = nullptr;
    ViewTransform view;
};

// SDL colour modulation of an unclamped colour: clamped to 0..1 here and only here.
inline SDL_Color toSdlColor(const Color& c) {
    Color k = c.clamped();
    auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    return {byte(k.r), byte(k.g), byte(k.b), byte(k.a)};
}

}  // namespace engine
