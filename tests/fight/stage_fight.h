#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "base/files.h"
#include "base/parse.h"
#include "base/text.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"

/// A fight on the stage fixture: its packed tables, map 1001 unless another of its maps is named, with three heroes
/// (the master, uid 0, and two companions), monsters of its grunt and boss rows, and the inputs a player gives it.
/// Shared by the tests, the benchmarks and the fuzzer; it needs the logic alone, which hashes its own state.
namespace kavo::test {

inline constexpr int32_t kStageMap = 1001;
inline constexpr int32_t kStageGrunt = 9001;
inline constexpr int32_t kStageBoss = 9101;
inline constexpr int32_t kStageHeroes = 3;
inline constexpr int32_t kStageHeroHealth = 5000;
/// An area strike of the stage's skills, which every hero here is given.
inline constexpr int32_t kStageNova = 3301;

inline std::filesystem::path StageTableFolder() {
    return std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage";
}

/// Registers every table afresh and loads the stage's folder into them: each "NAME.csv" into the table of that name
/// (or number), in the order of the file names, as the packer packs them. A file of no table is left out.
inline void LoadStageTables() {
    KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
    registry.Destroy();
    registry.Init();
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(StageTableFolder()))
        if (entry.is_regular_file() && ToLower(entry.path().extension().string()) == ".csv")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const std::filesystem::path& path : paths) {
        const std::string name = path.stem().string();
        const std::optional<int32_t> number = TryParseInt(name);
        const auto key = number ? static_cast<KavoGame::eAllCSV>(*number) : registry.GetType(ToLower(name));
        if (const std::shared_ptr<KavoGame::CsvExWrapper>* table = registry.Tables().Find(key); table && *table)
            (*table)->Load(files::Read(path));
    }
}

/// Starts the logic services and the fight on `map`, single-player for a game id below 1, else fed by server frames,
/// loads its scene and, unless told not to, gives the control. Null when the fight did not start.
inline std::shared_ptr<CMap> StartStageFight(int32_t gameId, int32_t seed, int32_t map = kStageMap,
                                             bool control = true) {
    GameServerManager& logic = *GameServerManager::Instance();
    // The services read the tables as they start.
    LoadStageTables();
    logic.InitServerLogic();
    KavoGame::PVPStartParam param;
    param.gameParam = {gameId, map, seed, 1, 1};
    for (int32_t uid = 0; uid < kStageHeroes; ++uid) {
        KavoGame::PlayerData hero;
        hero.userId = uid;
        hero.occ = uid == 1 ? 32 : 31;
        hero.curLevel = 1;
        param.players.push_back(hero);
    }
    param.playerCount = kStageHeroes;
    logic.Start(param);
    const std::shared_ptr<CMap> scene = logic.IsRunning() ? CMapMgr::GetMainScene() : nullptr;
    if (!scene)
        return nullptr;
    // What the end of the scene's loading does: the heroes enter, with no block data.
    scene->MapLoaded();
    // The stage's heroes take their health, speed and attack from the account, which a test has none of. They stand
    // where the zones are, which start at the origin.
    for (const std::shared_ptr<CPlayer>& hero : CPlayerMgr::Table().All()) {
        const auto pos = KavoGame::Vector2d::FromInts(30 + 4 * static_cast<int32_t>(hero->GetId()), 20);
        hero->SetIniPos(pos);
        hero->SetPos(pos);
        hero->SetPropNum(CREATURE_PROPID_HPMAXCUR, kStageHeroHealth);
        hero->SetPropNum(CREATURE_PROPID_HPCUR, kStageHeroHealth);
        hero->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 400);
        hero->SetPropNum(CREATURE_PROPID_RUNE_ATTACK, 300);
        hero->skillAddSkill(kStageNova, 1);
    }
    if (control)
        KavoGame::FspControlStart().OnRecv();
    return scene;
}

/// `count` monsters, the last of them the boss when there are more than one, on a grid beyond the heroes.
inline std::vector<std::shared_ptr<CMonster>> AddStageMonsters(CMap& scene, int32_t count) {
    std::vector<std::shared_ptr<CMonster>> monsters;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t row = count > 1 && i == count - 1 ? kStageBoss : kStageGrunt;
        const auto pos = KavoGame::Vector2d::FromInts(20 + (i % 10) * 5, 45 + (i / 10) * 3);
        if (auto monster = scene.CreateMonster(row, pos, 0, 2.0f, 2.0f, 0, nullptr, {})) {
            monster->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 300);
            monsters.push_back(std::move(monster));
        }
    }
    return monsters;
}

/// Each frame, every tenth monster in turn walks towards the hero it is nearest to.
inline void WalkMonstersToHeroes(int32_t frame) {
    const std::vector<std::shared_ptr<CPlayer>> heroes = CPlayerMgr::Table().All();
    int32_t i = 0;
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::Table().All()) {
        if (!monster || monster->IsDie() || (frame + i++) % 10 != 0)
            continue;
        const CPlayer* nearest = nullptr;
        for (const std::shared_ptr<CPlayer>& hero : heroes)
            if (hero && !hero->IsDie() &&
                (!nearest ||
                 hero->GetPos().Distance(monster->GetPos()) < nearest->GetPos().Distance(monster->GetPos())))
                nearest = hero.get();
        if (nearest)
            monster->MoveTo(nearest->GetPos(), {}, 0);
    }
}

/// What a player does in a frame: the heroes walk in turns and strike the monster nearest to the master.
inline void PlayStageInputs(int32_t frame) {
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(false);
    const auto actor = static_cast<uint8_t>(EThingType::THINGCLASS_ACTOR);
    for (int32_t uid = 0; uid < kStageHeroes; ++uid) {
        const int32_t turn = (frame + uid * 13) % 90;
        if (turn == 5) {
            auto move = KavoGame::FspPlayerMove::CreateMessage();
            move->m_thingType = actor;
            move->m_thingId = uid;
            move->m_dir = KavoGame::Vector2d::CreateRotation((frame * 37 + uid * 120) % 360);
            net.SendMessage(move);
        } else if (turn == 30) {
            auto stop = KavoGame::FspPlayerMoveStop::CreateMessage();
            stop->m_thingType = actor;
            stop->m_thingId = uid;
            net.SendMessage(stop);
        }
    }
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master || frame % 20 != 0)
        return;
    std::shared_ptr<CMonster> target;
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::Table().All())
        if (monster && !monster->IsDie() &&
            (!target || monster->GetPos().Distance(master->GetPos()) < target->GetPos().Distance(master->GetPos())))
            target = monster;
    if (!target)
        return;
    for (int32_t uid = 0; uid < kStageHeroes; ++uid) {
        auto skill = KavoGame::FspPlayerSkill::CreateMessage();
        skill->m_senderType = actor;
        skill->m_senderId = uid;
        skill->m_skillId = uid == 0 ? kStageNova : uid == 1 ? 3201 : 3101;
        skill->m_targetType = static_cast<uint8_t>(EThingType::THINGCLASS_MONSTER);
        skill->m_targetId = target->GetId();
        skill->m_targetPos = target->GetPos();
        skill->m_dirPos = target->GetPos() - master->GetPos();
        skill->m_dirPos.Normalize();
        net.SendMessage(skill);
    }
}

}  // namespace kavo::test
