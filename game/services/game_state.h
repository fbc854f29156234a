#pragma once

#include "engine/geometry.h"

class Hand_Indication;
class Setting_Panel;

// Process-wide game state: plain variables every scene reads and writes on the main thread. They
// keep their values across launches in one process; nothing resets them but the tests.

extern int Selected_Level;  // -1 title, 0 puppy and level screens, 1..10 a level
extern int Click_LVL;       // 1-based position in Show_Lvl_Thumb of the level being played
extern int Character_No;    // the chosen puppy, 1..4
extern int Selected_Pic;    // the chosen colouring page, 1..16
extern int Total_Level;     // levels the remote order may name
extern int Total_Show_Lvl;  // valid entries of Show_Lvl_Thumb
constexpr int kLevelArraySize = 15;
extern int Show_Lvl_Thumb[kLevelArraySize];  // 1-based; element 0 unused
extern int Level_Seq[kLevelArraySize];       // 1-based; element 0 unused
extern bool PopupOpen;
extern int Direction;  // overlay top-bar layout, 1..4
extern bool IS_Print;  // the overlay logs the level's analytics events
extern bool Unlock_Item;
extern float Item_Scale;
extern float Check_Height;
extern bool First_Time_Enter;
extern int Rate_CNT;

// Ad pacing.
extern bool IS_FULL_AD;
extern bool IS_BANNER_AD;
extern float Full_Ad_CNT;
extern float Banner_Ad_CNT;
extern float Full_AD_Delay;
extern float Banner_AD_Delay;

// Layout globals, written at launch.
extern engine::Size Device_SIZE;
extern float Max_ScaleX;
extern float Max_ScaleY;
extern float New_Max_ScaleX;
extern float New_Max_ScaleY;
extern float Max_Gap_WIDTH;
extern float Max_Gap_HEIGHT;
extern float New_Max_Gap_WIDTH;
extern float New_Max_Gap_HEIGHT;

// Each scene's hint layer and overlay; children of the scene's layer, not owned here.
#define PUPPY_SCENE_GLOBALS(prefix)        \
    extern Hand_Indication* prefix##_Hand; \
    extern Setting_Panel* prefix##_STN;
PUPPY_SCENE_GLOBALS(BV)
PUPPY_SCENE_GLOBALS(DOCTRV)
PUPPY_SCENE_GLOBALS(HS)
PUPPY_SCENE_GLOBALS(ZHS)
PUPPY_SCENE_GLOBALS(DV)
PUPPY_SCENE_GLOBALS(MV)
PUPPY_SCENE_GLOBALS(MOMV1)
PUPPY_SCENE_GLOBALS(MOMV11)
PUPPY_SCENE_GLOBALS(MOMV2)
PUPPY_SCENE_GLOBALS(MOMV21)
PUPPY_SCENE_GLOBALS(MOMV22)
PUPPY_SCENE_GLOBALS(PETV)
PUPPY_SCENE_GLOBALS(JMV)
PUPPY_SCENE_GLOBALS(JMV1)
PUPPY_SCENE_GLOBALS(EGV)
PUPPY_SCENE_GLOBALS(HM)
PUPPY_SCENE_GLOBALS(TRV)
PUPPY_SCENE_GLOBALS(DNMV)
PUPPY_SCENE_GLOBALS(PIANOV)
PUPPY_SCENE_GLOBALS(PITV)
PUPPY_SCENE_GLOBALS(PLYV)
PUPPY_SCENE_GLOBALS(CV)
#undef PUPPY_SCENE_GLOBALS
extern Setting_Panel* MS_STN;
extern Setting_Panel* CPS_STN;

// Puts every global back to the value it has when the library loads, as for a new process.
// Tests call it between cases; the game never does.
void Reset_Game_State();
