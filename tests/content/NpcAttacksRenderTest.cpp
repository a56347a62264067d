// The brawler drawn from the side in his guard and at the moment each of his attacks strikes, kept as
// npc-guard.png, npc-punch.png, npc-kick.png and npc-heavy-swing(-raised).png beside the test for a person to
// look at.
#include "content/templates/combat/NpcAttacks.h"

#include "DrawnFrames.h"

#include "content/ContentRegistry.h"
#include "content/figures/FigureLook.h"

#include "game/combat/attacks/AttackData.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace Engine;
using Content::Combat::NpcAttacks;
using Vorbek::AttaskSystem::AnimatedAttackData;

// Poses one brawler at chosen moments of his attack clips, captures each pose as a picture, and
// checks that something other than sky is drawn where the striking hand or foot is. Shoot sets the
// pose and takes the frame, Bone reads the position from that same pose, and Drawn projects it
// into the picture. Bone must therefore be called after its own Shoot and before the next one.
const Color kSky(0.55f, 0.75f, 0.95f);

class NpcAttacksRender : public Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        // A failed assertion here ends SetUp, and the test body is then not run, so the null
        // camera and brawler are never used.
        ASSERT_TRUE(DrawnFrames::OpenWindow(640, 480));
        camera_ = CreateObject("Main Camera")->AddComponent<Camera>();
        camera_->gameObject()->SetTag("MainCamera");
        // Without perspective, a limb's place in the frame doesn't depend on how near it is to the
        // camera.
        camera_->SetOrthographic(true);
        camera_->SetOrthographicSize(1.2f);
        camera_->SetClearFlags(CameraClearFlags::SolidColor);
        camera_->SetBackgroundColor(kSky);
        // From his right side: his front is to the right of the frame.
        camera_->transform()->SetPosition(Vector3(6.0f, 1.0f, 0.3f));
        // Same height and z as the camera, so the view runs level along the x axis.
        camera_->transform()->LookAt(Vector3(0.0f, 1.0f, 0.3f));
        auto* sun = CreateObject("Sun")->AddComponent<Light>();
        sun->SetType(LightType::Directional);
        sun->SetIntensity(0.8f);
        sun->transform()->SetRotation(Quaternion::Euler(35.0f, -110.0f, 0.0f));
        RenderSettings::SetAmbientLight(Color(0.4f, 0.4f, 0.4f));
        brawler_ = Object::Instantiate(Templates::Get(NpcAttacks::kBrawlerTemplate));
        // Physics forces can't move him while the capture steps the world.
        brawler_->GetComponent<RigidBody>()->SetIsKinematic(true);
    }

    // The frame at `seconds` into the attack's clip.
    std::optional<Image> Shoot(const std::string& file, const char* attack, float seconds) {
        auto* data = DataAssets::Get<AnimatedAttackData>(attack);
        auto* animator = brawler_->GetComponentInChildren<Animator>();
        // A new override for each shot puts the attack's clip into the one attack slot, so the
        // same "Attack" state plays whichever clip is asked for.
        auto slot = std::make_shared<AnimatorOverrideController>(NpcAttacks::FighterController());
        slot->Set(NpcAttacks::kAttackSlot, data->Clip());
        animator->SetRuntimeAnimatorController(slot);
        // Frozen, so the steps taken during the capture don't carry the pose past the wanted
        // moment.
        animator->SetSpeed(0.0f);
        // Play takes a share of the clip, not seconds: 0.4 s into a clip of 1.6 s would be 0.25.
        animator->Play("Attack", 0, seconds / data->Length());
        // Applies the pose at once, with no time passing.
        animator->Update(0.0f);
        auto frame = DrawnFrames::Capture(file, [this] { Step(1); });
        // Not fatal, as a function that returns a value can't use ASSERT; the caller asserts on
        // the result before reading it.
        EXPECT_TRUE(frame) << file;
        return frame;
    }

    // Whether anything but sky is drawn at the world point.
    bool Drawn(const Image& image, const Vector3& world) const {
        const Vector3 s = camera_->WorldToScreenPoint(world);
        // Screen y counts from the bottom and image rows from the top: in a frame 480 high, y = 0
        // is row 479.
        const int x = static_cast<int>(std::lround(s.x)), y = image.height - 1 - static_cast<int>(std::lround(s.y));
        const Color32 p = image.At(x, y);
        // 140, 191 and 242 are kSky in bytes (0.55 * 255 = 140.25, and so on) and must change with
        // it. The three differences are summed: a pixel of 130, 185, 230 is off by 28 and still
        // counts as sky.
        return std::abs(p.r - 140) + std::abs(p.g - 191) + std::abs(p.b - 242) > 30;
    }

    Vector3 Bone(const char* bone) const {
        for (Transform* t : brawler_->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->name() == std::string("mixamorig:") + bone) return t->position();
        // Marks the test as failed but lets it go on with the origin as the position.
        ADD_FAILURE() << "no bone " << bone;
        return {};
    }

    Camera* camera_ = nullptr;
    GameObject* brawler_ = nullptr;
};

TEST_F(NpcAttacksRender, EachAttackAtItsBlow) {
    // The punch at time zero stands for the guard.
    const auto guard = Shoot("npc-guard.png", NpcAttacks::kPunch, 0.0f);
    ASSERT_TRUE(guard);
    EXPECT_TRUE(Drawn(*guard, Bone("RightHand"))) << "the fists held up in front";
    const auto punch = Shoot("npc-punch.png", NpcAttacks::kPunch, 0.25f);
    ASSERT_TRUE(punch);
    EXPECT_TRUE(Drawn(*punch, Bone("RightHand"))) << "the fist is drawn where it strikes";
    const auto kick = Shoot("npc-kick.png", NpcAttacks::kKick, 0.4f);
    ASSERT_TRUE(kick);
    EXPECT_TRUE(Drawn(*kick, Bone("RightFoot")));
    const auto swing = Shoot("npc-heavy-swing.png", NpcAttacks::kHeavySwing, 0.75f);
    ASSERT_TRUE(swing);
    EXPECT_TRUE(Drawn(*swing, Bone("RightHand")));
    // Earlier in the clip than the shot before it; this works because each Shoot sets an absolute
    // time.
    const auto raised = Shoot("npc-heavy-swing-raised.png", NpcAttacks::kHeavySwing, 0.45f);
    ASSERT_TRUE(raised);
    EXPECT_TRUE(Drawn(*raised, Bone("RightHand")));
}

}  // namespace
