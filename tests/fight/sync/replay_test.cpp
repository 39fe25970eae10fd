#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/core/c_map.h"
#include "fight/sync/battle_net_run_time.h"
#include "support/temp_folder.h"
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

Bytes Record(const std::vector<uint64_t>& hashes) {
    JGameStream stream = test::Writer();
    const KavoGame::FSPFrameMap frames = GameServerManager::Instance()->GetReplayFrames();
    stream.WriteInt(static_cast<int32_t>(frames.size()));
    for (const auto& [id, frame] : frames)
        frame->WriteForReplay(stream);
    stream.WriteInt(static_cast<int32_t>(hashes.size()));
    for (const uint64_t hash : hashes)
        stream.WriteULong(hash);
    return test::BytesOf(stream);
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
    JGameStream stream(std::make_shared<Bytes>(files::Read(path)));
    KavoGame::FSPFrameMap frames;
    const int32_t frame_count = stream.ReadInt();
    for (int32_t i = 0; i < frame_count; ++i) {
        auto frame = std::make_shared<KavoGame::FSPFrame>();
        frame->ReadForReplay(stream);
        frames.Set(frame->frameId, frame);
    }
    std::vector<uint64_t> expected(static_cast<size_t>(stream.ReadInt()));
    for (uint64_t& hash : expected)
        hash = stream.ReadULong();

    const auto scene = StartHashedFight();
    GameServerManager::Instance()->SetReplayFrames(std::move(frames));
    for (size_t frame = 0; frame < expected.size(); ++frame)
        Step();
    EXPECT_EQ(scene->m_hashes, expected);
}

}  // namespace
}  // namespace kavo
