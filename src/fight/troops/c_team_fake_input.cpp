/*
 * Turns a JSON battle description into two opposing teams and drives them frame by frame.
 * InputTeamFromLua checks the description, prepares the battle and queues SetUpTeams in s_driver;
 * SetUpTeams creates the teams and registers them as gathering and as a pair. FakeEnterFrame then
 * counts the queue down, releases waiting creatures and gives paired teams their targets, after
 * which FakeTeamEnterFrameSec deals the damage. The driver holds teams only through weak pointers,
 * so its entries never keep a team alive.
 */
#include "fight/troops/c_team_fake_input.h"

#include <deque>
#include <functional>
#include <optional>

#include "base/arithmetic.h"
#include "base/restart_state.h"
#include "core/bus/msg_manager.h"
#include "core/json/json_object.h"
#include "fight/config/tables/timeline_tables.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/c_team.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "fight/troops/slg_random.h"
#include "fight/troops/ui/slg_module.h"
#include "fight/troops/ui/ui_panel_slg.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/engine/render/camera.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {
namespace {

constexpr std::string_view kTag = "CTeamFakeInput";
// Used when the description names no direction; it selects timeline 1037 and an angle of 135
// degrees.
constexpr int32_t kDefaultDirection = 2;
/// Timelines 1035 to 1038 show the battle from each of the four directions.
constexpr int32_t kFirstTimeline = 1035;
// The player's team is led by this hero whatever m_hero_id its side carries.
constexpr int32_t kPlayerHero = 610012;
// Added to the enemy's m_hero_id to get its hero row: 12 becomes 610012.
constexpr int32_t kHeroRows = 610000;
/// Troop ids below this are the lighter kind.
constexpr int32_t kHeavyTroop = 100;
constexpr int32_t kTroopHitPoints = 5;
// How far from the building each troop starts and stands, in world units.
constexpr float kSelfOrigin = 0.01878f;
// The player's troops march inward from 0.01878 to 0.01378 and the enemy's outward from 0.00402 to
// 0.00699, so the teams end 0.00679 apart on the same ray.
constexpr float kSelfTeam = 0.01378f;
constexpr float kEnemyOrigin = 0.00402f;
constexpr float kEnemyTeam = 0.00699f;

struct Troop {
    int32_t m_id = 0;
    int32_t m_num = 0;
};

struct Side {
    int32_t m_hero_id = 0;
    std::vector<Troop> m_troop_list;
};

/// A battle description as the scripts send it.
struct BattleInput {
    int32_t m_pos = 0;
    // Becomes the battle's stage id; below 1, the battle ends without a result being sent to the
    // scripts.
    int32_t m_id = 0;
    int32_t m_building_id = 0;
    Vector3 m_world_pos{0};
    int32_t enemy_direction = kDefaultDirection;
    // A side that is absent gets no team, and without both sides no attack is arranged.
    std::optional<Side> self_info;
    std::optional<Side> enemy_info;
};

// A team counts as gathering exactly as long as it has an entry here, which is what IsGathering
// looks up.
struct Gather {
    std::weak_ptr<CTeam> team;
    /// The entry points whose creatures are still to be released.
    std::deque<Vector3> points;
    /// Logic frames before the next release.
    int32_t frameIndex = 0;
};

struct Driver {
    std::vector<Gather> mTeamGatherDic;
    std::vector<std::pair<std::weak_ptr<CTeam>, std::weak_ptr<CTeam>>> mToAttackTeamList;
    // Each action is stored with the number of FakeEnterFrame calls left until it runs.
    std::vector<std::pair<std::function<void()>, int32_t>> mFrameActionList;
};

RestartState<Driver> s_driver;

// The string is static, so the returned view stays valid after the call.
std::string_view Key() {
    static const std::string key = MsgHelper::Action("TeamBattle", "action_input_slg_team_info");
    return key;
}

/// 0 for a member that is absent; a member of another kind raises.
int32_t Int(const JSONObject& json, std::string_view name) {
    return json.HasField(name) ? json[name].AsInt() : 0;
}

/// Element 0 of the side's array; null, logged, for an empty array.
std::optional<Side> ReadSide(const JSONObject& json, std::string_view name) {
    const JSONObject list = json[name];
    // An empty array raises just like a wrong type. ReadInput catches the error, so one unreadable
    // side rejects the whole description and not only that side.
    if (!list.IsArray() || list.list_count() < 1 || !list[0].IsTable())
        throw TypeError(std::string(name) + " is not a list of troops");
    const JSONObject first = list[0];
    Side side{.m_hero_id = Int(first, "m_hero_id")};
    if (first.HasField("m_troop_list")) {
        const JSONObject troops = first["m_troop_list"];
        if (!troops.IsArray())
            throw TypeError("m_troop_list is not a list");
        for (const JSONObject& troop : troops.AsArray()) {
            if (!troop.IsTable())
                throw TypeError("a troop is not an object");
            side.m_troop_list.push_back({Int(troop, "m_id"), Int(troop, "m_num")});
        }
    }
    return side;
}

std::optional<BattleInput> ReadInput(const Params& param) {
    // Null parameters give an empty Value, which is not text and so takes the same logged exit as
    // a wrong type.
    const Value text = param ? param.Get("str") : Value();
    if (!text.IsText()) {
        KavoGame::Debuger::LogError(kTag, "the battle has no description");
        return std::nullopt;
    }
    const JSONObject json(text.To<std::string>());
    if (!json.IsTable()) {
        KavoGame::Debuger::LogError(kTag, "the battle's description is no JSON object");
        return std::nullopt;
    }
    // The readers below raise TypeError at the first member of a wrong kind; catching it here
    // means a caller gets a complete description or none.
    try {
        BattleInput input{
            .m_pos = Int(json, "m_pos"), .m_id = Int(json, "m_id"), .m_building_id = Int(json, "m_building_id")};
        if (json.HasField("m_world_pos")) {
            // Only x and z are taken; the height is set to 0.
            const JSONObject world = json["m_world_pos"];
            input.m_world_pos = Vector3(world["x"].AsFloat(), 0, world["z"].AsFloat());
        }
        if (json.HasField("enemy_direction"))
            input.enemy_direction = json["enemy_direction"].AsInt();
        if (json.HasField("self_info"))
            input.self_info = ReadSide(json, "self_info");
        if (json.HasField("enemy_info"))
            input.enemy_info = ReadSide(json, "enemy_info");
        return input;
    } catch (const TypeError& error) {
        KavoGame::Debuger::LogError(kTag, "the battle's description cannot be read: " + std::string(error.what()));
        return std::nullopt;
    }
}

bool HasTimeline(int32_t id) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvTimelineCfg>(KavoGame::eAC_CsvTimelineCfg);
    // A table that is not loaded counts as a missing timeline, so the battle is refused instead of
    // dereferencing null.
    return table && table->GetData(id);
}

