// Materials and shaders without a window: shared and instance materials, properties, keywords and the
// fallbacks for unknown names.
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TestWorld;

class MaterialTest : public TestWorld {};

// The first call of material() clones the shared material, puts the clone into the renderer and
// marks it as the renderer's own; later calls return that clone. sharedMaterial() returns what is
// in use without copying.
TEST_F(MaterialTest, InstanceMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Standard");
    shared->SetColor(Color::red);
    auto* a = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    auto* b = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the second call returns the same instance";
    EXPECT_EQ(a->sharedMaterial(), own) << "the renderer now draws with its instance";
    EXPECT_EQ(own->name(), "Standard (Instance)");
    EXPECT_EQ(own->color(), Color::red);
    own->SetColor(Color::blue);
    EXPECT_EQ(shared->color(), Color::red);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Changing the shared material reaches every renderer that still shares it (the transparency fade).
    b->sharedMaterial()->SetColor(Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(shared->color().a, 0.5f);
}

// Instantiate copies the reference to the material but not the ownership. If the copy took the
// material for its own, recolouring one object would recolour both.
TEST_F(MaterialTest, ACopiedRendererSharesTheMaterialUntilItAsksForItsOwn) {
    GameObject* original = CreatePrimitive(PrimitiveType::Cube);
    auto* renderer = original->GetComponent<MeshRenderer>();
    auto own = renderer->material();
    GameObject* copy = Object::Instantiate(original);
    auto* copied = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(copied->sharedMaterial(), own);
    auto copyOwn = copied->material();
    EXPECT_NE(copyOwn, own);
    // The original still owns its instance, so no second clone is made for it.
    EXPECT_EQ(renderer->material(), own);
}

// A read looks at the material first and then at the defaults the shader declares. A texture that
// was not set reads as null, with scale 1 and offset 0.
TEST_F(MaterialTest, UnsetPropertiesReadTheShaderDefaults) {
    Material m("Standard");
    EXPECT_EQ(m.color(), Color::white);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.HasProperty("_Progress"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
    EXPECT_EQ(m.mainTexture(), nullptr);

    // Standard does not declare this property. Setting it is still accepted and makes HasProperty
    // true, and the value is found by name as well as by numeric id.
    m.SetFloat("_Progress", 0.25f);
    EXPECT_TRUE(m.HasProperty("_Progress"));
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Progress")), 0.25f);
    m.SetVector("_HitPosition", Vector4(1, 2, 3, 0));
    EXPECT_EQ(m.GetVector("_HitPosition"), Vector4(1, 2, 3, 0));
    // Offset and scale are stored even though no main texture is assigned.
    m.SetMainTextureOffset(Vector2(0, 0.75f));
    m.SetMainTextureScale(Vector2(12, 1));
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0.75f));
    EXPECT_EQ(m.mainTextureScale(), Vector2(12, 1));
    EXPECT_EQ(Shader::IDToName(Shader::PropertyToID("_Progress")), "_Progress");
}

TEST_F(MaterialTest, KeywordsAreSortedUniqueIdentifiers) {
    LogCapture log;
    Material m("Standard");
    m.EnableKeyword("PIXELSNAP_ON");
    m.EnableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("PIXELSNAP_ON");
    // Enabling a keyword twice keeps one entry. The order is by character code, where 'P' (80)
    // comes before '_' (95).
    EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"PIXELSNAP_ON", "_ALPHATEST_ON"}));
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHATEST_ON"));
    m.DisableKeyword("_ALPHATEST_ON");
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHATEST_ON"));
    // Keywords end up in shader source: anything but an identifier is refused.
    m.EnableKeyword("X 1\n#error");
    EXPECT_TRUE(log.Contains("not an identifier", LogLevel::Warning));
    EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"PIXELSNAP_ON"}));
}

TEST_F(MaterialTest, RenderQueueComesFromTheShaderUnlessSet) {
    struct Case {
        const char* shader;
        int queue;
    };
    // None of these materials sets a queue, so the number read is the shader's. It decides the
    // drawing order: the blob shadow comes after other opaque geometry, and transparent shaders
    // come later still.
    const Case cases[] = {{"Standard", RenderQueue::Geometry},          {"Transparent/Diffuse", RenderQueue::Transparent},
                          {"Particles/Additive", RenderQueue::Transparent}, {"Hidden/BlobShadow", RenderQueue::GeometryLast},
                          {"Unlit/Transparent Cutout", RenderQueue::AlphaTest}};
    for (const auto& c : cases) EXPECT_EQ(Material(c.shader).renderQueue(), c.queue) << c.shader;
    Material m("Standard");
    m.SetRenderQueue(3100);
    EXPECT_EQ(m.renderQueue(), 3100);
    // -1 is not stored as a queue; it removes the override, so the shader's value is seen again.
    m.SetRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
}

