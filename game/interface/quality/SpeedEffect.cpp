/*
 * Each frame the hero body's speed is turned into a pose for this object and its lines. Update
 * gets the body through HeroBody and compares its speed with the enabling threshold. Above it,
 * ZFor gives the holder's depth and the lines are shaken; otherwise just the holder's depth is
 * reset.
 */
#include "game/interface/quality/SpeedEffect.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace Game::GlobalComponent {

Engine::RigidBody* SpeedEffect::HeroBody() {
    using Game::Character::CharacterController::PlayerInteractionsManager;
    auto* hub = PlayerInteractionsManager::HasInstance() ? PlayerInteractionsManager::Instance() : nullptr;
    auto* hero = hub ? hub->Player() : nullptr;
    return hero ? hero->mainRigidbody.Get() : nullptr;
}

float SpeedEffect::ZFor(float v) const {
    // Equal or reversed thresholds return here too, which keeps the division below from a zero or
    // negative range.
    if (v <= velocityForEnableEffect || velocityForMaxEffect <= velocityForEnableEffect) return minZPos;
    const float clamped = std::clamp(v, velocityForEnableEffect, velocityForMaxEffect);
    // With the default fields, a speed of 12.5 gives (12.5 - 5) / 15 = 0.5, so z is -8 + 0.5 * 4 =
    // -6.
    const float share = std::clamp((clamped - velocityForEnableEffect) / (velocityForMaxEffect - velocityForEnableEffect), 0.0f, 1.0f);
    return minZPos + share * (maxZPos - minZPos);
}

void SpeedEffect::Update() {
    Engine::Transform* holder = transform();
    Engine::RigidBody* body = HeroBody();
    // A missing or inactive hero counts as standing still, so the holder goes back.
    const float v = body && body->gameObject()->activeInHierarchy() ? body->velocity().magnitude() : 0.0f;
    spUpdateV3 = holder->localPosition();
    if (v > velocityForEnableEffect) {
        spUpdateV3.z = ZFor(v);
        holder->SetLocalPosition(spUpdateV3);
        // The roll is about the camera's own view axis, so the lines keep pointing the way it looks.
        holder->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, Engine::Random::Range(-deltaRot, deltaRot)));
        for (const auto& ref : lines) {
            Engine::Transform* line = ref.Get();
            if (!line) continue;
            speedV3 = line->localPosition();
            // The offset starts from the fixed lineLocalZPos, not the line's current z, so the
            // jitter never adds up over frames.
            speedV3.z = lineLocalZPos + Engine::Random::Range(-deltaZ, deltaZ);
            line->SetLocalPosition(speedV3);
        }
        return;
    }
    spUpdateV3.z = minZPos;
    holder->SetLocalPosition(spUpdateV3);
}

}  // namespace Game::GlobalComponent
