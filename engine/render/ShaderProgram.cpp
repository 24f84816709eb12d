/*
 * Turns two GLSL sources into a linked GL program. Both stages are compiled before either result
 * is checked, so one run logs the errors of both; the failure paths delete the GL objects made so
 * far and return 0.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace engine::render_detail {
namespace {

GLuint Compile(GLenum kind, const std::string& source, const char* label) {
    GLuint s = glCreateShader(kind);
    const char* src = source.c_str();
    // With no length array, GL reads up to the NUL that c_str() supplies, and copies the text.
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Shader '") + label + "' failed to compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

unsigned LinkShaderProgram(const std::string& vs, const std::string& fs, const char* label) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, label);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, label);
    if (!v || !f) {
        glDeleteShader(v); // zero is ignored
        glDeleteShader(f);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only flagged for deletion here; GL frees it with the program, leaving
    // the caller one handle to own.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("Shader '") + label + "' failed to link: " + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

} // namespace engine::render_detail
