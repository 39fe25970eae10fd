#include "fight/view/views/c_view_scene.h"

namespace kavo {

void CViewScene::LoadScene(int32_t sceneId, std::vector<int32_t> occupations, std::vector<int32_t> monsterIds,
                           Loaded loaded) {
    m_sceneId = sceneId;
    m_occupations = std::move(occupations);
    m_monsterIds = std::move(monsterIds);
    m_loaded = std::move(loaded);
}

void CViewScene::OnLoaded() {
    if (const Loaded loaded = std::exchange(m_loaded, nullptr))
        loaded();
}

}  // namespace kavo
