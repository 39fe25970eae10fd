#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/ai/brains/c_ai_monster.h"
#include "fight/ai/skills/c_impact.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player.h"
#include "fight/core/state_hash.h"
#include "fight/core/tabl_select.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/c_frame_time_mgr.h"
#include "fight/sync/fsp_commands.h"
#include "support/temp_folder.h"
#include "tests/fight/stage_fight.h"
#include "tests/fight/sync/fight_test_support.h"

namespace kavo {
namespace {

using KavoGame::JGameStream;
using KavoGame::StateFold;
using KavoGame::Vector2d;

constexpr int kFrames = 60;
constexpr const char* kRecordVariable = "KAVO_FIGHT_REPLAY";

/// Folds, at each frame, the frame number, the hero's commands so far and a draw of the fight's source.
struct HashScene final : CMap {
    using CMap::CMap;

    void EnterFrame(int32_t frameIndex) override {
        uint64_t hash = m_hashes.empty() ? 1469598103934665603u : m_hashes.back();
        auto fold = [&](int64_t value) { hash = (hash ^ static_cast<uint64_t>(value)) * 1099511628211u; };
        fold(frameIndex);
        fold(static_cast<int64_t>(m_hero->m_log.size()));
        for (const Vector2d dir : m_hero->m_dirs) {
            fold(dir.x.Raw());
            fold(dir.y.Raw());
        }
        const int32_t draw = GameServerManager::Instance()->GetRand(0, 1000, 1);
        fold(draw);
        m_hashes.push_back(hash);
    }

