/*
 * Taps and drags on a button through simulated touches and checks which phases its listener
 * receives and which touches fall through to the layer behind. The fixture records phases as words
 * in one list and counts the layer's touches separately, so a test can tell who got a touch. A
 * button that takes the touch at its start keeps it until release, wherever the finger goes.
 * Further cases change the button in mid-touch, remove it from its own call-back and read the
 * positions kept for each phase.
 */
#include "engine/ui_button.h"

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "extras_fixture.h"

namespace {

using engine::Button;
using engine::TouchEventType;

// Gives each phase a word so that a whole touch can be compared as one list of strings.
const char* name(TouchEventType t) {
    switch (t) {
        case TouchEventType::Began:
            return "began";
        case TouchEventType::Moved:
            return "moved";
        case TouchEventType::Ended:
            return "ended";
        case TouchEventType::Cancelled:
            return "cancelled";
    }
    // Reached only for a value that matches none of the enumerators.
    return "?";
}

class ButtonTest : public ExtrasTest {
protected:
    ButtonTest() { watchLayerTouches(); }

    // A 100 x 60 button centred on (320, 300) that records what it gets.
    Button* addButton(engine::Node* parent = nullptr) {
        // Without a parent the button goes on the test layer, at order 1. Its listener writes to
        // the fixture's list, so several buttons in one test would share that record.
        Button* b = Button::create("Btn.png", "Btn_Down.png", "Btn_Off.png");
        b->setPosition(320, 300);
        b->addTouchEventListener([this](engine::Ref*, TouchEventType t) { got.push_back(name(t)); });
        (parent ? parent : layer)->addChild(b, 1);
        return b;
    }

    std::vector<std::string> got;
};

using Strings = std::vector<std::string>;

TEST_F(ButtonTest, TapOnTheButtonIsItsOwnAndElsewhereTheLayers) {
    addButton();
    h.tap(320, 300);
    EXPECT_EQ(got, (Strings{"began", "ended"}));
    EXPECT_EQ(layerTouches, 0);
    // The button spans x 270 to 370 and y 270 to 330, edges included; x = 371 in the next tap is
    // the first whole point outside.
    h.tap(370, 330);  // the corner counts as inside
    EXPECT_EQ(got.size(), 4u);
    h.tap(371, 300);
    EXPECT_EQ(got.size(), 4u);
    EXPECT_EQ(layerTouches, 1);
}

TEST_F(ButtonTest, ReleaseOutsideCancelsAndMovesAreReported) {
    Button* b = addButton();
    h.down(320, 300);
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->getShownImage(), "Btn_Down.png");
    h.frames(1);
    // Beyond the right edge at 370: the highlight goes, but the button still gets the moves and
    // lights up again when the finger returns.
    h.move(500, 300);
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(b->getShownImage(), "Btn.png");
    h.move(330, 300);
    EXPECT_TRUE(b->isHighlighted());
    // The release point decides between ended and cancelled. The jump from 330 to 600 on release
    // adds no third "moved".
    h.up(600, 600);
    EXPECT_EQ(got, (Strings{"began", "moved", "moved", "cancelled"}));
    EXPECT_EQ(layerTouches, 0);  // the touch stayed the button's throughout
}

TEST_F(ButtonTest, HiddenOrDisabledButtonsLetTheTouchThrough) {
    struct Case {
        const char* what;
        // A plain function pointer is enough since the lambdas below capture nothing.
        void (*setUp)(Button*, engine::Node* holder);
    } cases[] = {
        {"hidden", [](Button* b, engine::Node*) { b->setVisible(false); }},
        {"parent hidden", [](Button*, engine::Node* holder) { holder->setVisible(false); }},
        {"disabled", [](Button* b, engine::Node*) { b->setEnabled(false); }},
        {"touch off", [](Button* b, engine::Node*) { b->setTouchEnabled(false); }},
        {"scaled to nothing", [](Button*, engine::Node* holder) { holder->setScale(0); }},
    };
    for (const auto& c : cases) {
        engine::Node* holder = engine::Node::create();
        layer->addChild(holder);
        Button* b = addButton(holder);
        c.setUp(b, holder);
        // Both records start afresh for each case, so the counts belong to this case alone.
        got.clear();
        layerTouches = 0;
        h.tap(320, 300);
        EXPECT_TRUE(got.empty()) << c.what;
        EXPECT_EQ(layerTouches, 1) << c.what;
        // Takes the button away too, so the next case has just one button at the tapped spot.
        holder->removeFromParent();
    }
}

