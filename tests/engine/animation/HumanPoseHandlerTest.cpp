// Humanoid poses in muscle space: copied between figures of different sizes and builds they keep every
// limb's direction; muscles reach ±1 exactly at the joint limits and mean the same motion on both sides.
#include "engine/animation/Avatar.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/HumanPoseHandler.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Engine::HumanBodyBones;
using Engine::HumanTrait;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

using B = HumanBodyBones;

// Poses figures by rotating bones or by setting muscles, passes the pose through GetHumanPose and
// SetHumanPose, and checks the bone directions, positions and angles that result. The helpers look
// bones up by the standard avatar's names, so they serve every figure that HumanoidRig builds.
// Directions are compared in each figure's own space, because figures may stand and face
// differently in the world. A handler works on the live hierarchy of its figure, so the figure has
// to exist for as long as the handler is called; the last test destroys it first to get the error.
class HumanPoseTest : public Engine::Testing::TestWorld {
protected:
    // A standard figure of that size; its root stands at `at`, turned by `yaw` degrees.
    Engine::GameObject* Figure(const std::string& name, float scale, Vector3 at = Vector3::zero, float yaw = 0.0f) {
        Engine::GameObject* go = CreateObject(name);
        go->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        Engine::HumanoidRig::Build(*go, scale);
        return go;
    }
    // Walks the hierarchy with an explicit stack and returns the first object whose name matches
    // the avatar's name for the bone. The avatar is built once and shared by all calls. The result
    // is null when the bone is gone, and callers use it unchecked, so ask only for bones the
    // figure still has.
    static Engine::Transform* Bone(Engine::GameObject* figure, B bone) {
        static const auto avatar = Engine::HumanoidRig::StandardAvatar();
        const std::string& name = avatar->GetHumanBoneName(static_cast<int>(bone));
        std::vector<Engine::Transform*> stack{figure->transform()};
        while (!stack.empty()) {
            Engine::Transform* t = stack.back();
            stack.pop_back();
            if (t->gameObject()->name() == name) return t;
            for (Engine::Transform* c : t->children()) stack.push_back(c);
        }
        return nullptr;
    }
    // Builds a new handler on each call. The constructor throws when a required bone is missing,
    // which the test of the broken figure relies on.
    static Engine::HumanPoseHandler Handler(Engine::GameObject* figure) {
        return Engine::HumanPoseHandler(Engine::HumanoidRig::StandardAvatar(), figure->transform());
    }
    // An unknown name records a failure and yields NaN, which also fails any EXPECT_NEAR made with
    // it. Returning early keeps -1 from being cast to a huge index.
    static float Muscle(const Engine::HumanPose& pose, const char* name) {
        const int m = HumanTrait::MuscleFromName(name);
        EXPECT_GE(m, 0) << name;
        return m < 0 ? NAN : pose.muscles[static_cast<std::size_t>(m)];
    }
    // ASSERT_GE needs a void function and leaves only this helper, so after an unknown name the
    // calling test carries on with the pose unchanged.
    static void SetMuscle(Engine::HumanPose& pose, const char* name, float value) {
        const int m = HumanTrait::MuscleFromName(name);
        ASSERT_GE(m, 0) << name;
        pose.muscles[static_cast<std::size_t>(m)] = value;
    }
    // Direction from a bone to a child bone, in the figure's own space.
    static Vector3 Limb(Engine::GameObject* figure, B from, B to) {
        // Subtracting the positions removes where the figure stands, the inverse transform removes
        // the way its root faces, and normalizing removes the limb's length. What is left can be
        // compared between figures of any size.
        return figure->transform()->InverseTransformDirection(Bone(figure, to)->position() - Bone(figure, from)->position()).normalized();
    }
};

