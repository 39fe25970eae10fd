#include "fight/core/c_map.h"

namespace kavo {

void CMapMgr::EnterFrame(int32_t frameIndex) {
    // Strong locals: a frame may end the fight and drop the scene it is stepping.
    if (const std::shared_ptr<CMap> main = s_mainScene)
        main->EnterFrame(frameIndex);
    if (const std::shared_ptr<CMap> slg = s_slgmainScene)
        slg->EnterFrame(frameIndex);
}

void CMapMgr::Destroy() {
    if (const std::shared_ptr<CMap> main = std::exchange(s_mainScene, nullptr))
        main->Destroy();
}

}  // namespace kavo
