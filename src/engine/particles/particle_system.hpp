#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/animation_curve.hpp"
#include "engine/base/math.hpp"
#include "engine/particles/particle.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
    RAGDRIVE_RECORD(ParticleBurst)

    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;

    static void reflect(TypeBuilder& b);
};

// A point of the colour over a particle's life (time 0 = born, 1 = dies).
struct ColorKey {
    RAGDRIVE_RECORD(ColorKey)

    float time = 0.0f;
    Color color;

    static void reflect(TypeBuilder& b);
};

// Where particles are born. Point: at the centre, flying any way in the local x-y plane.
// Circle: inside `radius` in the local x-y plane, flying outwards. Cone: from the centre
// along the local +z axis within `angle` degrees (in the local x-z plane), which a rotation of
// (-90, 0, 0) turns up the screen, as effect templates are authored.
enum class ParticleShape { point, circle, cone };
enum class SimulationSpace { local, world };

// A CPU particle system: emission over time and in bursts, start ranges, gravity, colour and
// size over life, and drawing as tinted sprites. Ranges are (min, max), drawn from the
// engine's random generator, so a seeded run repeats exactly. The particle module advances
// it after late update.
class ParticleSystem : public Component {
    RAGDRIVE_TYPE(ParticleSystem, Component)
public:
    static void reflect(TypeBuilder& b);

    // --- control; `withChildren` also reaches systems on active descendants ---
    // Starts emitting from the start of a cycle; a playing system goes on as it was, a
    // paused one resumes.
    void play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless `clear`.
    void stop(bool withChildren = true, bool clear = false);
    void clear(bool withChildren = true);
    // Spawns `count` particles now, playing or not.
    void emit(int count);
    // Advances by `dt` as if time had passed and leaves the system paused; `restart` first
    // empties it and starts a cycle. Playing again resumes normal updates.
    void simulate(float dt, bool withChildren = true, bool restart = false);
    // Live particles, or more to come.
    bool isAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isPaused() const { return paused_; }

    // --- values the game reads and writes at run time ---
    Vec2 startSize() const { return startSize_; }
    void setStartSize(Vec2 range) { startSize_ = range; }
    void setStartSize(float size) { startSize_ = {size, size}; }
    Vec2 startSpeed() const { return startSpeed_; }
    void setStartSpeed(Vec2 range) { startSpeed_ = range; }
    void setStartSpeed(float speed) { startSpeed_ = {speed, speed}; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    void setBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
    void setDuration(float seconds, bool looping) {
        duration_ = seconds;
        looping_ = looping;
    }
    void setLifetime(Vec2 range) { startLifetime_ = range; }
    void setGravityModifier(float g) { gravityModifier_ = g; }
    void setShape(ParticleShape shape, float radius, float angle) {
        shape_ = shape;
        shapeRadius_ = radius;
        shapeAngle_ = angle;
    }
    void setSimulationSpace(SimulationSpace s) { space_ = s; }
    void setColorOverLifetime(std::vector<ColorKey> keys) { colorOverLifetime_ = std::move(keys); }
    void setStartColors(Color a, Color b) {
        startColorA_ = a;
        startColorB_ = b;
    }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    void setMaxParticles(int n) { maxParticles_ = n; }
    void setUseUnscaledTime(bool on) { useUnscaledTime_ = on; }
    bool useUnscaledTime() const { return useUnscaledTime_; }

    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }

    // --- drawing ---
    // Appends this system's particles as world-space quads (colour and size over life
    // applied).
    void writeQuads(std::vector<ParticleQuad>& out) const;
    // Hands this system's particles to the renderer, if it has any.
    void draw(ParticleDrawer& drawer) const;
    const std::string& sprite() const { return sprite_; }
    const std::string& sortingLayer() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }

    // Normal frame update: the module calls it with the frame's delta.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    // Forms that scene data may call by name.
    void playAll() { play(true); }
    void stopAll() { stop(true); }
    void clearAll() { clear(true); }

    std::vector<ParticleSystem*> family(bool withChildren) const;
    bool aliveSelf() const;
    void step(float dt);
    void emitOverTime(double from, double to, bool inclusive, float dt);
    void spawn(int count);
    Color colorAt(float lifeFraction) const;
    float sizeAt(float lifeFraction) const;

    // Editor fields.
    float duration_ = 5.0f;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float startDelay_ = 0.0f;
    Vec2 startLifetime_{5, 5};
    Vec2 startSpeed_{5, 5};
    Vec2 startSize_{1, 1};
    Vec2 startRotation_{0, 0};
    Vec2 angularVelocity_{0, 0};
    Color startColorA_;
    Color startColorB_;
    float gravityModifier_ = 0.0f;
    float emissionRate_ = 10.0f;
    std::vector<ParticleBurst> bursts_;
    int maxParticles_ = 1000;
    ParticleShape shape_ = ParticleShape::cone;
    float shapeRadius_ = 1.0f;
    float shapeAngle_ = 25.0f;
    SimulationSpace space_ = SimulationSpace::local;
    std::vector<ColorKey> colorOverLifetime_;  // multiplies the start colour; empty: none
    AnimationCurve sizeOverLifetime_;          // multiplies the start size; empty: none
    bool useUnscaledTime_ = false;
    std::string sprite_;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;

    // State.
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool freshCycle_ = false;  // bursts at time 0 still due
    double time_ = 0.0;        // into the cycle
    double delayLeft_ = 0.0;
    double rateCarry_ = 0.0;  // fraction of a particle owed by the rate
};

}  // namespace engine

RAGDRIVE_ENUM(engine::ParticleShape, {{"point", 0}, {"circle", 1}, {"cone", 2}})
RAGDRIVE_ENUM(engine::SimulationSpace, {{"local", 0}, {"world", 1}})
