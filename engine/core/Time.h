#pragma once
// The world's clocks, advanced only by World::Step with the caller's frame time.

namespace engine {

struct Time {
    /// Scaled seconds of the current frame, capped at maximumDeltaTime before scaling; inside
    /// FixedUpdate and physics callbacks it is fixedDeltaTime.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    /// Scaled seconds since the world began (at the start of the current frame).
    float time = 0;
    float unscaledTime = 0;
    float timeSinceLevelLoad = 0;
    /// Real seconds fed to the world so far, including within a frame's real-time waits.
    float realtimeSinceStartup = 0;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    int frameCount = 0;
    bool inFixedTimeStep = false;
};

}  // namespace engine
