/*
 * Runs the daily bonus ladder from the stored position to the claim. Init restores the index and
 * the day of the last claim, and Start opens the panel if another day has come. Opening rebuilds
 * the buttons and selects the current one, which fills the detail lines with pooled objects.
 * ProceedCurrentBonus pays, moves the index on, stores index and day, and closes the panel. List
 * places, BonusID values and indexes into Bonuses must stay the same numbers, because the
 * selection relies on it.
 */
#include "game/economy/DailyBonusesManager.h"

#include "game/economy/BonusInfoPrimitive.h"
#include "game/economy/DailyBonusUIButton.h"
#include "game/economy/GameItem.h"
#include "game/economy/ShopManager.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

using Game::Character::PlayerInfoManager;
using Game::GlobalComponent::BaseProfile;

namespace Game::Shop {

namespace {
Engine::Ref<DailyBonusesManager> g_instance;
}  // namespace

DailyBonusesManager* DailyBonusesManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<DailyBonusesManager>();
    return g_instance.Get();
}

void DailyBonusesManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void DailyBonusesManager::OnDestroy() {
    // Only the registered manager clears the reference, so a duplicate can go without harm.
    if (g_instance == this) g_instance = nullptr;
}

void DailyBonusesManager::Init() {
    if (inited) return;
    int index = 0;
    // Both reads share one try block: if the index reads as 3 and the time then fails, index 3 is
    // kept and the time stays as it was.
    try {
        index = BaseProfile::ResolveValue<int>(currentBonusIndexKey, 0);
        bonusReceivingTime = BaseProfile::ResolveValue<std::int64_t>(bonusReceivingTimeKey, 0);
    } catch (const Engine::Error& e) {
        Engine::Log::Error("DailyBonusesManager: {}", e.what());
    }
    // A ladder shortened by an update starts again at its first bonus.
    if (index < 0 || index >= static_cast<int>(Bonuses.size())) index = 0;
    // The two indexes start equal, and a claim moves them together.
    currentBonusIndex = todayBonusIndex = index;
    inited = true;
}

void DailyBonusesManager::Start() {
    // Set up here too (once) whether or not the shop's set-up ran first, with the ladder authored by now.
    Init();
    if (SomeBonusAvailable()) ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const { return TimeManager::AnotherDay(bonusReceivingTime); }

void DailyBonusesManager::ShowBonusesPanel() {
    if (Engine::GameObject* panel = m_Panel.Get()) panel->SetActive(true);
    GenerateBonusList();
}

void DailyBonusesManager::GenerateBonusList() {
    Engine::RectTransform* content = BonusListRect.Get() ? BonusListRect->content() : nullptr;
    // Without a list to fill or a button to copy, the panel stays open with its list untouched.
    if (!content || !EmptyBonus.Get()) return;
    // A reopened panel lists each bonus once: the buttons of the last opening go first, at once, so the
    // selection below finds the new ones by their place.
    currentSelected = nullptr;
    while (content->transform()->childCount() > 0) Engine::DestroyImmediate(content->transform()->GetChild(0)->gameObject());
    // The content is empty by now, so button i lands at child place i, where BonusButtonByIndex
    // looks for it.
    for (int i = 0; i < static_cast<int>(Bonuses.size()); ++i) {
        Engine::GameObject* copy = Engine::Instantiate(EmptyBonus.Get(), content->transform());
        copy->transform()->SetLocalScale(Engine::Vector3::one);
        copy->SetActive(true);
        auto* button = copy->GetComponent<DailyBonusUIButton>();
        if (!button) continue;
        button->BonusID = i;
        // Bonuses below the current index count as received: with index 2, buttons 0 and 1 show
        // ReceivedIcon and the rest show Icon.
        if (button->Image.Get()) button->Image->SetSprite(i < currentBonusIndex ? Bonuses[i].ReceivedIcon : Bonuses[i].Icon);
    }
    // An empty ladder gives no button here, and the selection then does nothing.
    SelectBonusUIButton(BonusButtonByIndex(currentBonusIndex));
}

DailyBonusUIButton* DailyBonusesManager::BonusButtonByIndex(int index) const {
    Engine::RectTransform* content = BonusListRect.Get() ? BonusListRect->content() : nullptr;
    // The bound is the number of children actually in the list, not the length of the ladder.
    if (!content || index < 0 || index >= content->transform()->childCount()) return nullptr;
    return content->transform()->GetChild(index)->gameObject()->GetComponent<DailyBonusUIButton>();
}

void DailyBonusesManager::SelectBonusUIButton(DailyBonusUIButton* button) {
    if (!button) return;
    // The old button shrinks before the new one grows. In the reverse order, a second tap on the
    // same button would leave it at normal size.
    if (DailyBonusUIButton* previous = currentSelected.Get()) previous->transform()->SetLocalScale(Engine::Vector3::one);
    currentSelected = button;
    button->transform()->SetLocalScale(Engine::Vector3(1.3f, 1.3f, 1.0f));
    ShowBonusInfo(button->BonusID);
}

// Builds one line for each part the bonus really has: 5 gems, no money and an item give "Gems: 5"
// and the item's name. Without a shop the gem and money lines still appear, with no icon.
void DailyBonusesManager::ShowBonusInfo(int bonusIndex) {
    if (bonusIndex < 0 || bonusIndex >= static_cast<int>(Bonuses.size())) return;
    const DailyBonus& bonus = Bonuses[bonusIndex];
    ShopManager* shop = ShopManager::Instance();
    RewardLines lines;
    if (bonus.Gems != 0) lines.emplace_back("Gems: " + std::to_string(bonus.Gems), shop ? shop->ShopIcons.Gems : nullptr);
    if (bonus.Money != 0) lines.emplace_back("Money: " + std::to_string(bonus.Money), shop ? shop->ShopIcons.Money : nullptr);
    if (const Game::Items::GameItem* item = bonus.Item.Get()) lines.emplace_back(item->ShopVariables.Name, item->ShopVariables.ItemIcon);
    ShowBonusReward(lines, true);
}

void DailyBonusesManager::ShowBonusReward(const RewardLines& rewards, bool) {
    // The lines of the bonus shown before go first, or the two would be listed together.
    ClearRewardContainer();
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools || !InfoPrimitivePrefab.Get() || !ContentContainer.Get()) return;
    for (const auto& [text, icon] : rewards) {
        Engine::GameObject* line = pools->GetFromPool(InfoPrimitivePrefab.Get());
        if (!line) continue;
        line->transform()->SetParent(ContentContainer->transform(), false);
        line->transform()->SetLocalScale(Engine::Vector3::one);
        auto* primitive = line->GetComponent<BonusInfoPrimitive>();
        if (!primitive) continue;
        if (primitive->InfoText.Get()) primitive->InfoText->SetText(text);
        if (primitive->IconImage.Get()) primitive->IconImage->SetSprite(icon);
    }
}

