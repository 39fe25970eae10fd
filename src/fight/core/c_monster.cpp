/*
 * Runs a monster's life in the fight, from table rows to death. The constructor copies the rows,
 * SetPublicPropList turns them into props, and CreateRenderInterface builds the view and the AI
 * brain. EnterFrame drives the brain and the timers, while OnDie plays and reports the death and
 * has EnterDie start the countdown after which EnterFrame returns false. Barrier monsters also
 * register their shape with the scene, and those shown on the mini map send it their appearance,
 * moves and departure.
 */
#include "fight/core/c_monster.h"

#include "base/arithmetic.h"
#include "base/parse.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/event_tables.h"
#include "fight/config/tables/guide_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/combat.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_analytics.h"
#include "fight/core/fight_effects.h"
#include "fight/core/fight_session.h"
#include "fight/core/fight_stage.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/logic_view.h"
#include "fight/core/mt_info.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fight/sync/stat_event.h"

namespace kavo {

using KavoGame::StatEvent;

namespace {

// Map types above this are field battles, and the rest is the level id: type 103 reads level 3.
constexpr int32_t kFieldBattleTypes = 100;
constexpr int32_t kMarkedMonster = 150008;
constexpr int32_t kMarkImpact = 1000000001;
constexpr int32_t kDeathSkillDelayMs = 100;
constexpr int32_t kLockButtonHead = 6;
constexpr int32_t kPatrolEndAnima = 18;
/// Monsters whose death is shown in slow motion, and how.
constexpr int32_t kSlowMotionMonsters[] = {120001, 120002};
constexpr float kSlowMotionScale = 0.2f;
constexpr float kSlowMotionDelaySeconds = 0.7f;
constexpr float kSlowMotionReturnSeconds = 0.5f;

// Null both when the table is not loaded and when the monster has no row in it.
const KavoGame::BossInfoCsvData* BossRow(int32_t monsterId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvBossInfoCfg>(KavoGame::eAC_CsvBossInfoCfg);
    return table ? table->GetData(monsterId) : nullptr;
}

Vector3 WorldOf(Vector2d pos) {
    return CMap::LogicToWorld(pos);
}

bool NoneOfShotLeft(int32_t shotId) {
    return !CMonsterMgr::IsExistMonsterByShotId(shotId);
}

int32_t CurrentShot() {
    return FightStage::Current().CurrentShot();
}

}  // namespace

CMonster::CMonster(int32_t typeId, int64_t uid) : CCreature(EThingType::THINGCLASS_MONSTER, uid), m_MonsterID(typeId) {
    // Rows are copied into the monster, so later steps do not depend on pointers into the tables.
    // A type without a row leaves m_monsterCsv empty, which the methods below test before using
    // it.
    if (const KavoGame::MonsterCSV* row = CreatureTables::Monster(typeId))
        m_monsterCsv = *row;
    if (!m_monsterCsv)
        return;
    if (const auto* ai = KavoGame::CsvMgr::Find<KavoGame::CsvMonsterAICfg>(KavoGame::eAC_CsvMonsterAICfg))
        if (const KavoGame::MonsterAICSV* row = ai->GetAICSV(m_monsterCsv->lai))
            m_MonsterAICSV = *row;
    m_PatrolId = m_monsterCsv->PatrolId;
    // Either field alone starts the count in EnterFrame. With a BossFightSec of 0 and a bonus
    // above 0, the bonus is due on the first frame that reaches the check.
    _canAddAtkAfterSeconds = m_monsterCsv->BossFightSec > 0 || m_monsterCsv->BossFightAtk > 0;
}

bool CMonster::IsRealBoss() const {
    // The boss flag alone is not enough: the CreateBoss and BossDead events go out only for a boss
    // that also has a boss info row.
    return IsBoss() && BossRow(m_MonsterID) != nullptr;
}

bool CMonster::IsCanKill() const {
    const int32_t type = GetMonsterType();
    // Camp 0 rules a monster out whatever its type.
    return (type == 1 || type == 5 || type == 6) && getCampId() != 0;
}

bool CMonster::IsAiPaused() const {
    // A monster without a brain counts as not paused.
    return m_AiMonster && m_AiMonster->IsPause;
}

void CMonster::SetPublicPropList() {
    if (!m_monsterCsv)
        return;
    const KavoGame::MonsterCSV& row = *m_monsterCsv;
    SetName(row.Name);
    // The plain row values go in first and a field battle overwrites four of them below. An early
    // return there therefore leaves a monster with its unscaled values.
    InitPropNum(CREATURE_PROPID_HPMAXCUR, row.lMaxHp);
    InitPropNum(CREATURE_PROPID_HPCUR, row.lMaxHp);
    InitPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, row.lMoveSpeed);
    InitPropNum(CREATURE_PROPID_REALCAMP, row.lCamp);
    InitPropNum(CREATURE_PROPID_STATE, 0);
    InitPropNum(CREATURE_PROPID_RUNE_ATTACK, row.Attack);
    InitPropNum(CREATURE_PROPID_RUNE_DEFENCE, row.Defence);
    InitPropNum(CREATURE_PROPID_ACCELERATE, 1000);
    InitPropNum(CREATURE_PROPID_SUDDENLY_RATE, row.CriticalRate);
    InitPropNum(CREATURE_PROPID_CRITICAL_ADDPER, row.CriticalAddPer);
    InitPropNum(CREATURE_PROPID_ENERGYMAX, row.EnergyMax);
    InitPropNum(CREATURE_PROPID_ENERGY_HIT_EARN, row.EnergyHitEarn);

    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (map && map->GetTypeId() > kFieldBattleTypes) {
        const auto* levels = KavoGame::CsvMgr::Find<KavoGame::CsvPassLevelCfg>(KavoGame::eAC_CsvPassLevelCfg);
        const KavoGame::PassLevelData* level = levels ? levels->GetData(map->GetTypeId() - kFieldBattleTypes) : nullptr;
        if (!level) {
            KavoGame::Debuger::LogError("CMonster", "野外战斗不存在副本{0}", {map->GetTypeId()});
            return;
        }
        // The level sets the table and the map's m_NormalId picks the difficulty within it.
        const KavoGame::PassLevel* difficulty = level->dicPassLevel.Find(map->m_NormalId);
        if (!difficulty) {
            KavoGame::Debuger::LogError("CMonster", "野外战斗不存在难度{0}", {map->m_NormalId});
            return;
        }
        // The products are in float; one beyond the int range stops at its end on every build.
        const int32_t hp = Truncate(difficulty->MaxHp * static_cast<float>(row.lMaxHp));
        // A factor of 1.5 on 1001 HP gives 1501.5, stored as 1501. Maximum and current HP get the
        // same number, so the monster starts at full health.
        InitPropNum(CREATURE_PROPID_HPMAXCUR, hp);
        InitPropNum(CREATURE_PROPID_HPCUR, hp);
        InitPropNum(CREATURE_PROPID_RUNE_ATTACK, Truncate(difficulty->Attack * static_cast<float>(row.Attack)));
        InitPropNum(CREATURE_PROPID_RUNE_DEFENCE, Truncate(difficulty->Deffence * static_cast<float>(row.Defence)));
    }
    if (m_MonsterID != kMarkedMonster || !map)
        return;
    const auto impact = std::make_shared<KavoGame::CImpact>();
    // The impact is registered only when its data could be loaded into it; otherwise the monster
    // fights on without it.
    if (KavoGame::CImpactMgr::InitImpactFromData(kMarkImpact, 0, *impact, nullptr, {}, 0))
        map->RegisterImpactEvent(this, nullptr, impact, 0);
}

