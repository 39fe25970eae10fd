/*
 * Turns commands into a creature's current activity and advances it frame by frame. m_creatueLogic
 * names the activity and m_creatueLogicStopped tells whether it is halted; doLogicCommand starts
 * or stops activities, and EnterFrame ticks the running one before the queue, the impacts and the
 * combat state. CActionMgr arbitrates: while it refuses a next action, StopCreatureLogic does
 * nothing, so code that must take over interrupts the action first. A command the master cannot
 * carry out yet may wait in the single slot m_nextSkillCmd. The Send methods go the other way and
 * turn commands into network messages.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "base/logic/c_algo.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_mgr.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_analytics.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_host.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/master_controls.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/sync/stat_event.h"

namespace kavo {

namespace {

constexpr int32_t kShootMinMs = 500;
constexpr int32_t kAnimatedShootMinMs = 250;
// This skill starts where it aims.
constexpr int32_t kStartsAtTargetSkill = 1200035;
// The heroes' energy skills, whose first releases the tutorial funnel counts.
constexpr int32_t kAttackEnergySkill = 1000012;
constexpr int32_t kDefenceEnergySkill = 1000022;
constexpr int32_t kAssistantEnergySkill = 1000032;

/// A move input that names the creature by its class and uid.
template <class Message>
std::shared_ptr<Message> MoveInputOf(const CCreature& creature) {
    auto message = std::make_shared<Message>();
    message->m_thingType = static_cast<uint8_t>(creature.GetClassId());
    message->m_thingId = creature.GetId();
    return message;
}

}  // namespace

// The queue is tried after the running activity's step, so an action that ends in this frame can
// be followed at once by the waiting command. That command gets its own first tick in the next
// frame.
bool CCreature::EnterFrame(int32_t frameIndex) {
    CObject::EnterFrame(frameIndex);
    if (!m_creatueLogicStopped) {
        switch (m_creatueLogic) {
            case CmdFspEnum::eFspSendSkill:
                TickUseSkill(frameIndex);
                break;
            case CmdFspEnum::eFspMove:
                if (!TickMove(frameIndex))
                    DoStop();
                break;
            case CmdFspEnum::eFspIdle:
                break;
            // Other command kinds have no tick of their own, so a creature left in one is stopped.
            default:
                DoStop();
                break;
        }
    }
    TickQueuedCommand();
    ImpactEnterFrame(frameIndex);
    CombatEnterFrame();
    return true;
}

// The first call starts the count and later calls lower it, with a start attempted each time until
// the count runs out. With a wait of 100 and a frame of 40, the calls see 100, 60 and 20, and the
// fourth reaches -20 and drops the command.
void CCreature::TickQueuedCommand() {
    if (!m_nextSkillCmd)
        return;
    if (m_nextActionTime == 0) {
        m_nextActionTime = kQueueWaitMs;
    } else {
        m_nextActionTime -= kFrameMs;
        if (m_nextActionTime <= 0) {
            m_nextSkillCmd = nullptr;
            m_nextActionTime = 0;
        }
    }
    if (!m_nextSkillCmd || !IsCanDoAction())
        return;
    // A local pointer keeps the command alive, since starting it may queue again and overwrite the
    // member.
    const std::shared_ptr<IFspCmdType> cmd = m_nextSkillCmd;
    if (cmd->GetCmdType() == CmdFspEnum::eFspSendSkill)
        StartUseSkill(cmd);
    else
        StartMove(cmd->As<CmdFspLogicMove>());
    // A command that queued itself again while starting waits no more.
    m_nextSkillCmd = nullptr;
    m_nextActionTime = 0;
}

// There is one slot: the newest command replaces the waiting one and takes over what is left of
// its count, because m_nextActionTime is not touched.
void CCreature::QueueCommand(const std::shared_ptr<IFspCmdType>& cmd) {
    m_nextSkillCmd = cmd;
}

// False means a null or unknown command, or a refusal by the handler. True does not prove that
// anything moved: StartMove and StopMoveCommand also return it when a move limit holds the
// creature.
bool CCreature::doLogicCommand(const std::shared_ptr<IFspCmdType>& cmd) {
    if (!cmd)
        return false;
    switch (cmd->GetCmdType()) {
        case CmdFspEnum::eFspMove:
            return StartMove(cmd->As<CmdFspLogicMove>());
        case CmdFspEnum::eFspStopMove:
            return StopMoveCommand();
        case CmdFspEnum::eFspRotation:
            return StartRotation(cmd->As<CmdFspLogicRotation>());
        case CmdFspEnum::eFspSendSkill:
            return StartUseSkill(cmd);
        case CmdFspEnum::FspSendChargeSkill:
            return StartSendChargeSkill(*cmd);
        case CmdFspEnum::eFspCancelSkill:
            return StartCancelSkill(*cmd);
        case CmdFspEnum::eReScan:
            return RequestReScan();
        default:
            return false;
    }
}

bool CCreature::RequestReScan() {
    // The flag exists on the master player, so for any other creature the request is refused.
    auto* hero = dynamic_cast<CMasterPlayer*>(this);
    if (!hero)
        return false;
    hero->needReScan = true;
    return true;
}

bool CCreature::StartMove(const CmdFspLogicMove& command) {
    if (!m_enableMoveLogic)
        return false;
    // The direction is rewritten on a copy, which leaves the caller's command as it came.
    CmdFspLogicMove cmd = command;
    // A point counts when both raw coordinates are above zero; (0, 5) is read as no point, and the
    // command's own direction is used.
    const bool aimsAtPoint = cmd.m_pos.x.Raw() > 0 && cmd.m_pos.y.Raw() > 0;
    if (aimsAtPoint)
        cmd.m_dir = KavoGame::CAlgo::CalcDir(cmd.m_pos, m_curPos);
    if (!IsLimitMove()) {
        DoMove(m_moveSpeed, 0, cmd.m_dir, {}, false, true, 0, cmd.m_moveDir);
        if (aimsAtPoint)
            SetTargetPos(cmd.m_pos);
    } else if (IsMaster() && !IsCanDoAction()) {
        // The untouched command is queued, so a target point yields a fresh direction from
        // wherever the hero stands when the move finally starts.
        QueueCommand(std::make_shared<CmdFspLogicMove>(command));
    }
    return true;
}

bool CCreature::StopMoveCommand() {
    if (!IsLimitMove()) {
        DoStop();
        StopMove(0);
    }
    return true;
}

bool CCreature::StartRotation(const CmdFspLogicRotation& cmd) {
    SetDir(cmd.m_dir, cmd.m_isMove, cmd.m_direct, 0, false);
    return true;
}

bool CCreature::StartSendChargeSkill(const IFspCmdType& cmd) {
    if (cmd.GetCmdType() != CmdFspEnum::FspSendChargeSkill)
        return true;
    const auto& charge = cmd.As<CmdFspSendChargeSkill>();
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(charge.skillId);
    // Without a table row there is nothing to show, yet the command still counts as handled.
    if (!row)
        return true;
    // The mark stays for as long as the shot is delayed, shortened by the caster's speed-up.
    const float live = static_cast<float>(GetAcceleratedTime(row->DelayTime)) * 0.001f;
    // The delay is in thousandths of a second and the effect takes seconds: an accelerated delay
    // of 1500 gives 1.5.
    const int32_t hid = FightEffects::Current().CreateTimedEffect(row->ChargeShowId, charge.m_startPos * 0.5f,
                                                                  charge.m_dirPos, live, row->Radius);
    if (const std::shared_ptr<CMap> scene = CMapMgr::Get())
        scene->AddEffectLst(hid);
    return true;
}

bool CCreature::StartCancelSkill(const IFspCmdType& /*cmd*/) {
    return true;
}