void DailyBonusesManager::ClearRewardContainer() {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools || !ContentContainer.Get()) return;
    // The children are listed before any is returned, since a return that takes a line out of the
    // container would shift the places of the ones after it.
    std::vector<Engine::GameObject*> lines;
    for (int i = 0; i < ContentContainer->transform()->childCount(); ++i) lines.push_back(ContentContainer->transform()->GetChild(i)->gameObject());
    for (Engine::GameObject* line : lines) pools->ReturnToPool(line);
}

void DailyBonusesManager::HideBonusesPanel() {
    if (Engine::GameObject* panel = m_Panel.Get()) panel->SetActive(false);
}

// Null for an empty ladder, which ProceedCurrentBonus treats as nothing to claim.
const DailyBonus* DailyBonusesManager::GetTodayBonus() const {
    if (todayBonusIndex < 0 || todayBonusIndex >= static_cast<int>(Bonuses.size())) return nullptr;
    return &Bonuses[todayBonusIndex];
}

bool DailyBonusesManager::ProceedCurrentBonus() {
    // One claim a local day: a reopened panel must not pay the same bonus again.
    const DailyBonus* bonus = GetTodayBonus();
    if (!bonus || !SomeBonusAvailable()) return false;
    ProceedBonus(*bonus);
    // Wraps at the end: on a ladder of 7, index 2 moves to 3 and index 6 moves to 0.
    currentBonusIndex = todayBonusIndex + 1 >= static_cast<int>(Bonuses.size()) ? 0 : todayBonusIndex + 1;
    todayBonusIndex = currentBonusIndex;
    // Midnight is kept instead of the moment itself, so claims at 08:00 and at 23:50 store the
    // same value and the hour has no effect on when the next bonus is due.
    bonusReceivingTime = TimeManager::StartOfToday();
    // Index and day belong together: the index alone would not close today's claim after a
    // restart, and the day alone would bring the same bonus again.
    BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
    HideBonusesPanel();
    return true;
}

void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus) {
    if (bonus.Money != 0) PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + bonus.Money);
    if (bonus.Gems != 0) PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + bonus.Gems);
    if (Game::Items::GameItem* item = bonus.Item.Get()) {
        // The item is given through the shop, so without a shop only the money and gems are paid.
        if (ShopManager* shop = ShopManager::Instance()) shop->Give(item, false);
    }
}

}  // namespace Game::Shop
