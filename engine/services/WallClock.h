#pragma once
// The calendar clock the game reads (daily rewards, claim times): `world.system<WallClock>()`.
// It is the system clock, on the machine's local offset, until a test or an automation script
// sets or moves it; from then on it runs from the set reading with the world's real time
// (Time::realtimeSinceStartup), so a headless run that sets it stays deterministic and a
// countdown still counts down.
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

class WallClock : public WorldSystem {
public:
    explicit WallClock(World& world) : world_(world) {}

    DateTime Now() const;
    /// From now on the clock reads `reading`, then runs on with the world's real time.
    void Set(const DateTime& reading);
    /// Moves the clock by `seconds` (negative: back); the system clock becomes a set one.
    void Advance(double seconds);
    /// Whether a set or an advance has replaced the system clock.
    bool IsSet() const { return setReading_.has_value(); }

    /// The machine's clock on its local offset.
    static DateTime SystemNow();

private:
    double RealSeconds() const;

    World& world_;
    std::optional<DateTime> setReading_;
    double realSecondsAtSet_ = 0;
};

}  // namespace engine
