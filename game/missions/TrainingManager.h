#pragma once
// Training overlays: each training explains one interface element the first time it shows. Trainings wait in
// a queue (no duplicates) and start one at a time, a gap of real time after the last one ended; an overlay
// shows the description and frames the element with the pointers. Completed trainings are kept by name in the
// profile and never shown again; the settings toggle switches them all off, or on again (forgetting them).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace Game::Missions {

class TrainingBase;
class TrainingObjectTracker;

class TrainingManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TrainingManager)
public:
    // Profile array of the completed trainings' names.
    static constexpr const char* CompletedTrainingsArrayName = "CompletedTrainingsArray";
    // Takes the number of completed trainings.
    using SkipTrainingDelegate = Engine::Delegate<int>;
    static inline Engine::Event<int> SkipTrainingEvent;

    // Queued when the manager starts.
    std::vector<Engine::Ref<TrainingBase>> StartTrainings;
    // Queued only when their element shows.
    std::vector<Engine::Ref<TrainingBase>> OnActiveTrainings;
    float TimeToStartTrainings = 0.0f;
    // Least real time between the end of one training (or a watched element showing) and the next.
    float TimeBetweenTrainings = 0.0f;
    Engine::Ref<Engine::GameObject> TrainingPanel;
    Engine::Ref<Engine::UI::Text> MessageText;
    Engine::Ref<Engine::UI::Text> ToContinueMessageText;
    // Frames placed over the element; the first one's image takes the element's look.
    std::vector<Engine::Ref<Engine::RectTransform>> Pointers;
    // Scratch rectangle that carries the element's layout into the pointers' parents.
    Engine::Ref<Engine::RectTransform> EmptyHelper;

    // Shared by every manager of the run.
    static inline std::vector<std::string> completedTrainings;
    std::vector<Engine::Ref<TrainingBase>> trainingsQueue;
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, Engine::Ref<TrainingBase>>> trackedObjects;
    Engine::Ref<TrainingBase> currentTraining;
    Engine::Ref<Engine::UI::Image> pointerImage;
    float lastTrainingEndTime = 0.0f;
    // All trainings off.
    bool trainingSkipped = false;

    // The live manager; null when the scene has none.
    static TrainingManager* Instance() { return instance; }
    static int CompleteTrainingsCount() { return static_cast<int>(completedTrainings.size()); }
    // Clears the profile list of completed trainings.
    static void ClearCompletedTrainingsInfo();
    void ClearLocalCompletedTrainingsInfo();

    // Puts a tracker on the object first, so an object already showing queues nothing now.
    void WatchedAtObject(Engine::GameObject* object, TrainingBase* training);
    void InitOffSceneTraining(TrainingBase* training);
    void TrackedObjectActivated(TrainingObjectTracker* tracker);
    void TrackedObjectDestroyed(TrainingObjectTracker* tracker);
    void AddTrainingInQueue(TrainingBase* training);
    void StartTraining(TrainingBase* training);
    // Called by the current training's end: records it as completed for good and hides the overlay.
    void TrainingEnd();
    void ConfigureHelper(Engine::RectTransform* element);

    // For the scene's buttons.
    void ClickOnBlockerPanel();
    void CompleteThisTraining();
    void SkipTraining();
    void SetTrainingStatus(bool activate);

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StartTrainingsRoutine();
    void RemoveFromQueue(const TrainingBase* training);
    TrainingBase* TrainingOf(const Engine::GameObject* object) const;

    static inline TrainingManager* instance = nullptr;
};

}  // namespace Game::Missions
