/*
 * Draws a recorded pose track with plain sprite objects, one per track slot. The constructor
 * creates them disabled, and show finds the frame at or before the asked time, blends it with the
 * next one and enables the sprites that have a sample there. Sprites are loaded when a slot's
 * picture changes, and the destructor removes the objects. The track is held by reference, so it
 * must outlive the puppet, and its slots should be complete before the puppet is built.
 */
#include "game/replay/pose_puppet.hpp"

#include <cmath>

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/replay/pose_track.hpp"

namespace game::replay {

PosePuppet::PosePuppet(engine::Engine& engine, const PoseTrack& track, engine::Color tint,
                       int orderOffset)
    : engine_(engine), track_(track), tint_(tint) {
    parts_.reserve(track.slots.size());
    for (const PoseSlot& slot : track.slots) {
        engine::GameObject& o = engine.createObject("ReplayPuppetPart");
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.setSortingLayerName(slot.sortingLayer);
        r.setSortingOrder(slot.sortingOrder + orderOffset);
        r.setEnabled(false);
        parts_.emplace_back(r);
    }
    shownSprite_.assign(track.slots.size(), -1);
}

PosePuppet::~PosePuppet() {
    for (auto& p : parts_) {
        // The scene may have removed a part already, which leaves its reference null.
        if (p) {
            engine_.destroy(p->gameObject());
        }
    }
}

void PosePuppet::hideSlot(size_t slot) {
    if (parts_[slot] && parts_[slot]->enabled()) {
        parts_[slot]->setEnabled(false);
    }
}

void PosePuppet::show(double t) {
    const auto at = track_.frameAt(t);
    if (!at) {
        return;
    }
    const size_t i = *at;
    // A time before the first frame or past the last shows that frame unblended. Otherwise frames
    // at 2.0 and 2.5 with t at 2.1 give u = 0.2. frameAt makes the next frame strictly later than
    // t, so the divisor is not zero.
    const bool between = i + 1 < track_.frames.size() && track_.frames[i].t < t;
    const float u = between ? static_cast<float>((t - track_.frames[i].t) /
                                                 (track_.frames[i + 1].t - track_.frames[i].t))
                            : 0.0f;
    for (size_t slot = 0; slot < parts_.size(); ++slot) {
        engine::SpriteRenderer* r = parts_[slot].get();
        const PoseSample* a = track_.sampleOf(i, static_cast<int>(slot));
        if (!r || !a) {
            hideSlot(slot);
            continue;
        }
        // A part absent from the next frame holds its present pose until that frame is reached,
        // then hides.
        const PoseSample* b = between ? track_.sampleOf(i + 1, static_cast<int>(slot)) : nullptr;
        const float w = b ? u : 0.0f;
        const PoseSample& to = b ? *b : *a;
        if (shownSprite_[slot] != a->sprite) {
            try {
                r->setSprite(engine_.resources().load<engine::Sprite>(
                    track_.sprites[static_cast<size_t>(a->sprite)]));
                // Set after the load has succeeded, so a sprite that fails leaves its slot hidden
                // and is tried again on the next call.
                shownSprite_[slot] = a->sprite;
            } catch (const engine::DataError&) {
                hideSlot(slot);
                continue;
            }
        }
        const engine::Vec2 p = engine::Vec2::lerp(a->position, to.position, w);
        const engine::Vec2 s = engine::Vec2::lerp(a->scale, to.scale, w);
        engine::Transform& tr = r->gameObject().transform();
        // The turn goes through deltaAngle because a plain lerp from 350 to 10 degrees would sweep
        // 340 degrees the long way round.
        tr.setPositionAndRotation(
            {p.x, p.y, 0.0f},
            engine::Quat::fromZ(a->angle + engine::deltaAngle(a->angle, to.angle) * w));
        tr.setLocalScale({s.x, s.y, 1.0f});
        const engine::Color c = engine::Color::lerp(a->color, to.color, w);
        r->setColor({c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a});
        // Flips cannot be blended, so like the sprite they come from the earlier frame.
        r->setFlipX(a->flipX);
        r->setFlipY(a->flipY);
        if (!r->enabled()) {
            r->setEnabled(true);
        }
    }
}

void PosePuppet::hide() {
    for (size_t slot = 0; slot < parts_.size(); ++slot) {
        hideSlot(slot);
    }
}

engine::Transform* PosePuppet::focus() const {
    if (track_.focusSlot < 0 || static_cast<size_t>(track_.focusSlot) >= parts_.size()) {
        return nullptr;
    }
    auto* r = parts_[static_cast<size_t>(track_.focusSlot)].get();
    // Null also results when the part's renderer is gone, so callers have to allow for it.
    return r ? &r->gameObject().transform() : nullptr;
}

}  // namespace game::replay
