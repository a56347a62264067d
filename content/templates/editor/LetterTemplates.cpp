/*
 * Registers one block template per letter from a to z. Each builder works out its box from three
 * small lookups (width, height above the baseline, drop below it) and adds it as a single part
 * through a shared kit.
 */
#include "content/templates/editor/LetterTemplates.h"

#include "content/templates/models/ModelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <string_view>

namespace Content::Editor {

namespace {

using Models::ModelBuilder;
using Models::PartShape;

float Width(char c) {
    if (std::string_view("ijl").find(c) != std::string_view::npos) return 0.25f;
    if (std::string_view("mw").find(c) != std::string_view::npos) return 0.9f;
    return 0.6f;
}

float Height(char c) { return std::string_view("bdfhklt").find(c) != std::string_view::npos ? 1.0f : 0.7f; }
float Drop(char c) { return std::string_view("gjpqy").find(c) != std::string_view::npos ? 0.25f : 0.0f; }

const ModelBuilder& Kit() {
    static const ModelBuilder kit({{"Letter", {0.95f, 0.78f, 0.20f, 1}}});
    return kit;
}

}  // namespace

void LetterTemplates::RegisterTemplates() {
    for (char c = 'a'; c <= 'z'; ++c) {
        Engine::Templates::Register(Name(c), [c](Engine::GameObject& root) {
            const float h = Height(c) + Drop(c);
            // The centre is lifted so that only the drop hangs below the baseline: for 'g', h =
            // 0.7 + 0.25 = 0.95 and the centre is at 0.225, so the box spans -0.25 to 0.7.
            Kit().AddPart(&root, {.name = std::string(1, c), .shape = PartShape::Box, .position = {0, h * 0.5f - Drop(c), 0},
                                  .size = {Width(c), h, 0.2f}, .material = "Letter"});
        });
    }
}

}  // namespace Content::Editor
