// The rows and columns of "GamePlay"'s panels: every child a layout group places gets room of its own, so
// no two lines of a table, a list or a column of offers are drawn over each other when the panel is full.
#include "tests/content/GamePlayWorld.h"

#include "game/economy/ShopInfoPanelManager.h"
#include "game/economy/ShopInfoPanelVehicles.h"
#include "game/missions/RaceItemView.h"
#include "game/missions/ResultTableInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::RectTransform;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::HorizontalOrVerticalLayoutGroup;

std::string PathOf(const Engine::Transform* t) {
    std::string path = t->gameObject()->name();
    for (const Engine::Transform* p = t->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

// Lays the group out as its panel would show it full (the panel open, every child shown), checks that each
// child the designer sized gets room of its own along the group's axis, then puts everything back.
void ExpectOwnRoomForEachChild(HorizontalOrVerticalLayoutGroup& group) {
    const int axis = dynamic_cast<HorizontalLayoutGroup*>(&group) ? 0 : 1;
    Engine::Transform* holder = group.transform();
    std::vector<std::pair<Engine::GameObject*, bool>> shown;
    for (Engine::Transform* t = holder; t; t = t->parent()) shown.emplace_back(t->gameObject(), t->gameObject()->activeSelf());
    // Only what the designer sized: an empty text line has no height and draws nothing.
    std::vector<RectTransform*> sized;
    for (int i = 0; i < holder->childCount(); ++i) {
        Engine::GameObject* child = holder->GetChild(i)->gameObject();
        shown.emplace_back(child, child->activeSelf());
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && rect->sizeDelta()[axis] > 1.0f) sized.push_back(rect);
    }
    for (const auto& [object, active] : shown) object->SetActive(true);
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(group.rectTransform());

    // Extents along the axis in world units, so scaled canvases compare alike.
    const auto extent = [axis](RectTransform* r) {
        const auto corners = r->GetWorldCorners();
        float lo = corners[0][axis], hi = lo;
        for (const auto& c : corners) {
            lo = std::min(lo, c[axis]);
            hi = std::max(hi, c[axis]);
        }
        return std::pair{lo, hi};
    };
    for (std::size_t a = 0; a < sized.size(); ++a) {
        const auto [loA, hiA] = extent(sized[a]);
        EXPECT_GT(hiA - loA, 0.5f) << PathOf(sized[a]->transform()) << " is squeezed to nothing";
        for (std::size_t b = a + 1; b < sized.size(); ++b) {
            const auto [loB, hiB] = extent(sized[b]);
            EXPECT_LT(std::min(hiA, hiB) - std::max(loA, loB), 0.5f)
                << PathOf(sized[a]->transform()) << " and " << sized[b]->gameObject()->name() << " overlap";
        }
    }
    // Children first, then the chain upwards in reverse, as they were.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) it->first->SetActive(it->second);
}

HorizontalOrVerticalLayoutGroup* GroupOn(const Engine::Ref<RectTransform>& holder) {
    return holder.Get() ? holder->gameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>() : nullptr;
}

class PanelLayout : public GamePlayWorld {};

TEST_F(PanelLayout, EveryChildOfARowOrColumnInTheSceneHasItsOwnRoom) {
    LoadCityInPlay();
    const auto groups = Engine::Object::FindObjectsOfType<HorizontalOrVerticalLayoutGroup>(true);
    EXPECT_GT(groups.size(), 3u);
    for (HorizontalOrVerticalLayoutGroup* group : groups) ExpectOwnRoomForEachChild(*group);
}

// Rows copied from a template at run time: the race standings and the vehicle's stats in the shop.
TEST_F(PanelLayout, RowsMadeFromTemplatesHaveTheirOwnRoom) {
    LoadCityInPlay();
    auto* standings = Engine::Object::FindObjectOfType<Game::Missions::ResultTableInfoPanel>(true);
    ASSERT_NE(standings, nullptr);
    ASSERT_NE(GroupOn(standings->raceItemViewHolder), nullptr);
    for (int i = 0; i < 3; ++i) Engine::Instantiate(standings->raceItemViewPrefab->gameObject(), standings->raceItemViewHolder->transform());
    ExpectOwnRoomForEachChild(*GroupOn(standings->raceItemViewHolder));

    auto* panels = Engine::Object::FindObjectOfType<Game::Shop::ShopInfoPanelManager>(true);
    ASSERT_NE(panels, nullptr);
    Code::Game::Shop::InfoPanels::ShopInfoPanelVehicles* vehicles = nullptr;
    for (const auto& prefab : panels->InfoPanelsPrefabs) {
        if (auto* v = dynamic_cast<Code::Game::Shop::InfoPanels::ShopInfoPanelVehicles*>(prefab.Get())) vehicles = v;
    }
    ASSERT_NE(vehicles, nullptr);
    auto* shown = Engine::Instantiate(vehicles->gameObject(), panels->transform())->GetComponent<Code::Game::Shop::InfoPanels::ShopInfoPanelVehicles>();
    ASSERT_NE(GroupOn(shown->statViewHolder), nullptr);
    for (int i = 0; i < 2; ++i) {
        Engine::Instantiate(shown->statViewPrefab.Get(), shown->statViewHolder->transform());
        Engine::Instantiate(shown->additionalFeaturePrefab.Get(), shown->statViewHolder->transform());
    }
    ExpectOwnRoomForEachChild(*GroupOn(shown->statViewHolder));
}

}  // namespace
