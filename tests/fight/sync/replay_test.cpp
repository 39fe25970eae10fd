#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/core/c_map.h"
#include "fight/sync/battle_net_run_time.h"
#include "support/temp_folder.h"
#include "tests/fight/stage_fight.h"
#include "tests/fight/sync/fight_test_support.h"

namespace kavo {
namespace {

using KavoGame::JGameStream;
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

/// The inputs of each frame, then the state hash after each frame.
struct FightRecord {
    KavoGame::FSPFrameMap m_frames;
    std::vector<uint64_t> m_hashes;
};

Bytes Record(const KavoGame::FSPFrameMap& frames, const std::vector<uint64_t>& hashes) {
    JGameStream stream = test::Writer();
    stream.WriteInt(static_cast<int32_t>(frames.size()));
    for (const auto& [id, frame] : frames)
        frame->WriteForReplay(stream);
    stream.WriteInt(static_cast<int32_t>(hashes.size()));
    for (const uint64_t hash : hashes)
        stream.WriteULong(hash);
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
    return record;
}

TEST(FightReplay, InputsRecordedPerFrameGiveTheSameStateHashesInAFreshProcess) {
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
        "' --gtest_also_run_disabled_tests --gtest_filter=FightReplay.DISABLED_ARecordGivenToItReplaysWithItsHashes"
        " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

/// The test above runs it, in a process of its own, with a record.
TEST(FightReplay, DISABLED_ARecordGivenToItReplaysWithItsHashes) {
    const char* path = std::getenv(kRecordVariable);
    ASSERT_TRUE(path) << "runs from the recording test";
    FightRecord record = ReadRecord(path);

    const auto scene = StartHashedFight();
    GameServerManager::Instance()->SetReplayFrames(std::move(record.m_frames));
    for (size_t frame = 0; frame < record.m_hashes.size(); ++frame)
        Step();
    EXPECT_EQ(scene->m_hashes, record.m_hashes);
}

constexpr int32_t kStageFrames = 1800;
constexpr int32_t kStageMonsters = 30;
constexpr int32_t kStageSeed = 11;

/// Plays the stage from its start; the inputs come from the record when one is given.
FightRecord PlayStage(const FightRecord* replayed) {
    const std::shared_ptr<CMap> scene = test::StartStageFight(0, kStageSeed);
    EXPECT_TRUE(scene);
    if (!scene)
        return {};
    test::AddStageMonsters(*scene, kStageMonsters);
    if (replayed)
        GameServerManager::Instance()->SetReplayFrames(replayed->m_frames);
    FightRecord played;
    const size_t frames = replayed ? replayed->m_hashes.size() : static_cast<size_t>(kStageFrames);
    for (size_t frame = 1; frame <= frames; ++frame) {
        test::WalkMonstersToHeroes(static_cast<int32_t>(frame));
        if (!replayed)
            test::PlayStageInputs(static_cast<int32_t>(frame));
        Step();
        played.m_hashes.push_back(test::StageStateHash());
    }
    played.m_frames = GameServerManager::Instance()->GetReplayFrames();
    return played;
}

// $KAVO_STAGE_RECORD names a record file: written when missing, replayed instead of this run's own when present, so
// that one build can replay what another recorded. $KAVO_STAGE_HASHES receives the replay's hashes, one a line.
TEST(FightReplay, AStageReplayedFromItsRecordedInputsGivesTheSameStateHashAtEveryFrame) {
    const FightRecord recorded = PlayStage(nullptr);
    ASSERT_EQ(recorded.m_hashes.size(), static_cast<size_t>(kStageFrames));
    const auto monsters = CMonsterMgr::Table().All();
    EXPECT_TRUE(std::ranges::any_of(monsters, [](const auto& monster) { return monster->IsDie(); }))
        << "the heroes' strikes end some monsters";

    const char* record_path = std::getenv("KAVO_STAGE_RECORD");
    FightRecord replayed = recorded;
    if (record_path && std::filesystem::exists(record_path))
        replayed = ReadRecord(record_path);
    else if (record_path)
        files::Write(record_path, Record(recorded.m_frames, recorded.m_hashes));
    EXPECT_EQ(replayed.m_hashes, recorded.m_hashes) << "the record's own run";

    const FightRecord again = PlayStage(&replayed);
    EXPECT_EQ(again.m_hashes, replayed.m_hashes);
    if (const char* hashes_path = std::getenv("KAVO_STAGE_HASHES")) {
        std::ofstream out(hashes_path);
        for (const uint64_t hash : again.m_hashes)
            out << hash << '\n';
    }
}

}  // namespace
}  // namespace kavo
