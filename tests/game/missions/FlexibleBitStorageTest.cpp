// The rampage's row of passed flags in the preference store: packed into Base64 beside their count, grown or
// shrunk when the number of disks changes, written through at once.
#include "game/missions/FlexibleBitStorage.h"

#include "game/foundation/AppPreferences.h"

#include "tests/support/TestWorld.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::AppPreferences;
using Game::Missions::FlexibleBitStorage;

namespace {

// Creates flag rows over the preference store and compares the flags read with the text and count
// stored. Store plays the part of an earlier session, and StoredText and StoredCount look behind
// the class. Each test makes its storage anew, because the constructor is where stored data is
// read, checked and fitted to the requested number of flags.
class FlexibleBitStorageTest : public Engine::Testing::TestWorld {
protected:
    static void Store(const std::string& text, int count) {
        AppPreferences::SetString("RampageM_BitData", text);
        AppPreferences::SetInt("RampageM_BitCount", count);
        // Saved at once, so unsaved changes seen later come from the storage under test.
        AppPreferences::Save();
    }
    static std::string StoredText() { return AppPreferences::GetString("RampageM_BitData", "<none>"); }
    // The fallback differs from the counts used in the tests, so a missing key cannot pass for a
    // stored count.
    static int StoredCount() { return AppPreferences::GetInt("RampageM_BitCount", -100); }
};

TEST_F(FlexibleBitStorageTest, FlagsArePackedFromTheLowBitAndSavedAtOnce) {
    FlexibleBitStorage bits(10, "RampageM");
    EXPECT_FALSE(AppPreferences::HasKey("RampageM_BitData")) << "nothing written before the first change";
    bits.SetBit(0, true);
    bits.SetBit(9, true);
    // Ten flags take two bytes. Flag 0 is the lowest bit of the first; flag 9 is bit 1 of the
    // second, since 9 = 8 + 1.
    EXPECT_EQ(StoredText(), "AQI=");
    EXPECT_EQ(StoredCount(), 10);
    EXPECT_FALSE(Engine::Prefs::Current().hasUnsavedChanges());

    FlexibleBitStorage again(10, "RampageM");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(again.GetBit(i), i == 0 || i == 9) << i;
    again.ClearAllBits();
    EXPECT_EQ(StoredText(), "AAA=");
    EXPECT_FALSE(again.GetBit(0));
}

TEST_F(FlexibleBitStorageTest, IndicesOutsideTheRowAreIgnoredAndReadClear) {
    FlexibleBitStorage bits(10, "RampageM");
    // The two bytes have room for 16 bits, so index 10 would fit in them; the limit has to be the
    // flag count, not the size of the bytes.
    bits.SetBit(10, true);
    bits.SetBit(-1, true);
    EXPECT_FALSE(AppPreferences::HasKey("RampageM_BitData"));
    EXPECT_FALSE(bits.GetBit(10));
    EXPECT_FALSE(bits.GetBit(-1));
}

TEST_F(FlexibleBitStorageTest, AGrownRowKeepsItsFlagsAndTheStoreWaitsForTheNextSave) {
    Store("AQI=", 10);
    FlexibleBitStorage bits(12, "RampageM");
    EXPECT_EQ(bits.GetCurrentBitCount(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(bits.GetBit(i), i == 0 || i == 9) << i;
    // Growing alone writes nothing. The next SetBit stores the new count together with the text.
    EXPECT_EQ(StoredCount(), 10);
    bits.SetBit(11, true);
    EXPECT_EQ(StoredText(), "AQo=");
    EXPECT_EQ(StoredCount(), 12);
}

TEST_F(FlexibleBitStorageTest, AShrunkRowIsWrittenBackShortAtOnce) {
    // 12 flags: 0, 9 and 11 set.
    Store("AQo=", 12);
    FlexibleBitStorage bits(10, "RampageM");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bits.GetBit(i), i == 0 || i == 9) << i;
    // Flag 11 leaves the stored bytes too; were its bit kept, growing the row again would bring
    // the flag back.
    EXPECT_EQ(StoredText(), "AQI=");
    EXPECT_EQ(StoredCount(), 10);
    EXPECT_FALSE(Engine::Prefs::Current().hasUnsavedChanges());
}

TEST_F(FlexibleBitStorageTest, AGarbledOrNegativeStoreReadsClearWithAWarningAndNoCrash) {
    Engine::Testing::LogCapture log;
    Store("not base64!", 10);
    FlexibleBitStorage garbled(10, "RampageM");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(garbled.GetBit(i));
    EXPECT_EQ(log.Count("holds no Base64 text"), 1);
    // After bad data the row is usable as an empty one, and the first change replaces the bad
    // text.
    garbled.SetBit(3, true);
    EXPECT_EQ(StoredText(), "CAA=");

    // The text is readable here; the negative count alone makes the whole row read as clear.
    Store("AQI=", -4);
    FlexibleBitStorage negative(10, "RampageM");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(negative.GetBit(i));
    EXPECT_EQ(log.Count("read as no flags"), 1);
}

}  // namespace
