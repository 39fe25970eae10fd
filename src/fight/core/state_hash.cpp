/*
 * Boils the fight's logic state down to a list of named, hashed parts, and finds the first part in
 * which two runs disagree. HashFightState opens the parts in a fixed order and has the random
 * sources, timers, things and spawn groups fold their fields into them; a hero's or monster's fold
 * runs the creature's first, which runs the object's. FirstDivergence then compares such lists
 * frame by frame. The place of each folded value counts, so adding, dropping or moving one makes
 * older records seem to diverge.
 */
#include "fight/core/state_hash.h"

#include <fmt/format.h>

#include "base/logic/random.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/brains/c_ai_player.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_skill.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {
namespace {

using KavoGame::StateFold;

// The bounds, both included, of the kinds that HashFightState walks; a thing of a kind outside
// them stays out of the hash.
constexpr int32_t kFirstKind = 1;
constexpr int32_t kLastKind = 6;

// The word goes into the part's name, which FirstDivergence compares too, so a changed word reads
// as a divergence from older records.
std::string_view KindName(EThingType kind) {
    switch (kind) {
        case EThingType::THINGCLASS_ACTOR:
            return "hero";
        case EThingType::THINGCLASS_MONSTER:
            return "monster";
        case EThingType::THINGCLASS_BARRIER:
            return "barrier";
        case EThingType::THINGCLASS_Skill:
            return "skill object";
        case EThingType::THINGCLASS_MAPAREA:
            return "map area";
        case EThingType::THINGCLASS_SLGCREATURE:
            return "troop creature";
        default:
            return "thing";
    }
}

// The caster and target go in through UidOf rather than as pointers, whose addresses would differ
// between two runs.
void FoldImpact(StateFold& fold, const KavoGame::CImpact& impact) {
    fold.Fold(impact.m_row.has_value(), impact.GetLogicId(), impact.m_serialNo, impact.m_typeId, impact.m_kindId,
              impact.m_skillId, impact.m_skillDataId);
    fold.Fold(impact.m_casterType, impact.m_casterId, UidOf(impact.m_caster), impact.mCasterLogicCount);
    fold.Fold(impact.m_continuance, impact.m_continuanceElapsed, impact.m_intervalElapsed, impact.m_flags);
    for (const int32_t param : impact.m_ownParams)
        fold.Fold(param);
    fold.Fold(impact.m_useCustomParams);
    for (const int32_t param : impact.m_customParams)
        fold.Fold(param);
    // The begin time is this client's wall clock, so its place is folded as the 0 it held before it was stamped:
    // records made before still replay.
    fold.Fold(int32_t{0}, impact.m_isLuckAttack, impact.m_isTimeOver, impact.m_fadeResult, impact.m_isRelease);
    fold.Fold(impact.m_pos1, impact.m_pos2, impact.m_targetType, impact.m_taretId, UidOf(impact.m_target),
              impact._miss);
}

// The count includes null slots, which the loop skips: three slots with one null fold 3 and then
// two skills.
void FoldSkills(StateFold& fold, const std::vector<std::shared_ptr<KavoGame::CSkill>>& skills) {
    fold.Fold(static_cast<int32_t>(skills.size()));
    for (const std::shared_ptr<KavoGame::CSkill>& skill : skills)
        if (skill)
            fold.Fold(skill->GetSkillId(), skill->mSkillLevel, skill->mActive);
}

void FoldSkillInfo(StateFold& fold, int32_t id, const KavoGame::CSkillInfo& info) {
    fold.Fold(id, info.GetSkillId(), info.m_instanceId, info.m_Width, info.m_cooldownTime, info.m_chargeTime,
              info.m_channelTime, UidOf(info.m_skillObject), info.m_skillState);
}

void FoldTarDep(StateFold& fold, int32_t id, const CTarDepParams& params) {
    fold.Fold(id, params.m_activatedSkill, params.m_SkillLevel, params.m_margetObjType, params.m_targetObjId);
    fold.Fold(params.m_targetPosition, params.m_startPosition, params.m_direction, params.m_targetCount,
              params.m_skillPoolId, params.m_errCode);
}

/// The thing's own part, then a part for each of its impacts and one for its brain.
void FoldThing(StateFold& fold, const CObject& object) {
    // The prefix for the thing's other parts as well: "hero 7" leads to "hero 7 impact 3 of type
    // 12" and "hero 7 brain".
    const std::string name = fmt::format("{} {}", KindName(object.GetClassId()), object.GetId());
    fold.Begin(name);
    object.FoldState(fold);
    const auto* creature = dynamic_cast<const CCreature*>(&object);
    if (!creature)
        return;
    // Impacts go in by list order, so the same impacts held in another order count as a
    // difference.
    for (const CCreature::ImpactPtr& impact : creature->ImpactGetImpactList()) {
        if (!impact)
            continue;
        fold.Begin(fmt::format("{} impact {} of type {}", name, impact->m_serialNo, impact->m_typeId));
        FoldImpact(fold, *impact);
    }
    // A hero can fill both places and a monster only the first; what stays null is skipped below.
    const CAiCreature* brains[2] = {};
    if (const auto* player = dynamic_cast<const CPlayer*>(creature)) {
        brains[0] = player->GetAiPlayer().get();
        brains[1] = player->GetAiMaster().get();
    } else if (const auto* monster = dynamic_cast<const CMonster*>(creature)) {
        brains[0] = monster->GetAiMonster().get();
    }
    for (const CAiCreature* brain : brains) {
        if (!brain)
            continue;
        // A hero's two brains share this name and are told apart by position alone, the one from
        // GetAiPlayer first.
        fold.Begin(name + " brain");
        brain->FoldState(fold);
    }
}

}  // namespace

