/*
 * Checks the particle system from emission to death: motion, ageing, bursts, playback states,
 * child systems, simulation space and emission shapes. Most tests use a fixture whose system is
 * set up by Quiet, so particles appear only when a test calls Emit or turns on a rate or burst.
 * Stepping the World then drives the simulation, and tests read particles directly or copy them
 * out, change them and write them back. The last tests check that equal seeds repeat and that
 * emission leaves the World's own random sequence alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/fx/ParticleSystem.h"

namespace engine::test {
namespace {

// Matches the step StepFrames uses by default: 30 frames make half a second in the tests below.
constexpr float kDt = 1.0f / 60.0f;

/// A system that emits only when told to, with round numbers.
void Quiet(ParticleSystem& s) {
    s.playOnAwake = false;
    s.rateOverTime = 0;
    s.startLifetime = 1;
    s.startSpeed = 2;
    s.shape = ParticleShape::Point;
}

class Particles : public ::testing::Test {
protected:
    World world;
    GameObject& emitter = world.CreateObject("smoke");
    // Quiet runs as the component is added, so the system does not start playing by itself.
    ParticleSystem& ps = emitter.AddComponent<ParticleSystem>(Quiet);
};

TEST_F(Particles, EmittedParticlesStartWithTheAuthoredValues) {
    ps.startSize = 0.3f;
    ps.startColor = Color(1, 0.5f, 0, 1);
    ps.Emit(3);
    std::vector<Particle> out;
    ASSERT_EQ(ps.GetParticles(out), 3);
    ASSERT_EQ(out.size(), 3u);
    for (const Particle& p : out) {
        EXPECT_EQ(p.position, Vector3::zero());
        // A point source sends its particles along the emitter's forward axis, +z, at the start
        // speed of 2.
        EXPECT_EQ(p.velocity, Vector3(0, 0, 2));
        EXPECT_FLOAT_EQ(p.remainingLifetime, 1);
        EXPECT_FLOAT_EQ(p.startLifetime, 1);
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        EXPECT_EQ(p.color, Color(1, 0.5f, 0, 1));
    }
}

TEST_F(Particles, ParticlesMoveAgeAndDieAtTheEndOfTheirLifetime) {
    // Emit works without Play: the system is not playing, yet its particles still move and age.
    ps.Emit(1);
    world.StepFrames(30);
    std::vector<Particle> out;
    ASSERT_EQ(ps.GetParticles(out), 1);
    // 30 frames are 0.5 s, and at speed 2 that is one unit of travel.
    EXPECT_NEAR(out[0].position.z, 1.0f, 1e-3f);
    EXPECT_NEAR(out[0].remainingLifetime, 0.5f, 1e-3f);
    // One frame more than the 30 still due, so that rounding in the summed frame times cannot
    // leave the particle alive.
    world.StepFrames(31);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, GravityPullsInProportionToTheModifier) {
    ps.gravityModifier = 0.5f;
    ps.startSpeed = 0;
    ps.Emit(1);
    world.StepFrames(30);
    // Velocity grows by g * t; the step integrates it frame by frame.
    EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f * 0.5f * 0.5f, 1e-3f);
    // Half of 4.905 times 0.5 squared is about 0.61 of fall; the looser bound allows for the error
    // of stepping frame by frame.
    EXPECT_LT(ps.particles()[0].position.y, -0.5f);
}

TEST_F(Particles, ReadAndWriteLiveParticles) {
    ps.Emit(4);
    std::vector<Particle> out;
    ps.GetParticles(out);
    out[0].position = {5, 5, 5};
    out[0].velocity = Vector3::zero();
    out[1].remainingLifetime = 0;  // dies at the next step
    ps.SetParticles(out, 3);       // and the fourth is dropped
    EXPECT_EQ(ps.particleCount(), 3);
    world.Step(kDt);
    // Three were written back and the one with no life left is removed in the step. The first
    // keeps its place, and with zero velocity also its position.
    ASSERT_EQ(ps.GetParticles(out), 2);
    EXPECT_EQ(out[0].position, Vector3(5, 5, 5));
}

TEST_F(Particles, PullingEachParticleByOverItsRemainingLifeBringsItToTheTarget) {
    // How the drop attractor uses the particles: every frame, close the gap by frame time over
    // the life left, so each arrives when it dies.
    ps.startLifetime = 1.0f;
    ps.startSpeed = 0;
    ps.Emit(1);
    const Vector3 target(3, 0, -2);
    std::vector<Particle> buffer;
    for (int frame = 0; frame < 60; ++frame) {
        int n = ps.GetParticles(buffer, 1000);
        ASSERT_EQ(n, 1) << "frame " << frame;
        // At frame k the life left is (60 - k) / 60, so the particle covers 1 / (60 - k) of the
        // gap and (59 - k) / 60 of the original distance remains. That is 29/60 after frame 30 and
        // nothing after frame 59. The write must come before the step, which shortens the life
        // used as divisor.
        buffer[0].position += (target - buffer[0].position) / buffer[0].remainingLifetime * kDt;
        // GetParticles fills a copy, so the move has no effect until it is written back.
        ps.SetParticles(buffer, n);
        if (frame == 30) {
            EXPECT_NEAR(Vector3::Distance(buffer[0].position, target), target.magnitude() * 29 / 60, 0.01f);
        }
        if (frame == 59) {
            EXPECT_LT(Vector3::Distance(buffer[0].position, target), 1e-3f);
        }
        world.Step(kDt);
    }
    EXPECT_EQ(ps.particleCount(), 0) << "it arrived as its life ended";
}

TEST_F(Particles, GetParticlesCopiesAtMostTheCountAskedFor) {
    ps.Emit(10);
    std::vector<Particle> out(1000);
    EXPECT_EQ(ps.GetParticles(out, 4), 4);
    // The vector is resized to the number copied; a caller's larger buffer shrinks from 1000 to 4.
    EXPECT_EQ(out.size(), 4u);
}

TEST_F(Particles, EmissionStopsAtMaxParticles) {
    ps.maxParticles = 5;
    ps.Emit(3);
    // Only two of these three fit under the limit of 5; the surplus is dropped without displacing
    // live particles.
    ps.Emit(3);
    EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(Particles, PlayingEmitsAtTheRateOverTime) {
    ps.rateOverTime = 30;
    ps.startLifetime = 10;
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    world.StepFrames(60);
    // 30 per second for 60 frames; the long lifetime keeps any from dying before the count.
    EXPECT_EQ(ps.particleCount(), 30);
}

TEST_F(Particles, BurstsFireOncePerCycleAtTheirTime) {
    ps.duration = 0.5f;
    ps.startLifetime = 10;
    ps.bursts = {{0.0f, 4}, {0.25f, 2}};
    ps.Play();
    world.StepFrames(1);
    EXPECT_EQ(ps.particleCount(), 4);
    // 59 frames in all are about 0.98 s, so bursts have fired at 0, 0.25, 0.5 and 0.75 s: twice 4
    // + 2 makes 12. One more frame would reach the start of a third cycle.
    world.StepFrames(58);  // just short of 1 s: two cycles
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(Particles, ASystemThatDoesNotLoopStopsByItselfOnceItsParticlesHaveDied) {
    ps.loop = false;
    ps.duration = 0.5f;
    ps.rateOverTime = 20;
    ps.startLifetime = 0.6f;
    ps.Play();
    world.StepFrames(30);
    // The duration of 0.5 s ends here, after 20 * 0.5 = 10 particles.
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "its last particles still live";
    // 37 frames are about 0.62 s, just over the 0.6 s lifetime, so even particles born at the very
    // end of emission are gone.
    world.StepFrames(37);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, StopEndsEmissionButLetsLiveParticlesAgeOutUnlessCleared) {
    for (auto behavior : {ParticleStopBehavior::StopEmitting, ParticleStopBehavior::StopEmittingAndClear}) {
        // Removes the ten particles that the first pass leaves alive, which would spoil the counts
        // of the second.
        ps.Clear();
        ps.rateOverTime = 60;
        ps.Play();
        world.StepFrames(10);
        ps.Stop(true, behavior);
        EXPECT_TRUE(ps.isStopped());
        EXPECT_FALSE(ps.isPlaying());
        int left = ps.particleCount();
        world.StepFrames(10);
        if (behavior == ParticleStopBehavior::StopEmitting) {
            // 60 per second over 10 frames is one a frame. The start lifetime of 1 s outlasts both
            // runs of frames, so none age out.
            EXPECT_EQ(left, 10);
            EXPECT_EQ(ps.particleCount(), 10) << "no new ones, the old ones live on";
        } else {
            EXPECT_EQ(left, 0);
            EXPECT_EQ(ps.particleCount(), 0);
        }
    }
}

TEST_F(Particles, PauseFreezesEverythingAndPlayResumes) {
    ps.rateOverTime = 60;
    ps.Play();
    world.StepFrames(10);
    ps.Pause();
    EXPECT_TRUE(ps.isPaused());
    Vector3 before = ps.particles()[0].position;
    world.StepFrames(10);
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_EQ(ps.particles()[0].position, before);
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    float time = ps.time();
    world.StepFrames(6);
    // The system's clock resumes from the value it held when paused; six frames add 0.1 s.
    EXPECT_NEAR(ps.time(), time + 0.1f, 1e-4f);
}

TEST_F(Particles, TimeScaleZeroFreezesUnlessTheSystemRunsOnUnscaledTime) {
    ps.Emit(1);
    world.setTimeScale(0);
    world.StepFrames(30);
    EXPECT_EQ(ps.particles()[0].position, Vector3::zero());
    ps.useUnscaledTime = true;
    world.StepFrames(30);
    // Exactly one unit, from the second 30 frames alone: the frames at scale zero are not caught
    // up.
    EXPECT_NEAR(ps.particles()[0].position.z, 1.0f, 1e-3f);
}

TEST_F(Particles, PlayOnAwakePlaysWhenEnabledAndDeactivatingStopsAndClears) {
    GameObject& fire = world.CreateObject("fire");
    // Quiet is not used here, so the default play on awake applies and the system plays as soon as
    // it is added.
    auto& f = fire.AddComponent<ParticleSystem>([](ParticleSystem& s) { s.rateOverTime = 60; });
    EXPECT_TRUE(f.isPlaying());
    world.StepFrames(5);
    EXPECT_GT(f.particleCount(), 0);
    fire.SetActive(false);
    EXPECT_TRUE(f.isStopped());
    EXPECT_EQ(f.particleCount(), 0);
    fire.SetActive(true);
    // Activating again starts playback afresh, although the deactivation had stopped the system.
    EXPECT_TRUE(f.isPlaying());
}

TEST_F(Particles, PlayStopAndClearReachTheChildSystemsWhenAsked) {
    GameObject& sparks = world.CreateObject("sparks", &emitter);
    auto& child = sparks.AddComponent<ParticleSystem>(Quiet);
    // Passing false confines the call to this system; the calls without an argument below include
    // the child.
    ps.Play(false);
    EXPECT_FALSE(child.isPlaying());
    ps.Play();
    EXPECT_TRUE(child.isPlaying());
    child.Emit(2);
    ps.Clear();
    EXPECT_EQ(child.particleCount(), 0);
    ps.Stop();
    EXPECT_TRUE(child.isStopped());
}

TEST_F(Particles, WorldSpaceParticlesStayWhereTheyWereEmittedWhenTheEmitterMoves) {
    emitter.transform().setPosition({5, 0, 0});
    // A yaw of 90 degrees turns the emitter's forward axis from +z to +x.
    emitter.transform().setEulerAngles({0, 90, 0});
    for (auto space : {SimulationSpace::Local, SimulationSpace::World}) {
        // Leaves the particle emitted next at index 0.
        ps.Clear();
        ps.simulationSpace = space;
        ps.Emit(1);
        const Particle p = ps.particles()[0];
        if (space == SimulationSpace::World) {
            EXPECT_EQ(p.position, Vector3(5, 0, 0));
            EXPECT_NEAR(p.velocity.x, 2.0f, 1e-5f) << "the emitter faces +x";
        } else {
            // Local particles are stored relative to the emitter, so neither its position nor its
            // rotation shows in their values.
            EXPECT_EQ(p.position, Vector3::zero());
            EXPECT_EQ(p.velocity, Vector3(0, 0, 2));
        }
    }
}

TEST_F(Particles, AConeSpreadsWithinItsAngleAndASphereInEveryDirection) {
    ps.shape = ParticleShape::Cone;
    ps.angle = 30;
    ps.radius = 0.5f;
    ps.Emit(200);
    float widest = 0;
    for (const Particle& p : ps.particles()) {
        // The cone starts from a flat disc in the local xy plane, so the radius limits x and y
        // while z stays 0.
        EXPECT_LE(Vector2(p.position.x, p.position.y).magnitude(), 0.5f + 1e-5f);
        EXPECT_EQ(p.position.z, 0.0f);
        float a = Vector3::Angle(Vector3::forward(), p.velocity);
        EXPECT_LE(a, 30.0f + 1e-3f);
        widest = std::max(widest, a);
    }
    // Guards against a narrow beam, which would also satisfy the upper limit of 30 degrees.
    EXPECT_GT(widest, 20.0f);

    ps.Clear();
    ps.shape = ParticleShape::Sphere;
    ps.Emit(200);
    int backwards = 0;
    for (const Particle& p : ps.particles()) {
        EXPECT_LE(p.position.magnitude(), 0.5f + 1e-5f);
        backwards += p.velocity.z < 0;
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
    }
    // An even spread would send about 100 of the 200 backwards; the bound is kept well below that
    // to allow for chance.
    EXPECT_GT(backwards, 50);
}

TEST(ParticleDeterminism, TheSameSeedGivesTheSameParticles) {
    auto run = [](uint64_t seed) {
        World world(WorldConfig{.seed = seed});
        auto& s = world.CreateObject("dust").AddComponent<ParticleSystem>([](ParticleSystem& p) {
            p.shape = ParticleShape::Sphere;
            p.rateOverTime = 50;
        });
        world.StepFrames(30);
        // The lambda's plain auto return type drops a reference, so the result is not one into the
        // world that ends here.
        return s.particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(a[0].position, c[0].position);
}

TEST(ParticleDeterminism, EmittingDoesNotShiftTheWorldsOwnRandomDraws) {
    World quiet, busy;
    busy.system<EffectsSystem>();
    // Both worlds get the effects system up front, so that any random draws its creation makes
    // would happen on both sides.
    quiet.system<EffectsSystem>();
    auto& s = busy.CreateObject("dust").AddComponent<ParticleSystem>(
        [](ParticleSystem& p) { p.shape = ParticleShape::Sphere; });
    // The sphere shape needs random directions, so these 50 particles would shift the next draw if
    // they took numbers from the World's generator.
    s.Emit(50);
    EXPECT_EQ(quiet.random().nextU32(), busy.random().nextU32());
}

}  // namespace
}  // namespace engine::test