/// The troop map, when its home-city nodes are there.
std::shared_ptr<CSLGMap> ReadyMap() {
    const std::shared_ptr<CSLGMap> map = CSLGMap::Current();
    return map && map->MainCityAxisParent() && map->BattleAxisRoot() ? map : nullptr;
}

/// Opens the overlay and gives it the home city's camera over the troop scene.
void OpenOverlay(const CSLGMap& map) {
    const std::shared_ptr<KavoGame::Widget> module =
        LayoutMgr::CreateInstance(true)->OpenPanel(LogicModuleIndex::eLM_PanelSlg);
    const auto overlay = std::dynamic_pointer_cast<SlgModule>(module);
    if (!overlay)
        return;
    const Ref<URPBaseCamera> base = URPBaseCamera::GetInstance();
    const Ref<engine::Camera> camera = base ? base->GetComponent<engine::Camera>() : Ref<engine::Camera>();
    // The fallback is not null here, because ReadyMap has already required the battle axis root.
    const Ref<Node> ground = map.SceneRoot() ? map.SceneRoot() : map.BattleAxisRoot();
    // The overlay is held weakly because this function may be stored in the overlay itself; a
    // shared pointer would form a cycle and keep it alive for good.
    const auto aim = [weak = std::weak_ptr<SlgModule>(overlay), camera, ground] {
        const std::shared_ptr<SlgModule> held = weak.lock();
        if (held && held->SlgUI())
            held->SlgUI()->SetCamera(camera, ground);
    };
    // The overlay's UI may not exist yet right after OpenPanel; the camera is then set from the
    // open callback.
    if (overlay->SlgUI())
        aim();
    else
        overlay->m_OnOpenCallBack = aim;
}

