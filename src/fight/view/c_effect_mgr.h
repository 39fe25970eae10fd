#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/view/entities/entity_info.h"
#include "fight/view/entities/new_entity.h"
#include "platform/engine/maths.h"

namespace kavo {

class BoneEntity;

/// One shown effect of the effect table: its effect entity, the time it has lived and its sound. An auto-deleting
/// effect counts its time only once its entity has loaded.
class CEffect {
public:
    CEffect(int32_t csvId, EntityBaseInfoPtr entInfo, float maxtime, EntityNotify loaded);
    /// Makes nothing for id 0.
    CEffect(int32_t csvId, float maxtime, EntityNotify loaded);

    /// Nothing is made for an id without a row or with resource 0.
    void Create(int32_t csvId, EntityBaseInfoPtr entInfo, float maxtime, EntityNotify loaded);
    void Update(float fTime, float fDTime);
    bool IsFinish() const { return m_isFinish; }
    const NewEntityPtr& GetEntity() const { return m_ent; }
    /// Takes the entity off its model, returns it to the entity manager and stops the sound.
    void Destory();
    /// Puts the effect on a bone of the bone entity of `bindHandleId`, or at that entity when it has no such bone.
    void SetBind(int32_t bindHandleId, const std::string& bingPoint);
    void SetShow(bool bShow);

    NewEntityPtr m_ent;
    EntityBaseInfoPtr m_entBaseInfo;
    float m_curTime = 0;
    float m_maxTime = 0;
    bool m_isFinish = false;
    bool m_bAutoDel = true;
    std::shared_ptr<BoneEntity> m_parentEnt;
    /// The sound's handle at the sound manager; 0 for none.
    int32_t m_soundEnt = 0;
    /// 1 follows the creature's feet, anything else its head.
    int32_t m_followType = 0;
    /// The entity's handle, kept: the entity forgets it when it is returned.
    int32_t m_hid = 0;
};

using CEffectPtr = std::shared_ptr<CEffect>;

/// The bone of a bind kind; empty for the kinds that are no bone and for unknown ones.
std::string BindBoneName(int32_t bindType);

/// The fight's visual effects by the handle of their effect entity: at a position, on a bone of a model or following
/// a creature. Id 0, an id without a row and a row without resource make nothing and give 0.
class CEffectMgr final : public ServerSingleton<CEffectMgr> {
public:
    /// Lives `liveTime` seconds when above 0, else as long as the table says; scaled by `mVol` on every axis.
    int32_t Create(int32_t effectId, Vector3 pos, Vector3 rota, float liveTime, float mVol, EntityNotify loaded);
    /// As long as the table says, at its own scale.
    int32_t Create(int32_t effectId, Vector3 pos, Vector3 rota, EntityNotify loaded = nullptr) {
        return Create(effectId, pos, rota, 0.0f, 1.0f, std::move(loaded));
    }
    /// On the bone `bingPoint` of a battle entity, else at the entity's position and rotation.
    int32_t Create(int32_t effectId, const NewEntityPtr& newEnt, const std::string& bingPoint, EntityNotify loaded,
                   float scale);
    /// At the bone entity's position, then following its feet (type 1) or its head every frame.
    int32_t CreateByCreaturePos(int32_t effectId, const NewEntityPtr& newEnt, int32_t followType, EntityNotify loaded);

    /// Null for a handle it does not know.
    CEffect* GetEffect(int32_t handleId) const;
    /// 0 and handles it does not know are ignored.
    void Destroy(int32_t hid);
    int32_t Count() const { return static_cast<int32_t>(m_mapEffect.size()); }

    /// An effect whose time has run out goes at the next update.
    void Update(float fTime, float fDTime) override;
    /// Destroys every effect and forgets them.
    void Destroy() override;

    /// The listing of the developer panel.
    std::string GetEffectInfo() const;

private:
    int32_t Register(const CEffectPtr& effect);

    OrderedMap<int32_t, CEffectPtr> m_mapEffect;
    std::vector<CEffectPtr> m_tempListEffect;
    /// Effects that follow a creature, by handle, with the creature's model.
    OrderedMap<int32_t, std::pair<CEffectPtr, NewEntityPtr>> m_followPos;
};

}  // namespace kavo
