/*
 * Reads the system clock until a reading is set, then adds the real seconds passed since to that
 * reading.
 */
#include "engine/services/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/World.h"

namespace engine {

namespace {
/// The local offset in minutes at `when`, within the range DateTime accepts.
int LocalOffsetMinutes(std::time_t when) {
    std::tm local{};
    if (!localtime_r(&when, &local)) return 0;
    // tm_gmtoff counts seconds east of UTC, so 19800 becomes 330 minutes. An offset out of range
    // falls back to 0.
    const long minutes = local.tm_gmtoff / 60;
    if (minutes > DateTime::MaxOffsetMinutes || minutes < -DateTime::MaxOffsetMinutes) return 0;
    return static_cast<int>(minutes);
}
}  // namespace

DateTime WallClock::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    return DateTime::FromUnixSeconds(seconds, LocalOffsetMinutes(std::chrono::system_clock::to_time_t(now)));
}

double WallClock::RealSeconds() const { return world_.time().realtimeSinceStartup; }

DateTime WallClock::Now() const {
    if (!setReading_) return SystemNow();
    // A reading set at real second 40 and read at 100 comes back 60 seconds later.
    return setReading_->AddSeconds(RealSeconds() - realSecondsAtSet_);
}

void WallClock::Set(const DateTime& reading) {
    setReading_ = reading;
    realSecondsAtSet_ = RealSeconds();
}

// Starts from the current reading, so repeated advances add up.
void WallClock::Advance(double seconds) { Set(Now().AddSeconds(seconds)); }

}  // namespace engine
