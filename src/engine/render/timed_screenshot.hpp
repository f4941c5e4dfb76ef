#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Renderer;

// A screenshot of the first frame drawn at or after a time of the run's real clock (virtual
// headless, so the same frame every run).
class TimedScreenshot {
public:
    TimedScreenshot(std::filesystem::path file, double at) : file_(std::move(file)), at_(at) {}

    // Call after each frame with the run's unscaled time. Returns an error, empty when nothing
    // went wrong (including when it is not time yet or the shot was taken).
    std::string afterFrame(const Renderer& renderer, double now);
    bool taken() const { return taken_; }
    // Whether a frame ending at `time` would be shot: headless runs draw only that frame.
    // (Frame times are sums of 1/60: the tolerance absorbs the rounding of the sum.)
    bool due(double time) const { return !taken_ && time + 1e-9 >= at_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    double at_;
    bool taken_ = false;
};

}  // namespace engine
