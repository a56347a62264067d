#pragma once
// Fills a mission set with props and hostages: each entry names a kind of object, whose template is loaded by
// name and copied onto the entry's spawn point while the organiser is enabled; disabling it takes the copies
// away and lets the templates nobody uses go a second later.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Game::Missions {

class SceneOrganizer : public Engine::Behaviour {
    ENGINE_COMPONENT(SceneOrganizer)
public:
    enum class pObjType {
        hostage_commander = 0,
        hostageB_citizen = 1,
        hostageC_vip = 2,
        idle_mediumA = 3,
        idle_heavyA = 4,
        talkingGroupA = 5,
        talkingGroupB = 6,
        talkingGroupSittingA = 7,
        talkingGroupSittingB = 8,
        table_virus = 9,
        table_bombs = 10,
        table_dangerPlans = 11,
        artifactA = 12,
        chairGroupA = 13,
        standingGroupA = 14,
        standingGroupB = 15,
    };
    struct pObjLoc {
        Engine::Ref<Engine::Transform> spawnPoint;
        pObjType type = pObjType::hostage_commander;
        pObjLoc() = default;
        explicit pObjLoc(Engine::Transform* point) : spawnPoint(point) {}
    };

    std::vector<pObjLoc> sceneObjsArray;
    std::vector<Engine::Ref<Engine::Transform>> feedPfArray;
    // The copies placed, by entry; empty where an entry has no template.
    std::vector<Engine::Ref<Engine::GameObject>> instantiatedArray;

    // The resource name of that kind; empty for the kinds without one and for unknown values.
    static std::string getAddress(int type);
    // The template of that kind, or none (logged when a name is given but no template has it).
    static Engine::GameObject* getObject(int type);

    void Init();
    void Destroy();
    void unloadRes();
    void Disable() {}
    // Editor preparation: a pivot beside each feed transform becomes an entry, and the feed is emptied.
    void feedPivs();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override { Init(); }
    void OnDisable() override { Destroy(); }
};

}  // namespace Game::Missions
