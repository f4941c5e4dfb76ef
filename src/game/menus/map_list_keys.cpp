#include "game/menus/map_list_keys.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout_group.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_scroll_rect.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ads/reward_offers.hpp"
#include "game/menus/bg_select_maps_info.hpp"
#include "game/menus/ui_bg_select.hpp"
#include "game/menus/ui_btn_select_map.hpp"
#include "game/menus/ui_select_map_controller.hpp"

namespace game {

namespace {

constexpr const char* kLeft = "key:Left";
constexpr const char* kRight = "key:Right";
constexpr const char* kUp = "key:Up";
constexpr const char* kDown = "key:Down";
constexpr const char* kEnter = "key:Return";
constexpr const char* kPadEnter = "key:Keypad Enter";
constexpr const char* kBack = "key:Escape";

bool open(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

void MapListKeys::reflect(engine::TypeBuilder& b) {
    b.field("list", &MapListKeys::list)
        .field("scroll", &MapListKeys::scroll)
        .field("panel", &MapListKeys::panel)
        .field("topInset", &MapListKeys::topInset);
}

int MapListKeys::stepped(int from, int step, int count) {
    if (count <= 0) {
        return -1;
    }
    if (from < 0) {
        return 0;
    }
    return std::clamp(from + step, 0, count - 1);
}

float MapListKeys::scrolledTo(float offset, float top, float height, float viewHeight,
                              float contentHeight) {
    float s = std::clamp(offset, top + height - viewHeight, top);
    return std::clamp(s, 0.0f, std::max(0.0f, contentHeight - viewHeight));
}

void MapListKeys::update() {
    if (!list) {
        return;
    }
    if (!outlined_) {
        outlineShownMap();
    }
    const engine::VirtualButtons& in = engine().input();
    const bool enter = in.downThisFrame(kEnter) || in.downThisFrame(kPadEnter);
    const bool back = in.downThisFrame(kBack);
    const bool moved = in.downThisFrame(kLeft) || in.downThisFrame(kRight) ||
                       in.downThisFrame(kUp) || in.downThisFrame(kDown);
    if (!enter && !back && !moved) {
        return;
    }
    // The grid's columns and the view's size come from the layout, which nothing may have run
    // yet (no pointer, no drawing).
    engine::UiSystem::of(engine()).layout();
    int step = 0;
    if (in.downThisFrame(kLeft)) {
        step = -1;
    } else if (in.downThisFrame(kRight)) {
        step = 1;
    } else if (in.downThisFrame(kUp)) {
        step = -columns();
    } else if (in.downThisFrame(kDown)) {
        step = columns();
    }
    // The gold offer is a panel of its own over the whole screen: only Escape reaches it.
    if (offerOpen()) {
        if (back) {
            engine::UiSystem::of(engine()).clickByName("BtnAddMoneyClose");
        }
        return;
    }
    if (enter) {
        confirm();
        return;
    }
    if (back) {
        cancel();
        return;
    }
    UIBGSelect* screen = UIBGSelect::instance(engine());
    if (screen &&
        (open(screen->BGBuyMap) || open(screen->BGNotEnough) || open(screen->LoaddingPn))) {
        return;
    }
    select(stepped(selected(), step, static_cast<int>(list->ListPref.size())));
}

bool MapListKeys::offerOpen() const {
    for (const auto& o : engine().objects()) {
        if (o->alive() && o->name() == AddMoney::kPanelName && o->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

void MapListKeys::outlineShownMap() {
    if (list->ListPref.empty()) {
        return;  // the tiles are made when the list starts
    }
    outlined_ = true;
    if (!panel || !panel->MyMapInfo || selected() >= 0) {
        return;
    }
    for (const auto& tile : list->ListPref) {
        if (tile && tile->MapInfo && tile->MapInfo->IDMAP == panel->MyMapInfo->IDMAP) {
            tile->setOutline(true);
            return;
        }
    }
}

int MapListKeys::selected() const {
    for (size_t i = 0; i < list->ListPref.size(); ++i) {
        const UIBtnSelectMap* tile = list->ListPref[i].get();
        if (tile && tile->Outline && tile->Outline->enabled()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int MapListKeys::columns() const {
    const auto* grid = list->getComponent<engine::UILayoutGroup>();
    if (!grid || grid->direction != engine::UILayoutGroup::Direction::grid) {
        return 1;
    }
    if (grid->columns > 0) {
        return grid->columns;
    }
    const auto* rect = list->getComponent<engine::UIRect>();
    const float inner = (rect ? rect->size().x : 0.0f) - grid->paddingLeft - grid->paddingRight;
    const float cell = grid->cellSize.x + grid->cellSpacing.x;
    return cell > 0.0f ? std::max(1, static_cast<int>((inner + grid->cellSpacing.x) / cell)) : 1;
}

void MapListKeys::select(int index) {
    if (index < 0 || index >= static_cast<int>(list->ListPref.size())) {
        return;
    }
    UIBtnSelectMap* tile = list->ListPref[static_cast<size_t>(index)].get();
    if (!tile) {
        return;
    }
    // Scrolled into view first: a tile cut off by the view's mask takes no click.
    reveal(index);
    // As a press would: the click, the outline and the selection events.
    if (!engine::UiSystem::of(engine()).clickByName(tile->gameObject().name())) {
        tile->Pressed();
    }
}

void MapListKeys::reveal(int index) {
    engine::UIRect* content = scroll ? scroll->content.get() : nullptr;
    const engine::UIRect* view = scroll && scroll->viewport ? scroll->viewport.get() : nullptr;
    const auto* grid = list->getComponent<engine::UILayoutGroup>();
    if (!content || !view || !grid) {
        return;
    }
    // In content units from the top of the first row; the view's visible part starts below
    // the header and the first row rests just under it.
    float top = 0.0f;
    float height = 0.0f;
    float gap = 0.0f;
    if (grid->direction == engine::UILayoutGroup::Direction::grid) {
        top = static_cast<float>(index / columns()) * (grid->cellSize.y + grid->cellSpacing.y);
        height = grid->cellSize.y;
        gap = grid->cellSpacing.y;
    } else if (const auto* tileRect =
                   list->ListPref[static_cast<size_t>(index)]->getComponent<engine::UIRect>()) {
        top = static_cast<float>(index) * (tileRect->sizeDelta.y + grid->spacing);
        height = tileRect->sizeDelta.y;
        gap = grid->spacing;
    }
    // Content y (down from its top) minus the inset: the visible part of the view then spans
    // [s, s + visible] for a scroll offset s, whose largest value the scroll rect allows is
    // the content's height less the view's.
    const float lead = grid->paddingTop - topInset;
    const float visible = view->size().y - topInset;
    // A gap's worth of room at each side, so the tile and its outline never sit on the edge.
    const float s = scrolledTo(content->anchoredPosition.y, lead + top - gap, height + 2.0f * gap,
                               visible, content->size().y - topInset);
    content->anchoredPosition.y = s;
}

void MapListKeys::confirm() {
    UIBGSelect* screen = UIBGSelect::instance(engine());
    engine::UiSystem& ui = engine::UiSystem::of(engine());
    if (screen && open(screen->LoaddingPn)) {
        return;
    }
    if (screen && open(screen->BGBuyMap)) {
        ui.clickByName("BtnBuyMapOk");
        return;
    }
    if (screen && open(screen->BGNotEnough)) {
        screen->SetBGNotEnough(false);
        return;
    }
    // Whichever of play and unlock the selected map shows.
    if (!ui.clickByName("BtnMapPlay")) {
        ui.clickByName("BtnUnLock");
    }
}

void MapListKeys::cancel() {
    UIBGSelect* screen = UIBGSelect::instance(engine());
    if (!screen || open(screen->LoaddingPn)) {
        return;
    }
    if (open(screen->BGBuyMap)) {
        screen->SetBgBuyMap(false);
    } else if (open(screen->BGNotEnough)) {
        screen->SetBGNotEnough(false);
    } else {
        screen->back();
    }
}

}  // namespace game