void CObject::FoldState(StateFold& fold) const {
    fold.Fold(m_classId, m_uId, m_curPos, m_dirPos, m_movedirPos, m_moveEnum, m_moveTarget, m_moveSkillId);
    fold.Fold(m_moveSpeed, m_beginMove, m_isBarrier, m_lastDirPos, m_AreaId, m_pos1, m_pos2, m_pos3, m_pos4);
    fold.Fold(m_len, m_width, m_dirBarrierPos, m_curFrameIndex, m_zoneId, m_reachPos, m_from);
    // A callback has no value that two runs could compare, so only whether one is set goes in.
    fold.Fold(static_cast<bool>(m_moveCallBack));
}

void CCreature::FoldState(StateFold& fold) const {
    CObject::FoldState(fold);
    for (const auto* values : {&m_arrCreaturePropNum, &m_arrExpProPercent, &m_arrAllProPercent})
        for (const int32_t value : *values)
            fold.Fold(value);
    // Not the distance and angle that tab selection writes: they are this client's, and a skill input carries its
    // choice.
    fold.Fold(m_nextActionTime, m_enterCombatTime, m_isVisible, m_BornAnimId);
    fold.Fold(static_cast<int32_t>(fadeOuts.size()), m_sNSeedOfImpacts, m_enableMoveLogic, m_creatureLogicEnabled,
              m_creatueLogicStopped, m_creatueLogic, tempDir, m_barrierPos);
    // Only the type of the queued command is folded, with -1 for none.
    fold.Fold(m_nextSkillCmd ? static_cast<int32_t>(m_nextSkillCmd->GetCmdType()) : -1, _heroReleaseSkillCount);
    FoldSkills(fold, mSkills);
    fold.Fold(m_actionTime, m_actionFrame);
    // Entries go in as the map yields them, so its order has to be the same in both runs.
    for (const auto& [id, params] : m_dicTarDep)
        if (params)
            FoldTarDep(fold, id, *params);
    for (const auto& [id, info] : m_dicSkillInfo)
        if (info)
            FoldSkillInfo(fold, id, *info);
    // The running action: its actor by id, or -1 without one, and its callback and logic only by
    // whether they are set.
    fold.Fold(m_actionParams.m_continuance, m_actionParams.m_interval, m_actionParams.m_intervalElapsed,
              m_actionParams.m_actor ? m_actionParams.m_actor->GetId() : -1,
              static_cast<bool>(m_actionParams.m_callBack), UidOf(m_actionParams.m_skillObject),
              m_actionParams.m_firstCallBack, m_actionParams.m_skillId, static_cast<bool>(m_actionLogic));
    // The count ahead of the entries marks where the list ends: two cooldowns fold 2 and then six
    // values.
    fold.Fold(static_cast<int32_t>(mCooldownTimes.size()));
    for (const CdInfo& cooldown : mCooldownTimes)
        fold.Fold(cooldown.id, cooldown.tm, cooldown.sframeIndex);
    fold.Fold(m_CurTauntId, m_TauntRatio, static_cast<int32_t>(tauntDic.size()));
    for (const auto& [uid, taunt] : tauntDic)
        fold.Fold(uid, taunt.UID, taunt.PreFrame, taunt.CurTaunt);
    for (const int64_t uid : waitDeleteTaunts)
        fold.Fold(uid);
}

