/*
 * Passes each support-chat call on to RecordCall under one service name and keeps nothing itself.
 */
#include "platform/sdk/customer_service.h"

#include "platform/sdk/call_record.h"

namespace kavo::sdk::CustomerService {

constexpr std::string_view kService = "customer_service";

void Initialize(const std::string& key, const std::string& domain, const std::string& app_id) {
    RecordCall(kService, "Initialize", {key, domain, app_id});
}

void SetLanguage(const std::string& language) {
    RecordCall(kService, "SetLanguage", {language});
}

void SetUser(const User& user) {
    RecordCall(kService, "SetUser", {user.m_name, user.m_id, user.m_server_id, user.m_tags, user.m_custom_data});
}

// The intent is recorded by its name. The story node goes through Value::From even when it is
// absent, so the record has three arguments in the same order every time.
void ShowConversation(const Conversation& conversation) {
    RecordCall(kService, "ShowConversation",
               {EnumName(conversation.m_intent), Value::From(conversation.m_story_node),
                conversation.m_always_offer_human_support});
}

void ShowAllFaqSections() {
    RecordCall(kService, "ShowAllFaqSections");
}

}  // namespace kavo::sdk::CustomerService
