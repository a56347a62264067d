/*
 * Drives a store where the player browses figures, buys them with Money and selects one.
 * CallDefault loads prices and ownership from ST_Constants into birdObjects and shows the stored
 * selection. The arrows and BirdButton then move StateOfBirdCounter, the index that Refresh,
 * BuyBird and SelectBird work on. Changing figure follows a fixed order: hide the current one,
 * change the index, show the new one, refresh the buttons. Browsing does not change the stored
 * selection; SelectBird does.
 */
#include "game/economy/StoreManager_Player.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/economy/ST_Constants.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Log.h"

#include <charconv>

namespace Game::Shop {

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Items::ST_Constants;

namespace {
void Show(const Engine::Ref<Engine::Transform>& t, bool shown) {
    if (Engine::Transform* transform = t.Get()) transform->gameObject()->SetActive(shown);
}

// A price that is no whole number (only an editor slip gives one) cannot be paid.
int Price(const std::string& cash) {
    int value = 0;
    const auto [end, error] = std::from_chars(cash.data(), cash.data() + cash.size(), value);
    // The whole text must be a number: "1500" gives 1500, while "1500 $" and an empty text give
    // -1, which BuyBird refuses.
    if (error != std::errc() || end != cash.data() + cash.size()) {
        Engine::Log::Error("StoreManager_Player: price \"{}\" is no whole number", cash);
        return -1;
    }
    return value;
}
}  // namespace

void StoreManager_Player::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CallDefault", &StoreManager_Player::CallDefault);
    table.Add("LeftButtonFun", &StoreManager_Player::LeftButtonFun);
    table.Add("RightButtonFun", &StoreManager_Player::RightButtonFun);
    table.Add("BirdButton", &StoreManager_Player::BirdButton);
    table.Add("BuyBird", &StoreManager_Player::BuyBird);
    table.Add("SelectBird", &StoreManager_Player::SelectBird);
    table.Add("BackButton", &StoreManager_Player::BackButton);
    table.Add("LoadNextScene", &StoreManager_Player::LoadNextScene);
    table.Add("DeactivateCharacter", &StoreManager_Player::DeactivateCharacter);
    table.Add("DestroyObject", &StoreManager_Player::DestroyObject);
}

void StoreManager_Player::OnEnable() { defaultFUNC(); }

// Gives the stored index if it fits birdObjects, otherwise the first owned figure, or 0 if none is
// owned. With 8 figures, a stored 9 falls back this way. The stored value itself is not corrected.
// The fallback reads the state fields, so these should be loaded first, as CallDefault does.
int StoreManager_Player::StoredSelection() const {
    const int stored = ST_Constants::getBirdSelect();
    if (stored >= 0 && stored < static_cast<int>(birdObjects.size())) return stored;
    int firstOwned = 0;
    for (std::size_t i = 0; i < birdObjects.size(); ++i)
        if (birdObjects[i].state == OwnedState) {
            firstOwned = static_cast<int>(i);
            break;
        }
    Engine::Log::Error("StoreManager_Player: \"{}\" = {} is no figure of the store ({}); figure {} is shown",
                       ST_Constants::BirdSelectKey, stored, birdObjects.size(), firstOwned);
    return firstOwned;
}

void StoreManager_Player::defaultFUNC() {
    // Stats are numbered from 1 and birdObjects from 0, so this marks the first figure as owned.
    ST_Constants::setBirdsStats(1, OwnedState);
    selectedBird = StateOfBirdCounter = StoredSelection();
    ST_Constants::setBirdView(StateOfBirdCounter);
}

// Gives null for an index outside birdObjects, an empty list included; the callers then do
// nothing. The pointer goes into the vector, so it must not be kept across a change of its size.
BirdObjects* StoreManager_Player::Current() {
    if (StateOfBirdCounter < 0 || StateOfBirdCounter >= static_cast<int>(birdObjects.size())) return nullptr;
    return &birdObjects[static_cast<std::size_t>(StateOfBirdCounter)];
}

void StoreManager_Player::ShowCurrent() {
    if (BirdObjects* bird = Current()) Show(bird->BirdObject, true);
}

