// "PerformanceScene": the first-run benchmark as a scene of its own (a menu visit without a detected performance
// comes back here); it goes on to the menu, or shows its result panel.
#include "content/scenes/BenchmarkContent.h"
#include "content/scenes/StartupScenes.h"

namespace Content {

void BuildPerformanceScene() { BenchmarkContent::Build(); }

}  // namespace Content
