/*
 * Keeps a row of flags in memory and mirrors it in the preferences as Base64 text plus a count.
 * Construction loads the stored row and fits it to the requested size; after that, each accepted
 * change writes the whole row back. Text and count belong together, because the packed bytes alone
 * cannot tell how many bits of the last byte are flags.
 */
#include "game/missions/FlexibleBitStorage.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/Debugg.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Game::Missions {

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::Debugg;

namespace {
// Flag i in byte i / 8 at bit i mod 8, from the least significant bit.
std::vector<std::uint8_t> Pack(const std::vector<bool>& bits) {
    // Rounds up to whole bytes: 10 flags need (10 + 7) / 8 = 2 bytes, and flag 9 lands in byte 1
    // at bit 1.
    std::vector<std::uint8_t> bytes((bits.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (1u << (i % 8)));
    return bytes;
}
}  // namespace

FlexibleBitStorage::FlexibleBitStorage(int count, std::string key) : storageKey(std::move(key)) { LoadFromPlayerPrefs(count); }

void FlexibleBitStorage::SetBit(int index, bool value) {
    // An index out of range changes nothing and saves nothing; GetBit reads such an index as
    // clear.
    if (index < 0 || index >= bitCount) return;
    bitArray[static_cast<std::size_t>(index)] = value;
    SaveToPlayerPrefs();
}

bool FlexibleBitStorage::GetBit(int index) const {
    if (index < 0 || index >= bitCount) return false;
    return bitArray[static_cast<std::size_t>(index)];
}

void FlexibleBitStorage::ClearAllBits() {
    std::fill(bitArray.begin(), bitArray.end(), false);
    SaveToPlayerPrefs();
}

void FlexibleBitStorage::SaveToPlayerPrefs() {
    AppPreferences::SetString(DataKey(), Engine::Base64::Encode(ConvertBitArrayToByteArray()));
    AppPreferences::SetInt(CountKey(), bitCount);
    AppPreferences::Save();
}

// Missing or undecodable text gives an empty row, otherwise at most count flags come back, fewer
// if the text is short.
std::vector<bool> FlexibleBitStorage::ReadStoredBits(int count) const {
    const std::string text = AppPreferences::GetString(DataKey(), "");
    if (text.empty()) return {};
    const auto bytes = Engine::Base64::Decode(text);
    if (!bytes) {
        Engine::Log::Warning("\"{}\" holds no Base64 text: its flags read clear", DataKey());
        return {};
    }
    return ConvertByteArrayToBitArray(*bytes, count);
}

void FlexibleBitStorage::LoadFromPlayerPrefs(int newCount) {
    newCount = std::max(newCount, 0);
    // Without a stored count, the requested one stands in, so text found alone is read at that
    // size.
    int stored = AppPreferences::GetInt(CountKey(), newCount);
    Debugg::Log(AppPreferences::GetString(DataKey(), ""));
    Debugg::Log(stored);
    if (stored < 0) {
        Engine::Log::Warning("\"{}\" is {}: read as no flags", CountKey(), stored);
        stored = 0;
    }
    bitCount = newCount;
    // Cleared first, so flags beyond the stored ones start as false.
    bitArray.assign(static_cast<std::size_t>(newCount), false);
    const std::vector<bool> bits = ReadStoredBits(stored);
    // The least of the three keeps the copy inside both rows. Growing from 10 to 20 copies 10 and
    // leaves 10 to 19 clear; a stored count of 20 with one byte of text copies 8.
    const std::size_t keep = std::min({bits.size(), static_cast<std::size_t>(newCount), static_cast<std::size_t>(stored)});
    std::copy_n(bits.begin(), keep, bitArray.begin());
    // Shrinking rewrites the store at once and loses the flags past the new end. Growing leaves
    // the store as it is until the next save.
    if (newCount < stored) TruncatePlayerPrefsData(newCount);
}

void FlexibleBitStorage::TruncatePlayerPrefsData(int newCount) {
    if (AppPreferences::GetString(DataKey(), "").empty()) return;
    newCount = std::max(newCount, 0);
    // On the way from loading, bitArray already has the new size, so this reads just the flags
    // that stay.
    std::vector<bool> bits = ReadStoredBits(static_cast<int>(bitArray.size()));
    bits.resize(static_cast<std::size_t>(newCount), false);
    AppPreferences::SetString(DataKey(), Engine::Base64::Encode(Pack(bits)));
    AppPreferences::SetInt(CountKey(), newCount);
    AppPreferences::Save();
}

std::vector<std::uint8_t> FlexibleBitStorage::ConvertBitArrayToByteArray() const { return Pack(bitArray); }

std::vector<bool> FlexibleBitStorage::ConvertByteArrayToBitArray(const std::vector<std::uint8_t>& bytes, int count) {
    std::vector<bool> bits(bytes.size() * 8);
    // Mirrors the bit order of Pack; changing one without the other would scramble stored flags.
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = (bytes[i / 8] >> (i % 8)) & 1u;
    // Cuts the padding of the last byte: two bytes with a count of 10 give 10 flags, while a
    // negative count keeps all 16.
    if (count >= 0 && bits.size() > static_cast<std::size_t>(count)) bits.resize(static_cast<std::size_t>(count));
    return bits;
}

}  // namespace Game::Missions
