/*
 * Holds the sprites and scene lists that the replacement methods work from; the result is written
 * to the images themselves, while count and toReplace keep a trace of the last run.
 */
#pragma once
// Swaps one sprite for another across the interface images the designer listed, fills images without a sprite,
// and lists where a sprite is used.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <memory>
#include <set>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine
namespace Engine::UI {
class Image;
}

namespace Game::Tools {

class SpriteReplacer : public Engine::Behaviour {
    ENGINE_COMPONENT(SpriteReplacer)
public:
    static Engine::Ref<SpriteReplacer> instance;
    // Replacement used by the one-argument replaceSprite, and so by replaceThisOldWithNew.
    std::shared_ptr<Engine::Sprite> targetSprite;
    std::shared_ptr<Engine::Sprite> defaultSprForEmptyImage;
    // Entries may be empty references, which the methods test for before use. An image outside
    // this list is not changed.
    std::vector<Engine::Ref<Engine::UI::Image>> allSceneImages;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> allSceneSpriteRenderers;
    std::vector<std::shared_ptr<Engine::Sprite>> thisGameSprites;
    std::set<std::shared_ptr<Engine::Sprite>> thisGameSHash;
    std::vector<Engine::Ref<Engine::UI::Image>> oldImages;
    // Images filled by the last replaceWithDefaultSprite, which sets it back to zero first;
    // replaceSprite counts in a local variable instead.
    int count = 0;
    std::shared_ptr<Engine::Sprite> toReplace;
    std::shared_ptr<Engine::Sprite> replaceThisSprite;

    void replaceSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void replaceSprite(const std::shared_ptr<Engine::Sprite>& current, const std::shared_ptr<Engine::Sprite>& replacement);
    void replaceThisOldWithNew();
    void replaceWithDefaultSprite();
    void printReferences(const std::shared_ptr<Engine::Sprite>& sprite) const;

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