// Find reports an unknown name with null, while a material must have a shader: its constructors
// put the default in place of null, so code that uses a material need not check for it.
TEST_F(MaterialTest, UnknownShaderNamesFallBackToTheDefault) {
    LogCapture log;
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    EXPECT_TRUE(log.Contains("\"No/Such/Shader\" not found", LogLevel::Error));
    Material m("No/Such/Shader");
    EXPECT_EQ(m.shader(), Shader::Default());
    // The typed empty pointer selects the constructor that takes a shader instead of the one that
    // takes a name.
    Material n(std::shared_ptr<Shader>{});
    EXPECT_EQ(n.shader(), Shader::Default());
    EXPECT_TRUE(log.Contains("without a shader", LogLevel::Error));
    for (const char* name : {"Diffuse", "VertexLit", "Unlit/Color", "Sprites/Default", "UI/Default", "Particles/Standard Unlit"})
        EXPECT_NE(Shader::Find(name), nullptr) << name;
}

TEST_F(MaterialTest, RegisteredShadersAreFoundByNameAndDeclareTheirProperties) {
    ShaderDesc desc;
    desc.name = "Test/Rope";
    // The default is given as a vector for every property type; a float uses its x, which is why
    // GetFloat returns 1 below.
    desc.properties.push_back({"_Progress", ShaderPropertyType::Float, Vector4(1, 0, 0, 0), ""});
    desc.fragment = "uniform float _Progress;\nvoid main() { o_Color = vec4(_Progress); }\n";
    auto shader = Shader::Register(desc);
    EXPECT_EQ(Shader::Find("Test/Rope"), shader);
    Material m("Test/Rope");
    EXPECT_TRUE(m.HasProperty("_Progress"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Progress"), 1.0f);
    // Whether the source compiles is not known until it is compiled, and without a window that
    // does not happen here. Until then a shader counts as supported.
    EXPECT_TRUE(shader->isSupported()) << "nothing compiled yet";
}

TEST_F(MaterialTest, GeneratedTexturesAndTheRegistry) {
    LogCapture log;
    // 8 texels with 2 cells a side give cells of 4 texels. (0, 0) and (4, 4) are on the same
    // diagonal and get the first colour, (4, 0) gets the second.
    auto checker = GeneratedTextures::Checker(8, 2, Color::black, Color::white);
    EXPECT_EQ(checker->GetPixel(0, 0), Color::black);
    EXPECT_EQ(checker->GetPixel(4, 0), Color::white);
    EXPECT_EQ(checker->GetPixel(4, 4), Color::black);
    auto dot = GeneratedTextures::SoftCircle(32);
    EXPECT_GT(dot->GetPixel(16, 16).a, 0.9f);
    EXPECT_LT(dot->GetPixel(0, 0).a, 0.01f);
    // The noise depends on the size and the seed alone: two calls with seed 3 agree texel by
    // texel, and seed 4 differs.
    EXPECT_EQ(GeneratedTextures::Noise(16, 3)->GetPixels32(), GeneratedTextures::Noise(16, 3)->GetPixels32());
    EXPECT_NE(GeneratedTextures::Noise(16, 3)->GetPixels32(), GeneratedTextures::Noise(16, 4)->GetPixels32());

    GeneratedTextures::Register("Map/Plane", checker);
    EXPECT_EQ(GeneratedTextures::Get("Map/Plane"), checker);
    // A missing name gives the magenta texture, so the caller gets something to draw that stands
    // out, along with an error in the log.
    EXPECT_EQ(GeneratedTextures::Get("Map/Missing"), Texture2D::magentaTexture());
    EXPECT_TRUE(log.Contains("\"Map/Missing\" is missing", LogLevel::Error));
}

TEST_F(MaterialTest, TexturePixelsAndSizeChecks) {
    LogCapture log;
    Texture2D t(4, 2, false);
    // A new texture starts out white; (3, 1) is the last texel of a 4 x 2 texture.
    EXPECT_EQ(t.GetPixel(3, 1), Color::white);
    t.SetPixel(3, 1, Color::red);
    t.SetPixel(9, 9, Color::blue);  // outside: ignored
    EXPECT_EQ(t.GetPixel(3, 1), Color::red);
    const auto before = t.version();
    t.Apply();
    EXPECT_GT(t.version(), before);
    // The list must hold exactly width * height colours, here 4 * 2 = 8.
    t.SetPixels(std::vector<Color>(3, Color::green));
    EXPECT_TRUE(log.Contains("got 3 colours for 8 texels", LogLevel::Error));
    // A size of 0 is raised to 1 on construction, while a negative size passed to Reinitialize is
    // refused with false.
    Texture2D zero(0, 0);
    EXPECT_EQ(zero.width(), 1);
    EXPECT_FALSE(zero.Reinitialize(-1, 4));
}

}  // namespace
}  // namespace Engine
