#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_system.hpp"

namespace uitest {

// Records what the interface draws. Text is 10 px per byte wide and `size` high, so tests can
// reason about wrapping without a font.
class FakePainter : public engine::Painter {
public:
    struct Text {
        std::string text;
        engine::ScreenRect box;
        engine::TextStyle style;
    };

    FakePainter(int w = 1280, int h = 720) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void drawImage(const engine::ImageDraw& image) override { images.push_back(image); }
    void drawText(std::string_view utf8, const engine::ScreenRect& box,
                  const engine::TextStyle& style) override {
        texts.push_back({std::string(utf8), box, style});
    }
    engine::Vec2 measureText(std::string_view utf8, const engine::TextStyle& style) override {
        return {10.0f * static_cast<float>(utf8.size()), static_cast<float>(style.size)};
    }

    std::vector<engine::ImageDraw> images;
    std::vector<Text> texts;

private:
    int w_;
    int h_;
};

inline engine::Canvas& makeCanvas(engine::Engine& e, const char* name = "Canvas") {
    return e.createObject(name).addComponent<engine::Canvas>();
}

// A rect of `size` whose lower-left corner sits at `at` in canvas units (y up).
inline engine::UIRect& placeRect(engine::GameObject& go, engine::Vec2 at, engine::Vec2 size) {
    auto* r = go.getComponent<engine::UIRect>();
    if (!r) {
        r = &go.addComponent<engine::UIRect>();
    }
    r->anchorMin = r->anchorMax = {0, 0};
    r->pivot = {0, 0};
    r->sizeDelta = size;
    r->anchoredPosition = at;
    return *r;
}

// An image button under `parent`, counting its clicks.
struct ButtonProbe {
    engine::GameObject* object = nullptr;
    engine::UIButton* button = nullptr;
    int clicks = 0;
    int presses = 0;
    int releases = 0;
};

inline void makeButton(engine::Engine& e, engine::GameObject& parent, const char* name,
                       engine::Vec2 at, engine::Vec2 size, ButtonProbe& probe) {
    engine::GameObject& go = e.createObject(name, &parent.transform());
    placeRect(go, at, size);
    go.addComponent<engine::UIImage>();
    probe.object = &go;
    probe.button = &go.addComponent<engine::UIButton>();
    probe.button->addClickListener([&probe] { ++probe.clicks; });
    probe.button->addPressListener([&probe] { ++probe.presses; });
    probe.button->addReleaseListener([&probe] { ++probe.releases; });
}

// Screen point (y down, 720 high) of a canvas point (y up) at scale 1.
inline engine::Vec2 screenAt(engine::Vec2 canvasPoint, float height = 720.0f) {
    return {canvasPoint.x, height - canvasPoint.y};
}

inline void tap(engine::Engine& e, engine::Vec2 screen, int id = 0) {
    e.pointer().push({engine::PointerEvent::Kind::down, screen, id});
    e.pointer().push({engine::PointerEvent::Kind::up, screen, id});
    e.frame();
}

}  // namespace uitest
