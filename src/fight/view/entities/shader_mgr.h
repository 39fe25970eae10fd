#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/view/resources/resource.h"
#include "platform/engine/maths.h"

namespace kavo {

class NewEntity;
enum class eShaderType : int32_t;

/// Fight resource ids of the special shaders.
KAVO_ENUM(eShaderRes, eAlphaDiffuse = 21, eNihility = 22, eRim = 23, eAlphaMask = 31, eButtonDark = 32,
          eButtonGray = 33, eButtonLight = 34, eUIMatAnim = 35, eTwinkle = 36, eMax = 37);

/// One timed shader effect on an entity.
struct EntityShaderInfo {
    std::shared_ptr<NewEntity> entity;
    eShaderType type{};
    Color color = kWhite;
    bool bAutoEnd = false;
    float showTime = 0;
    float curTime = 0;
    std::function<void()> showEnd;
};

/// The fight's special shaders, and the timed effects that swap them onto entities and drive their power from 0 to 1.
class ShaderMgr final : public ServerSingleton<ShaderMgr> {
public:
    void LoadAllShader(std::function<void(int32_t, int32_t)> loaded);
    void OnShaderLoaded(const KavoGame::ResourcePtr& res);
    /// Null, with a warning when the stored shader is null.
    Ref<engine::Shader> GetShader(eShaderRes res) const;
    /// Replaces the entity's current effect.
    void AddShader(EntityShaderInfo info);
    /// Restores nothing: the entity gives its materials their shaders back.
    void RemoveShader(int32_t entHid);
    void UpdatePower(EntityShaderInfo& info, float val);
    void Update(float fTime, float fDTime) override;

    const EntityShaderInfo* Find(int32_t entHid) const { return m_entityMap.Find(entHid); }

private:
    OrderedMap<int32_t, Ref<engine::Shader>> m_dicShaer;
    std::function<void(int32_t, int32_t)> m_onShaderLoaded;
    int32_t m_curNum = 0;
    int32_t m_maxNum = 8;
    OrderedMap<int32_t, EntityShaderInfo> m_entityMap;
    std::vector<int32_t> m_tempDestoryEntityList;
};

}  // namespace kavo
