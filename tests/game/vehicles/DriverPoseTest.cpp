// Copying a driver's pose: the bone-rotation copy through two humanoid maps, the scene's reference driver, the
// muscle-space copy, and the seat skeleton copied through the humanoid map onto a marked model.
#include "tests/game/vehicles/DriverWorld.h"

#include "game/vehicles/drivers/CopyHumanoidPose.h"
#include "game/vehicles/drivers/DriverPoseHandler.h"
#include "game/vehicles/drivers/mixamoRig.h"

#include "engine/animation/HumanoidRig.h"

#include <gtest/gtest.h>

using Game::Vehicle::CopyHumanoidPose;
using Game::Vehicle::DriverPoseHandler;
using Game::Vehicle::mixamoRig;

using namespace VehicleTest;
using Engine::HumanBodyBones;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Builds humanoid figures with known bone rotations, runs a pose copy on them and compares single
// bones afterwards. Figure creates a model and can pose it with Turn, Bone finds a bone through
// the animator's avatar, and Same compares two rotations. The earlier tests call the copy
// component and the scene handler directly, while the last one goes through a pooled car and
// driver, where InitDriver places and poses the model. Figures without an avatar show what happens
// when the bones cannot be mapped.
class DriverPoseTest : public DriverWorld {
protected:
    // A standard humanoid with its animator; every bone turned its own way when posed.
    Engine::Animator* Figure(const char* name, bool posed, float scale = 1.0f, bool avatar = true) {
        Engine::GameObject* go = CreateObject(name);
        Engine::HumanoidRig::Build(*go, scale);
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetAvatar(avatar ? Engine::HumanoidRig::StandardAvatar() : nullptr);
        if (posed) {
            // Bone ids for which the figure has no transform come back null and are passed over.
            for (int id = 0; id < Engine::kHumanBoneCount; ++id)
                if (Transform* bone = Bone(animator, id)) bone->SetLocalRotation(Turn(id));
        }
        return animator;
    }
    // Gives each id a rotation of its own, so a bone copied to the wrong place is noticed. Id 3
    // yields (8, 9, -6), and id 0 still has a pitch of 5 degrees, so even the hips are not left at
    // identity.
    static Quaternion Turn(int id) { return Quaternion::Euler(5.0f + id, 3.0f * id, -2.0f * id); }
    static Transform* Bone(const Engine::Animator* a, int id) { return a->GetBoneTransform(static_cast<HumanBodyBones>(id)); }
    // The margin of 0.05 degrees absorbs rounding from conversions between world and local
    // rotations.
    static bool Same(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.05f; }
};

}  // namespace

TEST_F(DriverPoseTest, TheBoneCopyTakesRotationsOfTheBonesBothHaveAndNoPositions) {
    Engine::Animator* source = Figure("Source", true);
    // The source's hips are moved so that a copy that also took positions would be caught by the
    // check on the target's hips.
    Bone(source, 0)->SetLocalPosition({0.3f, 0.2f, 0.1f});
    for (bool global : {false, true}) {
        Engine::Animator* target = Figure(global ? "GlobalTarget" : "LocalTarget", false);
        // Turning the target's root by 40 degrees separates the two modes: equal local rotations
        // now give different world rotations, and the other way round.
        target->transform()->SetRotation(Quaternion::Euler(0, 40, 0));
        const Vector3 hips = Bone(target, 0)->localPosition();
        CopyHumanoidPose::CopyPoseFromSourceToTarget_Legacy(source, target, global);
        // Bone 18 lies at the far end of an arm. Its world rotation matches only if no bone above
        // it is turned after it has been written.
        for (int id : {0, 3, 10, 18}) {
            EXPECT_TRUE(global ? Same(Bone(target, id)->rotation(), Bone(source, id)->rotation())
                               : Same(Bone(target, id)->localRotation(), Bone(source, id)->localRotation()))
                << "bone " << id << (global ? " world" : " local");
        }
        EXPECT_TRUE(Near(Bone(target, 0)->localPosition(), hips)) << "positions stay";
    }
    // Either side without an avatar: nothing is copied.
    Engine::Animator* plain = Figure("Plain", false, 1.0f, false);
    // Without an avatar the hips are looked up by name; this is their rotation before the call.
    const Quaternion knee = plain->transform()->Find("mixamorig:Hips")->localRotation();
    CopyHumanoidPose::CopyPoseFromSourceToTarget_Legacy(source, plain, false);
    EXPECT_TRUE(Same(plain->transform()->Find("mixamorig:Hips")->localRotation(), knee));
}

