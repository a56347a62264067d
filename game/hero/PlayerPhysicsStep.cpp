// The hero's physics step: the controls, the movement state machine and its camera sets, stamina, swimming and
// drowning, the walk to a vehicle door, and the one Input handed to the animation controller.
#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/camera/InputManager.h"
#include "game/city/world/ObjectBreaker.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StatBar.h"
#include "game/hero/SurfaceSensor.h"
#include "game/interface/audio/SoundManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>

using Game::World::ObjectBreaker;

using Game::GlobalComponent::HelpfulAds::HelpfullAdsManager;
using Game::GlobalComponent::HelpfulAds::HelpfullAdsType;

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::DamageType;
using Game::Character::Input::InputManager;
using Game::Character::Input::InputType;
using Game::Character::Modes::CameraMode;

namespace {

// Share of full stamina below which the warning sounds and the bar blinks: with Max at 100 that is
// anything under 10.
constexpr float kStaminaWarningShare = 0.1f;
constexpr float kBreakSphereRadius = 2.5f;
// BreakSphereTest does its overlap query on one call in five. With a fixed step of 0.02 s that is
// one query every 0.1 s.
constexpr int kBreakSphereEvery = 5;

// The camera set that goes with a movement state.
const char* CameraSetOf(Player::MoveState state, const Game::Character::CharacterController::AttackState& attack) {
    switch (state) {
        case Player::MoveState::Default: return "Default";
        case Player::MoveState::Crouch: return "Crouch";
        case Player::MoveState::Sprint: return "Sprint";
        case Player::MoveState::FlyX: return "SuperFly";
        case Player::MoveState::FlySprint: return "SuperFlySprint";
        case Player::MoveState::Aim:
        case Player::MoveState::FlyAim:
            return attack.RangedAttackState != Game::Weapons::RangedAttackState::None ? "Aim" : "MeleeAim";
    }
    return "Default";
}

// Horizontal direction of v with length 1. A vector that points almost straight up or down has
// nothing left to normalise and gives zero, which avoids a division by a tiny length.
Engine::Vector3 Flat(const Engine::Vector3& v) {
    const Engine::Vector3 flat(v.x, 0.0f, v.z);
    return flat.magnitude() < 1e-5f ? Engine::Vector3::zero : flat.normalized();
}

}  // namespace

// Compares the world height, not the height above ground, with the controller's maxHigh. Without a
// controller there is no limit and the answer is false.
bool Player::ToHighToFly() const {
    const AnimationController* controller = animController.Get();
    return IsFlying() && controller && transform()->position().y > controller->maxHigh;
}

// Direction the hero should look in, never behind his back. When the camera faces against him, its
// forward is mirrored on the plane across his own forward: with hero (0,0,1) and camera
// (0.6,0,-0.8), d is -0.8 and the result is (0.6,0,0.8). Sideways and vertical parts are kept.
Engine::Vector3 Player::LookVector() const {
    const Engine::Vector3 hero = transform()->forward();
    const Engine::Transform* camera = cam.Get();
    if (!camera) return hero;
    const Engine::Vector3 f = camera->forward();
    const float d = Engine::Vector3::Dot(f, hero);
    return d < 0.0f ? f - hero * (2.0f * d) : f;
}

// Changes the base state but not the current one. The raised flag makes UpdateMoveState ignore
// sprint, aim and crouch until it has copied defMoveState into state.
void Player::flyFunc(bool val) {
    if (val) {
        defMoveState = MoveState::FlyX;
    } else {
        ResetMoveState();
    }
    needToSwitchDefMoveState = true;
}

void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    if (AnimationController* controller = animController.Get()) controller->ResetDrag();
}

// The negative amount is a change to the current stamina, not a new level. Restarting the delay
// holds back the refill in ProceedStamina after the jump.
void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::ShowFootOrFlyPanel(int subPanel) {
    // A scene without the on-screen controls (a tool, a test) has no panels to switch.
    if (ControlsPanelManager::Instance()) Controls::SetControlsSubPanel(ControlsType::Character, subPanel);
}

