// The city's ambient sound zones under "Ambience": a sphere of birds and leaves over every park with a smaller
// one at its fountain (which fades the park down while the hero stands by the water), and a box of lapping
// water on the waterfront nearest the hero's start. Their sounds play on pooled objects under
// "Ambience/AudioSorses".
#include "content/audio/SoundLibrary.h"
#include "content/city/CityGenerator.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/interface/audio/AmbientSoundPoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::GlobalComponent::AmbientPoint;
using Game::GlobalComponent::AmbientSoundPoint;

constexpr const char* SoundObjectName = "AmbientSound";
constexpr float FountainRadius = 9.0f;
// The waterfront box reaches this far over the river from the bank.
constexpr float OverTheWater = 12.0f;

AmbientPoint Sound(const char* clip, float minVolume, float maxVolume) {
    AmbientPoint point;
    point.Name = clip;
    point.AmbientSound = Audio::SoundLibrary::Get(clip);
    point.MinVolume = minVolume;
    point.MaxVolume = maxVolume;
    return point;
}

AmbientSoundPoint* Zone(const std::string& name, Engine::Transform* parent, const Vector3& at, float radius) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(at);
    auto* zone = object->AddComponent<AmbientSoundPoint>();
    zone->SwitchingDistance = radius;
    zone->SoundPrefab = Engine::Templates::Get(SoundObjectName);
    return zone;
}

void Parks(const City::CityLayout& layout, Engine::Transform* root) {
    int n = 0;
    for (const City::Block& block : layout.blocks) {
        if (block.kind != City::BlockKind::Park) continue;
        const City::Area inner = block.area.Inset(City::CityMetrics::SidewalkWidth);
        const Vector3 centre{inner.centerX(), City::CityMetrics::CurbHeight + 1.0f, inner.centerZ()};
        AmbientSoundPoint* park = Zone("Park " + std::to_string(n++), root, centre, std::min(inner.width(), inner.depth()) * 0.5f);
        park->AmbientPoints.push_back(Sound("AmbientPark", 0.1f, 0.6f));
        AmbientSoundPoint* fountain = Zone("Fountain", park->transform(), centre, FountainRadius);
        fountain->AmbientPoints.push_back(Sound("AmbientFountain", 0.05f, 0.8f));
    }
}

void Waterfront(const City::CityLayout& layout, Engine::Transform* root, const Vector3& start) {
    const City::Block* nearest = nullptr;
    float best = INFINITY;
    for (const City::Block& block : layout.blocks) {
        if (block.kind != City::BlockKind::Riverside) continue;
        const float dx = block.area.centerX() - start.x, dz = block.area.centerZ() - start.z;
        if (dx * dx + dz * dz < best) best = dx * dx + dz * dz, nearest = &block;
    }
    if (!nearest) return;
    City::Area area = nearest->area;
    if (area.minZ >= City::CityMetrics::RiverNorthEdge()) {
        area.minZ -= OverTheWater;
    } else {
        area.maxZ += OverTheWater;
    }
    const Vector3 size{area.width(), 10.0f, area.depth()};
    const Vector3 centre{area.centerX(), City::CityMetrics::CurbHeight + 2.0f, area.centerZ()};
    // Heard from anywhere in the box: the sounds stand at its centre.
    AmbientSoundPoint* zone = Zone("Waterfront", root, centre, 0.5f * std::sqrt(size.x * size.x + size.z * size.z));
    zone->CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    zone->BoxRect = size;
    auto* trigger = zone->gameObject()->AddComponent<Engine::BoxCollider>();
    trigger->SetSize(size);
    trigger->SetIsTrigger(true);
    zone->BoxTrigger = trigger;
    zone->AmbientPoints.push_back(Sound("AmbientRiver", 0.0f, 0.7f));
}

}  // namespace

bool BuildAmbienceStep(GamePlayBuild& build) {
    Engine::Templates::Register(SoundObjectName, [](GameObject& root) {
        auto* source = root.AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        // Mostly placed, never lost at the far side of a big zone.
        source->SetSpatialBlend(0.6f);
        source->SetRolloffMode(Engine::AudioRolloffMode::Linear);
        source->SetMinDistance(8.0f);
    });
    static const City::CityLayout layout = City::CityGenerator::Generate();
    GameObject* root = GameObject::Create("Ambience");
    GameObject::Create(AmbientSoundPoint::PointsParetName, root->transform());
    Parks(layout, root->transform());
    const Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Vector3::zero;
    Waterfront(layout, root->transform(), start);
    return true;
}

}  // namespace Content