// Every limb of the body: bone to its humanoid child.
const std::pair<B, B> kLimbs[] = {
    {B::Hips, B::Spine}, {B::Spine, B::Chest}, {B::Chest, B::UpperChest}, {B::UpperChest, B::Neck}, {B::Neck, B::Head},
    {B::UpperChest, B::LeftShoulder}, {B::LeftShoulder, B::LeftUpperArm}, {B::LeftUpperArm, B::LeftLowerArm},
    {B::LeftLowerArm, B::LeftHand}, {B::UpperChest, B::RightShoulder}, {B::RightShoulder, B::RightUpperArm},
    {B::RightUpperArm, B::RightLowerArm}, {B::RightLowerArm, B::RightHand}, {B::Hips, B::LeftUpperLeg},
    {B::LeftUpperLeg, B::LeftLowerLeg}, {B::LeftLowerLeg, B::LeftFoot}, {B::LeftFoot, B::LeftToes},
    {B::Hips, B::RightUpperLeg}, {B::RightUpperLeg, B::RightLowerLeg}, {B::RightLowerLeg, B::RightFoot},
    {B::RightFoot, B::RightToes}, {B::Head, B::LeftEye},
};

}  // namespace

// Reads the pose from one figure, writes it to another with different proportions, then compares
// limb by limb. The two roots differ in place and yaw, so a pose that leaked world coordinates
// would show up as wrong angles or a wrong hips position.
TEST_F(HumanPoseTest, APoseCopiedToAShorterFigureOfAnotherBuildKeepsEveryLimbsDirection) {
    Engine::GameObject* tall = Figure("Tall", 1.2f, {3, 0, -2}, 30.0f);
    Engine::GameObject* shortOne = Figure("Short", 0.7f, {-5, 1, 4}, -100.0f);
    // The short one has long legs and a short trunk for its size.
    for (B b : {B::LeftLowerLeg, B::LeftFoot, B::RightLowerLeg, B::RightFoot})
        Bone(shortOne, b)->SetLocalPosition(Bone(shortOne, b)->localPosition() * 1.3f);
    // The trunk is changed but must not count towards the human scale, which is expected below to
    // follow the legs alone.
    Bone(shortOne, B::Chest)->SetLocalPosition(Bone(shortOne, B::Chest)->localPosition() * 0.6f);

    // A running, reaching pose set bone by bone, inside every joint's range of motion.
    Bone(tall, B::Hips)->SetLocalPositionAndRotation({0.1f, 1.0f, 0.3f}, Quaternion::Euler(10, 25, -5));
    Bone(tall, B::Spine)->SetLocalRotation(Quaternion::Euler(15, -10, 8));
    Bone(tall, B::Chest)->SetLocalRotation(Quaternion::Euler(-5, 20, 3));
    Bone(tall, B::Neck)->SetLocalRotation(Quaternion::Euler(-10, 15, 0));
    Bone(tall, B::Head)->SetLocalRotation(Quaternion::Euler(20, -25, 10));
    Bone(tall, B::LeftUpperLeg)->SetLocalRotation(Quaternion::Euler(-60, 10, -15));
    // The right-hand factor is the twist about the leg's length and the left-hand one the knee
    // bend. Keeping them as separate axis rotations leaves the joint without any sideways bend.
    Bone(tall, B::LeftLowerLeg)->SetLocalRotation(Quaternion::AngleAxis(70, Vector3::right) * Quaternion::AngleAxis(-20, Vector3::up));
    Bone(tall, B::LeftFoot)->SetLocalRotation(Quaternion::AngleAxis(-20, Vector3::right));
    Bone(tall, B::RightUpperLeg)->SetLocalRotation(Quaternion::Euler(35, -5, 10));
    Bone(tall, B::RightLowerLeg)->SetLocalRotation(Quaternion::AngleAxis(110, Vector3::right));
    Bone(tall, B::RightToes)->SetLocalRotation(Quaternion::AngleAxis(30, Vector3::right));
    Bone(tall, B::LeftUpperArm)->SetLocalRotation(Quaternion::Euler(30, 40, 60));
    // The arm lies along the X axis in the bind pose, so the turn about right is the forearm's
    // twist and the turn about up is the elbow's bend.
    Bone(tall, B::LeftLowerArm)->SetLocalRotation(Quaternion::AngleAxis(90, Vector3::up) * Quaternion::AngleAxis(45, Vector3::right));
    Bone(tall, B::LeftHand)->SetLocalRotation(Quaternion::Euler(0, 20, -30));
    Bone(tall, B::RightShoulder)->SetLocalRotation(Quaternion::Euler(0, 5, 10));
    Bone(tall, B::RightUpperArm)->SetLocalRotation(Quaternion::Euler(-20, -60, -45));
    Bone(tall, B::RightLowerArm)->SetLocalRotation(Quaternion::AngleAxis(-120, Vector3::up));

    Engine::HumanPose pose;
    Handler(tall).GetHumanPose(pose);
    ASSERT_EQ(pose.muscles.size(), static_cast<std::size_t>(HumanTrait::MuscleCount));
    // Written as two comparisons that must hold, so a NaN muscle fails too.
    for (float m : pose.muscles) ASSERT_TRUE(m >= -1.0f && m <= 1.0f) << m;
    Engine::HumanPoseHandler target = Handler(shortOne);
    // The leg bones were moved 1.3 times as far out on a figure of size 0.7, so the scale is 0.7 ×
    // 1.3 = 0.91. The shortened chest leaves it alone.
    EXPECT_NEAR(target.humanScale(), 0.7f * 1.3f, 1e-4f);
    target.SetHumanPose(pose);

    for (const auto& [from, to] : kLimbs) {
        const float angle = Vector3::Angle(Limb(tall, from, to), Limb(shortOne, from, to));
        // The limit is in degrees. The bone names in the message tell which limb of the table is
        // off.
        EXPECT_LE(angle, 2.0f) << HumanTrait::BoneName(static_cast<int>(from)) << " -> "
                               << HumanTrait::BoneName(static_cast<int>(to));
    }
    // The body stands where the tall one's does, for its size, and faces the same way in its own space.
    const Vector3 tallHips = tall->transform()->InverseTransformPoint(Bone(tall, B::Hips)->position());
    const Vector3 shortHips = shortOne->transform()->InverseTransformPoint(Bone(shortOne, B::Hips)->position());
    // Dividing by each figure's scale gives a position free of size: hips 1.2 above the root of
    // the tall figure belong 0.91 above the root of the short one.
    EXPECT_LT(Vector3::Distance(tallHips / 1.2f, shortHips / (0.7f * 1.3f)), 1e-3f);
    EXPECT_LT(Quaternion::Angle(Bone(tall, B::Hips)->localRotation(), Bone(shortOne, B::Hips)->localRotation()), 0.1f);
}

