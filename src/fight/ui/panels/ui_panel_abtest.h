#pragma once

#include <vector>

#include "fight/ui/frame/ui_base.h"
#include "fight/ui/guide/game_archive_mgr.h"
#include "platform/canvas/button.h"

namespace kavo {

/// The checkpoint panel of test builds: choose a test version and jump to one of its prologue checkpoints, or skip
/// the prologue.
class UIPanelABTest : public UIBase {
public:
    void Init() override;
    static void SetSelectShow(const Ref<canvas::Button>& btn, bool isSelect);
    /// The versions are 0 (A), 1 (B) and -1 (the default); the list opens for any index.
    void OnStageSelect(int32_t index);
    /// Rebuilds the checkpoint buttons from scratch.
    void CloneNodeItems(const std::vector<GameArchiveNode>* ids);
    void OnNodeClick(const Ref<Node>& btn);
    void OnNodeClose();
    void OnClickSkip();

    Ref<Node> nodeRoot;
    Ref<Node> grip;
    Ref<canvas::Button> jumpNodePre;
    Ref<canvas::Button> nodeClose;
    Ref<canvas::Button> ABtn;
    Ref<canvas::Button> BBtn;
    Ref<canvas::Button> DefaultBtn;
    Ref<canvas::Button> BtnSkip;

private:
    void ResetVersionButtons();
};

}  // namespace kavo
