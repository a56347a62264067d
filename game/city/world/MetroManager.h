#pragma once
// The metro: a fast-travel network of stations. A hero on foot who walks down into a station plays its entry
// cutscene; then the game pauses and the metro map opens. The first tap on a station chooses it, the second
// rides there: the hero is put at its exit point, the game resumes and its exit cutscene walks him out while
// vehicles blocking the exit are removed. Entering with one or two wanted stars calms the police a little.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/RigidBody.h"

#include <functional>
#include <vector>

namespace Game::UI {
class MetroMarkForMiniMap;
}  // namespace Game::UI
namespace Game::World {
class MetroPanel;
}  // namespace Game::World
namespace Game::Cutscenes {
class CutsceneManager;
}

namespace Game::World {
// One station.
class Metro : public Engine::Behaviour {
    ENGINE_COMPONENT(Metro)
public:
    // How far below the station's origin the hero must be to go down into it, in metres.
    static constexpr float MetroHight = -2.0f;

    // Where the hero is put, with its rotation, when he leaves the metro here.
    Engine::Ref<Engine::Transform> EnterPoint;
    Engine::Ref<Game::Cutscenes::CutsceneManager> MainEnterCutsceneManager;
    Engine::Ref<Game::Cutscenes::CutsceneManager> MainExitCutsceneManager;
    // When not set, the first mark on the station's object or among its children.
    Engine::Ref<Game::UI::MetroMarkForMiniMap> MetroMark;
    // In the station's local space: kept free of vehicles while the hero walks out.
    Engine::Bounds DeathBox;
    std::vector<Engine::Ref<Engine::RigidBody>> m_ObstructiveRigids;

    // Plays the entry cutscene: `onEntered` at its normal end, ExitMetroCallback at a forced stop. Without an
    // entry cutscene the hero is in at once.
    void EnterInMetro(std::function<void()> onEntered);
    // Puts the hero at the exit point and plays the exit cutscene.
    void ExitFromMetro();
    void ExitMetroCallback();
    // Removes the drivable vehicles whose bodies overlap the death box.
    void RemoveObstructive();

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

class MetroManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MetroManager)
public:
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7.0f;
    static constexpr float SlowUpdateProcTime = 2.0f;

    // The hero is inside: from the request to enter until the exit cutscene ends or either cutscene stops.
    bool InMetro = false;
    // The station the hero stands at, enters, or last left from.
    Engine::Ref<Metro> CurrentMetro;
    Engine::Ref<Game::World::MetroPanel> MetroPanel;
    std::vector<Engine::Ref<Metro>> Metros;
    Engine::Ref<Metro> TerminusMetro;
    Engine::Ref<Engine::Transform> player;
    Game::GlobalComponent::SlowUpdateProc slowUpdate;
    Engine::Ref<Engine::GameObject> getInButton;

    // The scene's manager; raises "Metro Manager not find" when there is none.
    static MetroManager* Instance();
    static bool InstanceExists();

    void RegisterMetro(Metro* metro);
    // The request to enter (a station's trigger or the get-in button).
    void GetInMetro();
    // Rides to TerminusMetro.
    void TakeTheSubway();
    // Leaves the metro where it was entered.
    void ExitMetro();
    void SetTerminus(Metro* metro);
    // One or two wanted stars: the police relation rises by 4.
    void ChangePoliceRelationOnEnter();
    // Hides the get-in button once the hero is more than 7 m from the current station.
    void CheckDistance();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnEntered();
};

}  // namespace Game::World
