/*
 * Turns a trigger volume into a change of the camera. OnTriggerEnter latches the entering collider
 * and calls Fire, which acts by Type and, where something can be restored, keeps the old state in
 * oldParam0 to oldParam2. Exit, reached by leaving the volume or by the countdown in Update,
 * restores from those fields or sends the closing message. Number parameters can be blended:
 * SmoothParam queues a tween and Update writes it into the configuration step by step. The
 * configuration is looked up afresh from the current camera mode, so a blend writes to whichever
 * one is active then.
 */
#include "game/camera/CameraEvent2.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/camera/Interpolation.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

#include <fmt/format.h>

namespace Game::Character::Events {

using Config::ConfigValue;
using Utils::Interpolation;

namespace {

Modes::CameraMode* CurrentMode() {
    const CameraManager* manager = CameraManager::Instance();
    return manager ? manager->currMode.Get() : nullptr;
}

// Null without a manager, a current mode or a configuration of that mode, so callers test it
// before use.
Config::Config* CurrentConfig() {
    const Modes::CameraMode* mode = CurrentMode();
    return mode ? mode->Configuration() : nullptr;
}

// A number parameter of a named set, read and written by its kind.
float Read(const Config::Config& c, const std::string& set, const std::string& key, float) { return c.GetFloat(set, key); }
// The unnamed last argument only picks the overload by its type; its value is not used.
Engine::Vector2 Read(const Config::Config& c, const std::string& set, const std::string& key, const Engine::Vector2&) {
    return c.GetVector2(set, key);
}
Engine::Vector3 Read(const Config::Config& c, const std::string& set, const std::string& key, const Engine::Vector3&) {
    return c.GetVector3(set, key);
}
void Write(Config::Config& c, const std::string& set, const std::string& key, float v) { c.SetFloat(set, key, v); }
void Write(Config::Config& c, const std::string& set, const std::string& key, const Engine::Vector2& v) {
    c.SetVector2(set, key, v.x, v.y);
}
void Write(Config::Config& c, const std::string& set, const std::string& key, const Engine::Vector3& v) {
    c.SetVector3(set, key, v.x, v.y, v.z);
}

// timeout starts at the full time and counts down in Update, while time keeps the length for the
// ratio.
template <typename TweenT, typename V>
TweenT MakeTween(const std::string& mode, const std::string& key, const V& from, const V& to, float time) {
    TweenT tween;
    tween.mode = mode;
    tween.key = key;
    tween.time = time;
    tween.timeout = time;
    tween.t0 = from;
    tween.t1 = to;
    return tween;
}

// Restoring goes by the kind set now, while the value was stored under the kind set at entry; a
// difference between the two ends here in an exception instead of writing a value of the wrong
// type.
template <typename T>
const T& SavedAs(const CameraEvent2& volume, const CameraEvent2::Saved& saved, ConfigValue kind) {
    if (const T* value = std::get_if<T>(&saved)) return *value;
    throw Engine::Error(fmt::format("CameraEvent2 on \"{}\": the saved value is not a {} parameter's value",
                                    volume.name(), Config::ConfigValueName(kind)));
}

}  // namespace

void CameraEvent2::FloatTween::Interpolate(Config::Config& config, float t) const {
    Write(config, mode, key, Interpolation::LerpS(t0, t1, t));
}

void CameraEvent2::Vector2Tween::Interpolate(Config::Config& config, float t) const {
    Write(config, mode, key, Interpolation::LerpS(t0, t1, t));
}

void CameraEvent2::Vector3Tween::Interpolate(Config::Config& config, float t) const {
    Write(config, mode, key, Interpolation::LerpS(t0, t1, t));
}

// The old value is read before anything is written, as RestoreNumber needs it. Going from 60 to 40
// with smoothing stores 60 and queues a blend from 60 to 40; without smoothing 40 is written at
// once.
template <typename V>
void CameraEvent2::ChangeNumber(Config::Config& config, const std::string& set, const std::string& key, const V& value) {
    const V old = Read(config, set, key, value);
    oldParam1 = old;
    if (SmoothFloatParams) {
        SmoothParam(set, key, old, value, SmoothTimeout);
    } else {
        Write(config, set, key, value);
    }
}

// A smoothed return starts from the value the set holds now, not from the event's target: with 60
// saved and 50 reached so far, it queues a blend from 50 to 60.
template <typename V>
void CameraEvent2::RestoreNumber(Config::Config& config, const std::string& set, const std::string& key) {
    const V old = SavedAs<V>(*this, oldParam1, ConfigParamValueType);
    if (SmoothFloatParams) {
        SmoothParam(set, key, Read(config, set, key, old), old, SmoothTimeout);
    } else {
        Write(config, set, key, old);
    }
}

void CameraEvent2::OnTriggerEnter(Engine::Collider& other) {
    const Engine::GameObject* object = other.gameObject();
    if (!object) return;
    if (object->GetComponent<CameraTrigger>()) {
        // One trigger holds the volume at a time: a further entry neither fires again, which would
        // save the already changed values as the old ones, nor restarts the timeout.
        if (cameraTrigger.Get()) return;
        cameraTrigger = &other;
        Fire();
    }
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void CameraEvent2::OnTriggerExit(Engine::Collider& other) { Exit(false, &other); }

void CameraEvent2::Fire() {
    switch (Type) {
        case EventType::Effect: {
            if (CameraEffects::CameraEffect* effect = CameraEffects::EffectManager::Create(CameraEffect)) {
                effect->Play();
            } else {
                Engine::Log::Error("CameraEvent2 on \"{}\": no camera effect of kind {} to play", name(),
                                   static_cast<int>(CameraEffect));
            }
            break;
        }
        case EventType::ConfigParam:
            if (Config::Config* config = CurrentConfig()) ChangeParam(*config);
            break;
        case EventType::ConfigMode: {
            Config::Config* config = CurrentConfig();
            if (!config || StringParam0.empty()) break;
            // Saved before the switch, because SetCameraMode can replace the current name that
            // Exit has to return to.
            oldParam0 = config->GetCurrentMode();
            if (config->GetCurrentMode() != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
            break;
        }
        case EventType::LookAt: {
            const bool wanted = LookAtFrom || LookAtTo;
            // Each end that is switched on needs its object; an end that is off is not asked for
            // one. With LookAtFrom on and its object gone, nothing is saved.
            const bool objectsSet = (!LookAtFrom || LookAtFromObject.Get()) && (!LookAtTo || LookAtToObject.Get());
            if (!wanted || !objectsSet) break;
            if (const Modes::CameraMode* mode = CurrentMode()) oldParam0 = mode->Type();
            break;
        }
        case EventType::CustomMessage:
            if (Engine::GameObject* target = CustomObject.Get(); target && !StringParam0.empty())
                target->SendMessage(StringParam0);
            break;
    }
}

void CameraEvent2::ChangeParam(Config::Config& config) {
    const std::string set = config.GetCurrentMode();
    // The set's name is kept along with the key because another set may be current when the volume
    // is left; RestoreParam writes to this one.
    oldParam2 = set;
    if (StringParam0.empty()) return;
    const std::string& key = StringParam0;
    oldParam0 = key;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool:
            oldParam1 = config.GetBool(set, key);
            config.SetBool(set, key, ConfigParamBool);
            break;
        case ConfigValue::Range: ChangeNumber(config, set, key, ConfigParamFloat); break;
        case ConfigValue::Vector3: ChangeNumber(config, set, key, ConfigParamVector3); break;
        case ConfigValue::Vector2: ChangeNumber(config, set, key, ConfigParamVector2); break;
        case ConfigValue::String:
            oldParam1 = config.GetString(set, key);
            config.SetString(set, key, StringParam1);
            break;
        case ConfigValue::Selection:
            oldParam1 = config.GetSelection(set, key);
            config.SetSelection(set, key, StringParam1);
            break;
    }
}

void CameraEvent2::Exit(bool onTimeout, const Engine::Collider* collider) {
    // Leaving counts only for the collider that holds the volume, and only with RestoreOnExit.
    // With RestoreOnTimeout alone, walking out restores nothing and the trigger stays held until
    // the countdown ends.
    const bool restore =
        onTimeout ? RestoreOnTimeout : (RestoreOnExit && collider && collider == cameraTrigger.Get());
    // With neither way of restoring, the change stays and the volume is freed to fire again.
    if (!RestoreOnExit && !RestoreOnTimeout) cameraTrigger = nullptr;
    if (!restore) return;
    // Released before the restoring, so the volume can fire again even if RestoreParam throws, and
    // the countdown in Update stops.
    cameraTrigger = nullptr;
    switch (Type) {
        case EventType::ConfigParam:
            if (Config::Config* config = CurrentConfig()) RestoreParam(*config);
            break;
        case EventType::ConfigMode: {
            Config::Config* config = CurrentConfig();
            const std::string* saved = std::get_if<std::string>(&oldParam0);
            // Goes back only if the switch was reported as made and the saved set is not already
            // the current one.
            if (config && paramChanged && saved && *saved != config->GetCurrentMode()) config->SetCameraMode(*saved);
            break;
        }
        case EventType::LookAt: {
            const Modes::Type* saved = std::get_if<Modes::Type>(&oldParam0);
            CameraManager* manager = CameraManager::Instance();
            if (saved && manager && RestoreConfiguration && !RestoreConfigurationName.empty())
                manager->SetDefaultConfiguration(*saved, RestoreConfigurationName);
            break;
        }
        case EventType::CustomMessage:
            if (Engine::GameObject* target = CustomObject.Get(); target && !StringParam1.empty())
                target->SendMessage(StringParam1);
            break;
        case EventType::Effect: break;
    }
}

void CameraEvent2::RestoreParam(Config::Config& config) {
    const std::string* key = std::get_if<std::string>(&oldParam0);
    const std::string* set = std::get_if<std::string>(&oldParam2);
    // A monostate in oldParam1 means that no value was saved, so there is nothing to write back.
    if (!key || !set || std::holds_alternative<std::monostate>(oldParam1)) return;
    const ConfigValue kind = ConfigParamValueType;
    switch (kind) {
        case ConfigValue::Bool: config.SetBool(*set, *key, SavedAs<bool>(*this, oldParam1, kind)); break;
        case ConfigValue::String: config.SetString(*set, *key, SavedAs<std::string>(*this, oldParam1, kind)); break;
        case ConfigValue::Selection:
            config.SetSelection(*set, *key, SavedAs<std::string>(*this, oldParam1, kind));
            break;
        case ConfigValue::Range: RestoreNumber<float>(config, *set, *key); break;
        case ConfigValue::Vector3: RestoreNumber<Engine::Vector3>(config, *set, *key); break;
        case ConfigValue::Vector2: RestoreNumber<Engine::Vector2>(config, *set, *key); break;
    }
}

void CameraEvent2::Update() {
    const float dt = Engine::Time::deltaTime();
    Config::Config* config = CurrentConfig();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        const bool done = std::visit(
            [&](auto& tween) {
                // The ratio below counts up as timeout runs down: with a time of 2 and 0.5 left, t
                // is 1 - 0.25 = 0.75.
                tween.timeout -= dt;
                // A blend of no length lands at once (a ratio of 0 by 0 would write not-a-number).
                const float t = tween.time > 0.0f ? 1.0f - Engine::Mathf::Clamp01(tween.timeout / tween.time) : 1.0f;
                // The clock runs on without a configuration, so such a blend can expire without
                // being written.
                if (config) tween.Interpolate(*config, t);
                // Once the timer is below 0, t has been clamped to 1, so with a configuration
                // present the end value is written before the blend is dropped.
                return tween.timeout < 0.0f;
            },
            tweens[i]);
        if (done) {
            tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(i));
            break;  // the ones after it go on next frame
        }
    }
    if (cameraTrigger.Get() && RestoreOnTimeout) {
        restorationTimeout -= dt;
        // Exit clears cameraTrigger here, so the timeout restores once and then waits for the next
        // entry.
        if (restorationTimeout < 0.0f) Exit(true, cameraTrigger.Get());
    }
}

// Only queues the blend; the parameter first changes in Update. The overloads pick the tween type
// that matches the value.
void CameraEvent2::SmoothParam(const std::string& mode, const std::string& key, float from, float to, float time) {
    tweens.emplace_back(MakeTween<FloatTween>(mode, key, from, to, time));
}

void CameraEvent2::SmoothParam(const std::string& mode, const std::string& key, const Engine::Vector2& from,
                               const Engine::Vector2& to, float time) {
    tweens.emplace_back(MakeTween<Vector2Tween>(mode, key, from, to, time));
}

void CameraEvent2::SmoothParam(const std::string& mode, const std::string& key, const Engine::Vector3& from,
                               const Engine::Vector3& to, float time) {
    tweens.emplace_back(MakeTween<Vector3Tween>(mode, key, from, to, time));
}

}  // namespace Game::Character::Events
