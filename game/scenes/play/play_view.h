#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "scenes/activity_layer.h"
#include "scenes/play_guide.h"
#include "skeleton/skeleton_animation.h"

// Level 9, the playground: free play with no steps and no end. A world 5963 points wide scrolls
// under the screen, by the finger or by the two arrows, past seven rides: swing, slide, jump rope,
// merry-go-round, seesaw, trampoline and bubble machine. The puppy stays at its place and walks on
// the spot while the world moves. Dropped on a ride's free seat while the world is still, it rides
// and comes home; dropped anywhere else it slides home. The hint points from the puppy to the ride
// whose station the view has stopped at. The child leaves through the overlay or the back key.
//
// play_view.cpp builds the scene and runs the free play (the world, the arrows, the stations, the
// puppy, the ride test and the way home); play_view_rides.cpp holds the seven rides, their scenery,
// riders and animations; play_view_guide.cpp tells a player what the child may do next.
class Play_View : public Activity_Layer, public Play_Guide {
public:
    static engine::Scene* createScene();
    const char* typeName() const override { return "Play_View"; }

    static constexpr int kRides = 7;
    static constexpr float kWorldWidth = 5963;
    static constexpr engine::Vec2 kHome{150, 10};

    // --- the world; arrays by ride (or tile, part, basket) number keep index 0 unused
    engine::ScrollView* World_Scroll = nullptr;
    // The world's inner container, which everything in the world hangs on.
    engine::Node* World() const { return World_Scroll->getInnerContainer(); }
    engine::Sprite* World_Tile[8] = {};
    engine::Sprite* Edge_Tile_Left = nullptr;
    engine::Sprite* Edge_Tile_Right = nullptr;
    // Drop targets only: tag -1 while the ride is free, 1 while it runs.
    engine::Button* Ride_Seat[kRides + 1] = {};
    // The puppy as each ride shows it while it runs (the bubble machine's sits in its hidden bubble).
    engine::Node* Ride_Rider[kRides + 1] = {};

    // --- the rides' scenery
    engine::Sprite* Swing_Part[6] = {};
    engine::Sprite* Slide_Part[3] = {};
    engine::Sprite* Jump_Part[3] = {};
    engine::Sprite* MaryGo_Part[3] = {};
    engine::Sprite* MaryGo_Basket[5] = {};
    engine::Sprite* MaryGo_Picture[5] = {};
    engine::Sprite* MaryGo_Basket_Front[5] = {};
    engine::Sprite* Seesaw_Part[4] = {};
    skeleton::SkeletonAnimation* Seesaw_Partner = nullptr;
    engine::Sprite* Trampoline_Mat = nullptr;
    engine::Sprite* Trampoline_Front = nullptr;
    engine::Sprite* Generator_Part[4] = {};

    // --- the puppy and the controls
    // Only its skeleton child is seen; the name says which animation the puppy shows.
    engine::Button* Character_Button = nullptr;
    std::string Character_Image;
    skeleton::SkeletonAnimation* Character_Skeleton = nullptr;
    engine::MenuItemImage* Left_Arrow = nullptr;
    engine::MenuItemImage* Right_Arrow = nullptr;
    engine::Menu* Arrow_Menu = nullptr;
    // Its tag is 2 once the intro is over; scroll events count only from then on.
    engine::Sprite* Intro_Flag = nullptr;
    // Runs the wait between a ride's start and its animation, which must not keep the scene busy.
    engine::Button* Ride_Timer = nullptr;

    // --- state
    int Hint_Ride = 1;
    float Last_Percent = 0;
    engine::Rect Ride_Rect[kRides + 1] = {};
    unsigned Ride_Sound_Id = 0;
    engine::Vec2 Touch_Point{0, 0};
    // Whether the finger holds the puppy: a press the puppy took, until its release.
    bool Puppy_Held = false;
    // Rides the puppy came home from.
    int Rides_Done = 0;

    // The scroll percentages, bounds included, at which the view stands at ride `ride`'s station.
    struct Window {
        float from, to;
    };
    static Window Station_Window(int ride);
    // Whether the scene layer itself runs an action: the arrows and the scroll events wait then.
    bool Busy() const;

    // --- what a player reads
    Hand_Indication* Guide_Hint() const override { return Hint(); }
    Setting_Panel* Guide_Overlay() const override { return Overlay(); }
    // The rides played so far.
    int Guide_Step() const override { return Rides_Done; }
    bool Guide_Holding() const override { return Puppy_Held; }
    // The intro, a scroll, a ride, the way home or input off: nothing the child does counts then.
    bool Guide_Settling() const override;
    // The hint says where the puppy goes; the guide says nothing more.
    std::optional<engine::Vec2> Guide_Aim() const override { return std::nullopt; }

protected:
    template <class L>
    friend engine::Scene* Create_Scene();
    Play_View() = default;
    bool init();

    // The world and its rides
    void Build_World();
    void Build_Swing();
    void Build_Slide();
    void Build_Jump_Rope();
    void Build_Merry_Go_Round();
    void Build_Seesaw();
    void Build_Trampoline();
    void Build_Bubble_Machine();
    engine::Button* Add_Seat(int ride, engine::Vec2 at, int z, float scale, engine::Vec2 anchor);
    skeleton::SkeletonAnimation* Add_Rider(engine::Node* parent, engine::Vec2 at, float scale, int z = 0);
    void Character_Create();
    void Arrows_Create();

    // Free play
    void Enter_Effect();
    void Walk_In();
    void ScrollCallback(engine::Ref* sender, engine::ScrollEventType type);
    void LeftClick(engine::Ref* sender);
    void RightClick(engine::Ref* sender);
    void Arrow_Scroll(engine::MenuItemImage* arrow, float step, float facing);
    void Scroll_Current_Pos();
    void Tool_Indication();
    void Schedule_Indication(float seconds);
    void Touch_Enable();
    void Arrows_Enabled(bool on);
    void Walk();
    void Face(float xScale);
    void Rest_Happy();
    // Where the world's container point `p` lies in the layer.
    engine::Vec2 World_To_Layer(engine::Vec2 p) const;

    // The puppy
    void Charcter_Click(engine::Ref* sender, engine::TouchEventType type);
    void Check_Level_Call();
    void Start_Ride(int ride);
    void Slide_Home();
    void Reset_Game();
    void Return_Reaction();
    void Play_Funny_Sound();

    // The rides' animations, run by Ride_Timer after each ride's wait
    void Swing_Ride();
    void Slide_Ride();
    void Jump_Rope_Ride();
    void Merry_Go_Round_Ride();
    void Seesaw_Ride();
    void Trampoline_Ride();
    void Bubble_Ride();
    // Puts back what a ride moved that its own motions do not end with.
    void Restore_Rides();

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
};
