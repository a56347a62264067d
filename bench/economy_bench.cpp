// What a purchase costs on a late-game profile: 200 owned items (money and gem tables), a stackable item bought,
// charged and given, and the four owned-item lists written to the device in one save. Target 10 ms. And what the
// preview room's ShowItem of a clothes item costs (below).
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/economy/GameItem.h"
#include "game/economy/GameItemSkin.h"
#include "game/hero/StuffHelper.h"
#include "game/economy/PreviewManager.h"
#include "game/economy/ShopElement.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

using Game::Character::PlayerInfoManager;
using Game::Shop::ShopManager;

static void BM_PurchaseWith200Owned(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("economy-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Runtime::Reset();
    Engine::Prefs::Use(Engine::PreferenceStore::Open(dir / "prefs.sqlite"));
    Engine::Log::SetEnabled(false);
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    managers->AddComponent<PlayerInfoManager>();
    auto* shop = managers->AddComponent<ShopManager>();
    ShopManager::BoughtItems.clear();
    ShopManager::BoughtItemsGems.clear();
    for (int i = 0; i < 150; ++i) ShopManager::BoughtItems[1000 + i] = 1 + i;
    for (int i = 0; i < 50; ++i) ShopManager::BoughtItemsGems[5000 + i] = 1 + i;
    ShopManager::SaveBI();
    shop->inited = true;  // the set-up's load is done

    auto* item = Engine::GameObject::Create("Ammo", managers->transform())->AddComponent<Game::Items::GameItem>();
    item->ID = 1000;
    item->Type = Game::Items::ItemsTypes::HealthKit;
    item->ShopVariables.price = 1;
    item->ShopVariables.MaxAmount = 0;
    for (auto _ : state) {
        PlayerInfoManager::SetMoney(1000);
        if (!shop->Buy(item)) state.SkipWithError("the purchase was refused");
    }
    state.counters["owned"] = static_cast<double>(ShopManager::BoughtItems.size() + ShopManager::BoughtItemsGems.size());
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    Engine::Log::SetEnabled(true);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PurchaseWith200Owned)->Unit(benchmark::kMillisecond);

// The preview room showing a clothes item (and, every other time, the dummy without it, as a second tap does): the
// dummy undressed and dressed from the room's own loadout, its pose and viewpoint chosen, in "GamePlay"'s shop (managers, items, weapons, shop, preview room).
// Target 2 ms.
static void BM_ShowItemClothesRedressesTheDummy(benchmark::State& state) {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    Engine::Log::SetEnabled(false);
    Content::RegisterAll();
    Engine::GameObject* info = Engine::GameObject::Create("PlayerInfo");
    Engine::DontDestroyOnLoad(info);
    info->AddComponent<PlayerInfoManager>();
    Engine::SceneManager::RegisterScene("ShopRoomBench", [] {
        Content::GamePlayBuild build;
        Content::BuildManagersStep(build);
        Content::BuildItemsStep(build);
        Content::BuildWeaponsStep(build);
        Content::BuildShopStep(build);
        Content::BuildPreviewRoomStep(build);
    });
    Engine::SceneManager::LoadSceneImmediate("ShopRoomBench");
    for (int i = 0; i < 2; ++i) Engine::PlayerLoop::Frame(1.0 / 30.0);
    Game::Shop::PreviewManager* room = Game::Shop::PreviewManager::Instance();
    ShopManager* shop = ShopManager::Instance();
    Game::Shop::ShopItem* jacket = nullptr;
    Game::Shop::ShopCategory* category = nullptr;
    constexpr int kJacket = -10560604;
    if (!room || !shop || !shop->GetShopItem(kJacket, jacket, category) || !jacket) {
        state.SkipWithError("no preview room or no jacket in the shop");
        Engine::Runtime::Reset();
        Engine::Log::SetEnabled(true);
        return;
    }
    shop->Enable();
    Engine::PlayerLoop::Frame(1.0 / 30.0);
    // The only clothes of the shop, worn and taken off by turns: every call dresses the dummy anew.
    bool wear = true;
    for (auto _ : state) {
        room->ShowItem(jacket, !wear);
        wear = !wear;
    }
    room->ShowItem(jacket, false);
    // The dummy's body renderer wears the jacket's mesh at the end.
    auto* clothes = dynamic_cast<GameItemClothes*>(jacket->GameItem.Get());
    Engine::SkinnedMeshRenderer* body = room->previewHelper ? room->previewHelper->SlotRenderers.BodyRenderer.Get() : nullptr;
    state.counters["jacketOnDummy"] = clothes && body && body->enabled() && body->sharedMesh() == clothes->SkinMesh ? 1.0 : 0.0;
    Engine::Runtime::Reset();
    Engine::Log::SetEnabled(true);
}
BENCHMARK(BM_ShowItemClothesRedressesTheDummy)->Unit(benchmark::kMicrosecond);
