// The effect manager: which template, content and anchor each operation uses, the penalty's amounts, the hit
// particle, a missing template, and clearing the screen.
#include "game/city/world/RandomizeSinglePooler.h"
#include "game/hero/Player.h"
#include "game/interface/hud/AllFxManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Engine::UI::FloatingNumber;
using Game::UI::AllFxManager;

namespace {

// Builds a canvas with three anchors and a manager with all its templates set. The manager's temp
// refers to the number spawned last, and the tests read their results through it.
class AllFxManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Engine::Canvas>();
        fx = CreateWith<AllFxManager>("Fx");
        // The anchors are children of this object, so clearing the screen through it has to reach
        // numbers that sit deeper than its direct children.
        fx->effectsPar = canvas->gameObject();
        for (const char* name : {"Right", "Left", "Top"}) anchors[name] = RectTransform::Create(name, canvas);
        fx->rectTargetRight = anchors["Right"];
        fx->rectTargetLeft = anchors["Left"];
        fx->rectTargetTop = anchors["Top"];
        fx->anchoredPosition = {5, -10};
        fx->d_propertyDamage = Number("Penalty", "");
        fx->d_hitPoints = Number("Hit", "POW");
        fx->d_cash = Number("Cash", "");
        fx->d_ammo = Number("Ammo", "");
        fx->d_xp = Number("Xp", "");
        fx->d_flyCP = Number("FlyCP", "");
        // Differs from the 1 s lifetime given to the templates below, so a test can tell whether a
        // number ran with the preset or with its template's settings.
        fx->prefabSettings.lifetime = 0.25f;
        fx->prefabSettings.scale = 2.0f;
    }
    // Registers a template and returns the number component on the template itself, not a spawned
    // one. With an own text the number shows that text and hides its amount; with an empty one it
    // shows the amount.
    FloatingNumber* Number(const std::string& name, const std::string& ownText) {
        // The text is captured by value because the registered builder may run after this call has
        // returned.
        Engine::Templates::Register(name, [ownText](GameObject& root) {
            RectTransform::Ensure(&root);
            auto* number = root.AddComponent<FloatingNumber>();
            number->text = root.AddComponent<Engine::UI::Text>();
            number->leftText = ownText;
            number->enableLeftText = !ownText.empty();
            number->enableNumber = ownText.empty();
            number->settings.lifetime = 1.0f;
        });
        return Engine::Templates::Get(name)->GetComponent<FloatingNumber>();
    }
    // The last number: its text and the anchor it sits in.
    std::string Shown() const { return fx->temp->text->text(); }
    Engine::Transform* AnchorOfLast() const { return fx->temp->transform()->parent(); }

    AllFxManager* fx = nullptr;
    std::map<std::string, RectTransform*> anchors;
};

}  // namespace

TEST_F(AllFxManagerTest, EachOperationShowsItsContentAtItsAnchor) {
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* shown;
        const char* anchor;
    };
    // The checkpoint template has no text of its own, so its message must come from the manager,
    // whereas "POW" comes from the combat template. The amounts appear as plain digits.
    const Case cases[] = {
        {"cash", [&] { fx->playDN_cash({300, 0, 300}, 250); }, "250", "Top"},
        {"ammo", [&] { fx->playDN_ammo({}, 30); }, "30", "Top"},
        {"experience", [&] { fx->playDN_xp({}, 12); }, "12", "Top"},
        {"checkpoint", [&] { fx->playDN_flyCP({}); }, "Checkpoint Collected!", "Top"},
        {"combat hit", [&] { fx->playDNG_CombatHit({}); }, "POW", "Left"},
    };
    for (const Case& c : cases) {
        c.play();
        // Stops the test here, before the helpers would dereference an empty temp.
        ASSERT_NE(fx->temp.Get(), nullptr) << c.what;
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(AnchorOfLast(), anchors[c.anchor]->transform()) << c.what << ", wherever it happened";
        EXPECT_TRUE(fx->temp->GetComponent<RectTransform>()->anchoredPosition() == Engine::Vector2(5, -10)) << c.what;
    }
    // Relies on the combat hit being the last case: temp still refers to its number.
    EXPECT_FLOAT_EQ(fx->temp->settings.scale, 2.0f) << "the combat hit takes the preset";
    // 0.3 s is past the preset's 0.25 s but well short of the template's 1 s, so an inactive
    // number proves that the preset was used.
    RunFor(0.3);
    EXPECT_FALSE(fx->temp->gameObject()->activeSelf()) << "with the preset's short life";
}

TEST_F(AllFxManagerTest, FiveBreakagesShowFivePenaltiesOfFiftyToNinetyInTens) {
    std::set<int> seen;
    // The amounts are random; 40 rounds of five give 200 of them, enough for each of the five
    // values to turn up.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 5; ++i) {
            fx->playPropDamage({});
            const std::string prefix = "Damage Property Penalty -";
            // Searching backwards from position 0 can only match at the very start, so this checks
            // that the text begins with the prefix.
            ASSERT_EQ(Shown().rfind(prefix, 0), 0u) << Shown();
            // The minus sign belongs to the prefix, so "Damage Property Penalty -70" yields 70 and
            // not -70.
            const int amount = std::stoi(Shown().substr(prefix.size()));
            EXPECT_TRUE(amount >= 50 && amount <= 90 && amount % 10 == 0) << amount;
            EXPECT_EQ(AnchorOfLast(), anchors["Right"]->transform());
            seen.insert(amount);
        }
        // Outlasts the template's 1 s lifetime, so a round does not start with the previous
        // round's numbers still running.
        RunFor(1.1);
    }
    EXPECT_EQ(seen, (std::set<int>{50, 60, 70, 80, 90})) << "each of the five amounts comes up";
}

