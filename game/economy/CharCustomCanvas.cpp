/*
 * Runs the look screen: taps arrive as messages, the chosen option is previewed on the hero model,
 * and PP2 holds what is unlocked and equipped. mainOptionButton opens a look kind and puts the
 * model back to the equipped look; subOptionButton, left and right then preview single options
 * without equipping them. These paths end in checkLockStates, which picks the widgets to show and,
 * for a locked option, sets the price, affordability and video count that the purchase handlers
 * read later. Money and video purchases meet in _GiveProduct_Purchased, which unlocks, logs and
 * equips.
 */
#include "game/economy/CharCustomCanvas.h"

#include "game/ads/advertising/RewardedAdZ.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/economy/CharacterCustomData.h"
#include "game/economy/PP2.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace Game::Shop {

namespace {

using Game::Character::PlayerInfoManager;
// PP2 and the model number the look kinds from 1, while mainOpt counts from 0, hence the mainOpt +
// 1 in the calls below: hair is mainOpt 2 but kind 3.
constexpr int kFace = CharacterCustomData::Face, kHeadGear = CharacterCustomData::HeadGear, kHair = CharacterCustomData::Hair,
              kCostume = CharacterCustomData::Costume;

// The highlight of a look-kind button: the image of its first child.
Engine::UI::Image* Highlight(Engine::Transform* button) {
    if (!button || button->childCount() == 0) return nullptr;
    return button->GetChild(0)->gameObject()->GetComponent<Engine::UI::Image>();
}

}  // namespace

// Ties each message string to its handler. The strings are separate from the method names, so
// renaming a method does not rename its message.
void CharCustomCanvas::DeclareMessages(Engine::MessageTable& table) {
    table.Add("mainOptionButton", &CharCustomCanvas::mainOptionButton);
    table.Add("subOptionButton", &CharCustomCanvas::subOptionButton);
    table.Add("left", &CharCustomCanvas::left);
    table.Add("right", &CharCustomCanvas::right);
    table.Add("buyThisItem", &CharCustomCanvas::buyThisItem);
    table.Add("buyByVideoWatchButton", &CharCustomCanvas::buyByVideoWatchButton);
    table.Add("rewardVideoSuccessful", &CharCustomCanvas::rewardVideoSuccessful);
    table.Add("purcByVideo", &CharCustomCanvas::purcByVideo);
    table.Add("equipButton", &CharCustomCanvas::equipButton);
    table.Add("buttonSave", &CharCustomCanvas::buttonSave);
    table.Add("nextPlayScreen", &CharCustomCanvas::nextPlayScreen);
    table.Add("reEquip", &CharCustomCanvas::reEquip);
}

// Until a look kind is picked there is nothing to step through or buy, so the arrows and the
// buying widgets start hidden.
void CharCustomCanvas::Awake() { mainAnyBtnActivated(false); }

// An unset reference is skipped, so a scene may leave out any widget that is switched through
// here.
void CharCustomCanvas::Show(const Engine::Ref<Engine::GameObject>& object, bool on) const {
    if (Engine::GameObject* o = object.Get()) o->SetActive(on);
}

// Not symmetrical: true brings back only the arrows, because whether the lock and price widgets
// belong on screen depends on the option and is settled by checkLockStates.
void CharCustomCanvas::mainAnyBtnActivated(bool on) {
    Show(leftGO, on);
    Show(rightGO, on);
    if (on) return;
    Show(lockImage, false);
    Show(buyButton, false);
    buyArrFuncEnable(false);
    Show(moneyLbl, false);
}

// The two arrays are opposites: one is shown exactly when the other is hidden.
void CharCustomCanvas::buyArrFuncEnable(bool on) {
    for (const auto& object : buyArray) Show(object, on);
    for (const auto& object : playArray) Show(object, !on);
}

