/*
 * Creates, moves, times out and removes the fight's visual effects. An effect looks up its table
 * row, asks the entity manager for an entity and may start a sound and a camera shake; the manager
 * then files it under its entity's handle. The manager's update advances the clocks, removes
 * finished effects and afterwards places those that follow a creature. A null entity marks an
 * effect that could not be made, and the manager answers 0 for it.
 */
#include "fight/view/c_effect_mgr.h"

#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/show_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/debuger.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

namespace {

// Null both when the table is not there and when it has no such row, so callers need a single
// test.
const KavoGame::EffectCsvData* EffectRow(int32_t id) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvEffectCfg>(KavoGame::eAC_CsvEffectCfg);
    return table ? table->GetData(id) : nullptr;
}

EntityBaseInfoPtr Placed(const KavoGame::EffectCsvData& row, Vector3 pos, Vector3 rota) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = row.resId;
    info->m_vPos = pos;
    info->m_vRotate = rota;
    return info;
}

}  // namespace

std::string BindBoneName(int32_t bindType) {
    const char* bone = KavoGame::SBindPont::GetBindPont(bindType);
    // A std::string must not be built from a null pointer, so a kind without a bone becomes the
    // empty string.
    return bone ? bone : "";
}

CEffect::CEffect(int32_t csvId, EntityBaseInfoPtr entInfo, float maxtime, EntityNotify loaded)
    : m_entBaseInfo(std::move(entInfo)) {
    // The parameter has already been moved from, so the member is what must be passed on here.
    Create(csvId, m_entBaseInfo, maxtime, std::move(loaded));
}

CEffect::CEffect(int32_t csvId, float maxtime, EntityNotify loaded) {
    if (csvId != 0)
        Create(csvId, nullptr, maxtime, std::move(loaded));
}

void CEffect::Create(int32_t csvId, EntityBaseInfoPtr entInfo, float maxtime, EntityNotify loaded) {
    const KavoGame::EffectCsvData* row = EffectRow(csvId);
    if (!row || row->resId == 0)
        return;
    if (!entInfo)
        entInfo = std::make_shared<EntityBaseInfo>();
    // The resource comes from the row whatever the caller filled in, which is why
    // CreateByCreaturePos can leave it unset.
    entInfo->m_resID = row->resId;
    EntityMgr& entities = *EntityMgr::CreateInstance(true);
    m_hid = entities.CreateEntity(eEntityType::eEffectEntity, entInfo, std::move(loaded));
    m_ent = entities.GetEnity(m_hid);
    // A positive time from the caller wins over the table: 3 with a table value of 2 gives 3, and
    // 0 gives 2. When both are 0 the effect never finishes by itself and stays until it is
    // destroyed.
    m_maxTime = maxtime > 0 ? maxtime : row->lifeTime;
    if (m_maxTime == 0)
        m_bAutoDel = false;
    // While the logic is speeding up, the entity is still made, but the shake and the sound are
    // left out.
    if (!m_ent || LogicSpeedingUp())
        return;
    if (row->shakeCamera > 0)
        if (CameraMgr* camera = CameraMgr::Instance())
            camera->ShakeCamera(row->shakeCamera);
    m_soundEnt = SoundMgr::CreateInstance(true)->PlaySound(row->soundId, m_ent->GetPos(), nullptr);
}

void CEffect::Update(float /*fTime*/, float fDTime) {
    if (!m_ent || !m_ent->IsInited())
        return;
    if (m_bAutoDel && !m_isFinish) {
        // Reaching the time only raises the flag; the manager removes the effect at its next
        // update. With a limit of 0.5 and steps of 0.2 the sum runs 0.2, 0.4, 0.6, so the third
        // step finishes it and the fourth update takes it away.
        m_curTime += fDTime;
        if (m_maxTime <= m_curTime)
            m_isFinish = true;
    }
    // The sound follows the effect.
    const SoundMgr* sounds = SoundMgr::Instance();
    if (const SoundEntityPtr sound = m_soundEnt != 0 && sounds ? sounds->GetSound(m_soundEnt) : nullptr;
        sound && sound->IsInited())
        sound->SetPos(m_ent->GetPos());
}

