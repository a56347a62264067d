// Breakable props: the breaker remembers a prop's resting pose, lets it fly when it is hit and puts it back
// after its wait; the hydrant's shared water burst, glass panes, bursting boxes, the broken street light and
// the civilian texture store.
#include "game/city/world/BreakBoxScript.h"
#include "game/city/world/GlassBreak.h"
#include "game/city/world/GydrantDestroy.h"
#include "game/city/world/ObjectBreaker.h"
#include "game/city/world/StreetLightBreaked.h"
#include "game/city/world/TextureManager.h"
#include "game/city/world/ZudoroController.h"
#include "game/interface/hud/AllFxManager.h"
#include "game/interface/audio/PointSoundManager.h"

#include "tests/support/TestWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/core/Templates.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::UI::AllFxManager;
using Game::World::GlassBreak;
using Game::World::GydrantDestroy;
using Game::World::ObjectBreaker;
using Game::World::TextureManager;
using Game::World::ZudoroController;

using Game::World::BreakBoxScript;
using Game::World::StreetLightBreaked;

using Engine::GameObject;
using Engine::Vector3;

namespace {

// Counts the "destructed" messages its object receives.
class DestructedCounter : public Engine::Behaviour {
    ENGINE_COMPONENT(DestructedCounter)
public:
    int count = 0;
    void destructed() { ++count; }
    // Registers the method under the name that is sent on a break, so the message reaches it
    // without the breaker knowing this class.
    static void DeclareMessages(Engine::MessageTable& table) { table.Add("destructed", &DestructedCounter::destructed); }
};

class BreakablePropsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* managers = CreateObject("Managers");
        breaker = managers->AddComponent<ObjectBreaker>();
        breaker->crashSound = Engine::AudioClip::Create("Crash", 800, 1, 8000);
        fx = managers->AddComponent<AllFxManager>();
        // The penalty line needs both components on one object, and `text` has to be linked by
        // hand, since the tests read the shown words through it.
        Engine::Templates::Register("PropDamage", [](GameObject& root) {
            auto* number = root.AddComponent<Engine::UI::FloatingNumber>();
            number->text = root.AddComponent<Engine::UI::Text>();
        });
        fx->d_propertyDamage = Engine::Templates::Get("PropDamage")->GetComponent<Engine::UI::FloatingNumber>();
        fx->effectsPar = CreateObject("Effects", managers);
    }
    // A hydrant-sized prop at rest: a kinematic body, as the city places them.
    GameObject* Prop(const char* name, const Vector3& at) {
        GameObject* go = CreateObject(name);
        // The 30 degree turn gives the resting pose a rotation that a restore could lose, so it
        // can be checked along with the position.
        go->transform()->SetPositionAndRotation(at, Engine::Quaternion::Euler(0, 30, 0));
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
        go->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        return go;
    }
    // Knocks the prop away from where it stood.
    static void Fly(GameObject* prop) {
        prop->GetComponent<Engine::RigidBody>()->SetVelocity({6, 4, 0});
    }
    // Seconds from now until the prop is back (kinematic again), or -1 within the limit.
    double SecondsUntilRestored(GameObject* prop, double limit) {
        // The breaker forgets a prop when it restores it, so the end of the registration marks the
        // restore. A caller that needs the restore to have happened must check that the result is
        // not negative.
        return SecondsUntil([&] { return !breaker->IsRegistered(prop); }, limit);
    }

    ObjectBreaker* breaker = nullptr;
    AllFxManager* fx = nullptr;
};

}  // namespace

TEST_F(BreakablePropsTest, AHitPropFliesIsToldAndComesBackToItsPoseAfterTenSeconds) {
    GameObject* prop = Prop("Bin", {2, 0.5f, 3});
    auto* told = prop->AddComponent<DestructedCounter>();
    // On a prop the breaker has not met before, breakNow both records the pose and breaks it, so
    // it has to be called while the prop still stands at rest.
    breaker->breakNow(prop);
    EXPECT_TRUE(breaker->IsBroken(prop));
    EXPECT_EQ(breaker->countBL, 1);
    EXPECT_EQ(told->count, 1);
    auto* body = prop->GetComponent<Engine::RigidBody>();
    EXPECT_FALSE(body->isKinematic());
    Fly(prop);
    RunFor(2);
    EXPECT_GT(Vector3::Distance(prop->transform()->position(), {2, 0.5f, 3}), 1.0f) << "it flew";
    prop->SetActive(false);  // wherever it ended up, even out of play
    // Two of the ten seconds went by during the flight, which leaves 8. The prop is inactive for
    // the whole wait, so the restore can't depend on the prop itself being updated, and it has to
    // switch the prop on again.
    const double back = SecondsUntilRestored(prop, 20);
    EXPECT_NEAR(back, 8.0, 0.05) << "10 s after the hit";
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_LT(Vector3::Distance(prop->transform()->position(), {2, 0.5f, 3}), 1e-4f);
    EXPECT_NEAR(prop->transform()->eulerAngles().y, 30.0f, 0.01f);
    EXPECT_EQ(breaker->countBL, 0);
}