SlgTeamInput TeamInput(const Side& side, bool isSelf, Vector3 entry) {
    SlgTeamInput input;
    input.HeroId = isSelf ? kPlayerHero : WrappingAdd(side.m_hero_id, kHeroRows);
    int32_t total = 0;
    for (const Troop& troop : side.m_troop_list) {
        // The enemy shows every troop it names; the player only those it has.
        if (isSelf && troop.m_num < 1)
            continue;
        // The kind is chosen by side and weight: troop id 99 gives 600001 for the player and
        // 600002 for the enemy, troop id 100 gives 600003 and 600004. Several troops can share one
        // monster id, so their numbers are added up: 30 and 20 light troops become 50 of 600001.
        const int32_t monster =
            isSelf ? (troop.m_id < kHeavyTroop ? 600001 : 600003) : (troop.m_id < kHeavyTroop ? 600002 : 600004);
        int32_t& count = input.SlgCreatureIdNumDic[monster];
        // The sum is formed in double, where adding two 32-bit numbers cannot overflow, before
        // Truncate brings it back to an integer.
        count = Truncate(static_cast<double>(count) + troop.m_num);
        total = Truncate(static_cast<double>(total) + troop.m_num);
    }
    // Hit points follow the summed troop numbers, not the creatures displayed: 50 troops give 250.
    input.MaxHP = CTeamFakeInput::GetMaxHP(total);
    input.PushCreatruePos(entry, CTeamFakeInput::kEntrySlots);
    return input;
}

// Runs from the action queue kSetupFrames after the message, so it looks the map up again instead
// of relying on the earlier check. BattleStart comes last on the normal path, because AddTeam
// turns teams away once it has run.
void SetUpTeams(const BattleInput& battle, Vector3 selfOriginPos, Vector3 selfTeamPos, Vector3 enemyOriginPos,
                Vector3 enemyTeamPos) {
    if (!CSLGMap::Current()) {
        KavoGame::Debuger::LogError(kTag, "the troop map went before the teams came");
        // The battle is marked as started even without teams, so the next PrepareBattleStart finds
        // it open and closes it.
        CTeamBattleMgr::BattleStart();
        return;
    }
    std::shared_ptr<CTeam> self;
    std::shared_ptr<CTeam> enemy;
    if (battle.self_info) {
        self = CTeamMgr::Create(TeamCamp::Player, TeamInput(*battle.self_info, true, selfOriginPos), selfTeamPos,
                                LookRotation(selfTeamPos - selfOriginPos), true);
        CTeamFakeInput::NotifyTeamGather(self, {selfOriginPos});
    }
    if (battle.enemy_info) {
        enemy = CTeamMgr::Create(TeamCamp::Monster, TeamInput(*battle.enemy_info, false, enemyOriginPos), enemyTeamPos,
                                 LookRotation(enemyTeamPos - enemyOriginPos), true);
        CTeamFakeInput::NotifyTeamGather(enemy, {enemyOriginPos});
    }
    if (self && enemy) {
        self->CheckShouldRot(enemyTeamPos - selfTeamPos);
        enemy->CheckShouldRot(selfTeamPos - enemyTeamPos);
        // Both teams must already be registered as gathering, since NotifyTeamToAttack ignores a
        // pair in which either one is not.
        CTeamFakeInput::NotifyTeamToAttack(self, enemy);
    }
    CTeamBattleMgr::BattleStart();
}

