/*
 * Delivers links to the subscribed handlers, or keeps them until somebody subscribes.
 */
#include "platform/sdk/deep_links.h"

#include "base/settings.h"
#include "base/text.h"
#include "base/uri.h"

namespace kavo::sdk::DeepLinks {
namespace {

Handler g_handlers;
std::vector<std::string> g_kept;
bool g_launch_link_taken = false;

LinkActivation Parse(const std::string& uri) {
    // The fragment is cut off first: "go?a=1&b=2#top" yields the raw query "a=1&b=2".
    LinkActivation link{uri, std::string(After(Before(uri, "#"), "?"))};
    for (const std::string& pair : SplitNonEmpty(link.m_raw_query, '&'))
        link.m_query.Set(UnescapeUri(Before(pair, "=")), UnescapeUri(After(pair, "=")));
    return link;
}

}  // namespace

void Subscribe(const Handler& handler) {
    g_handlers += handler;
    if (!std::exchange(g_launch_link_taken, true))
        if (const std::string link = settings::Text("sdk.launch_link"); !link.empty())
            g_kept.insert(g_kept.begin(), link);
    // The list is emptied before the first delivery, so a link that is kept again while the
    // handlers run lands in a fresh list, not in the one being walked.
    for (const std::string& uri : std::exchange(g_kept, {}))
        Activate(uri);
}

void Unsubscribe(const Handler& handler) {
    g_handlers -= handler;
}

void Activate(const std::string& uri) {
    if (g_handlers)
        g_handlers(Parse(uri));
    else
        g_kept.push_back(uri);
}

}  // namespace kavo::sdk::DeepLinks
