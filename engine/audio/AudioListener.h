#pragma once
// AudioListener: the ears, usually on the camera. 3-D sources are heard from its object's position and
// orientation. With several live listeners the one enabled last is used; with none, the ears stay at the
// world origin looking along +Z.
//
// volume is the master volume of everything heard; pause stops every source that does not ignore it (they
// resume where they were).
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioListener : public Behaviour {
    ENGINE_COMPONENT(AudioListener)
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;

    static float volume();
    static void SetVolume(float volume);  // clamped to [0, 1]
    static bool pause();
    static void SetPause(bool paused);

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;
};

}  // namespace Engine
