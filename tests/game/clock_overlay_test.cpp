#include <string>
#include <vector>

#include "game_fixture.h"
#include "scenes/care/clock_overlay.h"

namespace {

using engine::Vec2;

constexpr double kFrame = 1.0 / 60;

class ClockOverlayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        layer = runFixtureScene(h);
    }

    // Simulated time of the first sound event of `file` since `since` (a "sound-stop" when `file` is
    // empty), -1 if none.
    double soundAt(const std::string& file, size_t since) const {
        for (size_t i = since; i < h.trace().size(); ++i) {
            const engine::Json& e = h.trace()[i];
            if (file.empty() ? e["ev"] == "sound-stop" : (e["ev"] == "sound" && e["file"] == file))
                return e["t"].get<double>();
        }
        return -1;
    }
    harness::Harness h{options()};
    engine::Layer* layer = nullptr;
};

// The two ways the clock is used: the hair salon's (the dial rises away, the dimmer fades over 3 s)
// and the oil recipes' (the dial hides and the scene waits a second; the dimmer fades over 2.7 s;
// the alarm's id is kept; the dial pops in).
TEST_F(ClockOverlayTest, TheTimelineFromEnterToFinishInBothOfItsForms) {
    struct Case {
        const char* name;
        Clock_Options::Leave leave;
        float fadeOut;
        bool popIn, keepAlarmId;
        double finishAt, clearAt;
        Vec2 dialAtEnd;
    };
    const Case cases[] = {
        {"rises away", Clock_Options::Leave::Rise, 3, false, false, 7.92, 11.1, {320, 1318}},
        {"hides and waits", Clock_Options::Leave::Hide, 2.7f, true, true, 8.42, 10.8, {320, 818}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned toolSoundId = 0;
        std::vector<std::string> calls;
        Clock_Overlay clock;
        Clock_Options options;
        options.leave = c.leave;
        options.dimmerFadeOut = c.fadeOut;
        options.popIn = c.popIn;
        options.keepAlarmId = c.keepAlarmId;
        options.started = [&] { calls.push_back("started"); };
        options.before_alarm = [&] { calls.push_back("before alarm"); };
        options.after_alarm = [&] { calls.push_back("after alarm"); };
        double finishedAt = -1;
        options.finished = [&] {
            calls.push_back("finished");
            finishedAt = h.engine().now();
        };
        clock.Build(layer, toolSoundId, options);
        EXPECT_EQ(clock.Black_Screen->getOpacity(), 0);
        EXPECT_FALSE(clock.Clock_Dial->isVisible());
        EXPECT_EQ(clock.Black_Screen->getLocalZOrder(), 2);
        EXPECT_EQ(clock.Clock_Dial->getLocalZOrder(), 2);

        const size_t since = h.mark();
        h.frames(1);
        const double t0 = h.engine().now();
        clock.Enter_Clock();
        EXPECT_TRUE(clock.Clock_Dial->isVisible());
        EXPECT_FLOAT_EQ(clock.Clock_Dial->getScale(), 1);
        h.wait(0.25);
        EXPECT_EQ(clock.Black_Screen->getOpacity(), 255);
        EXPECT_FLOAT_EQ(clock.Clock_Dial->getScale(), 1);
        // The pop-in runs an action for its half second without changing the dial's size.
        EXPECT_EQ(clock.Clock_Dial->getNumberOfRunningActions() > 0, c.popIn);
        EXPECT_TRUE(calls.empty());

        h.wait(7.75);
        // Still dark 2.4 s after the alarm.
        EXPECT_EQ(clock.Black_Screen->getOpacity(), 255);
        h.wait(0.5);
        EXPECT_NEAR(soundAt("ClockSound.mp3", since) - t0, 0.5, kFrame);
        EXPECT_NEAR(soundAt("", since) - t0, 5.5, kFrame);
        EXPECT_NEAR(soundAt("AlarmSound.mp3", since) - t0, 5.6, kFrame);
        EXPECT_EQ(calls, (std::vector<std::string>{"started", "before alarm", "after alarm", "finished"}));
        EXPECT_FALSE(clock.Clock_Dial->isVisible());
        EXPECT_FLOAT_EQ(clock.Clock_Dial->getRotation(), 0);
        EXPECT_FLOAT_EQ(clock.Clock_Dial->getScale(), 0.9f);
        EXPECT_NEAR(clock.Clock_Dial->getPositionY(), c.dialAtEnd.y, 0.01);
        EXPECT_FLOAT_EQ(clock.Clock_Hand->getRotation(), 360);
        // The tool-sound id holds the ticking's id (stopped) or, where kept, the alarm's.
        unsigned tick = 0, alarm = 0;
        for (const auto& e : h.events("sound", since)) {
            if (e["file"] == "ClockSound.mp3") tick = e["id"].get<unsigned>();
            if (e["file"] == "AlarmSound.mp3") alarm = e["id"].get<unsigned>();
        }
        ASSERT_FALSE(h.events("sound-stop", since).empty());
        EXPECT_EQ(h.events("sound-stop", since).front()["id"].get<unsigned>(), tick);
        EXPECT_EQ(toolSoundId, c.keepAlarmId ? alarm : tick);

        // The finish call came once, after the dial had gone; the dimmer fades out from 2.5 s after
        // the alarm.
        EXPECT_NEAR(finishedAt - t0, c.finishAt, kFrame);
        h.wait(c.clearAt - (h.engine().now() - t0) - 0.1);
        EXPECT_GT(clock.Black_Screen->getOpacity(), 0);
        h.wait(0.1 + kFrame);
        EXPECT_EQ(clock.Black_Screen->getOpacity(), 0);
        EXPECT_EQ(calls.size(), 4u);
        layer->removeAllChildren();
    }
}

}  // namespace
