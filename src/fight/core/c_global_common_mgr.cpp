#include "fight/core/c_global_common_mgr.h"

#include "app/audio/sound_manager.h"
#include "fight/view/camera_mgr.h"

namespace kavo::CGlobalCommonMgr {

void SwitchGameScene(bool isSLG, int32_t) {
    CameraMgr& cameras = Require(CameraMgr::Instance(), "the fight camera manager");
    cameras.SwitchCamera(isSLG);
    cameras.SetAudioListenerEnable(!isSLG);
    SoundManager::SetAudioListenerEnable(isSLG);
}

void OnReload() {
    if (CameraMgr::Instance())
        SwitchGameScene(true, -1);
}

}  // namespace kavo::CGlobalCommonMgr
