/*
 * Describes the built-in shaders as properties plus render state, and assembles GLSL for one
 * description, stage and set of options. Both builders join text in a fixed order: version,
 * defines, shared uniforms, then stage code, because later pieces use names from earlier ones. A
 * description with no source of its own falls back on the standard stages. Vertex outputs and
 * fragment inputs live in separate strings and must agree by name and type. The two sky sources at
 * the end are complete programs that bypass this assembly.
 */
#include "engine/render/detail/BuiltinShaders.h"

#include <string_view>

namespace Engine::Detail {
namespace {

// Valid GLSL 3.30 core and, with the first line swapped for "#version 300 es", GLSL ES 3.00.
constexpr std::string_view kVersion = "#version 330 core\n";

// Goes into both stages, so a uniform has the same type and precision in each. The array sizes are
// upper limits for the compiled-in light counts: more than 2 directional or 8 point lights would
// index past the end. FogFactor reads u_FogParams as start in y, end in z and density in w.
constexpr std::string_view kCommon = R"(precision highp float;
precision highp int;
uniform mat4 u_ViewProj;
uniform mat4 u_View;
uniform vec4 u_CameraPos;
uniform vec4 u_CameraForward;
uniform vec4 u_Time;
uniform vec4 u_ScreenParams;
uniform vec4 u_Ambient;
uniform int u_DirLightCount;
uniform vec4 u_DirLightDir[2];
uniform vec4 u_DirLightColor[2];
uniform int u_PointLightCount;
uniform vec4 u_PointLightPos[8];
uniform vec4 u_PointLightColor[8];
uniform vec4 u_FogParams;
uniform vec4 u_FogColor;
)";

// Light directions must point from the surface towards the light, as they are dotted with the
// normal unnegated. A point light's w is one over its squared range: at half range r2 = 0.25 and
// the falloff is 0.75 / 7.25, about 0.10, and at full range it is exactly 0. The small max() terms
// guard against a zero scale axis and a light sitting on the vertex. Fog mode 1 is linear: start
// 10, end 50 and depth 30 give 0.5. Mode 2 is exponential, and other values use the squared
// exponent.
constexpr std::string_view kVertexPrelude = R"(in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
in mat4 a_Model;
in vec4 a_InstanceColor;  // the material's _Color, per instance (draws that differ only in colour share a call)

// Object normals to world space for translation-rotation-scale matrices: (R S)^-T n = R S (n / s^2).
vec3 ObjectToWorldNormal(vec3 n) {
    mat3 m = mat3(a_Model);
    vec3 s = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    return normalize(m * (n / max(s, vec3(1e-12))));
}

// The light counts are compiled in (DIR_LIGHT_COUNT, POINT_LIGHT_COUNT) so the loops unroll.
vec3 ShadeVertex(vec3 worldPos, vec3 n) {
    vec3 c = u_Ambient.rgb;
    for (int i = 0; i < DIR_LIGHT_COUNT; ++i)
        c += u_DirLightColor[i].rgb * max(dot(n, u_DirLightDir[i].xyz), 0.0);
    for (int i = 0; i < POINT_LIGHT_COUNT; ++i) {
        vec3 d = u_PointLightPos[i].xyz - worldPos;
        float d2 = dot(d, d);
        float r2 = d2 * u_PointLightPos[i].w;
        float atten = clamp(1.0 - r2, 0.0, 1.0) / (1.0 + 25.0 * r2);
        c += u_PointLightColor[i].rgb * atten * max(dot(n, d * inversesqrt(max(d2, 1e-8))), 0.0);
    }
    return c;
}

// 1 = no fog, 0 = all fog; distance is the view depth, so fog is even across planes facing the camera. The
// scene's fog mode is compiled in (FOG_MODE, with FOG defined only while the scene has fog).
float FogFactor(vec3 worldPos) {
#ifndef FOG
    return 1.0;
#else
    float z = dot(worldPos - u_CameraPos.xyz, u_CameraForward.xyz);
#if FOG_MODE == 1
    return clamp((u_FogParams.z - z) / max(u_FogParams.z - u_FogParams.y, 1e-5), 0.0, 1.0);
#else
    float k = u_FogParams.w * max(z, 0.0);
#if FOG_MODE == 2
    return clamp(exp(-k), 0.0, 1.0);
#else
    return clamp(exp(-k * k), 0.0, 1.0);
#endif
#endif
#endif
}
)";

