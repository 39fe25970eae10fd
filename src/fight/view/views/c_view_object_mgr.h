#pragma once

#include <memory>
#include <string>

#include "fight/sync/singleton.h"
#include "fight/view/views/c_view_scene.h"

namespace kavo {

/// The views of a fight's logic objects. It makes none yet, so its listing for the developer panel is empty.
class CViewObjectMgr final : public ServerSingleton<CViewObjectMgr> {
public:
    static std::string GetMtInfo() { return {}; }
    /// A fight scene's view, not yet loading.
    static std::shared_ptr<CViewScene> CreateMtScene() { return std::make_shared<CViewScene>(); }
};

}  // namespace kavo