// Works on the current index, so it has to run before StateOfBirdCounter changes; otherwise the
// old figure would stay visible.
void StoreManager_Player::HideCurrent() {
    if (BirdObjects* bird = Current())
        if (Engine::Transform* model = bird->BirdObject.Get()) StartRoutine(DeactivateObject(model->gameObject()));
}

// Brings label, buttons and lock in line with the current figure. An owned one shows either
// SelectButton or SelectedButton, depending on the stored selection; one not owned shows BuyButton
// and the lock. With writePrice false, the price box and its text are left as they are.
void StoreManager_Player::Refresh(bool writePrice) {
    BirdObjects* bird = Current();
    if (!bird) return;
    // The position is shown counting from 1: index 2 of 8 figures reads "3/8".
    if (Engine::UI::Text* label = NameText.Get())
        label->SetText(bird->name + "   " + std::to_string(StateOfBirdCounter + 1) + "/" + std::to_string(birdObjects.size()));
    ST_Constants::setBirdView(StateOfBirdCounter);
    // The price text sits inside a box, so its parent is switched to show or hide both together.
    Engine::Transform* priceBox = BirdPriceText ? BirdPriceText->transform()->parent() : nullptr;
    if (bird->state == OwnedState) {
        const bool selected = StateOfBirdCounter == ST_Constants::getBirdSelect();
        Show(SelectButton, !selected);
        Show(SelectedButton, selected);
        if (priceBox) priceBox->gameObject()->SetActive(false);
        Show(BuyButton, false);
        Show(LockImage, false);
        return;
    }
    if (writePrice) {
        if (priceBox) priceBox->gameObject()->SetActive(true);
        if (Engine::UI::Text* price = BirdPriceText.Get()) price->SetText(bird->cash);
    }
    Show(SelectButton, false);
    Show(SelectedButton, false);
    Show(BuyButton, true);
    Show(LockImage, true);
}

void StoreManager_Player::CallDefault() {
    for (const BirdObjects& bird : birdObjects) Show(bird.BirdObject, false);
    // Written before the loop reads the stats back, so that the first figure loads as owned.
    ST_Constants::setBirdsStats(1, OwnedState);
    for (std::size_t i = 0; i < birdObjects.size(); ++i) {
        const std::vector<std::string>& stats = ST_Constants::getBirdsStats(static_cast<int>(i) + 1);
        // Entry 0 is the price and entry 1 the state. A list of another length leaves the figure's
        // present values in place.
        if (stats.size() == 2) birdObjects[i].setCashAndState(stats[0], stats[1]);
    }
    selectedBird = StateOfBirdCounter = StoredSelection();
    ShowCurrent();
    Refresh(false);
}

void StoreManager_Player::LeftButtonFun() {
    StartRoutine(ArrowPause());
    HideCurrent();
    // Wraps at the ends: with currentItems at 5, left from 0 goes to 4. The bound is currentItems,
    // not the size of birdObjects; an index past the list makes Current return null.
    StateOfBirdCounter = StateOfBirdCounter - 1 < 0 ? currentItems - 1 : StateOfBirdCounter - 1;
    ShowCurrent();
    Refresh();
}

void StoreManager_Player::RightButtonFun() {
    StartRoutine(ArrowPause());
    HideCurrent();
    StateOfBirdCounter = StateOfBirdCounter + 1 > currentItems - 1 ? 0 : StateOfBirdCounter + 1;
    ShowCurrent();
    Refresh();
}

void StoreManager_Player::BirdButton(int index) {
    // Checked before anything changes, so a wrong index leaves the current figure on display.
    if (index < 0 || index >= static_cast<int>(birdObjects.size())) {
        Engine::Log::Error("StoreManager_Player: no figure {} ({} figures)", index, birdObjects.size());
        return;
    }
    StartRoutine(ArrowPause());
    HideCurrent();
    StateOfBirdCounter = index;
    BirdObjects& bird = birdObjects[static_cast<std::size_t>(index)];
    if (Engine::Transform* frame = birdHighliter.Get())
        if (Engine::UI::Button* button = bird.birtButton.Get()) frame->SetPosition(button->transform()->position());
    if (Engine::UI::Image* bar = barFiller.powerImage.Get()) bar->SetFillAmount(bird.power);
    if (Engine::UI::Image* bar = barFiller.energyImage.Get()) bar->SetFillAmount(bird.energy);
    if (Engine::UI::Image* bar = barFiller.staminaImage.Get()) bar->SetFillAmount(bird.stamina);
    ShowCurrent();
    Refresh();
}

