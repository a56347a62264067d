/*
 * Gives a list of images one alpha threshold for hit tests when it starts, and logs each press
 * that arrives as the btnFunc message.
 */
#include "game/tools/debug/TestButtonScript.h"

#include "engine/core/Log.h"

namespace Game::Tools {

void TestButtonScript::DeclareMessages(Engine::MessageTable& table) { table.Add("btnFunc", &TestButtonScript::btnFunc); }

void TestButtonScript::Start() {
    // Empty references are skipped; later changes to alphaValue are not passed on.
    for (const auto& image : transparentImages)
        if (Engine::UI::Image* i = image.Get()) i->SetAlphaHitTestMinimumThreshold(alphaValue);
}

void TestButtonScript::btnFunc() {
    Engine::Log::Info("=========================================== BUTTON PRESSED "
                      "===================================================");
}

}  // namespace Game::Tools