TEST_F(ButtonTest, DisabledImageShowsAndDisablingMidTouchCancels) {
    Button* b = addButton();
    h.down(320, 300);
    b->setEnabled(false);
    EXPECT_EQ(b->getShownImage(), "Btn_Off.png");
    // The finger lifts inside the button, yet the touch counts as cancelled, and only once,
    // because the button was disabled while it was held.
    h.up(320, 300);
    EXPECT_EQ(got, (Strings{"began", "cancelled"}));
    b->setEnabled(true);
    h.tap(320, 300);
    EXPECT_EQ(got.back(), "ended");
}

TEST_F(ButtonTest, TouchComesBackWhenARemovedButtonIsAddedAgain) {
    // The counted reference keeps the button alive between its removal and its return to the
    // layer.
    engine::RefPtr<Button> b = addButton();
    b->removeFromParent();
    layer->addChild(b.get());
    b->setTouchEnabled(true);
    h.tap(320, 300);
    EXPECT_EQ(got, (Strings{"began", "ended"}));
}

TEST_F(ButtonTest, CallBackMayRemoveTheButton) {
    Button* b = addButton();
    b->addTouchEventListener([b](engine::Ref* sender, TouchEventType t) {
        EXPECT_EQ(sender, b);
        // Removal drops the parent's hold on the button while its own touch is still being
        // handled; the rest of the tap and two more frames must pass without trouble.
        if (t == TouchEventType::Began) b->removeFromParent();
    });
    h.tap(320, 300);
    h.frames(2);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(ButtonTest, EachPhaseKnowsWhereTheTouchBeganMovedAndEnded) {
    // Read inside the call-back, as a scene that drags the button along does.
    Button* b = addButton();
    std::vector<std::string> seen;
    b->addTouchEventListener([&](engine::Ref*, TouchEventType t) {
        auto at = [](engine::Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
        seen.push_back(std::string(name(t)) + " " + at(b->getTouchBeganPosition()) + " " +
                       at(b->getTouchMovePosition()) + " " + at(b->getTouchEndPosition()));
    });
    h.down(300, 290);
    h.frames(1);
    h.move(340, 310);
    h.move(500, 400);  // off the button: still its touch
    h.up(510, 420);
    h.down(320, 300);
    h.up(321, 301);
    // Each entry gives the began, move and end positions. A new touch sets all three, a move
    // updates the last two, and a release updates only the end, which is why the cancelled entry
    // keeps 500,400 beside 510,420.
    EXPECT_EQ(seen, (Strings{"began 300,290 300,290 300,290", "moved 300,290 340,310 340,310",
                             "moved 300,290 500,400 500,400", "cancelled 300,290 500,400 510,420",
                             "began 320,300 320,300 320,300", "ended 320,300 320,300 321,301"}));
}

TEST_F(ButtonTest, ImageLessFlippedButtonShowsInTheDump) {
    Button* b = Button::create();
    b->setName("Next_Btn");
    b->setFlippedX(true);
    b->setVisible(false);
    layer->addChild(b);
    // The entry is found although the button is hidden; without an image its name is empty and its
    // width 0.
    const engine::Json entry = dumpEntry("Next_Btn");
    EXPECT_EQ(entry["type"], "Button");
    EXPECT_EQ(entry["image"], "");
    EXPECT_EQ(entry["flipX"], true);
    EXPECT_EQ(entry["w"], 0);
}

}  // namespace
