/*
 * Simulates and draws one emitter's particles. Control calls set three flags: playing (the system
 * has work), emitting (the cycle is running) and paused (frame updates are skipped). Each step
 * first ages and moves the live particles, then walks the emission cycle, turning rate and bursts
 * into a count to spawn; once emission has ended and the last particle is gone, playing drops.
 * Drawing derives size and color from each particle's age, so the stored start values are never
 * changed.
 */
#include "engine/particles/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/ease.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_module.hpp"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// A frame far longer than the cycle is cut into at most this many cycles.
constexpr int kMaxCyclesPerStep = 1000;

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ParticleBurst::reflect(TypeBuilder& b) {
    b.field("time", &ParticleBurst::time)
        .field("count", &ParticleBurst::count)
        .field("cycles", &ParticleBurst::cycles)
        .field("interval", &ParticleBurst::interval);
}

void ColorKey::reflect(TypeBuilder& b) {
    b.field("time", &ColorKey::time).field("color", &ColorKey::color);
}

void ParticleSystem::reflect(TypeBuilder& b) {
    b.field("duration", &ParticleSystem::duration_)
        .field("looping", &ParticleSystem::looping_)
        .field("playOnAwake", &ParticleSystem::playOnAwake_)
        .field("startDelay", &ParticleSystem::startDelay_)
        .field("startLifetime", &ParticleSystem::startLifetime_)
        .field("startSpeed", &ParticleSystem::startSpeed_)
        .field("startSize", &ParticleSystem::startSize_)
        .field("startRotation", &ParticleSystem::startRotation_)
        .field("angularVelocity", &ParticleSystem::angularVelocity_)
        .field("startColor", &ParticleSystem::startColorA_)
        .field("startColor2", &ParticleSystem::startColorB_)
        .field("gravityModifier", &ParticleSystem::gravityModifier_)
        .field("emissionRate", &ParticleSystem::emissionRate_)
        .field("bursts", &ParticleSystem::bursts_)
        .field("maxParticles", &ParticleSystem::maxParticles_)
        .field("shape", &ParticleSystem::shape_)
        .field("shapeRadius", &ParticleSystem::shapeRadius_)
        .field("shapeAngle", &ParticleSystem::shapeAngle_)
        .field("simulationSpace", &ParticleSystem::space_)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime_)
        .field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime_)
        .field("sprite", &ParticleSystem::sprite_)
        .field("sortingLayer", &ParticleSystem::sortingLayer_)
        .field("sortingOrder", &ParticleSystem::sortingOrder_)
        .method("Play", &ParticleSystem::playAll)
        .method("Stop", &ParticleSystem::stopAll)
        .method("Clear", &ParticleSystem::clearAll);
}

// ---- lifecycle ----

void ParticleSystem::onEnable() {
    // Tracking comes before playing; without the module no one here advances the system from frame
    // to frame.
    if (auto* m = engine().module<ParticleModule>()) {
        m->track(*this);
    }
    if (playOnAwake_) {
        play(false);  // systems below play on their own activation
    }
}

// Particles and flags are dropped, so enabling again begins empty, and a pause from before cannot
// turn the next play into a mere resume.
void ParticleSystem::onDisable() {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    particles_.clear();
}

// The const_casts let const queries such as isAlive share this list with the control calls. The
// system itself is put in front if the component search did not return it.
std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) const {
    if (!withChildren) {
        return {const_cast<ParticleSystem*>(this)};
    }
    std::vector<ParticleSystem*> all = gameObject().getComponentsInChildren<ParticleSystem>();
    if (std::find(all.begin(), all.end(), this) == all.end()) {
        all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    }
    return all;
}

// ---- control ----

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* ps : family(withChildren)) {
        // Playing a paused system only resumes it: cycle time, remaining delay and particles stay
        // as they were.
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        // Already emitting means nothing to restart. A stopped system whose last particles are
        // still alive falls through and begins a new cycle, keeping those particles.
        if (ps->playing_ && ps->emitting_) {
            continue;
        }
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->time_ = 0.0;
        ps->delayLeft_ = std::max(0.0f, ps->startDelay_);
        ps->freshCycle_ = true;
        ps->rateCarry_ = 0.0;
    }
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    for (ParticleSystem* ps : family(withChildren)) {
        ps->emitting_ = false;
        ps->paused_ = false;
        if (clearParticles) {
            ps->particles_.clear();
        }
        // With particles left the system keeps playing until they die, and step then clears the
        // flag.
        ps->playing_ = !ps->particles_.empty();
    }
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* ps : family(withChildren)) {
        ps->particles_.clear();
        if (!ps->emitting_) {
            ps->playing_ = false;
        }
    }
}

