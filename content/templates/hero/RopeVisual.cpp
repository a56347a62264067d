/*
 * Builds the rope's object in code and the single shader behind it. Build sets up a line, gives it
 * a fresh material over the shader from RopeShader, and adds the Rope component, which gets the
 * hand to follow.
 */
#include "content/templates/hero/RopeVisual.h"

#include "game/hero/Rope.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Content::Hero {

namespace {

// Unlit: a strand this thin reads better in one flat colour than shaded.
constexpr const char* kRopeFragment = R"(uniform float _Progress;
void main() {
    if (v_Uv.x > _Progress) discard;
    o_Color = vec4(ApplyFog(v_Color.rgb, v_Fog), 1.0);
}
)";

}  // namespace

std::shared_ptr<Engine::Shader> RopeVisual::RopeShader() {
    // Set up once, by the first call; later calls return the same pointer without registering
    // again.
    static const std::shared_ptr<Engine::Shader> shader = [] {
        Engine::ShaderDesc desc;
        desc.name = ShaderName;
        desc.fragment = kRopeFragment;
        // The default of 1 draws the whole line, since no fragment's u exceeds it; at 0.25 only
        // the quarter nearest the hand is kept.
        desc.properties.push_back({"_Progress", Engine::ShaderPropertyType::Float, Engine::Vector4(1, 0, 0, 0), ""});
        desc.properties.push_back({"_Color", Engine::ShaderPropertyType::Color, Engine::Vector4(1, 1, 1, 1), ""});
        desc.lit = false;
        desc.cull = Engine::CullMode::Off;
        return Engine::Shader::Register(std::move(desc));
    }();
    return shader;
}

RopeNamespace::Rope* RopeVisual::Build(Engine::Transform* parent, Engine::Transform* hand) {
    Engine::GameObject* go = Engine::GameObject::Create("Rope", parent);
    auto* line = go->AddComponent<Engine::LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetStartWidth(Width);
    line->SetEndWidth(Width);
    line->SetStartColor({0.93f, 0.93f, 0.88f, 1.0f});
    line->SetEndColor({0.80f, 0.80f, 0.76f, 1.0f});
    // Stretch lays u once over the whole line, so _Progress works as a fraction of its length.
    line->SetTextureMode(Engine::LineTextureMode::Stretch);
    line->SetSharedMaterial(Engine::Material::Create(RopeShader()));
    // Disabled from the start, so a newly built rope draws nothing until the line is enabled.
    line->SetEnabled(false);
    auto* rope = go->AddComponent<RopeNamespace::Rope>();
    rope->HookPlaceholder = hand;
    return rope;
}

}  // namespace Content::Hero
