#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/logic/game_stream.h"
#include "base/logic/stream.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/resource_factory.h"
#include "fight/view/resources/new_resource_mgr.h"
#include "fight/view/resources/res_infos_resource.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/hud_text.h"
#include "resources/facade/res_mgr.h"
#include "tools/packer/table_pack.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo::test {

/// The troop battles' stage for tests and benchmarks: the fixture tables, a troop figure and the overlay's panel
/// already loaded, the home city's three nodes, a base camera, and the services a battle uses. Frames are stepped
/// by hand: `LogicFrame` runs one logic frame, `Present` the presentation's part of a render frame.
class TroopStage {
public:
    static constexpr int32_t kFigure = 160201;
    static constexpr int32_t kPanel = 115;
    /// The battle's timelines from all four directions.
    static constexpr int32_t kTimeline = 340001035;

    TroopStage() {
        KavoGame::CsvMgr& tables = *KavoGame::CsvMgr::CreateInstance(false);
        tables.Init();
        // The list resource is given the manager's table map before it loads the packed folder.
        // The folder is packed from the source tree at run time, so KAVO_SOURCE_DIR must point to
        // it.
        KavoGame::CsvListResource::SetCsvList(tables.m_mapCSV);
        KavoGame::CsvListResource().OnLoadedLogic(
            packer::PackTableFolder(std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage"));
        ResMgr::StaticInit();
        GameServerManager::Instance()->InitServerLogic();
        FG_EventSystemMgr::CreateInstance(true);
        // Preload places its entries directly in this manager's map, so the manager has to exist
        // and be initialised by then.
        m_resources = NewResourceMgr::CreateInstance(true);
        m_resources->Init();
        ResourceFactory::CreateInstance(false);
        m_entities = EntityMgr::CreateInstance(true);
        const Ref<Node> timeline = Node::Create("tl_troop_battle");
        // The originals are kept inactive, so that they do not show in the scene themselves.
        timeline->SetActive(false);
        Preload({{kFigure, "sp_troop", Figure()},
                 {kPanel, "panel_slg", Panel()},
                 {kTimeline, "tl_troop_battle", timeline}});

        const Ref<Node> base = Node::Create("BaseCamera");
        base->AddComponent<engine::Camera>();
        base->AddComponent<URPBaseCamera>();
        // The camera looks almost straight down. The 0.05 offset in z keeps its view direction
        // from being parallel to the up axis, where LookAt would have no defined roll.
        base->SetPosition(Vector3(50, 1, 49.95f));
        base->LookAt(Vector3(50, 0, 50));
        // The panel root is static, so each new stage replaces the one before. It is set before
        // the input node, which becomes its child, and before the layout manager is created.
        GUIMgr::m_PanelRoot = Node::Create("panel_root");
        m_input = Node::Create("slgInputControl", GUIMgr::m_PanelRoot);
        LayoutMgr::CreateInstance(true);

        m_city = Node::Create("main_city_axis");
        // Placed away from the origin so that city and world coordinates differ: the building at
        // world (50, 0, 50) is at (10, 0, 10) from here.
        m_city->SetPosition(Vector3(40, 0, 40));
        m_sceneRoot = Node::Create("slg_scene");
        m_battleAxis = Node::Create("battle_axis", m_sceneRoot);
    }

    /// The battle's description for a building at world (50, 0, 50): the player's 400 troops against 200.
    static std::string Battle(int32_t stage = 3, int32_t direction = 1) {
        return R"({"m_pos": 5, "m_id": )" + std::to_string(stage) + R"(, "m_building_id": 77,
                  "m_world_pos": {"x": 50, "z": 50}, "enemy_direction": )" +
               std::to_string(direction) + R"(,
                  "self_info": [{"m_troop_list": [{"m_id": 5, "m_num": 400}, {"m_id": 150, "m_num": 0}]}],
                  "enemy_info": [{"m_hero_id": 13, "m_troop_list": [{"m_id": 150, "m_num": 200}]}]})";
    }

    /// A new troop map on the stage's nodes, with its logic run.
    std::shared_ptr<CSLGMap> OpenMap() const {
        const std::shared_ptr<CSLGMap> map = CSLGMap::CreateInstance();
        map->InitByLua(m_city, m_sceneRoot, m_battleAxis);
        return map;
    }

    static void LogicFrame() { GameServerManager::Instance()->FixedUpdate(); }

    void Present(float seconds) {
        // The stage does not create the view manager itself, so there may be none when no map has
        // been opened.
        if (CViewObjectMgr* views = CViewObjectMgr::Instance())
            views->Update(0, seconds);
        m_resources->Update(0, seconds);
        m_entities->Update(0, seconds);
        CTeamMgr::Update(0, seconds);
    }

    Ref<Node> m_city;
    Ref<Node> m_sceneRoot;
    Ref<Node> m_battleAxis;
    Ref<Node> m_input;
    // Both managers are obtained from CreateInstance and used through plain pointers; the stage
    // does not delete them.
    NewResourceMgr* m_resources = nullptr;
    EntityMgr* m_entities = nullptr;

