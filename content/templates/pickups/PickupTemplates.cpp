/*
 * Registers a builder function for each pickup under a template name, and lists those names for
 * the manager. One shared routine assembles the common object, a still body with a trigger and a
 * spinning shape, and each builder then fills in what sets its kind apart. Droppable pickups are
 * also recorded in a name list, which Names fills on demand by registering first. Collectibles go
 * straight to the template registry and so never enter that list.
 */
#include "content/templates/pickups/PickupTemplates.h"

#include "content/ProjectSettings.h"

#include "content/audio/SoundLibrary.h"

#include "game/economy/BodyArmorPickUp.h"
#include "game/economy/CollectionPickup.h"
#include "game/economy/PickUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <boost/describe/enum_to_string.hpp>

#include <array>
#include <functional>
#include <vector>

namespace Content {

namespace {

using Engine::GameObject;
using Game::Weapons::AmmoTypes;

// This list drives both the registered bullet templates and AmmoKinds, so adding a type here is
// enough to give it a template.
constexpr std::array kAmmo{AmmoTypes::mm9,    AmmoTypes::Magnum357,    AmmoTypes::NATO556mm, AmmoTypes::mm762, AmmoTypes::cal12,
                           AmmoTypes::Rocket, AmmoTypes::HomingRocket, AmmoTypes::Grenade,   AmmoTypes::Battery};

std::shared_ptr<Engine::Material> Paint(const Engine::Color& color) {
    // Creates a new material on each call, so recolouring one pickup leaves the others alone.
    auto material = Engine::Material::Create("Standard");
    material->SetColor(color);
    return material;
}

// The trigger the hero's sensor (or his car) runs into, and the shape that spins above it.
template <typename Kind>
Kind* Pickup(GameObject& root, Engine::PrimitiveType shape, const Engine::Vector3& size, const Engine::Color& color) {
    root.SetLayer(ProjectSettings::Layer("Default"));
    auto* body = root.AddComponent<Engine::RigidBody>();
    // Kinematic and without gravity, the body neither falls nor gets pushed away, yet still takes
    // part in trigger contacts.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* trigger = root.AddComponent<Engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.6f);
    // With centre and radius both 0.6, the sphere reaches from the root's origin up to 1.2, around
    // the same point the shape turns about.
    trigger->SetCenter({0.0f, 0.6f, 0.0f});
    GameObject* spin = GameObject::Create("RotateCenter", root.transform());
    spin->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    GameObject* look = GameObject::Create("Look", spin->transform());
    // The scale goes on the innermost object, so neither the trigger nor the spinning pivot is
    // stretched by it.
    look->transform()->SetLocalScale(size);
    look->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(shape));
    look->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Paint(color));
    Kind* kind = root.AddComponent<Kind>();
    kind->RotateCenter = spin;
    return kind;
}

std::vector<std::string>& AllNames() {
    // A static inside the function is created on first use, so the list is ready however early
    // registration runs.
    static std::vector<std::string> names;
    return names;
}

}  // namespace

std::span<const AmmoTypes> PickupTemplates::AmmoKinds() { return kAmmo; }

std::string PickupTemplates::Bullets(AmmoTypes type) {
    // The suffix is the enumerator's own name, so renaming an enumerator also renames its
    // template.
    return std::string("BulletsPickup_") + boost::describe::enum_to_string(type, "");
}

std::span<const char* const> PickupTemplates::Names() {
    static const std::vector<const char*> names = [] {
        RegisterTemplates();
        std::vector<const char*> out;
        // These pointers refer to strings inside AllNames and would dangle if that vector grew and
        // moved them. It holds because the list is complete at this point and the check in
        // RegisterTemplates stops it from being filled twice.
        for (const std::string& name : AllNames()) out.push_back(name.c_str());
        return out;
    }();
    return names;
}

