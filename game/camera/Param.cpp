/*
 * Implements the typed camera parameters and the named set that owns them. A text array becomes a
 * parameter by parsing its kind name, making an empty parameter of that kind and letting it read
 * the remaining elements; Serialize writes the same layout back. Blending and copying work on
 * parameters of one kind and raise an error on a mismatch. The set keeps its entries in a vector,
 * so names stay in insertion order and lookups are linear.
 */
#include "game/camera/Param.h"

#include "game/camera/Interpolation.h"
#include "game/foundation/KessaKind.h"

#include "engine/core/Error.h"

#include <array>

namespace Game::Character::Config {

using GlobalComponent::KessaObject;
using Utils::Interpolation;

namespace {

// The order must follow the numeric values of ConfigValue: one function indexes this table by kind
// and the other casts a position back to a kind.
constexpr std::array<std::string_view, 6> kKindNames = {"Bool", "Range", "Vector3", "Vector2", "String", "Selection"};

// Element i of a text array (after the kind name at 0), converted.
template <typename T>
T Element(const std::vector<KessaObject>& data, std::size_t i) {
    // Position 0 is the kind name, so values count from 1. For example, ["Range", 1, 0] has size
    // 3, and reading max at i = 3 raises "missing value 3 of a Range parameter".
    if (i >= data.size()) throw Engine::Error("missing value " + std::to_string(i) + " of a " + data[0].AsString() + " parameter");
    return GlobalComponent::Kessa::ConvertScalar<T>(GlobalComponent::Kessa::ScalarOf(data[i]));
}

// Compares the kinds before the static_cast. The cast is valid because each kind is returned by
// exactly one final class, so a new class must bring its own ConfigValue.
template <typename P>
const P& Same(const Param& self, const Param& other) {
    if (other.Type() != self.Type())
        throw Engine::Error("a " + std::string(ConfigValueName(other.Type())) + " parameter cannot be copied into a " +
                            std::string(ConfigValueName(self.Type())) + " parameter");
    return static_cast<const P&>(other);
}

KessaObject Kind(ConfigValue kind) { return KessaObject(std::string(ConfigValueName(kind))); }

}  // namespace

std::string_view ConfigValueName(ConfigValue kind) {
    // A negative kind turns into a huge unsigned index, so the single upper-bound test below also
    // catches it and yields "?".
    const auto i = static_cast<std::size_t>(kind);
    return i < kKindNames.size() ? kKindNames[i] : std::string_view("?");
}

bool ParseConfigValue(std::string_view name, ConfigValue& kind) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) {
            kind = static_cast<ConfigValue>(i);
            return true;
        }
    }
    // On failure kind keeps whatever the caller had in it.
    return false;
}

std::unique_ptr<Param> Param::Make(ConfigValue kind) {
    switch (kind) {
        case ConfigValue::Bool: return std::make_unique<BoolParam>();
        case ConfigValue::Range: return std::make_unique<RangeParam>();
        case ConfigValue::Vector3: return std::make_unique<Vector3Param>();
        case ConfigValue::Vector2: return std::make_unique<Vector2Param>();
        case ConfigValue::String: return std::make_unique<StringParam>();
        case ConfigValue::Selection: return std::make_unique<SelectionParam>();
    }
    // Reached only when an integer outside the enumerators was cast to ConfigValue, since each
    // enumerator returns above.
    throw Engine::Error("unknown parameter kind");
}

// ---- Bool ----
std::vector<KessaObject> BoolParam::Serialize() const { return {Kind(Type()), KessaObject(value)}; }
void BoolParam::Deserialize(const std::vector<KessaObject>& data) { value = Element<bool>(data, 1); }
// A bool has no halfway value, so p1 is taken at any t, even 0; p0 is neither read nor checked for
// its kind.
void BoolParam::Interpolate(const Param&, const Param& p1, float) { value = Same<BoolParam>(*this, p1).value; }
void BoolParam::Set(const Param& p) { value = Same<BoolParam>(*this, p).value; }

// ---- Range ----
std::vector<KessaObject> RangeParam::Serialize() const {
    return {Kind(Type()), KessaObject(value), KessaObject(min), KessaObject(max)};
}
void RangeParam::Deserialize(const std::vector<KessaObject>& data) {
    value = Element<float>(data, 1);
    min = Element<float>(data, 2);
    max = Element<float>(data, 3);
}
void RangeParam::Interpolate(const Param& p0, const Param& p1, float t) {
    // Both kinds are checked before the first write, so a mismatch leaves this parameter
    // unchanged. The bounds blend along with the value, using the same t.
    const auto& a = Same<RangeParam>(*this, p0);
    const auto& b = Same<RangeParam>(*this, p1);
    value = Interpolation::LerpS2(a.value, b.value, t);
    min = Interpolation::LerpS2(a.min, b.min, t);
    max = Interpolation::LerpS2(a.max, b.max, t);
}
void RangeParam::Set(const Param& p) {
    const auto& o = Same<RangeParam>(*this, p);
    value = o.value;
    min = o.min;
    max = o.max;
}

// ---- Vector3 ----
std::vector<KessaObject> Vector3Param::Serialize() const {
    return {Kind(Type()), KessaObject(value.x), KessaObject(value.y), KessaObject(value.z)};
}
void Vector3Param::Deserialize(const std::vector<KessaObject>& data) {
    // All three components convert before the assignment, so a missing or bad one leaves the old
    // vector in place.
    value = Engine::Vector3(Element<float>(data, 1), Element<float>(data, 2), Element<float>(data, 3));
}
void Vector3Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = Interpolation::LerpS2(Same<Vector3Param>(*this, p0).value, Same<Vector3Param>(*this, p1).value, t);
}
void Vector3Param::Set(const Param& p) { value = Same<Vector3Param>(*this, p).value; }