// False means the move has ended; EnterFrame then stops the activity.
bool CCreature::TickMove(int32_t /*frameIndex*/) {
    // Fainting halts an ordinary move, while one driven by a skill goes on. Death and the move
    // limit below halt both kinds.
    if (CheckState(DState::State_Faint) && m_moveSkillId == 0) {
        DoStop();
        StopMove(0);
        return false;
    }
    if (IsDie() || CheckState(DState::State_LimitMove)) {
        DoStop();
        StopMove(0);
        return false;
    }
    // A blocked creature probes one frame's step ahead and moves again once the map lets it
    // through. Until then true is returned, so the move stays the current activity and the probe
    // can be repeated.
    if (m_isBarrier) {
        const Fixed step = FixedMath::Mul(m_moveSpeed, kFrameStep);
        // A raw x of 0 stands for no target, in which case the last direction is kept.
        const Vector2d dir =
            m_moveTarget.x.Raw() != 0 ? KavoGame::CAlgo::CalcDir(m_moveTarget, m_curPos) : m_lastDirPos;
        m_barrierPos = m_curPos + dir * step;
        const std::shared_ptr<CMap> scene = CMapMgr::Get();
        if (scene && scene->IsCanGo(dir, m_curPos, m_barrierPos, tempDir, step, this))
            DoMove(m_moveSpeed, m_moveSkillId, dir, {}, false, true, 0, MoveEnum::eFront);
    }
    return true;
}

