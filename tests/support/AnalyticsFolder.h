#pragma once
// A test's own analytics folder: fresh and empty under the test temporary folder, named after the fixture's
// prefix, the process and the running test, and in use from now on.
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Engine::Testing {

inline std::filesystem::path UseFreshAnalyticsFolder(const std::string& prefix) {
    static int made = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      (prefix + "_" + std::to_string(::getpid()) + "_" + (test ? test->name() : "none") + "_" +
                                       std::to_string(++made));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Analytics::UseFolder(dir);
    return dir;
}

}  // namespace Engine::Testing
