/*
 * Keeps up to 32 on/off flags in one int and mirrors them to preferences. The constructor loads
 * the stored text and count. SetBit and ClearAllBits then change the int and save at once, while
 * GetBit reads memory only. Bit work is done on unsigned values, so flag 31 can turn bitData
 * negative and is stored as negative decimal text.
 */
#include "game/foundation/BitStorage.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/KessaErrors.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Game::GlobalComponent {

namespace {
constexpr int kMaxBits = 32;

int ParseBits(const std::string& text) {
    std::string_view view = text;
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) view.remove_prefix(1);
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) view.remove_suffix(1);
    // from_chars takes a minus sign but neither a plus sign nor leading blanks, so these are
    // stripped first.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    int value = 0;
    auto result = std::from_chars(view.data(), view.data() + view.size(), value);
    // The end pointer check rejects trailing characters such as "12x"; a number too large for int
    // fails through ec.
    if (view.empty() || result.ec != std::errc() || result.ptr != view.data() + view.size())
        throw Game::GlobalComponent::ConversionError("BitStorage: \"" + text + "\" is not a decimal integer");
    return value;
}
}  // namespace

BitStorage::BitStorage(int bitCount, std::string key) : storageKey(std::move(key)) { LoadFromPlayerPrefs(bitCount); }

void BitStorage::LoadFromPlayerPrefs(int requestedBitCount) {
    // Flags beyond 32 have no bit to live in.
    requestedBitCount = std::clamp(requestedBitCount, 0, kMaxBits);
    std::string text = AppPreferences::GetString(storageKey + "_BitData", "0");
    Engine::Log::Info("{}", text);
    bitData = ParseBits(text);
    int stored = AppPreferences::GetInt(storageKey + "_BitCount", requestedBitCount);
    Engine::Log::Info("{}", stored);
    // Shrinking drops the flags above the new count in memory; the preferences keep the old values
    // until the next save.
    if (stored > requestedBitCount) ClearExcessBits(requestedBitCount);
    currentBitCount = requestedBitCount;
}

void BitStorage::SaveToPlayerPrefs() {
    AppPreferences::SetString(storageKey + "_BitData", std::to_string(bitData));
    AppPreferences::SetInt(storageKey + "_BitCount", currentBitCount);
    AppPreferences::Save();
}

void BitStorage::SetBit(int index, bool value) {
    if (index < 0 || index >= currentBitCount) return;
    unsigned bits = static_cast<unsigned>(bitData);
    if (value) bits |= 1u << index;
    else bits &= ~(1u << index);
    bitData = static_cast<int>(bits);
    SaveToPlayerPrefs();
}

bool BitStorage::GetBit(int index) const {
    if (index < 0 || index >= currentBitCount) return false;
    return (static_cast<unsigned>(bitData) >> index & 1u) != 0;
}

void BitStorage::ClearAllBits() {
    bitData = 0;
    SaveToPlayerPrefs();
}

void BitStorage::ClearExcessBits(int newBitCount) {
    if (newBitCount >= kMaxBits) return;
    // For a count of 3 the mask is 8 - 1 = 7, so bitData 29 becomes 5. A shift by 32 would be
    // undefined, hence the early return.
    unsigned keep = newBitCount <= 0 ? 0u : (newBitCount >= kMaxBits ? ~0u : (1u << newBitCount) - 1u);
    bitData = static_cast<int>(static_cast<unsigned>(bitData) & keep);
}

}  // namespace Game::GlobalComponent
