// A collectible found at the keys, in a (hidden) window: the hero stands south of the first hook in a park
// and walks onto it with W; the find's message shows over the city (the frame kept as collectible_found.png).
#include "tests/content/DesktopPlay.h"
#include "tests/content/DrawnFrames.h"

#include "game/camera/CameraManager.h"
#include "game/economy/CollectionPickUpsManager.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Player.h"
#include "game/interface/hud/InGameLogManager.h"

#include "tests/support/MessageLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Game::GlobalComponent::CollectionPickUpsManager;
using Types = CollectionPickUpsManager::CollectionTypes;

class DesktopCollections : public DesktopPlay {};

TEST_F(DesktopCollections, WalkingOntoAHookWithWCollectsItAndTheMessageShows) {
    LoadGamePlay();
    Play(0.5);
    CollectionPickUpsManager* collections = CollectionPickUpsManager::Instance();
    ASSERT_NE(collections, nullptr);
    Game::GlobalComponent::ObjectRespawner* spot = nullptr;
    for (const auto& ref : collections->collectionRespauners)
        if (ref.Get() && ref->gameObject()->name() == "Hook 0") spot = ref.Get();
    ASSERT_NE(spot, nullptr);

    // Set down 5 m south of it, facing it, the camera behind him.
    const Engine::Vector3 at = spot->transform()->position();
    const Engine::Vector3 from = at - Engine::Vector3(0, 0, 5);
    Engine::Transform* body = Hero()->transform();
    body->SetPosition({from.x, at.y + 0.1f, from.z});
    body->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3(0, 0, 1)));
    if (auto* guard = body->GetComponent<Game::Character::CharacterController::DontGoThroughThings>())
        guard->SetPrevPostion(body->position() + guard->offset);
    if (auto* rigid = body->GetComponent<Engine::RigidBody>()) rigid->SetVelocity(Engine::Vector3::zero);
    auto* cameras = Game::Character::CameraManager::Instance();
    cameras->ResetCameraMode();
    cameras->GetCurrentCameraMode()->Reset();
    Play(2.5);  // the sector wakes the spot
    ASSERT_NE(spot->GetControlledObject(), nullptr);

    const int money = Game::Character::PlayerInfoManager::Money();
    KeyDown(SDL_SCANCODE_W);
    for (int i = 0; i < 400 && collections->countAmmount[Types::Hook] == 0; ++i) PlayFrames(1);
    KeyUp(SDL_SCANCODE_W);
    ASSERT_EQ(collections->countAmmount[Types::Hook], 1)
        << "walked onto it; he stopped " << Engine::Vector3::Distance(HeroPosition(), at) << " m away";
    EXPECT_GT(Game::Character::PlayerInfoManager::Money(), money) << "the find pays";
    const auto lines = Engine::Testing::MessageLines(*Game::GlobalComponent::InGameLogManager::TryInstance());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "+You have collected 1 / 3 of Hook"), lines.end());
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("collectible_found.png", [&] { PlayFrames(1); }, &path).has_value()) << path;
}

}  // namespace
