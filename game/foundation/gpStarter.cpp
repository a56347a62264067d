#include "game/foundation/gpStarter.h"

#include "game/camera/CameraManager.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/ST_Constants.h"
#include "game/foundation/AppPreferences.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StuffHelper.h"

#include "engine/core/Log.h"

#include <charconv>

namespace {
Engine::Ref<gpStarter> g_instance;
}

gpStarter* gpStarter::instance() { return g_instance.Get(); }

void gpStarter::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void gpStarter::Awake() {
    g_instance = this;
    if (Engine::GameObject* splash = splashScreen.Get()) splash->SetActive(true);
    onAwakeEvent.Invoke();
    if (isDebug) ST_Constants::setBirdSelect(CharacterIndex);
    if (Engine::Transform* environment = Enviornment.Get()) environment->gameObject()->SetActive(true);
    InitGame();
}

int gpStarter::PlayerHealthFrom(std::string_view text) {
    if (text.empty()) return DefaultPlayerHealth;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        Engine::Log::Error("gpStarter: \"{}\" = \"{}\" is no positive whole number; the hero's health is {}",
                           RemoteConfigPlayerHealthKey, text, DefaultPlayerHealth);
        return DefaultPlayerHealth;
    }
    return value;
}

Engine::Transform* gpStarter::GetCurrentCharacter() const {
    if (CharacterIndex < 0 || CharacterIndex >= static_cast<int>(Characters.size())) return nullptr;
    return Characters[static_cast<std::size_t>(CharacterIndex)].Get();
}

void gpStarter::InitGame() {
    CharacterIndex = ST_Constants::getBirdSelect();
    if (!GetCurrentCharacter()) {
        Engine::Log::Error("gpStarter: the chosen hero {} is not in the scene ({} heroes); hero 0 plays", CharacterIndex,
                           Characters.size());
        CharacterIndex = 0;
    }
    Engine::Transform* hero = GetCurrentCharacter();
    if (!hero) {
        Engine::Log::Error("gpStarter: the scene holds no hero");
        return;
    }
    hero->gameObject()->SetActive(true);
    if (Game::Character::CameraManager* cameras = CM.Get()) cameras->SetCameraTarget(hero);
    Player* player = hero->GetComponent<Player>();
    if (auto* players = PM.Get()) {
        players->Player = player;
        players->WeaponController = hero->GetComponent<Game::Weapons::WeaponController>();
        players->AnimationController = hero->GetComponent<Game::Character::CharacterController::AnimationController>();
        players->CurrentStuffHelper = hero->GetComponentInChildren<StuffHelper>(true);
    }
    if (Engine::Transform* tutorial = Tutorial.Get()) tutorial->gameObject()->SetActive(true);
    if (player) player->Health.Max = static_cast<float>(PlayerHealthFrom(AppPreferences::GetString(RemoteConfigPlayerHealthKey)));
    if (HeroRuvoPowerUps* powers = ruvoPowerUpManager.Get()) powers->Init(hero->gameObject());
}
