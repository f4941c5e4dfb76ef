#pragma once

#include "engine/render/painter.hpp"

namespace engine {
class PrefStore;
}

namespace app {

// A line at the foot of the screen, over everything, while progress cannot be saved (the
// store file is read-only or another program's): the log alone would leave a player to find
// out at the next start.
class StoreNotice final : public engine::ScreenLayer {
public:
    explicit StoreNotice(const engine::PrefStore& store) : store_(store) {}

    int screenOrder() const override { return 1000; }
    void drawScreen(engine::Painter& painter) override;

private:
    const engine::PrefStore& store_;
};

}  // namespace app
