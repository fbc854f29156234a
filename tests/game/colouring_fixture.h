#pragma once

#include <string>

#include "level_fixture.h"
#include "scenes/play/color_page_selection.h"
#include "scenes/play/color_view.h"
#include "services/java_side_setup.h"

// Level 10 as a child plays it: the page picker, and the colouring scene a page opens.
class ColouringTest : public LevelTest {
protected:
    using Vec2 = engine::Vec2;

    // The picker started as the overlay starts a level, its pages and arrows in place.
    ColorPage_Selection* openPicker() {
        Selected_Level = 10;
        Replace_Level();
        h->wait(1.1);
        mark = h->mark();
        return picker();
    }
    ColorPage_Selection* picker() const { return Running<ColorPage_Selection>(); }
    Color_View* colouring() const { return Running<Color_View>(); }

    // Where a page of the picker shows now.
    Vec2 pageAt(int page) const { return worldOf(picker()->Page_Thumb[page]); }
    void tapPage(int page) {
        const Vec2 p = pageAt(page);
        h->tap(p.x, p.y);
    }
    // Opens an open page of the picker's first screen and waits until the colouring scene takes input.
    Color_View* openPage(int page) {
        tapPage(page);
        h->wait(2 + 1 + 3.05);
        mark = h->mark();
        return colouring();
    }

    // A finger down at `from`, along to `to` over `seconds`, and up there.
    void stroke(Vec2 from, Vec2 to, double seconds = 0.3) {
        h->down(from.x, from.y);
        player->Glide(from, to, seconds);
        h->up(to.x, to.y);
    }
    void tapAt(Vec2 p) { h->tap(p.x, p.y); }
    void earnReward() {
        Send_Reward_Callback("earned");
        h->frames(1);
    }

    // The values written to the settings since `since`, as "key=value".
    std::vector<std::string> settingsWritten(size_t since) const {
        std::vector<std::string> out;
        for (const auto& e : h->events("setting", since))
            out.push_back(e["key"].get<std::string>() + "=" + e["value"].dump());
        return out;
    }
};
