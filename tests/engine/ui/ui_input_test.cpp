/*
 * Feeds pointer events into a real engine, runs frames and checks whether the button or the world
 * object behind it got them. Pushed events wait until the next frame() handles them, so the tests
 * push first, run a frame and then read the counters. The button's listeners add to a ButtonProbe
 * by reference, and WorldProbe counts the presses the interface left over. Widgets are placed in
 * canvas units with y up while events use screen pixels with y down, so points go through
 * screenAt, which assumes a 720 high screen at scale 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_scroll_rect.hpp"
#include "ui_test_support.hpp"

namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::PointerEvent;
using engine::UiSystem;
using engine::Vec2;
using uitest::ButtonProbe;
using uitest::screenAt;
using uitest::tap;

// Game code that acts on pointer presses the interface did not take.
class WorldProbe : public Component {
    RAGDRIVE_TYPE(WorldProbe, Component)
public:
    // The consumed flag belongs to the pointer and not to a single event, so one check covers all
    // presses of the frame. The count is right only if the interface has taken its events before
    // this update runs in the same frame.
    void update() override {
        for (const PointerEvent& ev : engine().pointer().events()) {
            if (ev.kind == PointerEvent::Kind::down && !engine().pointer().consumed()) {
                ++downs;
            }
        }
    }
    int downs = 0;
};

// A canvas with one 200x100 button at (100, 100) in canvas units and a world object listening.
class UiInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The canvas must exist before the button, which is created as a child of its object. The
        // listeners keep a reference to play, so the fixture holds it as a member and not as a
        // local of SetUp.
        canvas = &uitest::makeCanvas(e);
        uitest::makeButton(e, canvas->gameObject(), "btnPlay", {100, 100}, {200, 100}, play);
        world = &e.createObject("world").addComponent<WorldProbe>();
        e.frame();
    }
    // The button spans x 100 to 300 and y 100 to 200, so canvas point (150, 150) is inside it; on
    // screen that is (150, 570).
    Vec2 onButton() const { return screenAt({150, 150}); }

    Engine e;
    Canvas* canvas = nullptr;
    ButtonProbe play;
    WorldProbe* world = nullptr;
};

TEST_F(UiInput, ClickOnAButtonReachesOnlyTheButton) {
    tap(e, onButton());
    EXPECT_EQ(play.clicks, 1);
    EXPECT_EQ(world->downs, 0);
    EXPECT_TRUE(e.pointer().consumed());

    tap(e, screenAt({600, 600}));  // nothing of the interface there
    EXPECT_EQ(play.clicks, 1);
    EXPECT_EQ(world->downs, 1);
    EXPECT_FALSE(e.pointer().consumed());
}

TEST_F(UiInput, HiddenOrBlockedWidgetsTakeNoClicks) {
    struct Case {
        const char* name;
        // Gets both objects so a row can switch off the button or something above it. The lambdas
        // capture nothing, which lets them convert to this plain function pointer.
        void (*hide)(GameObject& button, GameObject& canvas);
        bool worldGetsIt;
        bool byName = false;  // a script may still press it by name
    };
    const Case cases[] = {
        {"object inactive", [](GameObject& b, GameObject&) { b.setActive(false); }, true},
        {"canvas inactive", [](GameObject&, GameObject& c) { c.setActive(false); }, true},
        {"canvas disabled",
         [](GameObject&, GameObject& c) { c.getComponent<Canvas>()->setEnabled(false); }, true},
        {"group alpha 0",
         [](GameObject&, GameObject& c) { c.addComponent<CanvasGroup>().alpha = 0; }, true},
        {"group not blocking",
         [](GameObject&, GameObject& c) { c.addComponent<CanvasGroup>().blocksRaycasts = false; },
         true},
        // Still there and seen: it stops the pointer, but does nothing.
        {"group not interactable",
         [](GameObject&, GameObject& c) { c.addComponent<CanvasGroup>().interactable = false; },
         false},
        {"button not interactable",
         [](GameObject& b, GameObject&) {
             b.getComponent<engine::UIButton>()->interactable = false;
         },
         false},
        {"image not a target",
         [](GameObject& b, GameObject&) {
             b.getComponent<engine::UIImage>()->raycastTarget = false;
         },
         true, true},
    };
    for (const Case& c : cases) {
        // A new engine per row, since what hide() changes would otherwise carry over into the next
        // row.
        Engine en;
        Canvas& cv = uitest::makeCanvas(en);
        ButtonProbe probe;
        uitest::makeButton(en, cv.gameObject(), "btn", {100, 100}, {200, 100}, probe);
        auto& w = en.createObject("world").addComponent<WorldProbe>();
        c.hide(*probe.object, cv.gameObject());
        tap(en, screenAt({150, 150}));
        EXPECT_EQ(probe.clicks, 0) << c.name;
        EXPECT_EQ(probe.presses, 0) << c.name;
        EXPECT_EQ(w.downs, c.worldGetsIt ? 1 : 0) << c.name;
        // The pointer counts must be checked before this line, because click() by name presses the
        // button itself. For the image that is no raycast target, the tap leaves clicks at 0 and
        // this call raises it to 1; in the other rows it returns false and clicks stays 0.
        EXPECT_EQ(en.input().click("btn"), c.byName) << c.name;
        EXPECT_EQ(probe.clicks, c.byName ? 1 : 0) << c.name;
    }
}

TEST_F(UiInput, GroupAlphaMultipliesDownTheTree) {
    // Two groups at 0.5, one on the canvas and one on the button, give 0.5 * 0.5 = 0.25 for the
    // button's image, the one image drawn.
    auto& outer = canvas->gameObject().addComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    auto& inner = play.object->addComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    uitest::FakePainter painter;
    UiSystem::of(e).drawScreen(painter);
    ASSERT_EQ(painter.images.size(), 1u);
    EXPECT_FLOAT_EQ(painter.images[0].color.a, 0.25f);

    // Cuts the canvas group out of the product, leaving the button's own 0.5. The painter appends
    // to its list, so without the clear below images[0] would still be the 0.25 of the first
    // drawing.
    inner.ignoreParentGroups = true;
    painter.images.clear();
    UiSystem::of(e).drawScreen(painter);
    EXPECT_FLOAT_EQ(painter.images[0].color.a, 0.5f);
}

TEST_F(UiInput, TopmostWidgetTakesThePointer) {
    ButtonProbe over;
    // Covers 120 to 170 on both axes, so (130, 130) lies in both buttons. They share a parent, and
    // the one created later wins.
    uitest::makeButton(e, canvas->gameObject(), "btnOver", {120, 120}, {50, 50}, over);
    tap(e, screenAt({130, 130}));
    EXPECT_EQ(over.clicks, 1);
    EXPECT_EQ(play.clicks, 0);

    // A canvas sorted above covers both.
    Canvas& top = uitest::makeCanvas(e, "Popup");
    top.sortOrder = 5;
    ButtonProbe popup;
    uitest::makeButton(e, top.gameObject(), "btnPopup", {0, 0}, {400, 400}, popup);
    // Both orders are set, 5 against 1, so the result does not hang on the order in which the
    // canvases were made. The popup spans 0 to 400 and takes the same point, so over stays at its
    // one earlier click.
    canvas->sortOrder = 1;
    tap(e, screenAt({130, 130}));
    EXPECT_EQ(popup.clicks, 1);
    EXPECT_EQ(over.clicks, 1);
}

TEST_F(UiInput, LabelOnAButtonPassesTheClickToIt) {
    GameObject& label = e.createObject("label", &play.object->transform());
    // Stretched over the whole button, the label is what the tap hits first, so the click has to
    // travel up to the parent's button.
    label.addComponent<engine::UIRect>().stretch();
    label.addComponent<engine::UIImage>();  // a target, but no widget of its own
    tap(e, onButton());
    EXPECT_EQ(play.clicks, 1);
}

TEST_F(UiInput, HoldButtonReportsPressAndRelease) {
    // Ties the button to a named input, so held("gas") is true for as long as the press lasts.
    play.button->virtualButton = "gas";
    e.pointer().push({PointerEvent::Kind::down, onButton(), 0});
    e.frame();
    EXPECT_EQ(play.presses, 1);
    EXPECT_TRUE(play.button->pressed());
    EXPECT_TRUE(e.input().held("gas"));
    EXPECT_EQ(play.releases, 0);
    // No event is pushed for this frame; consumed() has to stay true because of the press still
    // held from the frame before.
    e.frame();
    EXPECT_TRUE(e.pointer().consumed()) << "a held press stays the interface's";
    EXPECT_EQ(world->downs, 0);

    e.pointer().push({PointerEvent::Kind::up, onButton(), 0});
    e.frame();
    EXPECT_EQ(play.releases, 1);
    EXPECT_EQ(play.clicks, 1);
    EXPECT_FALSE(play.button->pressed());
    EXPECT_FALSE(e.input().held("gas"));
}

TEST_F(UiInput, ReleaseOffTheButtonIsNoClick) {
    // All three events are handled in one frame. The button that took the press still gets the
    // release, but the release point is outside it, so no click follows.
    e.pointer().push({PointerEvent::Kind::down, onButton(), 0});
    e.pointer().push({PointerEvent::Kind::move, screenAt({600, 600}), 0});
    e.pointer().push({PointerEvent::Kind::up, screenAt({600, 600}), 0});
    e.frame();
    EXPECT_EQ(play.presses, 1);
    EXPECT_EQ(play.releases, 1);
    EXPECT_EQ(play.clicks, 0);
}

TEST_F(UiInput, HidingAHeldButtonReleasesIt) {
    e.pointer().push({PointerEvent::Kind::down, onButton(), 0});
    e.frame();
    // The release is reported from within setActive, before another frame runs. The later up event
    // of the same pointer must then add neither a second release nor a click.
    play.object->setActive(false);
    EXPECT_EQ(play.releases, 1);
    EXPECT_FALSE(play.button->pressed());
    e.pointer().push({PointerEvent::Kind::up, onButton(), 0});
    e.frame();
    EXPECT_EQ(play.releases, 1);
    EXPECT_EQ(play.clicks, 0);
}

TEST_F(UiInput, ClickByNamePressesTheActiveButton) {
    int sounds = 0;
    UiSystem::of(e).setClickSound([&] { ++sounds; });
    EXPECT_TRUE(e.input().click("btnPlay"));
    EXPECT_EQ(play.presses, 1);
    EXPECT_EQ(play.releases, 1);
    EXPECT_EQ(play.clicks, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(e.input().click("btnMissing"));

    // Pointer clicks are reported by name for recordings; clicks by name already are.
    std::vector<std::string> recorded;
    UiSystem::of(e).setClickObserver([&](const std::string& n) { recorded.push_back(n); });
    EXPECT_TRUE(e.input().click("btnPlay"));
    // Mutes this button alone. The two clicks by name made two sounds and the tap makes none, so
    // clicks ends at 3 and sounds at 2.
    play.button->clickSound = false;
    tap(e, onButton());
    EXPECT_EQ(play.clicks, 3);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(recorded, (std::vector<std::string>{"btnPlay"}));
}

TEST_F(UiInput, DraggingAListScrollsItInsteadOfPressing) {
    // A 300x200 view with a 600 high list in it, top aligned.
    GameObject& view = e.createObject("view", &canvas->transform());
    uitest::placeRect(view, {400, 300}, {300, 200});
    view.addComponent<engine::UIImage>();
    view.addComponent<engine::UIRectMask>();
    auto& scroll = view.addComponent<engine::UIScrollRect>();
    GameObject& content = e.createObject("content", &view.transform());
    auto& cr = content.addComponent<engine::UIRect>();
    // Anchor and pivot sit at the view's top-left corner, so the content hangs from canvas y 500
    // down to -100. A row at y 500 in it covers canvas y 400 to 500, inside the view; one at y 200
    // covers 100 to 200, below the view's lower edge at 300.
    cr.anchorMin = cr.anchorMax = cr.pivot = {0, 1};
    cr.sizeDelta = {300, 600};
    scroll.content = &cr;
    ButtonProbe row;
    uitest::makeButton(e, content, "row", {0, 500}, {300, 100}, row);  // top row of the list
    ButtonProbe hiddenRow;  // on screen, but below the view
    uitest::makeButton(e, content, "rowBelow", {0, 200}, {300, 100}, hiddenRow);
    e.frame();

    Vec2 start = screenAt({500, 450});
    e.pointer().push({PointerEvent::Kind::down, start, 0});
    // The finger ends at canvas y 480, still over the row, so it is the drag and not the release
    // point that denies the click. The content follows by the same 30 units.
    e.pointer().push({PointerEvent::Kind::move, start + Vec2{0, -30}, 0});  // finger up
    e.pointer().push({PointerEvent::Kind::up, start + Vec2{0, -30}, 0});
    e.frame();
    EXPECT_EQ(row.presses, 1);
    EXPECT_EQ(row.releases, 1);
    EXPECT_EQ(row.clicks, 0);
    EXPECT_FLOAT_EQ(cr.anchoredPosition.y, 30.0f);

    // The list stops when its bottom reaches the view's bottom: 400 further at most.
    e.pointer().push({PointerEvent::Kind::down, start, 0});
    e.pointer().push({PointerEvent::Kind::move, start + Vec2{0, -1000}, 0});
    e.pointer().push({PointerEvent::Kind::up, start + Vec2{0, -1000}, 0});
    e.frame();
    EXPECT_FLOAT_EQ(cr.anchoredPosition.y, 400.0f);

    // Scrolled back to the top, the masked bottom row cannot be hit through the mask.
    cr.anchoredPosition = {};
    tap(e, screenAt({500, 150}));
    EXPECT_EQ(hiddenRow.clicks, 0);
    // This is the first press in the test to reach the world; the view or its row took the two
    // drags.
    EXPECT_EQ(world->downs, 1);
}

}  // namespace
