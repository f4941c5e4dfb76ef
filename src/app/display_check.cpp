#include "app/display_check.hpp"

#include <cstdlib>
#include <iostream>
#include <string_view>

#include <SDL.h>

namespace app {
namespace {

constexpr const char* kNoDisplay = "no display: set DISPLAY, or use --headless";

bool invisibleDriver(std::string_view name) {
    return name == "offscreen" || name == "dummy";
}

}  // namespace

std::string displayProblem() {
    if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) {
        return {};
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return kNoDisplay;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = !driver || invisibleDriver(driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return invisible ? kNoDisplay : std::string();
}

void limitSoftwareRendererThreads() {
    // Two raster threads keep a 1280x720 frame well inside 1/60 s; more only add contention.
    setenv("LP_NUM_THREADS", "2", 0);
}

void showStartError(const std::string& message) {
    if (!displayProblem().empty()) {
        return;
    }
    // With video up SDL uses the display's own box; without it, it looks for zenity.
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ragdrive", message.c_str(), nullptr) != 0) {
        std::cerr << "ragdrive: no message box: " << SDL_GetError() << "\n";
    }
    if (video) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace app