// An expired entry locks to null and so matches no team. The returned pointer goes into the vector
// and is invalid after an entry is added or erased.
Gather* FindGather(const CTeam& team) {
    for (Gather& gather : s_driver->mTeamGatherDic)
        if (gather.team.lock().get() == &team)
            return &gather;
    return nullptr;
}

}  // namespace

void CTeamFakeInput::InitListener() {
    MsgManager::AddListener(Key(), Callback<Params>(&CTeamFakeInput::InputTeamFromLua));
}

void CTeamFakeInput::InputTeamFromLua(const Params& param) {
    // This comes before the checks, so it also happens for a description that is then rejected.
    GameServerManager::Instance()->PauseOrResume(false, false);
    const std::optional<BattleInput> read = ReadInput(param);
    if (!read)
        return;
    const BattleInput& battle = *read;
    // Direction 0 gives timeline 1035 and direction 3 gives 1038. The addition wraps because the
    // scripts may send any integer; the table lookup then decides whether the result is usable.
    const int32_t timeline = WrappingAdd(battle.enemy_direction, kFirstTimeline);
    if (!HasTimeline(timeline)) {
        KavoGame::Debuger::LogError(kTag, "no timeline shows a battle from direction {0}", {battle.enemy_direction});
        return;
    }
    // This is the last check. Everything that can refuse the description stands before
    // PrepareBattleStart, so a refused one leaves a battle in progress untouched.
    const std::shared_ptr<CSLGMap> map = ReadyMap();
    if (!map) {
        KavoGame::Debuger::LogError(kTag, "a troop battle needs the troop map and its home-city nodes");
        return;
    }
    const auto [selfOriginPos, selfTeamPos, enemyOriginPos, enemyTeamPos] =
        GetTeamPos(0, battle.m_world_pos, battle.enemy_direction);
    const Vector3 fightPos = (enemyTeamPos + selfTeamPos) / 2.0f;
    // Has to come before the timeline is played: closing a leftover battle also closes its
    // timeline, which may have the same id as the new one.
    CTeamBattleMgr::PrepareBattleStart(battle.m_id, battle.m_building_id, battle.m_pos, fightPos, timeline);
    TimelineManager::CreateInstance(true)->PlayTimeLineByLua(timeline, map->WorldPosToLocalPos(battle.m_world_pos),
                                                             Vector3(0), nullptr);
    NotifyLuaCamera(selfTeamPos, enemyTeamPos);
    OpenOverlay(*map);
    // The battle prepared last is the one fought: the teams of an earlier description that have not come yet would
    // join no battle, and one of them would stand on the troop map for good.
    s_driver->mFrameActionList.clear();
    // The description is captured by copy, because the local it refers to is gone when the action
    // runs.
    s_driver->mFrameActionList.emplace_back(
        [battle, selfOriginPos, selfTeamPos, enemyOriginPos, enemyTeamPos] {
            SetUpTeams(battle, selfOriginPos, selfTeamPos, enemyOriginPos, enemyTeamPos);
        },
        kSetupFrames);
}

std::tuple<Vector3, Vector3, Vector3, Vector3> CTeamFakeInput::GetTeamPos(int32_t /*stageID*/, Vector3 buildWorldPos,
                                                                          int32_t battleDir) {
    // Directions 0, 1, 2 and 3 give -45, 45, 135 and 225 degrees, so the ray runs along a
    // diagonal. The arithmetic wraps because the direction comes unchecked from callers.
    const int32_t degrees = WrappingSubtract(WrappingMultiply(battleDir, 90), 45);
    // Whole turns change nothing, and a float keeps the rest exact.
    const Quaternion q = AngleAxis(static_cast<float>(degrees % 360), Vector3(0, 1, 0));
    // The turn is about the vertical axis, so all four points keep the building's height and
    // differ only in their distance from it.
    const auto at = [&](float r) { return buildWorldPos + q * Vector3(r, 0, 0); };
    return {at(kSelfOrigin), at(kSelfTeam), at(kEnemyOrigin), at(kEnemyTeam)};
}