// Turns one bone at a time to a known angle and reads back the one muscle that drives it. The knee
// runs from straight at +1 to 150 degrees at -1, so 75 degrees gives 1 - 2 × 75 / 150 = 0.
TEST_F(HumanPoseTest, MusclesAreMinusOneAndOneAtTheJointLimits) {
    Engine::GameObject* figure = Figure("Figure", 1.0f);
    Engine::HumanPoseHandler handler = Handler(figure);
    // The sign of a rotation that raises an arm differs by side: -100 degrees about forward for
    // the left, +100 for the right, both read as +1. An angle beyond the limit, such as -150,
    // reads as 1 and not as 1.5.
    struct Case {
        B bone;
        Quaternion rotation;
        const char* muscle;
        float expected;
    } cases[] = {
        {B::LeftLowerLeg, Quaternion::identity, "Left Lower Leg Stretch", 1.0f},                  // straight
        {B::LeftLowerLeg, Quaternion::AngleAxis(150, Vector3::right), "Left Lower Leg Stretch", -1.0f},  // bent fully
        {B::RightLowerLeg, Quaternion::AngleAxis(75, Vector3::right), "Right Lower Leg Stretch", 0.0f},
        {B::LeftUpperArm, Quaternion::AngleAxis(-100, Vector3::forward), "Left Arm Down-Up", 1.0f},  // raised
        {B::LeftUpperArm, Quaternion::AngleAxis(100, Vector3::forward), "Left Arm Down-Up", -1.0f},
        {B::RightUpperArm, Quaternion::AngleAxis(100, Vector3::forward), "Right Arm Down-Up", 1.0f},  // mirrored
        {B::LeftUpperArm, Quaternion::AngleAxis(-150, Vector3::forward), "Left Arm Down-Up", 1.0f},  // past the limit
        {B::Head, Quaternion::AngleAxis(40, Vector3::up), "Head Turn Left-Right", 1.0f},
        {B::Head, Quaternion::AngleAxis(-40, Vector3::up), "Head Turn Left-Right", -1.0f},
        {B::LeftUpperLeg, Quaternion::AngleAxis(-90, Vector3::right), "Left Upper Leg Front-Back", -1.0f},  // kicked forward
        {B::RightUpperLeg, Quaternion::AngleAxis(50, Vector3::right), "Right Upper Leg Front-Back", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muscle);
        // The rows share one figure, so the bone turned by the row before has to go back first.
        // The handler is kept across resets and reads the bones afresh each time.
        Engine::HumanoidRig::ResetToBindPose(*figure);
        Bone(figure, c.bone)->SetLocalRotation(c.rotation);
        Engine::HumanPose pose;
        handler.GetHumanPose(pose);
        EXPECT_NEAR(Muscle(pose, c.muscle), c.expected, 1e-4f);
    }
    // Poses store muscles by index, so the order of the names is part of the format and must stay
    // put.
    EXPECT_EQ(HumanTrait::MuscleName(0), "Spine Front-Back");
    EXPECT_EQ(HumanTrait::MuscleName(1), "Spine Left-Right");
    // Muscle names do not always contain the bone's name: the "Forearm" muscle belongs to
    // LeftLowerArm. Go through BoneFromMuscle rather than comparing strings.
    EXPECT_EQ(HumanTrait::BoneFromMuscle(HumanTrait::MuscleFromName("Left Forearm Stretch")), static_cast<int>(B::LeftLowerArm));
}