    std::shared_ptr<test::RecordingHero> m_hero;
    std::vector<uint64_t> m_hashes;
};

std::shared_ptr<HashScene> StartHashedFight() {
    const auto hero = test::StartFight();
    const auto scene = CMapMgr::Create<HashScene>(1, 1);
    scene->m_hero = hero;
    return scene;
}

void Step() {
    GameServerManager::Instance()->FixedUpdate();
}

using FrameParts = std::vector<StateFold::Part>;

/// The inputs of each frame, then the state hash after each frame and, for a stage, the hash of each part of it.
struct FightRecord {
    KavoGame::FSPFrameMap m_frames;
    std::vector<uint64_t> m_hashes;
    std::vector<FrameParts> m_parts;
};

void WriteText(JGameStream& stream, const std::string& text) {
    stream.WriteInt(static_cast<int32_t>(text.size()));
    for (const char c : text)
        stream.WriteByte(static_cast<uint8_t>(c));
}

std::string ReadText(JGameStream& stream) {
    std::string text(static_cast<size_t>(stream.ReadInt()), '\0');
    for (char& c : text) {
        uint8_t byte = 0;
        stream.ReadByte(byte);
        c = static_cast<char>(byte);
    }
    return text;
}

/// After the hashes: the names of the parts once each, then every frame's parts as name indexes and hashes.
void WriteParts(JGameStream& stream, const std::vector<FrameParts>& frames) {
    std::vector<std::string> names;
    std::map<std::string, int32_t> indexes;
    for (const FrameParts& parts : frames)
        for (const StateFold::Part& part : parts)
            if (indexes.try_emplace(part.m_name, static_cast<int32_t>(names.size())).second)
                names.push_back(part.m_name);
    stream.WriteInt(static_cast<int32_t>(names.size()));
    for (const std::string& name : names)
        WriteText(stream, name);
    stream.WriteInt(static_cast<int32_t>(frames.size()));
    for (const FrameParts& parts : frames) {
        stream.WriteInt(static_cast<int32_t>(parts.size()));
        for (const StateFold::Part& part : parts) {
            stream.WriteInt(indexes.at(part.m_name));
            stream.WriteULong(part.m_hash);
        }
    }
}

std::vector<FrameParts> ReadParts(JGameStream& stream) {
    std::vector<std::string> names(static_cast<size_t>(stream.ReadInt()));
    for (std::string& name : names)
        name = ReadText(stream);
    std::vector<FrameParts> frames(static_cast<size_t>(stream.ReadInt()));
    for (FrameParts& parts : frames) {
        parts.resize(static_cast<size_t>(stream.ReadInt()));
        for (StateFold::Part& part : parts) {
            part.m_name = names.at(static_cast<size_t>(stream.ReadInt()));
            part.m_hash = stream.ReadULong();
        }
    }
    return frames;
}

Bytes Record(const KavoGame::FSPFrameMap& frames, const std::vector<uint64_t>& hashes,
             const std::vector<FrameParts>& parts = {}) {
    JGameStream stream = test::Writer();
    stream.WriteInt(static_cast<int32_t>(frames.size()));
    for (const auto& [id, frame] : frames)
        frame->WriteForReplay(stream);
    stream.WriteInt(static_cast<int32_t>(hashes.size()));
    for (const uint64_t hash : hashes)
        stream.WriteULong(hash);
    if (!parts.empty())
        WriteParts(stream, parts);
    return test::BytesOf(stream);
}

Bytes Record(const std::vector<uint64_t>& hashes) {
    return Record(GameServerManager::Instance()->GetReplayFrames(), hashes);
}

FightRecord ReadRecord(const std::filesystem::path& path) {
    JGameStream stream(std::make_shared<Bytes>(files::Read(path)));
    FightRecord record;
    const int32_t frame_count = stream.ReadInt();
    for (int32_t i = 0; i < frame_count; ++i) {
        auto frame = std::make_shared<KavoGame::FSPFrame>();
        frame->ReadForReplay(stream);
        record.m_frames.Set(frame->frameId, frame);
    }
    record.m_hashes.resize(static_cast<size_t>(stream.ReadInt()));
    for (uint64_t& hash : record.m_hashes)
        hash = stream.ReadULong();
    if (stream.GetRest() > 0)
        record.m_parts = ReadParts(stream);
    return record;
}

/// Given a record by the test below, in a process of its own, replays it and compares the hashes.
void ReplayTheRecordIn(const char* path) {
    FightRecord record = ReadRecord(path);
    const auto scene = StartHashedFight();
    GameServerManager::Instance()->SetReplayFrames(std::move(record.m_frames));
    for (size_t frame = 0; frame < record.m_hashes.size(); ++frame)
        Step();
    EXPECT_EQ(scene->m_hashes, record.m_hashes);
}

// Records a fight here, then runs itself again in a fresh process, which shares no state with this one and replays
// the record.
TEST(FightReplay, InputsRecordedPerFrameGiveTheSameStateHashesInAFreshProcess) {
    if (const char* path = std::getenv(kRecordVariable)) {
        ReplayTheRecordIn(path);
        return;
    }
    const auto scene = StartHashedFight();
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(true);
    net.SendMessage(KavoGame::FspControlStart::CreateMessage());
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (frame % 7 == 0)
            net.SendMessage(test::Move(0, Vector2d::FromRaw(frame * 1000, -frame * 333)));
        if (frame % 11 == 0)
            net.SendMessage(test::Stop(0));
        Step();
    }
    ASSERT_EQ(scene->m_hashes.size(), static_cast<size_t>(kFrames));