void CharCustomCanvas::mainOptionButton(int kind) {
    CharacterCustomData* model = PlayerCustomData.Get();
    if (kind < 0 || kind > 3 || !model) {
        Engine::Log::Error("CharCustomCanvas: no look kind {} (0 face, 1 headgear, 2 hair, 3 costume)", kind);
        return;
    }
    if (Engine::Transform* buttons = mainButtons.Get()) {
        for (int i = 0; i < buttons->childCount(); ++i) {
            Engine::UI::Image* highlight = Highlight(buttons->GetChild(i));
            if (!highlight) continue;
            // A fade-in from an earlier tap may still be running; unless it is killed first, it
            // would go on raising the alpha after the reset below.
            Engine::DOTween::Kill(highlight);
            Engine::Color color = highlight->color();
            color.a = std::max(0.0f, color.a - 1.0f);
            highlight->SetColor(color);
        }
    }
    mainOpt = kind;
    const auto& groups = model->dataAll;
    // Counts the objects alone, without the extra "none" choice that getCount adds for an optional
    // group; here "none" is covered by theMinValue -1.
    auto objects = [&](std::size_t i) { return i < groups.typesArray.size() ? groups.typesArray[i].getOrignalCount() : 0; };
    switch (kind) {
        // theMinValue is the lowest index the arrows reach: 0 where something must be worn (face,
        // costume), -1 where nothing is a valid choice (headgear, hair).
        case 0: locName = "Head", locCount = groups.type2Array.empty() ? 0 : groups.type2Array[0].getCount(), theMinValue = 0; break;
        case 1: locName = "HeadGear", locCount = objects(1), theMinValue = -1; break;
        case 2: locName = "Hair", locCount = objects(0), theMinValue = -1; break;
        default: locName = "Costume", locCount = model->getCountCostumes(), theMinValue = 0; break;
    }
    mainAnyBtnActivated(true);
    if (Engine::Transform* content = contentButtons.Get()) {
        for (int i = 0; i < content->childCount(); ++i) {
            Engine::Transform* button = content->GetChild(i);
            // The buttons are a fixed set shared by the four kinds, so those past the option count
            // are hidden. Labels count from 1: option 0 of hair reads "Hair_1".
            button->gameObject()->SetActive(i < locCount);
            if (i >= locCount || button->childCount() == 0) continue;
            if (auto* label = button->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>())
                label->SetText(locName + "_" + std::to_string(i + 1));
        }
    }
    const std::size_t pose = static_cast<std::size_t>(kind);
    if (Engine::Transform* camera = cameraT.Get(); camera && pose < camStates.size() && camStates[pose].Get()) {
        const Engine::Transform* state = camStates[pose].Get();
        Engine::DOMove(camera, state->position(), camAnimTime).SetEase(tweenType);
        Engine::DORotate(camera, state->eulerAngles(), camAnimTime).SetEase(tweenType);
        tempCamName = state->name();
    }
    // Needs mainOpt already set, since the conflict check, the current index and the lock state
    // are all worked out for the kind on view.
    currentSItem();
    if (pose < itemNames.size()) {
        currentItemName = itemNames[pose];
        if (Engine::UI::Text* label = labelText.Get()) label->SetText(currentItemName);
    }
    if (Engine::Transform* buttons = mainButtons.Get(); buttons && kind < buttons->childCount())
        if (Engine::UI::Image* highlight = Highlight(buttons->GetChild(kind))) Engine::DOFade(highlight, 1.0f, 0.4f);
}

// An index past the end of the flags, or a missing model, counts as not friendly, so hair gives
// way when in doubt.
bool CharCustomCanvas::Friendly(int headGear) const {
    if (headGear < 0) return true;
    const CharacterCustomData* model = PlayerCustomData.Get();
    return model && headGear < static_cast<int>(model->friendlyHeadGears.size()) && model->friendlyHeadGears[static_cast<std::size_t>(headGear)];
}

void CharCustomCanvas::currentSItem() {
    CharacterCustomData* model = PlayerCustomData.Get();
    if (!model) return;
    // Goes first because it may rewrite the equipped headgear or hair, which the loop below then
    // puts on the model.
    conflictInitialCheck();
    for (int kind = kFace; kind <= kCostume; ++kind) model->apply(kind, PP2::getEquipped(kind));
    current__TIndex = PP2::getEquipped(mainOpt + 1);
    checkLockStates();
}

