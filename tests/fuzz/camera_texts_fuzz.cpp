// libFuzzer target of the camera configuration texts ("Config/" + a store's class name): whatever the text, a
// store reads it or rejects it as a whole; the cameras' reads of every built-in parameter, by its built-in kind,
// in every set the store then holds, never raise; and an accepted store writes a text that reads back the same.
#include "tests/fuzz/FuzzProfile.h"

#include "game/camera/CarConfig.h"
#include "game/camera/CollisionConfig.h"
#include "game/camera/ThirdPersonConfigBIG.h"

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

using namespace Game::Character::Config;

namespace {

// Reads every parameter of `builtIn` in the current set as the cameras read it (an Engine::Error escaping is a
// finding: the camera would fail every frame).
void ReadAsTheCamerasDo(const Config& store, const ParamSet& builtIn) {
    for (const auto& [name, param] : builtIn.entries()) {
        switch (param->Type()) {
            case ConfigValue::Bool: (void)store.GetBool(name); break;
            case ConfigValue::Range:
                (void)store.GetFloat(name);
                (void)store.GetFloatMin(name);
                (void)store.GetFloatMax(name);
                break;
            case ConfigValue::Vector3: (void)store.GetVector3(name); break;
            case ConfigValue::Vector2: (void)store.GetVector2(name); break;
            case ConfigValue::String: (void)store.GetString(name); break;
            case ConfigValue::Selection: (void)store.GetSelection(name); break;
        }
    }
}

template <typename Store>
std::string Load(const std::string& text) {
    Engine::GameObject* object = Engine::GameObject::Create("Config");
    object->SetActive(false);
    auto* store = object->AddComponent<Store>();
    store->ResourceAsset = text;
    object->SetActive(true);
    const Config::Sets builtIn = Store::BuiltInSets();
    std::vector<std::string> names;
    for (const auto& [name, set] : store->Params) names.push_back(name);
    for (const std::string& name : names) {
        store->SetCameraMode(name);
        for (int i = 0; i < 3; ++i) store->BlendStep();
        ReadAsTheCamerasDo(*store, builtIn.front().second);
    }
    return store->SerializeText();
}

template <typename Store>
void ReadAndWriteBack(const std::string& text) {
    const std::string written = Load<Store>(text);
    if (Load<Store>(written) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StartOnce();
    const std::string text(Fuzz::Text(data, size));
    ReadAndWriteBack<ThirdPersonConfigBIG>(text);
    ReadAndWriteBack<CarConfig>(text);
    ReadAndWriteBack<CollisionConfig>(text);
    Engine::Runtime::Reset();
    return 0;
}
