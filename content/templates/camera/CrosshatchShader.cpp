/*
 * Registers a full-screen filter whose fragment code darkens the picture with up to four layers of
 * diagonal strokes, chosen by the brightness of each pixel. The shader is known by the name the
 * post effect itself declares, so the two cannot drift apart.
 */
#include "content/templates/camera/CrosshatchShader.h"

#include "game/interface/quality/PostEffectDrawingCrosshatch.h"

#include "engine/render/Shader.h"

namespace Content {

namespace {

// With _Distortion 2 the strokes are 2 pixels wide and repeat every 12. A brightness of 0.5 passes
// the first two tests, so two directions cross; below 0.20 all four layers are drawn. GLSL's mod
// stays positive for a negative px.x - px.y, so the pattern runs unbroken across the diagonal.
constexpr const char* kFragment = R"(uniform sampler2D _MainTex;
uniform float _TimeX;
uniform float _Distortion;
uniform vec4 _ScreenResolution;
void main() {
    vec2 px = v_Uv * _ScreenResolution.xy;
    vec3 picture = texture(_MainTex, v_Uv).rgb;
    float lum = dot(picture, vec3(0.299, 0.587, 0.114));
    float width = max(_Distortion, 1.0);
    float spacing = 4.0 * width + 4.0;
    // The strokes crawl a little with time, as drawn by hand.
    float wobble = floor(mod(_TimeX * 6.0, 3.0));
    float ink = 0.0;
    if (lum < 0.85 && mod(px.x + px.y + wobble, spacing) < width) ink = 1.0;
    if (lum < 0.62 && mod(px.x - px.y, spacing) < width) ink = 1.0;
    if (lum < 0.40 && mod(px.x + px.y - spacing * 0.5, spacing) < width) ink = 1.0;
    if (lum < 0.20 && mod(px.x - px.y - spacing * 0.5, spacing) < width) ink = 1.0;
    vec3 paper = mix(vec3(0.96, 0.94, 0.88), picture, 0.25);
    o_Color = vec4(mix(paper, vec3(0.12, 0.12, 0.16), ink), 1.0);
}
)";

}  // namespace

void RegisterCrosshatchShader() {
    Engine::ShaderDesc desc;
    desc.name = Game::PostEffect::PostEffectDrawingCrosshatch::ShaderName;
    desc.fragment = kFragment;
    // The names must match the uniforms in the fragment text.
    desc.properties.push_back({"_TimeX", Engine::ShaderPropertyType::Float, Engine::Vector4(1, 0, 0, 0), ""});
    desc.properties.push_back({"_Distortion", Engine::ShaderPropertyType::Float, Engine::Vector4(2, 0, 0, 0), ""});
    desc.properties.push_back({"_ScreenResolution", Engine::ShaderPropertyType::Vector, Engine::Vector4(1, 1, 0, 0), ""});
    desc.lit = false;
    desc.fog = false;
    // The quad covers the whole picture, so depth is neither tested nor written.
    desc.zWrite = false;
    desc.zTest = false;
    desc.cull = Engine::CullMode::Off;
    Engine::Shader::Register(std::move(desc));
}

}  // namespace Content