TEST_F(DriverPoseTest, TheFirstBonesCopyStopsBeforeLastBone) {
    auto* copier = CreateObject("Copier")->AddComponent<CopyHumanoidPose>();
    copier->sourceModel = Figure("Source", true);
    copier->targetModel = Figure("Target", false);
    // Bone 10 is the first one outside the copied range, so its rotation is kept to show that the
    // limit is exclusive.
    const Quaternion head = Bone(copier->targetModel.Get(), 10)->localRotation();
    copier->legacyMethod();
    for (int id = 0; id < 10; ++id)
        EXPECT_TRUE(Same(Bone(copier->targetModel.Get(), id)->localRotation(), Turn(id))) << "bone " << id;
    EXPECT_TRUE(Same(Bone(copier->targetModel.Get(), 10)->localRotation(), head)) << "the head is bone 10";
    ASSERT_EQ(copier->sourceBones.size(), 10u);
    EXPECT_EQ(copier->sourceBones.back(), HumanBodyBones::Neck);
    // If the list were only appended to, this second call would leave 20 entries.
    copier->legacyMethod();
    EXPECT_EQ(copier->sourceBones.size(), 10u) << "the list is refreshed first";
}

TEST_F(DriverPoseTest, TheMuscleSpaceCopyPutsLimbsTheSameWayOnAFigureOfAnotherSize) {
    auto* copier = CreateObject("Copier")->AddComponent<CopyHumanoidPose>();
    Engine::Animator* source = Figure("Source", false);
    // One knee bent by 70 degrees gives the copy a pose that a figure left straight could not
    // match.
    Bone(source, static_cast<int>(HumanBodyBones::LeftLowerLeg))->SetLocalRotation(Quaternion::Euler(70, 0, 0));
    copier->sourceModel = source;
    copier->targetModel = Figure("Big", false, 1.25f);
    // The method is called by its name as a string, so renaming it would break this route without
    // a compile error.
    copier->gameObject()->SendMessage("RUVO");
    // Normalizing removes the length of the shin, which differs between the figures because the
    // target is 1.25 times as large.
    auto shin = [](const Engine::Animator* a) {
        return Vector3::Normalize(Bone(a, static_cast<int>(HumanBodyBones::LeftFoot))->position() -
                                  Bone(a, static_cast<int>(HumanBodyBones::LeftLowerLeg))->position());
    };
    // A dot product of 0.99 allows about 8 degrees between the shins; a leg that stayed straight
    // would be off by about 70 and give 0.34.
    EXPECT_GT(Vector3::Dot(shin(source), shin(copier->targetModel.Get())), 0.99f);

    copier->targetModel = Figure("NoAvatar", false, 1.0f, false);
    // Emptied first, so that the message found below can only come from this call.
    logged.clear();
    copier->RUVO();
    EXPECT_TRUE(Logged("Error setting humanoid pose: ")) << "the error is logged, not thrown";
}

TEST_F(DriverPoseTest, TheSceneHandlerPosesModelsAndTurnsTheHerosReferenceByYawOnly) {
    auto* handler = CreateObject("DriverPoseHandler")->AddComponent<DriverPoseHandler>();
    ASSERT_EQ(DriverPoseHandler::Instance(), handler);
    handler->refDriver = Figure("Reference", true)->transform();
    handler->playerRefDriver = CreateObject("HeroReference")->transform();
    handler->driverSpine = CreateObject("Spine")->transform();
    // The references are set before this step because the handler looks up driverHips from
    // refDriver on its own once the loop runs.
    Step(1);
    ASSERT_EQ(handler->driverHips.Get(), Bone(handler->refDriver->GetComponent<Engine::Animator>(), 0));

    // The offset holds a value in both passes, so the first shows that the flag alone decides. In
    // the second, (3, 0, 0) plus (0, 0.2, 0.1) gives (3, 0.2, 0.1).
    for (bool offset : {false, true}) {
        handler->applyPositionOffset = offset;
        handler->offset = {0, 0.2f, 0.1f};
        Engine::Animator* model = Figure("Model", false);
        model->transform()->SetPosition({3, 0, 0});
        handler->setPos(model->gameObject());
        EXPECT_TRUE(Same(Bone(model, 5)->localRotation(), Turn(5)));
        EXPECT_TRUE(Near(model->transform()->position(), offset ? Vector3(3, 0.2f, 0.1f) : Vector3(3, 0, 0))) << offset;
    }
    Engine::Animator* plain = Figure("PlainModel", false, 1.0f, false);
    const Quaternion hips = plain->transform()->Find("mixamorig:Hips")->localRotation();
    // The offset flag is still true from the last pass of the loop, so this model moves from the
    // origin although its bones cannot be posed.
    handler->setPos(plain->gameObject());
    EXPECT_TRUE(Same(plain->transform()->Find("mixamorig:Hips")->localRotation(), hips)) << "no avatar: pose kept";
    EXPECT_TRUE(Near(plain->transform()->position(), {0, 0.2f, 0.1f})) << "but moved by the offset";

    Transform* seat = CreateObject("TiltedSeat")->transform();
    // Pitch and roll are set as well as yaw, because a seat turned by yaw alone could not show
    // that they are dropped.
    seat->SetRotation(Quaternion::Euler(20, 70, 10));
    EXPECT_EQ(handler->getPlayerDriverHips(seat), handler->driverSpine.Get());
    EXPECT_TRUE(Same(handler->playerRefDriver->rotation(), Quaternion::Euler(0, seat->eulerAngles().y, 0)));
    // An upright up axis confirms that no pitch or roll came over from the seat.
    EXPECT_NEAR(Vector3::Dot(handler->playerRefDriver->up(), Vector3::up), 1.0f, 1e-4f);
}

