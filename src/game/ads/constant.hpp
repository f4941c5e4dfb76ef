#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace game {

// The publisher's channel bridge. This build has no channel SDK behind it, so it is its own
// offline channel: a video opened through it is watched or not as the stand-in's settings say
// (see AdsManager), tips show as a short toast, and the screens' state changes are recorded.
class Constant final : public engine::EngineModule {
public:
    // The engine's bridge, added on first use: every scene reaches it, whichever opened first.
    static Constant& instance(engine::Engine& engine);

    explicit Constant(engine::Engine& engine) : engine_(engine) {}

    // Plays a video through the channel; `callback` runs when the channel reports it finished.
    // A later call replaces the callback of a video still playing.
    void openVideo(std::function<void()> callback);
    void showTip(const std::string& text);
    void changeState(int state);
    std::string getChannel();

    // What the run report shows.
    const std::vector<int>& states() const { return states_; }
    const std::vector<std::string>& tips() const { return tips_; }
    int opened() const { return opened_; }
    int completed() const { return completed_; }

    bool isTest = false;
    std::string sChannel = "xiaomi";

    void afterLateUpdate() override;

private:
    void finishVideo();

    engine::Engine& engine_;
    std::function<void()> rewardEvent_;
    // Real times at which opened videos finish.
    std::vector<double> pending_;
    std::vector<int> states_;
    std::vector<std::string> tips_;
    int opened_ = 0;
    int completed_ = 0;
};

namespace channel_bridge {
// Tells the channel which screen the player reached.
void changeState(engine::Engine& engine, int state);
}  // namespace channel_bridge

// Adds the "channel" report section.
void registerChannelReport(engine::Engine& engine);

}  // namespace game
