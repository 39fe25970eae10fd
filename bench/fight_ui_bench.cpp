/*
 * Times the fight's interface on panels read from the source tree: the minimap's handling of
 * movement reports, and a whole frame with heads, minimap icons and floating numbers. Canvas makes
 * the root, SamplePanel loads a panel below it, and Minimap fills the map by dispatching Appear
 * events, which MoveIcons follows with Move events for the same uids. The full and tenth runs
 * differ by a factor of ten in both heads and texts, so their times show how the cost grows.
 */
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "base/files.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/hud/head_module.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "resources/facade/res_mgr.h"
#include "support.h"

namespace kavo {
namespace {

// The number of frames a floating number is taken to stay in the air, from which FightUiFrame
// works out its launch rate.
constexpr float kFlightFrames = 48;

/// The sample's panel of that name under a canvas of 1280 by 720.
Ref<Node> SamplePanel(const std::string& name, const Ref<Node>& canvas) {
    bench::StartEngine();
    // If this class is known, the game has been registered before, and the setup is skipped.
    if (!engine::FindClass("MoveJoyStick")) {
        RegisterGame(script::Bindings());
        ResMgr::StaticInit();
    }
    const std::string file = name + ".node.json";
    const std::string path =
        KAVO_SOURCE_DIR "/content/packages/fightgame/fightgame/ui/" + name + ".assetbundle/" + file;
    // The reader may run after this function has returned, so it holds its own copy of the path.
    engine::Resources::Library().AddFile(file, file, [path] { return files::Read(path); });
    const Ref<Node> panel = engine::Instantiate(engine::Resources::Load<Node>(name), canvas);
    LayoutMgr::ReplaceFont(panel);
    panel->SetActive(true);
    return panel;
}

Ref<Node> Canvas() {
    bench::StartEngine();
    const Ref<Node> root = Node::Create("bench_ui_root");
    root->AddComponent<canvas::RectTransform>()->SetSizeDelta({1280, 720});
    root->AddComponent<canvas::Canvas>();
    return root;
}

/// The battle controls' view with its minimap over a world of 100 by 50 and `icons` monsters on it.
Ref<UIPanelBattleControl> Minimap(const Ref<Node>& canvas, int32_t icons) {
    const Ref<UIPanelBattleControl> view =
        SamplePanel("ui_panel_battle_control", canvas)->AddComponent<UIPanelBattleControl>();
    view->Init();
    // With these values the map covers x from -50 to 50 and y from -25 to 25.
    view->MiniMapOriginalPoint = {-50, -25};
    view->MiniMapWorldSize = {100, 50};
    view->isInitMiniMap = true;
    // One shared object carries every report, so whatever a listener needs must be read before the
    // next report overwrites it.
    const std::shared_ptr<MiniMapObjectInfo>& info = MiniMapObjectInfo::GetInstance();
    for (int32_t i = 0; i < icons; ++i) {
        info->uid = i;
        info->ObjectType = 1 + i % 2;
        info->eventType = MiniMapEvent::Appear;
        // Every icon lands on the map: x runs from -50 to 48 and y from -25 to 23. Icon 73 gets 23
        // * 2 - 50 = -4 and 23 * 2 - 25 = 21.
        info->curPos = Vector2(static_cast<float>(i % 50) * 2 - 50, static_cast<float>(i % 25) * 2 - 25);
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MiniMapInfo, info);
    }
    return view;
}

/// Every monster of the minimap moves once.
void MoveIcons(int32_t icons, int64_t step) {
    const std::shared_ptr<MiniMapObjectInfo>& info = MiniMapObjectInfo::GetInstance();
    info->eventType = MiniMapEvent::Move;
    for (int32_t i = 0; i < icons; ++i) {
        info->uid = i;
        // Only x changes, by 2 a step, and it wraps: icon 10 at step 45 is at (55 % 50) * 2 - 50 =
        // -40.
        info->curPos = Vector2(static_cast<float>((i + step) % 50) * 2 - 50, static_cast<float>(i % 25) * 2 - 25);
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MiniMapInfo, info);
    }
}

