#include "services/register.h"

#include "net/request/net_req.h"
#include "platform/engine/class_registry.h"
#include "services/analytics/firebase_util.h"
#include "services/analytics/stat_adjust.h"
#include "services/bindings.h"
#include "services/iap/pay_helper.h"
#include "services/video/video_players.h"

namespace kavo {
namespace {

using engine::RegisterClass;

}  // namespace

void RegisterServices(script::Module& lua) {
    s_header_ids.m_adjust_did = StatAdjust::GetAdjustDid;
    s_header_ids.m_firebase_id = FirebaseUtil::GetFirebaseId;
    RegisterClass<IIapHelper>("IIapHelper");
    RegisterClass<PayHelper, IIapHelper>("PayHelper");
    RegisterClass<VideoPlayerHelp>("VideoPlayerHelp");
    RegisterClass<VideoGuidePlayer>("VideoGuidePlayer");

    BindAIHelpUtil(lua);
    BindFacebookSDKManager(lua);
    BindIap(lua);
    BindVideoPlayers(lua);
}

}  // namespace kavo
