/*
 * Drives a cutscene from frame to frame. Init leads to StartMove, a step that ends by itself comes
 * back through CheckFrame, and StopFrame moves the index on and calls StartMove again or finishes.
 * These calls can nest: one step's end may start the next frame before its own call returns, so
 * the code copies step lists and tests init and sceneIndex again after calling into steps. The
 * init flag marks a running cutscene and is cleared before either callback runs, which lets a
 * callback see the cutscene as over.
 */
#include "game/quests/story/CutsceneManager.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/quests/story/CutscenePanel.h"

#include "engine/core/Time.h"

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Cutscenes {

// --- the step base ------------------------------------------------------------------------------------------------

void Cutscene::Init(CutsceneManager* manager) { mainManager = manager; }

void Cutscene::StartScene() { IsPlaying = true; }

void Cutscene::EndScene(bool isCheck) {
    IsPlaying = false;
    if (!isCheck) return;
    if (CutsceneManager* manager = mainManager.Get()) manager->CheckFrame(this);
}

// --- the sequencer ------------------------------------------------------------------------------------------------

CutsceneManager::Frame* CutsceneManager::CurrentFrame() {
    // The index is -1 after a run over an empty Scenes list, so both ends of the range are
    // checked.
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(Scenes.size())) return nullptr;
    return &Scenes[static_cast<std::size_t>(sceneIndex)];
}

void CutsceneManager::Init(Callback endCallback, Callback forcedCallback) {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    player = hub ? hub->Player() : nullptr;
    if (CutscenePanel* panel = CutscenePanel::Instance()) panel->Open();
    callback = std::move(endCallback);
    fCallback = std::move(forcedCallback);
    sceneIndex = 0;
    // Must be set before StartMove, which gives up after its first step when init is false, and
    // before a step can end, since CheckFrame ignores ends while it is false.
    init = true;
    ListenForDeath();
    StartMove();
}

void CutsceneManager::ListenForDeath() {
    StopListening();
    if (Game::Character::CharacterController::Player* hero = player.Get())
        heroDied_ = hero->DiedEvent.Add(Engine::Delegate<>(this, &CutsceneManager::StopAllFrame));
    // The hero's own death handling marks him dead before the base one, which then raises no died event; the
    // death manager's event is the one that tells of it.
    if (auto* deaths = Game::Character::CharacterController::PlayerDieManager::Instance()) {
        // Kept so that StopListening removes the handler from the same object it was added to.
        dieManager_ = deaths;
        dieManagerDied_ = deaths->PlayerDiedEvent.Add([this](float) { StopAllFrame(); });
    }
}

void CutsceneManager::StopListening() {
    if (heroDied_) {
        if (Game::Character::CharacterController::Player* hero = player.Get()) hero->DiedEvent.Remove(heroDied_);
        heroDied_ = {};
    }
    if (dieManagerDied_) {
        if (auto* deaths = dieManager_.Get()) deaths->PlayerDiedEvent.Remove(dieManagerDied_);
        dieManagerDied_ = {};
    }
}

void CutsceneManager::StartMove() {
    Frame* frame = CurrentFrame();
    if (!frame) return;
    // A copy: a step's start may end it, and its frame with it.
    const std::vector<Engine::Ref<Cutscene>> scenes = frame->Scenes;
    const float limit = frame->Time;
    const int index = sceneIndex;
    for (const Engine::Ref<Cutscene>& ref : scenes) {
        if (Cutscene* scene = ref.Get()) {
            scene->Init(this);
            scene->StartScene();
        }
        if (!init || sceneIndex != index) return;  // the frame ended during a start
    }
    // Set after the loop, and skipped by the return above if a nested call has moved on. If frame
    // 0 ends during a start and frame 1 has set its limit of 5 seconds, frame 0's 10 must not
    // overwrite it.
    timer = limit;
}

void CutsceneManager::CheckFrame(Cutscene* scene) {
    if (!init) return;
    Frame* frame = CurrentFrame();
    if (!frame) return;
    // The main step's end cuts the frame short although other steps still play. StopFrame has then
    // already started the next frame, so the check below looks at that one, and passes over it if
    // none of its steps is playing.
    if (scene && scene->IsMainAction && frame->EndMainAction) {
        StopFrame();
        frame = CurrentFrame();
        if (!init || !frame) return;
    }
    for (const Engine::Ref<Cutscene>& ref : frame->Scenes) {
        if (const Cutscene* step = ref.Get(); step && step->IsPlaying) return;
    }
    StopFrame();
}

void CutsceneManager::StopFrame() {
    if (Frame* frame = CurrentFrame()) {
        const std::vector<Engine::Ref<Cutscene>> scenes = frame->Scenes;
        for (const Engine::Ref<Cutscene>& ref : scenes) {
            // Passing false keeps the step from calling CheckFrame, which would enter StopFrame
            // again for the frame being closed.
            if (Cutscene* scene = ref.Get(); scene && scene->IsPlaying) scene->EndScene(false);
        }
    }
    ++sceneIndex;
    if (CurrentFrame()) {
        StartMove();
        return;
    }
    // The index has run past the end, so it goes back to the last frame: with three frames, from 3
    // to 2.
    sceneIndex = static_cast<int>(Scenes.size()) - 1;
    StopScene();
}

void CutsceneManager::StopScene() {
    if (init) {
        init = false;
        StopListening();
        if (CutscenePanel* panel = CutscenePanel::Instance()) panel->Close();
        if (callback) {
            // Called through a copy because the callback may start another cutscene, and Init
            // would then replace the function while it runs.
            const Callback done = callback;
            done();
        }
    }
}

void CutsceneManager::StopAllFrame() {
    if (!init) return;
    if (CutscenePanel* panel = CutscenePanel::Instance()) panel->Close();
    // Cleared before the steps end: a camera step asks Inited() in its EndScene and gives the
    // camera back when it is false. It also makes a repeated call, such as a second death event,
    // return at once.
    init = false;
    StopListening();
    if (fCallback) {
        const Callback forced = fCallback;
        forced();
    }
    for (const Frame& frame : std::vector<Frame>(Scenes)) {
        for (const Engine::Ref<Cutscene>& ref : frame.Scenes) {
            if (Cutscene* scene = ref.Get(); scene && scene->IsPlaying) scene->EndScene(false);
        }
    }
}

void CutsceneManager::Update() {
    if (!init) return;
    timer -= Engine::Time::deltaTime();
    if (timer <= 0.0f) StopAllFrame();
}

void CutsceneManager::OnDestroy() { StopListening(); }

}  // namespace Game::Cutscenes
