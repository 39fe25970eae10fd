/*
 * Stores the account's props and runs a change routine when one is set or added to. SetPropNum and
 * AddPropNum write the value first and then call ApplyAttrs, which looks the prop up in the static
 * table that Init fills through StaticInit; a prop without a routine is just stored.
 */
#include "fight/core/c_master_data.h"

#include "base/arithmetic.h"
#include "fight/core/c_creature.h"

namespace kavo {
namespace {

void StoreIfChanged(CMasterData& data, int32_t prop, int32_t value) {
    // This test ends a recursion: SetPropNum calls the routine, and the routine comes back here to
    // SetPropNum. Because the value is stored before the routine runs, the second round finds it
    // equal and stops.
    if (data.GetPropNum(prop) != value)
        data.SetPropNum(prop, value);
}

}  // namespace

void CMasterProp::StaticInit() {
    CMasterData::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_LEVEL, OnChangeLevel);
    CMasterData::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_WAREMONEY_V1, OnChangeWareMoney);
    CMasterData::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_HOLDMONEY_V1, OnChangeHoldMoney);
    CMasterData::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_EXP_V1, OnChangeExp);
    CMasterData::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_ELO, OnChangeElo);
    CMasterData::m_dicPlayerDataChangedRoutines.Set(CREATURE_PROPID_DAN, OnChangeDan);
}

void CMasterProp::OnChangeLevel(CMasterData& data, int32_t value) {
    StoreIfChanged(data, CREATURE_PROPID_LEVEL, value);
}

void CMasterProp::OnChangeWareMoney(CMasterData& data, int32_t value) {
    StoreIfChanged(data, CREATURE_PROPID_WAREMONEY_V1, value);
}

void CMasterProp::OnChangeHoldMoney(CMasterData& data, int32_t value) {
    StoreIfChanged(data, CREATURE_PROPID_HOLDMONEY_V1, value);
}

void CMasterProp::OnChangeExp(CMasterData& data, int32_t value) {
    StoreIfChanged(data, CREATURE_PROPID_EXP_V1, value);
}

void CMasterProp::OnChangeElo(CMasterData& data, int32_t value) {
    StoreIfChanged(data, CREATURE_PROPID_ELO, value);
}

void CMasterProp::OnChangeDan(CMasterData& data, int32_t value) {
    StoreIfChanged(data, CREATURE_PROPID_DAN, value);
}

void CMasterData::Init() {
    CMasterProp::StaticInit();
}

int32_t CMasterData::AccountActorId() {
    const CMasterData* account = Instance();
    return account ? account->GetPropNum(CREATURE_PROPID_ACTORID) : 0;
}

void CMasterData::SetPropNum(int32_t prop, int32_t nValue) {
    m_dicCreaturePropNum.Set(prop, nValue);
    ApplyAttrs(prop, nValue);
}

void CMasterData::AddPropNum(int32_t prop, int32_t nValue) {
    // An absent prop counts as 0, so adding 50 to it stores 50; a sum past the int range wraps
    // around. The routine receives the new total, not the amount added.
    const int32_t value = WrappingAdd(GetPropNum(prop), nValue);
    m_dicCreaturePropNum.Set(prop, value);
    ApplyAttrs(prop, value);
}

void CMasterData::ApplyAttrs(int32_t prop, int32_t value) {
    if (const Routine* routine = m_dicPlayerDataChangedRoutines.Find(prop))
        (*routine)(*this, value);
}

}  // namespace kavo