void CTeamFakeInput::NotifyLuaCamera(Vector3 team1Pos, Vector3 team2Pos) {
    const Vector3 middle = (team1Pos + team2Pos) / 2.0f;
    JSONObject json = JSONObject::Object();
    json.AddField("posX", middle.x);
    json.AddField("posY", middle.y);
    json.AddField("posZ", middle.z);
    json.AddField("movTime", 0.3f);
    json.AddField("fov", 1.5);
    MsgManager::BroadcastToLua(MsgHelper::Action("WorldMap", "action_camera_move_to_slg_battle"), json.ToString());
}

void CTeamFakeInput::NotifyTeamGather(const std::shared_ptr<CTeam>& team, const std::vector<Vector3>& vecList) {
    // A second call for a team that still gathers is ignored, which keeps its remaining points and
    // its countdown.
    if (!team || FindGather(*team))
        return;
    s_driver->mTeamGatherDic.push_back(
        {team, std::deque<Vector3>(vecList.begin(), vecList.end()), kFirstReleaseFrames});
}

void CTeamFakeInput::NotifyTeamToAttack(const std::shared_ptr<CTeam>& team1, const std::shared_ptr<CTeam>& team2) {
    if (team1 && team2 && IsGathering(*team1) && IsGathering(*team2))
        s_driver->mToAttackTeamList.emplace_back(team1, team2);
}

bool CTeamFakeInput::IsGathering(const CTeam& team) {
    return FindGather(team) != nullptr;
}

// The steps run in a fixed order: attack pairs first, then due actions, then gathering. A team
// that finishes gathering in this call therefore gets its target in the next one at the earliest.
void CTeamFakeInput::FakeEnterFrame(int32_t frameIndex, const CTeamMgr::Teams& teamDic) {
    Driver& driver = *s_driver;
    if (!driver.mToAttackTeamList.empty())
        UpdateToAttack(frameIndex);
    // Walking backwards keeps the lower indices valid when the entry at i is erased.
    for (size_t i = driver.mFrameActionList.size(); i-- > 0;) {
        // An action may prepare a new battle, which drops the setups still waiting.
        if (i >= driver.mFrameActionList.size())
            continue;
        auto& [action, countdown] = driver.mFrameActionList[i];
        // The count drops before the test, so an entry queued with 30 runs on the 30th call.
        if (--countdown > 0)
            continue;
        // The action is moved out and its entry erased before it is called, because the call may
        // change this list and leave references into it dangling.
        const std::function<void()> due = std::move(action);
        driver.mFrameActionList.erase(driver.mFrameActionList.begin() + static_cast<ptrdiff_t>(i));
        if (due)
            due();
    }
    // A team that left the registry gathers no more.
    std::erase_if(driver.mTeamGatherDic, [](const Gather& gather) {
        const std::shared_ptr<CTeam> team = gather.team.lock();
        return !team || team->RemoveFromMgr();
    });
    if (driver.mTeamGatherDic.empty())
        return;
    // The loop goes over the given teams and not over the gather list, so UpdateTeamGather can
    // erase a finished entry without disturbing it.
    for (const std::shared_ptr<CTeam>& team : teamDic.Values())
        if (IsGathering(*team))
            UpdateTeamGather(frameIndex, team);
}

