#pragma once
// The hand-off between the world thread, which mixes, and the audio device's thread, which
// plays: a single-producer single-consumer ring of interleaved stereo float frames. Neither
// side blocks or locks. Only the world thread may write and only one device thread may read.
#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class AudioRing {
public:
    explicit AudioRing(std::size_t capacityFrames);

    /// World thread: appends whole frames from `interleaved`; returns how many fitted.
    std::size_t write(std::span<const float> interleaved);
    /// Device thread: fills `outInterleaved` with the oldest frames; what the ring lacks is
    /// silence. Returns how many frames came from the ring.
    std::size_t read(std::span<float> outInterleaved);

    /// Frames written and not yet read (either thread; a snapshot).
    std::size_t available() const;
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::vector<float> samples_;
    std::atomic<std::size_t> written_{0};  // frames ever written
    std::atomic<std::size_t> read_{0};     // frames ever read
};

}  // namespace engine
