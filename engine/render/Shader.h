#pragma once
// Shaders: the built-in set ("Standard", "Diffuse", "VertexLit", "Unlit/Color", "Unlit/Texture",
// "Unlit/Transparent", "Transparent/Diffuse", "Sprites/Default", "Particles/Standard Unlit",
// "Particles/Additive", "UI/Default", "Hidden/BlobShadow", "Hidden/Text", "Skybox/Gradient", "Projector/Decal",
// "Hidden/InternalErrorShader") and the
// ones content registers with GLSL of its own (kept within what GLSL ES 3.00 accepts).
//
// Custom stages see a prelude with the camera, light, fog and time uniforms and helpers (see the GLSL in
// BuiltinShaders.cpp). A fragment-only shader runs after the standard vertex stage and reads its outputs
// `v_Uv`, `v_Color` (vertex colour x _Color, rgb times the vertex light), `v_Light` (the light alone),
// `v_Fog` (1 = no fog; ApplyFog(rgb, v_Fog) mixes the fog in) and `v_WorldPos`, and writes `o_Color`. Material properties are plain uniforms
// of the same name: floats as `float`, colours and vectors as `vec4`, textures as `sampler2D` with the tiling and
// offset in `<name>_ST` (xy scale, zw offset). Enabled material keywords become `#define`s.
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class BlendMode { Opaque, AlphaBlend, Additive, Multiply, Premultiplied };
enum class CullMode { Off, Front, Back };
enum class ShaderPropertyType { Float, Vector, Color, Texture };

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int GeometryLast = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 value{0, 0, 0, 0};      // default for floats (x), vectors and colours
    std::string defaultTexture;     // "white", "black", "grey", "bump" for texture properties
};

struct ShaderDesc {
    std::string name;
    std::string vertex;    // GLSL body after the prelude; empty: the standard vertex stage
    std::string fragment;  // GLSL body after the prelude; empty: the standard fragment stage
    std::vector<ShaderProperty> properties;
    BlendMode blend = BlendMode::Opaque;
    int renderQueue = RenderQueue::Geometry;
    bool zWrite = true;
    bool zTest = true;
    CullMode cull = CullMode::Back;
    bool lit = true;          // the standard vertex stage computes vertex lighting
    bool fog = true;          // the standard stages apply the scene fog
    bool blobShadow = false;  // drawn only while the quality level allows shadows
    bool textAlpha = false;   // the main texture holds coverage in its red channel (font atlases)
    bool decal = false;       // drawn over surfaces already drawn (projectors): pulled forward by a depth offset
    bool sky = false;         // a skybox: the fragment stage reads the view ray `v_Ray` (RenderSettings::skybox)
};

class Shader : public RenderAsset {
public:
    explicit Shader(ShaderDesc desc);

    // A built-in or registered shader; nullptr and an error in the log for an unknown name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds (or replaces) a shader that materials can then find by its name.
    static std::shared_ptr<Shader> Register(ShaderDesc desc);
    // The shader used when a material has none or its own fails: "Standard".
    static std::shared_ptr<Shader> Default();
    // Stable per run: the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    static const std::string& IDToName(int id);

    const ShaderDesc& desc() const { return desc_; }
    int renderQueue() const { return desc_.renderQueue; }
    // False when the GL driver refuses to compile it (the renderer then draws with the default shader). With a
    // window open this compiles the shader on first ask; without one it is true until a compile fails.
    bool isSupported() const;
    const std::string& compileError() const { return compileError_; }
    void MarkUnsupported(std::string error);
    const ShaderProperty* FindProperty(int id) const;
    bool HasProperty(int id) const { return FindProperty(id) != nullptr; }

private:
    ShaderDesc desc_;
    std::vector<int> propertyIds_;
    bool supported_ = true;
    std::string compileError_;
};

}  // namespace Engine
