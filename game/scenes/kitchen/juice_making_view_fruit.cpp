// The milkshake's fruit, in the order the child prepares it: two bananas (on the board, peeled, the
// peel to the side dish, cut, both halves into the jug), then two strawberries (on the board, cut,
// both halves into the jug). The steps of one fruit run again for the second.
#include "engine/actions.h"
#include "scenes/care/character_rig.h"
#include "scenes/kitchen/juice_making_view.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "services/effects.h"
#include "services/hand_indication.h"

using namespace engine;

namespace {

constexpr Vec2 kRaised{0, 10};
// Where the hand takes a half, and the jug's mouth that a half must reach.
constexpr Vec2 kJugHint{318, 845};
const Rect kJugMouth{248, 819, 100, 50};

bool Any_Tagged(const Sprite* const (&pair)[2], int tag) {
    return pair[0]->getTag() == tag || pair[1]->getTag() == tag;
}

}  // namespace

// What placing a plate fruit on the board shares for both kinds. While the board holds a fruit the
// plate's other one stays where it is: taken then, its drop would be refused and its number would
// already send the board fruit's halves to the wrong marks.
Activity_Frame::Step Juice_Making_View::Place_Step(const Pair& plate, Sprite* board, int& index,
                                                   const std::string& heldImage, void (Juice_Making_View::*drop)()) {
    return {
        .pick_hint =
            [this, &plate, board] {
                for (Sprite* fruit : plate) {
                    if (fruit->getTag() != -1) continue;
                    Hint_Drag(Position_In(this, fruit), board->getPosition() + kRaised);
                    return;
                }
            },
        .drop_hint = [this, board] { Hint_Tap(board->getPosition() + kRaised); },
        .began =
            [this, &plate, board, &index, heldImage] {
                if (board->getTag() != -1 || Fruit_Plate->getNumberOfRunningActions() > 0) return;
                for (int i = 0; i < 2; ++i) {
                    Sprite* fruit = plate[i];
                    if (!Touched(fruit) || !fruit->isVisible() || fruit->getTag() != -1) continue;
                    index = i + 1;
                    Pick_Up(fruit, heldImage);
                    return;
                }
            },
        .moved = [this, drop] { (this->*drop)(); },
    };
}

void Juice_Making_View::Fruit_Placed(Sprite* board, Sprite* plateFruit) {
    Reset_Began();
    Play_Sound("Put_Sfx.mp3");
    board->setTag(1);
    plateFruit->setTag(1);
    Active_Tool->setVisible(false);
    board->setVisible(true);
    Jelly_effect(board, 0, 1);
    Tool_Done_Particle(board->getPosition());
    After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
}

Activity_Frame::Step Juice_Making_View::Knife_Comes_Step(Sprite* knife) {
    return {.enter = [this, knife] {
        Slide_In(knife, 0, {1000, 0});
        After(1.1f, &Juice_Making_View::Tool_Entry_Exit);
    }};
}

Activity_Frame::Step Juice_Making_View::Knife_Step(Sprite* knife, void (Juice_Making_View::*cut)()) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this, knife] {
                Hint_Drag(knife->getPosition() + Vec2{0, 20}, knife->getPosition() + Vec2{0, -20}, -90);
            },
        // Nothing is picked up: the finger on the knife holds it, and the overlay stays as it is.
        .began =
            [this, knife] {
                if (!Touched(knife) || !knife->isVisible()) return;
                Tool_Busy = true;
                Hide_Hints();
                Play_Sound("Tap_Button.mp3");
                Knife_Start = Touch_Point;
            },
        .moved =
            [this, cut] {
                if (Knife_Start.y - Touch_Point.y >= 20) (this->*cut)();
            },
    };
}

void Juice_Making_View::Cut(Sprite* knife, const Pair& halves, Sprite* whole) {
    Reset_Began();
    Play_Sound("snd_knife_select.mp3");
    knife->runAction(Sequence::create(MoveBy::create(0.5f, {0, -50}), CallFunc::create([&halves, whole] {
                                          for (Sprite* half : halves) half->setVisible(true);
                                          whole->setVisible(false);
                                      }),
                                      Hide::create(), DelayTime::create(0.2f),
                                      CallFunc::create([this] { Tool_Entry_Exit(); })));
}

