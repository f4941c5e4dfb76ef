#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/ui_anchor.hpp"

namespace engine {

class UIRect;

// Places the active children one after another (a vertical or horizontal list) or in rows of
// cells (a grid). It writes the children's rect values, as the layout pass reaches this object.
class UILayoutGroup : public Component {
    RAGDRIVE_TYPE(UILayoutGroup, Component)
public:
    enum class Direction { vertical, horizontal, grid };

    static void reflect(TypeBuilder& t);

    Direction direction = Direction::vertical;
    float spacing = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    UiAnchor childAlignment = UiAnchor::upperLeft;
    // Lists: children fill the cross axis.
    bool expandChildren = false;
    // Grid cells, and how many per row (0: as many as fit).
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 cellSpacing{};
    int columns = 0;
    // Grows this object's own rect along the list (or down the grid) to hold every child,
    // as scrolled content does.
    bool fitContent = false;

    // Size along the list the children take, padding included, in canvas units.
    float contentLength(Vec2 ownSize) const;
    // Writes the children's rects for this object's size in canvas units.
    void arrange(Vec2 ownSize) const;

private:
    struct Item {
        UIRect* rect;
        Vec2 size;
    };
    std::vector<Item> items(Vec2 ownSize) const;
    int gridColumns(Vec2 ownSize) const;
};

}  // namespace engine

RAGDRIVE_ENUM(engine::UILayoutGroup::Direction, {{"vertical", 0}, {"horizontal", 1}, {"grid", 2}})
