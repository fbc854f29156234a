#include "level_script.h"
#include "scenes/play/color_page_selection.h"
#include "scenes/play/color_view.h"
#include "shell/setting_panel.h"

namespace {

using engine::Vec2;

// The committed script that plays the colouring book in the headless runner: from start-up through
// the menus into the bath, through its previous-level control to the page picker, a locked page
// bought with a reward, a stroke, the eraser, the reset, a smaller brush and another pencil, and the
// back arrow to the picker: `scripts/headless scripts/colouring.script`.
class ColouringScriptTest : public LevelScriptTest {
protected:
    template <class L>
    static L* Running(harness::Player_Driver& d) {
        engine::Scene* scene = d.runningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<L*>(scene->getChildren().front().get()) : nullptr;
    }
    // The scene of class L once it runs and takes touches; null if it does not within 10 s.
    template <class L>
    static L* Settled(harness::Level_Player& player) {
        player.Wait_For(
            [&] {
                const L* layer = Running<L>(player.driver());
                return layer && !layer->Guide_Settling();
            },
            10);
        L* layer = Running<L>(player.driver());
        return layer && !layer->Guide_Settling() ? layer : nullptr;
    }
    static Vec2 World_Of(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    static bool Play(harness::Level_Player& player) {
        auto& d = dynamic_cast<Script_Driver&>(player.driver());
        d.frames(90);  // the bath has come in
        if (!BV_STN) return false;
        d.tap(World_Of(BV_STN->Previous_Btn));
        ColorPage_Selection* picker = Settled<ColorPage_Selection>(player);
        if (!picker) return false;
        d.tap(World_Of(picker->Page_Thumb[2]));
        // The reward comes a second after the ad was asked for, as in the desktop player, which can
        // then play these touches too (scripts/play --input); and the scene is given half a second
        // more before the first stroke.
        d.frames(60);
        d.run("reward earned");
        Color_View* view = Settled<Color_View>(player);
        if (!view) return false;
        d.frames(30);

        auto stroke = [&](Vec2 from, Vec2 to) {
            d.down(from);
            player.Glide(from, to, 0.5);
            d.up(to);
            d.frames(20);
        };
        stroke({150, 600}, {450, 620});
        d.tap(World_Of(view->Eraser_Btn));
        stroke({300, 680}, {300, 540});
        d.frames(40);
        d.tap(World_Of(view->Reset_Btn));
        d.frames(60);
        d.tap(view->Size_Btn->convertToWorldSpace(view->Size_Icon[1]->getPosition()));
        const engine::Button* pencil = view->Pencil_Btn[5];
        d.tap(pencil->getParent()->convertToWorldSpace(pencil->getPosition() + Vec2{0, 60}));
        stroke({200, 400}, {440, 420});
        if (view->Colour_Index != 5 || view->Size_Index != 1 || view->Paint_Texture->drawCount() == 0) return false;
        d.tap(World_Of(view->Back_Btn));
        return Settled<ColorPage_Selection>(player) != nullptr;
    }

    static void Expect_The_Play_Ended_In_The_Picker(const std::string& trace) {
        ColorPage_Selection* picker = CPS_STN ? dynamic_cast<ColorPage_Selection*>(CPS_STN->getParent()) : nullptr;
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->Page_Thumb[2]->getTag(), 1);
        EXPECT_NE(trace.find(R"("key":"Color_Page_Lock_2","value":1)"), std::string::npos);
        const size_t bath = trace.find(R"("name":"Bath_View")");
        const size_t pickerIn = trace.find(R"("name":"ColorPage_Selection")", bath);
        const size_t page = trace.find(R"("name":"Color_View")", pickerIn);
        EXPECT_NE(trace.find(R"("name":"ColorPage_Selection")", page), std::string::npos);
        EXPECT_EQ(trace.find("asset-missing"), std::string::npos);
    }
};

TEST_F(ColouringScriptTest, ARecordedPlayReplaysToTheSameEnd) {
    const std::string recorded = record(1, Play);
    trace.str("");
    std::istringstream in(recorded);
    replay(in, "recorded", [&] { Expect_The_Play_Ended_In_The_Picker(trace.str()); });
    keepIfAsked("colouring.script",
                "The colouring book played through touches alone: from start-up through the menus into the bath,\n"
                "# through its previous-level control to the page picker, a locked page bought with a reward, a\n"
                "# stroke, the eraser, the reset, a smaller brush and another pencil, and back to the picker.",
                recorded);
}

TEST_F(ColouringScriptTest, TheKeptScriptPlaysFromStartUpThroughThePickerAndAPageBackToThePicker) {
    std::ifstream in(scriptPath("colouring.script"));
    ASSERT_TRUE(in) << "no colouring.script";
    replay(in, "colouring.script", [&] { Expect_The_Play_Ended_In_The_Picker(trace.str()); });
}

}  // namespace
