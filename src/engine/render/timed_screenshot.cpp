#include "engine/render/timed_screenshot.hpp"

#include "engine/render/renderer.hpp"

namespace engine {

std::string TimedScreenshot::afterFrame(const Renderer& renderer, double now) {
    // Frame times are sums of 1/60: allow for the rounding of the sum.
    if (taken_ || now + 1e-9 < at_) {
        return {};
    }
    taken_ = true;
    return renderer.saveScreenshot(file_);
}

}  // namespace engine