TEST_F(AllFxManagerTest, AMissingTemplateRaisesAnErrorNamingIt) {
    // The member pointer lets the loop empty exactly the template that the paired operation needs.
    struct Case {
        Engine::Ref<FloatingNumber> AllFxManager::*field;
        const char* name;
        std::function<void()> play;
    };
    const Case cases[] = {
        {&AllFxManager::d_cash, "d_cash", [&] { fx->playDN_cash({}, 1); }},
        {&AllFxManager::d_ammo, "d_ammo", [&] { fx->playDN_ammo({}, 1); }},
        {&AllFxManager::d_xp, "d_xp", [&] { fx->playDN_xp({}, 1); }},
        {&AllFxManager::d_flyCP, "d_flyCP", [&] { fx->playDN_flyCP({}); }},
        {&AllFxManager::d_hitPoints, "d_hitPoints", [&] { fx->playDNG_CombatHit({}); }},
        {&AllFxManager::d_propertyDamage, "d_propertyDamage", [&] { fx->playPropDamage({}); }},
    };
    for (const Case& c : cases) {
        // The field stays empty for the later cases, which does not disturb them since each uses a
        // different template.
        fx->*c.field = nullptr;
        try {
            c.play();
            // Reached only if the operation returned normally.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Engine::NullReferenceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
    // The error has to come before anything is spawned: temp was empty at the start and six failed
    // operations left it so.
    EXPECT_EQ(fx->temp.Get(), nullptr) << "nothing spawned";
    EXPECT_THROW(fx->playDN(nullptr, anchors["Top"], 3), Engine::NullReferenceError);
}

TEST_F(AllFxManagerTest, TheHitEffectPlaysARandomGroupsNextParticleWhereTheBlowLands) {
    auto* pooler = fx->gameObject()->AddComponent<Game::World::RandomizeSinglePooler>();
    GameObject* group = CreateObject("Group");
    GameObject* first = CreateObject("A", group);
    GameObject* second = CreateObject("B", group);
    first->SetActive(false);
    second->SetActive(false);
    // With a single group the random choice has one outcome, so the order of the particles, A and
    // then B, can be checked.
    pooler->allP = {group->transform()};
    fx->playP_hitEffect({1, 2, 3});  // no pooler yet: nothing
    EXPECT_FALSE(first->activeSelf());
    fx->hitEffectsPooler = pooler;
    fx->playP_hitEffect({1, 2, 3});
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(first->transform()->position() == Vector3(1, 2, 3));
    // The second blow moves on to B instead of taking A again.
    fx->playP_hitEffect({4, 5, 6});
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(second->transform()->position() == Vector3(4, 5, 6));
}

TEST_F(AllFxManagerTest, ClearingTheScreenDeactivatesEveryNumber) {
    fx->playDN_cash({}, 1);
    // Kept in a local because the next operation overwrites temp. The two numbers hang on
    // different anchors, Top and Right, and clearing must find both.
    FloatingNumber* cash = fx->temp.Get();
    fx->playPropDamage({});
    FloatingNumber* penalty = fx->temp.Get();
    fx->clearEffectsOnScreen();
    EXPECT_FALSE(cash->gameObject()->activeSelf());
    EXPECT_FALSE(penalty->gameObject()->activeSelf());
    fx->effectsPar = nullptr;
    // Unlike a missing template, a missing parent is tolerated and raises no error.
    fx->clearEffectsOnScreen();  // without a parent: nothing to clear
}

TEST_F(AllFxManagerTest, TheHerosPunchShowsTheCombatNumberAndAParticleHisBulletNeither) {
    auto* pooler = fx->gameObject()->AddComponent<Game::World::RandomizeSinglePooler>();
    GameObject* group = CreateObject("Group");
    GameObject* spark = CreateObject("Spark", group);
    spark->SetActive(false);
    pooler->allP = {group->transform()};
    fx->hitEffectsPooler = pooler;
    using Game::Character::CharacterController::DamageType;
    auto* hero = CreateObject("Hero")->AddComponent<Game::Character::CharacterController::Player>();
    auto* target = CreateWith<Game::Character::CharacterController::HitEntity>("Target");
    target->Initialization(true);
    // Enough health to keep the target alive through the three weak hits below.
    target->Health.Setup(1000, 1000);

    // The test never calls the manager itself: whatever appears on screen has to come out of
    // OnHit, depending on the damage type and on who struck.
    target->OnHit(DamageType::Bullet, hero, 1.0f, {1, 1, 1}, Vector3::forward, 0.0f);
    EXPECT_EQ(fx->temp.Get(), nullptr) << "a bullet: no combat number";
    EXPECT_FALSE(spark->activeSelf()) << "and no particle";
    target->OnHit(DamageType::MeleeHit, hero, 1.0f, {2, 1, 1}, Vector3::forward, 0.0f);
    ASSERT_NE(fx->temp.Get(), nullptr);
    EXPECT_EQ(Shown(), "POW");
    EXPECT_EQ(AnchorOfLast(), anchors["Left"]->transform());
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_TRUE(spark->transform()->position() == Vector3(2, 1, 1)) << "where the blow landed";
    // The punch's number is still in temp; without this reset the last check would find it and
    // fail.
    fx->temp = nullptr;
    target->OnHit(DamageType::MeleeHit, nullptr, 1.0f, {2, 1, 1}, Vector3::forward, 0.0f);
    EXPECT_EQ(fx->temp.Get(), nullptr) << "someone else's punch is not the hero's";
}
