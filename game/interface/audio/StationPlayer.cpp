/*
 * Plays one station at a time on the audio source taken from BackgroundMusic, and keeps moving
 * from clip to clip while isPlay is set. SwitchOn picks a station and hands it to EnableStation,
 * which chooses the clip and offset and lets TurnClipFromPlace start it. FixedUpdate notices a
 * source that has gone quiet and starts another clip, while Update turns releases of the radio
 * axis into NextStation or PrevStation. A station change goes through DisableStation first,
 * because the saved times it writes are what EnableStation later uses to resume.
 */
#include "game/interface/audio/StationPlayer.h"

#include "game/camera/Controls.h"
#include "game/interface/audio/BackgroundMusic.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace Game::GlobalComponent {

int StationPlayer::GetRandomIndex(int start, int end, int exclusion) {
    // The loop below needs at least two values to choose from, or it would draw the excluded one
    // forever. A station with a single clip therefore gets 0 and repeats that clip.
    if (end <= start + 1) return 0;
    int index = exclusion;
    while (index == exclusion) index = Engine::Random::Range(start, end);
    return index;
}

MusicStation* StationPlayer::Current() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(Stations.size())) return nullptr;
    return &Stations[static_cast<std::size_t>(currentIndex)];
}

bool StationPlayer::OwnsSource() const {
    const Engine::AudioSource* source = audioSource.Get();
    if (!source || !source->clip()) return false;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(Stations.size())) return false;
    const MusicStation& station = Stations[static_cast<std::size_t>(currentIndex)];
    // Any clip of the current station counts, not just the one at CurrentClipIndex. The comparison
    // is by clip pointer, so a clip object listed in both music and radio would match for either.
    return std::find(station.AudioClips.begin(), station.AudioClips.end(), source->clip()) != station.AudioClips.end();
}

void StationPlayer::SwitchOn() {
    if (Blocked()) return;
    if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
    isPlay = true;
    // With no background player yet, audioSource keeps what it held and FixedUpdate tries again
    // later.
    if (auto* background = Game::UI::BackgroundMusic::Instance()) audioSource = background->GetAudioSource();
    if (!Stations.empty()) currentIndex = Engine::Random::Range(0, static_cast<int>(Stations.size()));
    EnableStation();
}

// Whatever else plays on the shared source is left alone: the hero's entry switches the radio on before the
// music off, and stopping the source then would end the radio's clip just placed.
void StationPlayer::SwitchOff() {
    if (!isPlay) return;
    if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
    isPlay = false;
    Engine::AudioSource* source = audioSource.Get();
    if (source && source->isPlaying() && OwnsSource()) source->Stop();
}

void StationPlayer::NextStation() {
    if (Stations.empty()) return;
    // The position must be saved before currentIndex moves, since DisableStation writes into
    // whichever station is current.
    DisableStation();
    currentIndex = (currentIndex + 1) % static_cast<int>(Stations.size());
    EnableStation();
}

void StationPlayer::PrevStation() {
    if (Stations.empty()) return;
    DisableStation();
    const int count = static_cast<int>(Stations.size());
    // Adding count keeps the left side from going negative, as -1 % 3 is -1 in C++. With 3
    // stations, index 0 gives (0 - 1 + 3) % 3 = 2.
    currentIndex = (currentIndex - 1 + count) % count;
    EnableStation();
}

void StationPlayer::ShowStation(const MusicStation& station) {
    if (Engine::UI::Image* logo = LogoImage.Get()) logo->SetSprite(station.LogoSprite);
    if (Engine::UI::Text* name = NameText.Get()) name->SetText(station.Name);
    if (InGameLogManager* log = InGameLogManager::TryInstance())
        log->RegisterNewMessage(NameKind(), station.Name);
    else if (ReportsPlacingErrors())
        Engine::Log::Debug("No message log for the station's name");
}

