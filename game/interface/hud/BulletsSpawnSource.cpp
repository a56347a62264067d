/*
 * Fires a timed series of raycasts at a shield and animates the wall's response. Start checks the
 * references, takes the wall's material and launches the Shots routine. For each hit, Shots places
 * an impact effect and, if wallShaderHitting is set, writes the hit position and a fresh hitTime
 * to the material. Update then lowers that shared hitTime to zero, frame by frame.
 */
#include "game/interface/hud/BulletsSpawnSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Vector4.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Game::UI {

void BulletsSpawnSource::Start() {
    Engine::Transform* wall = forceShieldWall.Get();
    auto* renderer = wall ? wall->gameObject()->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer || !cubeTransform.Get() || !bulletEffect.Get()) {
        Engine::Log::Error("{}: the shield shots need a box, a wall with a renderer and an impact effect", gameObject()->name());
        return;
    }
    forceShieldMat = renderer->material();
    StartRoutine(Shots());
}

Engine::Routine BulletsSpawnSource::Shots() {
    // The size is read once before the first shot, while the box's position is read anew for each
    // one.
    const Engine::Vector3 size = cubeTransform->localScale();
    for (int shot = 0; shot < numSpawnPositions; ++shot) {
        co_await Engine::WaitSeconds(bulletDelay);
        Engine::Transform* box = cubeTransform.Get();
        Engine::Transform* wall = forceShieldWall.Get();
        Engine::GameObject* effect = bulletEffect.Get();
        // The objects may have been destroyed during the wait, so they are looked up again after
        // it and the series ends if one is gone.
        if (!box || !wall || !effect) co_return;
        const Engine::Vector3 c = box->position();
        // Offsets run along the world axes: a size.x of 4 spreads the shots up to 2 to either side
        // of the centre.
        const Engine::Vector3 from(c.x + Engine::Random::Range(-0.5f, 0.5f) * size.x, c.y + Engine::Random::Range(-0.5f, 0.5f) * size.y,
                                   c.z + Engine::Random::Range(-0.5f, 0.5f) * size.z);
        // The direction is this object's forward, not the box's or the wall's. A miss still uses
        // up one of the numSpawnPositions shots.
        if (!Engine::Physics::Raycast(from, transform()->forward(), hit, RayLength, Engine::Physics::AllLayers)) continue;
        if (wallShaderHitting && forceShieldMat) {
            // The shader receives the point in the wall's local space.
            const Engine::Vector3 local = wall->InverseTransformPoint(hit.point());
            forceShieldMat->SetVector("_HitPosition", Engine::Vector4(local.x, local.y, local.z, 0.0f));
            hitTime = HitStart;
            forceShieldMat->SetFloat("_HitTime", hitTime);
        }
        Engine::GameObject* impact = Engine::Object::Instantiate(effect, hit.point(), Engine::Quaternion::identity);
        if (impact) impact->transform()->SetRotation(Engine::Quaternion::LookRotation(wall->forward()));
    }
}

void BulletsSpawnSource::Update() {
    if (hitTime <= 0.0f || !forceShieldMat) return;
    // At 0.02 s a frame the value drops by 20, from 500 to 480. The clamp makes the last write
    // exactly 0, after which Update returns early until another hit.
    hitTime = std::max(0.0f, hitTime - HitFall * Engine::Time::deltaTime());
    forceShieldMat->SetFloat("_HitTime", hitTime);
}

}  // namespace Game::UI
