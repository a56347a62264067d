#pragma once
// Prices a row of shop items along a curve: n values from the range's low end to its high end, each but the last
// rounded to ten, the last the high end exactly; the children of toApplyT that are items get them in order.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2Int.h"

#include <vector>

namespace Game::Tools {

class Editor_AssignPrices : public Engine::Behaviour {
    ENGINE_COMPONENT(Editor_AssignPrices)
public:
    Engine::AnimationCurve priceCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Vector2Int minMax{100, 1000};
    int totalValues = 10;
    bool onChildCountBasis = false;
    Engine::Ref<Engine::Transform> toApplyT;
    std::vector<int> array;

    // Computes the table and applies it; logs "success!".
    void RUVO();
    // Item i under toApplyT gets array[i]; items beyond the table keep their prices.
    void assignValues();
    // The table for n values (none for n of 0 or less).
    std::vector<int> Prices(int n) const;

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