bool CCreature::TickUseSkill(int32_t frameIndex) {
    CActionMgr::OnHeartBeat(*this, frameIndex);
    return true;
}

bool CCreature::DoMove(Fixed speed, int32_t skillId, Vector2d dir, Fixed addSpeedTime, bool isBarrier,
                       bool isClentChangeDir, int32_t from, MoveEnum moveEnum) {
    // A move with a skill id passes the move limit, so a skill can shift a creature that may not
    // walk. A dead creature is refused either way.
    if (IsDie() || (skillId == 0 && IsLimitMove()))
        return false;
    // Going from one move to the next is not abortive, so StopMove is not called in between;
    // leaving another activity is.
    if (!m_creatueLogicStopped)
        StopCreatureLogic(m_creatueLogic != CmdFspEnum::eFspMove, false);
    SetPaths(dir, skillId, addSpeedTime, speed, isBarrier, isClentChangeDir, from, moveEnum);
    // For these two origins the path is set, but the current action is not interrupted and the
    // activity is not switched to moving.
    if (from == kFromNoAni || from == kFromKeepDir)
        return true;
    if (!CActionMgr::CanDoNextAction(*this, 0))
        CActionMgr::InterruptCurrentAction(*this);
    SetCreatureLogic(CmdFspEnum::eFspMove);
    return true;
}

bool CCreature::DoIdle() {
    // The interruption must come first: StopCreatureLogic returns without effect while an action
    // still blocks the next one.
    if (!CActionMgr::CanDoNextAction(*this, 0))
        CActionMgr::InterruptCurrentAction(*this);
    if (!m_creatueLogicStopped)
        StopCreatureLogic(true, false);
    // Both fields are set directly, so the creature ends up idle even if StopCreatureLogic
    // declined.
    m_creatueLogicStopped = true;
    m_creatueLogic = CmdFspEnum::eFspIdle;
    return true;
}

// A request to stop, not a guarantee: during a blocking action the activity keeps running, and
// callers cannot tell this from a return value.
void CCreature::StopCreatureLogic(bool abortive, bool isBarriar) {
    if (!CActionMgr::CanDoNextAction(*this, 0))
        return;
    m_creatueLogicStopped = true;
    OnCreatureLogicStopped(abortive, isBarriar);
}

void CCreature::OnCreatureLogicStopped(bool abortive, bool isBarriar) {
    // A barrier stop is treated as the end of a move, whatever activity is recorded.
    const CmdFspEnum logic = isBarriar ? CmdFspEnum::eFspMove : m_creatueLogic;
    if (abortive && (logic == CmdFspEnum::eFspMove || logic == CmdFspEnum::eFspSendSkill))
        StopMove(0);
}

// Clearing the stop flag together with naming the activity is what lets EnterFrame tick it.
void CCreature::SetCreatureLogic(CmdFspEnum logic) {
    m_creatueLogic = logic;
    m_creatueLogicStopped = false;
}

void CCreature::MoveTo(Vector2d target, Fixed speed, int32_t from) {
    if (IsLimitMove())
        return;
    const Vector2d dir = KavoGame::CAlgo::CalcDir(target, m_curPos);
    // A speed of zero or less means the creature's own speed.
    DoMove(speed.Raw() <= 0 ? GetSpeed() : speed, 0, dir, {}, false, true, from, MoveEnum::eFront);
    SetTargetPos(target);
}

// The logged position is the one being left, not the destination.
void CCreature::Teleport(Vector2d pos, int32_t from) {
    KavoGame::Debuger::LogWarning(FormatIndexed("[{0}]CObjects::Teleport::from:{1}|ObjId:{2}|pos{3}|{4}",
                                                {CurrentFrame(), from, GetId(), m_curPos.x.Raw(), m_curPos.y.Raw()}));
    StopMove(0);
    // The turn has to precede SetPos: afterwards both points would be equal and give no direction.
    SetDir(KavoGame::CAlgo::CalcDir(pos, m_curPos), false, false, 0, false);
    SetPos(pos);
    if (m_mtBase)
        m_mtBase->SetTeleport(true, m_index);
}

