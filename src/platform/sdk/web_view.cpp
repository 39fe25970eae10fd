/*
 * Keeps the state of a web page view and reports its events without fetching anything. Setters and
 * loads go into the call record. A load ends in a deferred call that fires m_on_page_finished,
 * while Navigate hands a link to m_on_message at once or loads it as a page.
 */
#include "platform/sdk/web_view.h"

#include "base/text.h"
#include "platform/engine/device.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk {
namespace {

constexpr const char* kService = "web_view";
constexpr const char* kLoading = "loading";

// Splits at "?" and then at "&", so "jump?key=mail" gives the path "jump" and the argument "key"
// with the value "mail".
WebViewMessage ReadMessage(std::string_view address) {
    WebViewMessage message{.m_path = std::string(Before(address, "?"))};
    for (const std::string& pair : SplitNonEmpty(After(address, "?"), '&'))
        message.m_args.Set(Before(pair, "="), std::string(After(pair, "=")));
    return message;
}

}  // namespace

void WebView::SetFrame(Rect frame) {
    RecordCall(kService, "SetFrame", {frame.x, frame.y, frame.width, frame.height});
    m_frame = frame;
}

void WebView::SetShowSpinnerWhileLoading(bool show) {
    RecordCall(kService, "SetShowSpinnerWhileLoading", {show});
}

void WebView::SetBackgroundColor(Color color) {
    RecordCall(kService, "SetBackgroundColor", {color.r, color.g, color.b, color.a});
}

void WebView::AddUrlScheme(std::string scheme) {
    RecordCall(kService, "AddUrlScheme", {scheme});
    m_schemes.push_back(std::move(scheme));
}

void WebView::SetShown(bool shown) {
    RecordCall(kService, shown ? "Show" : "Hide");
    m_shown = shown;
}

void WebView::Load(std::string url) {
    RecordCall(kService, "Load", {url});
    m_url = std::move(url);
    // Drops the pending finish of an earlier page, so two loads in one frame report once.
    CancelInvoke(kLoading);
    Invoke(kLoading, 0, [this] { FinishPage(); });
}

void WebView::FinishPage() const {
    // Reachability is read here and not in Load, so a device that goes offline in between still
    // gets status 0.
    if (engine::Device::NetworkReachability() == engine::Reachability::NotReachable)
        m_on_page_finished(0, "The network cannot be reached.");
    else
        m_on_page_finished(200, "");
}

void WebView::Navigate(const std::string& url) {
    if (std::ranges::count(m_schemes, Before(url, "://")) > 0)
        m_on_message(ReadMessage(After(url, "://")));
    else
        Load(url);
}

}  // namespace kavo::sdk