// False means that there is no row and nothing was built. Otherwise the view comes first, then the
// base class's part, then the brain, and the boss event last.
bool CMonster::CreateRenderInterface() {
    if (!m_monsterCsv)
        return false;
    const std::shared_ptr<LogicView> view = FightViews::Current().NewCreature(false);
    // Attached before the model is requested, so m_mtBase is already set for the calls that
    // follow.
    SetMtBase(view, 0);
    MtCreatureInfo info;
    info.objId = m_uId;
    info.resId = m_monsterCsv->nNpcModelID;
    info.startPos = WorldOf(m_curPos);
    info.startDir = m_dirPos.ToVector3(0.0f);
    info.bodyScale = Vector3(1.0f) * m_monsterCsv->VolRatio;
    // An m_BornAnimId of 1 or more takes the place of the row's own birth animation.
    info.dAnimaId = m_BornAnimId >= 1 ? m_BornAnimId : m_monsterCsv->BornAction;
    if (m_monsterCsv->Type == static_cast<int32_t>(eMonsterType::MONSTER_TYPE_MONSTER))
        info.headType = m_monsterCsv->IsBoss ? eShowHeadType::Player_HEROShow : eShowHeadType::Player_AllShow;
    info.headPos = m_monsterCsv->HPHeight;
    info.name = m_monsterCsv->strRemark;
    info.monsterType = static_cast<eMonsterType>(m_monsterCsv->Type);
    // The creation's callback hears the monster once its model has loaded, and only once.
    const std::weak_ptr<CMonster> self = std::static_pointer_cast<CMonster>(shared_from_this());
    view->CreateCreature(info, [self] {
        const std::shared_ptr<CMonster> monster = self.lock();
        // The callback is taken out of the member before it is called, so it cannot run twice, and
        // one that it sets itself is not lost. A monster gone before its model loaded calls
        // nothing.
        if (ViewLoadCallback loaded = monster ? std::exchange(monster->onViewLoadEvent, nullptr) : nullptr)
            loaded(*monster);
    });
    view->SetPos(WorldOf(m_curPos), m_index);
    view->SetDir(m_dirPos.ToVector3(0.0f), m_index);

    CCreature::CreateRenderInterface();
    m_CreateObjFrameIndex = CurrentFrame();
    // Rows with an lai of 0 or less get no brain, so m_AiMonster can be null for the whole life of
    // a monster.
    if (m_monsterCsv->lai > 0) {
        m_AiMonster = std::make_shared<CAiMonster>();
        m_AiMonster->SetCreature(*this);
        // Copied before Init, so that a monster created as paused is already paused while its
        // brain starts.
        m_AiMonster->IsPause = PauseAi;
        m_AiMonster->Init();
    }
    SetCanFocus(m_monsterCsv->CanBeLock);
    CreateHeadInitOk();
    // Sent near the end, when view and brain exist, because listeners receive the monster itself.
    if (IsRealBoss())
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::CreateBoss,
                                                     std::static_pointer_cast<CMonster>(shared_from_this()));
    return true;
}