void StoreManager_Player::BuyBird() {
    BirdObjects* bird = Current();
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    if (!bird || !info) return;
    const int money = info->GetInfoValue(PlayerInfoType::Money);
    Engine::Log::Error("Money =={}", money);
    const int price = Price(bird->cash);
    // A price of -1 stands for unreadable text and is refused whatever the player owns. With 1200
    // money, a price of 1500 is refused too; a price equal to the money passes.
    if (price < 0 || money < price) {
        // The panel is used if it exists and a rewarded ad is ready; otherwise a copy of the
        // dialog opens beside the original, which stays unchanged for the next time.
        if (Engine::GameObject* panel = insufficientPanel.Get(); panel && Game::Ads::ADWRAPPER::IsRewardReady()) {
            panel->SetActive(true);
        } else if (Engine::Transform* dialog = NotEnoughStarDialog.Get()) {
            Engine::GameObject* copy = Engine::Object::Instantiate(dialog->gameObject(), dialog->parent());
            copy->SetActive(true);
        }
        return;
    }
    // The purchase is written in two places: here to the stored stats, by 1-based number, and
    // below to the state in memory, which Refresh reads. Dropping either would make the two
    // disagree until CallDefault loads again.
    ST_Constants::setBirdsStats(StateOfBirdCounter + 1, OwnedState);
    info->ChangeInfoValue(PlayerInfoType::Money, -price, false);
    info->SaveAllInfoValues();
    bird->state = OwnedState;
    // Buying does not select: the figure gets SelectButton, and SelectBird stores the choice.
    Show(SelectButton, true);
    Show(BuyButton, false);
    if (Engine::UI::Text* priceText = BirdPriceText.Get())
        if (Engine::Transform* box = priceText->transform()->parent()) box->gameObject()->SetActive(false);
    Show(LockImage, false);
}

void StoreManager_Player::SelectBird() {
    // Refresh compares against this stored index, so the figure still shows as selected after
    // browsing away and back.
    ST_Constants::setBirdSelect(StateOfBirdCounter);
    Show(SelectedButton, true);
    Show(SelectButton, false);
    Show(BuyButton, false);
}

// Hides all figures and then shows the first owned one, which need not be the selected one: with 0
// and 3 owned and 3 selected, it shows 0. If none is owned, the index stays as it was.
void StoreManager_Player::BackButton() {
    for (const BirdObjects& bird : birdObjects)
        if (Engine::Transform* model = bird.BirdObject.Get()) StartRoutine(DeactivateObject(model->gameObject()));
    for (std::size_t i = 0; i < birdObjects.size(); ++i) {
        if (birdObjects[i].state != OwnedState) continue;
        StateOfBirdCounter = static_cast<int>(i);
        Show(birdObjects[i].BirdObject, true);
        return;
    }
}

void StoreManager_Player::DeactivateCharacter(Engine::GameObject* object) {
    if (object) StartRoutine(DeactivateObject(object));
}

void StoreManager_Player::DestroyObject(Engine::Transform* t) {
    if (t) Engine::Object::Destroy(t->gameObject());
}

void StoreManager_Player::LoadNextScene(int) { Show(LoadingScreen, true); }

// Blocks both arrows for half a second after a change of figure, so that quick presses do not pile
// up.
Engine::Routine StoreManager_Player::ArrowPause() {
    for (const auto* arrow : {&LeftButton, &RightButton})
        if (Engine::Transform* t = arrow->Get())
            if (auto* button = t->GetComponent<Engine::UI::Button>()) button->SetInteractable(false);
    co_await Engine::WaitSeconds(0.5);
    // The arrows are looked up afresh after the wait rather than through pointers held across it.
    for (const auto* arrow : {&LeftButton, &RightButton})
        if (Engine::Transform* t = arrow->Get())
            if (auto* button = t->GetComponent<Engine::UI::Button>()) button->SetInteractable(true);
}

// The Ref is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary could dangle after the first suspension.
Engine::Routine StoreManager_Player::DeactivateObject(Engine::Ref<Engine::GameObject> object) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(false);
    co_await Engine::WaitSeconds(0.1);
}

}  // namespace Game::Shop
