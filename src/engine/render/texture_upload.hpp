#pragma once

#include "engine/render/sdl_handles.hpp"

namespace engine {

// A blended, linearly filtered texture of `surface`, stored as ARGB8888: the software
// renderer's target format, so its copies blend pixels without converting each one (SDL's
// fast path; an RGBA texture takes the per-pixel conversion, several times slower).
TexturePtr uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
