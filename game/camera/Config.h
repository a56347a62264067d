#pragma once
// Config: a camera mode's store of named parameter sets, one of which is current. Selecting another set
// blends every number from the values blended so far to the new set over that set's transition time (by the
// curve s = t + t² − t³); flags, strings and selections take the new value at once.
//
// Each concrete store builds its sets in code ("Default" first), then a tagged JSON text overrides and extends
// them: the development file <ResourceDir>/<class name>.json when it exists, else the text resource
// "Config/" + class name. Text that cannot be read as a whole (not JSON, untagged, a kind that is not one of
// the six, a value that does not convert) is rejected as a whole: one error is logged naming the entry and
// the built-in sets stand. A set the text adds without a transition time gets 0.25 s, and any parameter of
// the first set it lacks is taken from the first set, so blending into it always works.
//
// The blend step runs from the component's own frame update and from the mode's frame update, so it advances
// by two frame times per frame: a set's transition completes in half its time.
#include "game/camera/Param.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Character::Config {

class Config : public Engine::Behaviour {
    ENGINE_COMPONENT(Config)
public:
    static constexpr float DefaultTransition = 0.25f;
    static constexpr std::string_view ResourceDirRel = "Config/";
    static constexpr std::string_view TransitionsKey = "Transitions";

    using Sets = std::vector<std::pair<std::string, ParamSet>>;

    Sets Params;
    std::vector<std::pair<std::string, float>> Transitions;
    // The override text (a resource set in the scene); looked up by name when unset.
    std::optional<std::string> ResourceAsset;
    // During a blend: (newMode, t). When a blend starts: (oldMode, newMode).
    Engine::Event<const std::string&, float> TransitCallback;
    Engine::Event<const std::string&, const std::string&> TransitionStartCallback;
    int ModeIndex = 0;

    // The folder of the development copies (empty: none; the device has none).
    static const std::filesystem::path& ResourceDir();
    static void SetResourceDir(std::filesystem::path dir);
    std::filesystem::path DefaultConfigPath() const;
    // "Config/" + the class name.
    std::string ResourceName() const;

    void Awake() override;
    void Update() override;

    // Builds the sets, reads the override text, makes "Default" current. Concrete stores build their own
    // sets and end with Config::LoadDefault.
    virtual void LoadDefault() = 0;
    // Reads the text at path (or the resource); false when a text was there and was rejected.
    bool Deserialize(const std::filesystem::path& path);
    void RefreshResourceAsset();
    // Writes the store as tagged text; false when the text is empty or the file cannot be written.
    bool Serialize(const std::filesystem::path& path) const;
    std::string SerializeText() const;

    // Selects a set held by the store other than the current one: the blend restarts from the values blended
    // so far. False (and nothing changes) otherwise.
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    // min(time since selection / the set's transition time, 1).
    float GetTransitionTime(std::string_view mode) const;
    // One step of the blend by the frame time.
    void BlendStep();

    // Reads of the current set: blended values (floats, vectors) or the target set (min, max, flags,
    // strings, selections). A missing name or another kind raises Engine::Error, except where a default is
    // given: GetBool false, GetString and GetSelection "", GetFloatMin/Max −1.
    float GetFloat(std::string_view key) const;
    float GetFloatMin(std::string_view key) const;
    float GetFloatMax(std::string_view key) const;
    Engine::Vector3 GetVector3(std::string_view key) const;
    Engine::Vector2 GetVector2(std::string_view key) const;
    Engine::Vector3 GetVector3Direct(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    std::string GetSelection(std::string_view key) const;
    // Reads of a named set: a missing set or name gives −1, the zero vector, false or "".
    float GetFloat(std::string_view mode, std::string_view key) const;
    float GetFloatMin(std::string_view mode, std::string_view key) const;
    float GetFloatMax(std::string_view mode, std::string_view key) const;
    Engine::Vector3 GetVector3(std::string_view mode, std::string_view key) const;
    Engine::Vector2 GetVector2(std::string_view mode, std::string_view key) const;
    bool GetBool(std::string_view mode, std::string_view key) const;
    std::string GetString(std::string_view mode, std::string_view key) const;
    std::string GetSelection(std::string_view mode, std::string_view key) const;
    bool IsBool(std::string_view key) const;
    bool IsFloat(std::string_view key) const;
    bool IsVector3(std::string_view key) const;

    // Writes into a named set (nothing when the set or name is missing; another kind raises Engine::Error).
    // A write to the current set reaches the blended values through the blend step.
    void SetBool(std::string_view mode, std::string_view key, bool value);
    void SetFloat(std::string_view mode, std::string_view key, float value);
    void SetVector3(std::string_view mode, std::string_view key, float x, float y, float z);
    void SetVector2(std::string_view mode, std::string_view key, float x, float y);
    void SetString(std::string_view mode, std::string_view key, std::string value);
    void SetSelection(std::string_view mode, std::string_view key, int index);
    void SetSelection(std::string_view mode, std::string_view key, std::string_view item);

    // Tuning: a new set of clones of "Default" (an existing name raises Engine::Error); removing one.
    void AddMode(const std::string& name);
    void DeleteMode(std::string_view name);
    void EnableLiveGUI(bool on) { enableLiveGUI = on; }
    bool liveGUI() const { return enableLiveGUI; }

    const ParamSet* FindSet(std::string_view mode) const;
    const ParamSet& blendedParams() const { return currParams; }

protected:
    // The concrete stores' LoadDefault: these sets (each with the default transition time), then the
    // override text, then Config::LoadDefault.
    void LoadFrom(Sets builtIn);

    std::string currentMode;
    float transitionTime = 0.0f;
    ParamSet currParams;
    ParamSet oldParams;
    bool enableLiveGUI = false;

private:
    ParamSet* FindSetMutable(std::string_view mode);
    template <typename P>
    P* Target(std::string_view mode, std::string_view key);
    bool ReadText(std::string_view text, std::string_view source);
};

}  // namespace Game::Character::Config
