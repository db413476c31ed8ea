/*
 * Runs a particle effect: playback control sets the state, and simulate, called by EffectsSystem,
 * ages, removes and moves the live particles before it emits new ones. Emission from the clock and
 * from Emit meets in emitNow, which enforces maxParticles and draws from the generator shared
 * through EffectsSystem. Enabling registers the system there and disabling unregisters and empties
 * it. Stopping ends emission but lets live particles play out unless they are cleared, while
 * pausing freezes them.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/fx/EffectsSystem.h"

namespace engine {

template <class Fn>
void ParticleSystem::forSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) return fn(*this);
    // Includes this system: the search starts at its own object.
    for (ParticleSystem* s : GetComponentsInChildren<ParticleSystem>()) fn(*s);
}

void ParticleSystem::Play(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // Resuming keeps both clocks and the emitting flag, so the cycle goes on where it was
        // paused. Only a stopped system starts afresh below, and one already playing is left
        // alone.
        if (s.state_ == State::Paused) {
            s.state_ = State::Playing;
            return;
        }
        if (s.state_ == State::Playing) return;
        s.state_ = State::Playing;
        s.emitting_ = true;
        s.freshCycle_ = true;
        s.time_ = 0;
        s.emitClock_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    forSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.state_ = State::Stopped;
        s.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) { emitNow(count, world().system<EffectsSystem>().random()); }

// A negative maxCount copies every live particle. The previous contents of out are replaced, and
// the number copied is returned.
int ParticleSystem::GetParticles(std::vector<Particle>& out, int maxCount) const {
    std::size_t n = particles_.size();
    if (maxCount >= 0) n = std::min(n, static_cast<std::size_t>(maxCount));
    out.assign(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // Unlike in GetParticles, a negative count here means none and empties the system. Anything
    // beyond maxParticles is dropped.
    std::size_t n = std::min({particles.size(), static_cast<std::size_t>(std::max(count, 0)),
                              static_cast<std::size_t>(std::max(maxParticles, 0))});
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::emitNow(int count, Random& random) {
    // Only the free room is filled and the excess is lost, not queued: with maxParticles 100 and
    // 95 alive, a request for 20 emits 5.
    count = std::min(count, std::max(maxParticles, 0) - particleCount());
    if (count <= 0) return;
    // The clamp stops short of 90 degrees, where the tangent grows without bound.
    const float spread = std::tan(Mathf::Clamp(angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
    const Transform& t = transform();
    for (int i = 0; i < count; ++i) {
        Vector3 position;
        Vector3 direction = Vector3::forward();
        if (shape == ParticleShape::Sphere) {
            Vector3 p = random.insideUnitSphere();
            position = p * radius;
            // A point this near the centre would normalize to zero and leave the particle
            // motionless, so it keeps the forward direction.
            if (p.sqrMagnitude() > 1e-10f) direction = p.normalized();
        } else if (shape == ParticleShape::Cone) {
            Vector2 d = random.insideUnitCircle();
            position = Vector3(d.x, d.y, 0) * radius;
            // The lean grows with distance from the axis: the centre goes straight ahead and the
            // rim tilts by the full angle. At 45 degrees, d = (1,0) gives (1,0,1) before
            // normalizing.
            direction = Vector3(d.x * spread, d.y * spread, 1).normalized();
        }
        Particle p;
        p.position = position;
        p.velocity = direction * startSpeed;
        // World-space particles are converted once, at birth, so later movement of the object does
        // not carry them along.
        if (simulationSpace == SimulationSpace::World) {
            p.position = t.TransformPoint(position);
            p.velocity = t.TransformDirection(direction) * startSpeed;
        }
        p.remainingLifetime = startLifetime;
        p.startLifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

// Counts the particles of bursts in the window (from, to], with from itself included on a fresh
// start. The open start keeps a burst on a frame boundary from firing twice, and the included one
// lets a burst at time 0 fire at all.
int ParticleSystem::burstsPassed(double from, double to, bool includeStart) const {
    if (!(duration > 0)) return 0;
    int total = 0;
    for (const ParticleBurst& b : bursts) {
        const double at = b.time;
        if (at < 0 || at > duration) continue;
        if (!loop) {
            bool passed = (includeStart ? at >= from : at > from) && at <= to;
            total += passed ? b.count : 0;
            continue;
        }
        // A looping system passes the burst at `at + k * duration` for every whole k >= 0.
        double kLo = includeStart ? std::ceil((from - at) / duration) : std::floor((from - at) / duration) + 1;
        // With duration 1, a burst of 5 at 0.25 and the window (0.2, 2.3], k runs from 0 to 2 and
        // 15 particles are due, so a long frame skips no cycle.
        double kHi = std::floor((to - at) / duration);
        // On a fresh start, a burst placed exactly at duration would otherwise match k = -1 and
        // fire at time 0.
        kLo = std::max(kLo, 0.0);
        if (kHi >= kLo) total += b.count * static_cast<int>(kHi - kLo + 1);
    }
    return total;
}

void ParticleSystem::simulate(float dt, const Vector3& worldGravity) {
    // Written as a negated test so that a NaN step is rejected along with zero and negative ones.
    if (state_ == State::Paused || !(dt > 0)) return;
    Vector3 g = worldGravity * gravityModifier;
    // Local particles live in the object's frame, so gravity is turned into it and still pulls
    // along the world direction when the object is rotated.
    if (simulationSpace == SimulationSpace::Local) g = transform().InverseTransformDirection(g);
    for (Particle& p : particles_) p.remainingLifetime -= dt;
    // A life of n frames ends in its n-th frame, whatever rounding the subtractions left behind.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 1e-5f; });
    for (Particle& p : particles_) {
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }

    if (state_ == State::Playing && emitting_) {
        const double from = time_;
        double to = from + dt;
        // The last window is cut at duration, so a long final frame emits nothing for the time
        // beyond it.
        if (!loop && to >= duration) {
            to = duration;
            emitting_ = false;
        }
        // Particles due by a clock time; the tolerance keeps 20/s x 0.5 s at 10, not 9.99999.
        const double rate = std::max(rateOverTime, 0.0f);
        auto due = [rate](double clock) { return std::floor(rate * clock + 1e-6); };
        const double clockBefore = emitClock_;
        // This clock does not wrap as time_ does, so fractions of a particle carry over from one
        // loop to the next. The max covers a duration lowered below the current time, which makes
        // the window negative.
        emitClock_ += std::max(to - from, 0.0);
        const int count = static_cast<int>(due(emitClock_) - due(clockBefore)) + burstsPassed(from, to, freshCycle_);
        freshCycle_ = false;
        time_ = loop && duration > 0 ? std::fmod(to, double(duration)) : to;
        emitNow(count, world().system<EffectsSystem>().random());
    }
    // A finished system counts as playing until its last particle is gone; after that, Play starts
    // a new cycle.
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
    world().system<EffectsSystem>().add(*this);
    // Starts this system alone; each child decides by its own playOnAwake when it is enabled.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // The lookup may find no EffectsSystem, and then there is no list to leave.
    if (auto* system = world().FindSystem<EffectsSystem>()) system->remove(*this);
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Fields(FieldVisitor& v) {
    v.field("duration", duration);
    v.field("loop", loop);
    v.field("playOnAwake", playOnAwake);
    v.field("startLifetime", startLifetime);
    v.field("startSpeed", startSpeed);
    v.field("startSize", startSize);
    v.field("startColor", startColor);
    v.field("gravityModifier", gravityModifier);
    v.field("simulationSpace", simulationSpace);
    v.field("maxParticles", maxParticles);
    v.field("useUnscaledTime", useUnscaledTime);
    v.field("rateOverTime", rateOverTime);
    v.field("shape", shape);
    v.field("angle", angle);
    v.field("radius", radius);
    v.op("Emit", this, &ParticleSystem::Emit);
    v.op("Play", this, &ParticleSystem::Play);
    v.op("Stop", this, &ParticleSystem::Stop);
    v.op("Pause", this, &ParticleSystem::Pause);
    v.op("Clear", this, &ParticleSystem::Clear);
}

}  // namespace engine