    const test::TempFolder folder;
    const std::filesystem::path record = folder.Path() / "fight.replay";
    files::Write(record, Record(scene->m_hashes));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        std::string(kRecordVariable) + "='" + record.string() + "' '" + self +
        "' --gtest_filter=FightReplay.InputsRecordedPerFrameGiveTheSameStateHashesInAFreshProcess >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

constexpr int32_t kStageFrames = 1800;
constexpr int32_t kStageMonsters = 30;
constexpr int32_t kStageSeed = 11;

/// Runs after a frame's step and before its state is hashed.
using AfterStep = std::function<void(int32_t frame)>;

/// How a stage starts, what changes in it each frame whether or not it is replayed, and what a player does in it.
struct Stage {
    int32_t m_seed;
    int32_t m_frames;
    std::function<void(CMap& scene)> m_set_up;
    std::function<void(int32_t frame)> m_each_frame;
    std::function<void(int32_t frame)> m_inputs;
    int32_t m_map;
};

const Stage kFirstStage{kStageSeed,
                        kStageFrames,
                        [](CMap& scene) { test::AddStageMonsters(scene, kStageMonsters); },
                        test::WalkMonstersToHeroes,
                        test::PlayStageInputs,
                        test::kStageMap};

/// Plays the stage from its start; the inputs come from the record when one is given.
FightRecord PlayStage(const FightRecord* replayed, const AfterStep& after_step = {}, const Stage& stage = kFirstStage) {
    const std::shared_ptr<CMap> scene = test::StartStageFight(0, stage.m_seed, stage.m_map);
    EXPECT_TRUE(scene);
    if (!scene)
        return {};
    stage.m_set_up(*scene);
    if (replayed)
        GameServerManager::Instance()->SetReplayFrames(replayed->m_frames);
    FightRecord played;
    const size_t frames = replayed ? replayed->m_hashes.size() : static_cast<size_t>(stage.m_frames);
    for (size_t frame = 1; frame <= frames; ++frame) {
        stage.m_each_frame(static_cast<int32_t>(frame));
        if (!replayed)
            stage.m_inputs(static_cast<int32_t>(frame));
        Step();
        if (after_step)
            after_step(static_cast<int32_t>(frame));
        const StateFold state = HashFightState();
        played.m_hashes.push_back(state.Total());
        played.m_parts.push_back(state.Parts());
    }
    played.m_frames = GameServerManager::Instance()->GetReplayFrames();
    return played;
}

/// Where the replay first parts from the record, or nothing; a record without parts is compared by its hashes.
std::string Divergence(const FightRecord& recorded, const FightRecord& replayed) {
    if (!recorded.m_parts.empty())
        if (const std::optional<FightDivergence> divergence = FirstDivergence(recorded.m_parts, replayed.m_parts))
            return divergence->Describe();
    const auto [mine, theirs] = std::ranges::mismatch(recorded.m_hashes, replayed.m_hashes);
    if (mine == recorded.m_hashes.end() && theirs == replayed.m_hashes.end())
        return {};
    return "the state hash first differs at frame " + std::to_string(mine - recorded.m_hashes.begin() + 1);
}

/// Records the stage, replays the record and compares every frame's parts. $KAVO_STAGE_RECORD names a record file,
/// with `suffix` for a stage other than the first: written when missing, replayed instead of this run's own when
/// present, so that one build can replay what another recorded. $KAVO_STAGE_HASHES, with the same suffix, receives the
/// replay's hashes, one a line. `watch` follows the recording run after each step.
FightRecord CheckStageReplay(const Stage& stage, const std::string& suffix, const AfterStep& watch = {}) {
    const FightRecord recorded = PlayStage(nullptr, watch, stage);
    EXPECT_EQ(recorded.m_hashes.size(), static_cast<size_t>(stage.m_frames));

    const char* record_variable = std::getenv("KAVO_STAGE_RECORD");
    const std::string record_path = record_variable ? record_variable + suffix : "";
    FightRecord replayed = recorded;
    if (record_variable && std::filesystem::exists(record_path))
        replayed = ReadRecord(record_path);
    else if (record_variable)
        files::Write(record_path, Record(recorded.m_frames, recorded.m_hashes, recorded.m_parts));
    EXPECT_EQ(Divergence(replayed, recorded), "") << "the record's own run";

    const FightRecord again = PlayStage(&replayed, {}, stage);
    EXPECT_EQ(Divergence(replayed, again), "");
    if (const char* hashes_path = std::getenv("KAVO_STAGE_HASHES")) {
        std::ofstream out(hashes_path + suffix);
        for (const uint64_t hash : again.m_hashes)
            out << hash << '\n';
    }
    return recorded;
}

TEST(FightReplay, AStageReplayedFromItsRecordedInputsGivesTheSameStateHashAtEveryFrame) {
    CheckStageReplay(kFirstStage, "");
    const auto monsters = CMonsterMgr::Table().All();
    EXPECT_TRUE(std::ranges::any_of(monsters, [](const auto& monster) { return monster->IsDie(); }))
        << "the heroes' strikes end some monsters";
}

constexpr int32_t kSecondStageFrames = 2000;
constexpr int32_t kSecondStageSeed = 23;
constexpr int32_t kSecondStageGrunts = 12;
/// The rows of the stage's spawner: three grunts, then the boss after half a second.
constexpr int32_t kSpawnerStage = 1001;
constexpr int32_t kGruntGroup = 1;
constexpr int32_t kBossGroup = 2;
/// Enough health that the boss lives to its boost, and hits on it whose sums pass the ends of an int32.
constexpr int32_t kBossHealth = 2'000'000'000;
/// Enough for the heroes to outlast the boss's boost.
constexpr int32_t kSturdyHeroHealth = 1'000'000;
/// Energy a hero earns for each point of a hit on it, so that the sum of a hit wraps.
constexpr int32_t kHugeEnergyEarn = 1 << 20;
constexpr int32_t kGroundHalfSide = 32;
/// How far tab selection looks for the master's target.
constexpr float kTabDistance = 60.0f;
constexpr int32_t kWallRow = 14;
/// A field battle: its difficulty row scales the monsters' health by 1.5 and their attack by 2.
constexpr int32_t kFieldBattleMap = 103;
constexpr double kHealthFactor = 1.5;
constexpr int32_t kAttackFactor = 2;
/// Grunts that cast the heroes' area strike as they die, close to the heroes.
constexpr int32_t kBomber = 9005;
constexpr int32_t kBombers = 3;
/// A monster without a brain whose scaled health and attack pass the end of an int32.
constexpr int32_t kTitan = 9006;

/// A wall of blocked cells behind the heroes, in the way of their walks, and ground that slopes.
void LoadStageGround(CMap& scene) {
    constexpr int32_t kSide = 2 * kGroundHalfSide;
    JGameStream blocks = test::Writer();
    blocks.WriteInt(kGroundHalfSide);
    for (int32_t byte = 0; byte < kSide * kSide / 4; ++byte) {
        uint8_t bits = 0;
        for (int32_t bit = 0; bit < 4; ++bit) {
            const int32_t cell = byte * 4 + bit;
            const int32_t x = cell / kSide;
            if (cell % kSide == kWallRow && x >= 22 && x < 48)
                bits = static_cast<uint8_t>(bits | (1 << (bit + 1)));
        }
        blocks.WriteByte(bits);
    }
    JGameStream heights = test::Writer();
    heights.WriteInt(kGroundHalfSide);
    heights.WriteInt(kGroundHalfSide);
    for (int32_t cell = 0; cell < kSide * kSide; ++cell)
        heights.WriteInt((cell / kSide * 13 + cell % kSide * 7) % 400);
    JGameStream block_data(std::make_shared<Bytes>(test::BytesOf(blocks)));
    JGameStream height_data(std::make_shared<Bytes>(test::BytesOf(heights)));
    scene.m_StaticBlock.Load(block_data);
    scene.m_heightBlock.Load(height_data);
}

void SetUpSecondStage(CMap& scene) {
    LoadStageGround(scene);
    test::AddStageMonsters(scene, kSecondStageGrunts);
    for (int32_t i = 0; i < kBombers; ++i)
        if (const auto bomber =
                scene.CreateMonster(kBomber, Vector2d::FromInts(29 + 5 * i, 27), 0, 2.0f, 2.0f, 0, nullptr, {}))
            bomber->SetPropNum(CREATURE_PROPID_MOVESPEEDLEVEL, 300);
    scene.CreateMonster(kTitan, Vector2d::FromInts(60, 60), 0, 2.0f, 2.0f, 0, nullptr, {});
    SpawnMgr& spawner = *SpawnMgr::CreateInstance(false);
    for (const int32_t group : {kGruntGroup, kBossGroup})
        spawner.SpawnGroup(SpawnMgr::CreateSpawnGroupInfo(group, 0, kSpawnerStage, -1, false, true), nullptr);
    for (const std::shared_ptr<CPlayer>& hero : CPlayerMgr::Table().All()) {
        hero->SetPropNum(CREATURE_PROPID_HPMAXCUR, kSturdyHeroHealth);
        hero->SetPropNum(CREATURE_PROPID_HPCUR, kSturdyHeroHealth);
        hero->SetPropNum(CREATURE_PROPID_ONHITEARN, kHugeEnergyEarn);
    }
}

/// What changes whether or not the stage is replayed: the monsters walk, their brains wake as they come, so that they
/// also hunt and cast on their own, and a boss takes its health.
void SecondStageFrame(int32_t frame) {
    test::WalkMonstersToHeroes(frame);
    for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::Table().All()) {
        if (!monster || monster->IsDie())
            continue;
        if (const std::shared_ptr<CAiMonster>& brain = monster->GetAiMonster())
            brain->IsPause = false;
        if (monster->IsBoss() && monster->GetMaxHP() != kBossHealth) {
            monster->SetPropNum(CREATURE_PROPID_HPMAXCUR, kBossHealth);
            monster->SetPropNum(CREATURE_PROPID_HPCUR, kBossHealth);
        }
    }
}

/// The heroes walk as on the first stage, and every twentieth frame strike what tab selection picks for the master.
void PlaySecondStageInputs(int32_t frame) {
    if (frame % 20 != 0)
        return test::PlayStageInputs(frame);
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master)
        return;
    TablSelect::OnTable(kTabDistance, false);
    const CCreature* target = master->GetCurTarget();
    if (!target || target->IsDie())
        return test::PlayStageInputs(frame);
    BattleNetRunTime& net = *BattleNetRunTime::CreateInstance(false);
    for (int32_t uid = 0; uid < test::kStageHeroes; ++uid) {
        auto skill = KavoGame::FspPlayerSkill::CreateMessage();
        skill->m_senderType = static_cast<uint8_t>(EThingType::THINGCLASS_ACTOR);
        skill->m_senderId = uid;
        skill->m_skillId = uid == 0 ? test::kStageNova : uid == 1 ? 3201 : 3101;
        skill->m_targetType = static_cast<uint8_t>(target->GetClassId());
        skill->m_targetId = static_cast<int32_t>(target->GetId());
        skill->m_targetPos = target->GetPos();
        skill->m_dirPos = target->GetPos() - master->GetPos();
        skill->m_dirPos.Normalize();
        net.SendMessage(skill);
    }
}

