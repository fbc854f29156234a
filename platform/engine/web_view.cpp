/*
 * Keeps a page address and works out the node's rectangle in world space from its current
 * transform on each call.
 */
#include "engine/web_view.h"

namespace engine {

WebView* WebView::create() { return autoreleased(new WebView()); }

void WebView::loadURL(const std::string& url) { url_ = url; }

Rect WebView::getScreenRect() const {
    return transformRect(Rect{0, 0, contentSize_.width, contentSize_.height}, nodeToWorldTransform());
}

void WebView::describe(NodeFields& out) const { out.set("url", url_); }

}  // namespace engine