private:
    // The name is used three times: in the address, as the name in the table and as the key in the
    // resource manager.
    struct Loaded {
        int32_t id;
        std::string name;
        Ref<Node> original;
    };

    /// The resources are in the table and in the manager, loaded, and never given back.
    void Preload(std::initializer_list<Loaded> resources) {
        const auto memory = std::make_shared<KavoGame::MemoryStream>();
        KavoGame::JGameStream stream(memory);
        // The number of records comes first, as the reader expects it ahead of them.
        stream.WriteInt(static_cast<int32_t>(resources.size()));
        for (const Loaded& each : resources)
            KavoGame::ResInfo{
                .nResID = each.id, .strUrl = "slg/" + each.name, .strName = each.name, .iType = "ModelInfo"}
                .Save(stream);
        KavoGame::ResInfosResource(std::make_shared<KavoGame::ResInfo>())
            .Read(memory->Buffer()->substr(0, static_cast<size_t>(memory->Length())));
        for (const Loaded& each : resources) {
            const auto res = std::make_shared<KavoGame::Resource>(KavoGame::ResInfosResource::GetResInfo(each.id));
            res->SetResourceWithObject(each.original);
            res->SetState(KavoGame::eRS_Loaded);
            // This extra reference is never released, so the count cannot drop to zero and the
            // resource stays loaded from one battle to the next.
            res->AddRef();
            m_resources->m_mapResource.Set(each.name, res);
        }
    }

    static Ref<Node> Figure() {
        const Ref<Node> figure = Node::Create("sp_troop");
        // The renderer sits on a child, not on the figure's root.
        Node::Create("body", figure)->AddComponent<engine::SpriteRenderer>();
        figure->SetActive(false);
        return figure;
    }

    // Returns the outer node; the two bars hang one level deeper, under `teamUIRoot`.
    static Ref<Node> Head(const std::string& name, const Ref<Node>& parent) {
        const Ref<Node> head = Node::Create(name, parent);
        const Ref<Node> root = Node::Create("teamUIRoot", head);
        Node::Create("hpBar", root)->AddComponent<canvas::Slider>();
        Node::Create("energyBar", root)->AddComponent<canvas::Slider>();
        return head;
    }

    static Ref<Node> Panel() {
        const Ref<Node> view = Node::Create("panel_slg");
        view->AddComponent<engine::Camera>();
        // The inner call runs first, so the path is `panel_slg/panel/dynamic`, and everything
        // below is attached to that last node.
        const Ref<Node> dynamic = Node::Create("dynamic", Node::Create("panel", view));
        Head("selfTeamAttack", dynamic);
        Head("enemyTeamAttack", dynamic);
        for (const char* line : {"selfLine", "enemyLine"})
            Node::Create(line, dynamic)->AddComponent<canvas::RectTransform>();
        const Ref<Node> hud = Node::Create("hudItem", dynamic);
        for (const char* text : {"normal_damage_hudtext", "skill_damage_hudtext"})
            Node::Create(text, hud)->AddComponent<widgets::HudText>();
        const Ref<Node> badge = Node::Create("troop_defeat_pic_root", hud);
        Node::Create("pic", badge)->AddComponent<canvas::RawImage>();
        // The badge starts hidden while its siblings, the two damage texts, stay active.
        badge->SetActive(false);
        Node::Create("skillEffect", dynamic);
        Node::Create("hitEffect", dynamic);
        view->SetActive(false);
        return view;
    }
};

}  // namespace kavo::test