const Stage kSecondStage{kSecondStageSeed, kSecondStageFrames,    SetUpSecondStage,
                         SecondStageFrame, PlaySecondStageInputs, kFieldBattleMap};

/// What the recording run of the second stage reaches on its way.
struct SecondStageWatch {
    /// Frames in which a hero lost more health at once than its energy product for a hit holds in an int32.
    std::vector<int32_t> m_wrapping_hits;
    /// The frame each bomber died in, when it was casting as it died: its death skill.
    std::map<int64_t, int32_t> m_death_casts;
    std::map<int64_t, int32_t> m_health;
    std::set<int64_t> m_dead;

    void operator()(int32_t frame) {
        constexpr int32_t kLargestUnwrappedHit = std::numeric_limits<int32_t>::max() / (kHugeEnergyEarn * 100);
        for (const std::shared_ptr<CPlayer>& hero : CPlayerMgr::Table().All()) {
            const int32_t health = hero->GetHP();
            const auto [before, first] = m_health.try_emplace(hero->GetId(), health);
            if (!first && before->second - health > kLargestUnwrappedHit)
                m_wrapping_hits.push_back(frame);
            before->second = health;
        }
        for (const std::shared_ptr<CMonster>& monster : CMonsterMgr::Table().All())
            if (monster->GetMonsterID() == kBomber && monster->IsDie() && m_dead.insert(monster->GetId()).second &&
                monster->GetCreatureLogic() == CmdFspEnum::eFspSendSkill)
                m_death_casts.emplace(monster->GetId(), frame);
    }
};

