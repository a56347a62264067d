/*
 * Holds the band's fragment code and hands out one shared shader, built and registered on the
 * first request and returned unchanged afterwards.
 */
#include "content/templates/interface/ShineShader.h"

#include "engine/render/Shader.h"

namespace Content {

namespace {

// d is the distance from the band's centre line: with the location at 0.5, the point (0.5, 0.5)
// gets the full gain, and one _ShineWidth away there is none left. The max keeps smoothstep's two
// edges apart at width 0, where its result would be undefined. Alpha is passed on untouched, so
// the glow does not fill transparent parts.
constexpr const char* kFragment = R"(uniform sampler2D _MainTex;
uniform float _ShineLocation;
uniform float _ShineWidth;
uniform float _EmissionGain;
void main() {
    vec4 c = texture(_MainTex, v_Uv) * v_Color;
    float d = abs((v_Uv.x + v_Uv.y) * 0.5 - _ShineLocation);
    float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 0.0001), d);
    o_Color = vec4(c.rgb + vec3(band * _EmissionGain), c.a);
}
)";

}  // namespace

std::shared_ptr<Engine::Shader> ShineShader::Get() {
    static const std::shared_ptr<Engine::Shader> shader = [] {
        Engine::ShaderDesc desc;
        desc.name = Name;
        desc.fragment = kFragment;
        desc.properties = {{"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
                           {"_Color", Engine::ShaderPropertyType::Color, Engine::Vector4(1, 1, 1, 1), ""},
                           {"_ShineLocation", Engine::ShaderPropertyType::Float, Engine::Vector4(0, 0, 0, 0), ""},
                           {"_ShineWidth", Engine::ShaderPropertyType::Float, Engine::Vector4(0.01f, 0, 0, 0), ""},
                           {"_EmissionGain", Engine::ShaderPropertyType::Float, Engine::Vector4(0.3f, 0, 0, 0), ""}};
        desc.blend = Engine::BlendMode::AlphaBlend;
        desc.renderQueue = Engine::RenderQueue::Transparent;
        desc.zWrite = false;
        desc.cull = Engine::CullMode::Off;
        desc.lit = false;
        desc.fog = false;
        return Engine::Shader::Register(std::move(desc));
    }();
    return shader;
}

}  // namespace Content
