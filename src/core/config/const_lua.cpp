/*
 * Publishes the constants and their functions to the scripts under the namespace "Const". Most
 * values are bound by address, so that scripts and native code work on one object and no second
 * copy has to be kept in step. Values that cannot be bound that way, because they are atomic or
 * worked out by a function, go through accessors instead. The quoted names are what scripts use:
 * renaming a C++ member does not change them, and changing a quoted name breaks the scripts that
 * use it.
 */
#include "core/bindings.h"
#include "core/config/const.h"
#include "core/json/json_object.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

// An atomic cannot be handed out as a plain Type, since workers read it at the same time, so each
// access becomes one load or one store. A script that reads a value, changes it and writes it back
// performs two separate operations, and a write from another thread in between would be lost.
template <class Type>
void BindAtomic(script::NamespaceBuilder& constants, const char* name, std::atomic<Type>* variable) {
    // The lambdas copy the pointer, because the parameter itself is gone once this function
    // returns. The variable pointed to must outlive the bindings, which holds for the
    // namespace-level atomics passed below.
    constants.StaticProperty(
        name, [variable] { return variable->load(); }, [variable](Type value) { variable->store(value); });
}

}  // namespace

void BindConst(script::Module& lua) {
    script::NamespaceBuilder constants = lua.Namespace("Const");
    BindAtomic(constants, "WITH_ENCRYPT", &Const::WITH_ENCRYPT);
    BindAtomic(constants, "THROW_CATCHED_EXCEPTION", &Const::THROW_CATCHED_EXCEPTION);
    BindAtomic(constants, "GET_PARAM_LENGTH", &Const::GET_PARAM_LENGTH);
    // The lambdas capture nothing and take the address from State(), whose single object lives as
    // long as the process, so the address stays valid. GAME_INIT_FINISH, ShowDocId, SDK_DEBUG and
    // PROFILE_REPORT are variables of the namespace itself and are passed directly. APP_STORE_ID
    // has only a getter that returns a copy, unlike APP_ID, which is bound as a field. A new
    // member of Values stays unknown to scripts until it gets an entry in this chain.
    constants.StaticField("IS_VERSION_NEW", [] { return &Const::State().IS_VERSION_NEW; })
        .StaticField("IS_RELEASE", [] { return &Const::State().IS_RELEASE; })
        .StaticField("LOG_CLOSE", [] { return &Const::State().LOG_CLOSE; })
        .StaticField("WRITE_PROTOCOL", [] { return &Const::State().WRITE_PROTOCOL; })
        .StaticField("IS_ASSETS_RELEASE", [] { return &Const::State().IS_ASSETS_RELEASE; })
        .StaticField("IS_EDITOR_ASSETS", [] { return &Const::State().IS_EDITOR_ASSETS; })
        .StaticField("IS_EDITOR_LUA", [] { return &Const::State().IS_EDITOR_LUA; })
        .StaticField("SHOW_LUA_LOG", [] { return &Const::State().SHOW_LUA_LOG; })
        .StaticField("IS_LOCAL_ICON", [] { return &Const::State().IS_LOCAL_ICON; })
        .StaticField("IS_LOCAL_DOC", [] { return &Const::State().IS_LOCAL_DOC; })
        .StaticField("NEED_DAYNIGHT", [] { return &Const::State().NEED_DAYNIGHT; })
        .StaticField("GAME_START", [] { return &Const::State().GAME_START; })
        .StaticField("IS_IN_GAME", [] { return &Const::State().IS_IN_GAME; })
        .StaticField("APP_ID", [] { return &Const::State().APP_ID; })
        .StaticField("CLIENT_VERSION", [] { return &Const::State().CLIENT_VERSION; })
        .StaticField("NET_SELECTION_OPEN", [] { return &Const::State().NET_SELECTION_OPEN; })
        .StaticField("META_VERSION", [] { return &Const::State().META_VERSION; })
        .StaticField("FrameRate", [] { return &Const::State().FrameRate; })
        .StaticField("RELOAD_INTERVAL", [] { return &Const::State().RELOAD_INTERVAL; })
        .StaticField("INIT_REQUEST_OVER", [] { return &Const::State().INIT_REQUEST_OVER; })
        .StaticField("s_server_url", [] { return &Const::State().s_server_url; })
        .StaticField("m_rank_url", [] { return &Const::State().m_rank_url; })
        .StaticField("s_static_url", [] { return &Const::State().s_static_url; })
        .StaticField("s_iap_url", [] { return &Const::State().s_iap_url; })
        .StaticField("s_chat_url", [] { return &Const::State().s_chat_url; })
        .StaticField("s_translator_url", [] { return &Const::State().s_translator_url; })
        .StaticField("s_init_host", [] { return &Const::State().s_init_host; })
        .StaticField("s_init_port", [] { return &Const::State().s_init_port; })
        .StaticField("s_blog_url", [] { return &Const::State().s_blog_url; })
        .StaticField("MAIL_NUM_PER_PAGE", [] { return &Const::State().MAIL_NUM_PER_PAGE; })
        .StaticField("LAYER_BASIC", [] { return &Const::State().LAYER_BASIC; })
        .StaticField("GAME_INIT_FINISH", &Const::GAME_INIT_FINISH)
        .StaticField("IS_IPAD", [] { return &Const::State().IS_IPAD; })
        .StaticField("EDITOR_BG_IAP", [] { return &Const::State().EDITOR_BG_IAP; })
        .StaticField("ShowDocId", &Const::ShowDocId)
        .StaticField("SDK_DEBUG", &Const::SDK_DEBUG)
        .StaticField("PROFILE_REPORT", &Const::PROFILE_REPORT)
        .StaticField("TagToDestroyed", [] { return &Const::State().TagToDestroyed; })
        .StaticField("SUPPORT_EMAIL_ADDRESS", [] { return &Const::State().SUPPORT_EMAIL_ADDRESS; })
        .StaticProperty("APP_STORE_ID", [] { return Const::State().APP_STORE_ID; })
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