// Settles the stored look when a kind is opened; face and costume leave it alone. Say the player's
// own choices are hair 2 and unfriendly headgear 4: opening headgear equips 4 and sets hair to -1,
// and opening hair then equips 2 and sets headgear to -1.
void CharCustomCanvas::conflictInitialCheck() {
    if (mainOpt == 2) {
        hairConFlag = false;
        PP2::setEquip(kHair, PP2::getSecondEquipped(kHair));
        if (!Friendly(PP2::getEquipped(kHeadGear))) PP2::setEquip(kHeadGear, -1);
    } else if (mainOpt == 1) {
        const int own = PP2::getSecondEquipped(kHeadGear);
        PP2::setEquip(kHeadGear, own);
        if (!Friendly(own)) PP2::setEquip(kHair, -1);
    }
}

void CharCustomCanvas::subOptionButton(int index) {
    // Set before the calls below, as conflictCheck and checkLockStates take the option from this
    // field.
    current__TIndex = index;
    simpleSubOption(mainOpt + 1, index);
    conflictCheck();
    checkLockStates();
}

// Steps from the index last applied to the model and wraps past the lowest value to the last
// option. With 5 hair options, -1 steps to -2, which is below theMinValue, so option 4 comes next.
void CharCustomCanvas::left() {
    const CharacterCustomData* model = PlayerCustomData.Get();
    if (!model) return;
    const int shown[] = {model->dIndex_face, model->dIndex_headg, model->dIndex_hair, model->dIndex_costume};
    int next = shown[std::clamp(mainOpt, 0, 3)] - 1;
    if (next < theMinValue) next = locCount - 1;
    subOptionButton(next);
}

void CharCustomCanvas::right() {
    const CharacterCustomData* model = PlayerCustomData.Get();
    if (!model) return;
    const int shown[] = {model->dIndex_face, model->dIndex_headg, model->dIndex_hair, model->dIndex_costume};
    int next = shown[std::clamp(mainOpt, 0, 3)] + 1;
    // The mirror of the wrap in left: with 5 hair options, 4 steps to 5 and lands on -1, no hair.
    if (next >= locCount) next = theMinValue;
    subOptionButton(next);
}

void CharCustomCanvas::simpleSubOption(int kind, int index) {
    if (CharacterCustomData* model = PlayerCustomData.Get()) model->apply(kind, index);
}

void CharCustomCanvas::conflictCheck() {
    CharacterCustomData* model = PlayerCustomData.Get();
    if (!model) return;
    if (mainOpt == 1) {
        // The equipped hair is remembered only on the first headgear step after hair browsing.
        // Taken on each step, it would pick up the -1 that an unfriendly headgear has just
        // written. With hair 2, stepping to an unfriendly headgear stores -1, and the next
        // friendly one brings 2 back.
        if (lastGorHItem != 1) {
            lastGorHItem = 1;
            thatUniqueItem = PP2::getEquipped(kHair);
        }
        if (Friendly(current__TIndex)) {
            PP2::setEquip(kHair, thatUniqueItem);
            model->setHairIndex(thatUniqueItem, false);
            hairConFlag = false;
        } else {
            PP2::setEquip(kHair, -1);
            model->setHairIndex(-1, false);
            hairConFlag = true;
        }
    } else if (mainOpt == 2) {
        if (lastGorHItem != 2) {
            lastGorHItem = 2;
            thatUniqueItem = PP2::getEquipped(kHeadGear);
        }
        const int gear = PP2::getEquipped(kHeadGear);
        Engine::Log::Info("tmGearIndex2 : {}", gear);
        if (gear >= 0) Engine::Log::Info("f2: {}", Friendly(gear) ? "True" : "False");
        // While hair is browsed, the test is on the equipped headgear and not on the hair shown: a
        // friendly one stays on, otherwise the slot is set to -1.
        if (gear >= 0 && Friendly(gear)) {
            PP2::setEquip(kHeadGear, thatUniqueItem);
            model->setHeadGearIndex(thatUniqueItem, false);
            gearConFlag = false;
        } else {
            PP2::setEquip(kHeadGear, -1);
            model->setHeadGearIndex(-1, false);
            gearConFlag = true;
        }
    }
}