// Additive draws fade to black, not to the fog colour: what lies behind is fogged already, and
// adding fog colour again would brighten it. A fog factor of 0.25 leaves a quarter of the added
// light. Alpha is not touched here.
constexpr std::string_view kFragmentPrelude = R"(layout(location = 0) out vec4 o_Color;
vec3 ApplyFog(vec3 color, float fog) {
#ifndef FOG
    return color;
#elif defined(BLEND_ADDITIVE)
    return color * fog;
#else
    return mix(u_FogColor.rgb, color, fog);
#endif
}
)";

// Lighting is worked out per vertex and folded into v_Color.rgb, so a fragment stage that also
// multiplies by v_Light would light twice. Alpha stays unlit. The outputs the standard fragment
// ignores are still written because custom fragments share the same input list. _MainTex_ST holds
// the texture scale in xy and the offset in zw.
constexpr std::string_view kStandardVertex = R"(uniform vec4 _MainTex_ST;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_Light;
out float v_Fog;
out vec3 v_WorldPos;
void main() {
    vec4 wp = a_Model * vec4(a_Position, 1.0);
    v_WorldPos = wp.xyz;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color * a_InstanceColor;
#ifdef LIT
    v_Light = ShadeVertex(wp.xyz, ObjectToWorldNormal(a_Normal));
#else
    v_Light = vec3(1.0);
#endif
    // Lit colour in one varying: the standard fragment stage then needs no v_Light.
    v_Color.rgb *= v_Light;
#ifdef FOG
    v_Fog = FogFactor(wp.xyz);
#else
    v_Fog = 1.0;
#endif
    gl_Position = u_ViewProj * wp;
}
)";

// Draws one triangle without vertex buffers: gl_VertexID 0, 1, 2 gives p = (0,0), (2,0), (0,2), so
// corners at (-1,-1), (3,-1), (-1,3). It covers the whole screen, and v_Uv runs from 0 to 1 over
// the visible part. It needs a draw of exactly three vertices starting at 0.
constexpr std::string_view kBlitVertex = R"(out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_Light;
out float v_Fog;
out vec3 v_WorldPos;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = p;
    v_Color = vec4(1.0);
    v_Light = vec3(1.0);
    v_Fog = 1.0;
    v_WorldPos = vec3(0.0);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Uses the same three-vertex triangle, placed at depth 1 on the far plane. Each corner is
// unprojected to a world point, and the camera position is subtracted to get a view ray. The ray
// is left unnormalized so that it interpolates linearly; the fragment stage normalizes it. With
// _Rotation = 90, a ray along +X becomes +Z in the sky's frame.
constexpr std::string_view kSkyStageVertex = R"(uniform mat4 u_InvViewProj;
uniform float _Rotation;
out vec3 v_Ray;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = u_InvViewProj * vec4(p, 1.0, 1.0);
    vec3 ray = far.xyz / far.w - u_CameraPos.xyz;
    // Into the sky's own frame: the sky turned by _Rotation degrees about +Y.
    float a = radians(_Rotation);
    float s = sin(a), c = cos(a);
    v_Ray = vec3(ray.x * c - ray.z * s, ray.y, ray.x * s + ray.z * c);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Gradient from the ground through a bright horizon band to the zenith, and a sun disc with a glow.
constexpr std::string_view kGradientSkyFragment = R"(uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform vec4 _SunColor;
uniform vec4 _SunDirection;
uniform float _SunSize;
uniform float _HorizonWidth;
void main() {
    vec3 d = normalize(v_Ray);
    vec3 c = d.y >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, sqrt(d.y))
                        : mix(_HorizonColor.rgb, _GroundColor.rgb, sqrt(-d.y));
    float band = exp(-abs(d.y) / max(_HorizonWidth, 1e-4));
    c = mix(c, _HorizonColor.rgb, band);
    float sunLength = length(_SunDirection.xyz);
    if (sunLength > 1e-6 && _SunSize > 0.0) {
        float cosSun = dot(d, _SunDirection.xyz / sunLength);
        float edge = cos(radians(_SunSize));
        float disc = smoothstep(edge - 0.0004, edge + 0.0004, cosSun);
        float glow = pow(max(cosSun, 0.0), 200.0) * 0.35;
        c = mix(c + _SunColor.rgb * glow, _SunColor.rgb, disc);
    }
    o_Color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Must match the outputs of the standard, blit and decal vertex sources; rename or retype one and
