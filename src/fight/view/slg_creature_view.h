#pragma once

#include <functional>

#include "fight/core/mt_info.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

class NewEntity;

/// The view of a troop creature: one sprite figure that stands where the logic puts it and faces where the logic
/// faces. It owns one move segment and, once made, one entity; ending the view gives the figure back.
class SlgCreatureView final : public CViewObject {
public:
    using Loaded = std::function<void(NewEntity&)>;

    SlgCreatureView() { AddMoveInfo({}); }

    /// Makes the figure at the info's start; `loaded` hears when it has arrived, unless the view ended first.
    void Create(const MtCreatureInfo& info, Loaded loaded);

    void DoCmd(const IFspCmdType& cmd) override;
    void Destroy() override;
    void SetPos(Vector3 pos, int32_t index) override;
    void SetDir(Vector3 dir, int32_t index) override;
};

}  // namespace kavo
