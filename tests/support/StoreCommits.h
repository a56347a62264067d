#pragma once
// Counts the saves a preference database has committed since its write-ahead log last started over: each save
// is one transaction, which ends in one commit frame of the log. Lets a test see that a set of changes reaches
// the device together (what a kill between two saves would tear apart).
#include <filesystem>

namespace Engine::Testing {

// The commit frames in `database` + "-wal" (0 when there is no log).
int CommittedSaves(const std::filesystem::path& database);

}  // namespace Engine::Testing
