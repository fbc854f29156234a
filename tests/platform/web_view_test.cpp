/*
 * Checks that a web view keeps the address it was given and works out its screen rectangle,
 * without recording an "url" event.
 */
#include "engine/web_view.h"

#include "extras_fixture.h"

namespace {

using WebViewTest = ExtrasTest;

TEST_F(WebViewTest, RecordsItsPlaceAndAddressOnly) {
    engine::WebView* web = engine::WebView::create();
    web->setName("Privacy_Page");
    web->setContentSize({600, 900});
    web->setPosition(320, 568);
    layer->addChild(web);
    web->loadURL("https://example.org/privacy.html");
    // The position is the centre: 320 - 600 / 2 = 20 and 568 - 900 / 2 = 118.
    EXPECT_EQ(web->getScreenRect(), (engine::Rect{20, 118, 600, 900}));
    EXPECT_EQ(dumpEntry("Privacy_Page")["url"], "https://example.org/privacy.html");
    EXPECT_TRUE(h.events("url").empty());  // showing a page is not opening the browser
}

}  // namespace
