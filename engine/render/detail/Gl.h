#pragma once
// The one place that pulls in the GL loader; render .cpp files include this, never <GL/gl.h>.
#include <epoxy/gl.h>
