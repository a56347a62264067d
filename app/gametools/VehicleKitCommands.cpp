/*
 * Runs the vehicle kit on templates and reports the outcome. RunVehicleKit makes a copy of a
 * model, converts it to one of three kinds, and both prints and saves the result as JSON, built by
 * Tree walking the objects and Describe picking the fields for a component. RunCarCheck measures a
 * copy of a template with QVK_Debug, compares it with typical values and tells what the repair
 * commands would touch. Both switch preferences to memory first and work on instantiated cars, not
 * on the car templates themselves.
 */
#include "app/gametools/VehicleKitCommands.h"

#include "app/gametools/ToolError.h"
#include "app/gametools/ToolScene.h"
#include "content/templates/vehiclekit/VehicleKitTemplates.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gizmos.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "game/tools/vehiclekit/QVK_DataObject.h"
#include "game/tools/vehiclekit/QVK_Debug.h"
#include "game/tools/vehiclekit/QVK_Extensions.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSpecific.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace GameTools {

namespace {

using Engine::GameObject;
using Game::Tools::QVK_DataObject;
using Game::Tools::QVK_Extensions;
using nlohmann::ordered_json;

ordered_json Vec(const Engine::Vector3& v) {
    // Rounds to four decimals so that tiny float differences do not show in the JSON: 0.123456
    // becomes 1234.56, then 1235, then 0.1235.
    auto round = [](float x) { return std::round(static_cast<double>(x) * 10000.0) / 10000.0; };
    return ordered_json::array({round(v.x), round(v.y), round(v.z)});
}

std::string NameOf(const Engine::Object* o) { return o ? o->name() : std::string(); }

// The first cast that fits decides which fields are written; a component that fits none is
// recorded by its type name alone. A new case for a derived type has to stand before the one for
// its base.
ordered_json Describe(const Engine::Component& c) {
    ordered_json j;
    j["type"] = std::string(c.typeName());
    if (auto* box = dynamic_cast<const Engine::BoxCollider*>(&c)) {
        j["center"] = Vec(box->center());
        j["size"] = Vec(box->size());
        j["isTrigger"] = box->isTrigger();
        j["material"] = box->sharedMaterial() ? box->sharedMaterial()->name() : "";
    } else if (auto* wheel = dynamic_cast<const Engine::WheelCollider*>(&c)) {
        j["radius"] = std::round(static_cast<double>(wheel->radius()) * 10000.0) / 10000.0;
    } else if (auto* steer = dynamic_cast<const Game::Vehicle::SteeringWheels*>(&c)) {
        for (const auto& w : steer->Wheels) j["Wheels"].push_back(w.Get() ? PathOf(*w->transform()) : "");
        // Pushing onto a missing key creates the array, so with no wheels the key would be absent;
        // this writes an empty list instead.
        if (steer->Wheels.empty()) j["Wheels"] = ordered_json::array();
    } else if (auto* car = dynamic_cast<const Game::Vehicle::DrivableVehicle*>(&c)) {
        j["SimpleModel"] = car->SimpleModel.Get() ? PathOf(*car->SimpleModel->transform()) : "";
        j["BodyRenderers"] = car->BodyRenderers.size();
        j["BodyMaterials"] = car->BodyMaterials.size();
        j["VehicleSpecificPrefab"] = NameOf(car->VehicleSpecificPrefab.Get());
    } else if (auto* wreck = dynamic_cast<const Game::Vehicle::DestroyedCar*>(&c)) {
        j["WheelPushStrength"] = wreck->WheelPushStrength;
        // Goes over both wheel lists by address, and the address then picks the key. A missing
        // wheel is kept as an empty name, so positions in the list still match.
        for (const auto* side : {&wreck->LeftWheels, &wreck->RightWheels}) {
            ordered_json names = ordered_json::array();
            for (const auto& w : *side) names.push_back(NameOf(w.Get() ? w->gameObject() : nullptr));
            j[side == &wreck->LeftWheels ? "LeftWheels" : "RightWheels"] = names;
        }
    } else if (auto* spec = dynamic_cast<const Game::Vehicle::CarSpecific*>(&c)) {
        j["NameStr"] = spec->NameStr;
        j["BodyRenderers"] = spec->BodyRenderers.size();
        j["CarAnimator"] = spec->CarAnimator.Get() ? PathOf(*spec->CarAnimator->transform()) : "";
    } else if (auto* r = dynamic_cast<const Engine::Renderer*>(&c)) {
        ordered_json materials = ordered_json::array();
        for (const auto& m : r->sharedMaterials()) materials.push_back(m ? m->name() : "");
        j["materials"] = materials;
    }
    return j;
}

// Recurses through the children in their order, so the JSON nests the way the objects do.
// Transform is left out of the components because the position and children already stand for it.
ordered_json Tree(const Engine::Transform& t) {
    ordered_json j;
    j["name"] = t.gameObject()->name();
    j["position"] = Vec(t.position());
    j["layer"] = t.gameObject()->layer();
    ordered_json components = ordered_json::array();
    for (Engine::Component* c : t.gameObject()->GetComponents<Engine::Component>())
        if (c->typeName() != "Transform") components.push_back(Describe(*c));
    j["components"] = components;
    ordered_json children = ordered_json::array();
    for (int i = 0; i < t.childCount(); ++i) children.push_back(Tree(*t.GetChild(i)));
    j["children"] = children;
    return j;
}

// The kit's copies with all their settings, which the game leaves undone.
struct EditorCopier {
    EditorCopier() {
        // The hook is shared by the whole kit: while it is set, a copied component is a clone of
        // the original, added to the target.
        QVK_Extensions::copier() = [](const Engine::Component& original, GameObject& target) { target.AddComponent(original.EngineClone()); };
    }
    // Clears the hook rather than restoring an earlier one, so two of these must not overlap.
    ~EditorCopier() { QVK_Extensions::copier() = nullptr; }
};

GameObject* Model(const std::string& name) {
    const auto models = Content::VehicleKit::VehicleKitTemplates::Models();
    // The name is checked against the kit's own list, so a template that exists but is not a model
    // is refused as well.
    if (std::find(models.begin(), models.end(), name) == models.end()) {
        std::string known;
        for (const char* m : models) known += (known.empty() ? "\"" : ", \"") + std::string(m) + "\"";
        throw ToolError(fmt::format("unknown model \"{}\"; the models are {}", name, known));
    }
    // Works on a copy, since the conversions below change or take apart the model they are given.
    GameObject* model = Engine::Object::Instantiate(Engine::Templates::Get(name));
    model->SetName(name);
    return model;
}

}  // namespace

