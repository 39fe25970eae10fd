#include "services/links/notification_util.h"

#include "core/log/debuger.h"
#include "services/analytics/firebase_util.h"

namespace kavo::NotificationUtil {

void ServerNotification(Delegate<void(std::string)> TokenCallback) {
    FirebaseUtil::GetTokenId([TokenCallback = std::move(TokenCallback)](const std::string& token) {
        Debuger::LogError("NotificationUtil GetAndSendNotiToken success ");
        TokenCallback(token);
    });
}

}  // namespace kavo::NotificationUtil
