#pragma once
// A HUD button of a step that also answers a key of the desktop key map (a phone has no keys, so the key map
// is where it goes, added once) and shows that key on its face.
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"

namespace Content::KeyedButton {

// Binds name to key unless the key map already has the name.
void BindKey(const char* name, Engine::KeyCode key);
// The button clicks on the input button name, bound to key, and wears its key label.
void Add(Engine::UI::Button* button, const char* name, Engine::KeyCode key);

}  // namespace Content::KeyedButton