int RunVehicleKit(const std::string& modelName, const std::string& kind, const OutputFolder& out) {
    Engine::Prefs::UseInMemory();
    const std::string file = modelName + "." + kind + ".json";
    out.Resolve(file);  // a name leaving the folder is refused before anything is built
    GameObject* model = Model(modelName);
    // This is the template's own data object, not a copy, so a change made to it would reach later
    // users of the template.
    auto* data = Engine::Templates::Get(Content::VehicleKit::VehicleKitTemplates::DataObject)->GetComponent<QVK_DataObject>();
    // Must live through the kit calls below. Its destructor clears the hook on a normal return and
    // on a throw alike.
    const EditorCopier copier;
    GameObject* result = nullptr;
    if (kind == "traffic") {
        result = QVK_DataObject::makeTrafficMain(model, *data, nullptr, nullptr);
    } else if (kind == "specific") {
        // The play test's step, with the kit's animated door.
        for (int i = model->transform()->childCount() - 1; i >= 1; --i)
            Engine::Object::DestroyImmediate(model->transform()->GetChild(i)->gameObject());
        result = Engine::Object::Instantiate(data->specificCar_data.specificCarPrefab.Get(), model->transform()->position(),
                                             model->transform()->rotation());
        result->SetName(modelName + "_" + data->specificCar_data.prefix);
        // Searched after the removal, so a door is found only in what is left of the model.
        Engine::Transform* door = QVK_Extensions::FindChildRecursiveContainsZ(model->transform(), "door");
        QVK_DataObject::makeThisSpecific_optimized(model, result, door, data->specificCar_data.animDoorPrefab.Get());
    } else if (kind == "wreck") {
        // Converts the model in place, so the result is the same object, unlike the branch above,
        // which fills a new one.
        data->destruction_data.convertCar(model);
        result = model;
    } else {
        throw ToolError(fmt::format("unknown kind \"{}\"; the kinds are \"traffic\", \"specific\", \"wreck\"", kind));
    }
    if (!result) throw ToolError(fmt::format("the vehicle kit made no car of \"{}\"", modelName));
    const std::string json = Tree(*result->transform()).dump(2);
    fmt::print("{}\n", json);
    // Reached only after the conversion and the JSON have succeeded, so a refused kind or a failed
    // conversion leaves no file.
    out.Write(file, json + "\n");
    return 0;
}

