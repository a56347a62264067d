#include "tests/support/StoreCommits.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace Engine::Testing {
namespace {
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}
}  // namespace

int CommittedSaves(const std::filesystem::path& database) {
    std::ifstream file(database.string() + "-wal", std::ios::binary);
    const std::vector<unsigned char> log{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    constexpr std::size_t kHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    if (log.size() < kHeader) return 0;
    const std::size_t pageSize = BigEndian(log, 8);
    int commits = 0;
    // Frames of the current log carry its salts; frames left from before a restart of the log do not.
    for (std::size_t at = kHeader; at + kFrameHeader + pageSize <= log.size(); at += kFrameHeader + pageSize) {
        if (BigEndian(log, at + 8) != BigEndian(log, 16) || BigEndian(log, at + 12) != BigEndian(log, 20)) break;
        if (BigEndian(log, at + 4) != 0) ++commits;  // the database size after a commit; 0 inside a transaction
    }
    return commits;
}

}  // namespace Engine::Testing
