#pragma once
// "DebugTests": the developer's test bench for the debug components and probes: lifecycle loggers on a cube, a
// row of cubes that take random colours after 5 s, a bounds measure, spheres placed on the centres of a board's
// rectangles, a damage-per-second dummy, a click counter, a spinning interface square beside a button that
// ignores taps on its transparent pixels, the background-task timing test (its report in the log 2 s in), the
// control showcase's data, and the exception thrower, switched off.
namespace Content {

inline constexpr const char* kDebugTestsScene = "DebugTests";

void BuildDebugTestsScene();

}  // namespace Content
