#pragma once

#include "engine/base/math.hpp"
#include "engine/render/draw_context.hpp"

namespace engine {

// Fills the view rect at (x, y) of w x h pixels (origin top-left) with a flat colour. Opaque
// colours are written without blending, which makes a flat fill the cheapest way to cover
// large backdrops in the software renderer.
void fillViewRect(DrawContext& ctx, int x, int y, int w, int h, Color color);

}  // namespace engine
