/*
 * Keeps named parameter sets and a live copy, currParams, that the modes read while it blends from
 * one set to another. Loading takes the built-in sets, lays a JSON text over them entirely or not
 * at all, and then fills the live copy from "Default". SetCameraMode stores the live values as the
 * blend's start and restarts its clock; each Update then moves them toward the chosen set. Floats
 * and vectors read without a mode name come from the live copy, while bools, strings and
 * selections come straight from the current set and so switch at once.
 */
#include "game/camera/Config.h"

#include "game/camera/IO.h"
#include "game/foundation/KessaErrors.h"
#include "game/foundation/KessaSerializier.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Game::Character::Config {

using GlobalComponent::KessaObject;
using GlobalComponent::KessaSerializier;

namespace {

// One directory serves every Config object; as a function-local static it is built on first use,
// whatever the start-up order of other statics.
std::filesystem::path& ResourceDirSlot() {
    static std::filesystem::path dir;
    return dir;
}

template <typename P>
const P* As(const Param* p, std::string_view key) {
    // A missing parameter passes through as null for the caller to judge, whereas a parameter of
    // another kind throws, because that is a mismatch between code and data. The kind check is
    // what makes the static_cast below valid.
    if (!p) return nullptr;
    if (p->Type() != P().Type())
        throw Engine::Error("camera parameter \"" + std::string(key) + "\" is a " + std::string(ConfigValueName(p->Type())) +
                            ", not a " + std::string(ConfigValueName(P().Type())));
    return static_cast<const P*>(p);
}

template <typename P>
const P& Required(const Param* p, std::string_view key) {
    // Unlike As, this also throws on a missing parameter. The reference points into the set and
    // lasts only as long as that parameter does.
    const P* typed = As<P>(p, key);
    if (!typed) throw Engine::Error("camera configuration has no parameter \"" + std::string(key) + "\"");
    return *typed;
}

float TransitionOf(const std::vector<std::pair<std::string, float>>& transitions, std::string_view mode) {
    for (const auto& [name, seconds] : transitions) {
        if (name == mode) return seconds;
    }
    return Config::DefaultTransition;
}

void PutTransition(std::vector<std::pair<std::string, float>>& transitions, const std::string& mode, float seconds) {
    // Overwriting an existing entry keeps one time per name; TransitionOf would never reach a
    // second one.
    for (auto& [name, value] : transitions) {
        if (name == mode) {
            value = seconds;
            return;
        }
    }
    transitions.emplace_back(mode, seconds);
}

}  // namespace

const std::filesystem::path& Config::ResourceDir() { return ResourceDirSlot(); }
void Config::SetResourceDir(std::filesystem::path dir) { ResourceDirSlot() = std::move(dir); }

std::filesystem::path Config::DefaultConfigPath() const {
    // An empty path tells Deserialize to skip the file and go to the resource text.
    if (ResourceDir().empty()) return {};
    return ResourceDir() / (std::string(typeName()) + ".json");
}

std::string Config::ResourceName() const { return std::string(ResourceDirRel) + std::string(typeName()); }

// The call is virtual: a derived class's override supplies its built-in sets through LoadFrom.
void Config::Awake() { LoadDefault(); }

void Config::Update() { BlendStep(); }

void Config::LoadDefault() {
    currentMode = "Default";
    transitionTime = 0.0f;
    if (const ParamSet* defaults = FindSet("Default")) currParams.CopyFrom(*defaults);
    // Start and live values are now equal and the mode is "Default", so the blend that follows
    // changes nothing visible.
    if (const ParamSet* current = FindSet(currentMode)) oldParams.CopyFrom(*current);
}

void Config::LoadFrom(Sets builtIn) {
    Params = std::move(builtIn);
    Transitions.clear();
    // Times are filled in before the text is read, so that the text can replace them.
    for (const auto& [name, set] : Params) Transitions.emplace_back(name, DefaultTransition);
    // The result can be ignored, since a failed read leaves the built-in sets in place.
    Deserialize(DefaultConfigPath());
    // The qualified name matters: an unqualified call would reach the derived override, which
    // calls LoadFrom again without end. It has to follow the read, so that the live copy also gets
    // the names and values the text brought.
    Config::LoadDefault();
}