TEST_F(BreakablePropsTest, APropReadiedAheadSleepsAndComesBackTwentySecondsAfterItsHit) {
    GameObject* prop = Prop("Light", {0, 0.5f, 0});
    breaker->populateBreakable(prop);
    // The second call must not add another entry, which would show as a countBL of 2.
    breaker->populateBreakable(prop);  // once only
    auto* body = prop->GetComponent<Engine::RigidBody>();
    EXPECT_TRUE(breaker->IsRegistered(prop));
    EXPECT_FALSE(breaker->IsBroken(prop));
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->IsSleeping()) << "it stays until pushed";
    EXPECT_EQ(breaker->countBL, 1);
    // Longer than either wait, to show that readying alone starts no clock; the time counts from
    // the hit.
    RunFor(30);
    EXPECT_TRUE(breaker->IsRegistered(prop)) << "never hit: remembered, dynamic";
    breaker->breakNow(prop);
    const double back = SecondsUntilRestored(prop, 30);
    EXPECT_NEAR(back, 20.0, 0.05);
    // A restored prop can be readied and broken again.
    breaker->breakNow(prop);
    // The restore dropped the entry made by populateBreakable, so this hit counts as one on an
    // unprepared prop and the wait is 10 s, not 20.
    EXPECT_TRUE(breaker->IsBroken(prop));
    EXPECT_NEAR(SecondsUntilRestored(prop, 30), 10.0, 0.05);
}

TEST_F(BreakablePropsTest, HitsOnABrokenPropOnlyMakeTheSoundAndDoNotProlongItsWait) {
    GameObject* sounds = CreateObject("PointSounds");
    auto* point = sounds->AddComponent<Game::GlobalComponent::PointSoundManager>();
    (void)point;
    GameObject* prop = Prop("Box", {0, 0.5f, 0});
    auto* told = prop->AddComponent<DestructedCounter>();
    breaker->breakNow(prop);
    // Twenty hits 0.2 s apart use up 4 s of the 10 s wait, leaving 6. If a hit restarted the wait,
    // the result would be 10.
    for (int i = 0; i < 20; ++i) {
        RunFor(0.2);
        breaker->breakNow(prop);
    }
    EXPECT_EQ(told->count, 1) << "broken once";
    EXPECT_NEAR(SecondsUntilRestored(prop, 20), 6.0, 0.05) << "still 10 s after the first hit";
}

TEST_F(BreakablePropsTest, TheBreakShowsThePropertyPenaltyOfFiftyToNinetyInTens) {
    std::vector<Engine::UI::FloatingNumber*> shown;
    // Twelve breaks, because one amount would say little about the range. The props stand 2 apart
    // and are 0.5 wide, so they don't touch at the start.
    for (int i = 0; i < 12; ++i) {
        GameObject* prop = Prop("Prop", {static_cast<float>(i) * 2, 0.5f, 0});
        breaker->breakNow(prop);
        Engine::UI::FloatingNumber* line = fx->temp.Get();
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->gameObject()->activeSelf());
        shown.push_back(line);
        const std::string& text = line->text->text();
        const std::string prefix = "Damage Property Penalty -";
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        // The prefix ends with the minus sign, so stoi reads what follows it as a positive number:
        // "-70" gives 70. With the checks below, the amount can be 50, 60, 70, 80 or 90.
        const int amount = std::stoi(text.substr(prefix.size()));
        EXPECT_GE(amount, 50);
        EXPECT_LE(amount, 90);
        EXPECT_EQ(amount % 10, 0);
    }
    RunFor(2);
    for (Engine::UI::FloatingNumber* line : shown) EXPECT_FALSE(line->gameObject()->activeSelf()) << "the line goes again";
}

TEST_F(BreakablePropsTest, APropDestroyedWhileBrokenIsForgottenWithoutHarm) {
    GameObject* prop = Prop("Gone", {0, 0.5f, 0});
    breaker->breakNow(prop);
    Engine::DestroyImmediate(prop);
    // One second past the ten-second wait, so the restore falls due when the object no longer
    // exists. There is no value to compare; the test passes by running to its end, with null props
    // tried as well.
    RunFor(11);  // the restore finds nothing to bring back
    breaker->breakNow(nullptr);
    breaker->populateBreakable(nullptr);
    SUCCEED();
}

