/*
 * Tests the text label: the look it is given reads back unchanged, its content size follows the
 * text and the outline, and a missing font does not stop it from working. Sizes are compared with
 * each other and not with fixed numbers, so the tests do not depend on the exact width of a
 * character.
 */
#include "engine/label.h"

#include "extras_fixture.h"

namespace {

using engine::Label;

using LabelTest = ExtrasTest;

TEST_F(LabelTest, KeepsItsLookAndShowsItsTextInTheDump) {
    Label* label = Label::createWithTTF("0%", "Round.ttf", 70);
    label->setName("Percent");
    label->setTextColor({233, 200, 71, 255});
    label->enableBold();
    label->enableOutline({142, 88, 28, 255}, 2);
    label->setPosition(320, 348);
    layer->addChild(label);
    // Changed after the label has joined the scene, so the dump must show the new text and not
    // "0%".
    label->setString("57%");

    EXPECT_EQ(label->getString(), "57%");
    EXPECT_EQ(label->getFontFile(), "Round.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 70);
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{233, 200, 71, 255}));
    EXPECT_TRUE(label->isBold());
    EXPECT_EQ(label->getOutlineColor(), (engine::Color4B{142, 88, 28, 255}));
    EXPECT_EQ(label->getOutlineWidth(), 2);
    const engine::Json entry = dumpEntry("Percent");
    EXPECT_EQ(entry["type"], "Label");
    EXPECT_EQ(entry["text"], "57%");
    EXPECT_EQ(entry["wx"], 320);
}

TEST_F(LabelTest, ContentSizeGrowsWithTextSizeLinesAndOutline) {
    Label* label = Label::createWithTTF("Tap", "Round.ttf", 60);
    const engine::Size one = label->getContentSize();
    EXPECT_GT(one.width, 0);
    label->setString("Tap on the Bubble");
    // 17 characters against 3 is a ratio of about 5.7, so a factor of 4 leaves room.
    EXPECT_GT(label->getContentSize().width, 4 * one.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, one.height);
    label->setString("Tap\non");
    // The width is that of the longest line, "Tap", and the height grows with the line count.
    EXPECT_FLOAT_EQ(label->getContentSize().width, one.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * one.height);
    label->setString("Tap");
    label->enableOutline({0, 0, 0, 255}, 3);
    // The outline of 3 is added on both sides, 2 * 3 = 6.
    EXPECT_FLOAT_EQ(label->getContentSize().width, one.width + 6);
    // Characters count, not bytes.
    label->disableOutline();
    // Four bytes but three characters, so as wide as "Tap".
    label->setString("T\xC3\xA4p");
    EXPECT_FLOAT_EQ(label->getContentSize().width, one.width);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), engine::Size(0, 0));
}

TEST_F(LabelTest, MissingFontIsReportedButTheLabelWorks) {
    h.allowMissingAssets();
    Label* label = Label::createWithTTF("Hi", "Nowhere.ttf", 40);
    layer->addChild(label);
    EXPECT_EQ(h.missingAssets(), std::vector<std::string>{"Nowhere.ttf"});
    EXPECT_EQ(label->getString(), "Hi");
    EXPECT_GT(label->getContentSize().width, 0);
}

}  // namespace
