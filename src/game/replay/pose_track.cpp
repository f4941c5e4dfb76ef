/*
 * Records what the world's sprites look like over time and finds moments in that record. For one
 * frame the sampler walks either the player's sprites or the sprites drawn on moving bodies, gives
 * a renderer a lasting slot number when it is first seen, and appends the sorted samples to the
 * track. Lookups rely on two orders: frames by rising time, which the caller must keep, and
 * samples by slot within a frame.
 */
#include "game/replay/pose_track.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/run/game_manager.hpp"

namespace game::replay {

std::optional<size_t> PoseTrack::frameAt(double t) const {
    if (frames.empty()) {
        return std::nullopt;
    }
    auto it = std::upper_bound(frames.begin(), frames.end(), t,
                               [](double v, const PoseFrame& f) { return v < f.t; });
    // With frames at 1.0, 1.1 and 1.2, a time of 1.15 gives index 1, and a time of 0.5, before
    // them all, gives index 0.
    return it == frames.begin() ? 0 : static_cast<size_t>(it - frames.begin()) - 1;
}

const PoseSample* PoseTrack::sampleOf(size_t i, int slot) const {
    const auto& s = frames[i].samples;
    auto it = std::lower_bound(s.begin(), s.end(), slot,
                               [](const PoseSample& a, int v) { return a.slot < v; });
    // lower_bound stops at the first slot not below the wanted one, so equality must be checked;
    // null means the part was not drawn in this frame.
    return it != s.end() && it->slot == slot ? &*it : nullptr;
}

void PoseTrack::dropBefore(double t) {
    // The frame at or before t survives, so a pose at t can still be blended. With frames at 1.0,
    // 1.1 and 1.2, cutting at 1.15 removes just the first.
    if (auto i = frameAt(t); i && *i > 0) {
        frames.erase(frames.begin(), frames.begin() + static_cast<long>(*i));
    }
}

bool drawsMovingPart(const engine::SpriteRenderer& renderer) {
    for (const engine::Transform* t = &renderer.gameObject().transform(); t; t = t->parent()) {
        if (const auto* body = t->gameObject().getComponent<engine::Rigidbody2D>()) {
            // The nearest body upwards decides: a sprite on a static body does not count as moving
            // even below a dynamic one.
            return body->bodyType() != engine::BodyType2D::static_;
        }
    }
    return false;
}

int PoseSampler::slotOf(const engine::SpriteRenderer& r, PoseTrack& track) {
    // Slot numbers index track.slots and outlive the call, so one sampler has to stay with one
    // track. Layer and order are stored at first sight, and later changes to them are not
    // recorded.
    auto [it, added] = slots_.try_emplace(r.serial(), static_cast<int>(track.slots.size()));
    if (added) {
        track.slots.push_back({r.sortingLayerName(), r.sortingOrder()});
    }
    return it->second;
}

int PoseSampler::spriteIndex(const std::string& name, PoseTrack& track) {
    auto [it, added] = sprites_.try_emplace(name, static_cast<int>(track.sprites.size()));
    if (added) {
        track.sprites.push_back(name);
    }
    return it->second;
}

void PoseSampler::addSample(const engine::SpriteRenderer& r, PoseTrack& track, PoseFrame& frame) {
    // Hidden renderers get no sample, which is how the puppet knows to hide the slot.
    if (!r.sprite() || !r.enabled() || !r.gameObject().activeInHierarchy()) {
        return;
    }
    const engine::Transform& t = r.gameObject().transform();
    PoseSample s;
    s.slot = slotOf(r, track);
    const engine::Vec3 p = t.position();
    s.position = {p.x, p.y};
    s.angle = t.eulerAngles().z;
    const engine::Vec3 sc = t.lossyScale();
    s.scale = {sc.x, sc.y};
    s.color = r.color();
    s.sprite = spriteIndex(r.sprite()->name(), track);
    s.flipX = r.flipX();
    s.flipY = r.flipY();
    frame.samples.push_back(s);
}

void PoseSampler::sample(engine::Engine& engine, double t, PoseTrack& track) {
    PoseFrame frame;
    frame.t = t;
    engine::GameObject* player = nullptr;
    if (GameManager* gm = GameManager::InstanceIfExist(engine); gm && gm->Player) {
        player = gm->Player.get();
    }
    if (scope_ == PoseScope::stickman) {
        if (player) {
            for (auto* r : player->getComponentsInChildren<engine::SpriteRenderer>(false)) {
                addSample(*r, track, frame);
            }
        }
    } else {
        for (const auto& o : engine.objects()) {
            if (!o->alive() || !o->activeInHierarchy()) {
                continue;
            }
            if (auto* r = o->getComponent<engine::SpriteRenderer>(); r && drawsMovingPart(*r)) {
                addSample(*r, track, frame);
            }
        }
    }
    if (player) {
        if (auto* body = player->getComponent<engine::SpriteRenderer>()) {
            // This looks the slot up without creating one, so the focus is set once the player's
            // own sprite has been sampled. It has to follow the sampling above, which fills
            // slots_.
            if (auto it = slots_.find(body->serial()); it != slots_.end()) {
                track.focusSlot = it->second;
            }
        }
    }
    // Samples arrive in the order the objects were walked, while sampleOf searches by halves and
    // needs them sorted by slot.
    std::sort(frame.samples.begin(), frame.samples.end(),
              [](const PoseSample& a, const PoseSample& b) { return a.slot < b.slot; });
    track.frames.push_back(std::move(frame));
}

}  // namespace game::replay
