/*
 * Builds the scene that the equipment and garage tests share and gives them short ways to add
 * items and read results. SetUp clears the static shop state, then creates the managers, the
 * database, the hero with both rigs and the basic items, in an order where each step finds what it
 * needs. A test may still add items or plant a stored record after that; Start then picks the hero
 * and runs the first frame, in which the loadout is loaded and put on. Afterwards Id reads the
 * loadout and Shown reads a rig, so the two can be compared.
 */
#pragma once
// A small game play world for the loadout, the ability slots and the equipment manager: a hero with an outfit
// rig and a ragdoll with its own, the shop's managers, and an item tree of clothes, an accessory, abilities and
// odd kinds. The shop's set-up runs at the first frame, as in the game.
#include "game/economy/DailyBonusesManager.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/GameItemSkin.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PlayerAbilityManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/SalesManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/StuffHelper.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace EquipmentTesting {

using Game::Character::CharacterController::SkinSlot;
using Game::Character::CharacterController::StuffHelper;
using Game::Character::Superpowers::PlayerAbilityManager;
using Game::Items::GameItem;
using Game::Items::ItemsManager;
using Game::Items::StuffManager;
using Game::Shop::Loadout;
using Game::Shop::PlayerStoreProfile;

// Writes what happens to it into a shared journal.
class JournalAbility : public Game::Items::GameItemAbility {
    ENGINE_COMPONENT(JournalAbility)
public:
    // The vector belongs to the test. While this is null the ability stays silent, so a test that
    // does not care about order can leave it unset.
    std::vector<std::string>* journal = nullptr;
    // Neither override calls the base class; the journal entry is the only thing switching this
    // ability does.
    void Enable() override {
        if (journal) journal->push_back(ShopVariables.Name + " on");
    }
    void Disable() override {
        if (journal) journal->push_back(ShopVariables.Name + " off");
    }
};

