/*
 * Steps through the subtitle lines on messages. One index picks both the text and its clip, and
 * hiding the subtitle leaves the index alone, so the next show goes on with the following line.
 */
#include "game/missions/Subtitles.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game::Missions {

void Subtitles::DeclareMessages(Engine::MessageTable& table) {
    table.Add("showNextSubt", &Subtitles::showNextSubt);
    table.Add("disableSubt", &Subtitles::disableSubt);
}

void Subtitles::showNextSubt() {
    ++index;
    if (index < static_cast<int>(allSubtitles.size())) {
        const auto i = static_cast<std::size_t>(index);
        if (Engine::UI::Text* text = subtText.Get()) text->SetText(allSubtitles[i]);
        // A line without its clip is shown silent.
        if (Engine::AudioSource* voice = vocalSource.Get(); voice && i < allClips.size() && allClips[i]) {
            voice->SetClip(allClips[i]);
            voice->Play();
        }
    }
    if (Engine::GameObject* shown = subtitleObj.Get()) shown->SetActive(true);
}

void Subtitles::disableSubt() {
    if (Engine::GameObject* shown = subtitleObj.Get()) shown->SetActive(false);
}

}  // namespace Game::Missions
