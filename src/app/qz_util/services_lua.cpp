/*
 * Binds the service side of QZUtil: analytics, notifications, clipboard, ads, asset downloads and
 * web pages. BindQZUtilServices opens the namespace for the first two groups and gives
 * BindWebViews the whole module, because that one also registers the class of the views it hands
 * out. Lambdas stand between where the script's argument list differs from the native one.
 */
#include "app/bindings.h"
#include "app/qz_util/sdk_hooks.h"
#include "app/qz_util/web_view.h"
#include "core/config/export_function.h"
#include "fight/view/scene_mgr.h"
#include "platform/script/module.h"
#include "platform/sdk/ads.h"
#include "platform/sdk/clipboard.h"
#include "platform/sdk/customer_service.h"
#include "resources/facade/res_mgr_downloads.h"
#include "resources/update/asset_update_manager.h"
#include "services/analytics/firebase_util.h"
#include "services/analytics/stat_adjust.h"
#include "services/links/notification_util.h"

namespace kavo {
namespace {

using namespace QZUtil;

void BindSdkHooks(script::NamespaceBuilder util) {
    // TrackAdjustEvent is entered twice, for a token with a table and for TrackCustomEvent, which
    // also has a name of its own. SkAdUpdateConversionValue takes only the number from scripts and
    // passes null as the second argument. SetFirebaseCanLogEvent writes a static flag, so it holds
    // for native callers as well.
    util.Static("InitSdk", &InitSdk)
        .Static("TrackFaceBookEvent", &TrackFaceBookEvent, /*number=*/"")
        .Static("TrackFacebookPurchase", &TrackFacebookPurchase)
        .Static("LogFirebaseEvent", &FirebaseUtil::LogEvent, nullptr)
        .Static("SetFirebaseCanLogEvent", [](bool can_log) { FirebaseUtil::CanLogEvent = can_log; })
        .Static("TrackAdjustEvent", &TrackAdjustEvent)
        .Static("TrackAdjustEvent", &StatAdjust::TrackCustomEvent)
        .Static("TrackAdjustCustomEvent", &StatAdjust::TrackCustomEvent)
        .Static("TrackRevenueToken", &StatAdjust::TrackRevenueToken)
        .Static("SkAdUpdateConversionValue",
                [](int32_t value) { ExportFunction::SkAdUpdateConversionValue(value, nullptr); })
        .Static("ServerNotification", &NotificationUtil::ServerNotification)
        .Static("ResetNotification", &NotificationUtil::ResetBadgeNumber)
        .Static("SetClipBoard", &sdk::Clipboard::SetText)
        .Static("GetClipBoard", &sdk::Clipboard::GetText)
        .Static("OpenMaxSdkDebug", &sdk::Ads::ShowMediationDebugger)
        .Static("UpdateAIHelpSupportLanguage", &sdk::CustomerService::SetLanguage);
}

void BindAssets(script::NamespaceBuilder util) {
    // A script that leaves out the last two arguments of IsAssetDownloaded passes false for
    // start_download and 0 for priority.
    util.Static("IsAssetDownloaded", &AssetUpdateManager::IsAssetDownloaded, /*start_download=*/false, /*priority=*/0)
        .Static("GetDungeonPreDownloadProgress", &ResMgr::GetPreDownLoadProgress)
        .Static("GetDownloadAssetListBySceneId", &SceneMgr::GetDownloadAssetListBySceneId);
}

// Scripts also pass a close callback, which is never called: a view may always close.
void BindWebViews(script::Module& lua) {
    // The close callback keeps its place in the parameter list although it is dropped: without it,
    // force_size would be read from the wrong argument. The defaults fill the list from the end,
    // so GetUniWebView needs four arguments (node, top, bottom, url) and GetForceSizeWebView three
    // (node, frame, url).
    lua.Namespace("QZUtil")
        .Static(
            "GetUniWebView",
            [](Ref<Node> node, Ref<Node> top, Ref<Node> bottom, const std::string& url,
               const WebMessageCallback& on_message, const WebFinishedCallback& on_finished, const Value& /*on_close*/,
               bool force_size) { return GetUniWebView(node, top, bottom, url, on_message, on_finished, force_size); },
            nullptr, nullptr, nullptr, false)
        .Static(
            "GetForceSizeWebView",
            [](Ref<Node> node, Rect frame, const std::string& url, const WebMessageCallback& on_message,
               const WebFinishedCallback& on_finished,
               const Value& /*on_close*/) { return GetForceSizeWebView(node, frame, url, on_message, on_finished); },
            nullptr, nullptr, nullptr);

    using sdk::WebView;
    // Scripts need this class to work with the view that the two functions return. Url can only be
    // read; a new address goes through Load.
    lua.Class<WebView, engine::Component>("WebView")
        .Property("Frame", &WebView::Frame, &WebView::SetFrame)
        .Property("Url", &WebView::Url)
        .Method("Load", &WebView::Load)
        .Method("Show", &WebView::Show)
        .Method("Hide", &WebView::Hide);
}

}  // namespace

void BindQZUtilServices(script::Module& lua) {
    BindSdkHooks(lua.Namespace("QZUtil"));
    BindAssets(lua.Namespace("QZUtil"));
    BindWebViews(lua);
}

}  // namespace kavo