Activity_Frame::Step Juice_Making_View::Halves_Step(const Pair& halves, const std::string& heldImage, int& index,
                                                    void (Juice_Making_View::*drop)()) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint =
            [this, &halves] {
                for (Sprite* half : halves) {
                    if (!half->isVisible()) continue;
                    Hint_Drag(half->getPosition() + kRaised, kJugHint);
                    return;
                }
            },
        .drop_hint = [this] { Hint_Tap(kJugHint); },
        .began =
            [this, &halves, &index, heldImage] {
                for (int h = 0; h < 2; ++h) {
                    Sprite* half = halves[h];
                    if (!Touched(half) || half->getNumberOfRunningActions() > 0 || !half->isVisible() ||
                        half->getTag() != -1)
                        continue;
                    index = h + 1;
                    Pick_Up(half, Format_Name(heldImage, h + 1));
                    return;
                }
            },
        .moved = [this, drop] { (this->*drop)(); },
    };
}

void Juice_Making_View::Drop_Half(const Pair& halves, const Marks& marks, Sprite* const (&jug)[2][2], int fruit,
                                  int half, void (Juice_Making_View::*in)()) {
    // A finger that came from a knife still moving holds nothing, and no half is dropped for it.
    if (Held_Thumb() != halves[half - 1]) return;
    Sprite* mark = marks[fruit - 1][half - 1];
    if (mark->getTag() != -1 || !kitchen::Drop_Box(Active_Tool).intersectsRect(kJugMouth)) return;
    Reset_Began();
    Play_Sound("item_back_to_place.mp3");
    mark->setTag(1);
    Active_Tool->setVisible(false);
    jug[fruit - 1][half - 1]->runAction(Sequence::create(Show::create(), MoveBy::create(0.5f, {0, -130}),
                                                         CallFunc::create([this, in] { (this->*in)(); })));
}

void Juice_Making_View::Half_In(const Pair& plate, const Pair& boardHalves, const Marks& marks, int fruit, int loopTo) {
    Tool_Done_Particle({314, 751});
    const Pair& fruitMarks = marks[fruit - 1];
    if (fruitMarks[0]->getTag() == 1 && fruitMarks[1]->getTag() == 1) {
        if (!(plate[0]->getTag() == 1 && plate[1]->getTag() == 1) && Tool_Step != loopTo) {
            // The steps of this fruit again, for the other one; the guide's count keeps growing.
            Loop_Offset_ += Tool_Step - loopTo + 1;
            Tool_Step = loopTo;
        }
        After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
        return;
    }
    if (boardHalves[0]->isVisible() || boardHalves[1]->isVisible()) After(0.2f, &Juice_Making_View::Tool_Indication);
}

// The bananas. The board slides in with the plate for the first; for the second it is made ready.

Activity_Frame::Step Juice_Making_View::Place_Banana_Step() {
    Step step = Place_Step(Plate_Banana, Board_Banana, Plate_Banana_Index, "JMV_Banana_Use.png",
                           &Juice_Making_View::Banana_Action);
    step.enter = [this] {
        if (Any_Tagged(Plate_Banana, 1)) {
            Banana_Board_Ready();
            Tool_Indication();
            return;
        }
        Slide_In(Chopping_Board, 0, {1000, 0});
        Slide_In(Fruit_Plate, 1.1f, {-1000, 0});
        After(2.2f, &Juice_Making_View::Tool_Indication);
    };
    return step;
}

void Juice_Making_View::Banana_Board_Ready() {
    Banana_Peel->setTag(-1);
    Banana_Peel->setPosition(171, 527);
    Banana_Peel->setVisible(false);
    Board_Banana->setTag(-1);
    Board_Banana->setTexture("JMV_Banana_Use.png");
    Banana_Knife->setPosition(-795, 502);
    Banana_Knife->setVisible(false);
    Banana_Cut_Done = 0;
}

void Juice_Making_View::Banana_Action() {
    if (Board_Banana->getTag() != -1 ||
        !kitchen::Drop_Box(Active_Tool).intersectsRect(kitchen::Centre_Square(Board_Banana)))
        return;
    Fruit_Placed(Board_Banana, Plate_Banana[Plate_Banana_Index - 1]);
}

