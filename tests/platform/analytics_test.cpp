/*
 * Checks that the analytics client is one shared object that outlasts an engine, and that its
 * calls land as "analytics" records in the trace of the harness running at the time. The harness
 * is built before the client is started. Records are compared as whole JSON strings, so field
 * order counts too.
 */
#include "analytics/analytics.h"

#include "harness/harness.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalyticsTest, StartedOnceThenScreensAndEventsShowInTheTrace) {
    harness::Harness h{headless::Options{}};
    analytics::Client* client = analytics::Client::start();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(analytics::Client::start(), client);
    EXPECT_EQ(analytics::Client::instance(), client);

    client->setCurrentScreen("Bath_View_Screen", "Bath_View_Screen");
    client->logEvent("Bath_View_Start");
    // An event with an empty name leaves no record, hence two records for three calls.
    client->logEvent("");
    const auto events = h.events("analytics");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].dump(), R"({"t":0.0,"ev":"analytics","kind":"screen","name":"Bath_View_Screen"})");
    EXPECT_EQ(events[1].dump(), R"({"t":0.0,"ev":"analytics","kind":"event","name":"Bath_View_Start"})");
    EXPECT_EQ(client->currentScreenClass(), "Bath_View_Screen");
    EXPECT_EQ(h.logLines().size(), 1u);
}

TEST(AnalyticsTest, ClientOutlivesAnEngineAndRecordsIntoTheRunningOne) {
    {
        harness::Harness first{headless::Options{}};
        analytics::Client::start();
    }
    harness::Harness second{headless::Options{}};
    ASSERT_NE(analytics::Client::instance(), nullptr);
    analytics::Client::start()->logEvent("Above60");
    EXPECT_EQ(second.events("analytics").size(), 1u);
}

}  // namespace
