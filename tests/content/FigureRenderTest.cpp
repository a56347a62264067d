// The hero figure drawn from the side in idle, walk and run: the shoes stand on the ground line, every limb is
// drawn where its bones put it, and the walking and running legs are apart where the idle ones are together.
// The frames are kept as figure-idle.png, figure-walk.png and figure-run.png beside the test.
#include "content/figures/HumanoidFigure.h"

#include "DrawnFrames.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace Engine;
using Content::Figures::FigureLook;
using Content::Figures::FigureLooks;
using Content::Figures::FigureSlot;
using Content::Figures::HumanoidFigure;

const Color kSky(0.55f, 0.75f, 0.95f);
const Color kGround(0.45f, 0.45f, 0.45f);

// Chromaticity and brightness: shading scales a colour, it does not change its hue.
bool LooksLike(const Color32& p, const Color& c) {
    const float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    const float sum = r + g + b, csum = c.r + c.g + c.b;
    if (sum < 0.08f) return csum < 0.3f;  // near black: only a dark colour
    const float dr = r / sum - c.r / csum, dg = g / sum - c.g / csum;
    return std::fabs(dr) < 0.05f && std::fabs(dg) < 0.05f && sum > csum * 0.35f && sum < csum * 1.6f + 0.1f;
}

class FigureRender : public Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
        camera_ = CreateObject("Main Camera")->AddComponent<Camera>();
        camera_->gameObject()->SetTag("MainCamera");
        camera_->SetOrthographic(true);
        camera_->SetOrthographicSize(1.05f);
        camera_->SetClearFlags(CameraClearFlags::SolidColor);
        camera_->SetBackgroundColor(kSky);
        // From the figure's right side, so its forward (+Z) is to the right of the frame.
        camera_->transform()->SetPosition(Vector3(6.0f, 0.95f, 0.0f));
        camera_->transform()->LookAt(Vector3(0.0f, 0.95f, 0.0f));
        auto* sun = CreateObject("Sun")->AddComponent<Light>();
        sun->SetType(LightType::Directional);
        sun->SetIntensity(0.8f);
        sun->transform()->SetRotation(Quaternion::Euler(35.0f, -110.0f, 0.0f));
        RenderSettings::SetAmbientLight(Color(0.35f, 0.35f, 0.35f));
        GameObject* ground = CreateObject("Ground");
        ground->transform()->SetPosition(Vector3(0.0f, -0.05f, 0.0f));
        ground->transform()->SetLocalScale(Vector3(4.0f, 0.1f, 20.0f));  // the camera stands outside it
        ground->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
        auto material = Material::Create("Standard");
        material->SetColor(kGround);
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        figure_ = CreateObject("Hero");
        HumanoidFigure::Build(*figure_, look_);
    }

    // Poses the figure at a point of the locomotion and returns the frame.
    std::optional<Image> Shoot(const std::string& file, float forward, float normalizedTime) {
        Animator* a = figure_->GetComponent<Animator>();
        a->SetFloat("Forward", forward);
        a->Play("Grounded", 0, normalizedTime);
        a->Update(0.0f);
        auto frame = DrawnFrames::Capture(file, [this] { Step(1); });
        EXPECT_TRUE(frame) << file;
        return frame;
    }

    Transform* Part(const char* bone, const char* segment) const {
        for (Transform* t : figure_->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->name() == segment && t->parent()->gameObject()->name() == std::string("mixamorig:") + bone)
                return t;
        ADD_FAILURE() << "no " << segment;
        return figure_->transform();
    }

    // Pixel of a world point (top row 0).
    void Pixel(const Image& image, const Vector3& world, int& x, int& y) const {
        const Vector3 s = camera_->WorldToScreenPoint(world);
        x = static_cast<int>(std::lround(s.x));
        y = image.height - 1 - static_cast<int>(std::lround(s.y));
    }

    // Whether a pixel of colour c lies within `radius` pixels of the world point.
    bool DrawnNear(const Image& image, const Vector3& world, const Color& c, int radius = 3) const {
        int px = 0, py = 0;
        Pixel(image, world, px, py);
        for (int y = py - radius; y <= py + radius; ++y)
            for (int x = px - radius; x <= px + radius; ++x)
                if (x >= 0 && y >= 0 && x < image.width && y < image.height && LooksLike(image.At(x, y), c)) return true;
        return false;
    }

    // The lowest row with the shoe colour in the columns of a shoe.
    int LowestShoeRow(const Image& image, Transform* shoe) const {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Pixel(image, shoe->TransformPoint(Vector3(0, 0, -0.45f)), x0, y0);
        Pixel(image, shoe->TransformPoint(Vector3(0, 0, 0.45f)), x1, y1);
        int lowest = -1;
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
            for (int y = 0; y < image.height; ++y)
                if (LooksLike(image.At(x, y), look_.colour(FigureSlot::Shoes))) lowest = std::max(lowest, y);
        return lowest;
    }

    void CheckPose(const Image& image, const char* pose) {
        SCOPED_TRACE(pose);
        const Color skin = look_.colour(FigureSlot::Skin), top = look_.colour(FigureSlot::Top),
                    bottom = look_.colour(FigureSlot::Bottom), shoes = look_.colour(FigureSlot::Shoes),
                    hair = look_.colour(FigureSlot::Hair);
        int gx = 0, groundRow = 0;
        Pixel(image, Vector3(0, 0, 0), gx, groundRow);
        // The side towards the camera is drawn in full; the far leg shows wherever it is clear of the near one.
        Transform* nearShoe = Part("RightFoot", "Body_RightFoot");
        EXPECT_TRUE(DrawnNear(image, nearShoe->position(), shoes));
        EXPECT_NEAR(LowestShoeRow(image, nearShoe), groundRow, 2) << "the near shoe stands on the ground";
        EXPECT_TRUE(DrawnNear(image, Part("RightLeg", "Body_RightLeg")->position(), bottom));
        EXPECT_TRUE(DrawnNear(image, Part("RightUpLeg", "Body_RightUpLeg")->position(), bottom));
        EXPECT_TRUE(DrawnNear(image, Part("Spine2", "Body_Spine2")->position(), top));
        EXPECT_TRUE(DrawnNear(image, Part("RightHand", "Body_RightHand")->position(), skin));
        EXPECT_TRUE(DrawnNear(image, Part("RightForeArm", "Body_RightForeArm")->position(), look_.longSleeves ? top : skin));
        EXPECT_TRUE(DrawnNear(image, Part("Head", "Body_Nose")->position() + Vector3(0, 0, 0.01f), skin));
        EXPECT_TRUE(DrawnNear(image, Part("Head", "Body_Hair")->position() + Vector3(0, 0.05f, -0.03f), hair));
        // Nothing drawn well in front of the chest or above the head.
        EXPECT_TRUE(DrawnNear(image, Vector3(0, 1.3f, 0.6f), kSky, 0));
        EXPECT_TRUE(DrawnNear(image, Vector3(0, 1.95f, 0.0f), kSky, 0));
    }

    Camera* camera_ = nullptr;
    GameObject* figure_ = nullptr;
    FigureLook look_ = FigureLooks::Hero();
};

