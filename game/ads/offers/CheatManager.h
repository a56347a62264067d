#pragma once
// What the cheats do: experience, health, stamina, money and gems for the hero, the marked quest's next task,
// a teleport to the ground under the map's user mark, and a car next to him. Its developer panel (the
// "Cheats" window among the debug panels) offers the same buttons when developerPanel is set.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::UI {
class MiniMap;
}

namespace Game::Ads {

class CheatManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CheatManager)
public:
    static constexpr const char* DeveloperPanelTitle = "Cheats";

    // Shown among the debug panels (debug builds and --debug-tools).
    bool developerPanel = false;
    int expForAdd = 1000000;
    float healthForAdd = 1000000.0f;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
    // What the teleport's downward ray may land on.
    int m_StaticMask = 0;
    Engine::Ref<Engine::GameObject> player;
    Engine::Ref<Game::UI::MiniMap> miniMap;
    Engine::Vector3 pos;
    float spawnVehicleHeight = 2.5f;

    CheatManager() = default;
    // A copy registers a panel of its own.
    CheatManager(const CheatManager& other);

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddMoney(int amount);
    void NullMoney();
    void AddGems();
    void GetWeapon() { AddMoney(); }
    void CompleteTask();
    // The hero to the ground under the user mark; nothing there leaves him where he is.
    void Teleport();
    void getThisVehicle(Engine::GameObject* prefab) { (void)getVehicle(prefab); }
    // A car from the template's pool by the traffic's cheat spawn point: full health, no faction, its entry
    // advert already played. False without a template.
    bool getVehicle(Engine::GameObject* prefab);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DrawPanel();
    int panel_ = -1;
};

}  // namespace Game::Ads