// ---- Vector2 ----
std::vector<KessaObject> Vector2Param::Serialize() const {
    return {Kind(Type()), KessaObject(value.x), KessaObject(value.y)};
}
void Vector2Param::Deserialize(const std::vector<KessaObject>& data) {
    value = Engine::Vector2(Element<float>(data, 1), Element<float>(data, 2));
}
void Vector2Param::Interpolate(const Param& p0, const Param& p1, float t) {
    value = Interpolation::LerpS2(Same<Vector2Param>(*this, p0).value, Same<Vector2Param>(*this, p1).value, t);
}
void Vector2Param::Set(const Param& p) { value = Same<Vector2Param>(*this, p).value; }

// ---- String ----
std::vector<KessaObject> StringParam::Serialize() const { return {Kind(Type()), KessaObject(value)}; }
void StringParam::Deserialize(const std::vector<KessaObject>& data) { value = Element<std::string>(data, 1); }
void StringParam::Interpolate(const Param&, const Param& p1, float) { value = Same<StringParam>(*this, p1).value; }
void StringParam::Set(const Param& p) { value = Same<StringParam>(*this, p).value; }

// ---- Selection ----
std::vector<KessaObject> SelectionParam::Serialize() const {
    // The index comes first and the items follow: index 1 of {A, B} gives ["Selection", 1, "A",
    // "B"]. Deserialize relies on this, reading the index at 1 and items from 2 to the end.
    std::vector<KessaObject> out{Kind(Type()), KessaObject(static_cast<std::int32_t>(index))};
    for (const std::string& item : value) out.emplace_back(item);
    return out;
}
void SelectionParam::Deserialize(const std::vector<KessaObject>& data) {
    // Read before the list is cleared, so an array without an index raises while the old items are
    // still there. An array with no items after it is accepted and gives an empty list.
    index = Element<std::int32_t>(data, 1);
    value.clear();
    for (std::size_t i = 2; i < data.size(); ++i) value.push_back(Element<std::string>(data, i));
}
// The item list stays this parameter's own, so the copied index selects from that list, which may
// differ from p1's.
void SelectionParam::Interpolate(const Param&, const Param& p1, float) { index = Same<SelectionParam>(*this, p1).index; }
void SelectionParam::Set(const Param& p) { index = Same<SelectionParam>(*this, p).index; }
int SelectionParam::Find(std::string_view item) const {
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == item) return static_cast<int>(i);
    }
    return -1;
}
std::string SelectionParam::Selected() const {
    // The sign test has to come before the cast, because −1 as an unsigned value would be a huge
    // position.
    return index >= 0 && static_cast<std::size_t>(index) < value.size() ? value[static_cast<std::size_t>(index)] : std::string();
}

// ---- ParamSet ----
ParamSet::ParamSet(const ParamSet& other) {
    entries_.reserve(other.entries_.size());
    for (const auto& [name, p] : other.entries_) entries_.emplace_back(name, p->Clone());
}

ParamSet& ParamSet::operator=(const ParamSet& other) {
    if (this != &other) {
        // Cloning into a temporary first means that an exception while cloning leaves this set as
        // it was; the move then takes over the finished entries.
        ParamSet copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The set keeps ownership of the returned parameter. The pointer survives growth of the vector,
// since the parameter lives on the heap, but not Clear or a Put under the same name.
Param* ParamSet::Find(std::string_view name) const {
    for (const auto& [n, p] : entries_) {
        if (n == name) return p.get();
    }
    return nullptr;
}

void ParamSet::Put(std::string name, std::unique_ptr<Param> param) {
    for (auto& [n, p] : entries_) {
        if (n == name) {
            // Destroys the previous parameter, and the new one may be of another kind.
            p = std::move(param);
            return;
        }
    }
    entries_.emplace_back(std::move(name), std::move(param));
}

void ParamSet::CopyFrom(const ParamSet& source) {
    for (const auto& [name, p] : source.entries_) {
        // Setting in place keeps pointers from Find valid, and a selection keeps its own items. A
        // name held here with another kind raises an error, with the entries before it already
        // copied.
        if (Param* existing = Find(name)) existing->Set(*p);
        else entries_.emplace_back(name, p->Clone());
    }
}

// Each builder returns the set so that calls can be chained, and repeating a name replaces the
// earlier parameter.
ParamSet& ParamSet::Bool(std::string name, bool value) {
    Put(std::move(name), std::make_unique<BoolParam>(value));
    return *this;
}
ParamSet& ParamSet::Range(std::string name, float value, float min, float max) {
    Put(std::move(name), std::make_unique<RangeParam>(value, min, max));
    return *this;
}
ParamSet& ParamSet::Vector3(std::string name, const Engine::Vector3& value) {
    Put(std::move(name), std::make_unique<Vector3Param>(value));
    return *this;
}
ParamSet& ParamSet::Vector2(std::string name, const Engine::Vector2& value) {
    Put(std::move(name), std::make_unique<Vector2Param>(value));
    return *this;
}
ParamSet& ParamSet::String(std::string name, std::string value) {
    Put(std::move(name), std::make_unique<StringParam>(std::move(value)));
    return *this;
}
ParamSet& ParamSet::Selection(std::string name, int index, std::vector<std::string> items) {
    Put(std::move(name), std::make_unique<SelectionParam>(index, std::move(items)));
    return *this;
}

}  // namespace Game::Character::Config
