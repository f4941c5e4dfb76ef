#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class Canvas;
class UIScrollRect;
class UISelectable;

// The interface of one engine: lays the canvases out for the screen, routes this frame's
// pointer events to widgets before any game code runs (consuming what a widget takes, so the
// world does not see it), presses buttons clicked by name, and draws the canvases over the
// world in sort order.
class UiSystem : public EngineModule, public ScreenLayer {
public:
    explicit UiSystem(Engine& engine);

    // The engine's interface system, installed on first use. Installing it takes the engine's
    // click-by-name handler. Install it at start-up, before any module can switch a canvas on.
    static UiSystem& of(Engine& engine);

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

    // Screen size in pixels, as the painter has it; drawing updates it.
    void setScreenSize(Vec2 size) { screen_ = size; }
    Vec2 screenSize() const { return screen_; }

    // Hook for the button sound: called after every click a player (or a script) makes on a
    // widget that has clickSound set.
    void setClickSound(std::function<void()> sound) { clickSound_ = std::move(sound); }
    // Told the widget's name after every pointer click, so a recording can replay it as a click
    // by name. (Clicks by name are already seen by the input's listeners.)
    void setClickObserver(std::function<void(const std::string&)> observer) {
        clickObserver_ = std::move(observer);
    }

    // Text metrics outside drawing (preferred sizes); without them a rough estimate is used.
    using TextMeasure = std::function<Vec2(std::string_view, const TextStyle&)>;
    void setTextMeasure(TextMeasure m) { measure_ = std::move(m); }
    Vec2 measureText(std::string_view text, const TextStyle& style) const;

    // Maps a label's text to the text shown (the game's translation); the label keeps its own
    // text, so code and reports see what the scene holds. Returns the argument when absent.
    using TextTranslator = std::function<const std::string&(const std::string&)>;
    void setTextTranslator(TextTranslator t) { translator_ = std::move(t); }
    const std::string& shownText(const std::string& text) const {
        return translator_ ? translator_(text) : text;
    }

    // Lays every canvas out for the current screen size, writing the rects.
    void layout();
    // The object of the topmost raycast target at a screen point, or null.
    GameObject* raycast(Vec2 screenPoint);
    // Presses, releases and clicks the topmost active, visible, interactable widget of that
    // name. False when there is none.
    bool clickByName(std::string_view name);

    void beginFrame() override;
    int screenOrder() const override { return 100; }
    void drawScreen(Painter& painter) override;

private:
    struct Node {
        GameObject* object;
        ScreenRect rect;
        ScreenRect clip;
        bool clipped;
        float alpha;
        bool interactable;
        bool blocksRaycasts;
        float pixelsPerUnit;
        float rotation;
    };
    // Canvas-space placement of an object's local coordinates: y up, origin at its pivot.
    struct Frame {
        Vec2 origin;
        Vec2 scale{1, 1};
        float rotation = 0.0f;
    };
    struct Local {
        Vec2 min;
        Vec2 size;
    };
    struct Group {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocks = true;
        bool clipped = false;
        ScreenRect clip;
    };
    struct Press {
        Ref<UISelectable> target;
        Ref<UIScrollRect> scroll;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };

    std::vector<Canvas*> rootCanvases() const;
    void layoutObject(GameObject& go, const Frame& parent, const Local& parentLocal, Group group,
                      float canvasScale, bool root);
    ScreenRect toScreen(const Frame& f, const Local& l, float canvasScale) const;
    int hit(Vec2 p) const;
    const Node* nodeOf(const GameObject& go) const;
    UISelectable* selectableAbove(int node) const;
    UIScrollRect* scrollAbove(int node) const;
    bool canInteract(const Component& c) const;
    void dispatch(const PointerEvent& e);
    void clicked(UISelectable& s, Vec2 at, bool byPointer);

    Engine& engine_;
    Vec2 screen_{1280.0f, 720.0f};
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Node> nodes_;
    std::unordered_map<const GameObject*, size_t> nodeIndex_;
    std::map<int, Press> presses_;
    std::function<void()> clickSound_;
    std::function<void(const std::string&)> clickObserver_;
    TextMeasure measure_;
    TextTranslator translator_;
};

}  // namespace engine
