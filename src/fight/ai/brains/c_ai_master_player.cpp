/*
 * Plays the local hero automatically: it walks, scans for enemies, casts skills and follows
 * scripted operations. Init loads the stage's script and subscribes to fight events; UnInit must
 * undo the subscription. Events set a forced position, a facing and the usable skills, and start
 * queued operations, while the idle, combat and approach steps act on these fields frame by frame.
 * A forced position takes precedence over walking to enemies, and mLastApproachPlanTime limits how
 * often either walk is planned.
 */
#include "fight/ai/brains/c_ai_master_player.h"

#include "base/arithmetic.h"
#include "base/logic/custom_math.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/config/tables/text_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/core/fight_analytics.h"
#include "fight/core/fight_stage.h"
#include "fight/core/logic_prelude.h"
#include "fight/core/master_controls.h"
#include "fight/core/tabl_select.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fight/sync/stat_event.h"

namespace kavo {

using KavoGame::AIOperation;

// Means that no forced walk is pending. It is compared for equality, so it can't serve as a real
// destination.
const Vector2d CAiMasterPlayer::_NullPos = Vector2d::FromInts(-1000, -1000);

namespace {

constexpr int32_t kSprintFrom = 100;
constexpr float kFirstWalkSpeedUp = 1.8f;
constexpr int32_t kStageHero = 1;
// The tutorial scene scripts its hero from built-in tables rather than from the operation table.
constexpr int32_t kTutorialScene = 3;
constexpr int32_t kShootStatus = 1;
constexpr int32_t kShootCombatMs = 250;
constexpr int32_t kEnergyFullEvent = 300002;
constexpr int32_t kFullEnergy = 1000;
constexpr int32_t kCompanionsPauseEvents[] = {501202, 701202};
// A monster whose paused brain does not hide it from the auto-play's scan.
constexpr int32_t kAlwaysScannedMonster = 150003;
constexpr float kNonBossSearch = 40.0f;
// Farther than any two places of a map.
constexpr int32_t kWholeMapReach = 4096;
// Fills a place in a position list where a status has no walk, so that later entries keep their
// index.
const Vector3 kNullMove(-1000, 0, -1000);

// The weak pointer keeps the event system from holding the brain alive. Adding and removing each
// build a fresh delegate, so removal depends on the brain and the method being the same.
FGEventDelegate EventListener(const std::shared_ptr<CAiMasterPlayer>& brain) {
    return {std::weak_ptr<CAiMasterPlayer>(brain), &CAiMasterPlayer::ListenEvent};
}

FGEventDelegate ReScanListener(const std::shared_ptr<CAiMasterPlayer>& brain) {
    return {std::weak_ptr<CAiMasterPlayer>(brain), &CAiMasterPlayer::ForceChangeEnemy};
}

}  // namespace

CAiMasterPlayer::CAiMasterPlayer()
    : mForceMoveToPos(_NullPos), mReachEndDis(FixedMath::One), mSerialOperation(std::make_unique<MasterAIOperation>()) {
    // The map turns an event into a status, which is the index into the lists below. Event 301107
    // gives status 1: walk to (103, 162), turn to -160 and use skill 1000013. The lists may be
    // shorter than the map: status 6 has a facing of 97 but no position and no skill entry.
    WaveIDToAiStatusId.Set(kTutorialScene,
                           {{301104, 0}, {301107, 1}, {300001, 2}, {300002, 3}, {300003, 4}, {300004, 5}, {300005, 6}});
    ForceMovePosDic.Set(kTutorialScene, {kNullMove, Vector3(103, 0, 162), Vector3(104, 0, 154.6f),
                                         Vector3(100.8f, 0, 154.6f), kNullMove, Vector3(102.8f, 0, 150.6f)});
    ForceRotDirDic.Set(kTutorialScene, {_NullDir, -160, -130, _NullDir, _NullDir, 135, 97});
    AiSkillIndexDic.Set(kTutorialScene, {{1000011}, {1000013}, {}, {}, {1000011}});
    StartMoveTargetPos.Set(kTutorialScene, Vector2d::FromInts(101, 166));
}

CPlayer* CAiMasterPlayer::Owner() const {
    // The cast is unchecked, so this brain may only be given to a CPlayer. A null creature stays
    // null.
    return static_cast<CPlayer*>(mCreature);
}

void CAiMasterPlayer::Init() {
    CPlayer* owner = Owner();
    if (!owner)
        return;
    const int32_t key = SceneId();
    // A scene without an entry gets empty lists, and ListenEvent checks its index against their
    // sizes.
    mWaveIdToAiStatusId = WaveIDToAiStatusId.Get(key, {});
    mForceMovePosList = ForceMovePosDic.Get(key, {});
    mForceRotDirList = ForceRotDirDic.Get(key, {});
    mAiSkillIndexList = AiSkillIndexDic.Get(key, {});
    // A stage whose operations cannot be read is not played by itself; the fight goes on by hand.
    if (key != kTutorialScene && !ParseAICfg(key))
        return;

    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerInitSkillCfg>(KavoGame::eAC_CsvPlayerInitSkillCfg);
    if (const auto* skills = table ? table->GetPlayerSkill(owner->GetHeroID()) : nullptr) {
        const int32_t first = owner->GetSkillIdByIndex(0);
        for (const auto& row : skills->Values()) {
            const KavoGame::SkillCsvInfo* skill = row->IsAttrSkill ? nullptr : CreatureTables::Skill(row->nSkillId);
            if (!skill)
                continue;
            // The scan range comes only from the skill in the hero's first slot, and only if that
            // skill costs no energy.
            if (row->nSkillId == first && !skill->isCostEnergy)
                mSkillRange = skill->MaxRange;
            // When a skill id occurs in several rows, the first row's range is kept.
            if (!mSkillIndexRangeDic.Contains(row->nSkillId))
                mSkillIndexRangeDic.Set(row->nSkillId, skill->MaxRange);
        }
    }
    ToIdle();
    // The flag keeps a second Init from subscribing twice. shared_from_this works only once a
    // shared pointer owns the brain, so this can't move into the constructor.
    if (!m_listening) {
        const auto self = std::static_pointer_cast<CAiMasterPlayer>(shared_from_this());
        FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::EventID, EventListener(self));
        FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::PlayerAIReScan, ReScanListener(self));
        m_listening = true;
    }
    IsAiMode = MasterControls::Current().AutoPlayOn();
    if (const Vector2d* start = StartMoveTargetPos.Find(key))
        mForceMoveToPos = *start;
    // Makes the opening walk faster until the first forced position is reached. The callback set
    // below runs at that same arrival, once.
    isFirstIdle = true;
    mReachFroceMoveCallback = [] { FightStage::Current().ShowEnemyWarning(); };
}