void PickupTemplates::RegisterTemplates() {
    // Money stands for the whole set, so repeated calls do nothing. Another template registered
    // under that name beforehand would suppress all the rest.
    if (Engine::Templates::Has(Money)) return;
    using Game::PickUps::HealthPackType;
    auto add = [](std::string name, std::function<void(GameObject&)> build) {
        // The name is copied into the list before it is moved into the registry; the other way
        // round would record a moved-from string. The order of the add calls is the order Names
        // reports.
        AllNames().push_back(name);
        Engine::Templates::Register(std::move(name), std::move(build));
    };
    add(Money, [](GameObject& root) {
        Pickup<Game::PickUps::MoneyPickup>(root, Engine::PrimitiveType::Cylinder, {0.5f, 0.06f, 0.5f}, {1.0f, 0.82f, 0.1f, 1});
    });
    add(Energy, [](GameObject& root) {
        Pickup<Game::PickUps::EnergyPickup>(root, Engine::PrimitiveType::Capsule, {0.25f, 0.25f, 0.25f}, {0.95f, 0.8f, 0.15f, 1});
    });
    add(BodyArmor, [](GameObject& root) {
        Pickup<BodyArmorPickUp>(root, Engine::PrimitiveType::Cube, {0.45f, 0.55f, 0.2f}, {0.2f, 0.45f, 0.95f, 1});
    });
    const struct {
        const char* name;
        HealthPackType size;
        float scale;
    } packs[] = {{HealthSmall, HealthPackType::Small, 0.3f}, {HealthMedium, HealthPackType::Medium, 0.4f},
                 {HealthLarge, HealthPackType::Large, 0.55f}};
    for (const auto& pack : packs) {
        // The pack is captured by value because the array is local and gone by the time a builder
        // runs later.
        add(pack.name, [pack](GameObject& root) {
            Pickup<Game::PickUps::HealthPickup>(root, Engine::PrimitiveType::Cube, {pack.scale, pack.scale, pack.scale},
                                                {0.9f, 0.15f, 0.15f, 1})
                ->HealthPackType = pack.size;
        });
    }
    for (AmmoTypes type : kAmmo) {
        add(Bullets(type), [type](GameObject& root) {
            Pickup<Game::PickUps::BulletsPickup>(root, Engine::PrimitiveType::Cube, {0.4f, 0.25f, 0.3f}, {0.3f, 0.55f, 0.2f, 1})
                ->BulletType = type;
        });
    }
}

const char* PickupTemplates::Collectible(Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes type) {
    using Types = Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes;
    switch (type) {
        case Types::Biceps: return "CollectibleBiceps";
        case Types::Rope: return "CollectibleRope";
        case Types::Hook: return "CollectibleHook";
    }
    // Reached only by a value outside the enumerators, which is treated as Biceps.
    return "CollectibleBiceps";
}

void PickupTemplates::RegisterCollectibles() {
    using Types = Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes;
    // Rope acts as the marker for all three sets, which are registered together.
    if (Engine::Templates::Has(Collectible(Types::Rope))) return;
    const struct {
        Types type;
        Engine::PrimitiveType shape;
        Engine::Vector3 size;
        Engine::Color color;
    } sets[] = {{Types::Biceps, Engine::PrimitiveType::Capsule, {0.35f, 0.3f, 0.35f}, {0.95f, 0.45f, 0.2f, 1}},
                {Types::Rope, Engine::PrimitiveType::Cylinder, {0.55f, 0.12f, 0.55f}, {0.8f, 0.3f, 0.95f, 1}},
                {Types::Hook, Engine::PrimitiveType::Sphere, {0.45f, 0.45f, 0.45f}, {0.2f, 0.95f, 0.85f, 1}}};
    for (const auto& set : sets) {
        Engine::Templates::Register(Collectible(set.type), [set](GameObject& root) {
            auto* collectible = Pickup<Game::PickUps::CollectionPickup>(root, set.shape, set.size, set.color);
            collectible->CollectionType = set.type;
            // The sound is fetched when the builder runs, not at registration, so registering does
            // not depend on the sound library.
            collectible->collectionPickupSound = Audio::SoundLibrary::Get("PickupCollectible");
        });
    }
}

}  // namespace Content
