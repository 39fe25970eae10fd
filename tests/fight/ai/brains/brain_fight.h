#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "fight/ai/brains/c_ai_monster.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/host/client.h"
#include "fight/sync/fsp_messages.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/frame/scene_switch.h"
#include "fight/view/views/c_view_scene.h"
#include "game_support/game_test.h"
#include "tools/packer/table_pack.h"

namespace kavo::test {

/// A fight on the test stage that the logic plays frame by frame, with its heroes entered and their brains made.
/// Map 1001 is the stage's first; map 1005 is an open arena whose hero rows 33 and 34 walk at 6 units a second.
class BrainFight : public GameTest {
protected:
    struct Hero {
        int64_t uid = 0;
        int32_t occ = 33;
        /// The follow slot; a hero whose uid is not the account's (0) is a companion.
        int32_t index = 0;
    };

    BrainFight() {
        m_logic.InitServerLogic();
        KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
        registry.Init();
        KavoGame::CsvListResource::SetCsvList(registry.m_mapCSV);
        const auto stage = std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage";
        EXPECT_TRUE(KavoGame::CsvListResource().OnLoadedLogic(packer::PackTableFolder(stage)));
        // Cooldowns run only under the fight's host.
        Node::Create("FightGame")->AddComponent<Client>()->m_cd = true;
    }
    ~BrainFight() override {
        CGlobalCommonMgr::ForceLeaveMapDestroy(false, false);
        CThingMgr::CleanUp();
        Client::m_client = nullptr;
    }

    /// Starts the map with the heroes, hands it to them and lets the scene load, which enters them.
    std::shared_ptr<CMap> Start(int32_t mapId, const std::vector<Hero>& heroes) {
        KavoGame::PVPStartParam param;
        param.gameParam = {0, mapId, 7, 1, 1};
        for (const Hero& hero : heroes) {
            // Outside the tutorial a companion stands at its hero row's follow offset.
            if (KavoGame::HeroCsvData* row = HeroRow(hero.occ))
                row->FollowPos1 = row->FollowPos;
            KavoGame::PlayerData player;
            player.userId = hero.uid;
            player.occ = hero.occ;
            player.bRobot = hero.uid != 0;
            player.mIndex = hero.index;
            param.players.push_back(player);
        }
        param.playerCount = static_cast<int32_t>(param.players.size());
        m_logic.Start(param);
        // The heroes' values of their level rows, as the lobby's start would give them.
        for (const std::shared_ptr<CPlayer>& player : CPlayerMgr::Table().All())
            player->SetPublicPropList(0);
        KavoGame::FspControlStart().OnRecv();
        const std::shared_ptr<CMap> scene = CMapMgr::GetMainScene();
        if (const auto view = scene ? std::dynamic_pointer_cast<CViewScene>(scene->GetSceneMt()) : nullptr)
            view->OnLoaded();
        return scene;
    }

    /// A monster of the row whose brain runs: outside a running shot it would wait.
    static std::shared_ptr<CMonster> Monster(CMap& scene, int32_t row, KavoGame::Vector2d pos) {
        const std::shared_ptr<CMonster> monster = scene.CreateMonster(row, pos, 0, 1.0f, 1.0f, 0, nullptr, {});
        if (const std::shared_ptr<CAiMonster>& brain = monster->GetAiMonster())
            brain->IsPause = false;
        return monster;
    }

    static KavoGame::HeroCsvData* HeroRow(int32_t occ) {
        const auto* heroes = KavoGame::CsvMgr::Find<KavoGame::CsvPlayerCfg>(KavoGame::eAC_CsvPlayerCfg);
        return heroes ? heroes->GetData(occ) : nullptr;
    }

    void Steps(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            m_logic.FixedUpdate();
    }
    /// Steps until `done` holds, at most `limit` steps; false when it never did.
    template <class Done>
    bool StepUntil(const Done& done, int32_t limit) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done())
                return true;
            m_logic.FixedUpdate();
        }
        return done();
    }
    int32_t Frame() const { return m_logic.Context() ? m_logic.Context()->currentFrameIndex : -1; }

    GameServerManager& m_logic = *GameServerManager::Instance();
};

}  // namespace kavo::test
