/*
 * Brings up the gameplay scene from Awake: splash screen and awake event first, then the
 * environment, then the hero. InitGame settles which hero plays, switches the others off and hands
 * him to the two hooks lent by the hero subsystem, with the tutorial root activated between them.
 */
#include "game/foundation/gpStarter.h"

#include "engine/core/Log.h"

#include <charconv>

namespace Game::GlobalComponent {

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
    // Has to precede InitGame, which overwrites CharacterIndex with the stored choice; this way
    // the authored number is the one read back.
    if (isDebug) StoreChosenHero(CharacterIndex);
    if (Engine::Transform* environment = Enviornment.Get()) environment->gameObject()->SetActive(true);
    InitGame();
}

int gpStarter::PlayerHealthFrom(std::string_view text) {
    if (text.empty()) return DefaultPlayerHealth;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "4000" gives 4000, while "4000hp" stops early, and "0" or
    // a number too large for int is refused too.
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
    CharacterIndex = ChosenHero.Or(0);
    // Covers both a number outside the list and an empty slot.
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
    // Only the chosen hero plays: the others wait inactive.
    for (const Engine::Ref<Engine::Transform>& other : Characters)
        if (Engine::Transform* figure = other.Get(); figure && figure != hero) figure->gameObject()->SetActive(false);
    hero->gameObject()->SetActive(true);
    PointAtHero(*this, *hero);
    if (Engine::Transform* tutorial = Tutorial.Get()) tutorial->gameObject()->SetActive(true);
    SetUpHero(*this, *hero);
}

}  // namespace Game::GlobalComponent
