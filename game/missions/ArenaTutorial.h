#pragma once
// The arena tutorial. Only the profile reset's entry exists so far; completed with the missions subsystem.
class ArenaTutorial {
public:
    static constexpr const char* PrefKey = "ArenaTutorial";
    // Deletes the plain key "ArenaTutorial" without saving.
    static void ClearAll();
};