// Fills the gaps in the command, casts through DoUseSkill and returns true whatever the cast's
// result, so true means handled, not succeeded. False is kept for a skill that cannot be used at
// the moment. The shared command object itself is changed.
bool CCreature::StartUseSkill(const std::shared_ptr<IFspCmdType>& command) {
    const auto cmd = std::dynamic_pointer_cast<CmdFspLogicSendSkill>(command);
    if (!cmd)
        throw TypeError("a skill command is not of the kind its receiver reads");
    // Just the master's command is kept for a later try; for other creatures it is dropped.
    if (!CanUseSkillNow(cmd->skillId)) {
        if (IsMaster())
            QueueCommand(command);
        return false;
    }
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(cmd->skillId);
    // A zero start means the sender gave none. The flag remembers that it was filled here, so that
    // it can be undone below.
    const bool filledStart = cmd->m_startPos.EqualsZero();
    if (filledStart) {
        const bool flies = row && row->isFlySub && !row->isFlyDelaySub && !row->isBarrierSkill && !row->IsFlyReach;
        // A flying skill starts two directions ahead of the caster: at (10, 10) facing (1, 0) it
        // begins at (12, 10). Other skills start at the caster.
        cmd->m_startPos = flies ? m_curPos + cmd->m_dirPos.MulInt(2) : m_curPos;
    }
    const bool filledTarget = cmd->m_targetPos.EqualsZero();
    if (filledTarget)
        cmd->m_targetPos = m_curPos;
    // This must follow the filling of the target, or a command without a target would start this
    // skill at zero.
    if (cmd->skillId == kStartsAtTargetSkill)
        cmd->m_startPos = cmd->m_targetPos;
    const std::shared_ptr<CCreature> target = CThingMgr::GetCreature(cmd->targetType, cmd->targetId);
    if (IsMaster()) {
        // The skill takes over the hero, so the held stick is sent again when it ends.
        MasterControls::Current().MasterCasts(target.get());
    }

    // The level stays 1 for creatures that are not players and for a skill the player does not
    // hold.
    int32_t level = 1;
    if (IsPlayer()) {
        if (const auto skill = skillGetSkill(cmd->skillId, 0))
            level = skill->mSkillLevel;
        // Energy is spent before the request, whatever its answer.
        if (row && row->isCostEnergy)
            SetPropNum(CREATURE_PROPID_ENERGY, 0);
    }
    const SystemMessageKey result =
        DoUseSkill(cmd->skillId, level, target.get(), cmd->m_startPos, cmd->m_targetPos, cmd->m_dirPos);
    // For this answer the filled positions go back to zero, so a later use of the same command
    // fills them from where the caster stands then. Positions that came with the command are kept.
    if (result == SystemMessageKey::SYSMSG_YOUSAVESKILL) {
        if (filledStart)
            cmd->m_startPos = Vector2d::zero;
        if (filledTarget)
            cmd->m_targetPos = Vector2d::zero;
    }
    // The test against 0 keeps a monster without a rage skill from matching a command with skill
    // id 0.
    if (result == SystemMessageKey::SYSMSG_OK)
        if (auto* monster = dynamic_cast<CMonster*>(this);
            monster && monster->GetRageSkillId() != 0 && monster->GetRageSkillId() == cmd->skillId)
            if (const std::shared_ptr<CAiMonster>& brain = monster->GetAiMonster())
                brain->_triggerRage = true;
    return true;
}