void CEffect::Destory() {
    // The model has to let go of the entity before the entity is returned below.
    if (m_parentEnt && m_ent)
        m_parentEnt->RemoveBindObject(m_ent);
    m_parentEnt = nullptr;
    // The exchange clears the handle before the call, so a second Destory does not return the same
    // entity again. The sound's handle is treated likewise.
    if (m_hid != 0)
        EntityMgr::CreateInstance(true)->RemoveEntity(std::exchange(m_hid, 0), true);
    if (m_soundEnt != 0)
        SoundMgr::CreateInstance(true)->Remove(std::exchange(m_soundEnt, 0));
}

void CEffect::SetBind(int32_t bindHandleId, const std::string& bingPoint) {
    // The cast gives null for an entity without bones, and the effect then stays where it is.
    const auto bones = std::dynamic_pointer_cast<BoneEntity>(EntityMgr::CreateInstance(true)->GetEnity(bindHandleId));
    if (!bones || !m_ent)
        return;
    if (const Ref<Node> bone = bones->GetBone(bingPoint))
        m_ent->SetParent(bone, true);
    else
        m_ent->SetPos(bones->GetPos());
}

void CEffect::SetShow(bool bShow) {
    if (m_ent)
        m_ent->SetShow(bShow, true);
}

int32_t CEffectMgr::Register(const CEffectPtr& effect) {
    // An effect without an entity is not filed, and it ends with the caller's last pointer to it.
    if (!effect->m_ent)
        return 0;
    m_mapEffect.Set(effect->m_hid, effect);
    return effect->m_hid;
}

int32_t CEffectMgr::Create(int32_t effectId, Vector3 pos, Vector3 rota, float liveTime, float mVol,
                           EntityNotify loaded) {
    if (effectId == 0)
        return 0;
    const KavoGame::EffectCsvData* row = EffectRow(effectId);
    if (!row || row->resId == 0)
        return 0;
    EntityBaseInfoPtr info = Placed(*row, pos, rota);
    info->m_vScale = Vector3(mVol);
    const auto effect = std::make_shared<CEffect>(effectId, info, liveTime, std::move(loaded));
    if (!effect->m_ent)
        return 0;
    effect->m_ent->SetLayer(VorelLayer::eEL_Effect);
    effect->m_ent->SetPos(pos);
    effect->m_ent->SetDirection(rota);
    return Register(effect);
}

int32_t CEffectMgr::Create(int32_t effectId, const NewEntityPtr& newEnt, const std::string& bingPoint,
                           EntityNotify loaded, float scale) {
    if (effectId == 0)
        return 0;
    const KavoGame::EffectCsvData* row = EffectRow(effectId);
    // A row with resource 0 passes this test; CEffect then makes no entity, and the result is
    // still 0.
    if (!row) {
        KavoGame::Debuger::LogError("", "找不到特效{0}", {effectId});
        return 0;
    }
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = row->resId;
    info->m_ilayer = static_cast<int32_t>(VorelLayer::eEL_Effect);
    info->m_vScale = Vector3(1) * scale;
    // The static cast relies on every entity of this type being a BoneEntity. Other types get no
    // bone and take the fallback below.
    const auto model = newEnt && newEnt->GetEntityType() == eEntityType::eBattleEntity
                           ? std::static_pointer_cast<BoneEntity>(newEnt)
                           : nullptr;
    const Ref<Node> bone = model ? model->GetBone(bingPoint) : nullptr;
    // Without an entity either, the info keeps its default position and rotation.
    if (!bone) {
        if (newEnt) {
            info->m_vPos = newEnt->GetPos();
            info->m_vRotate = ToEuler(newEnt->GetRotateQua());
        }
        return Register(std::make_shared<CEffect>(effectId, info, 0.0f, std::move(loaded)));
    }
    info->m_parent = bone;
    const auto effect = std::make_shared<CEffect>(effectId, info, 0.0f, std::move(loaded));
    if (!effect->m_ent)
        return 0;
    // The link is kept on both sides: the effect holds the model, and the model lists the effect's
    // entity. Destory undoes both.
    effect->m_parentEnt = model;
    model->AddBindObject(effect->m_ent);
    return Register(effect);
}

