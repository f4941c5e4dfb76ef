/*
 * Lays out child rects in a row, a column or a grid inside the padding, and reports how long the
 * content is. items() picks the children and their sizes for both arrange() and contentLength(),
 * so placement and measurement agree. arrange() is const for the group but writes the anchors,
 * size and position of its children.
 */
#include "engine/ui/ui_layout_group.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

void UILayoutGroup::reflect(TypeBuilder& t) {
    t.field("direction", &UILayoutGroup::direction)
        .field("spacing", &UILayoutGroup::spacing)
        .field("paddingLeft", &UILayoutGroup::paddingLeft)
        .field("paddingRight", &UILayoutGroup::paddingRight)
        .field("paddingTop", &UILayoutGroup::paddingTop)
        .field("paddingBottom", &UILayoutGroup::paddingBottom)
        .field("childAlignment", &UILayoutGroup::childAlignment)
        .field("expandChildren", &UILayoutGroup::expandChildren)
        .field("cellSize", &UILayoutGroup::cellSize)
        .field("cellSpacing", &UILayoutGroup::cellSpacing)
        .field("columns", &UILayoutGroup::columns)
        .field("fitContent", &UILayoutGroup::fitContent);
}

// Inactive children and those without a UIRect are skipped and leave no gap. The items point
// straight at the children's rects, so the list is meant for immediate use.
std::vector<UILayoutGroup::Item> UILayoutGroup::items(Vec2 ownSize) const {
    Vec2 inner{ownSize.x - paddingLeft - paddingRight, ownSize.y - paddingTop - paddingBottom};
    std::vector<Item> out;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        UIRect* r = go.activeSelf() ? go.getComponent<UIRect>() : nullptr;
        if (!r) {
            continue;
        }
        Vec2 size = r->sizeDelta;  // anchors are collapsed to a point by arrange()
        // A grid ignores the child's own size. Otherwise expansion replaces only the size across
        // the direction. arrange() writes the result back to sizeDelta, so the child's earlier
        // size there is lost.
        if (direction == Direction::grid) {
            size = cellSize;
        } else if (expandChildren && direction == Direction::vertical) {
            size.x = inner.x;
        } else if (expandChildren) {
            size.y = inner.y;
        }
        out.push_back({r, size});
    }
    return out;
}

int UILayoutGroup::gridColumns(Vec2 ownSize) const {
    if (columns > 0) {
        return columns;
    }
    float inner = ownSize.x - paddingLeft - paddingRight;
    float step = cellSize.x + cellSpacing.x;
    // One spacing is added because the last column has none after it: inner 320, cell 100 and
    // spacing 10 give 330 / 110 = 3 columns. At least one column is returned even when no cell
    // fits.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner + cellSpacing.x) / step)))
                       : 1;
}

// Measures along the layout direction, padding included; for a grid this is the height, which
// follows from the column count.
float UILayoutGroup::contentLength(Vec2 ownSize) const {
    std::vector<Item> list = items(ownSize);
    int n = static_cast<int>(list.size());
    if (direction == Direction::grid) {
        // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
        int rows = n == 0 ? 0 : (n + gridColumns(ownSize) - 1) / gridColumns(ownSize);
        float block = rows == 0 ? 0.0f : rows * cellSize.y + (rows - 1) * cellSpacing.y;
        return paddingTop + paddingBottom + block;
    }
    bool vertical = direction == Direction::vertical;
    float total = n > 0 ? spacing * static_cast<float>(n - 1) : 0.0f;
    for (const Item& it : list) {
        total += vertical ? it.size.y : it.size.x;
    }
    return total + (vertical ? paddingTop + paddingBottom : paddingLeft + paddingRight);
}

void UILayoutGroup::arrange(Vec2 ownSize) const {
    std::vector<Item> list = items(ownSize);
    // Past this point n is at least 1, so the n - 1 gaps below cannot go negative.
    if (list.empty()) {
        return;
    }
    Vec2 inner{ownSize.x - paddingLeft - paddingRight, ownSize.y - paddingTop - paddingBottom};
    float hf = horizontalFactor(childAlignment);
    float vf = verticalFactor(childAlignment);
    // Offsets are from this rect's top-left corner, x right and y down.
    auto place = [](UIRect& r, Vec2 size, float ox, float oy) {
        r.anchorMin = {0, 1};
        r.anchorMax = {0, 1};
        r.sizeDelta = size;
        // The position is that of the pivot, with y turned to point up: a 100x40 child with a
        // centred pivot at offset (10, 20) gets (60, -40).
        r.anchoredPosition = {ox + size.x * r.pivot.x, -(oy + size.y * (1.0f - r.pivot.y))};
    };
    int n = static_cast<int>(list.size());
    if (direction == Direction::grid) {
        // Capped at n so that a single short row is aligned by the width it really fills: 2 items
        // in a 5-column grid centre as 2 cells.
        int cols = std::min(gridColumns(ownSize), n);
        int rows = (n + gridColumns(ownSize) - 1) / gridColumns(ownSize);
        float blockW = cols * cellSize.x + (cols - 1) * cellSpacing.x;
        float blockH = rows * cellSize.y + (rows - 1) * cellSpacing.y;
        // A block larger than the inner area starts at the padding and overflows right or down,
        // whatever the alignment.
        float x0 = paddingLeft + std::max(0.0f, inner.x - blockW) * hf;
        float y0 = paddingTop + std::max(0.0f, inner.y - blockH) * vf;
        int perRow = gridColumns(ownSize);
        for (int i = 0; i < n; ++i) {
            // Fills row by row: with 3 per row, item 4 goes to column 1, row 1. A short last row
            // stays at the block's left edge.
            place(*list[i].rect, cellSize, x0 + (i % perRow) * (cellSize.x + cellSpacing.x),
                  y0 + (i / perRow) * (cellSize.y + cellSpacing.y));
        }
        return;
    }
    bool vertical = direction == Direction::vertical;
    float total = spacing * static_cast<float>(n - 1);
    for (const Item& it : list) {
        total += vertical ? it.size.y : it.size.x;
    }
    // Only the space left over is shared out by the alignment: inner 300 and total 200 start a
    // centred column 50 below the padding.
    float cursor = vertical ? paddingTop + std::max(0.0f, inner.y - total) * vf
                            : paddingLeft + std::max(0.0f, inner.x - total) * hf;
    for (const Item& it : list) {
        if (vertical) {
            // Across the direction the leftover is not clamped, so a centred child 140 wide in an
            // inner width of 100 starts 20 left of the padding and spills equally on both sides.
            place(*it.rect, it.size, paddingLeft + (inner.x - it.size.x) * hf, cursor);
            cursor += it.size.y + spacing;
        } else {
            place(*it.rect, it.size, cursor, paddingTop + (inner.y - it.size.y) * vf);
            cursor += it.size.x + spacing;
        }
    }
}

}  // namespace engine
