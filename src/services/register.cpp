#include "services/register.h"
#include "net/request/net_req.h"
#include "platform/engine/class_registry.h"
#include "platform/sdk/text_plugin.h"
#include "services/analytics/firebase_util.h"
#include "services/analytics/stat_adjust.h"
#include "services/bindings.h"
#include "services/iap/pay_helper.h"
#include "services/input/my_native_edit_box.h"
#include "services/input/native_edit_box.h"
#include "services/video/video_players.h"

namespace kavo {
namespace {

using engine::RegisterClass;

void RegisterTextInput() {
    RegisterClass<sdk::TextPlugin::PluginMsgHandler>("PluginMsgHandler");
    RegisterClass<NativeEditBox>("NativeEditBox")
        .Field("withDoneButton", &NativeEditBox::withDoneButton)
        .Field("withClearButton", &NativeEditBox::withClearButton)
        .Field("returnKeyType", &NativeEditBox::returnKeyType)
        .Field("widget_trans", &NativeEditBox::widget_trans);
    RegisterClass<MyNativeEditBox>("MyNativeEditBox").Field("withDoneButton", &MyNativeEditBox::withDoneButton);
    widgets::NativeEditor::s_is_handling = &NativeEditBox::IsHandling;
    widgets::NativeEditor::s_hide_keyboard = &sdk::TextPlugin::HideKeyboard;
}

}  // namespace

void RegisterServices(script::Module& lua) {
    s_header_ids.m_adjust_did = StatAdjust::GetAdjustDid;
    s_header_ids.m_firebase_id = FirebaseUtil::GetFirebaseId;
    RegisterClass<IIapHelper>("IIapHelper");
    RegisterClass<PayHelper, IIapHelper>("PayHelper");
    RegisterClass<VideoPlayerHelp>("VideoPlayerHelp");
    RegisterClass<VideoGuidePlayer>("VideoGuidePlayer");
    RegisterTextInput();

    BindAIHelpUtil(lua);
    BindFacebookSDKManager(lua);
    BindIap(lua);
    BindVideoPlayers(lua);
}

}  // namespace kavo
