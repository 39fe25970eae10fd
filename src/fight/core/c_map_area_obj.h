#pragma once

#include <optional>

#include "fight/config/tables/map_tables.h"
#include "fight/core/c_object.h"

namespace kavo {

/// An invisible rectangle of the fight map, from a row of the map-area table, that the stage can show as a goal with
/// an area effect and an arrow; the user's hero walking into a shown area hides it.
class CMapAreaObj final : public CObject {
public:
    static constexpr int32_t kAreaEffect = 330000008;
    static constexpr int32_t kArrowEffect = 300028;

    /// Reads the row of the current scene; without a row the area stands at the origin with no size.
    CMapAreaObj(int32_t dataTypeId, int64_t uid);

    void Destory() override;
    bool IsMapAreaObj() const override { return true; }
    void EnterScene(CMap& scene) override;

    /// Showing again replaces the effects shown before.
    void SetShow(bool active);
    bool IsShow() const { return m_isShow; }
    EThingType GetTypeId() const { return m_ThingType; }
    int32_t GetDataTypeId() const { return m_DataTypeID; }
    int32_t GetAreaEffect() const { return m_MapAreaEffectId; }
    int32_t GetArrowEffect() const { return m_MapAreaArrowEffectId; }

private:
    void HideEffects();

    EThingType m_ThingType = EThingType::THINGCLASS_MAPAREA;
    int32_t m_DataTypeID = 0;
    std::optional<KavoGame::MapAreaCsvData> m_AreaData;
    int32_t m_MapAreaEffectId = 0;
    int32_t m_MapAreaArrowEffectId = 0;
    bool m_isShow = false;
};

}  // namespace kavo