// the others have to follow. The sky stage has v_Ray in its place.
constexpr std::string_view kFragmentInputs = R"(in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_Light;
in float v_Fog;
in vec3 v_WorldPos;
)";

// NO_MAIN_TEXTURE saves the fetch and gives the result a white texture would. The alpha test comes
// before fog and is strict, so with a cutoff of 0.5 an alpha of exactly 0.5 is kept.
constexpr std::string_view kStandardFragment = R"(uniform sampler2D _MainTex;
uniform float _Cutoff;
void main() {
#ifdef NO_MAIN_TEXTURE
    vec4 c = v_Color;
#else
    vec4 c = texture(_MainTex, v_Uv) * v_Color;
#endif
#ifdef _ALPHATEST_ON
    if (c.a < _Cutoff) discard;
#endif
    c.rgb = ApplyFog(c.rgb, v_Fog);
    o_Color = c;
}
)";

constexpr std::string_view kBlobShadowFragment = R"(uniform sampler2D _MainTex;
void main() {
    float a = texture(_MainTex, v_Uv).a * v_Color.a * v_Fog;
    o_Color = vec4(v_Color.rgb, a);
}
)";

// With alpha blending an output of zero leaves the picture as it was; what matters is which
// fragments survive the cutoff.
constexpr std::string_view kMaskFragment = R"(uniform sampler2D _MainTex;
uniform float _Cutoff;
void main() {
    if (texture(_MainTex, v_Uv).a * v_Color.a < _Cutoff) discard;
    o_Color = vec4(0.0);
}
)";

// Decals: the receiver's geometry again, textured by where it lies in the projector's volume.
constexpr std::string_view kDecalVertex = R"(uniform vec4 _ProjectorX;
uniform vec4 _ProjectorY;
uniform vec4 _ProjectorZ;
uniform vec4 _ProjectorW;
uniform vec4 _ProjectorDir;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_Light;
out float v_Fog;
out vec3 v_WorldPos;
out vec4 v_ProjectorPos;
out float v_Facing;
void main() {
    vec4 wp = a_Model * vec4(a_Position, 1.0);
    v_WorldPos = wp.xyz;
    v_ProjectorPos = mat4(_ProjectorX, _ProjectorY, _ProjectorZ, _ProjectorW) * wp;
    v_Facing = -dot(ObjectToWorldNormal(a_Normal), _ProjectorDir.xyz);
    v_Uv = vec2(0.0);
    v_Color = a_InstanceColor;
    v_Light = vec3(1.0);
    v_Fog = FogFactor(wp.xyz);
    gl_Position = u_ViewProj * wp;
}
)";

constexpr std::string_view kDecalFragment = R"(uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
in vec4 v_ProjectorPos;
in float v_Facing;
void main() {
    vec3 p = v_ProjectorPos.xyz / v_ProjectorPos.w;
    if (v_Facing <= 0.05 || v_ProjectorPos.w <= 0.0 || any(greaterThan(abs(p), vec3(1.0)))) discard;
    vec4 c = texture(_MainTex, (p.xy * 0.5 + 0.5) * _MainTex_ST.xy + _MainTex_ST.zw) * v_Color;
    // Surfaces turned away from the projector fade out instead of taking long streaks.
    c.a *= smoothstep(0.05, 0.3, v_Facing);
    c.rgb = ApplyFog(c.rgb, v_Fog);
    o_Color = c;
}
)";

constexpr std::string_view kErrorFragment = R"(void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// Floats travel in the x component of value, as in Vector4(0.5f, 0, 0, 0); texture properties
// carry the name of their default texture instead.
ShaderProperty Prop(const char* name, ShaderPropertyType type, Vector4 value = Vector4(0, 0, 0, 0),
                    const char* texture = "") {
    return ShaderProperty{name, type, value, texture};
}

