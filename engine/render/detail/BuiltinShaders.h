#pragma once
// GLSL of the built-in shaders and the prelude every program starts with.
#include "engine/render/Shader.h"

#include <string>
#include <vector>

namespace Engine::Detail {

// Mesh: the object's geometry; Blit: a full-screen copy; Sky: a full-screen triangle at the far plane whose
// fragment stage reads the world view ray `v_Ray` (turned by the material's "_Rotation").
enum class StageKind { Mesh, Blit, Sky };

std::vector<ShaderDesc> BuiltinShaderDescs();

// What the renderer compiles into a program besides the material's keywords.
struct VariantOptions {
    int dirLights = 0;            // 0..2
    int pointLights = 0;          // 0..8
    bool noMainTexture = false;   // the standard fragment stage skips sampling an unset _MainTex
    int fogMode = 0;              // 0 no fog, else the FogMode of the scene (shaders without fog ignore it)
};

// Full vertex and fragment sources of one program variant: prelude, defines, then the shader's bodies (or the
// standard ones).
std::string BuildVertexSource(const ShaderDesc& desc, const std::vector<std::string>& keywords, StageKind stage,
                              const VariantOptions& options = {});
std::string BuildFragmentSource(const ShaderDesc& desc, const std::vector<std::string>& keywords, StageKind stage,
                                const VariantOptions& options = {});

// Internal passes.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace Engine::Detail
