#include "fight/core/c_creature.h"

#include "fight/core/debuger.h"

namespace kavo {
namespace {

bool IsPropId(int32_t propType) {
    if (propType >= 0 && propType < CREATURE_PROPID_MAX)
        return true;
    KavoGame::Debuger::LogError("CCreature", "属性id越界:{0}", {propType});
    return false;
}

}  // namespace

int32_t CCreature::GetPropNum(int32_t propType) const {
    return IsPropId(propType) ? m_props[static_cast<size_t>(propType)] : 0;
}

void CCreature::SetPropNum(int32_t propType, int32_t nValue) {
    if (!IsPropId(propType))
        return;
    const int32_t old = std::exchange(m_props[static_cast<size_t>(propType)], nValue);
    ApplyAttrs(propType, nValue, old);
}

void CCreature::AddPropNum(int32_t propType, int32_t nValue) {
    if (IsPropId(propType))
        SetPropNum(propType, WrappingAdd(m_props[static_cast<size_t>(propType)], nValue));
}

void CCreature::InitPropNum(int32_t propType, int32_t nValue) {
    if (IsPropId(propType))
        m_props[static_cast<size_t>(propType)] = nValue;
}

bool CCreature::isEnemy(const CCreature& other) const {
    const int32_t camp = GetPropNum(CREATURE_PROPID_REALCAMP);
    return camp != 0 && camp != other.GetPropNum(CREATURE_PROPID_REALCAMP);
}

}  // namespace kavo