SystemMessageKey CCreature::DoUseSkill(int32_t skillId, int32_t skillLv, CCreature* target, Vector2d startPos,
                                       Vector2d targetPos, Vector2d targetDir) {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row) {
        KavoGame::Debuger::LogError("CCreature", "CCreature::doUseSkill找技能ID = {0}，对应的配置", {skillId});
        return SystemMessageKey::SYSMSG_ERROR;
    }
    const SystemMessageKey allowed = skillCanUseThisSkillInThisStatus(skillId);
    if (allowed != SystemMessageKey::SYSMSG_OK)
        return allowed;
    // A skill with this flag set leaves the running activity alone until the request has been
    // processed.
    if (!row->NotForceAction)
        StopCreatureLogic(true, false);
    // The reason for a refusal is not returned by the request; it is read from the target
    // parameters kept for this skill.
    if (!CSkillMgr::ProcessSkillRequest(*this, skillId, skillLv, target, startPos, targetPos, targetDir))
        return GetTarDepParams(skillId).m_errCode;
    if (IsPlayer() && row->CostBulletNum > 0) {
        // The request has been made already: the bullets are checked after it.
        if (IsMaster() && GetBulletNum() < 1)
            return SystemMessageKey::SYSMSG_BulletNotEnough;
        AddPropNum(CREATURE_PROPID_BULLETNUM, -row->CostBulletNum);
    }
    if (IsMaster()) {
        // The shooting stance lasts at least this long. An ActionTime of 300 stays 300 with an
        // animated camera, but is raised to 500 without one.
        const int32_t shootMin = FightHost::Current().CameraUsesAnimator() ? kAnimatedShootMinMs : kShootMinMs;
        if (row->isEneterShoot)
            EnterShootCombat(std::max(row->ActionTime, shootMin));
        else
            LeaveShootCombat(true);
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CameraEvent, FGEventArg::From(skillId));
    }
    // The activity is named first and then stopped if nothing blocks a next action, as with a
    // skill that has no action to wait for. That stop is not abortive, so it does not call
    // StopMove.
    SetCreatureLogic(CmdFspEnum::eFspSendSkill);
    if (CActionMgr::CanDoNextAction(*this, 0))
        StopCreatureLogic(false, false);
    StatReleaseSkill(skillId);
    return SystemMessageKey::SYSMSG_OK;
}

// Reports the early releases of the energy skills on certain maps. DoUseSkill calls it last, so
// refused casts are not counted.
void CCreature::StatReleaseSkill(int32_t skillId) {
    using enum KavoGame::StatEvent;
    struct Tracked {
        int32_t skill;
        std::array<KavoGame::StatEvent, 3> firstThree;
        // Sent on each release of its skill, also after the first three; empty where there is no
        // such event.
        std::optional<KavoGame::StatEvent> every;
    };
    static const std::array<Tracked, 3> kStage2 = {{
        {kAttackEnergySkill,
         {RPG2_RELEASE_ATTACK_ENERGY_1, RPG2_RELEASE_ATTACK_ENERGY_2, RPG2_RELEASE_ATTACK_ENERGY_3}},
        {kDefenceEnergySkill,
         {RPG2_RELEASE_DEFENCE_ENERGY_1, RPG2_RELEASE_DEFENCE_ENERGY_2, RPG2_RELEASE_DEFENCE_ENERGY_3}},
        {kAssistantEnergySkill,
         {RPG2_RELEASE_ASSISTANT_ENERGY_1, RPG2_RELEASE_ASSISTANT_ENERGY_2, RPG2_RELEASE_ASSISTANT_ENERGY_3},
         RPG2_CURE_RELEASE_ENERGY},
    }};
    static const std::array<Tracked, 3> kStage3 = {{
        {kAttackEnergySkill,
         {RPG3_RELEASE_ATTACK_ENERGY_1, RPG3_RELEASE_ATTACK_ENERGY_2, RPG3_RELEASE_ATTACK_ENERGY_3}},
        {kDefenceEnergySkill,
         {RPG3_RELEASE_DEFENCE_ENERGY_1, RPG3_RELEASE_DEFENCE_ENERGY_2, RPG3_RELEASE_DEFENCE_ENERGY_3},
         RPG3_WILL_RELEASE_ENERGY},
        {kAssistantEnergySkill,
         {RPG3_RELEASE_ASSISTANT_ENERGY_1, RPG3_RELEASE_ASSISTANT_ENERGY_2, RPG3_RELEASE_ASSISTANT_ENERGY_3}},
    }};
    const int32_t map = GameServerManager::Instance()->MapId();
    // Maps 5 and 7 share one table and map 6 has its own. Elsewhere the method returns before the
    // count is raised.
    const std::array<Tracked, 3>* stage = map == 5 || map == 7 ? &kStage2 : map == 6 ? &kStage3 : nullptr;
    if (!stage)
        return;
    const auto tracked = std::ranges::find(*stage, skillId, &Tracked::skill);
    if (tracked == stage->end())
        return;
    // One count for the three skills, taken before this release.
    const int32_t before = _heroReleaseSkillCount++;
    // The position in the shared count picks the event. Attack, defence, attack reads 0, 1, 2 and
    // sends attack 1, defence 2, attack 3; from the fourth release on, no numbered event is sent.
    if (before < static_cast<int32_t>(tracked->firstThree.size()))
        FightAnalytics::Current().Track(tracked->firstThree[static_cast<size_t>(before)]);
    if (tracked->every)
        FightAnalytics::Current().Track(*tracked->every);
}