TEST_F(FigureRender, IdleWalkAndRunFromTheSide) {
    const auto idle = Shoot("figure-idle.png", 0.0f, 0.3f);
    ASSERT_TRUE(idle);
    CheckPose(*idle, "idle");
    Transform* farShoe = Part("LeftFoot", "Body_LeftFoot");
    Transform* nearShoe = Part("RightFoot", "Body_RightFoot");
    EXPECT_LT(std::fabs(farShoe->position().z - nearShoe->position().z), 0.05f);  // side by side
    EXPECT_TRUE(DrawnNear(*idle, Vector3(0, 0.03f, 0.45f), kSky, 0)) << "nothing on the ground ahead of the feet";

    // The left foot has just landed ahead, the right one is about to leave behind.
    const auto walk = Shoot("figure-walk.png", 0.3f, 0.0f);
    ASSERT_TRUE(walk);
    CheckPose(*walk, "walk");
    EXPECT_GT(farShoe->position().z - nearShoe->position().z, 0.5f);
    EXPECT_TRUE(DrawnNear(*walk, farShoe->position(), look_.colour(FigureSlot::Shoes)));
    int groundX = 0, groundRow = 0;
    Pixel(*walk, Vector3::zero, groundX, groundRow);
    EXPECT_NEAR(LowestShoeRow(*walk, farShoe), groundRow, 2) << "the front shoe is on the ground too";
    EXPECT_TRUE(DrawnNear(*walk, Vector3(0, 0.05f, (farShoe->position().z + nearShoe->position().z) * 0.5f), kSky, 0))
        << "the feet are apart: sky between them";

    // Mid-stance on the left foot; the right one swings high behind.
    const auto run = Shoot("figure-run.png", 0.8f, 0.12f);
    ASSERT_TRUE(run);
    SCOPED_TRACE("run");
    EXPECT_TRUE(DrawnNear(*run, farShoe->position(), look_.colour(FigureSlot::Shoes)));
    EXPECT_NEAR(LowestShoeRow(*run, farShoe), groundRow, 2) << "the planted shoe is on the ground";
    EXPECT_GT(nearShoe->position().y, 0.2f);
    EXPECT_TRUE(DrawnNear(*run, nearShoe->position(), look_.colour(FigureSlot::Shoes)));
    EXPECT_TRUE(DrawnNear(*run, Part("RightHand", "Body_RightHand")->position(), look_.colour(FigureSlot::Skin)));
    EXPECT_TRUE(DrawnNear(*run, Part("Spine2", "Body_Spine2")->position(), look_.colour(FigureSlot::Top)));
}

}  // namespace
