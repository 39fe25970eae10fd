/*
 * Passes the game's settings and the player's details to the customer service SDK. `InitAIHelp`
 * has to run first: it sets the one flag that the opening calls test, and without it they return
 * silently.
 */
#include "services/support/ai_help_util.h"

#include <fmt/format.h>

#include "base/settings.h"
#include "core/json/json_object.h"
#include "platform/sdk/customer_service.h"

namespace kavo::AIHelpUtil {
namespace {

namespace service = sdk::CustomerService;

bool isInit = false;

/// Where the support staff see the player's purchases.
std::string PlayerServiceUrl(const std::string& uid) {
    return fmt::format("http://{}/bramwick-stat/index.php/Stat/iapuserlist/uid/{}/sid/-1",
                       settings::Text("support.operation_host"), uid);
}

}  // namespace

void InitAIHelp() {
    service::Initialize(settings::Text("support.app_key"), settings::Text("support.domain"),
                        settings::Text("support.app_id"));
    // Nothing sets this back to false, so one call is enough; another would initialize the SDK
    // again.
    isInit = true;
}

bool IsInitialized() {
    return isInit;
}

void OpenAIHelp(const std::string& playerName, const std::string& playerUid, const std::string& serverId,
                const std::string& showConversationFlag, const std::string& playerTagName,
                const std::string& storyNode) {
    if (!isInit)
        return;
    JSONObject custom_data = JSONObject::Object();
    custom_data.SetField("GM", JSONObject::StringJson(PlayerServiceUrl(playerUid)));
    // The server id goes in twice, by itself and as a tag: "vip" on server 12 becomes "vip,k12",
    // and an empty tag name leaves ",k12".
    service::SetUser({playerName, playerUid, serverId, playerTagName + ",k" + serverId, custom_data.ToString()});
    // An empty story node is passed as no node at all, not as a node with an empty name.
    service::ShowConversation({
        .m_intent = service::Intent::BotSupport,
        .m_story_node = storyNode.empty() ? std::nullopt : std::optional(storyNode),
        .m_always_offer_human_support = showConversationFlag == "1",
    });
}

void OpenAIHelpFAQ() {
    if (isInit)
        service::ShowAllFaqSections();
}

}  // namespace kavo::AIHelpUtil
