/*
 * Sets up sample data and lays out demo controls for four windows. Awake fills the window
 * rectangles and the test array; the first two window bodies add their own heading and then share
 * Controls(). The widgets edit a few common fields, so changing one changes its twins in the other
 * windows too.
 */
#include "game/tools/debug/SkinTest.h"

#include "engine/ui/DebugPanels.h"

namespace Game::Tools {

using namespace Engine::DebugUI;

void SkinTest::Awake() {
    rctWindow1 = Engine::Rect(20, 20, 320, 400);
    rctWindow2 = Engine::Rect(260, 30, 320, 420);
    rctWindow3 = Engine::Rect(260, 30, 320, 200);
    rctWindow4 = Engine::Rect(360, 20, 320, 400);
    // With 20 entries the loop writes indexes 0 to 18, named Hello0 to Hello18.
    for (std::size_t i = 0; i + 1 < testArray.size(); ++i) testArray[i] = {"node", "Hello" + std::to_string(i)};
}

// The controls both first windows share, from the button on.
void SkinTest::Controls() {
    Button("Im a Button");
    Text("Im a textfield");
    Text("Im a textfield\nIm the second line\nIm the third line\nIm the fourth line");
    Checkbox("Im a Toggle button", blnToggleState);
    // This slider and the next edit the same value and so move together; the scroller has its own.
    SliderFloat("horizontal", fltSliderValue, 0.0f, 1.1f);
    SliderFloat("vertical", fltSliderValue, 0.0f, 1.1f);
    SliderFloat("scroller", fltScrollerValue, 0.0f, 1.1f);
    SameLine();
    Text("Im\na\ntest\nBox");
}

void SkinTest::DoMyWindow(int) {
    Text("Im a Label");
    Controls();
}

void SkinTest::DoMyWindow2(int) {
    Text("3D Graphics Settings");
    Checkbox("Soft Shadows", blnToggleState);
    SameLine();
    Checkbox("Particle Effects", blnToggleState);
    Checkbox("Enemy Shadows", blnToggleState);
    SameLine();
    Checkbox("Object Glow", blnToggleState);
    Controls();
}

void SkinTest::DoMyWindow3(int) {
    for (const char* label : {"Top-left", "Top-right", "Bottom-left", "Bottom-right"}) Button(label);
}

void SkinTest::DoMyWindow4(int) {
    for (int i = 0; i < 20; ++i) {
        Text("I'm listItem number " + std::to_string(i));
        SameLine();
        // The index gives each row a distinct label, although all twenty boxes show and flip the
        // same flag.
        Checkbox("##item" + std::to_string(i), blnToggleState);
    }
}

}  // namespace Game::Tools
