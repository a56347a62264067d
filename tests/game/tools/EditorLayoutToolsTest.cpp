// The layout tools: a word of letters with its big letters and space gap, the circle and line formations, the
// shuffle that keeps every child.
#include "game/tools/editor/CircularFormation.h"
#include "game/tools/editor/LinearFormation.h"
#include "game/tools/editor/WordCreater.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Gizmos.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Game::Tools {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Builds word creaters from block letters of one known size, so the tests can work out each
// letter's place by hand. A change to the block's scale or offset moves the numbers expected
// below.
class WordCreaterTest : public Engine::Testing::TestWorld {
protected:
    // Each call makes a separate creater with its own 26 templates and its own starter, so one
    // test can build two words and compare their gaps.
    WordCreater* Creater() {
        auto* creater = CreateWith<WordCreater>("Word");
        for (char c = 'a'; c <= 'z'; ++c) {
            GameObject* letter = Engine::Templates::CreateDetached(std::string("Letter_") + c);
            GameObject* block = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
            block->transform()->SetParent(letter->transform(), false);
            // The cube is one unit wide and centred on its origin. Raised by 0.5 at height 1.0,
            // its bottom lies at the letter's origin, and at width 0.6 it reaches 0.3 to each
            // side, the half width used in the sums below.
            block->transform()->SetLocalPosition({0, 0.5f, 0});
            block->transform()->SetLocalScale({0.6f, 1.0f, 0.2f});
            creater->letterPrefabs.emplace_back(letter);
        }
        creater->starter = CreateObject("Letters", creater->gameObject())->transform();
        creater->space = 0.5f;
        creater->regularSpace = 0.2f;
        return creater;
    }
};

