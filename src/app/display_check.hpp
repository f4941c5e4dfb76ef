#pragma once

#include <string>

namespace app {

// Why no window can be shown, or "" when one can. Without a display SDL would quietly fall back
// to its invisible offscreen driver and render, unseen, until killed; an offscreen or dummy
// driver named in SDL_VIDEODRIVER is the user's choice and passes.
std::string displayProblem();

// Mesa's software rasteriser (llvmpipe) starts two pools of one thread per core; a 2D game
// needs few. Sets the pool size unless the user did.
void limitSoftwareRendererThreads();

// A window run that cannot start says why in a message box too: whoever started it from a
// desktop menu sees no terminal. Does nothing without a usable display.
void showStartError(const std::string& message);

}  // namespace app
