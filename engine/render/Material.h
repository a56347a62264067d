#pragma once
// Materials: a shader plus named property values (floats, colours, vectors, textures with tiling and offset)
// and keywords. Renderers share a material through `sharedMaterial`; `Renderer::material()` gives the renderer
// its own copy first, as game code expects.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

class Material : public RenderAsset {
public:
    // A null shader logs an error and uses the default shader.
    explicit Material(std::shared_ptr<Shader> shader);
    // Finds the shader by name (unknown names log an error and fall back to the default shader).
    explicit Material(std::string_view shaderName);
    Material(const Material& other) = default;  // a copy: new asset id, same shader, properties and keywords
    Material& operator=(const Material& other) = default;

    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    // The material renderers get when none is set ("Standard", white).
    static std::shared_ptr<Material> Default();

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    // "_Color"
    Color color() const { return GetColor(ColorId()); }
    void SetColor(const Color& color) { SetColor(ColorId(), color); }
    // "_MainTex" and its tiling
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexId(), std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(MainTexId(), offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(MainTexId()); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(MainTexId(), scale); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    void SetTextureOffset(int id, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    void SetTextureScale(int id, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureScale(int id) const;
    // True when the shader declares the property or a value was set on this material.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }  // sorted

    // -1 (the default) means the shader's queue.
    int renderQueue() const;
    void SetRenderQueue(int queue);
    void CopyPropertiesFromMaterial(const Material& other);

    // Renderer-side view of the stored values.
    struct Property {
        int id = 0;
        ShaderPropertyType kind = ShaderPropertyType::Float;
        Vector4 value{0, 0, 0, 0};           // floats in x
        std::shared_ptr<Texture> texture;    // texture properties
        Vector4 scaleOffset{1, 1, 0, 0};     // texture properties: xy scale, zw offset
    };
    const std::vector<Property>& properties() const { return properties_; }
    // Changes whenever a property, the shader, the queue or a keyword changes.
    std::uint64_t stateVersion() const { return version(); }
    // Equal for materials that differ at most in "_Color" (same shader, keywords, queue and other values): the
    // renderer draws those together, each object with its own colour. Materials with equal keys may still
    // differ (a hash); SameExceptColor tells for sure.
    std::uint64_t colorlessKey() const;
    bool SameExceptColor(const Material& other) const;

    static int ColorId();
    static int MainTexId();

private:
    Property* Find(int id);
    const Property* Find(int id) const;
    Property& FindOrAdd(int id, ShaderPropertyType kind);
    Vector4 DefaultValue(int id) const;

    std::shared_ptr<Shader> shader_;
    std::vector<Property> properties_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
    mutable std::uint64_t colorlessKey_ = 0;
    mutable std::uint64_t colorlessKeyVersion_ = 0;
};

}  // namespace Engine
