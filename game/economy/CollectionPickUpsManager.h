#pragma once
// The collectibles manager: the found flag of every respawner under the collections container (stored as
// "Collections" at the quest hub's save points), the found and total counts of each set, the progress message
// of a find, and the quest hub's collection event when a set is complete.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game::GlobalComponent {

class ObjectRespawner;

class CollectionPickUpsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CollectionPickUpsManager)
public:
    enum class CollectionTypes { Biceps = 0, Rope = 1, Hook = 2 };
    static constexpr CollectionTypes AllTypes[] = {CollectionTypes::Biceps, CollectionTypes::Rope, CollectionTypes::Hook};
    static constexpr std::string_view ProfileKey = "Collections";
    static std::string_view TypeName(CollectionTypes type);

    // What completing a set pays: the action runs when the set's found count reaches `count`.
    struct Reward {
        using RewardAction = std::function<void()>;
        CollectionTypes collectionType = CollectionTypes::Biceps;
        int count = 0;
        RewardAction Action;
        Reward(CollectionTypes type, int countForStart, RewardAction actionForRewardDelegate)
            : collectionType(type), count(countForStart), Action(std::move(actionForRewardDelegate)) {}
    };

    // The registered manager, else the scene's (then registered).
    static CollectionPickUpsManager* Instance();

    // Clears the stored progress when the manager starts.
    bool restart = false;
    Engine::Ref<Engine::Transform> collectionsContainer;

    std::vector<Engine::Ref<ObjectRespawner>> collectionRespauners;
    std::vector<bool> collectinBools;
    std::unordered_map<Engine::ObjectId, Engine::Ref<ObjectRespawner>> pickUpRespawnerDict;
    std::unordered_map<Engine::ObjectId, Engine::Ref<Engine::GameObject>> respawnerPickUpDict;
    std::map<CollectionTypes, int> totalAmmount;
    std::map<CollectionTypes, int> countAmmount;
    Engine::Event<> OnManagerInitAction;
    Engine::Event<CollectionTypes> OnElementTakenEvent;
    bool initialized = false;
    std::vector<Reward> RewardList;

    // A collection respawner's report of the object it controls (none when it made none).
    void OnPickupCreate(ObjectRespawner* respawner, Engine::GameObject* pickupObject);
    // The hero took a collectible or a weapon pickup; objects no collection respawner made are ignored.
    void ElementWasTaken(Engine::GameObject* elem);
    void SaveCollections();
    void LoadCollections();
    void ResetCollections();
    void RefreshAmmount();
    void AddRevard();

    // The object the respawner made last, while it lives.
    Engine::GameObject* PickupOf(const ObjectRespawner* respawner) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartUp();
};

}  // namespace Game::GlobalComponent
