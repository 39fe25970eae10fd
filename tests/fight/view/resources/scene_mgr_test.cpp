/*
 * Checks the life of a level: its table row is looked up, its model, data, lightmap, music and
 * preloads are fetched through the resource manager, and they are given back on unload. The
 * fixture packs tiny bundles and loads three tables from string constants, so the ids in a scene
 * row decide which bundles a test expects to find. A test starts a load with LoadScene or
 * LoadRescoue and mostly runs frames until IsLoaded, because fetching is spread over frames. What
 * it then compares are the keys of the resource map, the progress, the render settings and the
 * log.
 */
#include "fight/view/scene_mgr.h"

#include <gtest/gtest.h>

#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/map_tables.h"
#include "fight/host/client.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/resources/resource.h"
#include "fight/view/views/c_view_scene.h"
#include "platform/engine/node.h"
#include "platform/engine/render/lighting.h"
#include "support/sounds.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

// Names, column numbers and types come before the rows. Row 501 fills the model, lightmap, music,
// data and effect columns; 502 has fog distances but no music; 503 names model 199, for which no
// bundle is added; 504 has model 0; 505 is like 501 but also lists monster 9002 for preloading.
constexpr std::string_view kScenes =
    "SceneId,ResId,Size,LightMap,FogColor,FogDist,Bgm,SceneType,Static,Height,Unused,PreMonsters,PreTimelines,"
    "PreEffects,PreSounds\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"
    "uint,uint,string,int,string,string,int,int,int,int,int,string,string,string,string\n"
    "501,100,1_1_1,103,0.5_0.5_0.6_1,,6101,1,101,102,0,,,105;105,\n"
    "502,106,1_1_1,0,0.25_0.5_0.75_1,5;80,0,1,0,0,0,,,,\n"
    "503,199,1_1_1,0,0_0_0_1,,0,1,0,0,0,,,,\n"
    "504,0,1_1_1,0,0_0_0_1,,0,1,0,0,0,,,,\n"
    "505,100,1_1_1,103,0.5_0.5_0.6_1,,6101,1,101,102,0,9002,,105,\n";
// Only the Model column of this row matters here: it leads from monster 9002 in scene row 505 to
// resource 160002, the mo_pre bundle.
constexpr std::string_view kMonsters =
    "ID,Name,Remark,Type,VolRatio,AI,Camp,Model,MaxHp,MoveSpeed,Skills,Length,Width,Patrol,Barrier,Attack,Defence,"
    "DieEffect,DieSkill,DieLeave,Energy,HPHeight,IsBoss,CritRate,CritAdd,EnergyMax,EnergyHit,RageHp,RageSkill,BossSec,"
    "BossAtk,CanLock,MiniMap,RageAttack,BornAction,Faint\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35\n"
    "int,string,string,int,float,int,int,int,int,int,string,float,float,int,int,int,int,int,int,int,int,float,bool,int,"
    "int,int,int,int,int,int,int,bool,bool,int,int,int\n"
    "9002,m,m,1,1,0,2,160002,500,2,0,1,1,0,0,40,10,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
constexpr std::string_view kSounds =
    "Id,Type,ResId,Loop,Describe\n0,1,2,3,4\nint,int,int,bool,string\n6101,3,6101,1,bgm\n";

