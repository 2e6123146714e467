#pragma once
// The OpenGL entry points: OpenGL 3.3 core on the desktop (GLVND's libGL exports them, so no
// loader is needed), OpenGL ES 3.0 in the browser (WebGL 2). Shaders are written once for both;
// only their first lines differ, as given here.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
#endif

namespace platform::shell::gl {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderVersion = "#version 300 es\n";
// ES has no default precision for floats in fragment shaders.
inline constexpr const char* kShaderPrecision = "precision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kShaderVersion = "#version 330 core\n";
inline constexpr const char* kShaderPrecision = "";
#endif

}  // namespace platform::shell::gl