int CharCustomCanvas::TableEntry(const std::vector<price>& table, int index) const {
    const std::size_t kind = static_cast<std::size_t>(std::clamp(mainOpt, 0, 3));
    // Rows may differ in length, so the index is checked against the row of the kind on view.
    if (kind < table.size() && index >= 0 && index < static_cast<int>(table[kind].priceArray.size()))
        return table[kind].priceArray[static_cast<std::size_t>(index)];
    Engine::Log::Error("CharCustomCanvas: look kind {} has no price for option {}", mainOpt, index);
    return 0;
}

// Brings the widgets in line with the option on view. An owned option gets either the Equip button
// or the Equipped mark and returns early; a locked one gets the lock, the price and both ways to
// buy.
void CharCustomCanvas::checkLockStates() {
    const int kind = mainOpt + 1;
    const int index = current__TIndex;
    lockStatus = !PP2::getItemUnlockStatus(kind, index);
    if (!lockStatus) {
        Show(lockImage, false);
        Show(buyButton, false);
        buyArrFuncEnable(false);
        Show(moneyLbl, false);
        const bool equipped = index == PP2::getEquipped(kind);
        Show(Equipped, equipped);
        Show(Equip, !equipped);
        return;
    }
    Show(Equip, false);
    Show(Equipped, false);
    Show(lockImage, true);
    Show(buyButton, true);
    buyArrFuncEnable(true);
    Show(moneyLbl, true);
    // The price must be set before moneyAvailable is asked, because that compares the player's
    // money with this field.
    currentItemPrice = TableEntry(allPrices, index);
    if (Engine::UI::Text* text = moneyText.Get()) text->SetText(std::to_string(currentItemPrice));
    setBuyByVideoButton();
    _canBuy = moneyAvailable();
    if (Engine::UI::Text* text = moneyText.Get()) text->SetColor(_canBuy ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
    if (Engine::UI::Button* button = buyButtonBtn.Get()) button->SetInteractable(_canBuy);
    Show(lowCashLabel, !_canBuy);
}

bool CharCustomCanvas::moneyAvailable() const { return PlayerInfoManager::Money() >= currentItemPrice; }

// Notes the kind and option whose video count rewardVideoSuccessful raises. An option that needs a
// single video is marked instantBuy and shows no counter; one that needs 3, with 2 watched, reads
// "WATCH VIDEO TO GET 2/3".
void CharCustomCanvas::setBuyByVideoButton() {
    vKey = mainOpt;
    vItemIndex = current__TIndex;
    vMaxVid = TableEntry(allRewardVideosNum, current__TIndex);
    Engine::UI::Text* text = buyFromVideoText.Get();
    if (vMaxVid == 1) {
        instantBuy = true;
        if (text) text->SetText("WATCH VIDEO TO GET");
        return;
    }
    instantBuy = false;
    if (text)
        text->SetText("WATCH VIDEO TO GET " + std::to_string(PP2::getItemWatchVideos(vKey + 1, vItemIndex)) + "/" + std::to_string(vMaxVid));
}

void CharCustomCanvas::buyByVideoWatchButton() {
    // Starting the ad grants nothing; the reward is handled in rewardVideoSuccessful. Without an
    // ad object, or when the call reports false, the excuse panel opens instead.
    if (Game::Ads::RewardedAdZ* ads = rewardedAdScript.Get(); ads && ads->callForVideoAd_result()) return;
    Show(excuseNoRAd_Panel, true);
}

void CharCustomCanvas::rewardVideoSuccessful() {
    if (!instantBuy) {
        // Raised first and read back, so the count includes the video just seen. With 3 needed,
        // going from 1 to 2 only updates the label, while going from 2 to 3 falls through to the
        // purchase.
        PP2::incrItemWatchVideos(vKey + 1, vItemIndex);
        const int watched = PP2::getItemWatchVideos(vKey + 1, vItemIndex);
        if (watched < vMaxVid) {
            if (Engine::UI::Text* text = buyFromVideoText.Get())
                text->SetText("WATCH VIDEO " + std::to_string(watched) + "/" + std::to_string(vMaxVid));
            return;
        }
    }
    purcByVideo();
}

void CharCustomCanvas::purcByVideo() {
    purType = Game::Ads::purchaseType::rewardVideo;
    _GiveProduct_Purchased();
}

void CharCustomCanvas::buyThisItem() {
    // Both _canBuy and the price come from the last checkLockStates run on a locked option.
    if (!_canBuy) return;
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - currentItemPrice);
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    if (info) info->AddSpendMoney(-currentItemPrice);
    purType = Game::Ads::purchaseType::gameCurrPurchase;
    _GiveProduct_Purchased();
    if (info) info->SaveAllInfoValues();
}

