#include "services/links/proxy_deep_link_manager.h"

#include <fmt/format.h>

#include "base/console.h"
#include "core/bus/msg_manager.h"
#include "core/json/json_object.h"

namespace kavo::ProxyDeepLinkManager {
namespace {

constexpr std::string_view TAG = "DeepLink.Manager";
constexpr std::string_view kAction = "action";

}  // namespace

void UnInit() {
    sdk::DeepLinks::Unsubscribe(&InstanceLinkActivated);
}

void OnGameLoadFinished() {
    try {
        UnInit();
        sdk::DeepLinks::Subscribe(&InstanceLinkActivated);
    } catch (const Error& error) {
        console::LogError(fmt::format("{} : {}", TAG, Describe(error)));
    }
}

void InstanceLinkActivated(const sdk::DeepLinks::LinkActivation& link) {
    const std::string* action = link.m_query.Find(kAction);
    if (!action)
        return console::LogWarning(fmt::format("{} : action is null in link : {}", TAG, link.m_uri));
    if (action->empty())
        return console::LogError("action is empty in link : " + link.m_uri);

    // Anyone can make a link, so its values stay strings and are never parsed.
    JSONObject message = JSONObject::Object();
    message.SetField(kAction, JSONObject::StringJson(*action));
    if (link.m_query.size() > 1) {
        JSONObject others(link.m_query);
        others.RemoveField(kAction);
        message.SetField("msg_param", others);
    }
    MsgManager::BroadcastToLua(MsgHelper::Action("user", "action_deep_link_received"), message.ToString());
}

}  // namespace kavo::ProxyDeepLinkManager