void CTeamFakeInput::UpdateToAttack(int32_t /*frameIndex*/) {
    auto& pairs = s_driver->mToAttackTeamList;
    for (size_t i = pairs.size(); i-- > 0;) {
        const std::shared_ptr<CTeam> team1 = pairs[i].first.lock();
        const std::shared_ptr<CTeam> team2 = pairs[i].second.lock();
        // The pair waits while either team is still gathering, so neither starts the fight alone.
        if (team1 && team2 && (IsGathering(*team1) || IsGathering(*team2)))
            continue;
        // From here the pair is finished in any case: it gets its targets once, or is dropped
        // because one of its teams no longer exists.
        pairs.erase(pairs.begin() + static_cast<ptrdiff_t>(i));
        if (!team1 || !team2)
            continue;
        team1->SetAttackTarget(team2);
        team2->SetAttackTarget(team1);
    }
}

void CTeamFakeInput::UpdateTeamGather(int32_t /*frameIndex*/, const std::shared_ptr<CTeam>& team) {
    Gather* gather = FindGather(*team);
    if (!gather)
        return;
    // A count of 10 skips ten calls, and the release happens on the eleventh.
    if (gather->frameIndex > 0) {
        --gather->frameIndex;
        return;
    }
    // A release and the end of the gathering are alternatives: the step that empties the queue waits one more
    // counter before the gathering can end.
    if (!gather->points.empty()) {
        const int32_t group = SlgRandom::Range(4, 6);
        // The point stays at the front until the team reports true, so one entry point can take
        // several releases.
        if (team->SetPosCreacuteCanMove(gather->points.front(), group))
            gather->points.pop_front();
    } else if (team->CheckIsAllCreatrueCanMove()) {
        // The erase leaves gather dangling, so the method must return here before the countdown
        // below is written.
        std::erase_if(s_driver->mTeamGatherDic, [&](const Gather& each) { return each.team.lock() == team; });
        return;
    }
    // The next step waits between 9 and 15 calls, drawn anew each time so that the releases do not
    // fall into a steady beat.
    gather->frameIndex = Truncate(SlgRandom::Range(0.3f, 0.5f) * 30);
}

void CTeamFakeInput::FakeTeamEnterFrameSec(int32_t frameIndex, const std::shared_ptr<CTeam>& team) {
    const std::shared_ptr<CTeam> target = team->GetAttackTarget();
    if (!target)
        return;
    if (team->CheckIsInAttack()) {
        // The damage is a twentieth of the attacker's own maximum, cut to a whole number: 250
        // gives 12, and anything below 20 gives 0. It depends on the maximum, so losses do not
        // weaken it.
        const int32_t damage = Truncate(static_cast<float>(team->GetMaxHP()) * 0.05f);
        target->OnDamage(-damage, false);
        // The energy gained is four times the damage, so 12 damage gives 48.
        team->AddEnergy(frameIndex, Truncate(static_cast<double>(damage) * 4));
        // The target fights back.
        if (!target->GetAttackTarget() && !target->IsDie())
            target->SetAttackTarget(team);
        return;
    }
    const Vector3 apart = team->GetPos() - target->GetPos();
    // Squared lengths are compared, which saves the root. A team that is not attacking keeps its
    // target within range and drops it at exactly the range or beyond.
    if (glm::dot(apart, apart) >= team->AttackRange() * team->AttackRange())
        team->SetAttackTarget(nullptr);
}

int32_t CTeamFakeInput::GetMaxHP(int32_t troopNum) {
    return Truncate(static_cast<double>(troopNum) * kTroopHitPoints);
}

// Maps a troop number to a step: 499 gives 1, 500 gives 2, 5000 gives 3 and 10000 gives 4. From
// 20000 on, each further 10000 adds one, so 20000 gives 5 and 169999 gives 19; larger numbers give
// 0.
int32_t CTeamFakeInput::SlgNumToRpgNum(int32_t slgNum) {
    if (slgNum < 500)
        return 1;
    if (slgNum < 5000)
        return 2;
    if (slgNum < 10000)
        return 3;
    if (slgNum < 20000)
        return 4;
    if (slgNum > 169999)
        return 0;
    return slgNum / 10000 + 3;
}

void CTeamFakeInput::UnInitStatics() {
    s_driver.Reset();
}

}  // namespace kavo