// gtest constructs the fixture anew for each test, so a test may unload the level or empty the
// tables without putting them back.
class Levels : public FightAssetsTest {
protected:
    // Bundles are added first, then Ready is called, then the tables are filled, and the scene
    // manager is created last, so a load started by a test finds both its row and its assets.
    Levels() {
        const auto add = [this](int32_t id, std::string url, std::string type, std::string file, Bytes bytes) {
            // The resource name is the last part of the url, so "level/lm_level" is later found in
            // the resource map as "lm_level".
            const std::string name = std::string(AfterLast(url, "/"));
            AddFightBundle({.nResID = id, .strUrl = url, .strName = name, .iType = type, .m_size = 100}, file, bytes);
        };
        add(100, "scene/scene_level", "ModelInfo", "scene_level.node.json",
            R"({"name": "scene_level", "children": [{"name": "scene"}, {"name": "Ground", "children": [{"name": "Floor"}]}]})");
        add(106, "scene/scene_haze", "ModelInfo", "scene_haze.node.json",
            R"({"name": "scene_haze", "children": [{"name": "scene"}, {"name": "Floor"}, {"name": "Global Volume"}]})");
        add(101, "level/sd_block", "sceneDataInfo", "sd_block.bytes", "blocks");
        add(102, "level/sd_height", "sceneDataInfo", "sd_height.bytes", "heights");
        add(103, "level/lm_level", "lightMapInfo", "lm_level_0.png", Picture(4));
        add(6101, "sound/snd_bgm", "soundInfo", "snd_bgm.wav", WavFile(0.1));
        add(105, "fx/fx_pre", "effectInfo", "fx_pre.node.json", "{}");
        add(160002, "model/mo_pre", "ModelInfo", "mo_pre.node.json", R"({"name": "mo_pre"})");
        // No scene row names this effect or the guide panel below, yet both are expected among the
        // preloads of 501 and 505: the loader adds them itself.
        add(150001, "fx/fx_always", "effectInfo", "fx_always.node.json", "{}");
        add(992, "ui/fight_guide", "panelInfo", "fight_guide.node.json", "{}");
        Ready();
        CsvMgr& tables = *CsvMgr::CreateInstance(false);
        tables.Init();
        EXPECT_TRUE(tables.GetOrCreateGetCsv(eAC_CsvSceneCfg)->Load(kScenes));
        EXPECT_TRUE(tables.GetOrCreateGetCsv(eAC_CsvSoundCfg)->Load(kSounds));
        EXPECT_TRUE(tables.GetOrCreateGetCsv(eAC_CsvMonsterCfg)->Load(kMonsters));
        m_scenes = SceneMgr::CreateInstance(true);
    }

    // Runs a fixture frame and then the scene manager's own Update, in that order, so the manager
    // sees what the frame has just delivered.
    void TickLevel(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            m_scenes->Update(0, static_cast<float>(kFrameTime));
        }
    }

    SceneMgr* m_scenes = nullptr;
};