CameraMode* Player::CurrentCameraMode() const {
    Game::Character::CameraManager* cameras = Game::Character::CameraManager::Instance();
    return cameras ? cameras->GetCurrentCameraMode() : nullptr;
}

// --- the step ---------------------------------------------------------------------------------------------------

void Player::FixedUpdate() {
    Human::FixedUpdate();
    AnimationController* controller = animController.Get();
    const float dt = Engine::Time::fixedDeltaTime();
    // The damage is a rate per second, scaled by the step length, so it does not depend on how
    // often physics runs.
    if (controller && ToHighToFly())
        OnHit(DamageType::Instant, nullptr, controller->overHighDamagePerTic * dt, Engine::Vector3(), Engine::Vector3(), 0.0f);
    // Swim refreshes IsSwiming, which CheckDrowning reads, so it has to run first.
    Swim();
    IsDrowning = CheckDrowning();
    PlayWaterSplash();
    if (Remote()) return;

    mode = CurrentCameraMode();
    InputManager* controls = inputManager.Get();
    // The manager is looked up again on later steps as long as none was found. Until then the
    // lambda below reports every button as released and the move input stays zero.
    if (!controls) controls = inputManager = InputManager::Instance();
    auto held = [controls](InputType type) { return controls && controls->GetInput<bool>(type, false); };
    inputsXV.crouch = held(InputType::Crouch);
    inputsXV.moveInput = controls ? controls->GetInput<Engine::Vector2>(InputType::Move, Engine::Vector2()) : Engine::Vector2();
    inputsXV.sprint = held(InputType::Sprint);
    inputsXV.reset = held(InputType::Reset);
    inputsXV.jump = held(InputType::Jump);
    inputsXV.shootRope = held(InputType::ShootRope);
    inputsXV.fly = held(InputType::FlyY);

    ProceedStamina();
    Health.DoFixedUpdate();
    MoveToCarFunction(inputsXV.moveInput);
    // The walk ended in a vehicle: he sits, and the rest of this step is no longer his.
    if (!enabled()) return;
    Footsteps();

    // Forward and right input add up: a full diagonal (1,1) gives a length of about 1.41, which
    // would make him faster than straight ahead. Shorter vectors are left alone so a half-pushed
    // stick still moves him slowly.
    if (move.magnitude() > 1.0f) move = move.normalized();
    const bool walk = Controls::GetButton(Controls::Walk);
    // The walk button inverts the default pace. With WalkByDefault set, he moves at half speed
    // until the button is held; without it, holding the button halves the speed.
    move = move * ((walk != WalkByDefault) ? 0.5f : 1.0f);

    Game::Character::CameraManager* cameras = Game::Character::CameraManager::Instance();
    if (Dead && cameras) {
        // A mode that cannot be set is logged here, so the error does not cut off the rest of the
        // step, which still has to pass the death on to the animation controller.
        try {
            cameras->SetMode(Game::Character::Modes::Type::Dead);
        } catch (const Engine::Error& error) {
            Engine::Log::Error("{}: {}", name(), error.what());
        }
    }
    if (inputsXV.reset) {
        if (cameras) cameras->ResetCameraMode();
        Resurrect();
    }

    // A hero without locomotion (a test body, a stand-in) may always shoot and counts as on the ground.
    const bool canShoot = !controller || controller->CanShootInCurrentState();
    const bool onGround = !controller || controller->animOnGround;
    const bool attack = Controls::GetButton(Controls::Fire) && !Dead && canShoot;
    const Game::Weapons::WeaponController* weapons = WeaponController();
    const bool gunInHand = weapons && dynamic_cast<const Game::Weapons::RangedWeapon*>(weapons->CurrentWeapon());
    // Aiming needs a ranged weapon in hand and a footing: on the ground, or flying as the base
    // state. A hero in the middle of a plain jump therefore cannot start to aim, and shooting the
    // rope takes precedence.
    const bool gunAim = Controls::GetButton(Controls::Aim) && !Dead && !inputsXV.shootRope &&
                        (onGround || defMoveState == MoveState::FlyX) && gunInHand;
    if (Game::Weapons::TargetManager* targeting = Game::Weapons::TargetManager::Instance(); targeting && targeting->UseAutoAim) {
        targeting->MoveCrosshair = !attack && targeting->AutoAimTarget.Get();
        targeting->ColorCrosshair = targeting->MoveCrosshair;
    }
    if (UpdateAttackState(attack).CanAttack) Attack();

    // Kept so that the panels, the camera set and the sprint shake react to a change of state
    // instead of being set again on each step.
    const MoveState previous = state;
    UpdateMoveState(gunAim);
    if (state != previous) {
        // Panel 1 belongs to flight and 0 to walking. Other states leave the panel as it is, so
        // going from FlyX to FlySprint keeps the flight controls on screen.
        if (state == MoveState::FlyX) ShowFootOrFlyPanel(1);
        if (state == MoveState::Default) ShowFootOrFlyPanel(0);
    }
    const bool flyNearWalls = controller && controller->flyNearWalls;
    if (CameraMode* camera = mode.Get()) {
        // nearWalls remembers what the camera was last told, so the set changes once on reaching
        // the walls and once on leaving them.
        if (flyNearWalls && !nearWalls) {
            camera->SetCameraConfigMode("SuperFlyNearWalls");
            nearWalls = true;
        } else if (!flyNearWalls && nearWalls) {
            camera->SetCameraConfigMode(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
            nearWalls = false;
        }
    }
    // Named after the wall check, so when both change in one step the set of the new state is the
    // last one requested.
    if (state != previous) NameCameraSet(previous);

    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Aim(attackState.Aim);
    lookPos = transform()->position() + LookVector() * 100.0f;
    const PlayerInteractionsManager* hub = playerInteractionsManager.Get();
    // Must come before Move, because charInput points at attackState itself and not at a copy:
    // whatever is cleared here is what the animation controller reads.
    if (MoveToCar || (hub && hub->inVehicle) || IsSwiming) ClearAttackState();

    charInput.camMove = move;
    charInput.crouch = state == MoveState::Crouch;
    charInput.inputMove = Engine::Vector3(inputsXV.moveInput.x, inputsXV.moveInput.y, 0.0f);
    charInput.lookPos = lookPos;
    charInput.jump = inputsXV.jump && !MoveToCar;
    charInput.die = Dead;
    charInput.smoothAimRotation = false;
    charInput.aimTurn = false;
    charInput.reset = inputsXV.reset;
    charInput.AttackState = &attackState;
    charInput.sprint = inputsXV.sprint && !MoveToCar;
    charInput.shootRope = inputsXV.shootRope;
    // Taken from the base state, so it stays true while state is FlySprint or FlyAim.
    charInput.fly = defMoveState == MoveState::FlyX;
    charInput.superPower1 = false;
    if (controller) {
        controller->Move(charInput);
        if (comboAimingBool) controller->aimCamRotation(7.0f);
    }
    BreakSphereTest();
}

// Picks the state by priority: sprint, aim, crouch, the fly toggle, then the base state. Example:
// the last toggle was at 9.5 s and fly is pressed at 10.0 s. 0.5 exceeds 0.3, so defMoveState
// becomes FlyX while state stays Default; when fly is released at 10.1 s the last branch sets
// state to FlyX. In between the pending flag shuts out sprint, aim and crouch.
void Player::UpdateMoveState(bool gunAim) {
    const AnimationController* controller = animController.Get();
    const bool pending = needToSwitchDefMoveState;
    if (inputsXV.sprint && !inputsXV.fly && !pending) {
        if (defMoveState == MoveState::FlyX) {
            state = MoveState::FlySprint;
        } else {
            // Sprint input in the air without flight gives Default; he enters Sprint once the
            // controller reports ground.
            state = controller && controller->animOnGround ? MoveState::Sprint : MoveState::Default;
        }
    } else if ((gunAim || attackState.Aim) && !pending) {
        state = defMoveState == MoveState::FlyX ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputsXV.crouch && !pending) {
        state = MoveState::Crouch;
    } else if (controller && controller->useSuperFly && inputsXV.fly && controller->CanStartSuperFly()) {
        // Flying toggles at most once per 0.3 s; the state waits for the first step without the fly input.
        const float now = Engine::Time::time();
        if (now - moveStateSwitchTime > 0.3f) {
            if (defMoveState == MoveState::FlyX) {
                ResetMoveState();
            } else {
                defMoveState = MoveState::FlyX;
            }
            needToSwitchDefMoveState = true;
            moveStateSwitchTime = now;
        }
    } else {
        needToSwitchDefMoveState = false;
        state = defMoveState;
    }
}

// Expects to be called on a change of state, with state already new. The shake starts on entering
// Sprint and ends on leaving it; changes between other states do not touch it.
void Player::NameCameraSet(MoveState previous) {
    if (CameraMode* camera = mode.Get()) camera->SetCameraConfigMode(CameraSetOf(state, attackState));
    if (state == MoveState::Sprint) {
        SprintShakeEffect(true);
    } else if (previous == MoveState::Sprint) {
        SprintShakeEffect(false);
    }
}

void Player::ClearAttackState() {
    attackState.Aim = false;
    attackState.CanAttack = false;
    attackState.MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState::None;
    attackState.RangedAttackState = Game::Weapons::RangedAttackState::None;
}

// Hands nearby props with a rigidbody to the breaker. The fixed array limits one query to 32
// colliders, and a project without the named layer returns a negative index, which must not reach
// the shift that builds the mask.
void Player::BreakSphereTest() {
    if (++bCounter < kBreakSphereEvery) return;
    bCounter = 0;
    ObjectBreaker* breaker = ObjectBreaker::instance();
    const int layer = Engine::LayerMask::TryNameToLayer(BreakableLayerName);
    if (!breaker || layer < 0) return;
    std::array<Engine::Collider*, 32> near{};
    const int count = Engine::Physics::OverlapSphereNonAlloc(transform()->position(), kBreakSphereRadius, near, 1 << layer,
                                                             Engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < count; ++i) {
        Engine::Collider* prop = near[static_cast<std::size_t>(i)];
        if (prop && prop->attachedRigidbody()) breaker->populateBreakable(prop->gameObject());
    }
}

// --- stamina, water, footsteps ----------------------------------------------------------------------------------

void Player::ProceedStamina() {
    const AnimationController* controller = animController.Get();
    const float forward = controller ? controller->forwardAmount : 0.0f;
    const float dt = Engine::Time::fixedDeltaTime();
    Game::Character::Stats::CharacterStat& stamina = stats.stamina;
    const float cost = defMoveState == MoveState::FlyX ? StaminaPerFlySprint : StaminaPerSprint;

    // The delay keeps counting below zero, and each spending sprint step or jump sets it back to
    // the timeout. With a timeout of 2 s, refilling can begin 2 s after the last such spending.
    StaminaRefillDelay -= dt;
    if (StaminaRefillDelay <= 0.0f && !inputsXV.sprint && !inputsXV.jump && forward < 2.0f && !IsSwiming) stamina.DoFixedUpdate();
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * dt);
    // The cost per second is compared with what is left, though one step spends just a fraction.
    // At 10 per second and a 0.02 s step, 0.2 is taken per step, yet sprinting already stops once
    // less than 10 remains.
    if (inputsXV.sprint && cost > stamina.Current) {
        inputsXV.sprint = false;
        if (auto* display = stamina.StatDisplay.Get()) display->OnChanged(cost);
    }
    if (inputsXV.sprint && forward > 0.0f) {
        stamina.SetAmount(-cost * dt);
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // Sprinting always runs forward.
    if (inputsXV.sprint) inputsXV.moveInput.y = 1.0f;
    if (stamina.Current < StaminaPerJump) {
        if (HelpfullAdsManager* help = helpfullAds_.Get()) help->OfferAssistance(HelpfullAdsType::Stamina, nullptr);
    }
    Engine::AudioSource* warning = StaminaAduioSource.Get();
    if (stamina.Current < kStaminaWarningShare * stamina.Max) {
        // Started only when silent; calling Play on every step would keep restarting the clip.
        if (warning && !warning->isPlaying()) warning->Play();
        if (auto* bar = dynamic_cast<Game::Character::Stats::StatBar*>(stamina.StatDisplay.Get())) bar->Blink(bar->BarColor);
    } else if (warning && warning->isPlaying()) {
        warning->Stop();
    }
}

// Swimming starts when the surface is higher above his origin than the size of SwimOffset, whose
// sign is ignored. With -1.2 and the surface at 10, he swims at height 8.5 (1.5 deep) and wades at
// 9 (1 deep).
bool Player::SwimCheck() const {
    if (IsFlying() || IsTransformer || !IsInWater) return false;
    const WaterSensor* sensor = BodySensor();
    return sensor && sensor->CurrWaterSurfaceHeight() - transform()->position().y > std::fabs(SwimOffset);
}

void Player::Swim() {
    IsSwiming = SwimCheck();
    if (IsSwiming) Human::Swim(0.0f);
}

// Water harms him in three cases: he is a transformer, he sits in a vehicle, or he swims with no
// stamina left. Flying rules out all three. The damage is a rate per second, spread over the
// steps.
bool Player::CheckDrowning() {
    WaterSensor* sensor = BodySensor();
    if (!sensor || !sensor->InWater() || IsFlying()) return false;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    const bool atTheWheel = hub && hub->inVehicle;
    if (!IsTransformer && !atTheWheel && !(IsSwiming && stats.stamina.Current <= 0.0f)) return false;
    OnHit(DamageType::Water, nullptr, DamagePerDrow * Engine::Time::fixedDeltaTime(), Engine::Vector3(), Engine::Vector3(), 0.0f);
    return true;
}

void Player::PlayWaterSplash() {
    Engine::ParticleSystem* splash = WaterEffect.Get();
    if (!splash) return;
    const WaterSensor* sensor = BodySensor();
    // A hero flying above water also raises spray, so the effect is placed at the surface height
    // below him and not at his own position.
    if (sensor && (IsInWater || (sensor->AboveWater() && IsFlying()))) {
        if (!splash->isPlaying()) splash->Play();
        const Engine::Vector3 here = transform()->position();
        splash->transform()->SetPosition(Engine::Vector3(here.x, sensor->CurrWaterSurfaceHeight(), here.z));
    } else if (splash->isPlaying()) {
        // Pausing alone would leave the particles hanging in the air, so they are cleared as well.
        splash->Pause();
        splash->Clear();
    }
}

void Player::Footsteps() {
    Engine::AudioSource* source = AudioSource.Get();
    const float volume = Game::Managers::SoundManager::instance().GetSoundValue();
    if (!IsFlying()) {
        // Flight has altered pitch and volume, so both are restored once on landing, before the
        // ordinary footsteps take over.
        if (FlyingSound && source) {
            source->Stop();
            source->SetPitch(1.0f);
            source->SetVolume(volume);
        }
        FlyingSound = false;
        Human::Footsteps();
        return;
    }
    const AnimationController* controller = animController.Get();
    if (!source || !controller) return;
    if (!source->isPlaying()) {
        const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        // The flight clips come from the scene's default hero, so a character switched in for a
        // time uses his sounds. Without a default hero he uses his own.
        const Player* original = players && players->DefaulPlayer.Get() ? players->DefaulPlayer.Get() : this;
        if (!original->FlySounds.empty()) {
            const int pick = Engine::Random::Range(0, static_cast<int>(original->FlySounds.size()));
            source->SetClip(original->FlySounds[static_cast<std::size_t>(pick)]);
            source->Play();
            FlyingSound = true;
        }
    }
    // Speed and height both drive the sound, height by its square so it matters little near the
    // ground. With m at 0.5 and half the maximum height, pitch is 0.5 + 0.75 * 0.25 = 0.6875 and
    // volume 0.75 of the sound setting.
    const float m = std::max(std::fabs(controller->forwardAmount), std::fabs(controller->strafeAmount));
    const float h = transform()->position().y / controller->maxHigh;
    source->SetPitch(m + 0.75f * h * h);
    source->SetVolume((m + h * h) * volume);
}

// --- the walk to a vehicle door ---------------------------------------------------------------------------------

void Player::MoveToCarFunction(const Engine::Vector2& moveInput) {
    Engine::NavMeshAgent* walker = agent.Get();
    if (!MoveToCar) {
        const Engine::Transform* camera = cam.Get();
        const Engine::Vector3 forward = camera ? camera->forward() : Engine::Vector3::forward;
        const Engine::Vector3 right = camera ? camera->right() : Engine::Vector3::right;
        // On foot the camera's pitch is dropped, so looking steeply down does not slow him. In
        // flight it is kept, so pushing forward climbs or dives along the view.
        camForward = IsFlying() ? forward : Flat(forward);
        move = camForward * moveInput.y + right * moveInput.x;
        MoveToCarTimer = 0.0f;
        if (walker && walker->enabled()) walker->SetEnabled(false);
        return;
    }
    PlayerInteractionsManager* hub = playerInteractionsManager.Get();
    if (!hub) hub = playerInteractionsManager = PlayerInteractionsManager::Instance();
    Game::Vehicle::DrivableVehicle* vehicle = hub ? hub->LastDrivableVehicle.Get() : nullptr;
    auto stopWalking = [this, walker] {
        if (walker) walker->SetEnabled(false);
        MoveToCar = false;
    };

    MoveToCarTimer += Engine::Time::fixedDeltaTime();
    // The timer measures waiting beside a slow vehicle, so driving above the limit restarts it.
    // Once it runs out he gets in from where he stands, without the door checks below; if
    // interactions are not allowed, it is tried again on the next step.
    if (vehicle && std::fabs(vehicle->Speed()) > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0.0f;
    } else if (MoveToCarTimer >= MoveToCarTimeout && hub && hub->InteractionsAllowed()) {
        stopWalking();
        hub->InteractionWithVehicle();
        move = Engine::Vector3::zero;
        return;
    }
    if (vehicle && (vehicle->transform()->position() - transform()->position()).magnitude() > RangeToStop) stopWalking();
    if (moveInput.x != 0.0f || moveInput.y != 0.0f) {
        stopWalking();
        if (hub) hub->RemoveObstacles();
        move = Engine::Vector3::zero;
        return;
    }
    const Engine::Transform* door = CarToMove.Get();
    if (walker) {
        if (!walker->enabled()) walker->SetEnabled(true);
        if (walker->isOnNavMesh() && door) walker->SetDestination(door->position());
    }
    // DistanceForDoor is compared with a squared length: a value of 4 means 2 metres. RangeToStop
    // above is a plain distance.
    if (door && hub && vehicle && (door->position() - transform()->position()).sqrMagnitude() <= DistanceForDoor &&
        hub->InteractionsAllowed()) {
        Engine::Vector3 offset;
        if (!vehicle->IsDoorBlockedOffset(BlockedLayerMask, transform(), offset, true)) {
            stopWalking();
            hub->InteractionWithVehicle();
        }
    }
    // Off the navigation mesh he heads straight for the door.
    const bool onMesh = walker && walker->isOnNavMesh();
    // On the mesh he aims for the next corner of the path, not the door itself, so he walks around
    // obstacles.
    const Engine::Vector3 towards = onMesh ? walker->steeringTarget() : door ? door->position() : transform()->position();
    Engine::Vector3 direction = towards - transform()->position();
    direction.y = 0.0f;
    direction = direction.magnitude() < 1e-5f ? Engine::Vector3::zero : direction.normalized();
    // The filter works on two numbers, so z travels as y and is put back afterwards. Averaging
    // differing directions shortens the result, hence the second normalising; samples that cancel
    // out give zero and he stands still.
    velocityFilter.AddSample(direction.x, direction.z);
    const Engine::Vector2 filtered = velocityFilter.value();
    const Engine::Vector3 smoothed(filtered.x, 0.0f, filtered.y);
    move = smoothed.magnitude() < 1e-5f ? Engine::Vector3::zero : smoothed.normalized();
}

}  // namespace Game::Character::CharacterController
