#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/component.h"

namespace kavo::sdk {

/// A navigation to one of the view's own schemes, as in "help://jump?key=mail".
struct WebViewMessage {
    std::string m_path;
    /// As they stand in the address, still escaped.
    OrderedMap<std::string, std::string> m_args;
};

/// A web page laid over the game. The stand-in records each call and fetches nothing: a page finishes in the next
/// frame, with status 200 unless the device is offline.
class WebView final : public engine::Component {
public:
    /// In screen pixels from the top left.
    Rect Frame() const { return m_frame; }
    void SetFrame(Rect frame);
    void SetShowSpinnerWhileLoading(bool show);
    void SetBackgroundColor(Color color);
    void AddUrlScheme(std::string scheme);

    /// A page that is still loading never finishes.
    void Load(std::string url);
    const std::string& Url() const { return m_url; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return m_shown; }

    /// The player's side: following a link.
    void Navigate(const std::string& url);

    Delegate<void(const WebViewMessage&)> m_on_message;
    /// The HTTP status, 0 when there was no answer, and the error message.
    Delegate<void(int32_t, std::string)> m_on_page_finished;

private:
    void SetShown(bool shown);
    void FinishPage() const;

    Rect m_frame;
    std::string m_url;
    std::vector<std::string> m_schemes;
    bool m_shown = false;
};

}  // namespace kavo::sdk
