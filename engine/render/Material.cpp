/*
 * Holds a shader plus the material's own property values, keywords and render queue. Calls by name
 * turn the name into an id and go on to the id version; setters reach a property through
 * FindOrAdd, while getters use Find and have a fallback for unset ones. colorlessKey and
 * SameExceptColor serve to match materials that differ only in _Color: the key is a quick hash,
 * cached per version(), and the comparison gives the exact answer. A missing shader is replaced by
 * the default one, which is why shader_ is used without null checks.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/HashMix.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

namespace Engine {
namespace {

std::shared_ptr<Shader> OrDefault(std::shared_ptr<Shader> shader) {
    if (shader) return shader;
    Log::Error("Material created without a shader; using \"Standard\"");
    return Shader::Default();
}

std::shared_ptr<Shader> FindOrDefault(std::string_view name) {
    auto shader = Shader::Find(name);  // logs an unknown name
    return shader ? shader : Shader::Default();
}

// Keywords become preprocessor names in the shader source, so only identifiers are accepted.
bool IsIdentifier(std::string_view s) {
    // The cast matters: the ctype functions are undefined for negative char values, which
    // non-ASCII bytes can give.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

Vector4 ToVector(const Color& c) { return Vector4(c.r, c.g, c.b, c.a); }
Color ToColor(const Vector4& v) { return Color(v.x, v.y, v.z, v.w); }

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(OrDefault(std::move(shader))) {
    SetName(shader_->name());
}

Material::Material(std::string_view shaderName) : shader_(FindOrDefault(shaderName)) {
    SetName(shader_->name());
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(shaderName);
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
    return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Default() {
    // Built on first use and shared, so a change to it reaches every user.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(Shader::Default());
        m->SetName("Default-Material");
        return m;
    }();
    return material;
}

namespace {

using Detail::HashMix;

std::uint64_t Bits(const Vector4& v) {
    std::uint32_t b[4];
    std::memcpy(b, &v, sizeof(b));
    // Folds 128 bits into 64, so different vectors can share a result; equal keys alone do not
    // prove equal materials.
    return (static_cast<std::uint64_t>(b[0]) << 32 | b[1]) ^ (static_cast<std::uint64_t>(b[2]) << 16 | b[3]) * 31;
}

// Floats are compared by their bits to agree with Bits: 0.0 and -0.0 count as different in both,
// so values that compare equal also hash equal.
bool SameValue(const Material::Property& a, const Material::Property& b) {
    return a.id == b.id && a.kind == b.kind && a.texture == b.texture &&
           std::memcmp(&a.value, &b.value, sizeof(Vector4)) == 0 &&
           std::memcmp(&a.scaleOffset, &b.scaleOffset, sizeof(Vector4)) == 0;
}

}  // namespace

std::uint64_t Material::colorlessKey() const {
    // The cached key is valid only for the version it was computed at, so whatever changes hashed
    // state has to call MarkChanged.
    if (colorlessKeyVersion_ == version() && colorlessKey_ != 0) return colorlessKey_;
    // Hashes the shader's address, so a key means nothing outside the current run.
    std::uint64_t h = HashMix(0, reinterpret_cast<std::uintptr_t>(shader_.get()));
    // An unset queue is stored as -1 and hashes as 0.
    h = HashMix(h, static_cast<std::uint64_t>(renderQueue_ + 1));
    // Keywords are kept sorted, so chaining them gives the same hash whatever order they were
    // enabled in.
    for (const auto& k : keywords_) h = HashMix(h, std::hash<std::string>{}(k));
    // A sum over the properties: the order they were set in does not matter.
    const int color = ColorId();
    std::uint64_t properties = 0;
    for (const auto& p : properties_) {
        if (p.id == color) continue;
        // The kind takes the low 8 bits and the id the bits above them.
        std::uint64_t q = HashMix(0, static_cast<std::uint64_t>(p.id) << 8 | static_cast<std::uint64_t>(p.kind));
        q = HashMix(q, Bits(p.value));
        q = HashMix(q, reinterpret_cast<std::uintptr_t>(p.texture.get()));
        properties += HashMix(q, Bits(p.scaleOffset));
    }
    colorlessKey_ = HashMix(h, properties) | 1;  // never 0, the "not computed" mark
    colorlessKeyVersion_ = version();
    return colorlessKey_;
}

bool Material::SameExceptColor(const Material& other) const {
    if (this == &other) return true;
    if (shader_ != other.shader_ || renderQueue_ != other.renderQueue_ || keywords_ != other.keywords_) return false;
    const int color = ColorId();
    // Returns the first index from i on that is not _Color, so both loops skip that entry.
    auto next = [color](const std::vector<Property>& list, std::size_t i) {
        while (i < list.size() && list[i].id == color) ++i;
        return i;
    };
    // Properties keep the order they were first set in; compare them as sets.
    std::size_t count = 0, otherCount = 0;
    for (std::size_t i = next(properties_, 0); i < properties_.size(); i = next(properties_, i + 1)) {
        ++count;
        const Property* match = other.Find(properties_[i].id);
        if (!match || !SameValue(properties_[i], *match)) return false;
    }
    for (std::size_t i = next(other.properties_, 0); i < other.properties_.size(); i = next(other.properties_, i + 1))
        ++otherCount;
    // Ids are unique within a list and each property here found its match, so equal counts mean
    // the other side has no extra one. Comparing {A, _Color} with {A, B} counts 1 and 2 and fails.
    // A property set to its default value still differs from one left unset.
    return count == otherCount;
}

int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// Property values and keywords survive the switch, including those the new shader does not
// declare; properties never set follow the new shader's defaults.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = OrDefault(std::move(shader));
    MarkChanged();
}

Material::Property* Material::Find(int id) {
    for (auto& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

const Material::Property* Material::Find(int id) const {
    for (const auto& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

// The reference points into properties_, so adding another property can invalidate it; setters use
// it at once and do not keep it.
Material::Property& Material::FindOrAdd(int id, ShaderPropertyType kind) {
    MarkChanged();
    if (auto* p = Find(id)) {
        // A texture entry stays a texture: SetFloat on it changes the value but not the kind,
        // while a Float entry does become a Color after SetColor.
        p->kind = kind == ShaderPropertyType::Texture || p->kind != ShaderPropertyType::Texture ? kind : p->kind;
        return *p;
    }
    Property p;
    p.id = id;
    p.kind = kind;
    // Texture, offset and scale setters leave value alone, so it must already hold the default for
    // a later GetFloat or GetColor.
    p.value = DefaultValue(id);
    properties_.push_back(std::move(p));
    return properties_.back();
}

// The shader's declared value comes first, then white for _Color, then zeros.
Vector4 Material::DefaultValue(int id) const {
    if (const auto* sp = shader_->FindProperty(id)) return sp->value;
    if (id == ColorId()) return Vector4(1, 1, 1, 1);
    return Vector4(0, 0, 0, 0);
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetFloat(int id, float value) {
    auto& p = FindOrAdd(id, ShaderPropertyType::Float);
    // Clears the other three components, so leftovers from an earlier vector do not affect hashing
    // or comparison.
    p.value = Vector4(value, 0, 0, 0);
}
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int id) const {
    const auto* p = Find(id);
    return p ? p->value.x : DefaultValue(id).x;
}

void Material::SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetColor(int id, const Color& value) {
    auto& p = FindOrAdd(id, ShaderPropertyType::Color);
    p.value = ToVector(value);
}
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int id) const {
    const auto* p = Find(id);
    return ToColor(p ? p->value : DefaultValue(id));
}

void Material::SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
void Material::SetVector(int id, const Vector4& value) {
    auto& p = FindOrAdd(id, ShaderPropertyType::Vector);
    p.value = value;
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 Material::GetVector(int id) const {
    const auto* p = Find(id);
    return p ? p->value : DefaultValue(id);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    auto& p = FindOrAdd(id, ShaderPropertyType::Texture);
    p.texture = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const auto* p = Find(id);
    // An unset texture gives null; the shader's defaults are not consulted here as they are for
    // numbers.
    return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    SetTextureOffset(Shader::PropertyToID(name), offset);
}
void Material::SetTextureOffset(int id, const Vector2& offset) {
    // Creates the entry even when no texture has been set, so GetTexture may still return null for
    // it. scaleOffset keeps the scale in x and y and the offset in z and w.
    auto& p = FindOrAdd(id, ShaderPropertyType::Texture);
    p.scaleOffset.z = offset.x;
    p.scaleOffset.w = offset.y;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return GetTextureOffset(Shader::PropertyToID(name));
}
Vector2 Material::GetTextureOffset(int id) const {
    const auto* p = Find(id);
    return p ? Vector2(p->scaleOffset.z, p->scaleOffset.w) : Vector2(0, 0);
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    SetTextureScale(Shader::PropertyToID(name), scale);
}
void Material::SetTextureScale(int id, const Vector2& scale) {
    auto& p = FindOrAdd(id, ShaderPropertyType::Texture);
    p.scaleOffset.x = scale.x;
    p.scaleOffset.y = scale.y;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    return GetTextureScale(Shader::PropertyToID(name));
}
Vector2 Material::GetTextureScale(int id) const {
    const auto* p = Find(id);
    // Scale 1, with offset 0 above, leaves texture coordinates unchanged.
    return p ? Vector2(p->scaleOffset.x, p->scaleOffset.y) : Vector2(1, 1);
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
// Also true for a property set on the material that its shader does not declare.
bool Material::HasProperty(int id) const { return Find(id) != nullptr || shader_->HasProperty(id); }

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsIdentifier(keyword)) {
        Log::Warning("Material \"{}\": keyword \"{}\" is not an identifier and is ignored", name(), keyword);
        return;
    }
    // Inserting at the lower bound keeps the list sorted and free of duplicates, which
    // binary_search, the key and the vector comparison rely on.
    auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    // Already enabled: returning before MarkChanged keeps the cached key usable.
    if (it != keywords_.end() && *it == keyword) return;
    keywords_.insert(it, std::string(keyword));
    MarkChanged();
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    if (it == keywords_.end() || *it != keyword) return;
    keywords_.erase(it);
    MarkChanged();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }

void Material::SetRenderQueue(int queue) {
    // Every negative queue becomes -1, so two materials that both defer to their shader's queue
    // compare and hash as equal.
    renderQueue_ = queue < 0 ? -1 : queue;
    MarkChanged();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Shader, render queue and name stay as they were. Textures are shared with the other
    // material, not duplicated.
    properties_ = other.properties_;
    keywords_ = other.keywords_;
    MarkChanged();
}

}  // namespace Engine
