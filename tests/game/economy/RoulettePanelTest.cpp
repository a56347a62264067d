// The roulette panel: the lever's rest rule, the spin's cell count, the drawn prize put on the cell that stops
// under the mark and paid, and the luck offers' percentages.
#include "game/economy/Prize.h"
#include "game/economy/RouletteCell.h"
#include "game/economy/RoulettePanel.h"
#include "game/economy/WaveRouletteController.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlayerInfoManager.h"
#include "tests/engine/ui/UiFixture.h"

using Engine::Vector2;
using Engine::RectTransform;
using Game::Character::PlayerInfoManager;
using Game::Shop::RoulettePanel;
using Roulette::LuckUpButton;
using Roulette::RouletteCell;

namespace {

// Drives a real panel through a full spin in a small hand-built scene: a masked window, a strip of
// six cells, a slider as lever and a wave controller that holds the spins. The fixture wires these
// together and Pull imitates the player by calling the panel's handlers in the order of a real
// drag. A pull takes a spin from the controller and sets NeedPrize, then the strip runs until
// Spinning turns false. Tests therefore check the choice straight after the pull, and the stop and
// payment after waiting.
class RoulettePanelTest : public Engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CreateWith<PlayerInfoManager>("PlayerInfo");
        // The prizes are worth 10, 20, 30 and 40, so the amount paid tells which one was drawn.
        // Four weights of 0.25 fill the range up to 1.
        for (int i = 0; i < 4; ++i) {
            money[i].m_Money = (i + 1) * 10;
            money[i].SetName("Money" + std::to_string(i));
            list.m_Distributions.emplace_back(&money[i], 0.25f);
        }
        controller = CreateWith<Roulette::WaveRouletteController>("WaveRoulette");
        controller->m_Distribution = &list;
        controller->SetSpins(3);

        // The strip's window: its left edge at x 0; the mark one cell in (a sixth of 600).
        RectTransform* window = MakeRect("Window", {-300, 0}, {600, 100});
        window->SetPivot({0, 0.5f});
        window->gameObject()->AddComponent<Engine::UI::Mask>();
        RectTransform* strip = MakeRect("Strip", {0, 0}, {600, 100}, window);
        strip->SetAnchorMin({0, 0.5f});
        strip->SetAnchorMax({0, 0.5f});
        strip->SetPivot({0, 0.5f});
        strip->SetAnchoredPosition({0, 0});
        auto* row = strip->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        row->SetChildControlWidth(false);
        row->SetChildForceExpandWidth(false);
        for (int i = 0; i < 6; ++i) {
            RectTransform* cell = MakeRect("Cell" + std::to_string(i), {0, 0}, {100, 100}, strip);
            cell->SetPivot({0, 0.5f});
            cell->gameObject()->AddComponent<RouletteCell>();
        }
        Engine::GameObject* go = CreateObject("RoulettePanel");
        // The object stays inactive while its references are filled in, so the panel first becomes
        // active with the strip, mask, lever and controller in place.
        go->SetActive(false);
        panel = go->AddComponent<RoulettePanel>();
        panel->m_MovableContainer = row;
        panel->m_Mask = window->gameObject()->GetComponent<Engine::UI::Mask>();
        panel->SelectPositionPercent = 1.0f / 6.0f;
        // Both curves are flat, so the run is the same however far the lever is pulled: 1040 is
        // 10.4 cells of 100, and at a speed of 2000 it takes about half a second.
        panel->m_TotalLenghtPerSlider = Engine::AnimationCurve{{0.0f, 1040.0f}, {1.0f, 1040.0f}};
        panel->m_SpeedPerLenght = Engine::AnimationCurve{{0.0f, 2000.0f}, {5000.0f, 2000.0f}};
        lever = MakeRect("Lever", {0, -200}, {300, 40})->gameObject()->AddComponent<Engine::UI::Slider>();
        panel->m_Slider = lever;
        panel->m_Description = MakeRect("Spins", {0, 200}, {300, 40})->gameObject()->AddComponent<Engine::UI::Text>();
        panel->SetController(controller);
        go->SetActive(true);
        // Two frames pass before a test body begins; the first test reads the selected cell at
        // once, with no step of its own.
        Step();
        Step();
    }
    // A drag from `from` released at `to`.
    void Pull(float from, float to) {
        // The start value must be set before MouseDown, which judges where the lever rests, and
        // the end value before EndDrag, which decides on the spin.
        lever->SetValue(from);
        panel->MouseDown();
        panel->BeginDrag();
        lever->SetValue(to);
        panel->EndDrag();
    }

    // The list points at these prizes and the controller points at the list, so both are members
    // and not locals of SetUp.
    Roulette::PrizeCurrency money[4];
    Roulette::PrizeDistribution list;
    Roulette::WaveRouletteController* controller = nullptr;
    RoulettePanel* panel = nullptr;
    Engine::UI::Slider* lever = nullptr;
};

