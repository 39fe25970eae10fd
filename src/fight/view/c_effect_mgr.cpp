#include "fight/view/c_effect_mgr.h"

#include "platform/engine/node.h"

namespace kavo {

int32_t CEffectMgr::CreateEffect(int32_t effectId, Vector3 pos, Vector3 rotation, Loaded loaded) {
    const int32_t handle = ++m_lastHandle;
    m_effects.Set(handle, Effect{.id = effectId, .pos = pos, .rotation = rotation});
    m_loading.emplace_back(handle, std::move(loaded));
    return handle;
}

int32_t CEffectMgr::Create(int32_t effectId, const NewEntityPtr& newEnt, const std::string& /*bingPoint*/,
                           EntityNotify /*loaded*/, float scale) {
    if (!newEnt || effectId == 0)
        return 0;
    const Ref<Node>& object = newEnt->GetObject();
    const int32_t handle = CreateEffect(effectId, object ? object->Position() : Vector3(0), Vector3(0));
    m_effects.At(handle).scale = Vector3(scale);
    return handle;
}

bool CEffectMgr::DestroyEffect(int32_t handle) {
    return m_effects.Remove(handle);
}

void CEffectMgr::Update(float /*fTime*/, float /*fDTime*/) {
    // Callbacks may create effects; those load on the next frame.
    for (auto& [handle, loaded] : std::exchange(m_loading, {})) {
        Effect* effect = m_effects.Find(handle);
        if (!effect)
            continue;
        effect->loaded = true;
        if (loaded)
            loaded(handle);
    }
}

void CEffectMgr::Destroy() {
    m_effects.Clear();
    m_loading.clear();
}

}  // namespace kavo
