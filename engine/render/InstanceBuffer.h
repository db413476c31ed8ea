#pragma once
// A vertex array over one buffer of per-instance data: `vec4Attributes` attributes of four floats
// each, side by side at the start of every instance of `floatsPerInstance` floats, each advancing
// once per instance. Owns both GL objects; needs the window's GL context current.
#include <vector>

namespace engine {

class InstanceBuffer {
public:
    InstanceBuffer(unsigned vec4Attributes, int floatsPerInstance);
    InstanceBuffer(InstanceBuffer&& other) noexcept;
    InstanceBuffer& operator=(InstanceBuffer&&) = delete;
    InstanceBuffer(const InstanceBuffer&) = delete;
    ~InstanceBuffer();

    /// Binds the vertex array and replaces the buffer's contents with `data` for this frame's draw.
    void bindWith(const std::vector<float>& data) const;

private:
    unsigned vertexArray_ = 0, buffer_ = 0;
};

}  // namespace engine
