// The synthesised sounds the later steps hand to their sources, started on the job workers first, so that
// the steps asking for many of them (weapons, intro, tutorial, ambience) do not make them all in one frame.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/audio/SoundLibrary.h"

namespace Content {

bool BuildSoundsStep(GamePlayBuild&) {
    Audio::SoundLibrary::PrepareAll();
    return true;
}

}  // namespace Content
