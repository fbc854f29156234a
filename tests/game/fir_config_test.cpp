/*
 * Checks how the level order, the show flags and two ad delays are parsed from remote
 * configuration text. read sets the Java side's answers and runs a fresh FIR_CONFIG over them; the
 * results stay in globals that the tests then inspect. An order that fails its checks falls back
 * to levels 1 to 9, while an unusable delay keeps the value it had. Delays therefore carry over
 * from one read to the next, and the delay test relies on that.
 */
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "shell/fir_config.h"

namespace {

class FirConfigTest : public MenuTest {
protected:
    // Reads a configuration as a new title screen would.
    void read(const std::string& order, const std::string& flags, const std::string& full = "",
              const std::string& banner = "") {
        // The number is the key the answer belongs to: 0 for the order, 2 for the flags, 3 and 4
        // for the two delays.
        side->answer("Show_Level_call", 0, order);
        side->answer("Show_Level_call", 2, flags);
        side->answer("Show_Level_call", 3, full);
        side->answer("Show_Level_call", 4, banner);
        FIR_CONFIG* config = FIR_CONFIG::create();
        h->runningScene()->addChild(config);
        config->Firebase_Init();
        // Taken out again so that repeated reads in one test don't pile up children in the scene.
        config->removeFromParent();
    }
};

const std::string kAllTrue = "true,true,true,true,true,true,true,true,true";
const std::vector<int> kDefaults = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// Differs from the defaults, so an accepted order can be told from a fallback.
const std::vector<int> kReversed = {9, 8, 7, 6, 5, 4, 3, 2, 1};
const std::string kReversedOrder = "9,8,7,6,5,4,3,2,1";

// Entries from..to, each "," first.
std::string entries(int from, int to) {
    // entries(10, 12) gives ",10,11,12", ready to be appended to a nine-entry order.
    std::string out;
    for (int i = from; i <= to; ++i) {
        out += ',';
        out += std::to_string(i);
    }
    return out;
}

TEST_F(FirConfigTest, OrderAndFlagsGiveTheShownLevels) {
    struct Case {
        const char* what;
        std::string order, flags;
        std::vector<int> shown;
    };
    // Flags go by position, not by level number: with the order 3,1,2,... a false in third place
    // hides level 2. Entries after the ninth aren't used but are still checked: ",12" passes
    // although no such level is shown, while ",5" repeats an entry and brings back the defaults.
    // One trailing comma is accepted; two make an empty entry, which is not. "01" and "1" differ
    // as text, so both pass and level 1 shows twice.
    const Case cases[] = {
        {"one level hidden",
         "3,1,2,4,5,6,7,8,9",
         "true,true,false,true,true,true,true,true,true",
         {3, 1, 4, 5, 6, 7, 8, 9}},
        {"eight entries", "1,2,3,4,5,6,7,8", kAllTrue, kDefaults},
        {"a duplicate", "9,8,8,6,5,4,3,2,1", kAllTrue, kDefaults},
        {"level ten", "9,8,7,6,5,4,3,2,10", kAllTrue, kDefaults},
        {"level zero", "0,1,2,3,4,5,6,7,8", kAllTrue, kDefaults},
        {"a leading blank", " 9,8,7,6,5,4,3,2,1", kAllTrue, kDefaults},
        {"a letter", "9,8,7,6,5,4,3,2,a", kAllTrue, kDefaults},
        {"a tenth entry", kReversedOrder + ",12", kAllTrue, kReversed},
        {"a trailing comma", kReversedOrder + ",", kAllTrue, kReversed},
        {"two trailing commas", kReversedOrder + ",,", kAllTrue, kDefaults},
        {"a duplicate after the ninth", kReversedOrder + ",5", kAllTrue, kDefaults},
        {"a letter after the ninth", kReversedOrder + ",x", kAllTrue, kDefaults},
        {"a minus sign", kReversedOrder + ",\xE2\x88\x92", kAllTrue, kDefaults},
        {"duplicates are compared as text", "01,1,2,3,4,5,6,7,8", kAllTrue, {1, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"flags must be exactly true", kReversedOrder, "true, true,True,true\r,true,false,yes,,true", {9, 5, 1}},
        {"no flags", kReversedOrder, "", {}},
        {"no remote configuration", "", "", kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        read(c.order, c.flags);
        EXPECT_EQ(shownLevels(), c.shown);
    }
}

TEST_F(FirConfigTest, TheOrderSetsTheLevelSequence) {
    read("3,1,2,4,5,6,7,8,9", kAllTrue);
    // The sequence is read from index 1, so this range covers elements 1 to 9.
    EXPECT_EQ(std::vector<int>(Level_Seq + 1, Level_Seq + 10), (std::vector<int>{3, 1, 2, 4, 5, 6, 7, 8, 9}));
    // Three entries are too few, and the sequence must return to 1 to 9 rather than keep the one
    // from the read before.
    read("3,1,2", kAllTrue);
    EXPECT_EQ(std::vector<int>(Level_Seq + 1, Level_Seq + 10), kDefaults);
}

TEST_F(FirConfigTest, ListsOfAnyLengthAndAnyBytesOverrunNothing) {
    // Longer than the entry arrays: an order that is valid stays valid, and what cannot be stored
    // is still checked.
    read(kReversedOrder + entries(10, 60), kAllTrue + std::string(200, ','));
    EXPECT_EQ(shownLevels(), kReversed);
    read(kReversedOrder + entries(10, 5000), kAllTrue + ",true,true,true,true" + std::string(500, ','));
    EXPECT_EQ(shownLevels(), kReversed);
    // The repeated 5 is the 61st entry, far behind the nine that are used, and must still spoil
    // the order.
    read(kReversedOrder + entries(10, 60) + ",5", kAllTrue);
    EXPECT_EQ(shownLevels(), kDefaults);
    read(kReversedOrder + entries(10, 60) + ",,61", kAllTrue);
    EXPECT_EQ(shownLevels(), kDefaults);

    // Every byte value, over and over, in both lists.
    std::string bytes;
    // 40 rounds of 256 values make 10,240 bytes, with zero bytes, commas and digits among them.
    for (int round = 0; round < 40; ++round)
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    read(bytes, bytes);
    EXPECT_EQ(shownLevels(), kDefaults);
    read(kReversedOrder, bytes);
    // Which flags such bytes yield doesn't matter here, only that the count can't pass the nine
    // levels.
    EXPECT_LE(Total_Show_Lvl, 9);
    // Digits and commas only, no letter anywhere: a huge entry that does not fit an int.
    read(std::string(5000, '9') + ",1,2,3,4,5,6,7,8", kAllTrue);
    EXPECT_EQ(shownLevels(), kDefaults);
}

TEST_F(FirConfigTest, AdDelaysAreReadFromTheirStartAndKeptWhenUnusable) {
    // Values that no text below contains, so it shows that empty answers leave them alone.
    Full_AD_Delay = 7;
    Banner_AD_Delay = 8;
    read(kReversedOrder, kAllTrue, "", "");
    EXPECT_EQ(Full_AD_Delay, 7);
    EXPECT_EQ(Banner_AD_Delay, 8);

    // Leading blanks are skipped and whatever follows the number is dropped, so "  12.5x" gives
    // 12.5.
    read(kReversedOrder, kAllTrue, "30", "  12.5x");
    EXPECT_EQ(Full_AD_Delay, 30);
    EXPECT_EQ(Banner_AD_Delay, 12.5f);

    // A sign and an exponent are accepted: 2.5e1 is 25.
    read(kReversedOrder, kAllTrue, "+2.5e1", "\t40 s");
    EXPECT_EQ(Full_AD_Delay, 25);
    EXPECT_EQ(Banner_AD_Delay, 40);
    // Puts back 30 and 12.5, the values each bad text below must leave in place.
    read(kReversedOrder, kAllTrue, "30", "  12.5x");

    // Decimal numbers only: a hexadecimal one is not read as its value (16 s), nor as the 0 it starts with.
    for (const char* bad :
         {"abc", "x30", "nan", "inf", "1e999", ".", "\xE2\x88\x92", "0x10", "-0x10", "0X1p4", "+-5"}) {
        SCOPED_TRACE(bad);
        const size_t since = h->mark();
        read(kReversedOrder, kAllTrue, bad, bad);
        EXPECT_EQ(Full_AD_Delay, 30);
        EXPECT_EQ(Banner_AD_Delay, 12.5f);
        // Both delays get the bad text, and the read must leave exactly two log lines.
        EXPECT_EQ(h->logLines(since).size(), 2u);
    }
}

TEST_F(FirConfigTest, TheJavaSideIsAskedForKeysZeroTwoThreeAndFourInOrder) {
    const size_t since = h->mark();
    read(kReversedOrder, kAllTrue);
    EXPECT_EQ(javaCalls(*h, since), (std::vector<std::string>{"Show_Level_call(0)", "Show_Level_call(2)",
                                                              "Show_Level_call(3)", "Show_Level_call(4)"}));
}

}  // namespace