// A derived fixture that extends SetUp has to call this one first, because Item and Clothes need
// the database made here.
class EquipmentWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // These members are static and carry over from one test to the next. A leftover ability,
        // purchase or loadout would spoil the tests that count on a fresh profile.
        Game::Character::Superpowers::PlayerAbilityManager::ActiveAbilities = {};
        Game::Character::Superpowers::PlayerAbilityManager::PasiveAbilities = {};
        Game::Shop::ShopManager::BoughtItems.clear();
        Game::Shop::ShopManager::BoughtItemsGems.clear();
        PlayerStoreProfile::CurrentLoadout = Loadout{};
        Game::Shop::SalesManager::currentSales.clear();

        Engine::GameObject* managers = CreateObject("Managers");
        players = managers->AddComponent<Game::Character::CharacterController::PlayerManager>();
        shop = managers->AddComponent<Game::Shop::ShopManager>();
        managers->AddComponent<PlayerStoreProfile>();
        stuff = managers->AddComponent<StuffManager>();
        info = managers->AddComponent<Game::Character::PlayerInfoManager>();
        sales = managers->AddComponent<Game::Shop::SalesManager>();
        bonuses = managers->AddComponent<Game::Shop::DailyBonusesManager>();
        // Item hangs each item under this object, so it must exist before the first item is made
        // further down.
        database = Engine::GameObject::Create("Items", managers->transform())->AddComponent<ItemsManager>();

        hero = CreateObject("Hero")->AddComponent<Game::Character::CharacterController::Player>();
        animation = hero->gameObject()->AddComponent<Game::Character::CharacterController::AnimationController>();
        heroRig = Rig(hero->gameObject());
        // The ragdoll is an object of its own, not a child of the hero, and has a second rig.
        // Equipping has to dress both, which is why several tests loop over the two.
        Engine::GameObject* ragdoll = CreateObject("HeroRagdoll");
        Rig(ragdoll);
        ragdoll->SetActive(false);
        hero->Ragdoll = ragdoll;
        players->Player = hero;

        // Left out of the database, so no ID in a loadout can name them. A slot that holds 0 is
        // empty, and the default is worn there without being recorded.
        defaultTop = Clothes(0, "DefaultTop", {SkinSlot::Body}, false);
        defaultLegs = Clothes(0, "DefaultLegs", {SkinSlot::Shins, SkinSlot::Foots}, false);
        // Only the hero's rig gets this list; the ragdoll's stays empty, yet the tests expect the
        // ragdoll to show the default top as well.
        heroRig->DefaultClotheses = {defaultTop, defaultLegs};

        flyButton = CreateObject("FlyButton");
        // The IDs given here appear again as plain numbers in the stored records and expectations
        // of the tests (flight is the 10 in "ActiveSuperpowers"), so changing one means changing
        // them there too.
        flight = Ability<Game::Items::GameItemFly>(10, "Flight", true);
        flight->FlyButton = flyButton;
        shirt = Clothes(1, "Shirt", {SkinSlot::Body});
        gloves = Clothes(2, "Gloves", {SkinSlot::Arms});
        hat = Item<Game::Items::GameItemAccessory>(3, "Hat", Game::Items::ItemsTypes::Accessory);
        hat->OccupiedSlots = {SkinSlot::Hat};
        hatModel = CreateObject("HatModel");
        // Inactive because it serves as the pattern for the worn hat; whether a hat is worn is
        // read from the children of HatPlaceholder.
        hatModel->SetActive(false);
        hat->ModelPrefab = hatModel;
        // Through these two links the shirt brings the hat along when put on, and takes both the
        // hat and flight away when it is replaced.
        shirt->RelatedAccesories = {hat};
        shirt->RelatedAbilitys = {flight};
        // Body comes first on purpose: the suit's mesh is expected on that slot and the Arms slot
        // is expected hidden.
        suit = Clothes(4, "Suit", {SkinSlot::Body, SkinSlot::Arms});
        boots = Clothes(5, "Boots", {SkinSlot::Foots});
        money = Item<GameItem>(6, "Money", Game::Items::ItemsTypes::Money);
        // Its kind and its class disagree: Type is Ability, but the object is no GameItemAbility.
        // Code that trusts Type alone would go wrong on it.
        notAnAbility = Item<GameItem>(7, "Crate", Game::Items::ItemsTypes::Ability);
    }

    // A rig on `body`: renderers for the body slots the tests use, and a hat anchor.
    StuffHelper* Rig(Engine::GameObject* body) {
        auto* rig = Engine::GameObject::Create("Looks", body->transform())->AddComponent<StuffHelper>();
        auto renderer = [&](const char* name) {
            return Engine::GameObject::Create(name, rig->transform())->AddComponent<Engine::SkinnedMeshRenderer>();
        };
        // Just these four slots can be checked with Shown. Clothes for another slot, such as a
        // cape on ExternalBody, are checked through the loadout.
        rig->SlotRenderers.BodyRenderer = renderer("Body");
        rig->SlotRenderers.ArmsRenderer = renderer("Arms");
        rig->SlotRenderers.ShinsRenderer = renderer("Shins");
        rig->SlotRenderers.FootsRenderer = renderer("Foots");
        rig->HatPlaceholder = Engine::GameObject::Create("HatPoint", rig->transform())->transform();
        return rig;
    }

    template <typename T>
    T* Item(int id, const std::string& name, Game::Items::ItemsTypes type) {
        // Being a child of the database object is what lets an item be found by ID. Make items
        // before Start, so that the set-up can already resolve stored IDs.
        auto* item = Engine::GameObject::Create(name, database->transform())->AddComponent<T>();
        item->ID = id;
        item->Type = type;
        item->ShopVariables.Name = name;
        return item;
    }
    // Clothes with a mesh of their own; parentless ones (the hero's own) stay out of the database.
    GameItemClothes* Clothes(int id, const std::string& name, std::vector<SkinSlot> slots, bool inDatabase = true) {
        // The id is used only on the database path; for the hero's own clothes the argument has no
        // effect.
        GameItemClothes* clothes = inDatabase ? Item<GameItemClothes>(id, name, Game::Items::ItemsTypes::Clothes)
                                              : CreateWith<GameItemClothes>(name);
        clothes->Type = Game::Items::ItemsTypes::Clothes;
        clothes->ShopVariables.Name = name;
        clothes->OccupiedSlots = std::move(slots);
        // Each piece gets a new mesh, so comparing mesh pointers is enough to tell which piece a
        // rig shows.
        clothes->SkinMesh = Engine::Mesh::Create();
        return clothes;
    }
    template <typename T>
    T* Ability(int id, const std::string& name, bool active) {
        T* ability = Item<T>(id, name, Game::Items::ItemsTypes::Ability);
        // Decides which slots the ability goes into: the 3 active ones or the 5 passive ones.
        ability->IsActive = active;
        return ability;
    }

    StuffHelper* RagdollRig() const { return players->DefaultRagdollStuffHelper(); }
    // The mesh a rig's renderer of that slot shows, or null when the renderer is hidden.
    static Engine::Mesh* Shown(StuffHelper* rig, SkinSlot slot) {
        Engine::SkinnedMeshRenderer* renderer = rig->SlotRenderers.GetRenderer(slot);
        // Three cases end in null: no renderer for the slot, a renderer switched off, and one that
        // is on but has no mesh.
        return renderer && renderer->enabled() ? renderer->sharedMesh().get() : nullptr;
    }
    static int Id(const std::string& key) {
        const auto& skin = PlayerStoreProfile::CurrentLoadout.Skin;
        auto it = skin.find(key);
        // A missing key gives -1, so it cannot be mistaken for an empty slot, which holds 0.
        return it == skin.end() ? -1 : it->second;
    }
    void Start() {
        // The hero has to be chosen before the step, because the set-up in that first frame
        // dresses him.
        players->SetDefualtPlayer();
        Step();
    }

    // Plain pointers that own nothing; SetUp fills them, so they are null before it has run.
    Game::Character::CharacterController::PlayerManager* players = nullptr;
    Game::Character::PlayerInfoManager* info = nullptr;
    Game::Shop::SalesManager* sales = nullptr;
    Game::Shop::DailyBonusesManager* bonuses = nullptr;
    Game::Shop::ShopManager* shop = nullptr;
    StuffManager* stuff = nullptr;
    ItemsManager* database = nullptr;
    Game::Character::CharacterController::Player* hero = nullptr;
    Game::Character::CharacterController::AnimationController* animation = nullptr;
    StuffHelper* heroRig = nullptr;
    GameItemClothes* defaultTop = nullptr;
    GameItemClothes* defaultLegs = nullptr;
    Engine::GameObject* flyButton = nullptr;
    Game::Items::GameItemFly* flight = nullptr;
    GameItemClothes* shirt = nullptr;
    GameItemClothes* gloves = nullptr;
    Game::Items::GameItemAccessory* hat = nullptr;
    Engine::GameObject* hatModel = nullptr;
    GameItemClothes* suit = nullptr;
    GameItemClothes* boots = nullptr;
    GameItem* money = nullptr;
    GameItem* notAnAbility = nullptr;
};

}  // namespace EquipmentTesting
