/*
 * Passes stereo frames from one writer to one reader through two counters that keep growing; a
 * counter modulo the capacity gives the slot. Each side stores its own counter with release after
 * touching the samples, and the other side loads it with acquire, so a slot is not read before it
 * is filled or reused before it is copied out.
 */
#include "engine/audio/AudioRing.h"

#include <algorithm>

namespace engine {

AudioRing::AudioRing(std::size_t capacityFrames)
    : capacity_(std::max<std::size_t>(capacityFrames, 1)), samples_(capacity_ * 2, 0.0f) {}

std::size_t AudioRing::write(std::span<const float> interleaved) {
    const std::size_t head = written_.load(std::memory_order_relaxed);
    const std::size_t tail = read_.load(std::memory_order_acquire);
    // With capacity 4, 6 frames written and 3 read, one frame fits and goes to slot 2. Frames that
    // don't fit are left to the caller.
    const std::size_t count = std::min(interleaved.size() / 2, capacity_ - (head - tail));
    for (std::size_t f = 0; f < count; ++f) {
        std::size_t slot = (head + f) % capacity_;
        samples_[2 * slot] = interleaved[2 * f];
        samples_[2 * slot + 1] = interleaved[2 * f + 1];
    }
    written_.store(head + count, std::memory_order_release);
    return count;
}

std::size_t AudioRing::read(std::span<float> outInterleaved) {
    const std::size_t tail = read_.load(std::memory_order_relaxed);
    const std::size_t head = written_.load(std::memory_order_acquire);
    const std::size_t wanted = outInterleaved.size() / 2;
    const std::size_t count = std::min(wanted, head - tail);
    for (std::size_t f = 0; f < count; ++f) {
        std::size_t slot = (tail + f) % capacity_;
        outInterleaved[2 * f] = samples_[2 * slot];
        outInterleaved[2 * f + 1] = samples_[2 * slot + 1];
    }
    std::fill(outInterleaved.begin() + static_cast<std::ptrdiff_t>(2 * count), outInterleaved.end(), 0.0f);
    read_.store(tail + count, std::memory_order_release);
    return count;
}

std::size_t AudioRing::available() const {
    // Read count first: it never passes the write count, so the difference cannot underflow.
    const std::size_t tail = read_.load(std::memory_order_acquire);
    const std::size_t head = written_.load(std::memory_order_acquire);
    // Both counters may advance between the two loads, so the difference can exceed the capacity.
    return std::min(head - tail, capacity_);
}

}  // namespace engine
