#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/host/client.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/shader_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/game_client_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/scene_mgr.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "fight/view/views/c_view_scene.h"
#include "support/sounds.h"
#include "tools/packer/table_pack.h"

namespace kavo::test {

/// The fixture stage's fight on map 1001 with the account's hero (Rook, uid 0) and the stage's grunt, driven by the
/// engine's frames: the host steps the logic every 32 ms and the presentation every frame. The models and effects
/// are boxes on the file server: the hero has a blend tree and the bones "hit", "blood" and "Shadow", the grunt an
/// animator without blend tree, the coin a "Particle" child, and every effect of the stage is one flash.
class FightViews : public FightAssetsTest {
public:
    static constexpr int32_t kHero = 32;
    static constexpr int32_t kHeroModel = 150002;
    static constexpr int32_t kGrunt = 9001;
    static constexpr int32_t kGruntModel = 160001;
    static constexpr int32_t kCoin = 150001;
    static constexpr int32_t kFlash = 998;
    /// The level's music; the rest of the level is not on the file server.
    static constexpr int32_t kMusic = 997;
    static constexpr float kFrame = 1.0f / 60;

protected:
    FightViews() {
        AddModel(kHeroModel, "mo_hero",
                 R"([{"name": "forward", "type": "Float"}, {"name": "sideslip", "type": "Float"},
                     {"name": "upperbody", "type": "Bool"}, {"name": "run", "type": "Bool"},
                     {"name": "die", "type": "Bool"}, {"name": "born", "type": "Bool"},
                     {"name": "walk", "type": "Bool"}, {"name": "gunpos", "type": "Int"},
                     {"name": "attack", "type": "Trigger"}])",
                 R"(, {"name": "hit"}, {"name": "blood"}, {"name": "Shadow"})");
        AddModel(kGruntModel, "mo_grunt",
                 R"([{"name": "run", "type": "Bool"}, {"name": "die", "type": "Bool"},
                     {"name": "attack", "type": "Trigger"}])",
                 R"(, {"name": "hit"}, {"name": "blood"})");
        AddModel(kCoin, "mo_coin", "[]", R"(, {"name": "Particle"})");
        Add(kFlash, "fx/fx_flash", "effectInfo", {{"fx_flash.node.json", R"({"name": "fx_flash"})"}});
        Add(kMusic, "sound/snd_stage", "soundInfo", {{"snd_stage.wav", WavFile(0.5)}});
        Ready();

        KavoGame::CsvMgr& tables = *KavoGame::CsvMgr::CreateInstance(false);
        tables.Init();
        KavoGame::CsvListResource::SetCsvList(tables.m_mapCSV);
        EXPECT_TRUE(KavoGame::CsvListResource().OnLoadedLogic(
            packer::PackTableFolder(std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage")));
        m_logic.InitServerLogic();

        GameClientMgr& presentation = *GameClientMgr::Instance();
        presentation.AddSingleton("mtManager", CViewObjectMgr::CreateInstance(true));
        presentation.AddSingleton("res", m_manager);
        presentation.AddSingleton("shader", ShaderMgr::CreateInstance(true));
        presentation.AddSingleton("entity_mgr", EntityMgr::CreateInstance(true));
        presentation.AddSingleton("camera", CameraMgr::CreateInstance(true));
        presentation.AddSingleton("sound", SoundMgr::CreateInstance(true));
        presentation.AddSingleton("effect", CEffectMgr::CreateInstance(true));
        // The host ticks the logic on every fixed step and the presentation on every frame.
        Node::Create("FightGame")->AddComponent<Client>()->m_cd = true;
    }
    ~FightViews() override {
        CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
        Frame();
        EntityMgr::CreateInstance(true)->ClearCache();
        Client::m_client = nullptr;
    }

    /// Starts the fight and lets the level arrive: the hero enters, the stage places its grunt.
    std::shared_ptr<CMap> Start() {
        KavoGame::PVPStartParam param;
        param.gameParam = {0, 1001, 7, 1, 1};
        KavoGame::PlayerData hero;
        hero.userId = 0;
        hero.occ = kHero;
        param.players = {hero};
        param.playerCount = 1;
        m_logic.Start(param);
        KavoGame::FspControlStart().OnRecv();
        const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene();
        if (!scene || !FrameUntil([] { return SceneMgr::CreateInstance(true)->IsLoaded(); }))
            return nullptr;
        // What the stage's script does once the level is in: the combat starts and the heroes take their props.
        scene->InitCombat();
        for (const std::shared_ptr<CPlayer>& player : CPlayerMgr::Table().All())
            player->SetPublicPropList(0);
        return scene;
    }

    static void Frame(float seconds = kFrame) { Step(1, seconds); }
    static void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            Frame();
    }
    /// False after 600 frames.
    static bool FrameUntil(const std::function<bool()>& done) {
        for (int32_t frame = 0; frame < 600 && !done(); ++frame)
            Frame();
        return done();
    }

    static std::shared_ptr<CViewCreature> ViewOf(const CCreature& creature) {
        return std::dynamic_pointer_cast<CViewCreature>(creature.GetMtBase());
    }
    static std::shared_ptr<BattleEntity> ModelOf(const CCreature& creature) {
        const std::shared_ptr<CViewCreature> view = ViewOf(creature);
        return view ? view->GetEnt() : nullptr;
    }
    /// The hero, once its model has loaded.
    std::shared_ptr<CMasterPlayer> LoadedHero() {
        const std::shared_ptr<CMasterPlayer> hero = CPlayerMgr::GetMaster();
        EXPECT_TRUE(hero && FrameUntil([&] { return ModelOf(*hero) && ModelOf(*hero)->IsInited(); }));
        return hero;
    }
    static size_t Views() { return CViewObjectMgr::CreateInstance(true)->GetList().size(); }
    static int32_t Effects() { return CEffectMgr::CreateInstance(true)->Count(); }

    GameServerManager& m_logic = *GameServerManager::Instance();

private:
    void Add(int32_t id, const std::string& url, const std::string& type,
             const std::vector<std::pair<std::string, std::string>>& files) {
        const ResInfo entry{
            .nResID = id, .strUrl = url, .strName = std::string(AfterLast(url, "/")), .iType = type, .m_size = 100};
        for (const auto& [file, bytes] : files)
            AddFightBundle(entry, file, bytes);
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const ResInfo& a, const ResInfo& b) { return a.nResID == b.nResID; }),
                        m_entries.end());
    }
    /// A box with an animator of these parameters, states "idle", "run", "die" and "attack", and more children.
    void AddModel(int32_t id, const std::string& name, const std::string& parameters, const std::string& children) {
        const std::string controller = "ctl_" + name;
        Add(id, "model/" + name, "ModelInfo",
            {{name + ".node.json", R"({"name": ")" + name +
                                       R"(", "components": [{"type": "Animator", "controller": ")" + controller +
                                       R"("}], "children": [{"name": "body", "components": [{"type": "MeshRenderer",
                                       "material": "mat_box"}]})" +
                                       children + "]}"},
             {controller + ".controller.json",
              R"({"parameters": )" + parameters + R"(, "states": [{"name": "idle", "clip": "clip_loop"},
                  {"name": "run", "clip": "clip_loop"}, {"name": "die", "clip": "clip_loop"},
                  {"name": "attack", "clip": "clip_loop"}]})"},
             {"clip_loop.clip.json", R"({"length": 1, "loop": true})"},
             {"mat_box.material.json", R"({"shader": "Unlit/Default"})"}});
    }
};

}  // namespace kavo::test