void CMonster::SetCanFocus(bool canFocus) {
    // The row has the last word: a monster that cannot be locked ignores the call, and CanFocus
    // keeps its value.
    if (!m_monsterCsv || !m_monsterCsv->CanBeLock)
        return;
    CanFocus = canFocus;
    if (!m_mtBase)
        return;
    CmdFspUIHead head;
    head.type = kLockButtonHead;
    head.bShow = CMonsterMgr::GetSelectedMonster() != m_uId;
    m_mtBase->DoCmd(head);
}

void CMonster::SetBarrierData(float posX, float posY, float posZ, float dir, float scaleX, float scaleY, float scaleZ) {
    // Without a view the data is dropped, not kept for one created later.
    if (m_mtBase)
        m_mtBase->SetBarrierData(Vector3(posX, posY, posZ), dir, Vector3(scaleX, scaleY, scaleZ));
}

bool CMonster::EnterFrame(int32_t frameIndex) {
    CCreature::EnterFrame(frameIndex);
    // A countdown, not a frame number: 0 means that none is running. If a frame took 50 ms, a
    // DieLeaveTime of 120 would go to 70, then 20, and the third frame would return false.
    if (m_BeginDieFrameIndex >= 1) {
        m_BeginDieFrameIndex -= kFrameMs;
        if (m_BeginDieFrameIndex < 1)
            return false;
        if (mDelayDieFrameMs >= 1) {
            mDelayDieFrameMs -= kFrameMs;
            if (mDelayDieFrameMs < 0 && !IsDie() && mCheckNearDis > 0)
                SetHp(0);
        }
    }
    // The local copy keeps the brain alive through AiLogic even if that call replaces or drops the
    // member.
    if (const std::shared_ptr<CAiMonster> brain = m_AiMonster; brain && !brain->IsPause)
        brain->AiLogic(frameIndex);
    if (_canAddAtkAfterSeconds && m_monsterCsv) {
        // A boss without a brain has nothing that pauses it, so its count runs.
        if (!IsAiPaused())
            _addAtkAfterSeconds += kFrameMs;
        // The sum grows by kFrameMs and is compared directly, so BossFightSec counts in that same
        // unit.
        if (_addAtkAfterSeconds >= m_monsterCsv->BossFightSec) {
            // Cleared so that the bonus is added once and not again on each later frame.
            _canAddAtkAfterSeconds = false;
            AddPropPercenet(CREATURE_PROPID_RUNE_ATTACK, m_monsterCsv->BossFightAtk);
        }
    }
    return true;
}

