/*
 * Copies the shared switches into the component's own fields on enabling, a snapshot that later
 * changes do not reach.
 */
#include "core/config/const_propety.h"

#include "core/config/const.h"

namespace kavo {

void ConstPropety::OnEnable() {
    // Must precede the copies, so that they show reloaded values.
    Const::SetContent();
    IS_RELEASE = Const::State().IS_RELEASE;
    LOG_CLOSE = Const::State().LOG_CLOSE;
    WRITE_PROTOCOL = Const::State().WRITE_PROTOCOL;
    IS_ASSETS_RELEASE = Const::State().IS_ASSETS_RELEASE;
    IS_EDITOR_ASSETS = Const::State().IS_EDITOR_ASSETS;
    IS_EDITOR_LUA = Const::State().IS_EDITOR_LUA;
    IS_LOCAL_ICON = Const::State().IS_LOCAL_ICON;
    IS_LOCAL_DOC = Const::State().IS_LOCAL_DOC;
    IS_IPAD = Const::State().IS_IPAD;
    EDITOR_BG_IAP = Const::State().EDITOR_BG_IAP;
    META_VERSION = Const::State().META_VERSION;
    // SetContent does not load this one, so it shows the current shared value.
    NEED_DAYNIGHT = Const::State().NEED_DAYNIGHT;
}

}  // namespace kavo
