#include <algorithm>

#include "fight/core/c_global_common_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/fsp_manager.h"
#include "fight/sync/game_server_manager.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "tests/fight/stage_fight.h"

namespace kavo::fuzz {
namespace {

constexpr int32_t kMonsters = 2;
constexpr int32_t kMostFramesAStep = 32;
/// Each frame of a bundle takes at least its identifier and its message count.
constexpr int32_t kFrameHead = 3;

/// The sizes of the receives that a socket might make of a stream: drawn from `seed`, up to the socket's 8,192.
std::vector<size_t> Cuts(uint16_t seed, size_t total) {
    std::vector<size_t> cuts;
    uint32_t state = seed;
    for (size_t taken = 0; taken < total;) {
        state = state * 1103515245u + 12345u;
        // Mostly small pieces, now and then a large one.
        const size_t limit = (state >> 28) == 0 ? 8192 : 64;
        const size_t size = std::min(total - taken, 1 + (state >> 8) % limit);
        cuts.push_back(size);
        taken += size;
    }
    return cuts;
}

void CheckBundle(const KavoGame::NetMessagePtr& message) {
    if (const auto bundle = std::dynamic_pointer_cast<KavoGame::FspPlayerFrame>(message))
        Expect(static_cast<int64_t>(bundle->m_listframe.size()) * kFrameHead <= bundle->m_uDataLenght,
               "a bundle holds no more frames than its bytes can");
}

}  // namespace

/// The first two bytes choose where the socket cuts the rest; every receive is handed on as the battle runtime does
/// it, and a fixed step follows.
bool Sync(BytesView input) {
    if (input.size() < 2)
        return false;
    const auto seed = static_cast<uint16_t>(static_cast<uint8_t>(input[0]) | static_cast<uint8_t>(input[1]) << 8);
    input.remove_prefix(2);
    CmdRootSinkMgr::CreateInstance(false)->Init();

    const std::shared_ptr<CMap> scene = test::StartStageFight(1, 7);
    Expect(scene != nullptr, "the stage starts");
    test::AddStageMonsters(*scene, kMonsters);
    GameServerManager& logic = *GameServerManager::Instance();

    NetAsynRecevice receiver(nullptr);
    receiver.Start();
    receiver.SetIsNeedCrypter(false);
    NetAsynRecevice whole(nullptr);
    whole.Start();
    whole.SetIsNeedCrypter(false);
    whole.ReceviceEnd(input);
    std::vector<KavoGame::NetMessagePtr> at_once;
    whole.GetReceviceMsg(at_once);

    int32_t delivered = 0;
    int32_t locked = 0;
    for (const size_t size : Cuts(seed, input.size())) {
        receiver.ReceviceEnd(input.substr(0, size));
        input.remove_prefix(size);
        std::vector<KavoGame::NetMessagePtr> messages;
        receiver.GetReceviceMsg(messages);
        for (const KavoGame::NetMessagePtr& message : messages) {
            Expect(delivered < static_cast<int32_t>(at_once.size()) &&
                       at_once[static_cast<size_t>(delivered)]->GetMsgId() == message->GetMsgId(),
                   "messages do not depend on how the stream is cut");
            ++delivered;
            CheckBundle(message);
            if (message->IsFspMessage())
                logic.AddServerFrameMsg(message);
            else
                Accepts([&] { message->OnRecv(); });
        }
        const KavoGame::FSPManager* frames = logic.GetFSPManager();
        if (!frames)
            break;
        Expect(frames->GetClientLockedFrame() >= locked, "the locked frame never moves back");
        locked = frames->GetClientLockedFrame();
        const int32_t before = frames->GetCurrentFrameIndex();
        logic.FixedUpdate();
        if ((frames = logic.GetFSPManager()))
            Expect(frames->GetCurrentFrameIndex() - before <= kMostFramesAStep, "a step runs at most 32 frames");
    }
    Expect(!logic.GetFSPManager() || delivered == static_cast<int32_t>(at_once.size()), "every message arrives");
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    CThingMgr::CleanUp();
    return delivered > 0;
}

}  // namespace kavo::fuzz