void CMonster::EnterDie() {
    if (!m_monsterCsv)
        return;
    if (m_monsterCsv->DieLeaveTime > 0)
        m_BeginDieFrameIndex = m_monsterCsv->DieLeaveTime;
    if (m_monsterCsv->DieEffect >= 1)
        FightEffects::Current().CreateEffect(m_monsterCsv->DieEffect, WorldOf(m_curPos), m_dirPos.ToVector3(0.0f));
}

void CMonster::OnDie(CCreature* killer) {
    // Focus is taken away before the base class handles the death.
    SetCanFocus(false);
    CCreature::OnDie(killer);
    EnterDie();
    if (!m_monsterCsv)
        return;
    if (m_MonsterID == kSlowMotionMonsters[0] || m_MonsterID == kSlowMotionMonsters[1]) {
        FightEffects::Current().SlowMotion(kSlowMotionScale, kSlowMotionReturnSeconds, kSlowMotionDelaySeconds);
    }
    if (m_monsterCsv->DieSkill > 0) {
        mDelayDieFrameMs = kDeathSkillDelayMs;
        // HP is lifted to 1 only while the death skill is pushed, so the command starts from a
        // monster with HP left, and is back at 0 before the rest of the death runs.
        SetHp(1);
        if (mInteractBuildEffectHid != 0)
            FightEffects::Current().DestroyEffect(mInteractBuildEffectHid);
        PushCommand(CmdFspLogicSendSkill(m_monsterCsv->DieSkill, nullptr, m_curPos, m_dirPos));
        SetHp(0);
    }
    if (GetMonsterType() == 1) {
        // A sound listed for this very monster wins; the shared list is used only when there is
        // none.
        int32_t effect = CombatSound::sSpecialMonsterDieSound.Get(m_MonsterID, 0);
        const std::vector<int32_t>& normal = CombatSound::sCombatNormalMonsterDieSound;
        if (effect == 0 && !normal.empty()) {
            // Presentation only: the client's own source, not the fight's.
            const int32_t draw = GameServerManager::Instance()->ClientRand().Next(0, 100);
            // The remainder keeps the index inside the list: a draw of 57 with 5 sounds picks
            // index 2. The test for an empty list above also prevents a division by zero.
            effect = normal[static_cast<size_t>(draw % static_cast<int32_t>(normal.size()))];
        }
        if (effect != 0)
            FightEffects::Current().CreateEffect(effect, WorldOf(m_curPos), Vector3(1.0f));
    }
    ReportDeath();
    // The event carries the monster's id, whereas CreateBoss carries the monster itself.
    if (IsRealBoss())
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossDead, m_MonsterID);
}