TEST(FightReplay, AStageOfSpawnGroupsWallsAndABoostedBossStruckByTabSelectionReplaysAlike) {
    SecondStageWatch watch;
    CheckStageReplay(kSecondStage, ".second", std::ref(watch));
    const std::shared_ptr<CMap>& scene = CMapMgr::GetMainScene();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->m_StaticBlock.Isblock(30, kWallRow));
    const auto monsters = CMonsterMgr::Table().All();
    EXPECT_GE(monsters.size(), static_cast<size_t>(kSecondStageGrunts + 4)) << "the spawner's three grunts and boss";
    const auto boss = std::ranges::find_if(monsters, [](const auto& monster) { return monster->IsBoss(); });
    ASSERT_NE(boss, monsters.end());
    EXPECT_GT((*boss)->GetPropNum(CREATURE_PROPID_RUNE_ATTACK), kAttackFactor * (*boss)->GetRow()->Attack)
        << "the boss's boost on its scaled attack";

    const auto grunt = std::ranges::find(monsters, test::kStageGrunt, &CMonster::GetMonsterID);
    ASSERT_NE(grunt, monsters.end());
    EXPECT_EQ((*grunt)->GetMaxHP(), static_cast<int32_t>((*grunt)->GetRow()->lMaxHp * kHealthFactor));
    EXPECT_EQ((*grunt)->GetPropNum(CREATURE_PROPID_RUNE_ATTACK), kAttackFactor * (*grunt)->GetRow()->Attack);
    const auto titan = std::ranges::find(monsters, kTitan, &CMonster::GetMonsterID);
    ASSERT_NE(titan, monsters.end());
    EXPECT_EQ((*titan)->GetMaxHP(), std::numeric_limits<int32_t>::max()) << "scaled health stops at the end";
    EXPECT_EQ((*titan)->GetPropNum(CREATURE_PROPID_RUNE_ATTACK), std::numeric_limits<int32_t>::max());

    EXPECT_FALSE(watch.m_death_casts.empty()) << "a bomber dies and casts its death skill";
    EXPECT_FALSE(watch.m_wrapping_hits.empty()) << "a hit on a hero whose energy product wraps";
    EXPECT_TRUE(std::ranges::any_of(watch.m_death_casts, [&](const auto& cast) {
        return std::ranges::find(watch.m_wrapping_hits, cast.second) != watch.m_wrapping_hits.end();
    })) << "a death skill's strike lands on a hero in the frame of the death";
}