TEST_F(HumanPoseTest, AMuscleMeansTheSameMotionOnBothSides) {
    Engine::GameObject* figure = Figure("Figure", 1.0f);
    Engine::HumanPoseHandler handler = Handler(figure);
    Engine::HumanPose pose;
    // Reading first gives the pose its full set of muscles and a valid body position; only the
    // named muscles are then changed.
    handler.GetHumanPose(pose);
    SetMuscle(pose, "Left Arm Down-Up", 1.0f);
    SetMuscle(pose, "Right Arm Down-Up", 1.0f);
    // At -1 the knee is bent by 150 degrees, so the shin points back and mostly up. Only sin 150°
    // = 0.5 of its length goes backwards, hence the modest distance expected of the foot.
    SetMuscle(pose, "Left Lower Leg Stretch", -1.0f);
    SetMuscle(pose, "Right Upper Leg Front-Back", -1.0f);
    SetMuscle(pose, "Left Upper Leg In-Out", 1.0f);
    SetMuscle(pose, "Right Upper Leg In-Out", 1.0f);
    handler.SetHumanPose(pose);
    // These are world positions. They can be read as left, up and forward of the body only because
    // the figure stands at the origin without any yaw.
    auto at = [&](B b) { return Bone(figure, b)->position(); };
    // Both arms up, mirror images of each other.
    EXPECT_GT(at(B::LeftLowerArm).y, at(B::LeftUpperArm).y + 0.25f);
    // The mirror plane is x = 0, so the hands must have opposite x and equal height.
    EXPECT_NEAR(at(B::LeftHand).x, -at(B::RightHand).x, 1e-4f);
    EXPECT_NEAR(at(B::LeftHand).y, at(B::RightHand).y, 1e-4f);
    // The bent knee takes the foot behind it; the leg kicked forward takes its knee in front of the hips.
    EXPECT_LT(at(B::LeftFoot).z, at(B::LeftLowerLeg).z - 0.2f);
    EXPECT_GT(at(B::RightLowerLeg).z, at(B::Hips).z + 0.3f);
    // Legs spread outwards on both sides.
    EXPECT_LT(at(B::LeftLowerLeg).x, at(B::LeftUpperLeg).x - 0.1f);
    // The same +1 moves the right leg towards +X and the left one towards -X: In-Out is measured
    // from the body's middle, not along a world axis.
    EXPECT_GT(at(B::RightLowerLeg).x, at(B::RightUpperLeg).x + 0.1f);
}

