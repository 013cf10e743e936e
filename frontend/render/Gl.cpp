/*
 * Builds an OpenGL program from two source strings. Each stage is compiled in turn, then both are
 * linked; the first failure writes the driver's log to error, deletes what was created and returns
 * 0. A current GL context is required, and the caller owns the returned program.
 */
#include "frontend/render/Gl.h"

namespace wh::frontend {

namespace {

GLuint compile(GLenum type, const char* source, const std::string& what, std::string& error) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // A longer log is cut to 2047 characters plus the terminator.
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = what + " shader does not compile: " + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint linkProgram(const char* vertex, const char* fragment, const char* name, std::string& error) {
  const std::string what(name);
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex, what + " vertex", error);
  if (!vs) return 0;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, what + " fragment", error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion, so they live until the program goes and need no
  // cleanup on either path below.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = what + " program does not link: " + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace wh::frontend
