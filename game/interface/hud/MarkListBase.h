#pragma once
// The kinds of dynamic screen marks (a data asset): per type name, the icon, colour, scale, offset and the
// distance under which the mark hides.
#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Game::GlobalComponent {

struct MarkDetails {
    std::string markType;
    std::shared_ptr<Engine::Sprite> icon;
    Engine::Color color = Engine::Color::white;
    Engine::Vector3 scale = Engine::Vector3::one;
    Engine::Vector2 offset;
    float hideDistance = 3.0f;
};

class MarkListBase : public Engine::DataAsset {
public:
    std::vector<MarkDetails> m_Details;

    // An index outside the list raises Engine::Error.
    const MarkDetails& operator[](int index) const;
    int Count() const { return static_cast<int>(m_Details.size()); }
    // The first entry of exactly that name; -1 when none.
    int GetIndexByType(const std::string& markType) const;
    // An unknown type raises Engine::Error naming it.
    const MarkDetails& GetMarkByType(const std::string& markType) const;
};

}  // namespace Game::GlobalComponent