// _Color has to stay first: the blob shadow sets its default through properties[0].
std::vector<ShaderProperty> BaseProps(Vector4 color = Vector4(1, 1, 1, 1)) {
    return {Prop("_Color", ShaderPropertyType::Color, color),
            Prop("_MainTex", ShaderPropertyType::Texture, Vector4(0, 0, 0, 0), "white"),
            Prop("_Cutoff", ShaderPropertyType::Float, Vector4(0.5f, 0, 0, 0))};
}

// vertex and fragment are left empty, which makes the builders use the standard sources. Render
// state not set here keeps the defaults of ShaderDesc.
ShaderDesc Opaque(const char* name, bool lit) {
    ShaderDesc d;
    d.name = name;
    d.properties = BaseProps();
    d.lit = lit;
    if (lit) {
        d.properties.push_back(Prop("_Glossiness", ShaderPropertyType::Float, Vector4(0.5f, 0, 0, 0)));
        d.properties.push_back(Prop("_Metallic", ShaderPropertyType::Float));
        d.properties.push_back(Prop("_EmissionColor", ShaderPropertyType::Color, Vector4(0, 0, 0, 1)));
        d.properties.push_back(Prop("_BumpMap", ShaderPropertyType::Texture, Vector4(0, 0, 0, 0), "bump"));
    }
    return d;
}

// Starts from Opaque, so blended shaders offer the same properties. Depth writes are off because a
// see-through surface must not hide what is drawn behind it later.
ShaderDesc Blended(const char* name, bool lit, BlendMode blend, bool fog = true) {
    ShaderDesc d = Opaque(name, lit);
    d.blend = blend;
    d.renderQueue = RenderQueue::Transparent;
    d.zWrite = false;
    d.fog = fog;
    return d;
}

}  // namespace