void CAiMasterPlayer::UnInit() {
    if (!m_listening)
        return;
    // Both, so that a finished fight's brain hears nothing more.
    const auto self = std::static_pointer_cast<CAiMasterPlayer>(shared_from_this());
    FG_EventSystemMgr::Instance()->RemoveListener(FG_GameEvent::EventID, EventListener(self));
    FG_EventSystemMgr::Instance()->RemoveListener(FG_GameEvent::PlayerAIReScan, ReScanListener(self));
    m_listening = false;
}

bool CAiMasterPlayer::ParseAICfg(int32_t stageId) {
    // The tables hold one stage at a time, so whatever an earlier stage left is dropped first.
    StartMoveTargetPos.Clear();
    QueueOperationConfig.Clear();
    ParallelQueueOperationConfig.Clear();
    const auto* table =
        KavoGame::CsvMgr::Find<KavoGame::CsvPlayerAIOperationCfg>(KavoGame::eAC_CsvPlayerAIOperationCfg);
    const auto* players = table ? table->m_Data.Find(stageId) : nullptr;
    const KavoGame::CsvPlayerAIOperationCfg::Operations* rows = players ? players->Find(kStageHero) : nullptr;
    // A stage without rows counts as read, so Init goes on and the hero fights without a script.
    if (!rows)
        return true;
    const KavoGame::PlayerAIOperationCSV* previous = nullptr;
    AIOperationPtr anchor;
    for (const std::shared_ptr<KavoGame::PlayerAIOperationCSV>& row : *rows) {
        const int32_t event = row->ListenEventId;
        // Event 0 marks a row that gives the starting walk instead of an operation. Only the first
        // such row counts. Its coordinates are doubled, so x 10.5 and z 20 become (21, 40).
        if (event == 0) {
            const std::optional<Vector3> start = KavoGame::StringCfgUtility::ParseVector3(row->Para1);
            if (!start) {
                KavoGame::Debuger::LogError("CAiMasterPlayer", "PlayerAIOperationCSV: \"{0}\" is no point",
                                            {row->Para1});
                return false;
            }
            if (!StartMoveTargetPos.Contains(stageId))
                StartMoveTargetPos.Set(stageId, Vector2d::FromFloats(start->x * 2.0f, start->z * 2.0f));
            previous = row.get();
            continue;
        }
        // Each run of rows with the same event starts with a placeholder record. It is the key for
        // parallel rows that come before the first queued one and is never put in the queue
        // itself. The rows of an event must stand together, since a later run starts a new
        // placeholder.
        if (!previous || previous->ListenEventId != event) {
            auto base = std::make_shared<AIOperationRecord>();
            base->eventId = event;
            anchor = std::move(base);
        }
        previous = row.get();
        std::variant<AIOperationPtr, std::string> built = MasterAIOperation::BuildRecord(*row);
        if (const std::string* error = std::get_if<std::string>(&built)) {
            KavoGame::Debuger::LogError("CAiMasterPlayer", *error);
            return false;
        }
        const AIOperationPtr record = std::get<AIOperationPtr>(std::move(built));
        // Parallel rows hang on the last queued record before them. For rows A parallel, B queued,
        // C and D parallel, the queue is B, and the groups are the placeholder with A and B with C
        // and D. A StartParallel row is queued whatever its own flag says.
        if (row->IsQueue || row->OperationType == AIOperation::StartParallel) {
            QueueOperationConfig[event].push_back(record);
            anchor = record;
        } else {
            ParallelQueueOperationConfig[event][anchor].push_back(record);
        }
    }
    return true;
}

