/*
 * Walks the listed scene images and sets a new sprite on those that pass a test: they show the
 * same sprite object as a given one, or they have no sprite. Sprites are compared by pointer, so
 * two sprites with equal pictures count as different. Empty references in the lists are skipped.
 * Sprite renderers take part in the usage report but are not changed by a replacement.
 */
#include "game/tools/editor/SpriteReplacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Game::Tools {

Engine::Ref<SpriteReplacer> SpriteReplacer::instance;

void SpriteReplacer::replaceSprite(const std::shared_ptr<Engine::Sprite>& sprite) { replaceSprite(sprite, targetSprite); }

void SpriteReplacer::replaceSprite(const std::shared_ptr<Engine::Sprite>& current, const std::shared_ptr<Engine::Sprite>& replacement) {
    // Keeps the sprite last searched for. A null current matches images that have no sprite, so
    // this call can fill them too.
    toReplace = current;
    int replaced = 0;
    for (const auto& ref : allSceneImages) {
        Engine::UI::Image* image = ref.Get();
        if (!image || image->sprite() != current) continue;
        image->SetSprite(replacement);
        ++replaced;
    }
    Engine::Log::Info("Replaced Sprites Count: {}", replaced);
}

void SpriteReplacer::replaceThisOldWithNew() { replaceSprite(replaceThisSprite); }

void SpriteReplacer::replaceWithDefaultSprite() {
    count = 0;
    for (const auto& ref : allSceneImages) {
        Engine::UI::Image* image = ref.Get();
        // An image that already has a sprite is left alone.
        if (!image || image->sprite()) continue;
        image->SetSprite(defaultSprForEmptyImage);
        ++count;
    }
    Engine::Log::Info("replaced count {}", count);
}

void SpriteReplacer::printReferences(const std::shared_ptr<Engine::Sprite>& sprite) const {
    int found = 0;
    for (const auto& ref : allSceneImages)
        if (ref.Get() && ref->sprite() == sprite) {
            Engine::Log::Info("{}", ref->gameObject()->name());
            ++found;
        }
    // Both lists add to one counter, so the message below appears when neither has a match.
    for (const auto& ref : allSceneSpriteRenderers)
        if (ref.Get() && ref->sprite() == sprite) {
            Engine::Log::Info("{}", ref->gameObject()->name());
            ++found;
        }
    if (found == 0) Engine::Log::Info("This sprite is not used in Images/SRs");
}

void SpriteReplacer::DeclareMessages(Engine::MessageTable& m) {
    m.Add("replaceThisOldWithNew", &SpriteReplacer::replaceThisOldWithNew);
    m.Add("replaceWithDefaultSprite", &SpriteReplacer::replaceWithDefaultSprite);
}

void SpriteReplacer::DeclareInspector(Engine::InspectorTable& t) { t.ContextMenu("Fill empty sprites", "replaceWithDefaultSprite"); }

}  // namespace Game::Tools

using Game::Tools::SpriteReplacer;
ENGINE_INSPECTOR(SpriteReplacer)
