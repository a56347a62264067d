#pragma once
// Parameters of the camera configuration store: six kinds, each a small record that blends, copies, clones
// and turns itself into the text array ["Kind", values...] of the configuration texts.
#include "game/foundation/KessaObject.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Character::Config {

enum class ConfigValue { Bool = 0, Range = 1, Vector3 = 2, Vector2 = 3, String = 4, Selection = 5 };

// "Bool", "Range", ... as the texts name the kinds.
std::string_view ConfigValueName(ConfigValue kind);
// The kind a text names exactly, or false.
bool ParseConfigValue(std::string_view name, ConfigValue& kind);

class Param {
public:
    virtual ~Param() = default;
    virtual ConfigValue Type() const = 0;
    // [kind name, values...] with the element kinds the text keeps (floats, an int index, bool, strings).
    virtual std::vector<GlobalComponent::KessaObject> Serialize() const = 0;
    // Reads the values after the kind name of such an array; a missing or unconvertible element raises
    // Engine::Error (the store's reader reports it).
    virtual void Deserialize(const std::vector<GlobalComponent::KessaObject>& data) = 0;
    // This parameter = the blend of p0 and p1 at t (numbers by the set-blend curve, the rest take p1).
    virtual void Interpolate(const Param& p0, const Param& p1, float t) = 0;
    // Copies p's value; a parameter of another kind raises Engine::Error.
    virtual void Set(const Param& p) = 0;
    virtual std::unique_ptr<Param> Clone() const = 0;

    // A new parameter of the kind with its empty value.
    static std::unique_ptr<Param> Make(ConfigValue kind);
};

class BoolParam final : public Param {
public:
    bool value = false;
    BoolParam() = default;
    explicit BoolParam(bool v) : value(v) {}
    ConfigValue Type() const override { return ConfigValue::Bool; }
    std::vector<GlobalComponent::KessaObject> Serialize() const override;
    void Deserialize(const std::vector<GlobalComponent::KessaObject>& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<BoolParam>(*this); }
};

// A number with its tuning bounds (never used to clamp the value).
class RangeParam final : public Param {
public:
    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    RangeParam() = default;
    RangeParam(float v, float lo, float hi) : value(v), min(lo), max(hi) {}
    ConfigValue Type() const override { return ConfigValue::Range; }
    std::vector<GlobalComponent::KessaObject> Serialize() const override;
    void Deserialize(const std::vector<GlobalComponent::KessaObject>& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<RangeParam>(*this); }
};

class Vector3Param final : public Param {
public:
    Engine::Vector3 value;
    Vector3Param() = default;
    explicit Vector3Param(const Engine::Vector3& v) : value(v) {}
    ConfigValue Type() const override { return ConfigValue::Vector3; }
    std::vector<GlobalComponent::KessaObject> Serialize() const override;
    void Deserialize(const std::vector<GlobalComponent::KessaObject>& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector3Param>(*this); }
};

class Vector2Param final : public Param {
public:
    Engine::Vector2 value;
    Vector2Param() = default;
    explicit Vector2Param(const Engine::Vector2& v) : value(v) {}
    ConfigValue Type() const override { return ConfigValue::Vector2; }
    std::vector<GlobalComponent::KessaObject> Serialize() const override;
    void Deserialize(const std::vector<GlobalComponent::KessaObject>& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<Vector2Param>(*this); }
};

class StringParam final : public Param {
public:
    std::string value;
    StringParam() = default;
    explicit StringParam(std::string v) : value(std::move(v)) {}
    ConfigValue Type() const override { return ConfigValue::String; }
    std::vector<GlobalComponent::KessaObject> Serialize() const override;
    void Deserialize(const std::vector<GlobalComponent::KessaObject>& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<StringParam>(*this); }
};

// One of a list of items; Set and the blend copy only the index.
class SelectionParam final : public Param {
public:
    int index = 0;
    std::vector<std::string> value;
    SelectionParam() = default;
    SelectionParam(int i, std::vector<std::string> items) : index(i), value(std::move(items)) {}
    ConfigValue Type() const override { return ConfigValue::Selection; }
    std::vector<GlobalComponent::KessaObject> Serialize() const override;
    void Deserialize(const std::vector<GlobalComponent::KessaObject>& data) override;
    void Interpolate(const Param& p0, const Param& p1, float t) override;
    void Set(const Param& p) override;
    std::unique_ptr<Param> Clone() const override { return std::make_unique<SelectionParam>(*this); }
    // Position of the first item equal to the text, or −1.
    int Find(std::string_view item) const;
    // The item at index, or empty when the index is outside the list.
    std::string Selected() const;
};

// A named parameter set in insertion order; copies clone every parameter.
class ParamSet {
public:
    ParamSet() = default;
    ParamSet(const ParamSet& other);
    ParamSet& operator=(const ParamSet& other);
    ParamSet(ParamSet&&) noexcept = default;
    ParamSet& operator=(ParamSet&&) noexcept = default;

    Param* Find(std::string_view name) const;
    // Adds or replaces (keeping the first position of the name).
    void Put(std::string name, std::unique_ptr<Param> param);
    // For each source name: Set the parameter already here, else add a clone.
    void CopyFrom(const ParamSet& source);
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::pair<std::string, std::unique_ptr<Param>>>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    // Built-in set builders.
    ParamSet& Bool(std::string name, bool value);
    ParamSet& Range(std::string name, float value, float min, float max);
    ParamSet& Vector3(std::string name, const Engine::Vector3& value);
    ParamSet& Vector2(std::string name, const Engine::Vector2& value);
    ParamSet& String(std::string name, std::string value);
    ParamSet& Selection(std::string name, int index, std::vector<std::string> items);

private:
    std::vector<std::pair<std::string, std::unique_ptr<Param>>> entries_;
};

}  // namespace Game::Character::Config
