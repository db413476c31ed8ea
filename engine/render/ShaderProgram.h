#pragma once
// A linked GLSL program. Needs a current OpenGL context for its whole life (create, use and
// destroy it while the window that made the context is open).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Result.h"

namespace engine {

struct Matrix4x4;
struct Vector3;
struct Color;

class ShaderProgram {
public:
    /// Compiles and links; a compile or link failure returns the driver's message with the
    /// program's name.
    static Result<ShaderProgram> Build(std::string_view name, std::string_view vertexSource,
                                       std::string_view fragmentSource);
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use() const;
    /// Uniform setters act on this program, which must be in use. Unknown names are ignored
    /// (the driver drops uniforms a shader does not read).
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, const Vector3& value);
    void set(const char* name, const Color& value);
    void set(const char* name, const Matrix4x4& value);
    void set(const char* name, float x, float y);
    int location(const char* name);

private:
    explicit ShaderProgram(unsigned id) : id_(id) {}
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
