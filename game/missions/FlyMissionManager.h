#pragma once
// The fly-ring side mission. A start marker stands at the start point of one course; touching it offers the
// mission, and on acceptance the hero flies through a trail of pooled rings before the shared countdown runs out,
// each ring adding time. The final ring passes the mission; the countdown's end or the hero's death fails it.
// Courses go in a fixed order that wraps around, by the number of passes stored under "prefFlyMission".
//
// A course is a child of checkpointPar whose children are: the start point, the ring positions in flight order,
// the final ring's position. It needs at least as many ring positions as there are pooled rings; a shorter one
// is not offered.
#include "game/missions/RuvoPrefs.h"

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}
namespace Game::World {
class GlassBreak;
}
namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Missions {

class TimeController;

class FlyMissionManager : public Engine::Behaviour {
    ENGINE_COMPONENT(FlyMissionManager)
public:
    static constexpr const char* prefKey = "prefFlyMission";

    Engine::Ref<Engine::Transform> checkpointPar;
    // The start marker, a trigger tagged "flyMTrigger".
    Engine::Ref<Engine::Transform> flyMissionCheckpoint;
    // Made when the manager starts.
    std::optional<RuvoPrefs> prefz;
    // The HUD's fly toggle: its button, its image and its first child's image go off together.
    Engine::Ref<Engine::GameObject> flyButtonD;
    Engine::Ref<Engine::GameObject> missionStartPanel;
    Engine::Ref<Engine::GameObject> missionCompletePanel;
    Engine::Ref<Engine::GameObject> missionFailedPanel;
    Engine::Ref<Engine::GameObject> missionContinousPanel;
    Engine::Ref<Engine::UI::Text> rewardText;
    Engine::Ref<Engine::UI::Text> startText;
    Engine::Ref<Engine::UI::Text> descText;
    Engine::Ref<Engine::UI::Text> scoreText;
    int ringCollectTime = 180;
    int ringAddtionalTime = 10;
    Engine::Ref<TimeController> timeController;
    Engine::Ref<Engine::UI::Text> timeText;
    std::vector<Engine::Ref<Engine::GameObject>> regularRing;
    // A trigger tagged "flyEndRing".
    Engine::Ref<Engine::GameObject> finalRing;
    // The trigger tagged "flyRing" that stands in the next ring to fly through.
    Engine::Ref<Engine::GameObject> ringTrigger;
    std::array<Engine::Ref<Engine::GameObject>, 2> ringGlasses;
    std::array<Engine::Ref<Game::World::GlassBreak>, 2> ringGlassesBreak;
    bool missionInProg = false;
    // The ground the start marker is set down on.
    Engine::LayerMask layerMaskCP;
    Engine::Ref<Engine::AudioSource> checkpointSound;
    // Child index of the last ring position handed out to a pooled ring.
    int missionIndex = 0;
    // The current course.
    Engine::Ref<Engine::Transform> currentLevelPar;
    // Child index of the course where the ring trigger stands.
    int triggerIndex = 0;
    // Every ring position has been collected; the final ring now counts.
    bool lastRingFlag = false;
    int ringGlassIndex = 0;
    // Which glass effect goes next.
    bool ringGBool = false;
    // The pooled ring that moves next.
    int ringPoolIndex = 0;

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;

    // The hero touched the start marker: the offer.
    void triggeredInMainFlyCP();
    void missionYes();
    void missionDoNotAccept() {}
    // The hero entered the ring trigger.
    void aquireRegularRing();
    // The hero entered the final ring; counts only after the last ring position.
    void aquireFinalRing();
    // A visible ring was flown through: the glass effect there.
    void ringCollided(Engine::Transform* ring);
    // The countdown's time-over and the hero's death while a mission runs.
    void missionAFailed();

    // The reward a pass pays now: 25 per earlier pass, plus 150.
    int RewardForNextPass();
    // The course the next mission flies (null without courses).
    Engine::Transform* NextCourse();

    void initMission();
    void setCheckpoint(Engine::Transform* point);
    void disableEnableRings(bool on);
    void flyButtonEnable(bool on);
    static void setRingP(Engine::GameObject* object, const Engine::Transform* point);
    void getCPNumber();
    void initTexts(int total);
    void initStorageBits() {}
    void setStorageBit() {}
    bool getStorageBit() const { return false; }
    void saveStorageBits() {}

private:
    void missionStartedCommon();
    void missionOverCommon();
    void missionAPassed();
    void setRingMain();
    void setRing(Engine::Transform* point);
    void setFinalRing(Engine::Transform* point);
    void setRingTrigger();
    void logg(int status);
    int passes();
    Game::Character::CharacterController::Player* Hero() const;

    Engine::Routine startUp();
    Engine::Routine initMissionAfter(float seconds);

    // The hero whose death callback holds missionAFailed.
    Engine::Ref<Game::Character::CharacterController::Player> hookedHero_;
    // The frame of the last ring collected.
    int ringStep_ = -1;
};

}  // namespace Game::Missions
