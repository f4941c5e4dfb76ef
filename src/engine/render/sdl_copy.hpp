#pragma once

#include <SDL.h>

namespace engine {

// Draws `tex` (or its `src` part) into `dst`, turned by `angle` degrees about `center`.
// Unturned and unflipped it is SDL's plain copy, at the same truncated rectangle the rotating
// copy would use (so the pixels are the same): the software rotating copy first builds a
// turned copy of the whole picture and clips only afterwards.
inline void copyTurned(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst,
                       double angle, const SDL_FPoint& center,
                       SDL_RendererFlip flip = SDL_FLIP_NONE) {
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                       static_cast<int>(dst.h)};
        SDL_RenderCopy(r, tex, src, &whole);
        return;
    }
    SDL_RenderCopyExF(r, tex, src, &dst, angle, &center, flip);
}

}  // namespace engine