void CharCustomCanvas::_GiveProduct_Purchased() {
    // The unlock has to come before equipButton, whose checkLockStates would otherwise still find
    // the option locked and offer it for sale.
    PP2::setItemUnlock(mainOpt + 1, current__TIndex);
    // The logged name carries the index counted from 0, so option 2 ends in "_2" although its
    // button label ends in "_3".
    Game::Ads::GameUtils::LogPurchase(Game::Items::ItemsTypes::Clothes, currentItemName + "_" + std::to_string(current__TIndex), purType,
                                      Game::Ads::purchaseCurrency::cash, currentItemPrice);
    equipButton();
}

void CharCustomCanvas::equipButton() {
    // Writes two records: the equipped one, which the headgear and hair conflict may overwrite,
    // and the player's own choice, from which conflictInitialCheck restores it.
    PP2::setEquip(mainOpt + 1, current__TIndex);
    PP2::setSecondEquip(mainOpt + 1, current__TIndex);
    checkLockStates();
}

void CharCustomCanvas::buttonSave() {
    if (CharacterCustomData* model = PlayerCustomData.Get()) model->save();
}

void CharCustomCanvas::nextPlayScreen() {
    // Drops any preview by putting the equipped look back on the model. It runs before the copy
    // below because its conflict check can still change what is equipped.
    currentSItem();
    // Has to follow currentSItem, which may have just shown this mark.
    Show(Equipped, false);
    if (CharacterCustomData* model = PlayerCustomData.Get()) model->setEquippedToCurrent();
}

void CharCustomCanvas::reEquip() {
    currentSItem();
    if (CharacterCustomData* model = PlayerCustomData.Get()) model->setEquippedToCurrent();
}

// Derives the video counts from the prices on a straight line between the first price of the first
// kind and the last price of the last. With ends 100 and 900 and 1 to 5 videos, a price of 500
// gives 3, and 400 gives 2.5, which rounds to 2.
void CharCustomCanvas::PopVideoNum() {
    if (allPrices.empty() || allPrices.front().priceArray.empty() || allPrices.back().priceArray.empty()) return;
    int largest = 0;
    for (const price& kind : allPrices)
        for (int p : kind.priceArray) largest = std::max(largest, p);
    Engine::Log::Info("{}", largest);
    const float lo = static_cast<float>(allPrices.front().priceArray.front());
    const float hi = static_cast<float>(allPrices.back().priceArray.back());
    // Copying the prices gives the table the same shape, so one kind and index address both.
    allRewardVideosNum = allPrices;
    // Halves go to the even neighbour.
    const int mode = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set for the loop and
    // put back afterwards.
    std::fesetround(FE_TONEAREST);
    for (price& kind : allRewardVideosNum) {
        for (int& entry : kind.priceArray) {
            // Equal ends would divide by zero, so they map to the minimum. std::clamp needs its
            // bounds in order, hence the min and max in case the last price is the lower one;
            // prices outside the ends get the count of the nearer end.
            const float t = lo == hi ? 0.0f : (std::clamp(static_cast<float>(entry), std::min(lo, hi), std::max(lo, hi)) - lo) / (hi - lo);
            const float videos = static_cast<float>(minMaxVideoNumber.x) + t * static_cast<float>(minMaxVideoNumber.y - minMaxVideoNumber.x);
            entry = static_cast<int>(std::nearbyint(videos));
        }
    }
    std::fesetround(mode);
}

}  // namespace Game::Shop