void CMonster::ReportDeath() {
    const auto track = [](StatEvent step) { FightAnalytics::Current().Track(step); };
    // Reading the flag also clears it, so only the first death since it was set is tracked as the
    // first kill.
    if (std::exchange(FightProcessState::Get().m_isFirstDieMonster, false))
        track(StatEvent::RPG_KILL_MONSTER_1);
    const int32_t map = GameServerManager::Instance()->MapId();
    if (map == 3) {
        if (ShotId == 0)
            track(StatEvent::RPG_KILL_LAST_POLICECAR);
        // A wave counts as cleared only when the manager finds no monster of this shot any more,
        // so earlier deaths in it report nothing. Shots without an entry are silent: on this map
        // shot 7 tracks the third wave and shot 5 tracks nothing.
        if (NoneOfShotLeft(ShotId)) {
            const OrderedMap<int32_t, StatEvent> waves = {{2, StatEvent::RPG_CLEAR_WAVE_1},
                                                          {3, StatEvent::RPG_CLEAR_WAVE_2},
                                                          {7, StatEvent::RPG_CLEAR_WAVE_3},
                                                          {10, StatEvent::RPG_CLEAR_WAVE_4}};
            if (const StatEvent* wave = waves.Find(ShotId))
                track(*wave);
        }
    } else if (map == 4 && NoneOfShotLeft(ShotId)) {
        const OrderedMap<int32_t, StatEvent> waves = {
            {0, StatEvent::RPG2_CLEAR_WAVE_1}, {6, StatEvent::RPG2_CLEAR_WAVE_2}, {13, StatEvent::RPG2_CLEAR_WAVE_3}};
        if (const StatEvent* wave = waves.Find(ShotId))
            track(*wave);
    } else if ((map == 5 || map == 7) && NoneOfShotLeft(ShotId)) {
        // The two tests are independent, so a boss that is the last of shot 0 tracks both steps.
        if (ShotId == 0)
            track(StatEvent::RPG2_CLEAR_WAVE_1);
        if (IsBoss())
            track(StatEvent::RPG2_CLEAR_BOSS);
    } else if (map == 6 && NoneOfShotLeft(ShotId)) {
        if (ShotId == 0)
            track(StatEvent::RPG3_CLEAR_WAVE_1);
        if (IsBoss())
            track(StatEvent::RPG3_CLEAR_BOSS);
    }
    // Stands outside the chain because map 5 may already have taken a branch above, and an else
    // would then skip it. It looks for monsters of this id in any shot.
    if (map == 5 && m_MonsterID == 140008 && !CMonsterMgr::IsExistMonsterByMonsterId(140008))
        track(StatEvent::RPG2_CLEAR_DOGS);
}

void CMonster::EnterScene(CMap& scene) {
    if (IsBarrier()) {
        // The shape is worked out before the scene is told, so the barrier is not registered with
        // an outdated rectangle.
        CalcBarrier();
        scene.SetPropBarrier(std::static_pointer_cast<CObject>(shared_from_this()), true);
    }
    if (GetShowInMipMap())
        SendMiniMap(static_cast<int32_t>(MiniMapEvent::Appear));
    CCreature::EnterScene(scene);
}

void CMonster::LeaveScene(CMap& scene) {
    // Undoes the registration made on entry under the same test, so IsBarrier has to give the same
    // answer at both times or the barrier would stay behind.
    if (IsBarrier())
        scene.SetPropBarrier(std::static_pointer_cast<CObject>(shared_from_this()), false);
    if (GetShowInMipMap())
        SendMiniMap(static_cast<int32_t>(MiniMapEvent::Disppear));
    CCreature::LeaveScene(scene);
}

bool CMonster::DoMove(Fixed speed, int32_t skillId, Vector2d dir, Fixed addSpeedTime, bool isBarrier,
                      bool isClentChangeDir, int32_t from, MoveEnum moveEnum) {
    const bool moved =
        CCreature::DoMove(speed, skillId, dir, addSpeedTime, isBarrier, isClentChangeDir, from, moveEnum);
    // The mini map hears only of steps that the base class reports as made; a blocked one sends
    // nothing.
    if (moved && GetShowInMipMap())
        SendMiniMap(static_cast<int32_t>(MiniMapEvent::Move));
    return moved;
}

