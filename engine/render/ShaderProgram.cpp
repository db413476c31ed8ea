/*
 * Turns GLSL source into a linked program that one object owns, and sets its uniforms by name.
 * Build compiles both stages, links them and wraps the id only on success, so each failure path
 * deletes the GL objects made so far. Moving hands over the id together with its cached uniform
 * locations, and the destructor deletes whatever id is left.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <utility>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one character is allocated even when the driver reports no log; the padding and the
    // terminator are trimmed below.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

Result<GLuint> compile(GLenum kind, std::string_view source, std::string_view name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null character.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string message = std::string(name) + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                              " shader does not compile: " + infoLog(shader, false);
        glDeleteShader(shader);
        return Result<GLuint>::Error(message);
    }
    return shader;
}

}  // namespace

Result<ShaderProgram> ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                                           std::string_view fragmentSource) {
    auto vs = compile(GL_VERTEX_SHADER, vertexSource, name);
    if (!vs) return Result<ShaderProgram>::Error(vs.error());
    auto fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (!fs) {
        // The vertex shader has already compiled and would leak if only the error were returned.
        glDeleteShader(*vs);
        return Result<ShaderProgram>::Error(fs.error());
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, *vs);
    glAttachShader(program, *fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program is gone. Doing this
    // before the status check covers both outcomes.
    glDeleteShader(*vs);
    glDeleteShader(*fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string message = std::string(name) + " shader does not link: " + infoLog(program, true);
        glDeleteProgram(program);
        return Result<ShaderProgram>::Error(message);
    }
    return ShaderProgram(program);
}

// The source is left with id 0, which its destructor skips, so the program is deleted once.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), locations_(std::move(other.locations_)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this check, a self-move would delete the very program it is meant to keep.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
        // Locations are valid only for the program they were queried from, so they must travel
        // with its id.
        locations_ = std::move(other.locations_);
    }
    return *this;
}

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

void ShaderProgram::use() const { glUseProgram(id_); }

// Asks the driver once per name and remembers the answer, including the -1 for an unknown name,
// which the glUniform calls silently ignore.
int ShaderProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(id_, name);
    locations_.emplace(name, loc);
    return loc;
}

void ShaderProgram::set(const char* name, int value) { glUniform1i(location(name), value); }
void ShaderProgram::set(const char* name, float value) { glUniform1f(location(name), value); }
void ShaderProgram::set(const char* name, float x, float y) { glUniform2f(location(name), x, y); }
void ShaderProgram::set(const char* name, const Vector3& v) { glUniform3f(location(name), v.x, v.y, v.z); }
void ShaderProgram::set(const char* name, const Color& c) { glUniform4f(location(name), c.r, c.g, c.b, c.a); }
// GL_FALSE means no transpose, so the matrix data must already be in the column-major order GL
// expects.
void ShaderProgram::set(const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, m.data());
}

}  // namespace engine