void ParticleSystem::emit(int count) {
    if (count > 0) {
        spawn(count);
        // Emission stays off, so particles emitted by hand on an idle system live out their time
        // without starting the cycle.
        playing_ = playing_ || !particles_.empty();
    }
}

// Steps directly, past the pause check in advance, so repeated calls without restart keep moving
// the system by dt while frame updates leave it frozen. A later play resumes from there.
void ParticleSystem::simulate(float dt, bool withChildren, bool restart) {
    for (ParticleSystem* ps : family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            ps->playing_ = false;
            ps->emitting_ = false;
            ps->paused_ = false;
            ps->play(false);
        }
        ps->step(dt);
        ps->paused_ = true;
    }
}

bool ParticleSystem::aliveSelf() const {
    // A system still waiting out its start delay counts as alive, since it is already emitting.
    return !particles_.empty() || (playing_ && emitting_);
}

bool ParticleSystem::isAlive(bool withChildren) const {
    for (ParticleSystem* ps : family(withChildren)) {
        if (ps->aliveSelf()) {
            return true;
        }
    }
    return false;
}

// ---- simulation ----

void ParticleSystem::advance(float dt) {
    if (paused_) {
        return;
    }
    step(dt);
}

void ParticleSystem::step(float dt) {
    // Written as a negation so that NaN is rejected along with negative steps. Zero passes, and
    // can still fire a burst set at the very start of a cycle.
    if (!(dt >= 0.0f)) {
        return;
    }
    Vec2 gravity{0.0f, -kGravity * gravityModifier_};
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so the new velocity already acts in this step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Removal precedes emission, which frees room under the particle limit for this step's spawns;
    // the new ones are first aged in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_ && emitting_) {
        double left = dt;
        if (delayLeft_ > 0.0) {
            // The delay eats only its share of the step: with 0.25 s of delay left and a step of 1
            // s, 0.75 s goes to the cycle.
            double used = std::min(left, delayLeft_);
            delayLeft_ -= used;
            left -= used;
        }
        // A duration of zero cannot loop, because its passes would use up no time.
        bool cycles = looping_ && duration_ > 0.0f;
        // Splits the step at cycle ends. With a looping duration of 1, time 0.75 and a step of
        // 0.5, the first pass emits over 0.75 to 1, the second over 0 to 0.25. Time left after the
        // last permitted pass is dropped.
        for (int guard = 0; guard < kMaxCyclesPerStep && delayLeft_ <= 0.0; ++guard) {
            double room = std::max(0.0, static_cast<double>(duration_) - time_);
            double adv = std::min(left, room);
            emitOverTime(time_, time_ + adv, freshCycle_, static_cast<float>(adv));
            freshCycle_ = false;
            time_ += adv;
            left -= adv;
            // The slack lets a cycle that ends a rounding error short of its duration count as
            // finished.
            if (time_ + kTweenSlack < duration_) {
                break;
            }
            if (!cycles) {
                emitting_ = false;
                break;
            }
            time_ = 0.0;
            freshCycle_ = true;
            // When the step ends exactly on the wrap, the fresh cycle waits for the next step,
            // which fires its opening bursts.
            if (left <= 0.0) {
                break;
            }
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::emitOverTime(double from, double to, bool inclusive, float dt) {
    // Fractions carry over so that low rates still emit. At 10 per second and steps of 0.25 s, the
    // first gives 2.5, spawning 2 and keeping 0.5; the next reaches 3 and spawns 3.
    rateCarry_ += static_cast<double>(std::max(0.0f, emissionRate_)) * dt;
    int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= n;
    for (const ParticleBurst& b : bursts_) {
        int cycles = std::max(1, b.cycles);
        for (int k = 0; k < cycles; ++k) {
            double at = b.time + static_cast<double>(k) * std::max(0.0f, b.interval);
            // The span excludes its start and includes its end, so a burst on the border of two
            // steps fires once; the first span of a cycle includes its start so that bursts at
            // time 0 fire. A burst at 0.5 with 3 cycles and interval 0.25 fires at 0.5, 0.75 and
            // 1.
            if ((at > from || (inclusive && at == from)) && at <= to) {
                n += std::max(0, b.count);
            }
        }
    }
    if (n > 0) {
        spawn(n);
    }
}

void ParticleSystem::spawn(int count) {
    Random& rng = engine().random();
    const Transform& tr = gameObject().transform();
    Vec3 origin = tr.position();
    // Spawns beyond the limit are discarded, not saved for later.
    int room = std::max(0, maxParticles_ - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.lifetime = rng.range(startLifetime_.x, startLifetime_.y);
        float speed = rng.range(startSpeed_.x, startSpeed_.y);
        p.startSize = rng.range(startSize_.x, startSize_.y);
        p.rotation = rng.range(startRotation_.x, startRotation_.y);
        p.angularVelocity = rng.range(angularVelocity_.x, angularVelocity_.y);
        p.startColor = Color::lerp(startColorA_, startColorB_, rng.value());
        Vec3 localPos;
        Vec3 localDir;
        switch (shape_) {
            case ParticleShape::point: {
                float a = rng.range(0.0f, 360.0f) * kDeg2Rad;
                localDir = {std::cos(a), std::sin(a), 0.0f};
                break;
            }
            case ParticleShape::circle: {
                float a = rng.range(0.0f, 360.0f) * kDeg2Rad;
                // The square root spreads particles evenly over the disc: a random value of 0.25
                // gives half the radius, and that inner disc holds a quarter of the area.
                float r = shapeRadius_ * std::sqrt(rng.value());
                localDir = {std::cos(a), std::sin(a), 0.0f};
                localPos = localDir * r;
                break;
            }
            case ParticleShape::cone: {
                float a = rng.range(-shapeAngle_, shapeAngle_) * kDeg2Rad;
                // The cone opens around local z, leaning toward x by up to the shape angle. Only
                // the x and y parts survive below, so the object's rotation decides how much of
                // the speed shows on the plane.
                localDir = {std::sin(a), 0.0f, std::cos(a)};
                localPos = {rng.range(-shapeRadius_, shapeRadius_), 0.0f, 0.0f};
                break;
            }
        }
        // Subtracting the origin leaves the offset with the object's transform applied but not its
        // position. In local space that offset is what gets stored, so drawing adds just the
        // current origin and live particles do not turn with the object.
        Vec2 offset = (tr.transformPoint(localPos) - origin).xy();
        Vec2 dir = tr.transformDirection(localDir).xy();
        p.position = space_ == SimulationSpace::world ? origin.xy() + offset : offset;
        p.velocity = dir * speed;
        p.age = 0.0f;
        // A particle with no lifetime is skipped after its random values were drawn.
        if (p.lifetime > 0.0f) {
            particles_.push_back(p);
        }
    }
}

// ---- drawing ----

Color ParticleSystem::colorAt(float f) const {
    // Keys must be in ascending time order. Outside their range the end colors hold; between keys
    // at 0.25 and 0.75, a fraction of 0.5 blends halfway. No keys means white, which leaves the
    // start color unchanged.
    const auto& keys = colorOverLifetime_;
    if (keys.empty()) {
        return {1, 1, 1, 1};
    }
    if (f <= keys.front().time) {
        return keys.front().color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (f <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float k = span > 0.0f ? (f - keys[i - 1].time) / span : 1.0f;
            return Color::lerp(keys[i - 1].color, keys[i].color, k);
        }
    }
    return keys.back().color;
}

float ParticleSystem::sizeAt(float f) const {
    return sizeOverLifetime_.keys.empty() ? 1.0f : sizeOverLifetime_.evaluate(f);
}

void ParticleSystem::writeQuads(std::vector<ParticleQuad>& out) const {
    const Transform& tr = gameObject().transform();
    Vec2 origin = tr.position().xy();
    // The absolute value keeps quads at a positive size when the object is mirrored by a negative
    // x scale.
    float scale = std::abs(tr.lossyScale().x);
    for (const Particle& p : particles_) {
        float f = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        ParticleQuad q;
        q.position = space_ == SimulationSpace::world ? p.position : origin + p.position;
        q.size = p.startSize * sizeAt(f) * scale;
        q.rotation = p.rotation;
        q.color = multiply(p.startColor, colorAt(f));
        out.push_back(q);
    }
}

void ParticleSystem::draw(ParticleDrawer& drawer) const {
    if (particles_.empty()) {
        return;
    }
    std::vector<ParticleQuad> quads;
    quads.reserve(particles_.size());
    writeQuads(quads);
    // The batch only borrows the quads and the names, and the quads die with this call, so a
    // drawer that defers its work must copy them.
    drawer.drawParticles(ParticleDrawBatch{sprite_, sortingLayer_, sortingOrder_, serial(), quads});
}

}  // namespace engine
