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

Config::Config* CurrentConfig() {
    const Modes::CameraMode* mode = CurrentMode();
    return mode ? mode->Configuration() : nullptr;
}

template <typename T>
const T& SavedAs(const CameraEvent2& volume, const CameraEvent2::Saved& saved, ConfigValue kind) {
    if (const T* value = std::get_if<T>(&saved)) return *value;
    throw Engine::Error(fmt::format("CameraEvent2 on \"{}\": the saved value is not a {} parameter's value",
                                    volume.name(), Config::ConfigValueName(kind)));
}

}  // namespace

void CameraEvent2::FloatTween::Interpolate(Config::Config& config, float t) const {
    config.SetFloat(mode, key, Interpolation::LerpS(t0, t1, t));
}

void CameraEvent2::Vector2Tween::Interpolate(Config::Config& config, float t) const {
    const Engine::Vector2 v = Interpolation::LerpS(t0, t1, t);
    config.SetVector2(mode, key, v.x, v.y);
}

void CameraEvent2::Vector3Tween::Interpolate(Config::Config& config, float t) const {
    const Engine::Vector3 v = Interpolation::LerpS(t0, t1, t);
    config.SetVector3(mode, key, v.x, v.y, v.z);
}

void CameraEvent2::OnTriggerEnter(Engine::Collider& other) {
    const Engine::GameObject* object = other.gameObject();
    if (!object) return;
    if (object->GetComponent<CameraTrigger>()) {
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
            oldParam0 = config->GetCurrentMode();
            if (config->GetCurrentMode() != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
            break;
        }
        case EventType::LookAt: {
            const bool wanted = LookAtFrom || LookAtTo;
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
    oldParam2 = set;
    if (StringParam0.empty()) return;
    const std::string& key = StringParam0;
    oldParam0 = key;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool:
            oldParam1 = config.GetBool(set, key);
            config.SetBool(set, key, ConfigParamBool);
            break;
        case ConfigValue::Range: {
            const float old = config.GetFloat(set, key);
            oldParam1 = old;
            if (SmoothFloatParams) {
                SmoothParam(set, key, old, ConfigParamFloat, SmoothTimeout);
            } else {
                config.SetFloat(set, key, ConfigParamFloat);
            }
            break;
        }
        case ConfigValue::Vector3: {
            const Engine::Vector3 old = config.GetVector3(set, key);
            oldParam1 = old;
            if (SmoothFloatParams) {
                SmoothParam(set, key, old, ConfigParamVector3, SmoothTimeout);
            } else {
                config.SetVector3(set, key, ConfigParamVector3.x, ConfigParamVector3.y, ConfigParamVector3.z);
            }
            break;
        }
        case ConfigValue::Vector2: {
            const Engine::Vector2 old = config.GetVector2(set, key);
            oldParam1 = old;
            if (SmoothFloatParams) {
                SmoothParam(set, key, old, ConfigParamVector2, SmoothTimeout);
            } else {
                config.SetVector2(set, key, ConfigParamVector2.x, ConfigParamVector2.y);
            }
            break;
        }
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
    const bool restore =
        onTimeout ? RestoreOnTimeout : (RestoreOnExit && collider && collider == cameraTrigger.Get());
    if (!RestoreOnExit && !RestoreOnTimeout) cameraTrigger = nullptr;
    if (!restore) return;
    cameraTrigger = nullptr;
    switch (Type) {
        case EventType::ConfigParam:
            if (Config::Config* config = CurrentConfig()) RestoreParam(*config);
            break;
        case EventType::ConfigMode: {
            Config::Config* config = CurrentConfig();
            const std::string* saved = std::get_if<std::string>(&oldParam0);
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
    if (!key || !set || std::holds_alternative<std::monostate>(oldParam1)) return;
    const ConfigValue kind = ConfigParamValueType;
    switch (kind) {
        case ConfigValue::Bool: config.SetBool(*set, *key, SavedAs<bool>(*this, oldParam1, kind)); break;
        case ConfigValue::String: config.SetString(*set, *key, SavedAs<std::string>(*this, oldParam1, kind)); break;
        case ConfigValue::Selection:
            config.SetSelection(*set, *key, SavedAs<std::string>(*this, oldParam1, kind));
            break;
        case ConfigValue::Range: {
            const float old = SavedAs<float>(*this, oldParam1, kind);
            if (SmoothFloatParams) {
                SmoothParam(*set, *key, config.GetFloat(*set, *key), old, SmoothTimeout);
            } else {
                config.SetFloat(*set, *key, old);
            }
            break;
        }
        case ConfigValue::Vector3: {
            const Engine::Vector3 old = SavedAs<Engine::Vector3>(*this, oldParam1, kind);
            if (SmoothFloatParams) {
                SmoothParam(*set, *key, config.GetVector3(*set, *key), old, SmoothTimeout);
            } else {
                config.SetVector3(*set, *key, old.x, old.y, old.z);
            }
            break;
        }
        case ConfigValue::Vector2: {
            const Engine::Vector2 old = SavedAs<Engine::Vector2>(*this, oldParam1, kind);
            if (SmoothFloatParams) {
                SmoothParam(*set, *key, config.GetVector2(*set, *key), old, SmoothTimeout);
            } else {
                config.SetVector2(*set, *key, old.x, old.y);
            }
            break;
        }
    }
}

void CameraEvent2::Update() {
    const float dt = Engine::Time::deltaTime();
    Config::Config* config = CurrentConfig();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        const bool done = std::visit(
            [&](auto& tween) {
                tween.timeout -= dt;
                // A blend of no length lands at once (a ratio of 0 by 0 would write not-a-number).
                const float t = tween.time > 0.0f ? 1.0f - Engine::Mathf::Clamp01(tween.timeout / tween.time) : 1.0f;
                if (config) tween.Interpolate(*config, t);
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
        if (restorationTimeout < 0.0f) Exit(true, cameraTrigger.Get());
    }
}

void CameraEvent2::SmoothParam(const std::string& mode, const std::string& key, float from, float to, float time) {
    FloatTween tween;
    tween.mode = mode;
    tween.key = key;
    tween.time = time;
    tween.timeout = time;
    tween.t0 = from;
    tween.t1 = to;
    tweens.emplace_back(std::move(tween));
}

void CameraEvent2::SmoothParam(const std::string& mode, const std::string& key, const Engine::Vector2& from,
                               const Engine::Vector2& to, float time) {
    Vector2Tween tween;
    tween.mode = mode;
    tween.key = key;
    tween.time = time;
    tween.timeout = time;
    tween.t0 = from;
    tween.t1 = to;
    tweens.emplace_back(std::move(tween));
}

void CameraEvent2::SmoothParam(const std::string& mode, const std::string& key, const Engine::Vector3& from,
                               const Engine::Vector3& to, float time) {
    Vector3Tween tween;
    tween.mode = mode;
    tween.key = key;
    tween.time = time;
    tween.timeout = time;
    tween.t0 = from;
    tween.t1 = to;
    tweens.emplace_back(std::move(tween));
}

}  // namespace Game::Character::Events