TEST_F(DriverPoseTest, SeatedModelsArePosedByTheHandlerOrThroughTheHumanoidMap) {
    // A seat skeleton that is itself a humanoid: the marked model copies its first 19 bones through the map.
    Engine::Templates::Register("HumanoidSeatParts", [](Engine::GameObject& root) {
        auto* parts = root.AddComponent<Game::Vehicle::CarSpecific>();
        Engine::GameObject* seat = Engine::GameObject::Create("Skeleton", root.transform());
        // An uneven offset, so that a model left at the car's origin or placed with swapped axes
        // fails the position check.
        seat->transform()->SetLocalPosition({-0.35f, 0.2f, -0.1f});
        Engine::HumanoidRig::Build(*seat);
        auto* animator = seat->AddComponent<Engine::Animator>();
        animator->SetAvatar(Engine::HumanoidRig::StandardAvatar());
        for (int id = 0; id < Engine::kHumanBoneCount; ++id)
            if (Transform* bone = Bone(animator, id)) bone->SetLocalRotation(Turn(id));
        parts->Skeleton = seat->transform();
    });
    Engine::Templates::Register("HumanoidSeatCar", [](Engine::GameObject& root) {
        BuildCar(root, true);
        root.GetComponent<DrivableCar>()->VehicleSpecificPrefab =
            Engine::Templates::Get("HumanoidSeatParts")->GetComponent<Game::Vehicle::CarSpecific>();
    });
    Engine::Templates::Register("MarkedModel", [](Engine::GameObject& root) {
        Engine::HumanoidRig::Build(root);
        root.AddComponent<Engine::Animator>()->SetAvatar(Engine::HumanoidRig::StandardAvatar());
        root.AddComponent<mixamoRig>();
    });
    // Seats a fresh driver in a fresh car and returns the animator of the model InitDriver made.
    // The model, the flag and the parent are set first, since InitDriver works from them.
    auto seat = [this](bool handlerPose) {
        DrivableCar* car = TakeCar({0, 0, 0}, 0.0f, "HumanoidSeatCar");
        auto* driver = pools->GetFromPool<DummyDriver>(Engine::Templates::Get("Driver"));
        driver->DriverModel = Engine::Templates::Get("MarkedModel");
        driver->mCharOrGetDPH = handlerPose;
        driver->transform()->SetParent(car->transform(), false);
        driver->InitDriver(car);
        return driver->initedDriverModel->GetComponent<Engine::Animator>();
    };
    Engine::Animator* marked = seat(false);
    EXPECT_TRUE(Near(marked->transform()->localPosition(), {-0.35f, 0.2f, -0.1f}));
    for (int id : {0, 7, 18}) EXPECT_TRUE(Same(Bone(marked, id)->localRotation(), Turn(id))) << "bone " << id;
    const int toes = static_cast<int>(HumanBodyBones::LeftToes);
    // The toes must exist, otherwise the next check would have no bone to compare. Their id is 19,
    // the first after the 19 copied bones 0 to 18.
    ASSERT_NE(Bone(marked, toes), nullptr);
    EXPECT_FALSE(Same(Bone(marked, toes)->localRotation(), Turn(toes))) << "bones past 18 stay";

    // With a handler in the scene and the flag set, the reference driver's pose wins.
    auto* handler = CreateObject("DriverPoseHandler")->AddComponent<DriverPoseHandler>();
    Engine::Animator* reference = Figure("Reference", false);
    // A pitch of -60 is far from the seat skeleton's (8, 9, -6) for the same bone, so the result
    // tells which source was used.
    Bone(reference, 3)->SetLocalRotation(Quaternion::Euler(-60, 0, 0));
    handler->refDriver = reference->transform();
    // The handler gets one step to start up with its reference driver before a driver is seated.
    Step(1);
    Engine::Animator* posed = seat(true);
    EXPECT_TRUE(Same(Bone(posed, 3)->localRotation(), Quaternion::Euler(-60, 0, 0)));
    EXPECT_TRUE(Near(posed->transform()->localPosition(), {-0.35f, 0.2f, -0.1f})) << "placed on the seat first";
}
