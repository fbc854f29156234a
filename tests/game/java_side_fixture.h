#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "java/bridge.h"
#include "java/in_process_java_side.h"
#include "services/java_side_setup.h"
#include "services/promo_hub.h"

// A game test whose Java side is the runner's: every bridge method exists and nothing is ready.
class JavaSideTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto owned = std::make_unique<java::InProcessJavaSide>();
        side = owned.get();
        Declare_Bridge_Methods(*side);
        java::setJavaSide(std::move(owned));
    }
    void TearDown() override {
        java::setJavaSide(nullptr);
        PromoHub::removePromoHubRewardListener();
    }

    // The Java calls since `since`, each as "method(arg,arg)", to compare sequences at a glance.
    static std::vector<std::string> javaCalls(const harness::Harness& h, size_t since = 0) {
        std::vector<std::string> out;
        for (const engine::Json& e : h.events("java", since)) {
            std::string call = e["method"].get<std::string>() + "(";
            bool first = true;
            for (const engine::Json& a : e["args"]) {
                if (!first) call += ",";
                call += a.is_string() ? a.get<std::string>() : a.dump();
                first = false;
            }
            out.push_back(call + ")");
        }
        return out;
    }

    java::InProcessJavaSide* side = nullptr;
};
