/*
 * Places a rectangle of the fight map from its table row and puts its two effects on and off the
 * stage. The constructor reads the row once, EnterScene works out the barrier shape from the
 * resulting pose before the base entry runs, and SetShow drives the effects through the two
 * handles the object keeps. An area without a row can still be flagged as shown, but no effects
 * are created for it.
 */
#include "fight/core/c_map_area_obj.h"

#include "base/logic/custom_math.h"
#include "base/logic/fixed_math.h"
#include "fight/core/c_map.h"
#include "fight/core/creature_tables.h"
#include "fight/core/fight_effects.h"

namespace kavo {

using KavoGame::Vector2d;
using KavoGame::FixedMath::Create;

CMapAreaObj::CMapAreaObj(int32_t dataTypeId, int64_t uid)
    : CObject(EThingType::THINGCLASS_MAPAREA, uid), m_DataTypeID(dataTypeId) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvMapAreaCfg>(KavoGame::eAC_CsvMapAreaCfg);
    if (const KavoGame::MapAreaCsvData* row = map && table ? table->GetCSVData(map->GetSceneId(), dataTypeId) : nullptr)
        m_AreaData = *row;
    if (!m_AreaData)
        return;
    const KavoGame::MapAreaCsvData& row = *m_AreaData;
    // World units become logic units in fixed point: doubling the float first would round differently.
    m_curPos = Vector2d(Create(row.Pos.x), Create(row.Pos.z)).MulInt(2);
    // Sine goes to x and cosine to y, so a Dir of 0 faces along logic y, which is world z.
    m_dirPos = Vector2d(KavoGame::CustomMath::GetSin(row.Dir), KavoGame::CustomMath::GetCos(row.Dir));
    // Unlike the position, the size is not doubled: a Size.x of 4 gives a length of 4.
    m_len = Create(row.Size.x);
    m_width = Create(row.Size.z);
}

void CMapAreaObj::Destory() {
    CObject::Destory();
}

void CMapAreaObj::EnterScene(CMap& scene) {
    CalcBarrier();
    CObject::EnterScene(scene);
}

void CMapAreaObj::SetShow(bool active) {
    // A second show would otherwise leave the first pair on screen with no handle to take it down.
    HideEffects();
    m_isShow = active;
    if (!active || !m_AreaData)
        return;
    FightEffects& effects = FightEffects::Current();
    const Vector3 at = CMap::LogicToWorld(m_curPos);
    const Vector3 rotation = m_dirPos.ToVector3(0.0f) * 0.5f;
    m_MapAreaEffectId =
        effects.CreateAreaEffect(kAreaEffect, at, rotation, m_AreaData->Size, static_cast<float>(m_AreaData->Dir));
    m_MapAreaArrowEffectId = effects.CreateEffect(kArrowEffect, at, rotation);
}

void CMapAreaObj::HideEffects() {
    FightEffects& effects = FightEffects::Current();
    // The handle is zeroed as it is handed over, so hiding twice passes 0 the second time and not
    // a stale handle.
    effects.DestroyEffect(std::exchange(m_MapAreaEffectId, 0));
    effects.DestroyEffect(std::exchange(m_MapAreaArrowEffectId, 0));
}

}  // namespace kavo
