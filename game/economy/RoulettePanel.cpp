/*
 * Runs a spin as a small state machine around RouletteResidualLenght, the distance the strip still
 * has to travel. The drag handlers decide whether a pull counts, and CheckSliderValue turns a good
 * one into a prize, a length and a number of cells to recycle. Update then feeds MoveContainer
 * until the length reaches 0, after which MoveFinish pays and ResetSlider unlocks the lever. Awake
 * must have gathered the cells and Start measured them before the first spin, and SetController
 * must have supplied the prize list.
 */
#include "game/economy/RoulettePanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/Prize.h"
#include "game/economy/RouletteCell.h"
#include "game/economy/RouletteController.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Game::Shop {

using Roulette::Prize;
using Roulette::RouletteCell;

namespace {
// Accepts null, so optional references can be passed straight in, and leaves an object alone that
// is already in the wanted state.
void Show(Engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

Engine::RectTransform* RoulettePanel::Strip() const { return MovableTransform.Get(); }

bool RoulettePanel::LeverInteractable() const { return m_Slider && m_Slider->interactable(); }

void RoulettePanel::Awake() {
    if (!m_MovableContainer) return;
    MovableTransform = m_MovableContainer->gameObject()->GetComponent<Engine::RectTransform>();
    // MovableCells follows the child order. MoveContainer keeps the two equal when it recycles a
    // cell, and CheckSliderValue relies on it when it counts cells by index.
    MovableCells.clear();
    Engine::Transform* strip = m_MovableContainer->transform();
    for (int i = 0; i < strip->childCount(); ++i)
        if (auto* cell = strip->GetChild(i)->gameObject()->GetComponent<RouletteCell>()) MovableCells.emplace_back(cell);
}

void RoulettePanel::Start() {
    if (Engine::RectTransform* strip = Strip()) {
        if (auto* parent = strip->transform()->parent() ? strip->transform()->parent()->gameObject()->GetComponent<Engine::RectTransform>() : nullptr) {
            // The borders are in the parent's local space, the same space in which MoveContainer
            // works out a cell's right edge.
            leftBorder = parent->rect().xMin();
            rightBorder = parent->rect().xMax();
        }
    }
    if (m_Mask) {
        // The mark's distance along the strip: a mask 600 wide with a fraction of 0.5 puts it at
        // 300.
        if (auto* mask = m_Mask->gameObject()->GetComponent<Engine::RectTransform>()) SelectOffset = mask->rect().width() * SelectPositionPercent;
    }
    if (!MovableCells.empty() && MovableCells.front()) CellSpace = MovableCells.front()->rectTransform()->rect().width();
}

void RoulettePanel::SetController(Roulette::RouletteController* controller) {
    m_Controller = controller;
    m_PrizesDistribution.clear();
    if (!controller) return;
    // The list has to be copied before the luck offers are built, because GenerateLuckUpButtons
    // looks each offer's prize up in it. With a null controller the list stays empty and the
    // offers are left as they were.
    if (controller->Distribution()) m_PrizesDistribution = controller->Distribution()->Probabilities();
    GenerateLuckUpButtons(controller->LuckPrizes());
    Luck = false;
}

void RoulettePanel::OnEnable() {
    // A run cut short by disabling the panel is not resumed.
    RouletteResidualLenght = 0.0f;
    ResetSlider();
    GenerateRandomCells();
    ShowSpins();
    Show(SupportFinger.Get(), true);
    if (LuckIndicator) Show(LuckIndicator->gameObject(), false);
}

void RoulettePanel::ShowSpins() {
    if (m_Description) m_Description->SetText(fmt::format("You have {} spins", Controller() ? Controller()->Spins() : 0));
}

void RoulettePanel::ResetSlider() {
    const int spins = Controller() ? Controller()->Spins() : 0;
    if (m_Slider) {
        // Set without notifying, so putting the lever back does not count as a move to the
        // slider's listeners.
        m_Slider->SetValueWithoutNotify(0.0f);
        m_Slider->SetInteractable(Controller() && spins > 0);
    }
    if (spins > 0 && m_LuckButton) Show(m_LuckButton->gameObject(), CanLuckUp());
    if (m_BackButton) Show(m_BackButton->gameObject(), true);
}

void RoulettePanel::MouseDown() {
    if (!m_Slider) return;
    // A press fails when the lever is away from its rest, for instance at 0.5 against a limit of
    // 0.2, or is locked. A failed press on an unlocked lever disables the slider, so that the drag
    // cannot move it, until MouseUp enables it again.
    Fail = m_Slider->value() > LeverRest || !m_Slider->interactable();
    if (m_Slider->interactable()) {
        m_Slider->SetEnabled(!Fail);
        if (Fail) m_Slider->SetValueWithoutNotify(0.0f);
    }
}

void RoulettePanel::MouseUp() {
    if (!Fail) return;
    Fail = false;
    if (m_Slider) m_Slider->SetEnabled(true);
}

void RoulettePanel::BeginDrag() {
    Show(SupportFinger.Get(), false);
    // MouseUp clears Fail, so the drag keeps its own copy and EndDrag gets the right answer
    // whichever handler runs first.
    FailDrag = Fail;
    if (Fail || !m_Slider) return;
    // The value can have passed the limit since the press. Fail stays false in this case, so
    // MouseUp leaves the slider disabled; the next MouseDown finds the value at 0 and enables it.
    if (m_Slider->value() > LeverRest) {
        FailDrag = true;
        if (m_Slider->interactable()) m_Slider->SetValueWithoutNotify(0.0f);
        m_Slider->SetEnabled(false);
    } else {
        m_Slider->SetEnabled(true);
        if (m_LuckButton) Show(m_LuckButton->gameObject(), false);
        if (m_BackButton) Show(m_BackButton->gameObject(), false);
    }
}

void RoulettePanel::EndDrag() {
    if (!FailDrag) CheckSliderValue();
    MouseUp();
}

void RoulettePanel::CheckSliderValue() {
    // The lever is locked further down for the whole run, so this test also stops a second spin
    // from starting during one. The release value sets only the length; there is no minimum pull.
    if (!LeverInteractable() || !Controller() || Controller()->Spins() <= 0) return;
    OnSpin.Invoke();
    NeedPrize = PrizeProbabilitiesUtility::GetRandomPrize(m_PrizesDistribution);
    Engine::Log::Info("You must get {}", NeedPrize ? NeedPrize->name() : std::string("nothing"));
    // The spin is charged and stored here, before the strip moves, so ending the game during the
    // run does not give it back.
    Controller()->SetSpins(Controller()->Spins() - 1);
    ShowSpins();
    Engine::RectTransform* strip = Strip();
    const float stripX = strip ? strip->anchoredPosition().x : 0.0f;
    // Signed distance from the selected cell to the mark. Adding it to the length cancels the
    // current misalignment: a cell at 310 with the mark at 300 gives 10 more to travel.
    const float offset = SelectedCell ? SelectedCell->transform()->localPosition().x - SelectOffset + stripX : 0.0f;
    RouletteCount = CellSpace > 0.0f ? static_cast<int>(std::floor(m_TotalLenghtPerSlider.Evaluate(m_Slider->value()) / CellSpace)) : 0;
    const float jitter = Engine::Random::Range(-0.3f, 0.3f);
    // The strip stops with the cell RouletteCount + 1 places after the selected one near the mark.
    // With cells 100 wide, a curve value of 2050, an offset of 10 and a jitter of 0.1, the count
    // is 20 and the length 10 + 21.1 * 100 = 2120. The jitter stays below half a cell, so the
    // target remains the nearest one.
    RouletteResidualLenght = RouletteTotalLenght = offset + (static_cast<float>(RouletteCount) + 1.0f + jitter) * CellSpace;
    m_Slider->SetInteractable(false);
    int selectedIndex = -1;
    for (std::size_t i = 0; i < MovableCells.size(); ++i)
        if (SelectedCell && MovableCells[i].Get() == SelectedCell.Get()) selectedIndex = static_cast<int>(i);
    // Turns cells to pass into cells to recycle first, since those already on the strip come
    // before any recycled one. With 6 cells, the selected one at index 2 and 20 to pass, 20 + 3 -
    // 6 = 17 recycled cells get fillers and the 18th gets NeedPrize. This needs a sum of 0 or
    // more, so the length curve must carry the strip past the cells already on it.
    RouletteCount += (selectedIndex >= 0 ? selectedIndex + 1 : 0) - static_cast<int>(MovableCells.size());
    if (m_MusicSource) m_MusicSource->Play();
}

void RoulettePanel::Update() {
    // Refreshed before the move, so MoveFinish reads the selection made ahead of the frame's last
    // step.
    CheckSelectedCell();
    if (RouletteResidualLenght > 0.0f) {
        // The speed curve must stay above 0 for every remaining length above 0; otherwise the run
        // never ends and the lever stays locked.
        MoveContainer(Engine::Time::unscaledDeltaTime() * m_SpeedPerLenght.Evaluate(RouletteResidualLenght));
        if (RouletteResidualLenght <= 0.0f) {
            MoveFinish();
            RouletteResidualLenght = 0.0f;
            ResetSlider();
        }
    }
}

void RoulettePanel::CheckSelectedCell() {
    Engine::RectTransform* strip = Strip();
    const float stripX = strip ? strip->anchoredPosition().x : 0.0f;
    RouletteCell* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : MovableCells) {
        RouletteCell* cell = ref.Get();
        if (!cell) continue;
        const float d = std::fabs(SelectOffset - cell->transform()->localPosition().x - stripX);
        // A strict comparison: of two equally near cells the earlier in the list wins. With no
        // cells SelectedCell becomes null.
        if (d < bestDistance) {
            bestDistance = d;
            best = cell;
        }
    }
    SelectedCell = best;
    for (const auto& ref : MovableCells)
        if (RouletteCell* cell = ref.Get()) cell->SetSelectState(cell == best);
}

void RoulettePanel::MoveContainer(float distance) {
    Engine::RectTransform* strip = Strip();
    if (!strip) return;
    // Capped at what is left, so the last step brings the remainder to exactly 0 and a slow frame
    // cannot overshoot the target.
    const float step = std::min(RouletteResidualLenght, distance);
    Engine::Vector3 local = strip->transform()->localPosition();
    local.x -= step;
    RouletteResidualLenght -= step;
    const float stripX = local.x;
    float adjusted = local.x;
    // Each cell is looked at once; a recycled one moves to the end and the walk goes on with the one that took
    // its place.
    const std::size_t cells = MovableCells.size();
    std::size_t i = 0;
    for (std::size_t visit = 0; visit < cells && i < MovableCells.size(); ++visit) {
        RouletteCell* cell = MovableCells[i].Get();
        if (!cell) {
            ++i;
            continue;
        }
        const Engine::Rect r = cell->rectTransform()->rect();
        // The cells keep their old local positions until the rebuild at the end, so every edge is
        // tested against the unadjusted stripX. With cells 100 wide, the strip at -105 and a left
        // border of 0, the first cell's right edge is at -5 and it is recycled; the second's is at
        // 95 and it stays.
        const float right = cell->transform()->localPosition().x + r.x() + r.width() + stripX;
        if (right >= leftBorder) {
            ++i;
            continue;
        }
        cell->transform()->SetAsLastSibling();
        // The count is 0 for exactly one cell and goes negative after it, so later cells get
        // fillers again.
        cell->SetPrize(RouletteCount != 0 ? GenerateNextCell() : NeedPrize);
        MovableCells.erase(MovableCells.begin() + static_cast<std::ptrdiff_t>(i));
        MovableCells.emplace_back(cell);
        --RouletteCount;
        // Moving a cell to the end lets the layout pull the others left by its width; shifting the
        // strip right by as much keeps them still on screen. In the example above the strip goes
        // from -105 to -5.
        adjusted += r.width();
    }
    local.x = adjusted;
    strip->transform()->SetLocalPosition(local);
    // Done at once, because the next CheckSelectedCell and MoveContainer read the cells' local
    // positions.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(strip);
}

void RoulettePanel::MoveFinish() {
    RouletteCell* cell = SelectedCell.Get();
    // Pays what the cell holds without consulting NeedPrize; a cell with no prize gives nothing.
    if (cell && cell->Prize()) {
        cell->Prize()->WillBeGiven();
        if (m_GetPrizePanel) m_GetPrizePanel->Show(cell->Prize());
    }
    if (Luck) {
        Luck = false;
        if (LuckIndicator) Show(LuckIndicator->gameObject(), false);
        // Reloading the working copy ends whatever was changed in it for this spin.
        if (Controller() && Controller()->Distribution()) m_PrizesDistribution = Controller()->Distribution()->Probabilities();
    }
}

template <typename Accept, typename Fallback>
Prize* RoulettePanel::Pick(Accept accept, Fallback fallback) const {
    // Each accepted entry has the same chance, whatever its probability. An empty list gives null.
    std::vector<Prize*> candidates;
    for (const auto& p : m_PrizesDistribution)
        if (accept(p.Prize)) candidates.push_back(p.Prize);
    if (candidates.empty())
        for (const auto& p : m_PrizesDistribution)
            if (fallback(p.Prize)) candidates.push_back(p.Prize);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Prize* RoulettePanel::GenerateNextCell() {
    // Fewer than three distinct givable prizes: a cell may repeat one rather than wait for ever.
    Prize* prize = Pick([this](Prize* p) { return p && p != LastGeneratedPrize && p != NeedPrize && p->CanBeGiven(); },
                        [](Prize* p) { return p && p->CanBeGiven(); });
    // Remembered so that neighbouring fillers differ. With prizes A, B and C, A drawn and B last,
    // only C qualifies; with just A and B none does, and the fallback may take either.
    LastGeneratedPrize = prize;
    return prize;
}

void RoulettePanel::GenerateRandomCells() {
    LastGeneratedPrize = nullptr;
    for (const auto& ref : MovableCells) {
        RouletteCell* cell = ref.Get();
        if (!cell) continue;
        // The opening strip is only for show, so prizes that cannot be given may appear; it merely
        // avoids equal neighbours.
        Prize* prize = Pick([this](Prize* p) { return p != LastGeneratedPrize; }, [](Prize*) { return true; });
        LastGeneratedPrize = prize;
        cell->SetPrize(prize);
    }
}

bool RoulettePanel::CanLuckUp() const {
    if (!Controller()) return false;
    for (const auto& l : Controller()->LuckPrizes())
        if (l.Prize() && l.Prize()->CanBeGiven()) return true;
    return false;
}

const std::vector<Engine::Ref<Roulette::LuckUpButton>>& RoulettePanel::LuckUpButtons() {
    if (!m_LuckUpGathered && LuckUpContainer) {
        // A flag rather than a test for an empty list: a container without buttons is searched
        // once, while a call made before the container is set can be repeated.
        m_LuckUpGathered = true;
        for (auto* b : LuckUpContainer->gameObject()->GetComponentsInChildren<Roulette::LuckUpButton>(true)) m_LuckUpButtons.emplace_back(b);
    }
    return m_LuckUpButtons;
}

void RoulettePanel::GenerateLuckUpButtons(const std::vector<Roulette::LuckPrize>& luck) {
    const auto& buttons = LuckUpButtons();
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        Roulette::LuckUpButton* offer = buttons[k].Get();
        if (!offer) continue;
        // Button k shows offer k, so surplus buttons are hidden and surplus offers are not shown.
        const bool usable = k < luck.size() && luck[k].Prize() && luck[k].Prize()->CanBeGiven();
        Show(offer->gameObject(), usable);
        // This runs for every new controller; without the removal the listeners of earlier ones
        // would pile up on the same button.
        if (Engine::UI::Button* button = offer->Button()) button->onClick().RemoveAllListeners();
        if (!usable) continue;
        const int at = PrizeProbabilitiesUtility::IndexOf(m_PrizesDistribution, luck[k].Prize());
        if (at < 0) continue;
        const auto& entry = m_PrizesDistribution[static_cast<std::size_t>(at)];
        offer->SetLuckPrize(entry.Prize, entry.Probability, luck[k].LuckDistribution());
        if (Engine::UI::Button* button = offer->Button()) {
            button->onClick().AddListener([this] {
                Show(m_LuckPanel.Get(), false);
                if (m_LuckButton) Show(m_LuckButton->gameObject(), false);
            });
        }
    }
}

}  // namespace Game::Shop
