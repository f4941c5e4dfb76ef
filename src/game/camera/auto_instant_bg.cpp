/*
 * Fills a rectangle with randomly placed, shaded and scaled copies of a prefab, once at start. Two
 * nested loops walk the cells, and a single random stream decides in turn whether a cell is
 * filled, where, how bright and how large. Because the draws share that stream, adding or
 * reordering one changes the whole layout for a given seed.
 */
#include "game/camera/auto_instant_bg.hpp"

#include "engine/assets/resources.hpp"
#include "engine/base/random.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"

namespace game {

namespace {

// Decoration has its own random stream, apart from the run's (see CameraParallax).
constexpr uint32_t kScatterStream = 0xb10c5u;

}  // namespace

void AutoInstantBG::reflect(engine::TypeBuilder& b) {
    b.field("pref", &AutoInstantBG::pref)
        .field("Minx", &AutoInstantBG::Minx)
        .field("Maxx", &AutoInstantBG::Maxx)
        .field("Miny", &AutoInstantBG::Miny)
        .field("Maxy", &AutoInstantBG::Maxy);
}

void AutoInstantBG::start() {
    if (!pref) {
        return;
    }
    // Derived from the configured seed, so the same seed gives the same backdrop.
    engine::Random random(engine().config().seed ^ kScatterStream);
    for (int x = Minx; x < Maxx; x += random.range(10, 15)) {
        // The step is drawn anew for each cell, so rows do not line up between columns.
        for (int y = Miny; y < Maxy; y += random.range(10, 15)) {
            // The integer upper bound is excluded: 0 to 3 out of 0 to 9 pass, which is 4 in 10.
            if (random.range(0, 10) > 3) {
                continue;
            }
            // The spot may lie past the rectangle: a cell at x = 95 can place its copy as far as
            // 104.
            const float px = static_cast<float>(random.range(x, x + 10));
            const float py = static_cast<float>(random.range(y, y + 10));
            engine::GameObject& copy = engine().resources().instantiate(
                *pref, engine::Vec3{px, py, 0.0f}, engine::Quat::identity());
            // Saturation 0: any hue gives the same grey, so only the value is drawn.
            const float v = random.range(0.5f, 0.75f);
            // The grey is drawn before this test, so a template without a sprite uses up the same
            // number of draws.
            if (auto* sr = copy.getComponentInChildren<engine::SpriteRenderer>(true)) {
                sr->setColor({v, v, v, 1.0f});
            }
            const float s = random.range(0.25f, 5.0f);
            copy.transform().setLocalScale({s, s, 1.0f});
        }
    }
}

}  // namespace game
