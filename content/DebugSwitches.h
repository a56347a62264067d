#pragma once
// What the developer gets in "GamePlay": the debug keys (teleports, mission completion, kill, fly, enemy drops)
// and the "Debug tools" window. On in a debug build; the command line switches them on in any other.
namespace Content {

struct DebugSwitches {
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    static inline bool keys = kDebugBuild;
    static inline bool tools = kDebugBuild;
};

}  // namespace Content
