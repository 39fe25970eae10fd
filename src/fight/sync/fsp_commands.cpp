/*
 * Fills in fight commands from what their senders have at hand: world vectors become flat logic
 * vectors, an angle becomes a move kind, and a target object is reduced to its class and id. No
 * pointer to the target is kept, so a receiver has to look it up again by those two values.
 */
#include "fight/sync/fsp_commands.h"

namespace kavo {
namespace {

// Expects degrees from 0 to 360. A border belongs to the next quarter, so 45 is right, 135 back
// and 225 left, but 315 itself is still left and front begins just above it.
MoveEnum MoveOfAngle(float angle) {
    if (angle < 45 || angle > 315)
        return MoveEnum::eFront;
    if (angle < 135)
        return MoveEnum::eRight;
    if (angle < 225)
        return MoveEnum::eBack;
    return MoveEnum::eLeft;
}

void SetTarget(const CThing* target, EThingType& type, int64_t& uid) {
    if (!target)
        return;
    type = target->GetClassId();
    uid = target->GetId();
}

}  // namespace

CmdFspLogicMove::CmdFspLogicMove(Vector3 direction, float angle)
    : m_dir(KavoGame::Vector2d::FromVector3(direction)), m_moveDir(MoveOfAngle(angle)) {}

CmdFspLogicSendSkill::CmdFspLogicSendSkill(int32_t skill, const CThing* target, KavoGame::Vector2d pos,
                                           KavoGame::Vector2d dirPos)
    : skillId(skill), m_targetPos(pos), m_dirPos(dirPos) {
    SetTarget(target, targetType, targetId);
}

CmdFspLogicSendSkill::CmdFspLogicSendSkill(int32_t skill, const CThing* target, Vector3 pos, Vector3 dirPos)
    : CmdFspLogicSendSkill(skill, target, KavoGame::Vector2d::FromVector3(pos),
                           KavoGame::Vector2d::FromVector3(dirPos)) {}

CmdFspSendChargeSkill::CmdFspSendChargeSkill(int32_t skill, const CThing* /*target*/, float startX, float startY,
                                             float startZ, float dirX, float dirY, float dirZ) {
    skillId = skill;
    m_startPos = {startX, startY, startZ};
    m_dirPos = {dirX, dirY, dirZ};
}

CmdFspLogicCancelSkill::CmdFspLogicCancelSkill(int32_t skill, const CThing* owner) : skillId(skill) {
    SetTarget(owner, ownerType, ownerId);
}

CmdFspSendSkill::CmdFspSendSkill(int32_t skill, const CThing* target, Vector3 startPos, Vector3 dirPos) {
    skillId = skill;
    SetTarget(target, targetType, targetId);
    m_startPos = startPos;
    m_dirPos = dirPos;
}

}  // namespace kavo
