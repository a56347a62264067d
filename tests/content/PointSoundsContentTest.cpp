// The point sounds of "GamePlay": every kind of sound the game plays in ordinary play has clips in the scene's
// table, so none of them is logged as "Wrong type".
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/interface/audio/PointSoundManager.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using Game::GlobalComponent::TypeOfSound;

class PointSoundsContent : public Engine::Testing::TestWorld {};

TEST_F(PointSoundsContent, EveryKindTheGamePlaysHasAClip) {
    Content::GamePlayBuild build;
    Game::GlobalComponent::PointSoundManager& sounds = Content::PointSounds(build);
    Step();
    const struct {
        const char* who;
        TypeOfSound kind;
    } played[] = {
        {"blasts", TypeOfSound::Explosion},         {"a car against a wall", TypeOfSound::CarHit},
        {"a car hitting a man", TypeOfSound::CarHitHuman}, {"two cars", TypeOfSound::CarHitCar},
        {"a hard crash", TypeOfSound::StrongCarHit}, {"blocked traffic", TypeOfSound::Klaxon},
        {"the super kick on a man", TypeOfSound::KickHumen}, {"the super kick on a car", TypeOfSound::KickCar},
        {"the super kick on a prop", TypeOfSound::KickObj}, {"the rope", TypeOfSound::RopeShoot},
        {"a robot car", TypeOfSound::TransformationMain}, {"doors", TypeOfSound::OpenDoorSound},
        {"a dying man", TypeOfSound::maleDied},     {"a robot that cannot turn", TypeOfSound::Fail},
    };
    for (const auto& p : played) {
        Engine::Testing::LogCapture log;
        sounds.PlaySoundAtPoint({}, p.kind);
        EXPECT_FALSE(log.Contains("Wrong type")) << p.who;
    }
}

// The quest hub plays a failed quest by name, at the world origin; the 3-D sound object is set too.
TEST_F(PointSoundsContent, TheFailedQuestPlaysByNameAndThe3DTemplateIsSet) {
    Content::GamePlayBuild build;
    Game::GlobalComponent::PointSoundManager& sounds = Content::PointSounds(build);
    Step();
    Engine::Testing::LogCapture log;
    sounds.PlaySoundAtPoint({}, "QwestFailed");
    EXPECT_FALSE(log.Contains("Wrong sound name"));
    EXPECT_NE(sounds.SamplePointSound3D.Get(), nullptr);
    EXPECT_NE(sounds.SamplePointSound3D.Get(), sounds.pointSound.Get());
}