TEST_F(Levels, LoadAllTheirPartsWithRisingProgressAndReleaseThemAgain) {
    // The resource map is remembered before the load, so that the end of the test can demand
    // exactly the same keys again.
    const std::vector<std::string> before = m_manager->m_mapResource.Keys();
    int loaded = 0;
    m_scenes->LoadScene(501, [&] { ++loaded; }, {}, {});
    float progress = 0;
    // The limit of 600 frames turns a load that hangs into a failed assertion below instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && !m_scenes->IsLoaded(); ++frame) {
        TickLevel();
        const float now = m_scenes->GetMapLoadProcess().fPercent;
        // Progress may stand still between frames but must not fall back, even when several
        // resources are under way together.
        EXPECT_GE(now, progress);
        progress = now;
    }
    ASSERT_TRUE(m_scenes->IsLoaded());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(m_scenes->GetMapLoadProcess().fPercent, 1);
    // Every bundle is entered with size 100, so the total stands for six entries, fewer than the
    // eight resources this test finds in the end.
    EXPECT_EQ(m_scenes->GetMapLoadProcess().fPercentSize, 100 * 6);

    ASSERT_TRUE(m_scenes->GetModel());
    EXPECT_EQ(m_scenes->GetModel()->Layer(), 12) << "the level's model is a scene entity";
    // The floor gets a layer of its own, 14, while the root of the same model is on 12: layers are
    // not simply handed down from the root.
    EXPECT_EQ(m_scenes->GetModel()->Find("Ground/Floor")->Layer(), 14);
    ASSERT_NE(m_scenes->GetStaticData(), nullptr);
    EXPECT_EQ(*m_scenes->GetStaticData(), "blocks");
    // The height data may still be missing when IsLoaded turns true, so it is waited for
    // separately.
    ASSERT_TRUE(TickUntil([&] { return m_scenes->GetHeightData() != nullptr; }));
    EXPECT_EQ(*m_scenes->GetHeightData(), "heights");
    const auto lightmap = std::dynamic_pointer_cast<LightMapResource>(m_manager->m_mapResource.Get("lm_level"));
    ASSERT_TRUE(lightmap);
    EXPECT_EQ(lightmap->GetTex().size(), 1u);
    const auto music = std::dynamic_pointer_cast<SoundResource>(m_manager->m_mapResource.Get("snd_bgm"));
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->GetAudioClip());
    // The music is loaded as a sound entity and waits, stopped, for the fight to start it.
    const std::shared_ptr<SoundEntity> bgm = m_scenes->GetBgm();
    ASSERT_TRUE(bgm);
    EXPECT_FALSE(bgm->IsPlaying());
    CViewScene::SetBgm(true);
    EXPECT_TRUE(bgm->IsPlaying());
    CViewScene::SetBgm(false);
    EXPECT_FALSE(bgm->IsPlaying());
    // The repeated preload is asked for once.
    EXPECT_EQ(m_scenes->GetPreLoadRes().size(), 3u);
    for (const std::string name : {"fx_pre", "fx_always", "fight_guide"})
        EXPECT_TRUE(m_manager->m_mapResource.Contains(name)) << name;

    m_scenes->UnLoadScene(true);
    TickLevel();
    EXPECT_FALSE(m_scenes->GetBgm());
    CViewScene::SetBgm(true);
    // The test's own pointer keeps the entity reachable after the unload, which is what allows
    // this check on a removed sound.
    EXPECT_FALSE(bgm->IsPlaying()) << "a removed music is not woken again";
    // The music fades out and waits in the sound cache; everything else is given back at once.
    std::vector<std::string> kept = m_manager->m_mapResource.Keys();
    std::erase(kept, "snd_bgm");
    EXPECT_EQ(kept, before);
    EXPECT_TRUE(m_manager->m_mapUnLoad.empty());
    EXPECT_FALSE(m_scenes->GetModel());
    EXPECT_EQ(m_scenes->GetMapLoadProcess().fPercent, 0);
}

// High stands between the two other levels on purpose: the last round shows that fog switched on
// by one load is switched off again by the next.
TEST_F(Levels, OnlyAHighProfileDeviceKeepsTheLevelsVolumeAndDrawsItsFog) {
    Build(R"({"name": "FightGame", "components": [{"type": "Client"}]})");
    engine::RenderSettings& render = engine::RenderSettings::Current();
    for (const EnumDeviceLevel level : {EnumDeviceLevel::Medium, EnumDeviceLevel::High, EnumDeviceLevel::Low}) {
        const bool high = level == EnumDeviceLevel::High;
        Client::Inst()->_deviceLevel = level;
        // Set to another mode before each load, so the NonDirectional found afterwards must come
        // from that load and not from the round before.
        render.m_lightmaps_mode = engine::LightmapsMode::CombinedDirectional;
        m_scenes->LoadScene(502, {}, {}, {});
        // Read before any frame has run: the fog is set within LoadScene, while the volume node
        // can only be checked once the model is there.
        EXPECT_EQ(render.m_fog, high);
        ASSERT_TRUE(TickUntil([&] { return m_scenes->IsLoaded(); }));
        EXPECT_EQ(m_scenes->GetModel()->Find("Global Volume")->ActiveSelf(), high);
        EXPECT_EQ(render.m_lightmaps_mode, engine::LightmapsMode::NonDirectional);
        if (!high)
            continue;
        EXPECT_EQ(render.m_fog_mode, engine::FogMode::Linear);
        EXPECT_EQ(render.m_fog_color, Color(0.25f, 0.5f, 0.75f, 1));
        // The distance column "5;80" is split into start 5 and end 80, and the colour
        // "0.25_0.5_0.75_1" into its four channels.
        EXPECT_EQ(render.m_fog_start_distance, 5);
        EXPECT_EQ(render.m_fog_end_distance, 80);
    }
}

