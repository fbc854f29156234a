#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

// A rectangle of the screen where a web page would show. It only records the page's address
// and its place; nothing is ever fetched. (To open a page in the user's browser, the game uses
// Engine::openURL.)
class WebView : public Node {
public:
    static WebView* create();

    void loadURL(const std::string& url);
    const std::string& getURL() const { return url_; }
    // The rectangle it covers, in design space.
    Rect getScreenRect() const;

    const char* typeName() const override { return "WebView"; }
    void describe(NodeFields& out) const override;

protected:
    WebView() { anchor_ = {0.5f, 0.5f}; }

private:
    std::string url_;
};

}  // namespace engine
