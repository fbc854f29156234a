#pragma once

#include <string>

#include "engine/scene.h"

// The remote level configuration, read again each time the title screen is built: the level order
// (key 0), which levels are shown (key 2) and the ad-pacing delays (keys 3 and 4). It fills
// Level_Seq, Show_Lvl_Thumb, Total_Show_Lvl, Full_AD_Delay and Banner_AD_Delay; an order it cannot
// trust gives levels 1..9 in order, all shown. An invisible layer of the title screen.
//
// The values come from outside the game, so any length and any bytes are taken without harm: the
// entry arrays keep what fits and the rest is checked but not stored.
class FIR_CONFIG : public engine::Layer {
public:
    static FIR_CONFIG* create();

    // Reads the four remote values and fills the globals.
    void Firebase_Init();
    // Splits the shown flags into Flag_Item.
    void Split_Hide_Show_Lvl();
    // Checks the order and splits it into Order_Item; false when the order must give the defaults.
    bool Split_Value_Call();
    // Levels 1..9 in order, all shown; applied at most once per reader.
    void Default_Value_Show();

    const char* typeName() const override { return "FIR_CONFIG"; }

    static constexpr int kEntries = 50;  // index 0 unused

    std::string Order_Text;
    std::string Flag_Text;
    std::string Order_Item[kEntries];
    std::string Order_Copy[kEntries];
    std::string Rejected_Chars;
    std::string Flag_Item[kEntries];
    bool Defaults_Used = false;
    bool Char_Rejected = false;

protected:
    FIR_CONFIG() = default;

private:
    void Read_Delay(int key, float& delay, const char* what);
};