void CAiMasterPlayer::ListenEvent(const FGEventArg& param) {
    CPlayer* owner = Owner();
    if (!owner || owner->IsDie() || !param.IsNumber())
        return;
    // Holds the hero alive for the whole handler, as the calls below may run other code.
    const auto held = std::static_pointer_cast<CPlayer>(owner->shared_from_this());
    const auto event = static_cast<int32_t>(param.AsInteger());
    for (const int32_t pausing : kCompanionsPauseEvents)
        if (event == pausing)
            CPlayerMgr::PausePlayerAi(true);
    if (const int32_t* found = mWaveIdToAiStatusId.Find(event)) {
        const int32_t status = *found;
        mAiStatusIndex = status;
        if (status == kShootStatus && SceneId() == kTutorialScene)
            owner->EnterShootCombat(kShootCombatMs);
        // This event is handled on top of its status: it calls PauseOrResume, fills the hero's
        // energy and reports that to the analytics.
        if (event == kEnergyFullEvent) {
            GameServerManager::Instance()->PauseOrResume(true, false);
            owner->SetPropNum(CREATURE_PROPID_ENERGY, kFullEnergy);
            FightAnalytics::Current().Track(KavoGame::StatEvent::RPG_ENERGY_FULL);
        }
        const auto index = static_cast<size_t>(status);
        // Fractions are cut off: status 2 names (104, 154.6) and the hero is sent to (104, 154). A
        // placeholder leaves an earlier forced position in force.
        if (status >= 0 && index < mForceMovePosList.size() && mForceMovePosList[index] != kNullMove)
            mForceMoveToPos =
                Vector2d::FromInts(Truncate(mForceMovePosList[index].x), Truncate(mForceMovePosList[index].z));
        if (status >= 0 && index < mForceRotDirList.size() && mForceRotDirList[index] != _NullDir) {
            const int32_t angle = mForceRotDirList[index];
            // Sine goes to the first component and cosine to the second, so angle 0 points along
            // the second axis.
            owner->SetDir(Vector2d(KavoGame::CustomMath::GetSin(angle), KavoGame::CustomMath::GetCos(angle)), false,
                          true, 0, false);
        }
        // An empty entry takes all skills away, as for status 2, while a status beyond the list
        // keeps the current ones.
        if (status >= 0 && index < mAiSkillIndexList.size())
            mCurCanUseSkillIdList = mAiSkillIndexList[index];
    }
    if (const AIOperationList* serial = QueueOperationConfig.Find(event))
        mSerialOperation->SendQueueSerialOperation(held, *serial, event);
    if (const AIParallelGroups* groups = ParallelQueueOperationConfig.Find(event))
        mSerialOperation->DealParallelQueue(held, *groups);
}

