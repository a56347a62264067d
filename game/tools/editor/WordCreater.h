#pragma once
// Builds a word of 3-D letters under `starter`, one template per letter (a to z): upper-case letters scaled up,
// each letter pushed right of the previous one by their half widths and the gaps, a space adding its own gap.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Game::Tools {

class WordCreater : public Engine::Behaviour {
    ENGINE_COMPONENT(WordCreater)
public:
    std::vector<Engine::Ref<Engine::GameObject>> letterPrefabs;
    std::string alphaString;
    Engine::Ref<Engine::Transform> starter;
    float space = 0.0f;
    float regularSpace = 1.0f;
    float bigScale = 1.24f;
    float xOffset = 0.0f;
    float previous_xOffset = 0.0f;
    float theSpace = 0.0f;

    // Clears the starter and builds alphaString.
    void RUVO();
    void setLetters(const std::string& text);
    Engine::GameObject* getLetter(int letter, float scale);
    Engine::Vector3 getPreviousPosition() const;
    static Engine::Vector3 getBottomCenter(const Engine::MeshRenderer& renderer);
    void clearPar();

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
