#pragma once
// The intro's subtitles: each call shows the next line and plays its voice clip.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Game::Missions {

class Subtitles : public Engine::Behaviour {
    ENGINE_COMPONENT(Subtitles)
public:
    std::vector<std::string> allSubtitles;
    // One per subtitle.
    std::vector<std::shared_ptr<Engine::AudioClip>> allClips;
    Engine::Ref<Engine::UI::Text> subtText;
    Engine::Ref<Engine::GameObject> subtitleObj;
    Engine::Ref<Engine::AudioSource> vocalSource;
    int index = -1;

    void showNextSubt();
    void disableSubt();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Missions
