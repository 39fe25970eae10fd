#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"

/// The support chat and its FAQ. The stand-in records each call and shows nothing.
namespace kavo::sdk::CustomerService {

KAVO_ENUM(Intent, BotSupport, HumanSupport);

struct User {
    std::string m_name;
    std::string m_id;
    std::string m_server_id;
    std::string m_tags;
    /// A JSON object that the support staff see.
    std::string m_custom_data;
};

struct Conversation {
    Intent m_intent = Intent::BotSupport;
    std::optional<std::string> m_story_node;
    bool m_always_offer_human_support = false;
};

void Initialize(const std::string& key, const std::string& domain, const std::string& app_id);
void SetLanguage(const std::string& language);
void SetUser(const User& user);
void ShowConversation(const Conversation& conversation);
void ShowAllFaqSections();

}  // namespace kavo::sdk::CustomerService
