#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/ordered_map.h"
#include "base/singleton.h"

namespace kavo {

/// The account's own values for the fight mode: its name and props, above all the actor id that picks the master
/// among the start's players. An absent prop reads 0, and 0 is a real actor id. The values persist across fights.
class CMasterData final : public ServerSingleton<CMasterData> {
public:
    using Routine = std::function<void(CMasterData&, int32_t)>;

    void Init() override;
    /// The account's actor id (`CREATURE_PROPID_ACTORID`); 0 while there is no account data.
    static int32_t AccountActorId();
    int32_t GetPropNum(int32_t prop) const { return m_dicCreaturePropNum.Get(prop, 0); }
    void SetPropNum(int32_t prop, int32_t nValue);
    void AddPropNum(int32_t prop, int32_t nValue);
    void ApplyAttrs(int32_t prop, int32_t value);
    void SetName(std::string name) { m_strName = std::move(name); }
    const std::string& GetName() const { return m_strName; }

    static inline OrderedMap<int32_t, Routine> m_dicPlayerDataChangedRoutines;

private:
    std::string m_strName = "测试角色";
    OrderedMap<int32_t, int32_t> m_dicCreaturePropNum;
};

/// The account props' change routines: each stores a new value that differs from the stored one.
class CMasterProp {
public:
    static void StaticInit();
    static void OnChangeLevel(CMasterData& data, int32_t value);
    static void OnChangeWareMoney(CMasterData& data, int32_t value);
    static void OnChangeHoldMoney(CMasterData& data, int32_t value);
    static void OnChangeExp(CMasterData& data, int32_t value);
    static void OnChangeElo(CMasterData& data, int32_t value);
    static void OnChangeDan(CMasterData& data, int32_t value);
};

}  // namespace kavo