void CPlayer::FoldState(StateFold& fold) const {
    CCreature::FoldState(fold);
    fold.Fold(m_isRobot, m_skillVelocity, AutoSkillCostBulletCount, useBulletCount, DeadSoundId, m_level);
    // The size of m_skillLv comes last here so that it stands right before the levels it counts.
    fold.Fold(m_HeadIcon, m_StarNum, m_enterDieTime, m_iniPos, static_cast<int32_t>(m_skillLv.size()));
    for (const int32_t level : m_skillLv)
        fold.Fold(level);
    for (const auto& [skill, level] : m_skillLvDict)
        fold.Fold(skill, level);
}

void CMonster::FoldState(StateFold& fold) const {
    CCreature::FoldState(fold);
    fold.Fold(SpawnGroupId, ShotId, TeamId, LastRandMoveTime, PatrolType, TeamTauntTargetId, IsSummon, CanFocus,
              PauseAi);
    fold.Fold(mCheckNearDis, mDelayDieFrameMs, m_LifeTime, m_CreateObjFrameIndex, m_MonsterID, m_BeginDieFrameIndex,
              m_PatrolId, m_DefaultPos, _canAddAtkAfterSeconds, _addAtkAfterSeconds);
    // A boss's boost changes its row's copy.
    fold.Fold(m_monsterCsv.has_value() ? m_monsterCsv->ID : -1, m_monsterCsv.has_value() && m_monsterCsv->IsBoss);
}

// FirstDivergence names the earliest part that differs, so a random source out of step is reported
// ahead of the things it affected in the same frame.
KavoGame::StateFold HashFightState() {
    StateFold fold;
    fold.Begin("random sources");
    GameServerManager::Instance()->FoldState(fold);
    fold.Fold(KavoGame::FSPRandom::Default().Seed());
    // The part is opened even without a timer manager, which keeps the parts after it at the same
    // positions.
    fold.Begin("frame timers");
    if (const CFrameTimeMgr* timers = CFrameTimeMgr::Instance())
        timers->FoldState(fold);
    // Without a main scene there are no thing parts, and the list goes straight on to the spawn
    // groups.
    if (const std::shared_ptr<CMap>& scene = CMapMgr::GetMainScene()) {
        for (int32_t kind = kFirstKind; kind <= kLastKind; ++kind) {
            const auto* table = scene->m_dicThings.Find(static_cast<EThingType>(kind));
            if (!table)
                continue;
            // Things follow the table's order within a kind, which fixes the position of their
            // parts in the list.
            for (const auto& [uid, object] : *table)
                if (object)
                    FoldThing(fold, *object);
        }
    }
    fold.Begin("spawn groups");
    if (const SpawnMgr* spawner = SpawnMgr::Instance())
        spawner->FoldState(fold);
    return fold;
}

std::string FightDivergence::Describe() const {
    return fmt::format("the state first differs at frame {}, in {}", m_frame, m_part);
}

// Gives the earliest difference only, since later ones mostly follow from it; none when both runs
// match in frames, part names and hashes.
std::optional<FightDivergence> FirstDivergence(const std::vector<std::vector<StateFold::Part>>& recorded,
                                               const std::vector<std::vector<StateFold::Part>>& replayed) {
    // Walks the longer run to its end: if 100 recorded frames meet 98 replayed ones that all
    // agree, frame 99 is reported.
    const size_t frames = std::max(recorded.size(), replayed.size());
    for (size_t frame = 0; frame < frames; ++frame) {
        // Frames are reported from 1, so index 0 is frame 1.
        const auto number = static_cast<int32_t>(frame + 1);
        if (frame >= recorded.size() || frame >= replayed.size())
            return FightDivergence{number, "a frame that only one run has"};
        const std::vector<StateFold::Part>& mine = recorded[frame];
        const std::vector<StateFold::Part>& theirs = replayed[frame];
        const size_t parts = std::max(mine.size(), theirs.size());
        // Parts are paired by position. If the record has hero 1, monster 5 and the replay has
        // hero 1, monster 4, monster 5, the second pair gives "monster 5, where the replay has
        // monster 4"; only extra parts at the end reach the two checks below.
        for (size_t i = 0; i < parts; ++i) {
            if (i >= mine.size())
                return FightDivergence{number, theirs[i].m_name + ", which only the replay has"};
            if (i >= theirs.size())
                return FightDivergence{number, mine[i].m_name + ", which only the record has"};
            // Names come before hashes, because the hashes of two different things say nothing
            // about each other.
            if (mine[i].m_name != theirs[i].m_name)
                return FightDivergence{number,
                                       fmt::format("{}, where the replay has {}", mine[i].m_name, theirs[i].m_name)};
            if (mine[i].m_hash != theirs[i].m_hash)
                return FightDivergence{number, mine[i].m_name};
        }
    }
    return std::nullopt;
}

}  // namespace kavo
