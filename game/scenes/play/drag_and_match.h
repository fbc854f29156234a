#pragma once

#include "engine/scene.h"
#include "engine/sprite.h"
#include "scenes/activity_frame.h"
#include "scenes/play/mini_game_pop.h"

namespace skeleton {
class SkeletonAnimation;
}

// The toy room's shape match: over a dimmed copy of the toy room, the child drags six pieces from a
// panel onto their six outlines in a box, each only onto its own. After the sixth the panel leaves,
// the picture moves to the middle, the big burst plays and the scene pops back to the toy room.
//
// One step holds the whole game: the hint always names the lowest unmatched piece, and each match
// counts in Match_Count; the frame's step counter ends the game after the sixth.
class Drag_and_Match : public Activity_Frame {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Drag_and_Match"; }

    static constexpr int kPieces = 6;

    engine::Sprite* Toy_Thumb[kPieces + 1] = {};  // 1..6, the toy room's row, behind the dimmer
    skeleton::SkeletonAnimation* Character_Skeleton = nullptr;
    engine::Sprite* Black_Screen = nullptr;
    engine::Sprite* Shape_Box = nullptr;
    engine::Sprite* Shape_Panel = nullptr;
    engine::Sprite* Shape_Outline[kPieces + 1] = {};  // 1..6; tag -1 until matched, then 1
    engine::Sprite* Match_Piece[kPieces + 1] = {};    // 1..6; tag -1 and opaque until matched
    int Selected_Piece = 1;
    int Match_Count = 0;

    // Every match is a step further.
    int Guide_Step() const override { return Tool_Step + Match_Count; }

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Drag_and_Match();
    bool init();

    void Enter_Effect() override;
    void Build_Steps();
    Step Matching_Step();
    void Pick_Piece();
    void Shape_Action();
    void Steps_Done() override;
    void Finish_Sub_Scene() override { Leave.Pop(); }

private:
    Mini_Game_Pop Leave;
};
