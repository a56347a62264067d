/*
 * Builds a price table from a curve and writes it to the items under a row. RUVO does both steps;
 * assignValues alone reapplies the table already in array.
 */
#include "game/tools/editor/Editor_AssignPrices.h"

#include "game/economy/GameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"

namespace Game::Tools {

std::vector<int> Editor_AssignPrices::Prices(int n) const {
    if (n <= 0) return {};
    std::vector<int> prices(static_cast<std::size_t>(n));
    for (int i = 0; i + 1 < n; ++i) {
        // Samples at i / n: ten values over 100 to 1000 on the straight line give 100, 190, 280
        // and so on to 820, then 1000.
        const float along = priceCurve.Evaluate(static_cast<float>(i) / static_cast<float>(n));
        int v = minMax.x + static_cast<int>(along * static_cast<float>(minMax.y - minMax.x));
        // The second modulo keeps the digit in 0 to 9 for negative prices too: -3 gives 7 and
        // rounds up to 0.
        const int digit = ((v % 10) + 10) % 10;
        // A five goes down: 185 becomes 180, 186 becomes 190.
        v += digit <= 5 ? -digit : 10 - digit;
        prices[static_cast<std::size_t>(i)] = v;
    }
    // With n of 1 the loop is skipped and this is the only price.
    prices.back() = minMax.y;
    return prices;
}

void Editor_AssignPrices::RUVO() {
    Engine::Transform* row = toApplyT.Get();
    // Counting by children without a row gives 0 and so an empty table.
    const int n = onChildCountBasis ? (row ? row->childCount() : 0) : totalValues;
    array = Prices(n);
    assignValues();
    Engine::Log::Info("success!");
}

void Editor_AssignPrices::assignValues() {
    Engine::Transform* row = toApplyT.Get();
    if (!row) return;
    // The child's position picks the price, so a child that is not an item still uses up its
    // entry.
    for (int i = 0; i < row->childCount() && i < static_cast<int>(array.size()); ++i)
        if (auto* item = row->GetChild(i)->GetComponent<Items::GameItem>()) item->ShopVariables.price = array[static_cast<std::size_t>(i)];
}

void Editor_AssignPrices::DeclareMessages(Engine::MessageTable& m) {
    m.Add("RUVO", &Editor_AssignPrices::RUVO);
    m.Add("assignValues", &Editor_AssignPrices::assignValues);
}

void Editor_AssignPrices::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("totalValues", &Editor_AssignPrices::totalValues);
    t.Field("onChildCountBasis", &Editor_AssignPrices::onChildCountBasis);
    t.ShowOnly("array");
}

}  // namespace Game::Tools

using Game::Tools::Editor_AssignPrices;
ENGINE_INSPECTOR(Editor_AssignPrices)
