#pragma once

#include <cstdint>
#include <memory>

#include "base/logic/vector2d.h"
#include "base/vector_types.h"
#include "fight/core/c_thing.h"
#include "fight/core/system_message_key.h"

namespace kavo {

class CCreature;

/// What a skill request left for the later stages of the skill: its target, positions, level and error code.
class CTarDepParams {
public:
    CTarDepParams() { Cleanup(); }

    void Cleanup();

    /// Kept by kind and uid; null gives no target.
    void SetTargetObj(const CCreature* obj);
    /// Null once the target has gone.
    std::shared_ptr<CCreature> GetTargetObj() const;
    EThingType GetTargetObjType() const { return m_margetObjType; }
    int64_t GetTargetObjId() const { return m_targetObjId; }
    void SetTargetPosition(KavoGame::Vector2d pos) { m_targetPosition = pos; }
    KavoGame::Vector2d GetTargetPosition() const { return m_targetPosition; }
    void SetStartPosition(KavoGame::Vector2d pos) { m_startPosition = pos; }
    KavoGame::Vector2d GetStartPosition() const { return m_startPosition; }
    void SetDirection(KavoGame::Vector2d dir) { m_direction = dir; }
    KavoGame::Vector2d GetDirection() const { return m_direction; }
    void SetActivatedSkill(int32_t skill) { m_activatedSkill = skill; }
    int32_t GetActivatedSkill() const { return m_activatedSkill; }
    void SetSkillLevel(int32_t level) { m_SkillLevel = level; }
    int32_t GetSkillLevel() const { return m_SkillLevel; }
    void SetTargetCount(int32_t count) { m_targetCount = count; }
    int32_t GetTargetCount() const { return m_targetCount; }
    void SetErrCode(SystemMessageKey code) { m_errCode = code; }
    SystemMessageKey GetErrCode() const { return m_errCode; }
    void SetSkillPoolId(int64_t id) { m_skillPoolId = id; }
    int64_t GetSkillPoolId() const { return m_skillPoolId; }
    /// A plain flying skill flies at `height`.
    static void CalcFlyY(Vector3& pos, int32_t skillId, float height);

    int32_t m_activatedSkill = -1;
    int32_t m_SkillLevel = -1;
    EThingType m_margetObjType = EThingType::THINGCLASS_NONE;
    int64_t m_targetObjId = -1;
    KavoGame::Vector2d m_targetPosition;
    KavoGame::Vector2d m_startPosition;
    KavoGame::Vector2d m_direction;
    int32_t m_targetCount = 0;
    int64_t m_skillPoolId = -1;
    SystemMessageKey m_errCode = SystemMessageKey::None;
};

}  // namespace kavo
