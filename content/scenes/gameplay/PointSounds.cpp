// The scene's point sounds: one manager under "Managers" (a root object in a load without them), playing on
// pooled 3-D sound objects, with the clip table of the sound kinds: crashes, blasts, horns, doors, deaths, the
// super kick's blows, the rope's throw, a collectible found, and the failed quest by name; both sound-object templates.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/audio/SoundLibrary.h"

#include "game/interface/audio/PointSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace Content {

Game::GlobalComponent::PointSoundManager& PointSounds(GamePlayBuild& build) {
    using Game::GlobalComponent::TypeOfSound;
    if (build.pointSounds) return *build.pointSounds;
    Engine::Templates::Register("PointSound", [](Engine::GameObject& root) {
        auto* source = root.AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetSpatialBlend(1.0f);
    });
    // Sounds meant to be placed in the world, heard falling off linearly to 60 m.
    Engine::Templates::Register("PointSound3D", [](Engine::GameObject& root) {
        auto* source = root.AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetSpatialBlend(1.0f);
        source->SetRolloffMode(Engine::AudioRolloffMode::Linear);
        source->SetMaxDistance(60.0f);
    });
    Engine::GameObject* go = build.managers ? Engine::GameObject::Create("PointSoundManager", build.managers->transform())
                                            : Engine::GameObject::Create("PointSoundManager");
    auto* sounds = go->AddComponent<Game::GlobalComponent::PointSoundManager>();
    sounds->pointSound = Engine::Templates::Get("PointSound");
    sounds->SamplePointSound3D = Engine::Templates::Get("PointSound3D");
    const std::pair<TypeOfSound, const char*> table[] = {
        {TypeOfSound::Explosion, "CarBlast"},      {TypeOfSound::Explosion, "Explosion"},   {TypeOfSound::CarHit, "CarHit"},
        {TypeOfSound::CarHitHuman, "CarHitHuman"}, {TypeOfSound::CarHitCar, "CarCrash"}, {TypeOfSound::StrongCarHit, "CarCrashStrong"},
        {TypeOfSound::TransformationMain, "Transformation"}, {TypeOfSound::Fail, "Fail"},
        {TypeOfSound::Klaxon, "Klaxon"},           {TypeOfSound::OpenDoorSound, "DoorOpen"}, {TypeOfSound::maleDied, "MaleDied"},
        {TypeOfSound::KickHumen, "Punch"},         {TypeOfSound::KickCar, "CarHit"},       {TypeOfSound::KickObj, "MeleeHit"},
        {TypeOfSound::RopeShoot, "RopeShot"},      {TypeOfSound::GetCollectionItem, "PickupCollectible"}};
    for (const auto& [type, name] : table) {
        Game::GlobalComponent::AudioClipConfig config;
        config.name = name;
        config.type = type;
        config.clip = Audio::SoundLibrary::Get(name);
        sounds->AudioClips.push_back(config);
    }
    // By name: the quest hub's failed quest.
    Game::GlobalComponent::AudioClipConfig failed;
    failed.name = "QwestFailed";
    failed.clip = Audio::SoundLibrary::Get("QwestFailed");
    sounds->AudioClips.push_back(failed);
    build.pointSounds = sounds;
    return *sounds;
}

}  // namespace Content