namespace {

class HydrantTest : public BreakablePropsTest {
protected:
    void SetUp() override {
        BreakablePropsTest::SetUp();
        // The template stays inactive and has one particle system on itself and one on its child,
        // which is where the count of 2 in the test comes from.
        burst = CreateObject("WaterBurst");
        burst->SetActive(false);
        burst->AddComponent<Engine::ParticleSystem>();
        CreateObject("Spray", burst)->AddComponent<Engine::ParticleSystem>();
    }
    GameObject* Hydrant(const Vector3& at) {
        GameObject* go = Prop("Hydrant", at);
        go->AddComponent<GydrantDestroy>()->waterBurst = burst;
        return go;
    }
    GameObject* burst = nullptr;
};

}  // namespace

TEST_F(HydrantTest, OneWaterBurstServesEveryHydrantAndJumpsToTheLatestBreak) {
    GameObject* first = Hydrant({0, 0.5f, 0});
    GameObject* second = Hydrant({10, 0.5f, 0});
    breaker->breakNow(first);
    // dInstance and pArray are static and shared by the hydrants: the first break fills them, and
    // later ones move the existing copy and play it again.
    GameObject* made = GydrantDestroy::dInstance.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, burst) << "a copy of the template";
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(made->transform()->position(), Vector3(0, 0.5f, 0)) << "at the hydrant's own place";
    EXPECT_EQ(GydrantDestroy::pArray.size(), 2u) << "its particles, children included";
    // After three seconds the first hydrant still has 7 s to wait, so both are broken at the same
    // time while the burst stands at the second.
    RunFor(3);
    breaker->breakNow(second);
    EXPECT_EQ(GydrantDestroy::dInstance.Get(), made) << "the same burst";
    EXPECT_EQ(made->transform()->position(), Vector3(10, 0.5f, 0));
    for (const auto& p : GydrantDestroy::pArray) EXPECT_TRUE(p->isPlaying());

    // After its restore the first one breaks again: still the same burst, and the restore did not stop it.
    ASSERT_GE(SecondsUntilRestored(first, 12), 0.0);
    EXPECT_TRUE(made->activeSelf());
    breaker->breakNow(first);
    EXPECT_EQ(GydrantDestroy::dInstance.Get(), made);
    EXPECT_EQ(made->transform()->position(), Vector3(0, 0.5f, 0));
}

TEST_F(BreakablePropsTest, APaneRefreshedWhileItsShardsFlySnapsThemBackAndHoldsThem) {
    GameObject* pane = CreateObject("Pane");
    pane->transform()->SetPosition({0, 3, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject* shard = CreateObject("Shard", pane);
        // A different place for each shard, so a pose handed back to the wrong one shows up.
        shard->transform()->SetLocalPosition({static_cast<float>(i) * 0.3f, 0, 0});
        shard->transform()->SetLocalEulerAngles({0, 0, 10.0f * static_cast<float>(i)});
        shard->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.02f});
        shard->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
    }
    auto* glass = pane->AddComponent<GlassBreak>();
    // Captures the children's bodies and poses as they are now. It has to run before coll(),
    // because refresh puts the shards back to what was captured here.
    glass->getArrays();
    ASSERT_EQ(glass->arrayRB.size(), 3u);
    glass->coll();
    RunFor(0.4);
    Engine::Transform* last = pane->transform()->GetChild(2);
    EXPECT_LT(last->localPosition().y, -0.3f) << "the shards fall";
    glass->refresh();
    for (int i = 0; i < 3; ++i) {
        Engine::Transform* shard = pane->transform()->GetChild(i);
        EXPECT_LT(Vector3::Distance(shard->localPosition(), {static_cast<float>(i) * 0.3f, 0, 0}), 1e-4f);
        EXPECT_TRUE(shard->GetComponent<Engine::RigidBody>()->isKinematic());
    }
    // A second wait tells holding from merely snapping back: a shard that was still falling would
    // be well below its place after 0.4 s.
    RunFor(0.4);
    EXPECT_LT(std::abs(last->localPosition().y), 1e-4f) << "held there";

    // A shard added after the capture is left alone until the arrays are captured again.
    GameObject* extra = CreateObject("Shard", pane);
    extra->transform()->SetLocalPosition({5, 5, 5});
    glass->refresh();
    EXPECT_EQ(extra->transform()->localPosition(), Vector3(5, 5, 5));
}

