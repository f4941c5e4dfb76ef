/*
 * Plays the part of the channel inside the game: it times videos, shows tips and records screen
 * states for the run report. openVideo keeps the callback, asks AdsManager for the outcome and
 * queues an end time in pending_; afterLateUpdate counts that down on an overlay and runs the
 * callback when it is due. The toast and the overlay are engine modules of their own, built on
 * first need and kept across scene changes. Times are unscaled, so slowing or pausing game time
 * does not hold up a video or a tip.
 */
#include "game/ads/constant.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/ads/ads_manager.hpp"

namespace game {

namespace {

constexpr double kTipSeconds = 2.0;
constexpr const char* kToastName = "ChannelToast";

// What the toast of the engine shows and until when; kept beside the bridge.
struct Toast final : public engine::EngineModule {
    // Empty until the first tip builds the objects.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::UIText> label;
    double until = 0.0;
};

Toast& toastOf(engine::Engine& engine) {
    if (Toast* t = engine.module<Toast>()) {
        return *t;
    }
    auto made = std::make_unique<Toast>();
    Toast& t = *made;
    engine.addModule(std::move(made));
    return t;
}

// A dark pill low on the screen, above every other canvas.
void buildToast(engine::Engine& engine, Toast& toast) {
    engine::GameObject& root = engine.createObject(kToastName);
    engine.dontDestroyOnLoad(root);
    // Above the video overlay's 190, so a tip stays readable while a video plays.
    root.addComponent<engine::Canvas>().sortOrder = 200;
    engine::GameObject& pill = engine.createObject("Pill", &root.transform());
    engine::UIRect& pillRect = pill.addComponent<engine::UIRect>();
    // Both anchors and the pivot share the bottom centre, which keeps the pill at a fixed size, 40
    // units off the edge.
    pillRect.anchorMin = pillRect.anchorMax = {0.5f, 0.0f};
    pillRect.pivot = {0.5f, 0.0f};
    pillRect.anchoredPosition = {0.0f, 40.0f};
    pillRect.sizeDelta = {560.0f, 76.0f};
    engine::UIImage& back = pill.addComponent<engine::UIImage>();
    back.setAnimatedSprite("ui_button");
    back.color = {0.137f, 0.153f, 0.2f, 0.92f};
    // Lets presses through to whatever lies under the toast.
    back.raycastTarget = false;
    engine::GameObject& textObject = engine.createObject("Text", &pill.transform());
    engine::UIRect& textRect = textObject.addComponent<engine::UIRect>();
    textRect.anchorMin = {0.0f, 0.0f};
    textRect.anchorMax = {1.0f, 1.0f};
    engine::UIText& text = textObject.addComponent<engine::UIText>();
    text.font = "Alibaba-Bold";
    text.fontSize = 34;
    // A long tip stays on one line, and UIText shrinks it to the pill's width, down to 60 % of its
    // size.
    text.wrap = false;
    text.color = {0.965f, 0.757f, 0.259f, 1.0f};
    text.raycastTarget = false;
    // Both references are set together, so showToast tests just root before it uses label.
    toast.root = &root;
    toast.label = &text;
}

// The stand-in's video: a dim screen with the seconds left, over everything, while a watched
// video plays.
struct VideoOverlay final : public engine::EngineModule {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::UIText> label;
};

VideoOverlay& overlayOf(engine::Engine& engine) {
    if (VideoOverlay* v = engine.module<VideoOverlay>()) {
        return *v;
    }
    auto made = std::make_unique<VideoOverlay>();
    VideoOverlay& v = *made;
    engine.addModule(std::move(made));
    return v;
}

void buildOverlay(engine::Engine& engine, VideoOverlay& overlay) {
    engine::GameObject& root = engine.createObject("ChannelVideo");
    engine.dontDestroyOnLoad(root);
    root.addComponent<engine::Canvas>().sortOrder = 190;
    engine::GameObject& shade = engine.createObject("Shade", &root.transform());
    engine::UIRect& shadeRect = shade.addComponent<engine::UIRect>();
    shadeRect.anchorMin = {0.0f, 0.0f};
    shadeRect.anchorMax = {1.0f, 1.0f};
    // Catches the pointer: nothing behind a playing video can be pressed.
    shade.addComponent<engine::UIImage>().color = {0.137f, 0.153f, 0.2f, 0.85f};
    engine::GameObject& textObject = engine.createObject("Text", &shade.transform());
    engine::UIRect& textRect = textObject.addComponent<engine::UIRect>();
    textRect.anchorMin = textRect.anchorMax = {0.5f, 0.5f};
    textRect.sizeDelta = {900.0f, 120.0f};
    engine::UIText& text = textObject.addComponent<engine::UIText>();
    text.font = "Alibaba-Bold";
    text.fontSize = 48;
    text.wrap = false;
    text.outline = true;
    text.raycastTarget = false;
    overlay.root = &root;
    overlay.label = &text;
}

// Shows the countdown, or hides it when no time is left. Hiding does not build the objects if they
// were never needed.
void showOverlay(engine::Engine& engine, double secondsLeft) {
    VideoOverlay& overlay = overlayOf(engine);
    if (secondsLeft <= 0.0) {
        if (overlay.root) {
            overlay.root->setActive(false);
        }
        return;
    }
    if (!overlay.root) {
        buildOverlay(engine, overlay);
    }
    overlay.root->setActive(true);
    // Rounded up, so 2.1 seconds left reads 3 and the count ends on 1, not 0.
    overlay.label->text = "视频播放中… " + std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void showToast(engine::Engine& engine, const std::string& text) {
    Toast& toast = toastOf(engine);
    if (!toast.root) {
        buildToast(engine, toast);
    }
    toast.label->text = text;
    toast.root->setActive(true);
    // A tip that arrives while another is showing replaces its text and starts the two seconds
    // again.
    toast.until = engine.time().unscaledTimeExact() + kTipSeconds;
}

}  // namespace

Constant& Constant::instance(engine::Engine& engine) {
    if (Constant* c = engine.module<Constant>()) {
        return *c;
    }
    auto made = std::make_unique<Constant>(engine);
    Constant& c = *made;
    engine.addModule(std::move(made));
    return c;
}

void Constant::openVideo(std::function<void()> callback) {
    engine::log::info("openVideo");
    ++opened_;
    // Stored before the outcome is known, because a video of zero length runs it further down in
    // this same call.
    rewardEvent_ = std::move(callback);
    AdsManager& ads = AdsManager::instance(engine_);
    std::optional<double> after = ads.playChannelVideo();
    // No video was ready or it was closed early: the request counts as opened, and nothing is
    // queued or paid.
    if (!after) {
        return;
    }
    if (*after <= 0.0) {
        finishVideo();
        return;
    }
    // The end is kept as a point in time: a 5-second video opened at 100 is due at 105.
    pending_.push_back(engine_.time().unscaledTimeExact() + *after);
}

void Constant::finishVideo() {
    ++completed_;
    // The callback of the latest request, as the channel side invokes it.
    if (std::function<void()> reward = rewardEvent_) {
        // Calls a copy, so a callback that opens another video can replace rewardEvent_ while it
        // runs.
        reward();
    }
}

// Updates the overlay first, then finishes the videos that are due, then hides an expired toast.
// In the frame where the last video ends, the overlay is therefore gone before the reward callback
// runs.
void Constant::afterLateUpdate() {
    // Once the overlay exists this also runs with nothing pending, which is what hides it; before
    // the first timed video no overlay is created.
    if (!pending_.empty() || engine_.module<VideoOverlay>()) {
        const double now = engine_.time().unscaledTimeExact();
        double last = 0.0;
        for (double t : pending_) {
            // Overlapping videos show the longest remainder: with 2 and 5 seconds left the overlay
            // says 5. It stays 0 when none has time left.
            last = std::max(last, t - now);
        }
        showOverlay(engine_, last);
    }
    if (!pending_.empty()) {
        const double now = engine_.time().unscaledTimeExact();
        // Due videos leave pending_ before any callback runs, because a callback may call
        // openVideo and add to pending_, which must not happen during the erase.
        std::vector<double> due;
        std::erase_if(pending_, [&](double t) {
            if (t <= now) {
                due.push_back(t);
                return true;
            }
            return false;
        });
        // Two videos due in the same frame finish twice, and both run whatever callback is stored
        // at that moment.
        for (size_t i = 0; i < due.size(); ++i) {
            finishVideo();
        }
    }
    // Looks the toast up without creating it, and skips one that is already hidden.
    if (Toast* toast = engine_.module<Toast>();
        toast && toast->root && toast->root->activeSelf() &&
        engine_.time().unscaledTimeExact() >= toast->until) {
        toast->root->setActive(false);
    }
}

void Constant::showTip(const std::string& text) {
    // In test mode a tip is dropped entirely: not logged, not recorded for the report and not
    // shown.
    if (isTest) {
        return;
    }
    engine::log::info("showTip：" + text);
    tips_.push_back(text);
    showToast(engine_, text);
}

void Constant::changeState(int state) {
    engine::log::info("changeState" + std::to_string(state));
    states_.push_back(state);
}

std::string Constant::getChannel() {
    // Logs the configured channel even in test mode, where the caller gets "none" instead.
    engine::log::info("getChannel：" + sChannel);
    return isTest ? "none" : sChannel;
}

namespace channel_bridge {

void changeState(engine::Engine& engine, int state) {
    Constant::instance(engine).changeState(state);
}

}  // namespace channel_bridge

void registerChannelReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    // The section reads the engine through a pointer each time it is asked for, so the engine must
    // outlive it.
    engine.setReportSection("channel", [e](nlohmann::json& out) {
        const Constant* c = e->module<Constant>();
        // Without a bridge the same four keys are written with empty values, so the section keeps
        // its shape and reporting does not create the bridge.
        if (!c) {
            out = {{"states", nlohmann::json::array()},
                   {"tips", nlohmann::json::array()},
                   {"opened", 0},
                   {"completed", 0}};
            return;
        }
        out = {{"states", c->states()},
               {"tips", c->tips()},
               {"opened", c->opened()},
               {"completed", c->completed()}};
    });
}

}  // namespace game
