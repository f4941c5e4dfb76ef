/*
 * Turns the canvas trees into a flat list of nodes, then uses that list for hit tests, clicks by
 * name and drawing. Layout walks each root canvas from parent to child, carrying placement, group
 * state and clip downwards, and stores the nodes back to front. Drawing therefore reads the list
 * forwards and hit tests read it backwards. Pointer events are matched to presses kept per pointer
 * id from down to up. Each layout rebuilds the list, so node indices and pointers last only until
 * the next one, and code that has run widget handlers must lay out again before it hit-tests.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_layout_group.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_scroll_rect.hpp"
#include "engine/ui/ui_selectable.hpp"
#include "engine/ui/ui_slider.hpp"

namespace engine {
namespace {

// A press that moves this far (pixels) turns into a drag of the list around it.
constexpr float kDragThreshold = 10.0f;

// Checks the component's own switch only. Whether the object is active is settled by the layout
// walk, which starts at active canvases and skips inactive children.
template <class T>
T* enabledComponent(const GameObject& go) {
    T* c = go.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w);
    float y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not meet give a zero size, not a negative one: spans 0 to 10 and 15 to 20 give
    // x 15 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

bool hasRaycastTarget(const GameObject& go) {
    for (auto& c : go.components()) {
        auto* g = dynamic_cast<const UIGraphic*>(c.get());
        if (g && g->alive() && g->raycastTarget && g->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    // The handler captures this object's address, so the object must stay in place for as long as
    // the input can call it.
    engine_.input().setClickHandler([this](std::string_view name) { return clickByName(name); });
}

UiSystem& UiSystem::of(Engine& engine) {
    if (UiSystem* ui = engine.module<UiSystem>()) {
        return *ui;
    }
    auto ui = std::make_unique<UiSystem>(engine);
    UiSystem& ref = *ui;
    engine.addModule(std::move(ui));
    return ref;
}

void UiSystem::addCanvas(Canvas& canvas) {
    for (auto& c : canvases_) {
        if (c.get() == &canvas) {
            return;
        }
    }
    canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
    // Also drops references whose canvas is already gone.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

Vec2 UiSystem::measureText(std::string_view text, const TextStyle& style) const {
    if (measure_) {
        return measure_(text, style);
    }
    return estimateTextSize(text, static_cast<float>(style.size));
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_) {
        Canvas* c = r.get();
        if (!c || !c->isActiveAndEnabled()) {
            continue;
        }
        Transform* parent = c->transform().parent();
        if (parent && parent->gameObject().getComponentInParent<Canvas>()) {
            continue;  // a nested canvas lays out as part of its root
        }
        out.push_back(c);
    }
    // Back to front: a higher sortOrder comes later and so lies on top, with the serial deciding
    // ties.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->serial() < b->serial();
    });
    return out;
}

// Negative scales can swap the corners, hence the min and max. The canvas's upper edge becomes the
// screen rect's y: at scale 1 on a 720-pixel screen, an upper edge at 700 gives y 20. Rotation is
// not applied, so the rect stays axis-aligned.
ScreenRect UiSystem::toScreen(const Frame& f, const Local& l, float canvasScale) const {
    Vec2 a = f.origin + mul(f.scale, l.min);
    Vec2 b = f.origin + mul(f.scale, l.min + l.size);
    float x0 = std::min(a.x, b.x);
    float x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y);
    float y1 = std::max(a.y, b.y);
    return {x0 * canvasScale, screen_.y - y1 * canvasScale, (x1 - x0) * canvasScale,
            (y1 - y0) * canvasScale};
}

void UiSystem::layout() {
    nodes_.clear();
    nodeIndex_.clear();
    for (Canvas* canvas : rootCanvases()) {
        float scale = canvas->scaleFor(screen_);
        // In canvas units: a 1280 by 720 screen at scale 2 is a canvas of 640 by 360, with its
        // origin at (320, 180).
        Vec2 size = screen_ / scale;
        // The canvas pivot is its centre, as for any rect.
        Frame f{size * 0.5f, {1, 1}};
        Local l{size * -0.5f, size};
        layoutObject(canvas->gameObject(), f, l, Group{}, scale, true);
    }
}

// Places one object, records its node, then recurses. The group is taken by value, so changes made
// here reach the descendants but not the siblings. An object without a rect keeps its parent's
// frame and area, so its children are laid out as if they sat directly in the parent.
void UiSystem::layoutObject(GameObject& go, const Frame& parent, const Local& parentLocal,
                            Group group, float canvasScale, bool root) {
    Frame f = parent;
    Local l = parentLocal;
    Vec2 localPos{};
    if (auto* slider = enabledComponent<UISlider>(go)) {
        // Must run before the children are placed, as it rewrites the anchors of the fill and
        // handle.
        slider->updateVisuals();
    }
    UILayoutGroup* lg = enabledComponent<UILayoutGroup>(go);
    UIRect* r = go.getComponent<UIRect>();
    auto place = [&] {
        // With anchors 0 to 1 in a parent 200 wide and centred (min -100), the span runs from -100
        // to 100. A sizeDelta of -20 makes the size 180, and a central pivot lands at 0 plus
        // anchoredPosition.
        Vec2 amin = parentLocal.min + mul(r->anchorMin, parentLocal.size);
        Vec2 amax = parentLocal.min + mul(r->anchorMax, parentLocal.size);
        Vec2 size = (amax - amin) + r->sizeDelta;
        localPos = amin + mul(amax - amin, r->pivot) + r->anchoredPosition;
        Vec3 s = go.transform().localScale();
        f.origin = parent.origin + mul(parent.scale, localPos);
        // The object's own scale joins after its origin is fixed, so it scales about the pivot
        // without moving it. Rotation is only summed for drawing; it does not shift the children's
        // origins.
        f.scale = mul(parent.scale, {s.x, s.y});
        f.rotation = parent.rotation + go.transform().localEulerAngles().z;
        l = Local{mul(size, r->pivot) * -1.0f, size};
    };
    if (r && !root) {  // a root canvas covers the screen whatever its rect says
        place();
        if (lg && lg->fitContent) {
            // The length is computed from the size just placed, and the difference goes into
            // sizeDelta: content of 500 in a rect of 300 adds 200. Placing again then updates the
            // size and the pivot offset. Once the length matches, later layouts add 0.
            float length = lg->contentLength(l.size);
            if (lg->direction == UILayoutGroup::Direction::horizontal) {
                r->sizeDelta.x += length - l.size.x;
            } else {
                r->sizeDelta.y += length - l.size.y;
            }
            place();
        }
    }
    ScreenRect screen = toScreen(f, l, canvasScale);
    if (r) {
        r->setLayout(screen, l.size, localPos, parentLocal.size);
    }
    if (auto* cg = enabledComponent<CanvasGroup>(go)) {
        // Resets alpha and the two flags but not the clip, so a mask further up still applies.
        if (cg->ignoreParentGroups) {
            group.alpha = 1.0f;
            group.interactable = true;
            group.blocks = true;
        }
        group.alpha *= cg->alpha;
        group.interactable = group.interactable && cg->interactable;
        group.blocks = group.blocks && cg->blocksRaycasts;
    }
    // The index is taken before the push, so it is the new node's position. Recording the parent
    // ahead of its children makes it draw beneath them.
    nodeIndex_[&go] = nodes_.size();
    nodes_.push_back(Node{&go, screen, group.clip, group.clipped, group.alpha, group.interactable,
                          group.blocks, canvasScale * std::abs(f.scale.y),
                          std::fmod(f.rotation, 360.0f)});
    // Applied after this object's node is stored, so a mask clips its descendants and not itself.
    // Nested masks narrow the clip to their common area.
    if (enabledComponent<UIRectMask>(go)) {
        group.clip = group.clipped ? intersect(group.clip, screen) : screen;
        group.clipped = true;
    }
    // The group writes the children's rect values, so it has to run before they are laid out
    // below.
    if (lg) {
        lg->arrange(l.size);
    }
    for (Transform* child : go.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.alive() && c.activeSelf()) {
            layoutObject(c, f, l, group, canvasScale, false);
        }
    }
}

// Null for an object the last layout did not reach, such as one under an inactive parent.
const UiSystem::Node* UiSystem::nodeOf(const GameObject& go) const {
    auto it = nodeIndex_.find(&go);
    return it == nodeIndex_.end() ? nullptr : &nodes_[it->second];
}

int UiSystem::hit(Vec2 p) const {
    // Walks from the topmost node down. Invisible, non-blocking and clipped-away nodes let the
    // point through to whatever lies beneath.
    for (size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (n.alpha <= 0.0f || !n.blocksRaycasts || !n.rect.contains(p) ||
            (n.clipped && !n.clip.contains(p))) {
            continue;
        }
        if (hasRaycastTarget(*n.object)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

GameObject* UiSystem::raycast(Vec2 screenPoint) {
    layout();
    int h = hit(screenPoint);
    return h < 0 ? nullptr : nodes_[static_cast<size_t>(h)].object;
}

UISelectable* UiSystem::selectableAbove(int node) const {
    for (Transform* t = &nodes_[static_cast<size_t>(node)].object->transform(); t;
         t = t->parent()) {
        GameObject& go = t->gameObject();
        for (UISelectable* s : go.getComponents<UISelectable>()) {
            // A widget with interactable off is still returned, so it shields the widgets above it
            // in the tree; callers test canInteract themselves. The search includes the first
            // canvas object it meets and ends there.
            if (s->isActiveAndEnabled()) {
                return s;
            }
        }
        if (go.getComponent<Canvas>()) {
            break;
        }
    }
    return nullptr;
}

UIScrollRect* UiSystem::scrollAbove(int node) const {
    for (Transform* t = &nodes_[static_cast<size_t>(node)].object->transform(); t;
         t = t->parent()) {
        GameObject& go = t->gameObject();
        if (auto* s = go.getComponent<UIScrollRect>(); s && s->isActiveAndEnabled()) {
            return s;
        }
        if (go.getComponent<Canvas>()) {
            break;
        }
    }
    return nullptr;
}

bool UiSystem::canInteract(const Component& c) const {
    if (!c.alive() || !c.isActiveAndEnabled()) {
        return false;
    }
    if (auto* s = dynamic_cast<const UISelectable*>(&c); s && !s->interactable) {
        return false;
    }
    // Group state comes from the last layout, so a component whose object has no node cannot be
    // used.
    const Node* n = nodeOf(c.gameObject());
    return n && n->interactable && n->blocksRaycasts && n->alpha > 0.0f;
}

void UiSystem::clicked(UISelectable& s, Vec2 at, bool byPointer) {
    // Copied before the click, since its handler may destroy the widget.
    bool sound = s.clickSound;
    std::string name = s.gameObject().name();
    if (!s.click(at)) {
        return;
    }
    if (sound && clickSound_) {
        clickSound_();
    }
    if (byPointer && clickObserver_) {
        clickObserver_(name);
    }
}

void UiSystem::dispatch(const PointerEvent& e) {
    PointerInput& pointer = engine_.pointer();
    Vec2 p = e.position;
    auto it = presses_.find(e.id);
    switch (e.kind) {
        case PointerEvent::Kind::down: {
            if (it != presses_.end()) {
                // The up went missing (focus lost): end the old press first.
                if (UISelectable* old = it->second.target.get()) {
                    // The old press ends with a release but no click. Its handlers may have
                    // changed the interface, so the layout is redone before the hit test.
                    old->release(p);
                }
                presses_.erase(it);
                layout();
            }
            int h = hit(p);
            if (h < 0) {
                return;  // the world's
            }
            pointer.consume();
            // The press is recorded even with neither target nor scroll, so a gesture begun on a
            // plain graphic stays with the interface until the pointer lifts.
            Press pr{nullptr, nullptr, p, p, false};
            if (UISelectable* s = selectableAbove(h); s && canInteract(*s)) {
                pr.target = s;
            }
            // A widget that takes drags itself, such as a slider inside a list, keeps the list
            // from scrolling during this press.
            if (UIScrollRect* sc = scrollAbove(h);
                sc && canInteract(*sc) && !(pr.target && pr.target->takesDrag())) {
                pr.scroll = sc;
            }
            Ref<UISelectable> target = pr.target;
            presses_[e.id] = pr;
            if (UISelectable* s = target.get()) {
                s->press(p);
            }
            return;
        }
        case PointerEvent::Kind::move: {
            if (it == presses_.end()) {
                if (hit(p) >= 0) {
                    pointer.consume();
                }
                return;
            }
            pointer.consume();
            Press& pr = it->second;
            Vec2 delta = p - pr.last;
            pr.last = p;
            if (pr.scroll && !pr.dragging && Vec2::distance(p, pr.start) > kDragThreshold) {
                // The finger is scrolling the list: the widget under it is not pressed after all.
                pr.dragging = true;
                // Counts the whole movement since the press, so the content catches up with the
                // finger: moves to 6 and then 12 pixels scroll by 12, not by 6.
                delta = p - pr.start;
                Ref<UISelectable> cancelled = pr.target;
                // With the target cleared, the later up event finds no widget, so a scroll never
                // ends in a click.
                pr.target = nullptr;
                if (UISelectable* s = cancelled.get()) {
                    s->release(p);
                }
            }
            if (pr.dragging) {
                if (UIScrollRect* sc = pr.scroll.get(); sc && sc->content) {
                    const Node* n = nodeOf(sc->content->gameObject());
                    sc->dragBy(delta, n ? n->pixelsPerUnit : 1.0f);
                }
            } else if (UISelectable* s = pr.target.get(); s && s->takesDrag() && canInteract(*s)) {
                s->drag(p);
            }
            return;
        }
        case PointerEvent::Kind::up: {
            if (it == presses_.end()) {
                if (hit(p) >= 0) {
                    pointer.consume();
                }
                return;
            }
            pointer.consume();
            // Copied and erased before any handler runs, so the press is already over when they
            // do.
            Press pr = it->second;
            presses_.erase(it);
            UISelectable* s = pr.target.get();
            if (!s) {
                return;
            }
            // Whether the finger is still over the widget is judged before the release
            // handlers run, which may hide it.
            int h = hit(p);
            bool over = h >= 0 && selectableAbove(h) == s && canInteract(*s);
            // The release handler may destroy or hide the widget; the reference and the active
            // check are tested before the click.
            Ref<UISelectable> keep(s);
            s->release(p);
            if (over && keep && s->isActiveAndEnabled()) {
                clicked(*s, p, true);
            }
            return;
        }
    }
}

void UiSystem::beginFrame() {
    PointerInput& pointer = engine_.pointer();
    std::vector<PointerEvent> events = pointer.events();
    if (events.empty() && presses_.empty() && !pointer.down()) {
        return;  // nothing to hit-test; drawing and named clicks lay out for themselves
    }
    // Events are hit-tested against the node list, so it must match the present state before the
    // first one is handled.
    layout();
    for (const PointerEvent& e : events) {
        dispatch(e);
        layout();  // handlers may have shown, hidden or moved widgets
    }
    // A held gesture that began on the interface stays the interface's until it lifts.
    if (!presses_.empty() || (pointer.down() && hit(pointer.position()) >= 0)) {
        pointer.consume();
    }
}

// Goes from the topmost node down and passes over namesakes that cannot be used. Neither clipping
// nor a graphic lying on top prevents the click. The result is true once a widget has been
// pressed, even if its click did nothing.
bool UiSystem::clickByName(std::string_view name) {
    layout();
    for (size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (n.object->name() != name) {
            continue;
        }
        for (UISelectable* s : n.object->getComponents<UISelectable>()) {
            if (!s->takesNamedClick() || !canInteract(*s)) {
                continue;
            }
            // Worked out before the handlers run: one that triggers a layout would leave the node
            // reference dangling, so the node is not used after this.
            Vec2 at{n.rect.x + n.rect.w * 0.5f, n.rect.y + n.rect.h * 0.5f};
            Ref<UISelectable> keep(s);
            s->press(at);
            if (keep) {
                s->release(at);
            }
            // The widget may have vanished or been switched off by its own press or release, in
            // which case no click follows.
            if (keep && s->isActiveAndEnabled()) {
                clicked(*s, at, false);
            }
            return true;
        }
    }
    return false;
}

void UiSystem::drawScreen(Painter& painter) {
    // The painter's size is taken before the layout, so a resized window is laid out correctly in
    // the same draw.
    screen_ = {static_cast<float>(painter.width()), static_cast<float>(painter.height())};
    layout();
    for (const Node& n : nodes_) {
        // Nodes entirely outside their clip are skipped; rects that merely touch at an edge do not
        // count as overlapping.
        if (n.alpha <= 0.0f || (n.clipped && !overlaps(n.clip, n.rect))) {
            continue;
        }
        UiDrawState state{n.rect, n.alpha, n.pixelsPerUnit, n.rotation};
        for (auto& c : n.object->components()) {
            auto* g = dynamic_cast<UIGraphic*>(c.get());
            if (g && g->alive() && g->isActiveAndEnabled()) {
                g->draw(painter, state);
            }
        }
    }
}

}  // namespace engine
