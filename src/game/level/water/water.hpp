#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/component.hpp"

namespace game {

// The water body: a trigger that splashes (at most once a quarter second) where something
// falls in, and lists every body of its layers that entered, for the sharks.
class Water2DController final : public engine::Component {
    RAGDRIVE_TYPE(Water2DController, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    const std::vector<engine::Ref<engine::GameObject>>& getTarget() const { return Targets; }

    int layers = 0;
    std::vector<engine::Ref<engine::GameObject>> Targets;
    float count = 0.0f;
    float timeCheck = 0.25f;
    bool isBlock = false;
    int splashes = 0;
};

struct WaterLinePart {
    float height = 0.0f;
    float velocity = 0.0f;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::MeshFilter> mesh;
    engine::Vec2 boundsMin;
    engine::Vec2 boundsMax;
};

// The water's surface: a row of wave parts one unit apart moving like coupled springs, each
// drawn as a strip down to the depth. Both end parts stay put.
class WaterLine2D final : public engine::Component {
    RAGDRIVE_TYPE(WaterLine2D, engine::Component)
public:
    static constexpr int kFirstSplash = 10;
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    void update() override;

    void Initialize();
    void Splash(int i, int heightModifier);
    void Splash(engine::Vec3 location, int force);
    void UpdateMeshVertices(int i);
    void InitializeTrianglesAndNormalsForMesh(int i);
    // One frame of the wave of `dt` seconds.
    void step(float dt);
    float partY(int i) const;

    float velocityDamping = 0.999999f;
    float timeScale = 25.0f;
    int Width = 50;
    float Height = 10.0f;
    engine::Color color{0.16f, 0.5f, 0.85f, 0.55f};
    std::vector<WaterLinePart> parts;
    int size = 0;
    float currentHeight = 0.0f;
    std::string sortingLayer = "Foreground";
    int sortingOrder = 20;
};

// Floats its body about a lower centre of mass, so a crate rights itself in the water.
class Buoyancy2D final : public engine::Component {
    RAGDRIVE_TYPE(Buoyancy2D, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void start() override;
    engine::Vec3 center;
    engine::Vec3 centerOfMass{0.0f, -0.3f, 0.0f};
    engine::Ref<engine::Rigidbody2D> rigidbody2d;
};

// A bubble that bounces whatever bumps into it, the harder the faster.
class bubbleScript final : public engine::Component {
    RAGDRIVE_TYPE(bubbleScript, engine::Component)
public:
    static void reflect(engine::TypeBuilder& b);
    void onCollisionEnter(const engine::Collision2D& collision) override;
    float Force = 10.0f;
    int bounces = 0;
};

}  // namespace game