// Builds a new list on each call. Several names share identical settings, so materials asking for
// any of them look the same. Where one description is reused for the next entry, push_back has
// stored a copy, and later edits do not reach it.
std::vector<ShaderDesc> BuiltinShaderDescs() {
    std::vector<ShaderDesc> list;
    list.push_back(Opaque("Standard", true));
    list.push_back(Opaque("Diffuse", true));
    list.push_back(Opaque("Legacy Shaders/Diffuse", true));
    list.push_back(Opaque("VertexLit", true));
    list.push_back(Opaque("Legacy Shaders/VertexLit", true));
    list.push_back(Opaque("Mobile/Diffuse", true));
    list.push_back(Opaque("Unlit/Color", false));
    list.push_back(Opaque("Unlit/Texture", false));
    {
        // Differs from Unlit/Texture in its queue. The discard itself is compiled in when the
        // keyword _ALPHATEST_ON is passed to the builders.
        ShaderDesc cutout = Opaque("Unlit/Transparent Cutout", false);
        cutout.renderQueue = RenderQueue::AlphaTest;
        list.push_back(cutout);
    }
    list.push_back(Blended("Unlit/Transparent", false, BlendMode::AlphaBlend));
    list.push_back(Blended("Transparent/Diffuse", true, BlendMode::AlphaBlend));
    list.push_back(Blended("Legacy Shaders/Transparent/Diffuse", true, BlendMode::AlphaBlend));
    {
        // The order of edits matters: sprites test depth, UI/Default turns the test off, the mask
        // is copied in that state, and the test goes back on for text. The mask's fragment source
        // is set on its own copy, so text keeps the standard one. Fog is off for all four.
        ShaderDesc sprites = Blended("Sprites/Default", false, BlendMode::AlphaBlend, false);
        sprites.cull = CullMode::Off;
        list.push_back(sprites);
        sprites.name = "UI/Default";
        sprites.zTest = false;
        list.push_back(sprites);
        ShaderDesc mask = sprites;
        mask.name = "Hidden/UIMask";
        mask.fragment = std::string(kMaskFragment);
        list.push_back(mask);
        sprites.zTest = true;
        sprites.name = "Hidden/Text";
        list.push_back(sprites);
    }
    for (const char* name : {"Particles/Standard Unlit", "Legacy Shaders/Particles/Alpha Blended", "Particles/Alpha Blended"}) {
        ShaderDesc p = Blended(name, false, BlendMode::AlphaBlend);
        p.cull = CullMode::Off;
        list.push_back(p);
    }
    // BlendMode::Additive also makes Defines emit BLEND_ADDITIVE, which selects the fade to black
    // in ApplyFog.
    for (const char* name : {"Particles/Additive", "Legacy Shaders/Particles/Additive", "Mobile/Particles/Additive"}) {
        ShaderDesc p = Blended(name, false, BlendMode::Additive);
        p.cull = CullMode::Off;
        list.push_back(p);
    }
    {
        // The default is black at 60 percent alpha. Fog must stay on, since without the FOG define
        // v_Fog is 1 and distant shadows would not fade. The queue set by Blended is replaced so
        // that shadows go with the geometry.
        ShaderDesc shadow = Blended("Hidden/BlobShadow", false, BlendMode::AlphaBlend);
        shadow.properties[0].value = Vector4(0, 0, 0, 0.6f);
        shadow.fragment = std::string(kBlobShadowFragment);
        shadow.renderQueue = RenderQueue::GeometryLast;
        shadow.blobShadow = true;
        shadow.cull = CullMode::Off;
        list.push_back(shadow);
    }
    {
        ShaderDesc decal = Blended("Projector/Decal", false, BlendMode::AlphaBlend);
        decal.vertex = std::string(kDecalVertex);
        decal.fragment = std::string(kDecalFragment);
        decal.renderQueue = RenderQueue::GeometryLast;
        decal.decal = true;
        // The matrix is passed as four column vectors. All five default to zero, which gives w = 0
        // and v_Facing = 0, so the fragment stage discards everything until they are set.
        for (const char* column : {"_ProjectorX", "_ProjectorY", "_ProjectorZ", "_ProjectorW", "_ProjectorDir"})
            decal.properties.push_back(Prop(column, ShaderPropertyType::Vector));
        list.push_back(decal);
    }
    {
        // No vertex source is set because the sky stage uses its own. _SunSize is a radius in
        // degrees, so 2.5 makes a disc 5 degrees wide; a size of 0 or a zero direction removes the
        // sun. The direction need not have unit length, and the default stands about 20 degrees
        // above the horizon. The horizon band falls to 37 percent where the ray's height equals
        // _HorizonWidth.
        ShaderDesc sky;
        sky.name = "Skybox/Gradient";
        sky.fragment = std::string(kGradientSkyFragment);
        sky.properties = {Prop("_SkyColor", ShaderPropertyType::Color, Vector4(0.24f, 0.46f, 0.82f, 1)),
                          Prop("_HorizonColor", ShaderPropertyType::Color, Vector4(0.78f, 0.84f, 0.9f, 1)),
                          Prop("_GroundColor", ShaderPropertyType::Color, Vector4(0.36f, 0.34f, 0.32f, 1)),
                          Prop("_SunColor", ShaderPropertyType::Color, Vector4(1.0f, 0.95f, 0.8f, 1)),
                          Prop("_SunDirection", ShaderPropertyType::Vector, Vector4(0, 0.34f, 0.94f, 0)),
                          Prop("_SunSize", ShaderPropertyType::Float, Vector4(2.5f, 0, 0, 0)),
                          Prop("_HorizonWidth", ShaderPropertyType::Float, Vector4(0.06f, 0, 0, 0)),
                          Prop("_Rotation", ShaderPropertyType::Float)};
        sky.renderQueue = RenderQueue::Background;
        sky.zWrite = false;
        sky.cull = CullMode::Off;
        sky.lit = false;
        sky.fog = false;
        sky.sky = true;
        list.push_back(sky);
    }
    {
        // Its fragment returns constant magenta and reads no material value, so a broken material
        // cannot change how it looks.
        ShaderDesc error = Opaque("Hidden/InternalErrorShader", false);
        error.fragment = std::string(kErrorFragment);
        error.fog = false;
        list.push_back(error);
    }
    return list;
}

