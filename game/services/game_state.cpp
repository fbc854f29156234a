/*
 * Defines the storage behind the shared game variables and gives each its load-time value. The
 * per-scene hand and overlay pointers come from one list of prefixes, which also drives the reset,
 * so both cover the same scenes. Reset_Game_State repeats the plain initial values by hand, so a
 * changed default has to be changed in both places.
 */
#include "services/game_state.h"

#include <algorithm>
#include <iterator>

int Selected_Level = 1;
int Click_LVL = 0;
int Character_No = 1;
int Selected_Pic = 1;
int Total_Level = 9;
int Total_Show_Lvl = 0;
int Show_Lvl_Thumb[kLevelArraySize] = {};
int Level_Seq[kLevelArraySize] = {};
bool PopupOpen = false;
int Direction = 1;
bool IS_Print = true;
bool Unlock_Item = false;
float Item_Scale = 0.6f;
float Check_Height = 0;
bool First_Time_Enter = false;
int Rate_CNT = 0;

bool IS_FULL_AD = false;
bool IS_BANNER_AD = false;
float Full_Ad_CNT = 0;
float Banner_Ad_CNT = 0;
float Full_AD_Delay = 0;
float Banner_AD_Delay = 0;

engine::Size Device_SIZE{0, 0};
float Max_ScaleX = 1;
float Max_ScaleY = 1;
float New_Max_ScaleX = 1;
float New_Max_ScaleY = 1;
float Max_Gap_WIDTH = 0;
float Max_Gap_HEIGHT = 0;
float New_Max_Gap_WIDTH = 0;
float New_Max_Gap_HEIGHT = 0;

// One prefix makes two pointers: X(BV) becomes BV_Hand and BV_STN, both null. The header declares
// them from its own run of prefixes, so a new scene must be added there and in the list below.
#define PUPPY_SCENE_GLOBALS(prefix)           \
    Hand_Indication* prefix##_Hand = nullptr; \
    Setting_Panel* prefix##_STN = nullptr;
// clang-format off
#define PUPPY_SCENE_GLOBAL_LIST(X) \
    X(BV) X(DOCTRV) X(HS) X(ZHS) X(DV) X(MV) X(MOMV1) X(MOMV11) X(MOMV2) X(MOMV21) X(MOMV22) X(PETV) X(JMV) \
    X(JMV1) X(EGV) X(HM) X(TRV) X(DNMV) X(PIANOV) X(PITV) X(PLYV) X(CV)
// clang-format on
PUPPY_SCENE_GLOBAL_LIST(PUPPY_SCENE_GLOBALS)
#undef PUPPY_SCENE_GLOBALS
Setting_Panel* MS_STN = nullptr;
// These two overlays have no matching hand, so they stand outside the list and are reset
// separately.
Setting_Panel* CPS_STN = nullptr;

void Reset_Game_State() {
    Selected_Level = 1;
    Click_LVL = 0;
    Character_No = 1;
    Selected_Pic = 1;
    Total_Level = 9;
    Total_Show_Lvl = 0;
    std::fill(std::begin(Show_Lvl_Thumb), std::end(Show_Lvl_Thumb), 0);
    std::fill(std::begin(Level_Seq), std::end(Level_Seq), 0);
    PopupOpen = false;
    Direction = 1;
    IS_Print = true;
    Unlock_Item = false;
    Item_Scale = 0.6f;
    Check_Height = 0;
    First_Time_Enter = false;
    Rate_CNT = 0;
    IS_FULL_AD = IS_BANNER_AD = false;
    Full_Ad_CNT = Banner_Ad_CNT = Full_AD_Delay = Banner_AD_Delay = 0;
    Device_SIZE = {0, 0};
    Max_ScaleX = Max_ScaleY = New_Max_ScaleX = New_Max_ScaleY = 1;
    Max_Gap_WIDTH = Max_Gap_HEIGHT = New_Max_Gap_WIDTH = New_Max_Gap_HEIGHT = 0;
#define PUPPY_RESET(prefix)  \
    prefix##_Hand = nullptr; \
    prefix##_STN = nullptr;
    // Only the pointers are cleared; the layers they pointed at are left alone.
    PUPPY_SCENE_GLOBAL_LIST(PUPPY_RESET)
#undef PUPPY_RESET
    MS_STN = CPS_STN = nullptr;
}
