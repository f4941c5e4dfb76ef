/*
 * Turns a surface into a texture, by way of an ARGB8888 copy when its format differs.
 */
#include "engine/render/texture_upload.hpp"

namespace engine {

TexturePtr uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) {
        return nullptr;
    }
    // Declared outside the block because `surface` may point at this copy until the texture is
    // made.
    SurfacePtr argb;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        // A failed conversion falls back to the surface as given.
        if (argb) {
            surface = argb.get();
        }
    }
    TexturePtr tex(SDL_CreateTextureFromSurface(renderer, surface));
    if (tex) {
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    }
    return tex;
}

}  // namespace engine