void CAiMasterPlayer::ForceChangeEnemy(const FGEventArg& obj) {
    if (!obj.IsNumber())
        return;
    const std::shared_ptr<CCreature> monster = CThingMgr::GetCreature(EThingType::THINGCLASS_MONSTER, obj.AsInteger());
    // An id that matches no monster leaves the present enemy as it is.
    if (!monster)
        return;
    SetCurEnemy(*monster);
    // The owner may be a player of another kind, which has no such flag.
    if (auto* master = dynamic_cast<CMasterPlayer*>(Owner()))
        master->needReScan = true;
    TablSelect::ClearCandidates();
}

void CAiMasterPlayer::SetForceMoveToPos(Vector2d pos, bool sprint) {
    mForceMoveToPos = pos;
    mSprint = sprint;
}

void CAiMasterPlayer::AiLogicIdle(int32_t frameID) {
    const CPlayer* owner = Owner();
    if (!IsAiMode || !owner || owner->IsDie())
        return;
    // A forced position comes before any search for enemies. Without one, an enemy in skill range
    // leads to combat, and one further away is walked to.
    if (mForceMoveToPos != _NullPos) {
        ToApproach(frameID);
    } else if (!IsLiving(GetCurEnemy())) {
        DelEnemy();
        if (ScanEnemy(frameID)) {
            StopWalkToEnemy();
            ChangeState(AiState_Combat);
        } else {
            WalkToNearestEnemy(frameID);
        }
    }
    // The idle, combat and approach steps all end with this call, so the scripted queue advances
    // in each of them, but only while auto-play is on and the hero lives.
    mSerialOperation->Update(frameID);
}

void CAiMasterPlayer::WalkToNearestEnemy(int32_t frameID) {
    // Without it a hero whose enemies stand out of its reach would wait for ever and the fight would never end.
    CPlayer* owner = Owner();
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    // Stands before the interval check, so that the hero stops in the step in which its target is
    // found dead or gone instead of at the next planning.
    if (const std::shared_ptr<CCreature> walked = mWalkTarget.lock(); mWalkingToEnemy && (!walked || walked->IsDie()))
        StopWalkToEnemy();
    if (!owner || !map || owner->IsLimitMove() ||
        (static_cast<int64_t>(frameID) - mLastApproachPlanTime) * kFrameMs <= s_RePlanInterval)
        return;
    // Searches the whole map, while ScanEnemy looks only as far as the hero's skill range.
    const std::shared_ptr<CCreature> nearest = map->ScanEnemy(*owner, FixedMath::Create(kWholeMapReach));
    if (!nearest)
        return;
    if (const auto* monster = dynamic_cast<const CMonster*>(nearest.get());
        monster && monster->IsAiPaused() && monster->GetMonsterID() != kAlwaysScannedMonster)
        return;
    owner->MoveTo(nearest->GetPos(), Fixed(), kMoveFrom);
    // Held weakly, so that the walk does not keep a removed enemy alive.
    mWalkTarget = nearest;
    mWalkingToEnemy = true;
    // ToApproach uses the same time, so a walk planned here also delays the next forced one by the
    // interval.
    mLastApproachPlanTime = GameServerManager::CurrentFrameIndex();
}

void CAiMasterPlayer::StopWalkToEnemy() {
    // Once in reach the hero strikes from where it stands; once its enemy has died it has nowhere to go.
    if (!std::exchange(mWalkingToEnemy, false))
        return;
    mWalkTarget.reset();
    if (CPlayer* owner = Owner(); owner && !owner->IsLimitMove())
        owner->StopMove(kMoveFrom);
}

void CAiMasterPlayer::AiLogicCombat(int32_t frameID) {
    const CPlayer* owner = Owner();
    if (!IsAiMode || !owner || owner->IsDie())
        return;
    CheckSendSkill(frameID);
    mSerialOperation->Update(frameID);
}

void CAiMasterPlayer::AiLogicApproach(int32_t frameID) {
    CPlayer* owner = Owner();
    if (!IsAiMode || !owner || owner->IsDie())
        return;
    if (mForceMoveToPos != _NullPos) {
        // Arrival means being within mReachEndDis, one unit unless changed, since a walk need not
        // end exactly on the point.
        if (owner->GetPos().Distance(mForceMoveToPos) > mReachEndDis) {
            ToApproach(frameID);
        } else {
            // Cleared before the callback runs, so a new position set by the callback survives and
            // CheckSendSkill below starts the walk to it.
            mForceMoveToPos = _NullPos;
            mSprint = false;
            owner->SetState(DState::State_Approach, false);
            ChangeState(AiState_Combat);
            // The first arrival ends the stage's opening walk.
            if (const std::function<void()> reached = std::exchange(mReachFroceMoveCallback, nullptr)) {
                reached();
                isFirstIdle = false;
            }
        }
    }
    CheckSendSkill(frameID);
    mSerialOperation->Update(frameID);
}

