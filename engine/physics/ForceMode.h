#pragma once

namespace engine {

/// How Rigidbody::AddForce and its relatives read their vector.
enum class ForceMode {
    /// Newtons, integrated over the next physics step (mass matters).
    Force,
    /// Metres per second squared, over the next step (mass ignored).
    Acceleration,
    /// Newton-seconds, applied at once at the next step (mass matters).
    Impulse,
    /// Metres per second added at the next step (mass ignored).
    VelocityChange,
};

}  // namespace engine