TEST_F(HumanPoseTest, WritingClampsToTheLimitsAndRefusesBadPoses) {
    Engine::GameObject* figure = Figure("Figure", 1.0f);
    Engine::HumanPoseHandler handler = Handler(figure);
    Engine::HumanPose pose;
    handler.GetHumanPose(pose);
    SetMuscle(pose, "Left Arm Down-Up", 7.0f);  // past +1: held at the limit
    handler.SetHumanPose(pose);
    const Vector3 arm = Limb(figure, B::LeftUpperArm, B::LeftLowerArm);
    // In the bind pose the left arm points along Vector3::left, so the angle to it is how far the
    // arm was raised: 100 degrees, the limit, and not seven times that.
    EXPECT_NEAR(Vector3::Angle(arm, Vector3::left), 100.0f, 0.05f);
    // The angle alone would also fit an arm lowered by 100 degrees. The height tells them apart:
    // sin 100° is about 0.98.
    EXPECT_GT(arm.y, 0.9f);

    const Quaternion before = Bone(figure, B::LeftUpperArm)->localRotation();
    Engine::HumanPose bad = pose;
    SetMuscle(bad, "Neck Nod Down-Up", NAN);
    // Caught by hand because the message is checked: it has to name the muscle that holds the bad
    // value.
    try {
        handler.SetHumanPose(bad);
        ADD_FAILURE() << "accepted";
    } catch (const Engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Neck Nod Down-Up"), std::string::npos) << e.what();
    }
    // Each bad pose starts again from the accepted one, so that it has just one thing wrong with
    // it.
    bad = pose;
    bad.muscles.pop_back();
    EXPECT_THROW(handler.SetHumanPose(bad), Engine::Error);
    bad = pose;
    // The body's position is checked for finite values as well as the muscles.
    bad.bodyPosition.x = INFINITY;
    EXPECT_THROW(handler.SetHumanPose(bad), Engine::Error);
    EXPECT_EQ(Bone(figure, B::LeftUpperArm)->localRotation(), before);  // refused poses change nothing

    // A figure without its left foot cannot be a humanoid; the error says which bone is missing.
    Engine::GameObject* broken = Figure("Broken", 1.0f);
    // Destroyed at once and not at the end of a frame, so the handler built next already finds the
    // bone missing.
    Engine::GameObject::DestroyImmediate(Bone(broken, B::LeftFoot)->gameObject());
    try {
        Handler(broken);
        ADD_FAILURE() << "accepted";
    } catch (const Engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("LeftFoot"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Engine::HumanPoseHandler(nullptr, figure->transform()), Engine::Error);
    // An avatar made from a name alone has no humanoid description, and is refused just as a null
    // one is.
    EXPECT_THROW(Engine::HumanPoseHandler(std::make_shared<Engine::Avatar>("Generic"), figure->transform()), Engine::Error);
    // The figure destroyed under the handler: an error, not a crash.
    Engine::GameObject::DestroyImmediate(figure);
    EXPECT_THROW(handler.GetHumanPose(pose), Engine::Error);
}
