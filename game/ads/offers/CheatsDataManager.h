#pragma once
// The cheat button and its panel: four cheats (a car, health, health and stamina, money) paid with rewarded
// videos. The counted path keeps stored uses per cheat ("ZEP_CHEAT_COUNT_" and its number); in the one-use
// mode, on by default, every press asks for a video. The one-time path asks the rewarded trigger, with its
// confirm panel, and applies the cheat when the video pays. The panel closes itself 7 s after the last press.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Game::Ads {

class CheatManager;
class RewardedAdZ;
class rewardVideoControllerZ;

class CheatsDataManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CheatsDataManager)
public:
    enum class cheatType { getVehicle = 0, health = 1, healthStamina = 2, money = 3 };

    struct cheatEntity {
        // The cheat's button: the use-count badge at countIndex (its first child the count text), the advert
        // badge at adIndex.
        Engine::Ref<Engine::Transform> _transform;
        cheatType _type = cheatType::health;
        Engine::Ref<Engine::GameObject> _object;  // the car template of getVehicle
    };

    static constexpr const char* CHEAT_COUNT = "ZEP_CHEAT_COUNT_";
    static constexpr const char* FirstRunKey = "ZEP_CHEAT_COUNT_once";

    bool ONLY_GIVE_ONE = true;
    Engine::Ref<CheatManager> cheatManagerScript;
    Engine::Ref<rewardVideoControllerZ> rewardController;
    std::vector<cheatEntity> all_cheats;
    static CheatsDataManager* instance();
    Engine::Ref<Engine::GameObject> cheats_UI;
    bool cheatsDisabledDefault = true;
    int countIndex = 1;
    int adIndex = 2;
    static inline int recentIndex = 0;
    int cheatIndexCache = 0;
    Engine::Ref<RewardedAdZ> rewardScript;
    Engine::Ref<Engine::GameObject> cheatPanelNew;
    bool toggle = false;
    Engine::Ref<Engine::Animator> anim;
    float maxOpenTime = 7.0f;
    float currentTime = 0.0f;

    // The stored uses of a cheat; a missing, negative or unreadable value reads 0.
    static int getCheatCount(int cheat);
    static void setCheatCount(int cheat, int value);
    static void addSubCheatCount(int cheat, int change);

    void activeCheatBtn();
    void deactiveCheatBtn();
    void mainCheatButton();
    void cheatButton(int cheat);
    void applyCheat(int cheat);
    void giveRewardAfterVideo();
    void refreshCheatStats();
    void cheatRefresh(int cheat);
    void setUserReqCheatIndex(int cheat);
    void giveOneTimeCheat();
    void give_moneyReward_500();
    void give_moneyReward_ruvo(int amount);

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply(int cheat);
    void Play(const char* state);
    Engine::Routine VehicleLater(Engine::Ref<Engine::GameObject> prefab);
    bool Valid(int cheat) const { return cheat >= 0 && cheat < static_cast<int>(all_cheats.size()); }
};

}  // namespace Game::Ads
