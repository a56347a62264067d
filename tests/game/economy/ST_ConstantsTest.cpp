// The hero store's tables and keys: prices and state keys by number, the shared stats lists, the counters.
#include "game/economy/ST_Constants.h"
#include "game/foundation/AppPreferences.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::AppPreferences;
using Game::Items::ST_Constants;

namespace {
// Exercises the static store functions against the preferences, writing through one side and
// reading through the other, so that both the value and the exact key are fixed. A stats list
// holds a price from a table followed by the state saved for that number, which is empty until it
// is set. The getters refill one shared list, so a result has to be used or copied before the next
// call. The key names matter because saved games are found by them.
class ST_ConstantsTest : public Engine::Testing::TestWorld {};
}  // namespace

TEST_F(ST_ConstantsTest, FiguresHaveTheirPriceAndStateKeyByNumber) {
    struct Case {
        int n;
        const char* price;
        const char* key;
    };
    for (const Case c : {Case{1, "0", "Bird1State"}, Case{2, "500", "Bird2State"}, Case{6, "1300", "Bird6State"},
                         Case{7, "6000", "Bird7State"}, Case{9, "7000", "Bird9State"}, Case{11, "9000", "Bird11State"},
                         Case{12, "5000", "Bird12State"}, Case{23, "5000", "Bird23State"}}) {
        SCOPED_TRACE(c.n);
        // The list is read before anything is stored and again afterwards: the state goes from
        // empty to "1" while the price stays as it was.
        EXPECT_EQ(ST_Constants::getBirdsStats(c.n), (std::vector<std::string>{c.price, ""}));
        ST_Constants::setBirdsStats(c.n, "1");
        EXPECT_EQ(AppPreferences::GetString(c.key), "1");
        EXPECT_EQ(ST_Constants::getBirdsStats(c.n), (std::vector<std::string>{c.price, "1"}));
    }
}

// Number 7 is stored under "CharacterState", without its digit. Changing that key to the regular
// pattern would lose the state already saved for this character.
TEST_F(ST_ConstantsTest, CharactersHaveTheirOwnTableAndCharacterSevenKeepsItsOddKey) {
    struct Case {
        int n;
        const char* price;
        const char* key;
    };
    for (const Case c : {Case{1, "0", "Character1State"}, Case{2, "3000", "Character2State"}, Case{4, "4500", "Character4State"},
                         Case{7, "4000", "CharacterState"}, Case{8, "5000", "Character8State"}, Case{16, "5000", "Character16State"}}) {
        SCOPED_TRACE(c.n);
        ST_Constants::setCharactersStats(c.n, "1");
        EXPECT_EQ(AppPreferences::GetString(c.key), "1");
        EXPECT_EQ(ST_Constants::getCharactersStats(c.n), (std::vector<std::string>{c.price, "1"}));
    }
    EXPECT_FALSE(AppPreferences::HasKey("Character7State"));
}

// Numbers outside the tables read an empty list and store nothing; the list is one shared object, refilled.
TEST_F(ST_ConstantsTest, NumbersOutsideTheTablesReadNothingAndStoreNothing) {
    // The values lie on both sides of the table: 0 is just below the first figure and 24 just past
    // the last, 23. For characters the first number outside is 17.
    for (const int n : {0, -1, 24, 40}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(ST_Constants::getBirdsStats(n).empty());
        ST_Constants::setBirdsStats(n, "1");
    }
    EXPECT_TRUE(ST_Constants::getCharactersStats(17).empty());
    ST_Constants::setCharactersStats(0, "1");
    // The search by prefix covers every key of both kinds, including the one without a digit, so a
    // write under an unexpected number would show up too.
    EXPECT_TRUE(AppPreferences::KeysWithPrefix("Bird").empty());
    EXPECT_TRUE(AppPreferences::KeysWithPrefix("Character").empty());

    // The first reference held the price of figure 2, but the call with 24 empties the same
    // object, so both now read as empty.
    const std::vector<std::string>& first = ST_Constants::getBirdsStats(2);
    const std::vector<std::string>& second = ST_Constants::getBirdsStats(24);
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.empty());
}

TEST_F(ST_ConstantsTest, CountersAndChoicesLiveUnderTheirKeys) {
    EXPECT_EQ(ST_Constants::getStars(), 0);
    // Stars run 0 + 30 - 5 = 25. The reset then sets them to 20000, not to 0.
    ST_Constants::incrementStars(30);
    ST_Constants::DecrementStars(5);
    EXPECT_EQ(AppPreferences::GetInt("Stars_user"), 25);
    ST_Constants::ResetPlayerPreff();
    EXPECT_EQ(ST_Constants::getStars(), 20000);
    // The trophies come to 3 + 4 - 2 = 5, read straight from the preferences to fix the key as
    // well.
    ST_Constants::setTrophy(3);
    ST_Constants::incrementTrophy(4);
    ST_Constants::DecrementTrophy(2);
    EXPECT_EQ(AppPreferences::GetInt("Trophy_user"), 5);
    ST_Constants::SetPlayerLevel(4);
    ST_Constants::IncrementPlayerLevel();
    EXPECT_EQ(AppPreferences::GetInt("PlayerLevelPlay"), 5);

    struct Case {
        void (*set)(int);
        int (*get)();
        const char* key;
    };
    const Case cases[] = {
        {&ST_Constants::setBirdSelect, &ST_Constants::getBirdSelect, "BirdSelect_User"},
        {&ST_Constants::setBirdView, &ST_Constants::getBirdView, "BirdSelectView_User"},
        {&ST_Constants::setCharacterSelect, &ST_Constants::getCharacterSelect, "CharacterSelect_User"},
        {&ST_Constants::setCharacterViewSelect, &ST_Constants::getCharacterViewSelect, "CharacterSelectView_User"},
        {&ST_Constants::setPickerSelect, &ST_Constants::getPickerSelect, "PickerSelect_User"},
        {&ST_Constants::setSound, &ST_Constants::getSound, "Sound"},
        {&ST_Constants::setMusic, &ST_Constants::getMusic, "Music"},
        {&ST_Constants::SetStateOfRetry, &ST_Constants::GetStateOfRetry, "GetStateOfRetry"},
    };
    // Each row stores its own number, from 11 to 18, and must read 0 beforehand. Two choices
    // sharing a key would fail there, because the later one would find the earlier one's value.
    int value = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        c.set(value);
        EXPECT_EQ(AppPreferences::GetInt(c.key), value);
        EXPECT_EQ(c.get(), value);
        ++value;
    }
}
