#pragma once
// A particle emitter: emits over time and in bursts while playing, and simulates its live
// particles (age, gravity, motion) once per frame in the EffectsSystem's animate step, with
// the scaled frame time (unless useUnscaledTime). Emission draws from the effects system's own
// seeded generator, so the same seed gives the same particles.
//
// States: playing (emitting for `duration` seconds, or for ever when looping), paused (nothing
// moves) and stopped (no emission; live particles age out unless cleared). A system that does
// not loop stops by itself once its duration has passed and its last particle has died.
// Disabling the component or its object stops it and clears its particles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/fx/Particle.h"

namespace engine {

class Random;

enum class ParticleShape {
    /// From the origin, along the local forward (+z) axis.
    Point,
    /// From a random point inside `radius`, outwards from the centre.
    Sphere,
    /// From a random point of a disc of `radius` in the local xy plane, along +z, spreading
    /// outwards up to `angle` degrees at the rim.
    Cone,
};

enum class SimulationSpace { Local, World };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    /// Seconds into each cycle.
    float time = 0;
    int count = 1;
};

class ParticleSystem : public Component {
    ZED_COMPONENT(ParticleSystem)
public:
    // ---- authored settings ----------------------------------------------------------------
    /// Seconds of one emission cycle.
    float duration = 5;
    bool loop = true;
    /// Plays each time the component is enabled.
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    /// Multiplies the effects system's gravity.
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// Emission beyond this many live particles is dropped.
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    /// Particles per second while emitting.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    /// Cone spread at the rim, degrees (0 to 90).
    float angle = 25;
    float radius = 1;

    // ---- control (withChildren: also the systems on active descendants) ----------------
    /// Starts a new cycle when stopped; resumes when paused.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, in any state (a stopped system still ages them out).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    /// Whether it still emits or has live particles.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    // ---- live particles ---------------------------------------------------------------------
    /// Copies the live particles into `out` (resized to their number, at most `maxCount`) and
    /// returns that number.
    int GetParticles(std::vector<Particle>& out, int maxCount = -1) const;
    /// Replaces the live particles by the first `count` of `particles` (at most maxParticles).
    void SetParticles(const std::vector<Particle>& particles, int count);
    /// The live particles, read without copying (for the renderer).
    const std::vector<Particle>& particles() const { return particles_; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EffectsSystem;
    enum class State { Stopped, Playing, Paused };

    /// The effects system's per-frame step.
    void simulate(float dt, const Vector3& gravity);
    void emitNow(int count, Random& random);
    int burstsPassed(double from, double to, bool includeStart) const;
    template <class Fn>
    void forSelfAndChildren(bool withChildren, Fn&& fn);

    State state_ = State::Stopped;
    bool emitting_ = false;
    /// The next step is the first of a cycle: a burst at time 0 fires in it.
    bool freshCycle_ = true;
    double time_ = 0;
    /// Seconds of emission since Play; rate emission is due on this clock, so the count does
    /// not drift with frame sizes or cycle boundaries.
    double emitClock_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
