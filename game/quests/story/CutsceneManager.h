#pragma once
// Face of the quests for the floors below: the cutscenes that doors and the metro play.
// The cutscene sequencer: frames of steps (Cutscene components) started together and run in parallel. A frame
// ends when all its steps have ended, or when its main step ends if it is set to end with it; then the next
// starts. After the last frame the cutscene panel closes and the end callback runs. A frame that outlasts its
// time limit, or the hero's death, stops the whole cutscene the forced way: panel closed, forced callback,
// every running step ended.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Character::CharacterController {
class Player;
class PlayerDieManager;
}

namespace Game::Cutscenes {

class CutsceneManager;

// One step of a cutscene.
class Cutscene : public Engine::Behaviour {
    ENGINE_COMPONENT(Cutscene)
public:
    std::string Name;
    // The frame's main step (see Frame::EndMainAction).
    bool IsMainAction = false;
    bool IsPlaying = false;
    Engine::Ref<CutsceneManager> mainManager;

    virtual void Init(CutsceneManager* manager);
    virtual void StartScene();
    // A step that ends by itself passes true, so that the manager checks its frame; the manager passes false.
    virtual void EndScene(bool isCheck);
};

class CutsceneManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CutsceneManager)
public:
    using Callback = std::function<void()>;

    class Frame {
    public:
        std::string Name;
        std::vector<Engine::Ref<Cutscene>> Scenes;
        // Seconds of game time the frame may last.
        float Time = 10.0f;
        bool EndMainAction = false;
    };

    std::vector<Frame> Scenes;
    bool ForcedStop = false;
    Callback callback;
    Callback fCallback;
    int sceneIndex = 0;
    bool init = false;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    float timer = 0.0f;

    // Starts the cutscene with its end and forced-stop callbacks (either may be empty). Called while playing,
    // it starts frame 0 again.
    void Init(Callback endCallback, Callback forcedCallback);
    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }

    // A step ended by itself.
    void CheckFrame(Cutscene* scene);
    // Ends the current frame's playing steps and starts the next frame, or ends the cutscene after the last.
    void StopFrame();
    // The normal end.
    void StopScene();
    // The forced end; nothing when no cutscene plays.
    void StopAllFrame();

    void Update() override;
    void OnDestroy() override;

private:
    void StartMove();
    Frame* CurrentFrame();
    void ListenForDeath();
    void StopListening();

    Engine::Subscription heroDied_;
    Engine::Subscription dieManagerDied_;
    Engine::Ref<Game::Character::CharacterController::PlayerDieManager> dieManager_;
};

}  // namespace Game::Cutscenes