bool CAiMasterPlayer::ToApproach(int32_t frameID) {
    CPlayer* owner = Owner();
    if (!owner || owner->IsDie())
        return false;
    if (!IsLiving(GetCurEnemy()))
        DelEnemy();
    // Only the move order waits for the interval. The state change below happens on every call, so
    // the brain enters the approach even when no new order is due.
    if ((static_cast<int64_t>(frameID) - mLastApproachPlanTime) * kFrameMs > s_RePlanInterval &&
        mForceMoveToPos != _NullPos && !owner->IsLimitMove()) {
        Fixed speed;
        if (isFirstIdle) {
            // The property is in hundredths: 500 gives 5 units, and the factor of 1.8 makes it 9.
            // On later walks the speed keeps its default value.
            const int64_t own = FixedMath::Create(owner->GetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL)).Raw() / 100;
            speed = Fixed::FromRaw(Truncate<int64_t>(static_cast<float>(own) * kFirstWalkSpeedUp));
        }
        owner->MoveTo(mForceMoveToPos, speed, mSprint ? kSprintFrom : kMoveFrom);
        mLastApproachPlanTime = GameServerManager::CurrentFrameIndex();
        owner->SetState(DState::State_Approach, true);
    }
    ChangeState(AiState_Approach);
    return true;
}

bool CAiMasterPlayer::ScanEnemy(int32_t /*frameId*/) {
    CPlayer* owner = Owner();
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!owner || owner->IsDie() || !map)
        return false;
    const std::shared_ptr<CCreature> found = map->ScanEnemy(*owner, FixedMath::Create(mSkillRange));
    if (!found)
        return false;
    // A paused monster is no target, with the one exception by id. WalkToNearestEnemy applies the
    // same test, so the hero neither attacks nor walks to one, and the two must stay alike.
    if (const auto* monster = dynamic_cast<const CMonster*>(found.get());
        monster && monster->IsAiPaused() && monster->GetMonsterID() != kAlwaysScannedMonster)
        return false;
    SetCurEnemy(*found);
    return true;
}

bool CAiMasterPlayer::CheckSendSkill(int32_t frameID) {
    CPlayer* owner = Owner();
    if (!owner)
        return false;
    bool hasEnemy = IsLiving(GetCurEnemy());
    // Drops a dead or missing enemy and scans again at once, so the hero can strike a new one in
    // the same step.
    if (!hasEnemy) {
        DelEnemy();
        hasEnemy = ScanEnemy(frameID);
    }
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    const bool moveShoot = map && map->IsMasterCanMoveShoot();
    // A pending forced walk holds back the skills unless the map lets the hero shoot while moving.
    if (hasEnemy && (mForceMoveToPos == _NullPos || moveShoot)) {
        if (!moveShoot) {
            // Goes from the back, so the last skill listed has precedence: of 1000011 and 1000013
            // the second is tried first. The loop ends after one cast, so a step sends at most one
            // skill.
            for (size_t i = mCurCanUseSkillIdList.size(); i-- > 0;) {
                const int32_t skillId = mCurCanUseSkillIdList[i];
                if (!owner->SkillIsSkillCooldowned(skillId))
                    continue;
                CCreature* target = owner->GetTarget(skillId, static_cast<float>(mSkillIndexRangeDic.Get(skillId, 0)));
                const int32_t scene = SceneId();
                // Declared outside the condition because target may point into it. It has to live
                // until PlayerUseSkill returns.
                std::shared_ptr<CCreature> nearest;
                // In these two scenes a boss gives way to a nearby monster that is no boss, if one
                // is found within the search distance.
                if (target && target->IsBoss() && (scene == 6 || scene == 8))
                    nearest = TablSelect::OnFindNearMonster(kNonBossSearch, true);
                if (nearest && !nearest->IsBoss())
                    target = nearest.get();
                owner->PlayerUseSkill(skillId, target);
                break;
            }
        } else if (!mSprint) {
            MasterControls::Current().UpdateMasterBattle();
        }
    }
    // The forced walk goes on whether or not a skill was sent. With neither a walk nor an enemy
    // left, the brain returns to idle, where the search over the whole map begins again.
    if (mForceMoveToPos != _NullPos)
        ToApproach(frameID);
    else if (!hasEnemy)
        ToIdle();
    return true;
}

}  // namespace kavo