TEST_F(WordCreaterTest, AbSpaceCBuildsThreeLettersTheFirstBigAndAGapBeforeC) {
    WordCreater* spaced = Creater();
    spaced->alphaString = "Ab c";
    spaced->RUVO();
    Engine::Transform* letters = spaced->starter.Get();
    ASSERT_EQ(letters->childCount(), 3);
    const char* names[] = {"Letter_a", "Letter_b", "Letter_c"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(letters->GetChild(i)->gameObject()->name(), names[i]);
    // The capital A comes from the same template as a small a, only scaled up by 1.24.
    EXPECT_NEAR(letters->GetChild(0)->localScale().x, 1.24f, 1e-5f);
    EXPECT_NEAR(letters->GetChild(1)->localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(letters->GetChild(1)->localEulerAngles().y, 180.0f, 1e-3f);
    // Each letter stands right of the one before: half widths and the regular gap.
    const float ab = letters->GetChild(1)->localPosition().x - letters->GetChild(0)->localPosition().x;
    // 0.3 * 1.24 = 0.372 for the big A, 0.2 for the regular gap and 0.3 for b make 0.872.
    EXPECT_NEAR(ab, 0.3f * 1.24f + 0.2f + 0.3f, 1e-4f);
    const float spacedBc = letters->GetChild(2)->localPosition().x - letters->GetChild(1)->localPosition().x;

    WordCreater* plain = Creater();
    plain->alphaString = "Ab1,c";  // digits and punctuation leave no gap
    plain->RUVO();
    ASSERT_EQ(plain->starter->childCount(), 3);
    const float plainBc = plain->starter->GetChild(2)->localPosition().x - plain->starter->GetChild(1)->localPosition().x;
    EXPECT_NEAR(plainBc, 0.3f + 0.2f + 0.3f, 1e-4f);
    // Without a space b and c stand 0.8 apart, with one 1.3: the space's 0.5 is added to the
    // regular gap and does not replace it.
    EXPECT_NEAR(spacedBc - plainBc, 0.5f, 1e-4f);

    // A second build starts over.
    spaced->RUVO();
    // Three and not six: the old letters are already gone when RUVO returns, with no frame stepped
    // in between.
    EXPECT_EQ(letters->childCount(), 3);
}

TEST_F(WordCreaterTest, LettersStandOnTheStartersBaseline) {
    WordCreater* creater = Creater();
    creater->starter->SetPosition({0, 2, 0});
    creater->setLetters("a");
    EXPECT_NEAR(creater->starter->GetChild(0)->localPosition().y, -2.0f, 1e-4f);  // minus the world bottom where it was made
}

using CircularFormationTest = Engine::Testing::TestWorld;

TEST_F(CircularFormationTest, SixChildrenStandSixtyDegreesApartFacingOutward) {
    GameObject* circle = CreateObject("Circle");
    circle->transform()->SetPosition({5, 1, -3});
    auto* formation = circle->AddComponent<CircularFormation>();
    formation->radius = 2.0f;
    for (int i = 0; i < 6; ++i) CreateObject("c" + std::to_string(i), circle);
    Engine::Gizmos::RunPass(*circle);
    EXPECT_EQ(formation->count, 6);
    for (int i = 0; i < 6; ++i) {
        Engine::Transform* child = circle->transform()->GetChild(i);
        const Vector3 off = child->position() - Vector3(5, 1, -3);
        EXPECT_NEAR(off.magnitude(), 2.0f, 1e-4f);
        // Child i stands at i * 60 degrees, with the sine on x and the cosine on z: child 0 is on
        // +z, child 1 at about (1.73, 1.0) and child 3 on -z.
        const float angle = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
        EXPECT_NEAR(off.x, 2.0f * std::sin(angle), 1e-4f) << i;
        EXPECT_NEAR(off.z, 2.0f * std::cos(angle), 1e-4f) << i;
        const Vector3 facing = child->forward();
        EXPECT_NEAR(Vector3::Dot(facing, off.normalized()), 1.0f, 1e-4f) << i;
    }

    // Only the active ones, with ignoreHidden.
    circle->transform()->GetChild(5)->gameObject()->SetActive(false);
    circle->transform()->GetChild(4)->gameObject()->SetActive(false);
    formation->ignoreHidden = true;
    circle->transform()->SetPosition({5, 1, -2});
    Engine::Gizmos::RunPass(*circle);
    EXPECT_EQ(formation->count, 4);
    // Four children stand 90 degrees apart, which puts child 1 at the full radius of 2 on x; with
    // six it would be at about 1.73.
    EXPECT_NEAR(circle->transform()->GetChild(1)->position().x - 5.0f, 2.0f * std::sin(3.14159265f / 2.0f), 1e-4f);

    // Switched off in the gizmo pass, nothing moves.
    formation->operateInGizmo = false;
    circle->transform()->GetChild(0)->SetPosition({100, 0, 0});
    Engine::Gizmos::RunPass(*circle);
    EXPECT_EQ(circle->transform()->GetChild(0)->position(), Vector3(100, 0, 0));
}

using LinearFormationTest = Engine::Testing::TestWorld;

TEST_F(LinearFormationTest, ChildrenFollowTheFirstByTheOffsetAndOneChildChangesNothing) {
    GameObject* line = CreateObject("Line");
    auto* formation = line->AddComponent<LinearFormation>();
    formation->offset = {0, 0, 1.5f};
    formation->rotate = true;
    formation->locEulerAngle = {0, 45, 0};
    // Rotation is switched on and an angle given, yet a lone child has nothing to follow and keeps
    // its place.
    CreateObject("only", line)->transform()->SetLocalPosition({1, 0, 0});
    Engine::Gizmos::RunPass(*line);
    EXPECT_EQ(line->transform()->GetChild(0)->localPosition(), Vector3(1, 0, 0));
    for (int i = 1; i < 4; ++i) CreateObject("c" + std::to_string(i), line);
    Engine::Gizmos::RunPass(*line);
    EXPECT_EQ(formation->count, 4);
    for (int i = 1; i < 4; ++i) {
        // The first child is the anchor at z 0, and the others stand at 1.5, 3.0 and 4.5 in the
        // parent's space.
        EXPECT_NEAR(line->transform()->GetChild(i)->localPosition().z, 1.5f * static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(line->transform()->GetChild(i)->localEulerAngles().y, 45.0f, 1e-3f);
    }
    // The angle is for the followers; the anchor keeps its own rotation even with rotate on.
    EXPECT_EQ(line->transform()->GetChild(0)->localEulerAngles(), Vector3::zero);

    Engine::Testing::LogCapture log;
    formation->randomizeOrder();
    // The new order is random, so only membership can be checked. Four different names from four
    // places also show that no child was lost.
    std::set<std::string> names;
    for (int i = 0; i < 4; ++i) names.insert(line->transform()->GetChild(i)->gameObject()->name());
    EXPECT_EQ(names, (std::set<std::string>{"only", "c1", "c2", "c3"}));
    EXPECT_TRUE(log.Contains("randomized"));
}

}  // namespace
}  // namespace Game::Tools
