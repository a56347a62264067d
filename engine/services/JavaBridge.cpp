/*
 * Answers that Java is unavailable, and counts and logs each call noted by the header's templates.
 */
#include "engine/services/JavaBridge.h"

#include "engine/core/Log.h"
#include "engine/services/detail/ServiceScheduler.h"

#include <atomic>

namespace Engine {
namespace {

// Atomic, so calls noted on several threads are all counted.
std::atomic<std::uint64_t> g_calls{0};

[[maybe_unused]] const bool g_resetHook = [] {
    // Starts the count again at each runtime reset.
    Detail::ServiceScheduler::AddResetHook([] { g_calls = 0; });
    return true;
}();

}  // namespace

bool JavaBridge::isAvailable() { return false; }

std::uint64_t JavaBridge::callCount() { return g_calls.load(); }

void JavaBridge::Note(std::string_view owner, std::string_view member) {
    ++g_calls;
    Log::Debug("Java bridge: {}.{} skipped (no Java here)", owner, member);
}

}  // namespace Engine
