/*
 * Fills a flat rectangle through SDL; a null renderer, an empty size or a colour whose alpha
 * converts to 0 draws nothing.
 */
#include "engine/render/screen_fill.hpp"

namespace engine {

void fillViewRect(DrawContext& ctx, int x, int y, int w, int h, Color color) {
    if (!ctx.sdl || w <= 0 || h <= 0) {
        return;
    }
    SDL_Color c = toSdlColor(color);
    if (c.a == 0) {
        return;
    }
    SDL_SetRenderDrawBlendMode(ctx.sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ctx.sdl, c.r, c.g, c.b, c.a);
    SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(ctx.sdl, &r);
}

}  // namespace engine
