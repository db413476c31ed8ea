/*
 * Records the attribute layout once in a vertex array, so that each later draw only binds it and
 * supplies new data.
 */
#include "engine/render/InstanceBuffer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

namespace engine {

InstanceBuffer::InstanceBuffer(unsigned vec4Attributes, int floatsPerInstance) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(std::size_t(floatsPerInstance) * sizeof(float));
    for (GLuint i = 0; i < vec4Attributes; ++i) {
        glEnableVertexAttribArray(i);
        // Attribute i starts 16 * i bytes into an instance; floats beyond the last attribute are
        // stepped over by the stride.
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(std::size_t{i} * 4 * sizeof(float)));
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

// The source is left with zero names, so its destructor deletes nothing.
InstanceBuffer::InstanceBuffer(InstanceBuffer&& other) noexcept
    : vertexArray_(std::exchange(other.vertexArray_, 0)), buffer_(std::exchange(other.buffer_, 0)) {}

InstanceBuffer::~InstanceBuffer() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void InstanceBuffer::bindWith(const std::vector<float>& data) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Replaces the storage but keeps the buffer's name, so the pointers recorded in the
    // constructor still hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
}

}  // namespace engine
