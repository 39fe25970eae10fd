/*
 * Shows a web page on the screen through a WebView component on a node. GetUniWebView turns two
 * marker nodes into a frame and passes it to GetForceSizeWebView, which finds or makes the view,
 * places it and loads the page. AddWebView wires the callbacks once, when the view is made.
 */
#include "app/qz_util/web_view.h"

#include "base/uri.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "ui/framework/windows/ui_camera_maneger.h"

namespace kavo::QZUtil {
namespace {

constexpr int32_t kHttpOk = 200;

// Paths other than the two decoded here still reach the callback, with an empty value.
std::string ValueOf(const sdk::WebViewMessage& message) {
    const std::string key = message.m_args.Get("key");
    if (message.m_path == "jump")
        return UnescapeUrl(key);
    return message.m_path == "open_url" ? UnescapeUri(key) : "";
}

Ref<sdk::WebView> AddWebView(Ref<Node> node, const WebMessageCallback& on_message,
                             const WebFinishedCallback& on_finished) {
    const auto view = node->AddComponent<sdk::WebView>();
    // Both lambdas capture their callback by value, because the view calls them after this
    // function has returned.
    view->m_on_message = [on_message](const sdk::WebViewMessage& message) {
        on_message(message.m_path, ValueOf(message));
    };
    view->m_on_page_finished = [on_finished](int32_t status, std::string error) {
        on_finished(status == kHttpOk, std::move(error));
    };
    view->AddUrlScheme("help");
    return view;
}

Vector2 PixelOf(Ref<Node> marker) {
    return glm::trunc(Vector2(UICameraManeger::GetUICamera()->WorldToScreenPoint(marker->Position())));
}

}  // namespace

Ref<sdk::WebView> GetUniWebView(Ref<Node> node, Ref<Node> top, Ref<Node> bottom, const std::string& url,
                                const WebMessageCallback& on_message, const WebFinishedCallback& on_finished,
                                bool force_size) {
    const Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
    const Vector2 from = PixelOf(top);
    const Vector2 to = PixelOf(bottom);
    // The camera counts y from the bottom, the frame from the top. On a screen 1000 pixels high,
    // markers at 900 and 200 give a frame from 100 down to 800.
    const Rect frame =
        Rect::FromMinMax({force_size ? from.x : 0, screen.y - from.y}, {force_size ? to.x : screen.x, screen.y - to.y});
    return GetForceSizeWebView(node, frame, url, on_message, on_finished);
}

Ref<sdk::WebView> GetForceSizeWebView(Ref<Node> node, Rect frame, const std::string& url,
                                      const WebMessageCallback& on_message, const WebFinishedCallback& on_finished) {
    // When the node already has a view, the callbacks passed here go unused, but the frame and the
    // page are replaced.
    auto view = node->GetComponent<sdk::WebView>();
    if (!view)
        view = AddWebView(node, on_message, on_finished);
    view->SetFrame(frame);
    view->SetShowSpinnerWhileLoading(false);
    view->Load(url);
    view->SetBackgroundColor(kWhite.WithAlpha(0));
    return view;
}

}  // namespace kavo::QZUtil
