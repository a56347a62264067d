#pragma once
// Camera trigger volumes. A CameraEvent2 sits on a trigger collider in the level; when the camera rig's
// trigger collider (the one whose object carries CameraTrigger) enters it, the volume plays a camera
// effect, changes one parameter of the current camera mode's parameter set (optionally blended), switches
// the set, remembers the mode for a later look-at restore, or sends a named message to an object. On
// leaving (RestoreOnExit) or after RestoreTimeout seconds (RestoreOnTimeout) it can put things back. A
// volume holds one camera trigger at a time: it fires again once a restore cleared it, or on every entry
// when it restores nothing. Any other collider entering restarts the timeout.
#include "game/camera/CameraMode.h"
#include "game/camera/EffectManager.h"
#include "game/camera/Param.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine {
class Collider;
}

namespace Game::Character {

namespace Config {
class Config;
}

// Marks the camera rig's trigger collider: the only collider camera volumes fire for.
class CameraTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraTrigger)
};

}  // namespace Game::Character

namespace Game::Character::Events {

enum class EventType { Effect = 0, ConfigParam = 1, ConfigMode = 2, LookAt = 3, CustomMessage = 4 };

class CameraEvent2 : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraEvent2)
public:
    // A running blend of one parameter of a named set, written into the current mode's store every frame.
    struct Tween {
        std::string mode;  // parameter-set name
        std::string key;   // parameter name
        float time = 0.0f;
        float timeout = 0.0f;  // seconds left
    };
    struct FloatTween : Tween {
        float t0 = 0.0f, t1 = 0.0f;
        void Interpolate(Config::Config& config, float t) const;
    };
    struct Vector2Tween : Tween {
        Engine::Vector2 t0, t1;
        void Interpolate(Config::Config& config, float t) const;
    };
    struct Vector3Tween : Tween {
        Engine::Vector3 t0, t1;
        void Interpolate(Config::Config& config, float t) const;
    };
    using AnyTween = std::variant<FloatTween, Vector2Tween, Vector3Tween>;
    // What an entry saved for the restore: a name, a value of the parameter's kind, or a mode type.
    using Saved = std::variant<std::monostate, bool, float, Engine::Vector2, Engine::Vector3, std::string, Modes::Type>;

    std::vector<AnyTween> tweens;
    EventType Type = EventType::Effect;
    Modes::Type CameraMode = Modes::Type::ThirdPerson;  // kept in the scene, not read
    std::string StringParam0;  // parameter name, set name or entry message
    std::string StringParam1;  // string or selection value, or exit message
    Config::ConfigValue ConfigParamValueType = Config::ConfigValue::Bool;
    bool ConfigParamBool = false;
    std::string ConfigParamString;  // kept in the scene, not read (strings come from StringParam1)
    float ConfigParamFloat = 0.0f;
    Engine::Vector2 ConfigParamVector2;
    Engine::Vector3 ConfigParamVector3;
    CameraEffects::Type CameraEffect = CameraEffects::Type::Explosion;
    Engine::Ref<Engine::GameObject> CustomObject;
    bool RestoreOnExit = false;
    bool SmoothFloatParams = false;  // blend Range and vector parameters over SmoothTimeout
    float SmoothTimeout = 0.0f;
    bool LookAtFrom = false;
    bool LookAtTo = false;
    Engine::Ref<Engine::Transform> LookAtFromObject;
    Engine::Ref<Engine::Transform> LookAtToObject;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0.0f;
    bool RestoreConfiguration = false;
    std::string RestoreConfigurationName;

    Engine::Ref<Engine::Collider> cameraTrigger;  // the camera trigger inside, or none
    Saved oldParam0;                              // parameter name, set name or mode type
    Saved oldParam1;                              // the parameter's value before the entry
    Saved oldParam2;                              // the set the parameter was changed in
    float restorationTimeout = 0.0f;
    bool paramChanged = false;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    // The blends, then the restore timeout.
    void Update() override;

    // Puts back what the entry changed when this exit restores: on timeout when RestoreOnTimeout, else when
    // RestoreOnExit and the collider is the camera trigger inside. A saved value of another kind than
    // ConfigParamValueType raises Engine::Error.
    void Exit(bool onTimeout, const Engine::Collider* collider);

    // Starts a blend of a parameter of the named set from `from` to `to` over `time` seconds (smooth step).
    void SmoothParam(const std::string& mode, const std::string& key, float from, float to, float time);
    void SmoothParam(const std::string& mode, const std::string& key, const Engine::Vector2& from,
                     const Engine::Vector2& to, float time);
    void SmoothParam(const std::string& mode, const std::string& key, const Engine::Vector3& from,
                     const Engine::Vector3& to, float time);

private:
    void Fire();
    void ChangeParam(Config::Config& config);
    void RestoreParam(Config::Config& config);
    // Range and vector parameters: set at once or blended (SmoothFloatParams), the old value saved / put back.
    template <typename V>
    void ChangeNumber(Config::Config& config, const std::string& set, const std::string& key, const V& value);
    template <typename V>
    void RestoreNumber(Config::Config& config, const std::string& set, const std::string& key);
};

}  // namespace Game::Character::Events
