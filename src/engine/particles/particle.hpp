#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.hpp"

namespace engine {

// One live particle, plain data. Positions and velocities are in world space or in the
// system's local space, as the system simulates.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees per second
    float startSize = 1.0f;
    Color startColor;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// What the renderer draws for one particle: a sprite quad in world space.
struct ParticleQuad {
    Vec2 position;
    float size = 1.0f;  // world units, edge of the square quad
    float rotation = 0.0f;
    Color color;  // unclamped; clamped when drawn
};

// One system's particles for a frame.
struct ParticleDrawBatch {
    std::string_view sprite;  // sprite asset name; empty: a plain soft dot
    std::string_view sortingLayer;
    int sortingOrder = 0;
    uint64_t creationOrder = 0;  // ties between equal layers and orders
    std::span<const ParticleQuad> quads;
};

// Implemented by the renderer: draws each batch as tinted sprites, sorted with the other
// world renderers by sorting layer, order and creation order.
class ParticleDrawer {
public:
    virtual ~ParticleDrawer() = default;
    virtual void drawParticles(const ParticleDrawBatch& batch) = 0;
};

}  // namespace engine
