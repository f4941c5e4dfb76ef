/*
 * Saves the picture once; a failed save counts as taken and is not retried.
 */
#include "engine/render/timed_screenshot.hpp"

#include "engine/render/renderer.hpp"

namespace engine {

std::string TimedScreenshot::afterFrame(const Renderer& renderer, double now) {
    if (!due(now)) {
        return {};
    }
    taken_ = true;
    return renderer.saveScreenshot(file_);
}

}  // namespace engine
