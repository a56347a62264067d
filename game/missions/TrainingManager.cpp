/*
 * Feeds trainings through a queue and shows one at a time. Watched objects carry a tracker: its
 * activation queues their training, its destruction takes it out again. Update takes the front of
 * the queue once no training is open and the gap has passed; StartTraining then either drops it or
 * opens the overlay and lays the pointers over the element. The training's own end calls
 * TrainingEnd, which stores the name, closes the overlay and clears currentTraining, and only then
 * can Update start the next.
 */
#include "game/missions/TrainingManager.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"
#include "game/interface/BackButton.h"
#include "game/missions/TrainingBase.h"
#include "game/missions/TrainingObjectTracker.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Game::Missions {

using Game::GlobalComponent::BaseProfile;

namespace {
// A progress reset forgets the completed trainings.
const Game::GlobalComponent::HookInstaller resetTrainings(BaseProfile::ProgressResetClears,
                                                          [] { TrainingManager::ClearCompletedTrainingsInfo(); });

bool Completed(const std::string& name) {
    const auto& done = TrainingManager::completedTrainings;
    return std::find(done.begin(), done.end(), name) != done.end();
}

// Moves rect under parent keeping its place on screen.
void Reparent(Engine::RectTransform* rect, Engine::Transform* parent) { rect->transform()->SetParent(parent, true); }
}  // namespace

void TrainingManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ClickOnBlockerPanel", &TrainingManager::ClickOnBlockerPanel);
    table.Add("CompleteThisTraining", &TrainingManager::CompleteThisTraining);
    table.Add("SkipTraining", &TrainingManager::SkipTraining);
    table.Add("SetTrainingStatus", &TrainingManager::SetTrainingStatus);
}

void TrainingManager::ClearCompletedTrainingsInfo() { BaseProfile::ClearArray(CompletedTrainingsArrayName); }

void TrainingManager::ClearLocalCompletedTrainingsInfo() { completedTrainings.clear(); }

void TrainingManager::Awake() {
    instance = this;
    if (!Pointers.empty() && Pointers.front()) pointerImage = Pointers.front()->gameObject()->GetComponent<Engine::UI::Image>();
    trainingSkipped = BaseProfile::SkipTraining();
    if (auto stored = BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName); stored && !stored->empty())
        completedTrainings = std::move(*stored);
}

void TrainingManager::OnDestroy() {
    // Another manager may have taken over the instance in its Awake; that one must stay.
    if (instance == this) instance = nullptr;
}

void TrainingManager::Start() { StartRoutine(StartTrainingsRoutine()); }

Engine::Routine TrainingManager::StartTrainingsRoutine() {
    co_await Engine::WaitSeconds(TimeToStartTrainings);
    for (const auto& training : StartTrainings) {
        TrainingBase* t = training.Get();
        if (!t) continue;
        AddTrainingInQueue(t);
        // Watching it as well takes the training out of the queue if the element is destroyed, and
        // queues it again when the element is next enabled.
        if (t->ObjectForActive) WatchedAtObject(t->ObjectForActive->gameObject(), t);
    }
    for (const auto& training : OnActiveTrainings) {
        TrainingBase* t = training.Get();
        if (t && t->ObjectForActive) WatchedAtObject(t->ObjectForActive->gameObject(), t);
    }
}

void TrainingManager::Update() {
    if (trainingSkipped || currentTraining) return;
    // Trainings destroyed while waiting leave null entries, which must go before front() is used.
    std::erase_if(trainingsQueue, [](const Engine::Ref<TrainingBase>& t) { return !t; });
    if (trainingsQueue.empty()) return;
    // Real time, because a training may have paused the game. With a gap of 2 s, a training that
    // ended at 10 s lets the next start at 12 s.
    if (Engine::Time::realtimeSinceStartup() - lastTrainingEndTime < TimeBetweenTrainings) return;
    // A training that is refused leaves the queue there, so the one behind it gets its turn at the
    // next update.
    StartTraining(trainingsQueue.front().Get());
}

TrainingBase* TrainingManager::TrainingOf(const Engine::GameObject* object) const {
    for (const auto& [watched, training] : trackedObjects)
        if (watched.Get() == object) return training.Get();
    return nullptr;
}

void TrainingManager::WatchedAtObject(Engine::GameObject* object, TrainingBase* training) {
    if (!object || !training) return;
    const bool known = std::any_of(trackedObjects.begin(), trackedObjects.end(), [object](const auto& e) { return e.first.Get() == object; });
    // The first training registered for an object stays; a later one for the same object is
    // ignored.
    if (known) return;
    if (!object->GetComponent<TrainingObjectTracker>()) object->AddComponent<TrainingObjectTracker>();
    trackedObjects.emplace_back(object, training);
}

void TrainingManager::InitOffSceneTraining(TrainingBase* training) {
    if (training && training->ObjectForActive) WatchedAtObject(training->ObjectForActive->gameObject(), training);
}

void TrainingManager::TrackedObjectActivated(TrainingObjectTracker* tracker) {
    if (trainingSkipped || !tracker) return;
    TrainingBase* training = TrainingOf(tracker->gameObject());
    if (!training) return;
    // Restarts the gap, so the overlay does not open the moment its element shows.
    lastTrainingEndTime = Engine::Time::realtimeSinceStartup();
    AddTrainingInQueue(training);
}

void TrainingManager::TrackedObjectDestroyed(TrainingObjectTracker* tracker) {
    if (!tracker) return;
    const Engine::GameObject* object = tracker->gameObject();
    for (auto it = trackedObjects.begin(); it != trackedObjects.end(); ++it) {
        if (it->first.Get() != object) continue;
        RemoveFromQueue(it->second.Get());
        trackedObjects.erase(it);
        return;
    }
}