TEST_F(BreakablePropsTest, ABoxBurstsIntoItsPiecesBlownOutFromItsMiddle) {
    GameObject* pieces = CreateObject("BrokenBox");
    pieces->SetActive(false);
    // Gravity is off for the pieces, so the speed checked at the end comes from the burst. The
    // piece at x = -0.3 becomes child 0 and the one at 0.3 child 1, an order the two sign checks
    // rely on.
    for (float x : {-0.3f, 0.3f}) {
        GameObject* piece = CreateObject("Piece", pieces);
        piece->transform()->SetLocalPosition({x, 0, 0});
        piece->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        piece->AddComponent<Engine::RigidBody>()->SetUseGravity(false);
    }
    GameObject* box = CreateObject("Box");
    box->transform()->SetPosition({4, 1, 0});
    box->AddComponent<BreakBoxScript>()->breakedBox = pieces;
    box->SendMessage("Break", {}, true);
    // Gives the destruction of the box and the push on the pieces time to take effect before
    // either is looked at.
    Step(2);
    EXPECT_EQ(GameObject::Find("Box"), nullptr) << "the box is gone";
    // The copy is found by its "(Clone)" suffix, which keeps it apart from the template named
    // "BrokenBox".
    GameObject* made = GameObject::Find("BrokenBox(Clone)");
    ASSERT_NE(made, nullptr);
    Engine::Transform* left = made->transform()->GetChild(0);
    Engine::Transform* right = made->transform()->GetChild(1);
    EXPECT_LT(left->GetComponent<Engine::RigidBody>()->velocity().x, -0.1f);
    EXPECT_GT(right->GetComponent<Engine::RigidBody>()->velocity().x, 0.1f);
}

TEST_F(BreakablePropsTest, ABrokenStreetLightPutsItsPiecesBackAndParksItselfFiveSecondsAfterItShows) {
    GameObject* holderObject = CreateObject("World");
    auto* holder = holderObject->AddComponent<ZudoroController>();
    holder->streeLightPool = CreateObject("StreetLights", holderObject)->transform();

    GameObject* light = CreateObject("BrokenLight");
    // Inactive while the lists are filled, because enabling is what saves the pieces' poses in the
    // markers and starts the five seconds.
    light->SetActive(false);
    GameObject* pole = CreateObject("Pole", light);
    pole->transform()->SetPosition({1, 2, 3});
    GameObject* marker = CreateObject("PoleMark", light);
    auto* broken = light->AddComponent<StreetLightBreaked>();
    broken->breakedObjs = {pole->transform()};
    // Pieces and markers are paired by index. The extra marker has no piece and must be passed
    // over.
    broken->resetPositions = {marker->transform(), CreateObject("Unpaired")->transform()};  // one marker too many
    light->SetActive(true);
    EXPECT_EQ(marker->transform()->position(), Vector3(1, 2, 3)) << "the marker takes the piece's pose";
    pole->transform()->SetPosition({9, 0, 9});  // knocked about
    // 4.9 s and then 0.2 s more bracket the five-second mark: the light still shows before it and
    // is parked after it.
    RunFor(4.9);
    EXPECT_TRUE(light->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(pole->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(light->transform()->parent(), holder->streeLightPool.Get());
    EXPECT_EQ(ZudoroController::manager.Get(), holder);
}

TEST_F(BreakablePropsTest, CivilianTexturesGoOnTheRenderersOwnMaterialAndBadIndexesChangeNothing) {
    auto* store = CreateObject("Textures")->AddComponent<TextureManager>();
    EXPECT_EQ(TextureManager::manager.Get(), store);
    auto male = std::make_shared<Engine::Texture2D>(2, 2);
    auto female = std::make_shared<Engine::Texture2D>(2, 2);
    // The null at index 0 makes index 1 the usable entry and 2 the first index past the end, which
    // is tried below; the female list is tried with -1 instead.
    store->maleCivilianTexture = {nullptr, male};
    store->femaleCivilianTexture = {female};
    auto shared = Engine::Material::Create("Standard");
    auto* a = CreateObject("A")->AddComponent<Engine::SkinnedMeshRenderer>();
    auto* b = CreateObject("B")->AddComponent<Engine::SkinnedMeshRenderer>();
    // Both renderers start from one material, so a texture set on it directly would show on both
    // and the later assignment would win.
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    store->AssignCivilianTexture(a, 1);
    store->AssignFemalCivilianTexture(b, 0);
    EXPECT_EQ(a->material()->mainTexture(), male);
    EXPECT_EQ(b->material()->mainTexture(), female);
    EXPECT_EQ(shared->mainTexture(), nullptr) << "the shared material is untouched";
    store->AssignCivilianTexture(a, 2);
    store->AssignFemalCivilianTexture(b, -1);
    store->AssignCivilianTexture(nullptr, 0);
    EXPECT_EQ(a->material()->mainTexture(), male);
    EXPECT_EQ(b->material()->mainTexture(), female);
}
