#pragma once

#include <string>

#include "platform/sdk/web_view.h"

/// Web pages inside the game's windows. A node keeps its view, and the view the callbacks of the first call.
namespace kavo::QZUtil {

/// For a page's "help" links: the path, and the decoded "key" of the paths "jump" and "open_url".
using WebMessageCallback = Delegate<void(std::string, std::string)>;
/// Whether the page came with status 200, and the error message.
using WebFinishedCallback = Delegate<void(bool, std::string)>;

/// Reaches from one marker node of the interface down to the other, and across the whole screen unless `force_size`.
Ref<sdk::WebView> GetUniWebView(Ref<Node> node, Ref<Node> top, Ref<Node> bottom, const std::string& url,
                                const WebMessageCallback& on_message, const WebFinishedCallback& on_finished,
                                bool force_size);
/// `frame` is in screen pixels from the top left.
Ref<sdk::WebView> GetForceSizeWebView(Ref<Node> node, Rect frame, const std::string& url,
                                      const WebMessageCallback& on_message, const WebFinishedCallback& on_finished);

}  // namespace kavo::QZUtil
