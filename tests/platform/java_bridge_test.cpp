/*
 * Tests static calls from native code to Java, and the conversion between UTF-8 and UTF-16. An
 * in-process Java side takes the calls: tests register methods and fixed answers on it, call
 * through the bridge, then read return values, "java" trace records and the log. Ownership of that
 * side passes to the bridge, and the fixture keeps only a raw pointer for setting it up, to be
 * used no longer than the side stays installed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "java/bridge.h"
#include "java/in_process_java_side.h"
#include "java/utf16.h"

namespace {

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<java::InProcessJavaSide>();
        // Taken before the move, which leaves owned null.
        side = owned.get();
        java::setJavaSide(std::move(owned));
    }
    // The installed side is shared state of the bridge, so it is removed here to keep one test's
    // methods out of the next.
    void TearDown() override { java::setJavaSide(nullptr); }

    harness::Harness h;
    java::InProcessJavaSide* side = nullptr;
};

TEST_F(JavaBridgeTest, EveryCallShowsInTheTraceFoundOrNot) {
    side->addMethod("vibrate");
    side->answer("Show_Level_call", "1,2");
    EXPECT_TRUE(java::callStaticVoid("a/Host", "vibrate", "(I)V", {25}));
    EXPECT_EQ(java::callStaticString("a/Host", "Show_Level_call", "(I)Ljava/lang/String;", {0}), "1,2");
    EXPECT_FALSE(java::callStaticVoid("a/Host", "firebaseEvent", "(Ljava/lang/String;)V", {"Below60"}));
    EXPECT_EQ(java::callStaticString("a/Host", "bannerHeight", "()Ljava/lang/String;"), std::nullopt);
    java::setJavaSide(nullptr);
    // With no side installed the call returns false, and it is still traced, as the fifth record.
    EXPECT_FALSE(java::callStaticVoid("a/Host", "vibrate", "(I)V", {25}));

    auto events = h.events("java");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(
        engine::toLine(events[0]),
        R"({"t":0.0,"ev":"java","class":"a/Host","method":"vibrate","sig":"(I)V","args":[25],"found":true,"ret":null})");
    EXPECT_EQ(events[1]["ret"], "1,2");
    EXPECT_EQ(events[1]["args"], engine::Json::array({0}));
    EXPECT_EQ(events[2]["args"], engine::Json::array({"Below60"}));
    EXPECT_EQ(events[2]["found"], false);
    EXPECT_EQ(events[3]["found"], false);
    EXPECT_TRUE(events[3]["ret"].is_null());
    EXPECT_EQ(events[4]["found"], false) << "no Java side installed";
}

TEST_F(JavaBridgeTest, AnswersPerIntArgumentFallBackToTheMethodsAnswer) {
    side->answer("Show_Level_call", 0, "3,1,2");
    // The answer for 0 makes the method known, so an argument of 1 finds the method but no answer
    // and gives an empty string, where an unknown method gives nullopt.
    EXPECT_EQ(java::callStaticString("A", "Show_Level_call", "(I)Ljava/lang/String;", {1}), "");
    side->answer("Show_Level_call", "general");
    side->answer("Show_Level_call", -7, "negative");
    EXPECT_EQ(java::callStaticString("A", "Show_Level_call", "(I)Ljava/lang/String;", {0}), "3,1,2");
    EXPECT_EQ(java::callStaticString("A", "Show_Level_call", "(I)Ljava/lang/String;", {-7}), "negative");
    // 0 and -7 have answers of their own; 4 has none and falls back to the general one.
    EXPECT_EQ(java::callStaticString("A", "Show_Level_call", "(I)Ljava/lang/String;", {4}), "general");
    // An empty answer is still an answer: it replaces "3,1,2" and does not fall back to "general".
    side->answer("Show_Level_call", 0, "");
    EXPECT_EQ(java::callStaticString("A", "Show_Level_call", "(I)Ljava/lang/String;", {0}), "");
}

TEST_F(JavaBridgeTest, ArgumentsThatDoNotFitTheSignatureAreNeverPassedOn) {
    int calls = 0;
    side->addMethod("m");
    // Counts the calls that reach the Java side. Since "m" is registered, a refusal below comes
    // from the signature check and not from a missing method.
    side->setObserver([&](const java::Call&) { ++calls; });
    const struct {
        const char* sig;
        std::initializer_list<java::Arg> args;
    } voidCases[] = {
        {"(I)V", {}},
        {"(I)V", {"text"}},
        {"(Ljava/lang/String;)V", {3}},
        {"()V", {1}},
        {"(IIII)V", {1, 2, 3}},
        {"(J)V", {1}},
        {"(I)Ljava/lang/String;", {1}},
        {"I)V", {1}},
        {"", {}},
        {"(Ljava/lang/Str)V", {"x"}},
    };
    for (const auto& c : voidCases) {
        SCOPED_TRACE(c.sig);
        EXPECT_FALSE(java::callStaticVoid("A", "m", c.sig, c.args));
    }
    // The return type has to fit the kind of call too, so a string call with a V signature is
    // refused.
    EXPECT_EQ(java::callStaticString("A", "m", "()V"), std::nullopt);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h.logLines().empty());
    EXPECT_NE(h.logLines()[0].find("do not fit"), std::string::npos) << h.logLines()[0];

    EXPECT_TRUE(java::callStaticVoid("A", "m", "(ILjava/lang/String;I)V", {1, "two", 3}));
    EXPECT_EQ(calls, 1);
}

TEST(Utf16Test, ConvertsBothWaysAndReplacesMalformedInput) {
    // Rows are checked in both directions. The nul row passes explicit lengths, because a plain
    // literal would end at the zero and lose the b.
    const struct {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"ascii", "Below60", u"Below60"},
        {"two-byte", "caf\xC3\xA9", u"caf\u00E9"},
        {"three-byte", "\xE7\x8A\xAC", u"\u72AC"},
        {"outside the BMP", "\xF0\x9F\x90\xB6!", u"\U0001F436!"},
        {"embedded nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"empty", "", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(java::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(java::utf16ToUtf8(c.utf16), c.utf8);
    }
    // One U+FFFD replaces each rejected byte, not each broken sequence: ED A0 80 gives three and
    // F4 90 80 80 gives four. Reading resumes at the very next byte, so C3 before a bracket does
    // not consume the bracket.
    const struct {
        const char* what;
        std::string bad;
        std::u16string read;
    } malformed[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated at the end", "a\xE7\x8A", u"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead then ascii", "\xC3(", u"\uFFFD("},
    };
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(java::utf8ToUtf16(c.bad), c.read);
    }
    // A surrogate without its partner, high or low, becomes U+FFFD, which is EF BF BD in UTF-8,
    // and its neighbour is kept.
    EXPECT_EQ(java::utf16ToUtf8(std::u16string{char16_t(0xD800), u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(java::utf16ToUtf8(std::u16string{u'x', char16_t(0xDC00)}), "x\xEF\xBF\xBD");
}

}  // namespace