// The peel: a tap turns the banana over and its peel comes off.

Activity_Frame::Step Juice_Making_View::Peel_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this] { Hint_Tap(Board_Banana->getPosition() + kRaised); },
        .began =
            [this] {
                if (Touched(Board_Banana) && Board_Banana->getNumberOfRunningActions() == 0 &&
                    Board_Banana->getTag() == 1)
                    Peel_Banana();
            },
    };
}

void Juice_Making_View::Peel_Banana() {
    Hide_Hints();
    Play_Sound("Tap_Button.mp3");
    Board_Banana->setTag(2);
    auto* peelOff = CallFunc::create([this] {
        Tool_Sound_Id = Play_Sound("banna_peel_Tap.mp3");
        Board_Banana->setTexture("JMV_Banana_WOP.png");
        Banana_Peel->setVisible(true);
        // The peel rises above the banana and pulses until it is taken to the dish.
        Banana_Peel->runAction(Sequence::create(MoveBy::create(0.5f, {0, 80}),
                                                CallFunc::create([this] { Scale_In_out(Banana_Peel, 0, -1); })));
    });
    auto* peeled = CallFunc::create([this] {
        Tool_Done_Particle(Board_Banana->getPosition());
        After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
    });
    Board_Banana->runAction(Sequence::create(RotateTo::create(0.3f, -90), peelOff, DelayTime::create(0.5f),
                                             RotateTo::create(0.3f, 0), peeled));
}

// The peel to the side dish, which slides in for it, empty each time.

Activity_Frame::Step Juice_Making_View::Peel_To_Dish_Step() {
    return {
        .enter =
            [this] {
                Plate_Entry_Exit();
                After(1.1f, &Juice_Making_View::Tool_Indication);
            },
        .pick_hint = [this] { Hint_Drag(Banana_Peel->getPosition() + kRaised, Side_Dish->getPosition() + kRaised); },
        .drop_hint = [this] { Hint_Tap(Side_Dish->getPosition() + kRaised); },
        .began =
            [this] {
                if (!Touched(Banana_Peel) || Banana_Peel->getTag() != -1 || Side_Dish->getNumberOfRunningActions() > 0)
                    return;
                Pick_Up(Banana_Peel, "JMV_Banana_Peel.png");
                // The peel hangs from the finger.
                Active_Tool->setAnchorPoint({0.5f, 1});
            },
        .moved = [this] { BananaPeel_Action(); },
    };
}

void Juice_Making_View::BananaPeel_Action() {
    if (Banana_Peel->getTag() != -1 ||
        !kitchen::Drop_Box(Active_Tool).intersectsRect(kitchen::Centre_Square(Side_Dish)))
        return;
    Reset_Began();
    Play_Sound("Put_Sfx.mp3");
    Banana_Peel->setTag(1);
    // The pulse stops wherever it is; the peel is whole again for the next banana.
    Banana_Peel->stopAllActions();
    Banana_Peel->setScale(1);
    Active_Tool->setVisible(false);
    Dish_Peel->setVisible(true);
    Tool_Done_Particle(Side_Dish->getPosition() + Vec2{0, 50});
    After(0.5f, &Juice_Making_View::Tool_Entry_Exit);
}

void Juice_Making_View::Plate_Entry_Exit() {
    if (Side_Dish->getName() != "CLOSE") {
        Side_Dish->setName("CLOSE");
        Play_Sound("PanelOut.mp3");
        Side_Dish->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(1, {1000, 0})), Hide::create()));
        return;
    }
    Dish_Peel->setVisible(false);
    Side_Dish->setName("OPEN");
    Play_Sound("PanelIn.mp3");
    Side_Dish->setVisible(true);
    Side_Dish->runAction(EaseBackOut::create(MoveBy::create(1, {-1000, 0})));
}

// The knife: the dish leaves with the peel and the knife slides in; a swipe down cuts the banana.

Activity_Frame::Step Juice_Making_View::Banana_Knife_Step() {
    return {.enter = [this] {
        Plate_Entry_Exit();
        Slide_In(Banana_Knife, 1.1f, {1000, 0});
        After(2.2f, &Juice_Making_View::Tool_Entry_Exit);
    }};
}

