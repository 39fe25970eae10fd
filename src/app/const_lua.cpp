/*
 * Publishes the native settings to the scripts under the namespace "Const". Plain variables are
 * handed over by address, so that scripts and native code share one value, while the atomic ones
 * go through a getter and a setter. Values that scripts may only read come last, followed by the
 * functions that load or choose settings.
 */
#include "app/bindings.h"
#include "app/const.h"
#include "app/json/json_object.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

// Makes each script access one whole load or one whole store. A script that raises
// GET_PARAM_LENGTH by one does two separate steps, a load of 81960 and a store of 81961, and a
// write by another thread between them is lost.
template <class Type>
void BindAtomic(script::NamespaceBuilder& constants, const char* name, std::atomic<Type>* variable) {
    // Both lambdas keep the bare pointer, so the variable has to outlive the module. Variables at
    // namespace scope do.
    constants.StaticProperty(
        name, [variable] { return variable->load(); }, [variable](Type value) { variable->store(value); });
}

}  // namespace

void BindConst(script::Module& lua) {
    script::NamespaceBuilder constants = lua.Namespace("Const");
    // These three are atomic because worker threads read them too, so a plain field would be a
    // data race.
    BindAtomic(constants, "WITH_ENCRYPT", &Const::WITH_ENCRYPT);
    BindAtomic(constants, "THROW_CATCHED_EXCEPTION", &Const::THROW_CATCHED_EXCEPTION);
    BindAtomic(constants, "GET_PARAM_LENGTH", &Const::GET_PARAM_LENGTH);
    // The plain variables belong to the main thread, so scripts may touch them only there. The
    // quoted names are what scripts write, and they do not follow when a C++ variable is renamed.
    // `APP_STORE_ID` has a getter but no setter, and the two process-wide values call their
    // functions. The record file names are wrapped in std::string, so that they are passed as text
    // and not as bare character pointers.
    constants.StaticField("IS_VERSION_NEW", &Const::IS_VERSION_NEW)
        .StaticField("IS_RELEASE", &Const::IS_RELEASE)
        .StaticField("LOG_CLOSE", &Const::LOG_CLOSE)
        .StaticField("WRITE_PROTOCOL", &Const::WRITE_PROTOCOL)
        .StaticField("IS_ASSETS_RELEASE", &Const::IS_ASSETS_RELEASE)
        .StaticField("IS_EDITOR_ASSETS", &Const::IS_EDITOR_ASSETS)
        .StaticField("IS_EDITOR_LUA", &Const::IS_EDITOR_LUA)
        .StaticField("SHOW_LUA_LOG", &Const::SHOW_LUA_LOG)
        .StaticField("IS_LOCAL_ICON", &Const::IS_LOCAL_ICON)
        .StaticField("IS_LOCAL_DOC", &Const::IS_LOCAL_DOC)
        .StaticField("NEED_DAYNIGHT", &Const::NEED_DAYNIGHT)
        .StaticField("GAME_START", &Const::GAME_START)
        .StaticField("IS_IN_GAME", &Const::IS_IN_GAME)
        .StaticField("APP_ID", &Const::APP_ID)
        .StaticField("CLIENT_VERSION", &Const::CLIENT_VERSION)
        .StaticField("NET_SELECTION_OPEN", &Const::NET_SELECTION_OPEN)
        .StaticField("META_VERSION", &Const::META_VERSION)
        .StaticField("FrameRate", &Const::FrameRate)
        .StaticField("RELOAD_INTERVAL", &Const::RELOAD_INTERVAL)
        .StaticField("INIT_REQUEST_OVER", &Const::INIT_REQUEST_OVER)
        .StaticField("s_server_url", &Const::s_server_url)
        .StaticField("m_rank_url", &Const::m_rank_url)
        .StaticField("s_static_url", &Const::s_static_url)
        .StaticField("s_iap_url", &Const::s_iap_url)
        .StaticField("s_chat_url", &Const::s_chat_url)
        .StaticField("s_translator_url", &Const::s_translator_url)
        .StaticField("s_init_host", &Const::s_init_host)
        .StaticField("s_init_port", &Const::s_init_port)
        .StaticField("s_blog_url", &Const::s_blog_url)
        .StaticField("MAIL_NUM_PER_PAGE", &Const::MAIL_NUM_PER_PAGE)
        .StaticField("LAYER_BASIC", &Const::LAYER_BASIC)
        .StaticField("GAME_INIT_FINISH", &Const::GAME_INIT_FINISH)
        .StaticField("IS_IPAD", &Const::IS_IPAD)
        .StaticField("EDITOR_BG_IAP", &Const::EDITOR_BG_IAP)
        .StaticField("ShowDocId", &Const::ShowDocId)
        .StaticField("SDK_DEBUG", &Const::SDK_DEBUG)
        .StaticField("PROFILE_REPORT", &Const::PROFILE_REPORT)
        .StaticField("TagToDestroyed", &Const::TagToDestroyed)
        .StaticField("SUPPORT_EMAIL_ADDRESS", &Const::SUPPORT_EMAIL_ADDRESS)
        .StaticProperty("APP_STORE_ID", [] { return Const::APP_STORE_ID; })
        .StaticProperty("BUGLY_APP_ID", &Const::BUGLY_APP_ID)
        .StaticProperty("BUILD_VERSION_TIME", &Const::BUILD_VERSION_TIME)
        .Constant("IAP_PURCHASE_RECORD_FILE", std::string(Const::IAP_PURCHASE_RECORD_FILE))
        .Constant("LAST_FAILED_IAP_PURCHASE_RECORD_FILE", std::string(Const::LAST_FAILED_IAP_PURCHASE_RECORD_FILE))
        .Constant("AWAITING_CONFIRM_IAP_PURCHASE_RECORD_FILE",
                  std::string(Const::AWAITING_CONFIRM_IAP_PURCHASE_RECORD_FILE))
        .Static("SetContent", &Const::SetContent)
        .Static("SetAppID", &Const::SetAppID)
        .Static("SetBoolValue", &Const::SetBoolValue)
        .Static("InitFrameRate", &Const::InitFrameRate);
}

}  // namespace kavo