int RunCarCheck(const std::string& templateName) {
    Engine::Prefs::UseInMemory();
    if (!Engine::Templates::Has(templateName)) throw ToolError(fmt::format("unknown template \"{}\"", templateName));
    GameObject* car = Engine::Object::Instantiate(Engine::Templates::Get(templateName));
    car->SetName(templateName);
    auto* check = car->AddComponent<Game::Tools::QVK_Debug>();
    // The pass has to come before the rows below, which read the measurements from the component.
    Engine::Gizmos::RunPass(*car);
    auto row = [](const char* what, float value, const std::string& typical, bool inside) {
        fmt::print("carcheck: {:<12} {:7.3f}  typical {}{}\n", what, value, typical, inside ? "" : "  (outside)");
    };
    // Both ends count as inside, so a value equal to a limit is not marked.
    const auto within = [](float v, Engine::Vector2 range) { return v >= range.x && v <= range.y; };
    if (!check->wheels.Get()) fmt::print("carcheck: no \"Wheels\", \"wheels\" or \"WHEELS\" child: the wheels are not measured\n");
    // The wheelbase has a single typical value and no range, so it is passed as inside and never
    // marked.
    row("wheelbase", check->wheelBaseDist, fmt::format("{:.2f}", check->avgF_wbDist), true);
    row("radius", check->wheelRadius, fmt::format("{:.2f} to {:.2f} ({:.3f})", check->avgWheelRadius().x, check->avgWheelRadius().y, check->avgF_radius),
        within(check->wheelRadius, check->avgWheelRadius()));
    row("width", check->carWidth, fmt::format("{:.2f} to {:.2f} ({:.2f})", check->avgCarWidth.x, check->avgCarWidth.y, check->avgF_width),
        within(check->carWidth, check->avgCarWidth));
    row("length", check->carLength, fmt::format("{:.3f} to {:.3f} ({:.2f})", check->avgCarLength_.x, check->avgCarLength_.y, check->avgF_length),
        within(check->carLength, check->avgCarLength_));

    // What its commands would repair; nothing is changed here.
    if (Engine::Transform* wheels = check->wheels.Get()) {
        int surplus = 0;
        // Starts at child 1 because the first wheel keeps its collider: four wheels with colliders
        // give 3.
        for (int i = 1; i < wheels->childCount(); ++i) surplus += wheels->GetChild(i)->GetComponent<Engine::WheelCollider>() ? 1 : 0;
        fmt::print("carcheck: copyWheelsCol would remove {} wheel colliders (every wheel's but the first), once WC is chosen\n", surplus);
        // The max keeps the count at 0 when there are no wheels, where the subtraction would give
        // -1.
        fmt::print("carcheck: replaceWheelsWithFirstOne would replace {} wheels by copies of \"{}\"\n", std::max(0, wheels->childCount() - 1),
                   wheels->childCount() > 0 ? wheels->GetChild(0)->gameObject()->name() : "");
        // Steps through the odd places 1, 3, 5 and so on, which are the ones reported as right
        // wheels.
        for (int i = 1; i < wheels->childCount(); i += 2) {
            const Engine::Transform* w = wheels->GetChild(i);
            const float y = w->localEulerAngles().y;
            // Adds half a turn and wraps at 360: 90 becomes 270, and 270 becomes 450 and then 90.
            fmt::print("carcheck: rotateRightWheels would turn \"{}\" from {:.0f} to {:.0f} degrees\n", w->gameObject()->name(), y,
                       std::fmod(std::fmod(y, 360.0f) + 180.0f, 360.0f));
        }
    }
    if (car->transform()->childCount() > 0) {
        // The car's first child is taken as the body, whatever its name, so the order of the
        // children matters.
        const GameObject* body = car->transform()->GetChild(0)->gameObject();
        fmt::print("carcheck: changeBodyLayer would move \"{}\" and its children from layer {} to 13\n", body->name(), body->layer());
    }
    return 0;
}

}  // namespace GameTools
