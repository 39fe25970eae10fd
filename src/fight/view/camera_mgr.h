#pragma once

#include <map>
#include <vector>

#include "base/enum_names.h"
#include "fight/sync/singleton.h"
#include "platform/engine/fwd.h"

namespace kavo {

KAVO_ENUM(OverlayCameraType, Timeline, SLG_Game, UI, SLGUI, End);

/// The fight camera's overlays and listener, and the switch between it and the world-map camera. The scene need not
/// have a fight camera.
class CameraMgr final : public ServerSingleton<CameraMgr> {
public:
    using Cameras = std::vector<Ref<engine::Camera>>;

    static void AddOverlayCamera(OverlayCameraType type, const Cameras& cameras);
    static void RemoveOverlayCamera(OverlayCameraType type, const Cameras& cameras);

    /// Finds the cameras in the scene.
    void Init() override;
    /// True for the world map, false for the fight.
    void SwitchCamera(bool isslg);
    void SetAudioListenerEnable(bool enable);
    /// Tells the fight camera's animator, when it has one, to take the scripted perspective.
    void SetPerspective(bool active);
    /// Empty when the scene has none.
    const Ref<engine::Camera>& GetFightCamera() const { return m_cam; }

private:
    void OnOverlayCameraChanged();

    Ref<engine::Camera> m_slgCamera;
    Ref<engine::Camera> m_cam;
    std::map<OverlayCameraType, Cameras> OverlayCameras;
};

}  // namespace kavo
