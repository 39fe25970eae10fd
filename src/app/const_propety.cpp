/*
 * Loads the configuration each time the component is enabled and then copies settings into the
 * component's own fields.
 */
#include "app/const_propety.h"

#include "app/const.h"

namespace kavo {

void ConstPropety::OnEnable() {
    // Has to come first, or the copies below would hold the values from before the load.
    Const::SetContent();
    IS_RELEASE = Const::IS_RELEASE;
    LOG_CLOSE = Const::LOG_CLOSE;
    WRITE_PROTOCOL = Const::WRITE_PROTOCOL;
    IS_ASSETS_RELEASE = Const::IS_ASSETS_RELEASE;
    IS_EDITOR_ASSETS = Const::IS_EDITOR_ASSETS;
    IS_EDITOR_LUA = Const::IS_EDITOR_LUA;
    IS_LOCAL_ICON = Const::IS_LOCAL_ICON;
    IS_LOCAL_DOC = Const::IS_LOCAL_DOC;
    IS_IPAD = Const::IS_IPAD;
    EDITOR_BG_IAP = Const::EDITOR_BG_IAP;
    META_VERSION = Const::META_VERSION;
    NEED_DAYNIGHT = Const::NEED_DAYNIGHT;
}

}  // namespace kavo
