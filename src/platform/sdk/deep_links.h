#pragma once

#include <string>

#include "base/delegate.h"
#include "base/ordered_map.h"

/// The links with which the application is opened. A link that arrives while nobody listens is kept for the next
/// subscriber; the first of them is the setting "sdk.launch_link". Main thread only.
namespace kavo::sdk::DeepLinks {

struct LinkActivation {
    std::string m_uri;
    std::string m_raw_query;
    /// Percent-decoded, in the link's order.
    OrderedMap<std::string, std::string> m_query;
};
using Handler = Delegate<void(const LinkActivation&)>;

void Subscribe(const Handler& handler);
void Unsubscribe(const Handler& handler);

/// The system's side: a link reaches the running application.
void Activate(const std::string& uri);

}  // namespace kavo::sdk::DeepLinks
