#include "fight/core/c_master_data.h"

#include "fight/core/c_creature.h"

namespace kavo {
namespace {

void StoreIfChanged(CMasterData& data, int32_t prop, int32_t value) {
    if (data.GetPropNum(prop) != value)
        data.SetPropNum(prop, value);
}

}  // namespace

void CMasterData::Init() {
    for (const int32_t prop : {CREATURE_PROPID_LEVEL, CREATURE_PROPID_WAREMONEY_V1, CREATURE_PROPID_HOLDMONEY_V1,
                               CREATURE_PROPID_EXP_V1, CREATURE_PROPID_ELO, CREATURE_PROPID_DAN})
        m_dicPlayerDataChangedRoutines.Set(
            prop, [prop](CMasterData& data, int32_t value) { StoreIfChanged(data, prop, value); });
}

void CMasterData::SetPropNum(int32_t prop, int32_t nValue) {
    m_dicCreaturePropNum.Set(prop, nValue);
    ApplyAttrs(prop, nValue);
}

void CMasterData::AddPropNum(int32_t prop, int32_t nValue) {
    const int32_t value = GetPropNum(prop) + nValue;
    m_dicCreaturePropNum.Set(prop, value);
    ApplyAttrs(prop, value);
}

void CMasterData::ApplyAttrs(int32_t prop, int32_t value) {
    if (const Routine* routine = m_dicPlayerDataChangedRoutines.Find(prop))
        (*routine)(*this, value);
}

}  // namespace kavo