void CMonster::DoStop() {
    CCreature::DoStop();
    // A barrier that has moved gets its shape worked out again for the place where it came to
    // rest.
    if (IsBarrier())
        CalcBarrier();
}

void CMonster::SendMiniMap(int32_t eventType) {
    // One shared object is refilled for every message, so a listener that needs the values later
    // has to copy them; the next send overwrites them.
    const std::shared_ptr<MiniMapObjectInfo>& info = MiniMapObjectInfo::GetInstance();
    info->uid = m_uId;
    info->ObjectType = GetMonsterType();
    info->eventType = static_cast<MiniMapEvent>(eventType);
    info->curPos = m_curPos.ToVector2();
    FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MiniMapInfo, info);
}

void CMonster::ApplyAttrs(int32_t propType, int32_t nNewValue, int32_t nOldValue) {
    // Props without an entry in the routine table need no reaction and are passed over.
    if (const ChangeRoutines* routine = m_dicMonsterDataChangedRoutines.Find(propType))
        (*routine)(*this, nNewValue, nOldValue);
}

void CMonster::OnPatrolReachPoint(int32_t patrolId, int32_t index) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    const auto* points = KavoGame::CsvMgr::Find<KavoGame::CsvPointsCfg>(KavoGame::eAC_CsvPointsCfg);
    const KavoGame::PointsCsvData* point =
        map && points ? points->GetCSVData(map->GetSceneId(), patrolId, index) : nullptr;
    if (!point || !point->Events)
        return;
    const auto* events = KavoGame::CsvMgr::Find<KavoGame::CsvGameEventCfg>(KavoGame::eAC_CsvGameEventCfg);
    // Read once before the loop, so all events of the point belong to the same shot even if one of
    // them moves the stage on.
    const int32_t shot = CurrentShot();
    for (const int32_t eventId : *point->Events) {
        if (eventId <= 0)
            continue;
        const KavoGame::GameEventCSV* event = events ? events->GetCSVData(map->GetSceneId(), eventId) : nullptr;
        // Only patrol spawns are handled here; other events, and ids without a row, go to the
        // stage.
        if (!event || event->GameEventType != KavoGame::GameEventType::PatrolSpawnMonster) {
            // The event manager logs an id without a row.
            FightStage::Current().TriggerStageEvent(shot, eventId);
            continue;
        }
        // The first parameter is the spawn group's id. If it is missing or not a number, this
        // event is skipped and the next one still runs.
        const std::optional<int32_t> spawnId =
            event->EventParas.empty() ? std::nullopt : TryParseInt(event->EventParas.front());
        if (!spawnId)
            continue;
        SpawnMgr& spawner = *SpawnMgr::CreateInstance(false);
        const SpawnMonsterGroupInfo info =
            SpawnMgr::CreateSpawnGroupInfo(*spawnId, shot, map->GetSceneId(), -1, false, false);
        // In whole world units: the logic point halved, its remainder dropped.
        const int32_t worldX = KavoGame::FixedMath::ToInt(point->Point.x) / 2;
        // The integer division drops towards zero: a logic value of 7 becomes 3 and -7 becomes -3.
        const int32_t worldZ = KavoGame::FixedMath::ToInt(point->Point.y) / 2;
        const Vector3 at(static_cast<float>(worldX), 0.0f, static_cast<float>(worldZ));
        spawner.SpawnGroup(info, at, 0.0f, nullptr);
    }
}

void CMonster::OnPatrolEnd(int32_t /*patrolId*/, int32_t /*index*/) {
    // A police car opens its doors at the end of its round.
    if (m_mtBase && (IsPoliceCar() || IsCanDestroyPoliceCar()))
        m_mtBase->PlayAnima(kPatrolEndAnima);
}

}  // namespace kavo