// An EditClient node in the scene is enough to leave the preload list empty, including the effect
// that is otherwise added for a scene without being named in its row.
TEST_F(Levels, UnderTheEditorPreloadNothing) {
    Build(R"({"name": "editor", "components": [{"type": "EditClient"}]})");
    m_scenes->LoadScene(501, {}, {}, {});
    ASSERT_TRUE(TickUntil([&] { return m_scenes->IsLoaded(); }));
    EXPECT_TRUE(m_scenes->GetPreLoadRes().empty());
    EXPECT_FALSE(m_manager->m_mapResource.Contains("fx_always"));
}

TEST_F(Levels, WithoutAModelLoadAtOnceAndMayEndInTheirCompletion) {
    // An unknown model and none at all.
    for (const uint32_t scene : {503u, 504u}) {
        int loaded = 0;
        // With no model to wait for, the completion runs inside LoadScene, so the manager must
        // bear being unloaded from its own callback.
        m_scenes->LoadScene(scene,
                            [&] {
                                ++loaded;
                                m_scenes->UnLoadScene(true);
                            },
                            {}, {});
        EXPECT_EQ(loaded, 1) << scene;
        EXPECT_EQ(m_scenes->GetSceneData(), nullptr);
        // Further frames must not complete the ended load a second time.
        TickLevel(3);
        EXPECT_EQ(loaded, 1);
    }
    EXPECT_TRUE(m_log.Contains("无法获取资源:199"));
}

TEST_F(Levels, KeepTheirSceneRowWhenTheTablesAreLoadedAnewMeanwhile) {
    m_scenes->LoadScene(501, {}, {}, {});
    CsvMgr& tables = *CsvMgr::Instance();
    // The rows are dropped while the load is under way and no text is loaded again, so the 101
    // read at the end can only come from what the manager kept of its row.
    tables.Destroy();
    tables.Init();
    ASSERT_TRUE(TickUntil([&] { return m_scenes->IsLoaded(); }));
    EXPECT_EQ(m_scenes->GetSceneData()->m_staticData, 101);
}

TEST_F(Levels, PreloadTheModelOfTheScenesOwnMonsterAlsoWhereNoMonsterIsPlaced) {
    // A load of the preloads only: no model, data, lightmap or music is fetched.
    int loaded = 0;
    m_scenes->LoadRescoue(505, [&] { ++loaded; });
    ASSERT_TRUE(TickUntil([&] { return m_scenes->IsLoaded(); }));
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(m_scenes->GetModel());
    for (const std::string name : {"scene_level", "sd_block", "lm_level", "snd_bgm"})
        EXPECT_FALSE(m_manager->m_mapResource.Contains(name)) << name;
    // Monster 9002 gives mo_pre and the row gives fx_pre; the effect and the panel added by the
    // loader make four.
    EXPECT_EQ(m_scenes->GetPreLoadRes().size(), 4u);
    for (const std::string name : {"mo_pre", "fx_pre", "fx_always", "fight_guide"})
        EXPECT_TRUE(m_manager->m_mapResource.Contains(name)) << name;

    m_scenes->UnLoadScene(true);
    TickLevel();
    EXPECT_FALSE(m_manager->m_mapResource.Contains("mo_pre"));
    // The same scene loaded in full, with an empty list of placed monsters, must still preload the
    // model named in its row.
    m_scenes->LoadScene(505, {}, {}, {});
    ASSERT_TRUE(TickUntil([&] { return m_scenes->IsLoaded(); }));
    EXPECT_EQ(m_scenes->GetPreLoadRes().size(), 4u) << "an empty list of placed monsters";
    EXPECT_TRUE(m_manager->m_mapResource.Contains("mo_pre"));
}

TEST_F(Levels, LogAMissingSceneAndLoadNothing) {
    // The completion fails the test if it runs: an unknown scene must not report itself as loaded.
    m_scenes->LoadScene(999, [] { FAIL(); }, {}, {});
    TickLevel(10);
    EXPECT_TRUE(m_manager->m_mapResource.empty());
    EXPECT_FALSE(m_scenes->IsLoaded());
}

}  // namespace
}  // namespace kavo::test
