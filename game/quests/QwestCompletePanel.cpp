/*
 * Turns a reward into text and image lines, shows them under a header and holds the game paused
 * until HideQwestInfo. It only displays the reward; paying it is the caller's job. Lines come from
 * the pool and go back to it when the next reward is shown, not when the panel closes. Two flags
 * carry the state between calls: rewardShow says the panel is open, and timeWasFreezed says the
 * current pause was made here and must be undone here.
 */
#include "game/quests/QwestCompletePanel.h"

#include "game/hero/damage/Faction.h"
#include "game/foundation/GameplayUtils.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/interface/BackButton.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

using Game::UI::BackButton;

namespace Game::GlobalComponent::Qwest {

namespace {

Engine::Ref<QwestCompletePanel> g_instance;

const char* FactionName(Character::CharacterController::Faction faction) {
    using F = Character::CharacterController::Faction;
    switch (faction) {
        case F::NoneFaction: return "NoneFaction";
        case F::Player: return "Player";
        case F::Civilian: return "Civilian";
        case F::Gang: return "Gang";
        case F::Police: return "Police";
        case F::Military: return "Military";
        case F::Rednecks: return "Rednecks";
        case F::Mafia: return "Mafia";
        case F::Yakuza: return "Yakuza";
        case F::Transformer: return "Transformer";
        case F::Boss: return "Boss";
        case F::Zombie: return "Zombie";
    }
    // The switch has no default, so this catches a value outside the listed factions, such as one
    // cast from a number.
    return "Unknown";
}

}  // namespace

QwestCompletePanel& QwestCompletePanel::Instance() {
    QwestCompletePanel* panel = g_instance.Get();
    if (!panel) throw Engine::Error("Qwest Complete Panel Not Find");
    return *panel;
}

QwestCompletePanel* QwestCompletePanel::TryInstance() { return g_instance.Get(); }

void QwestCompletePanel::DeclareMessages(Engine::MessageTable& table) {
    table.Add("HideQwestInfo", &QwestCompletePanel::HideQwestInfo);
}

void QwestCompletePanel::Awake() { g_instance = this; }

void QwestCompletePanel::OnDestroy() {
    // Clears the slot only while it still holds this panel; if a later panel's Awake has taken it
    // over, that one stays registered.
    if (g_instance == this) g_instance = nullptr;
}

void QwestCompletePanel::ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward) {
    // Leaves before anything is touched, so an empty reward neither pauses the game nor disables
    // the back buttons.
    if (!reward.IsHaveReward()) return;
    if (Engine::RectTransform* root = MissionCompletePanel.Get()) root->gameObject()->SetActive(true);
    BackButton::BackButtonsActive = false;
    if (Engine::UI::Text* header = HeaderText.Get()) header->SetText(headerMessage);
    ClearLines();

    // The instance is tested first, so VipLevel is not asked without a player info manager.
    const bool vip = Character::PlayerInfoManager::Instance() && Character::PlayerInfoManager::VipLevel() > 0;
    if (reward.MoneyReward > 0) {
        const std::string amount = UniversalReward::AmountText(reward.MoneyReward, false);
        // Money reads differently by hero. A transformer sees it as experience, and only with a
        // VIP level above 0; otherwise the line is left out. For other heroes gems show the plain
        // number, so 50 gives "+50 gems!", while money goes through AmountText.
        if (!UniversalReward::HeroIsTransformer()) {
            AddTextInfo(reward.RewardInGems ? "+" + std::to_string(reward.MoneyReward) + " gems!" : "+" + amount + " money!", White);
        } else if (vip) {
            AddTextInfo("+" + amount + " EXP!", White);
        }
    }
    if (reward.ExperienceReward > 0) AddTextInfo("+" + UniversalReward::AmountText(reward.ExperienceReward, true) + " EXP!", White);
    if (reward.RewardItem()) AddImageInfo(nullptr);
    for (const FactionRelationReward& change : reward.RelationRewards) {
        const char* name = FactionName(change.Faction);
        // Only the sign of the change is shown, not its size: 5 for Police gives a green "+Police
        // respect", -5 a red "-Police respect", and 0 adds no line.
        if (change.ChangeRelationValue > 0.0f) AddTextInfo(std::string("+") + name + " respect", Green);
        else if (change.ChangeRelationValue < 0.0f) AddTextInfo(std::string("-") + name + " respect", Red);
    }
    // If the game is already paused, timeWasFreezed keeps its value: false leaves the pause to
    // Update, and true, from a reward shown while the panel is open, still leads to a single
    // resume.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
    rewardShow = true;
}

void QwestCompletePanel::Update() {
    if (!rewardShow || timeWasFreezed || GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void QwestCompletePanel::HideQwestInfo() {
    // Resumes only a pause made by this panel, so closing it while something else holds the game
    // stopped does not start time again.
    if (timeWasFreezed) {
        GameplayUtils::ResumeGame();
        timeWasFreezed = false;
    }
    BackButton::BackButtonsActive = true;
    if (Engine::RectTransform* root = MissionCompletePanel.Get()) root->gameObject()->SetActive(false);
    // Without this, Update would pause the game again on the next frame, with the panel hidden.
    rewardShow = false;
}

void QwestCompletePanel::ClearLines() {
    Engine::RectTransform* container = ContentContainer.Get();
    if (!container) return;
    // The children are copied out first because removing one shifts the rest: with child 0 gone,
    // the old child 1 becomes 0 and an index loop would skip it.
    std::vector<Engine::GameObject*> lines;
    for (int i = 0; i < container->transform()->childCount(); ++i) lines.push_back(container->transform()->GetChild(i)->gameObject());
    PoolManager* pools = PoolManager::TryInstance();
    // A line that no pool handed out (one authored into the container) is removed for good.
    for (Engine::GameObject* line : lines) {
        if (!pools || !pools->ReturnToPool(line, true)) Engine::Object::DestroyImmediate(line);
    }
}

QwestCompleteLineContent* QwestCompletePanel::CreateNewLine(Engine::RectTransform* sample) {
    Engine::RectTransform* container = ContentContainer.Get();
    if (!sample || !container) return nullptr;
    Engine::GameObject* line = PoolManager::Instance().GetFromPool(sample->gameObject());
    if (!line) return nullptr;
    line->transform()->SetParent(container->transform(), false);
    // A pooled line may come back with a scale from earlier use, so it is reset.
    line->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    return line->GetComponent<QwestCompleteLineContent>();
}

void QwestCompletePanel::AddTextInfo(const std::string& text, const Engine::Color& color) {
    QwestCompleteLineContent* line = CreateNewLine(LineWithTextSample.Get());
    if (!line || !line->TextSample) return;
    line->TextSample->SetText(text);
    // Set for every line, since a reused one could still be green or red.
    line->TextSample->SetColor(color);
}

void QwestCompletePanel::AddImageInfo(std::shared_ptr<Engine::Sprite> image) {
    QwestCompleteLineContent* line = CreateNewLine(LineWithImageSample.Get());
    if (line && line->ImageSample) line->ImageSample->SetSprite(std::move(image));
}

}  // namespace Game::GlobalComponent::Qwest