int32_t CEffectMgr::CreateByCreaturePos(int32_t effectId, const NewEntityPtr& newEnt, int32_t followType,
                                        EntityNotify loaded) {
    if (effectId == 0)
        return 0;
    const auto model = std::dynamic_pointer_cast<BoneEntity>(newEnt);
    if (!model)
        return 0;
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_vPos = model->GetPos();
    const auto effect = std::make_shared<CEffect>(effectId, info, 0.0f, std::move(loaded));
    if (!effect->m_ent)
        return 0;
    effect->m_ent->SetLayer(VorelLayer::eEL_Effect);
    effect->m_followType = followType;
    effect->m_parentEnt = model;
    model->AddBindObject(effect->m_ent);
    const int32_t handle = Register(effect);
    // The entry shares ownership of the effect and the model, so both stay alive until Destroy
    // removes it.
    m_followPos.Set(handle, {effect, model});
    return handle;
}

CEffect* CEffectMgr::GetEffect(int32_t handleId) const {
    const CEffectPtr effect = m_mapEffect.Get(handleId, nullptr);
    // The map keeps the effect alive, so the raw pointer is good only until that effect is
    // destroyed.
    return effect.get();
}

void CEffectMgr::Destroy(int32_t hid) {
    // This copy keeps the effect alive while its entries leave both maps.
    const CEffectPtr effect = m_mapEffect.Get(hid, nullptr);
    if (hid == 0 || !effect)
        return;
    m_followPos.Remove(hid);
    effect->Destory();
    m_mapEffect.Remove(hid);
}

void CEffectMgr::Update(float fTime, float fDTime) {
    // Works on a copy of the list, because Destroy takes entries out of the map during the loop.
    m_tempListEffect = m_mapEffect.Values();
    for (const CEffectPtr& effect : m_tempListEffect) {
        if (effect->IsFinish())
            Destroy(effect->m_hid);
        else
            effect->Update(fTime, fDTime);
    }
    m_tempListEffect.clear();
    // Runs after the loop above, so effects that have just been destroyed are no longer in this
    // map.
    for (const auto& [handle, follow] : m_followPos) {
        const auto& [effect, model] = follow;
        if (!effect->m_ent || !effect->m_ent->IsInited())
            continue;
        const Vector3 feet = model->GetPos();
        // With the feet at (3, 0, 5) and a head height of 1.8, type 1 gives (3, 0, 5) and any
        // other type (3, 1.8, 5).
        effect->m_ent->SetPos(effect->m_followType == 1 ? feet : feet + Vector3(0, model->m_headPos, 0));
    }
}

void CEffectMgr::Destroy() {
    BaseSingleton::Destroy();
    // Forgetting them only would leave their entities and sounds in the scene until the end of the process.
    const std::vector<CEffectPtr> effects = m_mapEffect.Values();
    // The maps are emptied first; the local list keeps the effects alive until each has returned
    // its entity and sound.
    m_mapEffect.Clear();
    m_followPos.Clear();
    m_tempListEffect.clear();
    for (const CEffectPtr& effect : effects)
        effect->Destory();
}

std::string CEffectMgr::GetEffectInfo() const {
    std::string text = " 数量[" + std::to_string(m_mapEffect.size()) + "]:\n";
    int32_t i = 0;
    for (const auto& [handle, effect] : m_mapEffect) {
        if (!effect->m_ent)
            text += "当前特效的ent为空\n";
        else if (!effect->m_ent->GetObject())
            text +=
                std::to_string(i) + ".当前特效的object为空了 " + effect->m_ent->GetEntityBaseInfo()->m_strName + "\n";
        else
            text += std::to_string(i) + "." + effect->m_ent->GetObject()->Name() + "\n";
        // Counts entries without an entity too, so the printed number is the place in the map and
        // not the handle.
        ++i;
    }
    return text;
}

}  // namespace kavo
