#pragma once
// OpenGL 3.3 core entry points. GLVND's libGL exports them, so no loader is needed.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
