#pragma once
// OpenGL 3.3 core entry points (Mesa's libGL exports them) and small helpers for programs.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>

namespace wh::frontend {

/// Compiles and links a program from two sources; 0 with `error` set when the driver refuses them.
GLuint linkProgram(const char* vertex, const char* fragment, const char* name, std::string& error);

}  // namespace wh::frontend
