#pragma once
// Where the programs keep their data and find what ships beside them; the game and the designer tools alike.
#include <filesystem>

namespace Superhero {

// $XDG_DATA_HOME/superhero, else ~/.local/share/superhero, else ./superhero-data.
std::filesystem::path DefaultDataDir();
// The folder of the running program (its resources sit beside it).
std::filesystem::path ExecutableDir(const char* argv0);

}  // namespace Superhero