TEST_F(RoulettePanelTest, TheDrawnPrizeStopsUnderTheMarkAndIsPaid) {
    EXPECT_EQ(panel->m_Description->text(), "You have 3 spins");
    ASSERT_TRUE(panel->SelectedCell);
    EXPECT_EQ(panel->SelectedCell->gameObject()->name(), "Cell1");
    int spins = 0;
    panel->OnSpin += [&] { ++spins; };
    // The draw is not seeded here, so the test keeps the balance from before the pull and later
    // adds whatever prize came out.
    const int before = PlayerInfoManager::Money();
    Pull(0.1f, 0.15f);
    EXPECT_EQ(spins, 1);
    ASSERT_NE(panel->NeedPrize, nullptr);
    // 10.4 cells of length: 10 cells, then + 2 (the selected cell's place) − 6 (cells on the strip).
    EXPECT_EQ(panel->RouletteCount, 6);
    // The spin is taken when the lever is released, while the strip is still moving; the money
    // follows only after the stop.
    EXPECT_EQ(controller->Spins(), 2);
    EXPECT_EQ(panel->m_Description->text(), "You have 2 spins");
    EXPECT_FALSE(lever->interactable());
    const double seconds = SecondsUntil([&] { return !panel->Spinning(); }, 5.0);
    EXPECT_LT(seconds, 5.0);
    Step();
    ASSERT_TRUE(panel->SelectedCell);
    EXPECT_EQ(panel->SelectedCell->Prize(), panel->NeedPrize);
    // The cast holds because the list contains nothing but PrizeCurrency entries.
    const auto* paid = static_cast<Roulette::PrizeCurrency*>(panel->NeedPrize);
    EXPECT_EQ(PlayerInfoManager::Money(), before + paid->m_Money);
    EXPECT_TRUE(lever->interactable());  // spins are left
    // No two neighbouring cells show the same prize.
    for (std::size_t i = 1; i < panel->MovableCells.size(); ++i)
        EXPECT_NE(panel->MovableCells[i]->Prize(), panel->MovableCells[i - 1]->Prize()) << i;
}

TEST_F(RoulettePanelTest, APullFromAboveTheRestSnapsBackAndDoesNotSpin) {
    int spins = 0;
    panel->OnSpin += [&] { ++spins; };
    lever->SetValue(0.5f);
    // A press at 0.5 is above the rest and puts the lever back to 0, whereas the 0.1 start in the
    // test before was accepted.
    panel->MouseDown();
    EXPECT_EQ(lever->value(), 0.0f);
    panel->BeginDrag();
    panel->EndDrag();
    EXPECT_EQ(spins, 0);
    EXPECT_EQ(controller->Spins(), 3);
    // With no spins left the lever is locked after the spin.
    controller->SetSpins(1);
    panel->ResetSlider();
    Pull(0.0f, 0.6f);
    EXPECT_EQ(spins, 1);
    SecondsUntil([&] { return !panel->Spinning(); }, 5.0);
    Step();
    EXPECT_FALSE(lever->interactable());
    // Pull calls the panel directly and does not go through the slider's input, so the panel
    // itself has to refuse a spin when none are left.
    Pull(0.0f, 0.6f);
    EXPECT_EQ(spins, 1);
}

TEST_F(RoulettePanelTest, LuckOffersShowChancesInPercent) {
    const struct {
        float chance;
        const char* shown;
    } cases[] = {{0.125f, "12.5"}, {0.05f, "5"}, {0.1234f, "12.3"}, {1.0f, "100"}, {0.0f, "0"}};
    // One decimal is kept and a trailing zero is dropped: 0.1234 is 12.34 percent and shows as
    // 12.3, while 0.05 shows as 5 and not 5.0.
    for (const auto& c : cases) EXPECT_EQ(LuckUpButton::Percent(c.chance), c.shown) << c.chance;
    auto* offer = CreateWith<LuckUpButton>("Offer");
    offer->m_CurrentDiscribution = CreateWith<Engine::UI::Text>("Current");
    offer->m_LuckDiscribution = CreateWith<Engine::UI::Text>("Luck");
    // The second figure is shown as an addition with a plus sign, not as the total: 0.125 and 0.05
    // give 12.5% and +5%, never 17.5%.
    offer->SetLuckPrize(&money[0], 0.125f, 0.05f);
    EXPECT_EQ(offer->m_CurrentDiscribution->text(), "12.5%");
    EXPECT_EQ(offer->m_LuckDiscribution->text(), "+5%");
}

TEST_F(RoulettePanelTest, AStripWithFewPrizesStillFillsAndSpins) {
    // With a single prize the rule against equal neighbours cannot be met, so filling the strip
    // must give way and repeat the prize instead of searching on. The controller is set again so
    // that the panel takes up the changed list.
    list.m_Distributions = {{&money[0], 1.0f}};
    panel->SetController(controller);
    panel->GenerateRandomCells();
    for (const auto& cell : panel->MovableCells) EXPECT_EQ(cell->Prize(), &money[0]);
    Pull(0.0f, 0.1f);
    SecondsUntil([&] { return !panel->Spinning(); }, 5.0);
    EXPECT_EQ(panel->NeedPrize, &money[0]);
}

}  // namespace