// The checks run in a fixed order and the first that fails gives the message. A faint or silent
// state matters just for skills whose row says so.
SystemMessageKey CCreature::skillCanUseThisSkillInThisStatus(int32_t skillId) const {
    const KavoGame::SkillCsvInfo* row = skillId == -1 ? nullptr : CreatureTables::Skill(skillId);
    if (!row)
        return SystemMessageKey::SYSMSG_ERROR;
    if (row->Faint && CheckState(DState::State_Faint))
        return SystemMessageKey::SYSMSG_CannotUseByFaint;
    if (row->Silent && (CheckState(DState::State_Silent) || CheckState(DState::State_UnSealFlag)))
        return SystemMessageKey::SYSMSG_CannotUseBySilent;
    // Blindness blocks normal attacks, which are recognised by the skill's index and not by its
    // row.
    if (IsNormalAttack(GetSkillIndexBySkillId(skillId)) && CheckState(DState::State_Blind))
        return SystemMessageKey::SYSMSG_CannotUseByBlind;
    return SystemMessageKey::SYSMSG_OK;
}

// With no action time left CActionMgr decides. During an action the requested skill's own row
// decides, and a skill without a row is refused.
bool CCreature::CanUseSkillNow(int32_t skillId) const {
    if (GetActionTime() < 1)
        return CActionMgr::CanDoNextAction(*this, skillId);
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    return row && row->CanBeStopBySkill;
}

bool CCreature::checkTargetValid(int32_t skillId, EThingType type, int64_t id) const {
    const KavoGame::SkillCsvInfo* row = CreatureTables::Skill(skillId);
    if (!row)
        return false;
    // The target must exist just for skills that are cast by picking a creature; for the others
    // type and id are ignored.
    return row->ClickType != KavoGame::Select_Creature || CThingMgr::GetCreature(type, id) != nullptr;
}

void CCreature::SendSkill(int32_t skillId, KavoGame::Vector2d pos, KavoGame::Vector2d dir, const CCreature* target) {
    SendUseSkillMessage(CmdFspLogicSendSkill(skillId, target, pos, dir));
}

// The command's start position is not copied into the message.
void CCreature::SendUseSkillMessage(const CmdFspLogicSendSkill& cmd) {
    auto message = std::make_shared<KavoGame::FspPlayerSkill>();
    message->m_senderType = static_cast<uint8_t>(GetClassId());
    message->m_senderId = GetId();
    message->m_skillId = cmd.skillId;
    message->m_targetType = static_cast<uint8_t>(cmd.targetType);
    message->m_targetId = cmd.targetId;
    message->m_targetPos = cmd.m_targetPos;
    message->m_dirPos = cmd.m_dirPos;
    BattleNetRunTime::CreateInstance(true)->SendMessage(message);
}

void CCreature::SendMoveMessage(const CmdFspLogicMove& cmd) {
    // The same switch guards StartMove, so a creature whose move logic is off neither moves on
    // command nor sends moves.
    if (!m_enableMoveLogic)
        return;
    const auto message = MoveInputOf<KavoGame::FspPlayerMove>(*this);
    message->m_dir = cmd.m_dir;
    message->m_moveEnum = cmd.m_moveDir;
    BattleNetRunTime::CreateInstance(true)->SendMessage(message);
}

void CCreature::SendStopMoveMessage(const CmdFspStopMove& /*cmd*/) {
    // No stop is sent during an action or under a move limit.
    if (GetActionTime() > 0 || IsLimitMove())
        return;
    const auto message = MoveInputOf<KavoGame::FspPlayerMoveStop>(*this);
    BattleNetRunTime::CreateInstance(true)->SendMessage(message);
}

void CCreature::SendRotationMessage(const CmdFspLogicRotation& cmd) {
    if (!m_enableMoveLogic)
        return;
    const auto message = MoveInputOf<KavoGame::FspPlayerRotation>(*this);
    message->m_dir = cmd.m_dir;
    message->m_isDirect = cmd.m_direct;
    // A turn is never sent as part of a move: the message's move flag stays off.
    message->m_needRota = cmd.m_needRato;
    BattleNetRunTime::CreateInstance(true)->SendMessage(message);
}

}  // namespace kavo
