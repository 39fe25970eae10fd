#pragma once

#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// Shows the build switches on a scene node, for inspection. Enabling it reloads them.
class ConstPropety : public engine::Component {
public:
    void OnEnable() override;

    bool IS_RELEASE = false;
    bool LOG_CLOSE = false;
    bool WRITE_PROTOCOL = false;
    bool IS_ASSETS_RELEASE = false;
    bool IS_EDITOR_ASSETS = false;
    bool IS_EDITOR_LUA = false;
    bool IS_LOCAL_ICON = false;
    bool IS_LOCAL_DOC = false;
    bool IS_IPAD = false;
    bool EDITOR_BG_IAP = false;
    std::string META_VERSION;
    bool NEED_DAYNIGHT = false;
};

}  // namespace kavo