/// The logic's minimap reports of one 32 ms step: each of 200 monsters moves.
void MinimapDispatch(benchmark::State& state) {
    constexpr int32_t kIcons = 200;
    const Ref<Node> canvas = Canvas();
    Minimap(canvas, kIcons);
    // Step 0 reports the positions that the icons already have, which keeps the first move's
    // one-time work out of the count. The measured steps start at 1, so each report is a real
    // change.
    MoveIcons(kIcons, 0);
    uint64_t allocations = 0;
    int64_t step = 1;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        MoveIcons(kIcons, step++);
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    engine::DestroyNow(canvas);
}

/// One rendered frame of a fight: `heads` heads following their creatures, as many minimap icons moving, and a
/// steady `texts` floating numbers in the air.
void FightUiFrame(benchmark::State& state, int32_t heads, int32_t texts) {
    const Ref<Node> canvas = Canvas();
    Minimap(canvas, heads);
    const Ref<Node> headPanel = SamplePanel("ui_panel_head", canvas);
    const Ref<UIPanelHead> view = headPanel->AddComponent<UIPanelHead>();
    view->Init();
    // The flying texts find their containers through the panel manager's head module.
    LayoutMgr::CreateInstance(true)->GetLogicModule<HeadModule>(LogicModuleIndex::eLM_PanelHead)->m_uiHead = view;
    std::vector<Ref<Node>> made;
    for (int32_t i = 0; i < heads; ++i)
        made.push_back(view->Create(eShowHeadType::Player_AllShow));

    // 200 texts over 48 frames make about 4.17 launches a frame. The fraction is carried over in
    // owed: the first frame launches 4, and about every sixth launches 5. With 20 texts, one goes
    // up roughly every 2.4 frames.
    const float perFrame = static_cast<float>(texts) / kFlightFrames;
    float owed = 0;
    int64_t frame = 0;
    const auto run = [&] {
        for (int32_t i = 0; i < heads; ++i) {
            // Heads start 37 units apart, drift by one a frame and wrap within -600 to 599: head
            // 20 at frame 500 is at 1240 % 1200 - 600 = -560.
            const float x = static_cast<float>((i * 37 + frame) % 1200) - 600;
            view->UpdatePos(made[static_cast<size_t>(i)], view->HPRoot->TransformPoint({x, (i % 10) * 60 - 300, 0}));
            view->SetHp(made[static_cast<size_t>(i)], static_cast<float>((i + frame) % 100), 100);
        }
        // All launches of one frame go to the same head, and the heads take turns from frame to
        // frame.
        for (owed += perFrame; owed >= 1; owed -= 1)
            view->SetHUD(made[static_cast<size_t>(frame % heads)], eHUDType::ENEMY_ONHIT, std::to_string(frame % 999));
        // Every second frame at 60 a second is close to the logic's 32 ms step.
        if (frame % 2 == 0)
            MoveIcons(heads, frame);
        bench::RunFrame();
        ++frame;
    };
    // 120 frames are two and a half flights of 48, enough for old numbers to end as fast as new
    // ones start before timing begins.
    for (int32_t warm = 0; warm < 120; ++warm)
        run();
    for (auto _ : state)
        run();
    int32_t flying = 0;
    // Items scaled to zero don't count as flying. A result far from the requested number of texts
    // would mean that kFlightFrames doesn't match the real flight.
    for (const Ref<Node>& root : view->HudRoots.Values())
        for (const Ref<Node>& item : root->Children())
            flying += item->LocalScale().x > 0 ? 1 : 0;
    state.counters["flying"] = flying;
    engine::DestroyNow(canvas);
}

BENCHMARK(MinimapDispatch)->Name("FightUi/minimap")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FightUiFrame, full, 60, 200)->Name("FightUi/frame/full")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FightUiFrame, tenth, 6, 20)->Name("FightUi/frame/tenth")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
