// What a vehicle does when it touches something (collision damage to itself and to the vehicles it rams,
// breaking breakables, collision sounds), its paint, and the exit check that finds a free side to get out.
#include "game/vehicles/DrivableVehicle.h"

#include "game/city/world/ObjectBreaker.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <cmath>
#include <string_view>

using Game::World::ObjectBreaker;

namespace Game::Vehicle {

using Game::Character::CharacterController::DamageType;
using Game::GlobalComponent::TypeOfSound;

namespace {

// The collider can be gone by the time a contact is handled, so null comes back and both callers
// below drop the contact.
Engine::GameObject* OtherObject(const Engine::Collision& collision) {
    Engine::Collider* other = collision.collider();
    return other ? other->gameObject() : nullptr;
}

// The test is a case-sensitive prefix: "Body" and "BodyRed" pass, "body" and an empty slot do not.
bool BeginsWithBody(const std::shared_ptr<Engine::Material>& material) {
    return material && std::string_view(material->name()).substr(0, 4) == "Body";
}

}  // namespace

// Only the part of the velocity along the normal counts, so scraping along a wall scores low: a
// relative velocity of (20, 0, 5) against a normal of (-1, 0, 0) gives -20, and the 5 is ignored.
float DrivableVehicle::ImpactSpeed(const Engine::Collision& collision) {
    if (collision.contactCount() == 0) return 0.0f;
    return Engine::Vector3::Dot(collision.relativeVelocity(), collision.GetContact(0).normal());
}

void DrivableVehicle::OnCollisionEnter(const Engine::Collision& collision) {
    // This has to come first: it looks up the layer numbers that the comparisons below rely on,
    // and it lets contacts too soft to do damage still make a sound.
    Effects(collision);
    Engine::GameObject* other = OtherObject(collision);
    // Impacts of either sign are blows: the damage goes by the impact's size.
    const float impact = std::abs(ImpactSpeed(collision));
    // A collision without contacts has an impact of 0, so a SpeedForImpact above 0 also keeps
    // GetContact(0) below from running on an empty list.
    if (!other || impact < SpeedForImpact) return;
    const Engine::Vector3 point = collision.GetContact(0).point();
    // With the default numbers an impact of 7 is the first to hurt, for 70 points, and one of 12
    // costs 120.
    const float damage = impact * DamagePerSpeed;
    const int layer = other->layer();
    if (layer == bigDynamicLayerNumber_) {
        // Ramming a big dynamic body damages that body here, not this vehicle. OfPart may find no
        // status, which HitStatus ignores.
        VehicleStatus* rammed = VehicleStatus::OfPart(other);
        const Engine::Vector3 toPoint = point - transform()->position();
        const float distance = toPoint.magnitude();
        // The hit direction runs from this vehicle's origin to the contact; when the two coincide
        // it becomes zero instead of a division by almost nothing.
        HitStatus(rammed, damage, point, distance < 0.00001f ? Engine::Vector3::zero : toPoint / distance);
    }
    if (DamagingFromCollision &&
        (layer == complexStaticObjectLayerNumber_ || layer == staticObjectLayerNumber_ || layer == terrainLayerNumber_)) {
        HitStatus(GetVehicleStatus(), damage, point, collision.GetContact(0).normal().normalized());
    }
    // Only the hero's driving breaks things here. The body may sit on a parent of the touched
    // collider, and it is released from kinematic before the breaker gets it.
    if (playerDriving && layer == bBreakableLayerNumber) {
        if (auto* body = other->GetComponentInParent<Engine::RigidBody>()) {
            body->SetIsKinematic(false);
            if (ObjectBreaker* breaker = ObjectBreaker::instance()) breaker->breakNow(body->gameObject());
        }
    }
    // Each kind's own step sees only contacts that reached SpeedForImpact.
    OnCollisionSpecific(collision);
}

void DrivableVehicle::HitStatus(VehicleStatus* status, float damage, const Engine::Vector3& point,
                                const Engine::Vector3& hitVector) {
    if (!status) return;
    status->OnHit(DamageType::Collision, CurrentDriver.Get(), damage, point, hitVector, 0.0f);
}

void DrivableVehicle::Effects(const Engine::Collision& collision) { CollisionSound(collision, hitTimer, controller.Get()); }

// At most one sound plays per contact, picked by the other object's layer and the impact size. The
// timer is passed by reference, so a caller that is not a DrivableVehicle can keep its own.
void DrivableVehicle::CollisionSound(const Engine::Collision& collision, float& hitTimer, VehicleController* particles) {
    LookUpLayers();
    Engine::GameObject* other = OtherObject(collision);
    if (!other || collision.contactCount() == 0 || other->layer() == terrainLayerNumber_) return;
    auto* sounds = Game::GlobalComponent::PointSoundManager::Instance();
    if (!sounds) return;
    const float m = std::abs(ImpactSpeed(collision));
    const Engine::Vector3 point = collision.GetContact(0).point();
    const int layer = other->layer();
    if (m > relativeSpeedForHitSmallDynamic && layer == chatacterLayerNumber_) {
        auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        Game::Character::CharacterController::Player* hero = players ? players->Player.Get() : nullptr;
        // A hero in transformer form sounds like metal, not like a person.
        const bool robotCar = other->CompareTag("Player") && hero && hero->IsTransformer;
        sounds->PlaySoundAtPoint(point, robotCar ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
        return;
    }
    const TypeOfSound base = m >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit;
    TypeOfSound sound = TypeOfSound::None;
    if (layer == staticObjectLayerNumber_ || layer == complexStaticObjectLayerNumber_) {
        sound = base;
    } else if ((layer == bigDynamicLayerNumber_ && m > relativeSpeedForHitSmallDynamic) || layer == defaultLayerNumber_) {
        // Big dynamic bodies need an impact above 7 to get here, the default layer none; from 30
        // up both use the strong sound.
        sound = m >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHitCar;
    } else if (layer == smallDynamicLayerNumber_ && m > relativeSpeedForHitSmallDynamic) {
        if (Engine::RigidBody* body = collision.rigidbody()) {
            // A light body knocked about: a thump, no sparks.
            if (body->mass() < 5.0f && hitTimer <= 0.0f) {
                hitTimer = 1.0f;
                sounds->PlaySoundAtPoint(point, TypeOfSound::CarHitHuman);
            }
            // A small object with a rigid body ends here whether or not it thumped, so heavy ones
            // stay silent and none shows particles.
            return;
        }
        // Small objects without a rigid body share the same timer with the light ones, so a row of
        // them cannot sound at every contact.
        if (hitTimer > 0.0f) return;
        hitTimer = 1.0f;
        sound = base;
    }
    // Unlisted layers and hits too soft for their layer end here, without particles.
    if (sound == TypeOfSound::None) return;
    sounds->PlaySoundAtPoint(point, sound);
    if (particles) particles->Particles(collision);
}

// The random pick is kept in bodyMaterialIndex, so later calls return the same paint until the
// index is reset or no longer fits the list. Range must exclude its upper bound: three materials
// give 0 to 2.
std::shared_ptr<Engine::Material> DrivableVehicle::GetBodyMaterial() {
    if (BodyMaterials.empty()) return nullptr;
    if (bodyMaterialIndex < 0 || bodyMaterialIndex >= static_cast<int>(BodyMaterials.size()))
        bodyMaterialIndex = Engine::Random::Range(0, static_cast<int>(BodyMaterials.size()));
    return BodyMaterials[static_cast<std::size_t>(bodyMaterialIndex)];
}

// Without Tuning the vehicle keeps its paint. The multi variant does not test Tuning itself, so a
// direct call to it paints regardless.
void DrivableVehicle::ChangeBodyColor(const std::vector<Engine::Ref<Engine::Renderer>>& renderers) {
    if (!Tuning) return;
    if (multiMatRendersPaint) {
        ChangeBodyColorMulti(renderers);
        return;
    }
    const std::shared_ptr<Engine::Material> body = GetBodyMaterial();
    if (!body) return;
    for (const auto& ref : renderers)
        if (Engine::Renderer* renderer = ref.Get()) PaintRenderer(*renderer, body, false);
}

void DrivableVehicle::ChangeBodyColorMulti(const std::vector<Engine::Ref<Engine::Renderer>>& renderers) {
    const std::shared_ptr<Engine::Material> body = GetBodyMaterial();
    if (!body) return;
    for (const auto& ref : renderers)
        if (Engine::Renderer* renderer = ref.Get()) PaintRenderer(*renderer, body, true);
}

// The list is fetched, edited and set back as a whole. For Glass, BodyRed, Trim, BodyDoor the
// shared way paints slots 1 and 3, the other way only slot 3. Among several slots, a later repaint
// finds a painted one by name only if the new material's name also begins with "Body".
void DrivableVehicle::PaintRenderer(Engine::Renderer& renderer, const std::shared_ptr<Engine::Material>& material,
                                    bool shared) {
    std::vector<std::shared_ptr<Engine::Material>> list = shared ? renderer.sharedMaterials() : renderer.materials();
    if (list.empty()) return;
    // A lone material is replaced whatever its name.
    if (list.size() == 1) {
        list[0] = material;
    } else if (shared) {
        // Every body slot of a shared list.
        for (auto& slot : list)
            if (BeginsWithBody(slot)) slot = material;
    } else {
        // The last body slot of the renderer's own list (the first slot when none is named so).
        std::size_t index = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (BeginsWithBody(list[i])) index = i;
        list[index] = material;
    }
    if (shared) {
        renderer.SetSharedMaterials(std::move(list));
    } else {
        renderer.SetMaterials(std::move(list));
    }
}

void DrivableVehicle::randomizePaintJob() {
    // An index of -1 is out of range, which makes GetBodyMaterial draw again; the draw may land on
    // the same paint.
    bodyMaterialIndex = -1;
    ChangeBodyColor(BodyRenderers);
}

// Exits are tried in the order left, right, up. The offset is a world-space displacement and is
// filled in even when the left side is free.
bool DrivableVehicle::IsDoorBlockedOffset(int blockedLayerMask, Engine::Transform* driver, Engine::Vector3& offset,
                                          bool horizontalCheckOnly) {
    (void)driver;
    const Engine::Transform* t = transform();
    const VehicleSpecific* parts = VehicleSpecificPrefab.Get();
    const float height = parts ? parts->MaxHeight : 0.0f;
    // The side rays start at half the vehicle's height along its own up axis, or at its origin
    // when no specific part is set.
    const Engine::Vector3 origin = t->position() + t->up() * (height * 0.5f);
    const Engine::Vector3 left = -t->right();
    const bool leftFree = !Engine::Physics::Raycast(origin, left, ExitLeftMinDistance, blockedLayerMask);
    bool bodyFree = true;
    if (!horizontalCheckOnly) {
        auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        Game::Character::CharacterController::Player* hero = players ? players->Player.Get() : nullptr;
        if (auto* capsule = hero ? hero->GetComponent<Engine::CapsuleCollider>() : nullptr) {
            const Engine::Transform* c = capsule->transform();
            const Engine::Vector3 top = c->position() + c->rotation() * capsule->center() + c->up() * (capsule->height() * 0.5f);
            // The ray runs down the hero's whole capsule: at a height of 2 it starts 1 above the
            // centre and ends 1 below. Without a hero or capsule this check counts as passed.
            bodyFree = !Engine::Physics::Raycast(top, -c->up(), capsule->height(), blockedLayerMask);
        }
    }
    if (leftFree && bodyFree) {
        offset = left * ExitLeftMinDistance;
        return false;
    }
    if (Engine::Physics::Raycast(origin, t->right(), ExitRightMinDistance, blockedLayerMask)) {
        // World up, not the vehicle's, so the driver is lifted even out of an overturned car, by 3
        // with the default distance.
        offset = Engine::Vector3::up * ExitUpMinDistance;
    } else {
        offset = t->right() * ExitRightMinDistance;
    }
    return true;
}

}  // namespace Game::Vehicle
