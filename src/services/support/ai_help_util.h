#pragma once

#include <string>

/// Customer service: the support chat and the FAQ. Neither opens before `InitAIHelp`.
namespace kavo::AIHelpUtil {

void InitAIHelp();
bool IsInitialized();

/// Opens the chat with the bot. A `showConversationFlag` of "1" always offers a human as well.
void OpenAIHelp(const std::string& playerName, const std::string& playerUid, const std::string& serverId,
                const std::string& showConversationFlag, const std::string& playerTagName,
                const std::string& storyNode);
void OpenAIHelpFAQ();

}  // namespace kavo::AIHelpUtil