TEST(FightReplay, AnImpactWhoseDurationChangesInOneFrameIsReportedAtThatFrame) {
    // A companion is stunned at frame 150, in the record and in the replay alike; the replay stretches it once.
    constexpr int32_t kStunnedAt = 150;
    constexpr int32_t kStunImpact = 34001;
    constexpr int32_t kStunMs = 3000;
    constexpr int32_t kEarliest = kStunnedAt + 5;
    Stage stage = kFirstStage;
    stage.m_each_frame = [](int32_t frame) {
        test::WalkMonstersToHeroes(frame);
        if (frame != kStunnedAt)
            return;
        const std::shared_ptr<CPlayer> companion = CPlayerMgr::Table().Get(1);
        const auto impact = std::make_shared<KavoGame::CImpact>();
        if (companion && KavoGame::CImpactMgr::InitImpactFromData(kStunImpact, 0, *impact, nullptr, {}, kStunMs))
            CMapMgr::GetMainScene()->RegisterImpactEvent(companion.get(), nullptr, impact, 0);
    };
    const FightRecord recorded = PlayStage(nullptr, {}, stage);
    int32_t changed_at = 0;
    std::string changed_part;
    const FightRecord replayed = PlayStage(
        &recorded,
        [&](int32_t frame) {
            if (changed_at != 0 || frame < kEarliest)
                return;
            std::vector<std::pair<std::string, std::shared_ptr<CCreature>>> creatures;
            for (const auto& hero : CPlayerMgr::Table().All())
                creatures.emplace_back("hero", hero);
            for (const auto& monster : CMonsterMgr::Table().All())
                creatures.emplace_back("monster", monster);
            for (const auto& [kind, creature] : creatures) {
                if (creature->IsDie())
                    continue;
                for (const CCreature::ImpactPtr& impact : creature->ImpactGetImpactList()) {
                    if (!impact || impact->m_continuance <= 0)
                        continue;
                    impact->m_continuance += CFrameTimeMgr::kStepMs;
                    changed_at = frame;
                    changed_part = kind + " " + std::to_string(creature->GetId()) + " impact " +
                                   std::to_string(impact->m_serialNo) + " of type " + std::to_string(impact->m_typeId);
                    return;
                }
            }
        },
        stage);
    ASSERT_NE(changed_at, 0) << "a creature carries a timed impact after frame " << kEarliest;
    const std::optional<FightDivergence> divergence = FirstDivergence(recorded.m_parts, replayed.m_parts);
    ASSERT_TRUE(divergence);
    EXPECT_EQ(divergence->m_frame, changed_at);
    EXPECT_EQ(divergence->m_part, changed_part);
    EXPECT_NE(recorded.m_hashes[static_cast<size_t>(changed_at - 1)],
              replayed.m_hashes[static_cast<size_t>(changed_at - 1)]);
}

}  // namespace
}  // namespace kavo