void StationPlayer::EnableStation() {
    MusicStation* station = Current();
    if (!station) return;
    ShowStation(*station);
    if (station->AudioClips.empty()) {
        // A station without clips silences the source, so the previous station is not heard under
        // the new name.
        TurnClipFromPlace(0.0f, true);
        return;
    }
    const int count = static_cast<int>(station->AudioClips.size());
    station->CurrentClipIndex = std::clamp(station->CurrentClipIndex, 0, count - 1);
    const auto& clip = station->AudioClips[static_cast<std::size_t>(station->CurrentClipIndex)];
    const float away = Engine::Time::fixedTime() - station->LastTime;
    const float left = (clip ? clip->length() : 0.0f) - station->LastClipTime;
    // The clip counts as still running if it would have more than ClipEndMargin left by now. A 180
    // s clip left at 60 s has 120 s to go: after 30 s away it resumes at 90 s, but after 119 s the
    // sum 120.5 is past 120 and another clip is drawn. A null clip has length 0 and so never
    // passes.
    const bool sameClip = away + ClipEndMargin < left;
    const float offset = sameClip ? away + station->LastClipTime : 0.0f;
    if (!(sameClip && station->StationEnabled))
        station->CurrentClipIndex = GetRandomIndex(0, count, station->CurrentClipIndex);
    TurnClipFromPlace(offset, false);
    station->StationEnabled = true;
}

void StationPlayer::DisableStation() {
    MusicStation* station = Current();
    if (!station) return;
    station->LastTime = Engine::Time::fixedTime();
    if (const Engine::AudioSource* source = audioSource.Get()) station->LastClipTime = source->time();
}

// The sign of timeOffset selects the start: zero means a random place, a positive value means that
// place, and a negative one means the beginning. With isStop set, the offset is ignored and the
// source is stopped whatever clip it holds.
void StationPlayer::TurnClipFromPlace(float timeOffset, bool isStop) {
    Engine::AudioSource* source = audioSource.Get();
    if (isStop) {
        if (source && source->isPlaying()) source->Stop();
        return;
    }
    MusicStation* station = Current();
    if (!station || station->AudioClips.empty() || !source) return;
    const auto& clip = station->AudioClips[static_cast<std::size_t>(station->CurrentClipIndex)];
    if (!clip) {
        if (ReportsPlacingErrors()) Engine::Log::Error("Station \"{}\" has an empty clip", station->Name);
        return;
    }
    // Starts are capped ClipEndMargin before the end, so a 60 s clip starts at 58.5 s at the
    // latest. A clip shorter than the margin gives 0 and starts at its beginning.
    const float latest = std::max(0.0f, clip->length() - ClipEndMargin);
    float start = 0.0f;
    if (timeOffset == 0.0f)
        start = Engine::Random::Range(0.0f, latest);
    else if (timeOffset > 0.0f)
        start = std::min(timeOffset, latest);
    try {
        source->SetClip(clip);
        source->SetTime(start);
        if (!source->isPlaying()) source->Play();
    } catch (const Engine::Error& error) {
        if (ReportsPlacingErrors()) Engine::Log::Error("{}", error.what());
    }
}

void StationPlayer::FixedUpdate() {
    if (!isPlay) return;
    // Switched on before the background player was there: its source is taken now.
    if (!audioSource.Get())
        if (auto* background = Game::UI::BackgroundMusic::Instance()) audioSource = background->GetAudioSource();
    MusicStation* station = Current();
    Engine::AudioSource* source = audioSource.Get();
    // A quiet source while isPlay is set is taken to mean that the clip has ended.
    if (!station || station->AudioClips.empty() || !source || source->isPlaying()) return;
    station->CurrentClipIndex =
        GetRandomIndex(0, static_cast<int>(station->AudioClips.size()), station->CurrentClipIndex);
    // The negative offset makes the follow-up clip start from its beginning; zero would drop it in
    // at a random place.
    TurnClipFromPlace(-1.0f, false);
}

// A station changes when its button is released, so holding it does nothing.
void StationPlayer::Update() {
    if (!isPlay) return;
    const float input = Game::Character::Controls::GetAxis(Game::Character::Controls::Radio);
    // Only a return to exactly zero counts as a release. An axis swung straight from positive to
    // negative changes nothing until it comes to rest, and then only PrevStation runs.
    if (input == 0.0f && prevInput > 0.0f) NextStation();
    if (input == 0.0f && prevInput < 0.0f) PrevStation();
    prevInput = input;
}

}  // namespace Game::GlobalComponent
