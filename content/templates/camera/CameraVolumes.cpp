/*
 * Turns a generated city layout into trigger boxes that change the camera and glass boxes it can
 * see through, all under one root object. Build walks the blocks and then the bridge decks; for
 * parks, ports and decks it has Volume make a bare trigger box and then fills in the event on it,
 * through BlendRange or by hand. Plazas get no trigger, only two pavilions that share one
 * material. The result holds plain pointers to objects living in the scene, so they are good only
 * as long as those objects.
 */
#include "content/templates/camera/CameraVolumes.h"

#include "content/ProjectSettings.h"

#include "game/camera/CameraEvent2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <memory>

namespace Content {

namespace {

using City::Area;
using City::BlockKind;
using Game::Character::Events::CameraEvent2;
using Game::Character::Events::EventType;

constexpr float VolumeBottom = -2.0f;  // below the bridge decks
constexpr float VolumeTop = 40.0f;     // above where the camera follows a climbing hero

// The event comes back with its fields at their defaults, so the caller has to set at least its
// Type. The area gives the footprint; the height is the same for every volume.
CameraEvent2* Volume(const char* name, const Area& area, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent->transform());
    object->SetLayer(ProjectSettings::Layer("CameraTrigger"));
    object->SetIsStatic(true);
    // The box is centred on its object, so the object goes midway between the two heights: -2 and
    // 40 give a centre at y = 19 and a box 42 high.
    object->transform()->SetPosition(
        Engine::Vector3(area.centerX(), (VolumeBottom + VolumeTop) * 0.5f, area.centerZ()));
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize(Engine::Vector3(area.width(), VolumeTop - VolumeBottom, area.depth()));
    // As a trigger the box only reports overlaps; a solid one would stand in the way over the
    // whole block.
    box->SetIsTrigger(true);
    return object->AddComponent<CameraEvent2>();
}

// Sets up a volume that moves one named camera parameter to the value over the given seconds.
// RestoreOnExit undoes it on leaving; without it the park's distance would stay with the camera
// across the city.
void BlendRange(CameraEvent2& volume, const char* parameter, float value, float seconds) {
    volume.Type = EventType::ConfigParam;
    volume.StringParam0 = parameter;
    volume.ConfigParamValueType = Game::Character::Config::ConfigValue::Range;
    volume.ConfigParamFloat = value;
    volume.SmoothFloatParams = true;
    volume.SmoothTimeout = seconds;
    volume.RestoreOnExit = true;
}

// The point given is the middle of the footprint on the ground.
Engine::GameObject* Pavilion(const Engine::Vector3& at, const std::shared_ptr<Engine::Material>& glass,
                             Engine::GameObject* parent) {
    const Engine::Vector3 size(4.0f, 2.6f, 1.4f);
    Engine::GameObject* object = Engine::GameObject::Create("GlassPavilion", parent->transform());
    object->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    object->SetTag(ProjectSettings::Tag("CameraTransparent"));
    object->SetIsStatic(true);
    // The cube is centred on its origin, so it is lifted by half its height, 1.3, to stand on the
    // point instead of sinking into it.
    object->transform()->SetPosition(at + Engine::Vector3::up * (size.y * 0.5f));
    object->transform()->SetLocalScale(size);
    object->AddComponent<Engine::BoxCollider>();
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(Engine::PrimitiveType::Cube));
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(glass);
    return object;
}

}  // namespace

CameraVolumeObjects CameraVolumes::Build(const City::CityLayout& city) {
    CameraVolumeObjects out;
    out.root = Engine::GameObject::Create("CameraVolumes");
    // One glass for every pavilion of this scene: fading one fades them all, and a new load starts clear.
    auto glass = Engine::Material::Create("Transparent/Diffuse");
    glass->SetColor(Engine::Color(0.55f, 0.78f, 0.86f, 1.0f));

    for (const City::Block& block : city.blocks) {
        switch (block.kind) {
            case BlockKind::Park: {
                CameraEvent2* park = Volume("ParkCameraVolume", block.area, out.root);
                BlendRange(*park, "Distance", ParkDistance, 1.0f);
                out.volumes.push_back(park);
                break;
            }
            case BlockKind::Port: {
                CameraEvent2* port = Volume("PortCameraVolume", block.area, out.root);
                // An effect event names what to play instead of a parameter, so BlendRange is not
                // used and there is no value to blend or restore.
                port->Type = EventType::Effect;
                port->CameraEffect = Game::Character::CameraEffects::Type::Earthquake;
                out.volumes.push_back(port);
                break;
            }
            case BlockKind::Plaza: {
                const Area& a = block.area;
                // A plaza centred at x = 100, z = 50 gets pavilions at x = 80 and x = 120, both at
                // z = 38, standing at curb height.
                for (float side : {-20.0f, 20.0f}) {
                    const Engine::Vector3 at(a.centerX() + side, City::CityMetrics::CurbHeight, a.centerZ() - 12.0f);
                    out.seeThrough.push_back(Pavilion(at, glass, out.root));
                }
                break;
            }
            default: break;
        }
    }
    // Decks are listed apart from the blocks, so they need their own pass.
    for (const Area& deck : city.bridgeDecks) {
        CameraEvent2* bridge = Volume("BridgeCameraVolume", deck, out.root);
        BlendRange(*bridge, "FOV", BridgeFov, 0.8f);
        out.volumes.push_back(bridge);
    }
    return out;
}

}  // namespace Content
