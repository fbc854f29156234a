// The shape match: the dimmed toy room behind, the panel of pieces, the box of outlines, and the game.
#include "scenes/play/drag_and_match.h"

#include <string>

#include "engine/actions.h"
#include "engine/engine.h"
#include "scenes/skeleton_puppy.h"
#include "services/bridge_class.h"
#include "services/effects.h"
#include "services/game_state.h"
#include "services/hand_indication.h"

using namespace engine;

Scene* Drag_and_Match::createScene() { return Create_Scene<Drag_and_Match>(); }

Drag_and_Match::Drag_and_Match() {
    Tool_Scale = Item_Scale;
    Frame.pickUpSound = "Tap_Button.mp3";
    Frame.flyBackTime = 0.2f;
    Frame.hintDelay = 0.2f;
    Frame.progressBar = false;
    Frame.isSubScene = true;
}

bool Drag_and_Match::init() {
    if (!Begin_Frame(1, false, DNMV_Hand, DNMV_STN)) return false;

    // The toy room as it stood, under the dimmer; none of it takes a touch.
    Background = Add_Sprite(this, "MiniGame_View.jpg", {320, 568});
    Character_Skeleton = Add_Skeleton_Puppy(this, Character_No, {340, 251}, 0.8f, "idle_Normal");
    const float thumbX[kPieces + 1] = {0, 55, 159, 263, 363, 469, 578};
    for (int k = 1; k <= kPieces; ++k) {
        Toy_Thumb[k] = Add_Sprite(this, "TRV_Thumb_" + std::to_string(k) + ".png", {thumbX[k], 50});
        Toy_Thumb[k]->setScale(0.8f);
    }
    Black_Screen = Add_Sprite(this, "Black_Screen.png", {320, 568});

    Shape_Panel = Add_Sprite(this, "DNMV_Panel.png", {90, 465});
    Shape_Box = Add_Sprite(this, "DNMV_Box.png", {401, 465});
    const Vec2 pieces[kPieces + 1] = {
        {}, {90.45f, 684.9f}, {91.31f, 593.6f}, {88.75f, 501.44f}, {88.75f, 421.22f}, {87.04f, 337.6f}, {87.04f, 248}};
    const Vec2 outlines[kPieces + 1] = {{},
                                        {308.05f, 294.08f},
                                        {509.44f, 643.09f},
                                        {496.64f, 290.66f},
                                        {315.73f, 634.56f},
                                        {309.76f, 471.57f},
                                        {501.76f, 467.3f}};
    for (int k = 1; k <= kPieces; ++k) {
        const std::string n = std::to_string(k);
        Match_Piece[k] = Add_Sprite(this, "DNMV_Thumb_" + n + ".png", pieces[k]);
        Match_Piece[k]->setScale(0);
        Match_Piece[k]->setVisible(false);
        Shape_Outline[k] = Add_Sprite(this, "DNMV_Shape_" + n + ".png", outlines[k]);
    }

    Finish_Frame();
    Build_Steps();
    return true;
}

// The pieces pop in one after another.
void Drag_and_Match::Enter_Effect() {
    for (int k = 1; k <= kPieces; ++k) {
        Match_Piece[k]->runAction(Sequence::create(DelayTime::create(0.24f * static_cast<float>(k - 1)),
                                                   CallFunc::create([] { Play_Sound("Button_Scale.mp3"); }),
                                                   Show::create(), EaseBackOut::create(ScaleTo::create(0.24f, 1))));
    }
}

void Drag_and_Match::Build_Steps() { Steps = {Matching_Step()}; }

Drag_and_Match::Step Drag_and_Match::Matching_Step() {
    return {
        .enter = [this] { Tool_Indication(); },
        // Input comes back with every hint. The lowest unmatched piece pulses (one pulse more at each
        // hint) and the hand takes it to its outline.
        .pick_hint =
            [this] {
                Engine::current().events().setEnabled(true);
                for (int k = 1; k <= kPieces; ++k) {
                    if (Match_Piece[k]->getTag() != -1) continue;
                    Match_Piece[k]->runAction(
                        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 1))));
                    Hint()->OneWayMove(Match_Piece[k]->getPosition() + Vec2{0, 20}, Shape_Outline[k]->getPosition(),
                                       -180, 0, 0.5f, -1);
                    return;
                }
            },
        .began = [this] { Pick_Piece(); },
        // The piece rides 25 points above the finger.
        .follow =
            [this](Vec2 touch) {
                Active_Tool->setPosition(touch + Vec2{0, 25});
            },
        .moved = [this] { Shape_Action(); },
    };
}

void Drag_and_Match::Pick_Piece() {
    for (int k = 1; k <= kPieces; ++k) {
        Sprite* piece = Match_Piece[k];
        if (piece->getBoundingBox().containsPoint(Touch_Point) && piece->isVisible() && piece->getOpacity() == 255) {
            Selected_Piece = k;
            Click_Common_Action(piece, "DNMV_Use_" + std::to_string(k) + ".png", Touch_Point);
            return;
        }
    }
}

// A piece matches only its own outline, once the two centres are within 40 points in x and in y.
void Drag_and_Match::Shape_Action() {
    const int k = Selected_Piece;
    const auto square = [](const Rect& box) { return Rect{box.midX() - 20, box.midY() - 20, 40, 40}; };
    if (!square(Active_Tool->getBoundingBox()).intersectsRect(square(Shape_Outline[k]->getBoundingBox()))) return;

    // Let go where it is: the hints hide, the overlay's buttons come back.
    Reset_Began();
    // No touch until the next hint.
    Engine::current().events().setEnabled(false);
    BridgeClass::Vibrate(35);

    Sprite* outline = Shape_Outline[k];
    outline->stopAllActions();
    outline->setVisible(true);
    outline->setTag(1);
    outline->setTexture("DNMV_Use_" + std::to_string(k) + ".png");
    outline->runAction(Sequence::create(ScaleTo::create(0.15f, 0.95f, 1), ScaleTo::create(0.15f, 1, 0.95f),
                                        ScaleTo::create(0.15f, 0.95f, 1), ScaleTo::create(0.15f, 1, 0.95f),
                                        ScaleTo::create(0.15f, 1, 1)));
    Match_Piece[k]->setOpacity(0);
    Match_Piece[k]->setTag(1);
    Tool_Done_Particle(outline->getPosition());

    Active_Tool->setVisible(false);
    if (++Match_Count == kPieces) {
        After(1.0f, &Drag_and_Match::Tool_Entry_Exit);
    } else {
        After(0.5f, &Drag_and_Match::Tool_Indication);
    }
}

// The panel leaves, the finished picture moves to the middle, and the scene ends.
void Drag_and_Match::Steps_Done() {
    Engine::current().events().setEnabled(true);
    Play_Sound("Tool_Exit.mp3");
    Shape_Panel->runAction(MoveBy::create(0.5f, {-500, 0}));
    const auto shift = [] { return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.25f, {-80, 0})); };
    Shape_Box->runAction(shift());
    for (int k = 1; k <= kPieces; ++k) Shape_Outline[k]->runAction(shift());
    After(2.0f, &Drag_and_Match::View_Done);
}