void TrainingManager::AddTrainingInQueue(TrainingBase* training) {
    if (!training) return;
    if (std::any_of(trainingsQueue.begin(), trainingsQueue.end(), [training](const auto& t) { return t.Get() == training; })) return;
    trainingsQueue.emplace_back(training);
}

void TrainingManager::RemoveFromQueue(const TrainingBase* training) {
    std::erase_if(trainingsQueue, [training](const Engine::Ref<TrainingBase>& t) { return !t || t.Get() == training; });
}

void TrainingManager::StartTraining(TrainingBase* training) {
    if (trainingSkipped || !training) return;
    Engine::RectTransform* element = training->ObjectForActive.Get();
    // An element that is hidden by now loses its place in the queue, but a watched one is queued
    // again when it is next enabled.
    if (!element || !element->gameObject()->activeInHierarchy() || Completed(training->TrainingName)) {
        RemoveFromQueue(training);
        return;
    }
    // Set before the overlay opens: it keeps Update from starting a second training, and
    // TrainingEnd does nothing without it.
    currentTraining = training;
    if (TrainingPanel) TrainingPanel->SetActive(true);
    training->gameObject()->SetActive(true);
    if (MessageText) MessageText->SetText(training->ObjectDescription);
    if (ToContinueMessageText) ToContinueMessageText->SetText(training->GetContinueMessage());

    ConfigureHelper(element);
    if (Engine::RectTransform* helper = EmptyHelper.Get()) {
        const float grow = 1.0f + training->AdditionalPointerScalling;
        for (const auto& ref : Pointers) {
            Engine::RectTransform* pointer = ref.Get();
            if (!pointer) continue;
            // Anchors and positions are relative to the parent, so the element's values cannot be
            // copied to a pointer that has another parent. Moving the helper there with its place
            // on screen kept converts them. It then travels on to the next pointer's parent.
            Reparent(helper, pointer->transform()->parent());
            pointer->SetAnchorMin(helper->anchorMin());
            pointer->SetAnchorMax(helper->anchorMax());
            pointer->SetAnchoredPosition(helper->anchoredPosition());
            pointer->SetPivot(helper->pivot());
            // A scaling of 0.2 makes grow 1.2, so a size delta of 100 by 50 becomes 120 by 60.
            pointer->SetSizeDelta(helper->sizeDelta() * grow);
        }
    }

    if (Engine::UI::Image* look = pointerImage.Get()) {
        if (const auto* image = element->gameObject()->GetComponent<Engine::UI::Image>()) {
            look->SetSprite(image->sprite());
            look->SetPreserveAspect(image->preserveAspect());
            look->SetType(image->type());
        } else {
            // An element without an image gives nothing to copy, so the look left by an earlier
            // training is cleared.
            look->SetSprite(nullptr);
            look->SetPreserveAspect(true);
            look->SetType(Engine::UI::Image::Type::Simple);
        }
    }

    training->StartTraining();
    // Off while the overlay is open; TrainingEnd turns them on again.
    Game::UI::BackButton::BackButtonsActive = false;
}

void TrainingManager::ConfigureHelper(Engine::RectTransform* element) {
    Engine::RectTransform* helper = EmptyHelper.Get();
    if (!helper || !element) return;
    Reparent(helper, element->transform()->parent());
    // Keeping the place on screen may have changed the local scale, so it is set back to 1 before
    // the element's layout is copied.
    helper->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    helper->SetAnchorMin(element->anchorMin());
    helper->SetAnchorMax(element->anchorMax());
    helper->SetAnchoredPosition(element->anchoredPosition());
    helper->SetSizeDelta(element->sizeDelta());
    helper->SetPivot(element->pivot());
}

void TrainingManager::TrainingEnd() {
    TrainingBase* training = currentTraining.Get();
    // With no training open, a second end stores nothing twice.
    if (!training) return;
    BaseProfile::StoreLastElementOfArray(training->TrainingName, CompletedTrainingsArrayName);
    // Kept in memory too, since Completed and the count read this list and not the profile.
    completedTrainings.push_back(training->TrainingName);
    RemoveFromQueue(training);
    training->gameObject()->SetActive(false);
    currentTraining = nullptr;
    if (TrainingPanel) TrainingPanel->SetActive(false);
    lastTrainingEndTime = Engine::Time::realtimeSinceStartup();
    Game::UI::BackButton::BackButtonsActive = true;
}

void TrainingManager::ClickOnBlockerPanel() {
    // The training decides what a tap does: a plain one ends, an input training ignores it.
    if (TrainingBase* training = currentTraining.Get()) training->ClickOnPanel();
}

void TrainingManager::CompleteThisTraining() {
    // Goes past ClickOnPanel, so this also ends a training that ignores taps.
    if (TrainingBase* training = currentTraining.Get()) training->EndTraining();
}

void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    BaseProfile::SetSkipTraining(true);
    // Ends the open training the normal way, so a paused game resumes and the overlay closes. Its
    // name is stored as completed, so the count sent below includes it: with two done and one
    // open, the event gets 3.
    if (TrainingBase* training = currentTraining.Get()) training->EndTraining();
    trainingsQueue.clear();
    SkipTrainingEvent.Invoke(CompleteTrainingsCount());
}

void TrainingManager::SetTrainingStatus(bool activate) { trainingSkipped = !activate; }

}  // namespace Game::Missions