namespace {

// Both stages must be built with the same arguments, or one may compile fog or lighting in while
// the other leaves it out.
std::string Defines(const ShaderDesc& desc, const std::vector<std::string>& keywords, StageKind stage,
                    const VariantOptions& options) {
    std::string out;
    // Written even for unlit shaders, because ShadeVertex is part of the mesh and blit vertex
    // source and its loops need both names to compile.
    out += "#define DIR_LIGHT_COUNT " + std::to_string(options.dirLights) + "\n";
    out += "#define POINT_LIGHT_COUNT " + std::to_string(options.pointLights) + "\n";
    if (options.noMainTexture) out += "#define NO_MAIN_TEXTURE 1\n";
    if (desc.lit && stage == StageKind::Mesh) out += "#define LIT 1\n";
    // A fogMode of 0 means no fog. Blit and sky stages leave FOG undefined, so ApplyFog returns
    // the colour unchanged there.
    if (desc.fog && stage == StageKind::Mesh && options.fogMode > 0)
        out += "#define FOG 1\n#define FOG_MODE " + std::to_string(options.fogMode) + "\n";
    if (desc.blend == BlendMode::Additive) out += "#define BLEND_ADDITIVE 1\n";
    if (stage == StageKind::Blit) out += "#define BLIT 1\n";
    for (const auto& keyword : keywords) out += "#define " + keyword + " 1\n";
    return out;
}

}  // namespace

// desc.vertex counts for mesh stages alone; blit and sky need their own screen-filling triangle.
// The sky returns before the vertex prelude, as it has no use for mesh attributes or lighting.
std::string BuildVertexSource(const ShaderDesc& desc, const std::vector<std::string>& keywords, StageKind stage,
                              const VariantOptions& options) {
    std::string s(kVersion);
    // Has to follow the version line, which GLSL requires first, and precede all code that tests
    // the defines.
    s += Defines(desc, keywords, stage, options);
    s += kCommon;
    if (stage == StageKind::Sky) return s + std::string(kSkyStageVertex);
    s += kVertexPrelude;
    if (stage == StageKind::Blit) {
        s += kBlitVertex;
    } else {
        s += desc.vertex.empty() ? std::string(kStandardVertex) : desc.vertex;
    }
    return s;
}

std::string BuildFragmentSource(const ShaderDesc& desc, const std::vector<std::string>& keywords, StageKind stage,
                                const VariantOptions& options) {
    std::string s(kVersion);
    s += Defines(desc, keywords, stage, options);
    s += kCommon;
    s += kFragmentPrelude;
    // A sky fragment gets just v_Ray, the one output of the sky vertex stage; declaring the mesh
    // inputs and reading them would fail to link.
    s += stage == StageKind::Sky ? std::string_view("in vec3 v_Ray;\n") : kFragmentInputs;
    if (desc.fragment.empty()) s += stage == StageKind::Sky ? kGradientSkyFragment : kStandardFragment;
    else s += desc.fragment;
    return s;
}

// Carries its own version line and declares just the uniforms it needs, so it is compiled as it
// stands. The rays match those of the stage version without the rotation, and v_Ray is therefore
// in world space.
const char* const kSkyVertex = R"(#version 330 core
precision highp float;
uniform mat4 u_InvViewProj;
uniform vec4 u_CameraPos;
out vec3 v_Ray;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = u_InvViewProj * vec4(p, 1.0, 1.0);
    v_Ray = far.xyz / far.w - u_CameraPos.xyz;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root pulls the colour away from the equator quickly: a height of 0.25 is already
// halfway to the sky colour. At height 0 both branches give the equator colour, so there is no
// seam.
const char* const kSkyFragment = R"(#version 330 core
precision highp float;
uniform vec4 u_SkyColor;
uniform vec4 u_EquatorColor;
uniform vec4 u_GroundColor;
in vec3 v_Ray;
layout(location = 0) out vec4 o_Color;
void main() {
    vec3 d = normalize(v_Ray);
    vec3 c = d.y >= 0.0 ? mix(u_EquatorColor.rgb, u_SkyColor.rgb, sqrt(d.y))
                        : mix(u_EquatorColor.rgb, u_GroundColor.rgb, sqrt(-d.y));
    o_Color = vec4(c, 1.0);
}
)";

}  // namespace Engine::Detail