void Config::RefreshResourceAsset() { ResourceAsset = Engine::Resources::TryLoadText(ResourceName()); }

bool Config::Deserialize(const std::filesystem::path& path) {
    std::optional<std::string> text;
    std::string source;
    if (!path.empty()) {
        text = Utils::IO::ReadTextFile(path);
        source = path.string();
    }
    // The file wins; a missing or empty one falls back to the resource, which is fetched once and
    // then kept in ResourceAsset.
    if (!text || text->empty()) {
        if (!ResourceAsset) RefreshResourceAsset();
        text = ResourceAsset;
        source = ResourceName();
    }
    // Having no text at all counts as success: the sets simply stay as they are.
    if (!text || text->empty()) return true;
    return ReadText(*text, source);
}

bool Config::ReadText(std::string_view text, std::string_view source) {
    // All changes go into copies that replace the members only at the very end, so an error
    // halfway through leaves nothing half applied.
    Sets sets = Params;
    auto transitions = Transitions;
    // Remembers the entry being read for the error message; it is still empty if the text fails to
    // parse.
    std::string entry;
    try {
        const KessaObject top = KessaSerializier::JSONDeserialize(text);
        if (top.kind() != KessaObject::Kind::Map) throw Engine::Error("the text is not a tagged map of parameter sets");
        std::vector<std::string> added;
        for (const auto& [setName, setValue] : top.entries()) {
            // Top-level values that are not maps are skipped without an error.
            if (setValue.kind() != KessaObject::Kind::Map) continue;
            for (const auto& [key, item] : setValue.entries()) {
                entry = setName + "/" + key;
                if (setName == TransitionsKey) {
                    PutTransition(transitions, key,
                                  GlobalComponent::Kessa::ConvertScalar<float>(GlobalComponent::Kessa::ScalarOf(item)));
                    continue;
                }
                if (item.kind() != KessaObject::Kind::Array) throw Engine::Error("the value is not a parameter array");
                const auto& data = item.items();
                // The first element names the kind and decides which Param is made; the whole
                // array then goes to its Deserialize.
                if (data.empty() || data[0].kind() != KessaObject::Kind::String)
                    throw Engine::Error("the parameter array names no kind");
                ConfigValue kind;
                if (!ParseConfigValue(data[0].AsString(), kind))
                    throw Engine::Error("\"" + data[0].AsString() + "\" is not a parameter kind");
                std::unique_ptr<Param> param = Param::Make(kind);
                param->Deserialize(data);
                // The name is captured through an initializer because C++17 does not let a lambda
                // capture a structured binding directly.
                auto it = std::find_if(sets.begin(), sets.end(),
                                       [&name = setName](const auto& s) { return s.first == name; });
                // The modes read and blend every name as one kind: a text cannot change it.
                const Param* held = it != sets.end() ? it->second.Find(key) : nullptr;
                // A name new to this set is checked against the first set. If that holds "FOV" as
                // a range, a text giving "Tank" a bool "FOV" is rejected as a whole.
                if (!held && !sets.empty()) held = sets.front().second.Find(key);
                if (held && held->Type() != kind)
                    throw Engine::Error("a " + std::string(ConfigValueName(kind)) + " where the set holds a " +
                                        std::string(ConfigValueName(held->Type())));
                if (it == sets.end()) {
                    sets.emplace_back(setName, ParamSet());
                    added.push_back(setName);
                    // emplace_back may have moved the storage, so the iterator is taken anew.
                    it = sets.end() - 1;
                }
                it->second.Put(key, std::move(param));
            }
        }
        // Sets the text added blend like built-in ones: the default time, and every name of the first set.
        for (const std::string& name : added) {
            auto it = std::find_if(transitions.begin(), transitions.end(), [&](const auto& t) { return t.first == name; });
            // A time the text gave for the new set is kept, wherever in the text it stood.
            if (it == transitions.end()) transitions.emplace_back(name, DefaultTransition);
        }
        if (!sets.empty()) {
            const ParamSet& first = sets.front().second;
            for (std::size_t i = 1; i < sets.size(); ++i) {
                for (const auto& [key, p] : first.entries()) {
                    const Param* own = sets[i].second.Find(key);
                    if (!own) {
                        // Each set gets its own clone, so a later write to one does not show in
                        // the first.
                        sets[i].second.Put(key, p->Clone());
                    } else if (own->Type() != p->Type()) {
                        // A name the text gave a set before the first set had it.
                        entry = sets[i].first + "/" + key;
                        // The check while reading cannot catch this: the first set had no such
                        // name yet when the other set's entry was accepted.
                        throw Engine::Error("a " + std::string(ConfigValueName(own->Type())) + " where the set " +
                                            sets.front().first + " holds a " + std::string(ConfigValueName(p->Type())));
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        if (entry.empty()) Engine::Log::Error("Camera configuration {}: {}; the built-in sets stand", source, e.what());
        else Engine::Log::Error("Camera configuration {}: entry {}: {}; the built-in sets stand", source, entry, e.what());
        return false;
    }
    // Only now, with every entry checked, do the new sets and times take effect.
    Params = std::move(sets);
    Transitions = std::move(transitions);
    return true;
}

std::string Config::SerializeText() const {
    KessaObject top = KessaObject::MakeMap();
    for (const auto& [name, set] : Params) {
        KessaObject map = KessaObject::MakeMap();
        for (const auto& [key, p] : set.entries()) map.Set(key, KessaObject::MakeArray(p->Serialize()));
        top.Set(name, std::move(map));
    }
    // With a single set there is nothing to blend to, so no times are written.
    if (Params.size() > 1) {
        KessaObject map = KessaObject::MakeMap();
        for (const auto& [name, seconds] : Transitions) map.Set(name, KessaObject(seconds));
        top.Set(std::string(TransitionsKey), std::move(map));
    }
    return KessaSerializier::JSONSerialize(top);
}

bool Config::Serialize(const std::filesystem::path& path) const {
    const std::string text = SerializeText();
    if (text.empty()) return false;
    return Utils::IO::WriteTextFile(path, text);
}

bool Config::SetCameraMode(const std::string& mode) {
    // False means either an unknown set or the one already in use; in both cases a running blend
    // goes on undisturbed.
    if (mode == currentMode || !FindSet(mode)) return false;
    // Listeners run before anything changes, so currentMode still names the old set during the
    // call.
    TransitionStartCallback.Invoke(currentMode, mode);
    currentMode = mode;
    transitionTime = 0.0f;
    // The start is the live state, not the old set, which avoids a jump when switching in
    // mid-blend: halfway from 60 to 80 the new blend starts at 70.
    oldParams.CopyFrom(currParams);
    return true;
}

float Config::GetTransitionTime(std::string_view mode) const {
    const float duration = TransitionOf(Transitions, mode);
    // A set without time (or a negative one) jumps at the first step that has time.
    if (!(duration > 0.0f)) return transitionTime > 0.0f ? 1.0f : 0.0f;
    // With a duration of 0.5 s, 0.2 s gives 0.4; from 0.5 s on the result stays at 1.
    return std::min(transitionTime / duration, 1.0f);
}

void Config::BlendStep() {
    transitionTime += Engine::Time::deltaTime();
    const ParamSet* target = FindSet(currentMode);
    if (!target || Params.empty()) return;
    const float t = GetTransitionTime(currentMode);
    // Reported only strictly between start and end, and before this step's values are written.
    // target points into Params, so a listener must not add or delete sets.
    if (t > 0.0f && t < 1.0f) TransitCallback.Invoke(currentMode, t);
    // Only names of the first set are blended, and one that the live copy, the start or the target
    // lacks is skipped.
    for (const auto& [name, firstParam] : Params.front().second.entries()) {
        Param* current = currParams.Find(name);
        const Param* from = oldParams.Find(name);
        const Param* to = target->Find(name);
        // This goes on after t has reached 1, which is how a later write to the current set
        // reaches the live copy.
        if (current && from && to) current->Interpolate(*from, *to, t);
    }
}

// ---- reads ----

const ParamSet* Config::FindSet(std::string_view mode) const {
    // The pointer returned leads into Params, so adding or deleting sets can invalidate it.
    for (const auto& [name, set] : Params) {
        if (name == mode) return &set;
    }
    return nullptr;
}

ParamSet* Config::FindSetMutable(std::string_view mode) { return const_cast<ParamSet*>(FindSet(mode)); }

// Reads the blended value, and throws if the name is missing, where the overload with a mode name
// returns -1.
float Config::GetFloat(std::string_view key) const { return Required<RangeParam>(currParams.Find(key), key).value; }

float Config::GetFloatMin(std::string_view key) const {
    // Limits come from the current set and are not blended; -1 stands for a missing one and cannot
    // be told from a real limit of -1.
    const ParamSet* set = FindSet(currentMode);
    const RangeParam* p = set ? As<RangeParam>(set->Find(key), key) : nullptr;
    return p ? p->min : -1.0f;
}

float Config::GetFloatMax(std::string_view key) const {
    const ParamSet* set = FindSet(currentMode);
    const RangeParam* p = set ? As<RangeParam>(set->Find(key), key) : nullptr;
    return p ? p->max : -1.0f;
}

Engine::Vector3 Config::GetVector3(std::string_view key) const { return Required<Vector3Param>(currParams.Find(key), key).value; }
Engine::Vector2 Config::GetVector2(std::string_view key) const { return Required<Vector2Param>(currParams.Find(key), key).value; }

Engine::Vector3 Config::GetVector3Direct(std::string_view key) const {
    // Gives the value the blend is heading for rather than the live one, yet still throws when it
    // is missing.
    const ParamSet* set = FindSet(currentMode);
    return Required<Vector3Param>(set ? set->Find(key) : nullptr, key).value;
}

bool Config::GetBool(std::string_view key) const { return GetBool(currentMode, key); }
std::string Config::GetString(std::string_view key) const { return GetString(currentMode, key); }
std::string Config::GetSelection(std::string_view key) const { return GetSelection(currentMode, key); }

float Config::GetFloat(std::string_view mode, std::string_view key) const {
    // Reads with a mode name see the stored set whatever mode is active. A missing set or name
    // yields a fallback, here -1, but a wrong kind still throws.
    const ParamSet* set = FindSet(mode);
    const RangeParam* p = set ? As<RangeParam>(set->Find(key), key) : nullptr;
    return p ? p->value : -1.0f;
}
float Config::GetFloatMin(std::string_view mode, std::string_view key) const {
    const ParamSet* set = FindSet(mode);
    const RangeParam* p = set ? As<RangeParam>(set->Find(key), key) : nullptr;
    return p ? p->min : -1.0f;
}
float Config::GetFloatMax(std::string_view mode, std::string_view key) const {
    const ParamSet* set = FindSet(mode);
    const RangeParam* p = set ? As<RangeParam>(set->Find(key), key) : nullptr;
    return p ? p->max : -1.0f;
}
Engine::Vector3 Config::GetVector3(std::string_view mode, std::string_view key) const {
    const ParamSet* set = FindSet(mode);
    const Vector3Param* p = set ? As<Vector3Param>(set->Find(key), key) : nullptr;
    return p ? p->value : Engine::Vector3::zero;
}
Engine::Vector2 Config::GetVector2(std::string_view mode, std::string_view key) const {
    const ParamSet* set = FindSet(mode);
    const Vector2Param* p = set ? As<Vector2Param>(set->Find(key), key) : nullptr;
    return p ? p->value : Engine::Vector2();
}
bool Config::GetBool(std::string_view mode, std::string_view key) const {
    const ParamSet* set = FindSet(mode);
    const BoolParam* p = set ? As<BoolParam>(set->Find(key), key) : nullptr;
    return p && p->value;
}
std::string Config::GetString(std::string_view mode, std::string_view key) const {
    const ParamSet* set = FindSet(mode);
    const StringParam* p = set ? As<StringParam>(set->Find(key), key) : nullptr;
    return p ? p->value : std::string();
}
std::string Config::GetSelection(std::string_view mode, std::string_view key) const {
    const ParamSet* set = FindSet(mode);
    const SelectionParam* p = set ? As<SelectionParam>(set->Find(key), key) : nullptr;
    return p ? p->Selected() : std::string();
}

bool Config::IsBool(std::string_view key) const {
    const ParamSet* set = FindSet(currentMode);
    return set && set->Find(key);
}
bool Config::IsFloat(std::string_view key) const { return currParams.Find(key) != nullptr; }
bool Config::IsVector3(std::string_view key) const { return currParams.Find(key) != nullptr; }

// ---- writes ----

template <typename P>
P* Config::Target(std::string_view mode, std::string_view key) {
    // Backs all the setters: null for a missing set or name makes the write a silent no-op, while
    // a wrong kind throws from As. The const_cast is sound because the set was reached through a
    // non-const Config.
    ParamSet* set = FindSetMutable(mode);
    return set ? const_cast<P*>(As<P>(set->Find(key), key)) : nullptr;
}

void Config::SetBool(std::string_view mode, std::string_view key, bool value) {
    // Setters change the stored set, not currParams; for the current mode a new float or vector
    // shows after the next blend step.
    if (auto* p = Target<BoolParam>(mode, key)) p->value = value;
}
void Config::SetFloat(std::string_view mode, std::string_view key, float value) {
    if (auto* p = Target<RangeParam>(mode, key)) p->value = value;
}
void Config::SetVector3(std::string_view mode, std::string_view key, float x, float y, float z) {
    if (auto* p = Target<Vector3Param>(mode, key)) p->value = Engine::Vector3(x, y, z);
}
void Config::SetVector2(std::string_view mode, std::string_view key, float x, float y) {
    if (auto* p = Target<Vector2Param>(mode, key)) p->value = Engine::Vector2(x, y);
}
void Config::SetString(std::string_view mode, std::string_view key, std::string value) {
    if (auto* p = Target<StringParam>(mode, key)) p->value = std::move(value);
}
void Config::SetSelection(std::string_view mode, std::string_view key, int index) {
    if (auto* p = Target<SelectionParam>(mode, key)) p->index = index;
}
void Config::SetSelection(std::string_view mode, std::string_view key, std::string_view item) {
    if (auto* p = Target<SelectionParam>(mode, key)) {
        const int i = p->Find(item);
        // An item not in the list leaves the selection as it was.
        if (i >= 0) p->index = i;
    }
}

void Config::AddMode(const std::string& name) {
    if (FindSet(name)) throw Engine::Error("camera configuration already has a set \"" + name + "\"");
    const ParamSet* defaults = FindSet("Default");
    // The new set starts as a copy of "Default", so it has the same names to blend; without a
    // "Default" it starts empty.
    Params.emplace_back(name, defaults ? *defaults : ParamSet());
    PutTransition(Transitions, name, DefaultTransition);
}

void Config::DeleteMode(std::string_view name) {
    // An unknown name removes nothing. If the current mode's set goes, BlendStep finds no target
    // and the live values stay where they are until another mode is chosen.
    Params.erase(std::remove_if(Params.begin(), Params.end(), [&](const auto& s) { return s.first == name; }), Params.end());
    Transitions.erase(std::remove_if(Transitions.begin(), Transitions.end(), [&](const auto& t) { return t.first == name; }),
                      Transitions.end());
    ModeIndex = 0;
}

}  // namespace Game::Character::Config
