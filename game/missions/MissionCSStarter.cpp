/*
 * Finds the story of a mission kind and plays its lines in a routine, writing each into the text
 * widget after its own delay.
 */
#include "game/missions/MissionCSStarter.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Game::Missions {

void MissionCSStarter::startThisMission(int kind) {
    const auto type = static_cast<missionZType>(kind);
    const auto found = std::find_if(allExistingMissions.begin(), allExistingMissions.end(),
                                    [type](const missionStory& story) { return story.mType == type; });
    if (found == allExistingMissions.end()) {
        Engine::Log::Info("mission desc not found {}", missionZTypeName(type));
        return;
    }
    StartRoutine(subtitlesRoutine(*found));
}

// Takes the story by value, so the routine keeps its own lines across the waits even if
// allExistingMissions changes.
Engine::Routine MissionCSStarter::subtitlesRoutine(missionStory story) {
    if (subtitleText) subtitleText->SetText("");
    for (const subD& line : story.subs) {
        // Each delay counts from the line before, not from the start: delays of 2 and 3 put the
        // second line up at 5 seconds.
        co_await Engine::WaitSeconds(line.delay);
        if (subtitleText) subtitleText->SetText(line.subString);
    }
    co_await Engine::WaitSeconds(story.endIn);
}

}  // namespace Game::Missions
