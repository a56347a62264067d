#pragma once
// The scene a command works on, built as the game builds it, without a window or stored preferences; and the
// paths by which commands name its objects ("Zones/Zone1/LevelHandler").
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>

namespace GameTools {

// Loads the registered scene; ToolError naming it (and the scenes there are) when there is none of that name.
void LoadToolScene(std::string_view name);
// The object at a path from a root of the active scene; ToolError naming the path when there is none.
Engine::GameObject& FindToolObject(std::string_view path);
// The path from the scene root down to the object.
std::string PathOf(const Engine::Transform& t);
// The object and everything under it, one line each, indented, with its components.
std::string Subtree(const Engine::GameObject& root);

}  // namespace GameTools
