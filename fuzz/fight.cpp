#include "base/logic/game_stream.h"
#include "base/logic/stream.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/sync/battle_net_run_time.h"
#include "fight/sync/cmd_root_sink_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/scene_switch.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "tests/fight/stage_fight.h"

namespace kavo::fuzz {
namespace {

/// Enough frames for every input of a short stream to run, few enough to stay quick.
constexpr int32_t kFrames = 40;
constexpr int32_t kMonsters = 4;

/// The messages of a battle stream that arrives `piece_size` bytes at a time.
std::vector<KavoGame::NetMessagePtr> Parse(BytesView stream, size_t piece_size, bool ciphered) {
    SocketInputStream input;
    input.m_IsNeedCrypter = ciphered;
    std::vector<KavoGame::NetMessagePtr> messages;
    for (; !stream.empty(); stream.remove_prefix(std::min(piece_size, stream.size()))) {
        input.Fill(stream.substr(0, piece_size));
        input.GenMsg(messages);
    }
    return messages;
}

std::vector<std::pair<uint32_t, uint16_t>> Shapes(const std::vector<KavoGame::NetMessagePtr>& messages) {
    std::vector<std::pair<uint32_t, uint16_t>> shapes;
    for (const KavoGame::NetMessagePtr& message : messages)
        shapes.emplace_back(message->GetMsgId(), message->m_uDataLenght);
    return shapes;
}

void EndFight() {
    CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
    CThingMgr::CleanUp();
}

}  // namespace

bool Tables(BytesView input) {
    KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
    registry.Destroy();
    registry.Init();
    KavoGame::CsvListResource::SetCsvList(registry.m_mapCSV);
    if (!KavoGame::CsvListResource().OnLoadedLogic(Bytes(input)))
        return false;
    int32_t loaded = 0;
    for (const std::shared_ptr<KavoGame::CsvExWrapper>& table : registry.m_mapCSV.Values()) {
        if (!table || !table->IsLoaded())
            continue;
        ++loaded;
        KavoGame::JGameStream saved(std::make_shared<KavoGame::MemoryStream>());
        table->Save(&saved);
    }
    // A fight on whatever loaded: its start reads the map, hero, monster and skill tables, and refuses a map without
    // its record.
    GameServerManager& logic = *GameServerManager::Instance();
    logic.InitServerLogic();
    KavoGame::PVPStartParam param;
    param.gameParam = {0, test::kStageMap, 7, 1, 1};
    param.players.emplace_back().occ = 31;
    param.playerCount = 1;
    const bool started = Accepts([&] { logic.Start(param); });
    if (const std::shared_ptr<CMap> scene = started && logic.IsRunning() ? CMapMgr::GetMainScene() : nullptr) {
        KavoGame::FspControlStart().OnRecv();
        test::AddStageMonsters(*scene, kMonsters);
        for (int32_t frame = 0; frame < kFrames; ++frame)
            logic.FixedUpdate();
    }
    EndFight();
    return loaded > 0;
}

/// The first byte chooses the ciphered or the plain stream; the rest arrives from the peer.
bool Battle(BytesView input) {
    if (input.empty())
        return false;
    constexpr size_t kSmallPiece = 7;
    const bool ciphered = input.front() & 1;
    input.remove_prefix(1);
    CmdRootSinkMgr::CreateInstance(false)->Init();
    const std::vector<KavoGame::NetMessagePtr> messages = Parse(input, input.size(), ciphered);
    Expect(Shapes(messages) == Shapes(Parse(input, kSmallPiece, ciphered)),
           "messages do not depend on how the stream is cut");

    const std::shared_ptr<CMap> scene = test::StartStageFight(1, 7);
    Expect(scene != nullptr, "the stage starts");
    test::AddStageMonsters(*scene, kMonsters);
    GameServerManager& logic = *GameServerManager::Instance();
    // As the battle connection hands them on.
    for (const KavoGame::NetMessagePtr& message : messages) {
        if (message->IsFspMessage())
            logic.AddServerFrameMsg(message);
        else
            Accepts([&] { message->OnRecv(); });
    }
    for (int32_t frame = 0; frame < kFrames && logic.GetFSPManager(); ++frame)
        logic.FixedUpdate();
    EndFight();
    return !messages.empty();
}

}  // namespace kavo::fuzz