void Juice_Making_View::Knife_Move() {
    if (Banana_Cut_Done) return;
    Banana_Cut_Done = 1;
    Cut(Banana_Knife, Board_Banana_Half, Board_Banana);
}

// The banana halves into the jug, in either order; they land in the jug slots of the banana taken.

Activity_Frame::Step Juice_Making_View::Banana_Halves_Step() {
    return Halves_Step(Board_Banana_Half, "JMV_Banana_Part_2_%d.png", Banana_Half_Index,
                       &Juice_Making_View::Banana_Part_Action);
}

void Juice_Making_View::Banana_Part_Action() {
    Drop_Half(Board_Banana_Half, Banana_Half_Mark, Jug_Banana_Half, Plate_Banana_Index, Banana_Half_Index,
              &Juice_Making_View::Banana_Half_In);
}

void Juice_Making_View::Banana_Half_In() {
    Half_In(Plate_Banana, Board_Banana_Half, Banana_Half_Mark, Plate_Banana_Index, 0);
}

// The plate leaves (empty after the bananas, and again after the strawberries).

Activity_Frame::Step Juice_Making_View::Plate_Leaves_Step() {
    return {.enter = [this] {
        kitchen::Glide_Out(Fruit_Plate, 0, {1000, 0});
        After(1.1f, &Juice_Making_View::Tool_Entry_Exit);
    }};
}

// The strawberries: the plate comes back with them; for the second the board is made ready.

Activity_Frame::Step Juice_Making_View::Place_Strawberry_Step() {
    Step step = Place_Step(Plate_Strawberry, Board_Strawberry, Plate_Strawberry_Index, "JMV_Strawbery_Use.png",
                           &Juice_Making_View::Strawbery_Action);
    step.enter = [this] {
        if (Any_Tagged(Plate_Strawberry, 1)) {
            Strawberry_Board_Ready();
            Tool_Indication();
            return;
        }
        Fruit_Plate->setPosition(1520, 477);
        for (Sprite* strawberry : Plate_Strawberry) strawberry->setVisible(true);
        Slide_In(Fruit_Plate, 0, {-1000, 0});
        After(2.2f, &Juice_Making_View::Tool_Indication);
    };
    return step;
}

void Juice_Making_View::Strawberry_Board_Ready() {
    Board_Strawberry->setTag(-1);
    Strawberry_Knife->setPosition(-798, 495);
    Strawberry_Knife->setVisible(false);
    Strawberry_Cut_Done = 0;
}

void Juice_Making_View::Strawbery_Action() {
    if (Board_Strawberry->getTag() != -1 ||
        !kitchen::Drop_Box(Active_Tool).intersectsRect(kitchen::Centre_Square(Board_Strawberry)))
        return;
    Fruit_Placed(Board_Strawberry, Plate_Strawberry[Plate_Strawberry_Index - 1]);
}

Activity_Frame::Step Juice_Making_View::Strawberry_Knife_Step() { return Knife_Comes_Step(Strawberry_Knife); }

void Juice_Making_View::Knife1_Move() {
    if (Strawberry_Cut_Done) return;
    Strawberry_Cut_Done = 1;
    Cut(Strawberry_Knife, Board_Strawberry_Half, Board_Strawberry);
}

Activity_Frame::Step Juice_Making_View::Strawberry_Halves_Step() {
    return Halves_Step(Board_Strawberry_Half, "JMV_Strawbery_Part_2_%d.png", Strawberry_Half_Index,
                       &Juice_Making_View::Strawbery_Part_Action);
}

void Juice_Making_View::Strawbery_Part_Action() {
    Drop_Half(Board_Strawberry_Half, Strawberry_Half_Mark, Jug_Strawberry_Half, Plate_Strawberry_Index,
              Strawberry_Half_Index, &Juice_Making_View::Strawberry_Half_In);
}

void Juice_Making_View::Strawberry_Half_In() {
    Half_In(Plate_Strawberry, Board_Strawberry_Half, Strawberry_Half_Mark, Plate_Strawberry_Index, 7);
}
