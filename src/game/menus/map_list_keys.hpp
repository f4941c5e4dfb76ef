#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class UIScrollRect;
}  // namespace engine

namespace game {

class BGSelectMapsInfo;
class UISelectMapController;

// Keyboard and gamepad-arrow play of the map screen: the arrows move the selection over the
// tile grid (scrolling it into view), Enter plays the selected map or asks to unlock it, and
// Escape closes an open panel or goes back to the start menu.
class MapListKeys final : public engine::Component {
    RAGDRIVE_TYPE(MapListKeys, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void update() override;

    // Index of the tile `step` tiles on from `from` (a row is `columns` tiles), kept on the
    // list; -1 selects the first tile.
    static int stepped(int from, int step, int count);
    // The content offset (0 at the top, growing as the list scrolls down) that keeps
    // [top, top + height) in a view of `viewHeight`, moving as little as possible.
    static float scrolledTo(float offset, float top, float height, float viewHeight,
                            float contentHeight);

    engine::Ref<UISelectMapController> list;
    engine::Ref<engine::UIScrollRect> scroll;
    // The selected map's panel: its first map is outlined before any press, so the arrows
    // start from what the panel shows.
    engine::Ref<BGSelectMapsInfo> panel;
    // Canvas units at the top of the view hidden under the screen's header.
    float topInset = 0.0f;

private:
    void outlineShownMap();
    bool offerOpen() const;
    int selected() const;
    int columns() const;
    void select(int index);
    void reveal(int index);
    void confirm();
    void cancel();

    bool outlined_ = false;
};

}  // namespace game
