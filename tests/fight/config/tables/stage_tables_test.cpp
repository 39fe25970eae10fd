/*
 * Loads the tables of the test's own stage folder the way a start-up does and reads values back
 * through their lookups. Boot packs the folder in memory, sets up the registry and lets the list
 * loader fill it; Table then fetches one typed table from that registry. The first test expects a
 * load without errors and samples values across the tables, while the second spoils a copy of the
 * folder and checks how far the damage reaches. A log capture has to exist before Boot runs,
 * because the messages of interest are written during the load.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/config/tables/ai_tables.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/event_tables.h"
#include "fight/config/tables/guide_tables.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/config/tables/spawn_tables.h"
#include "fight/config/tables/text_tables.h"
#include "fight/config/tables/timeline_tables.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "tools/packer/table_pack.h"

namespace kavo::KavoGame {
namespace {

// Built from the source directory fixed at compile time, so the tests do not depend on the working
// directory. The folder is shared by both tests; the one that needs altered files works on a copy.
const std::filesystem::path kStage = std::filesystem::path(KAVO_SOURCE_DIR) / "tests/fight/config/tables/stage";

/// The registry as the start-up leaves it, with the packed file of `folder` unpacked into it.
CsvMgr& Boot(const std::filesystem::path& folder) {
    // The order matters. The loader below is a fresh temporary with no link to this registry
    // except the map handed over through the static SetCsvList, so that call has to come before
    // OnLoadedLogic.
    CsvMgr& registry = *CsvMgr::CreateInstance(false);
    registry.Init();
    CsvListResource::SetCsvList(registry.m_mapCSV);
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns one. The result is expected to be true even when one table of the folder is
    // broken.
    EXPECT_TRUE(CsvListResource().OnLoadedLogic(packer::PackTableFolder(folder)));
    return registry;
}

// Returns a reference so that a lookup can be chained in one expression. A missing table throws,
// which GoogleTest reports as a failure of the running test, with the key in the message, instead
// of a crash on a null pointer.
template <class T>
const T& Table(const CsvMgr& registry, eAllCSV key) {
    const T* table = registry.GetCsv<T>(key);
    if (!table)
        throw Error("no table under " + std::to_string(key));
    return *table;
}

TEST(StageTables, EveryTableOfTheStageLoadsFromThePackedFile) {
    test::LogCapture log;
    const CsvMgr& r = Boot(kStage);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // Walks the registry itself and not a list kept here, so a newly registered table that the
    // stage does not fill fails by name without anyone touching this test.
    for (const auto& [key, table] : r.m_mapCSV)
        EXPECT_TRUE(table->IsLoaded()) << r.GetName(key);

    EXPECT_EQ(Table<CsvTextCfg>(r, eAC_CsvTextCfg).GetData("boss_warning"), "首领来袭");
    EXPECT_EQ(Table<CsvMapCfg>(r, eAC_CsvMapCfg).GetMapInfoCSV(1001)->m_createPos, Vector2(12.5f, -3));
    EXPECT_EQ(Table<CsvPlayerInitSkillCfg>(r, eAC_CsvPlayerInitSkillCfg).GetPlayerInitSkillByIndex(31, 1)->nSkillId,
              3102);
    const HeroCsvData& nova = *Table<CsvPlayerCfg>(r, eAC_CsvPlayerCfg).GetData(31);
    EXPECT_EQ(nova.FollowPos, Vector3(4, 0, -2));
    EXPECT_FLOAT_EQ(nova.ToFollowDis, 7);
    EXPECT_EQ(nova.GetTriggerPassiveCountBySkillLv(4), 5);
    EXPECT_EQ(Table<CsvPlayerLevelPropCfg>(r, eAC_CsvPlayerLevelPropCfg).GetHeroLevelPropConfor(31, 3)->nMaxHP, 1500);
    EXPECT_EQ(Table<CsvPlayerExtraCfg>(r, eAC_CsvPlayerExtraCfg).GetData(31, 2)->AtkAdditional, 10);
    EXPECT_EQ(Table<CsvPlayerAIOperationCfg>(r, eAC_CsvPlayerAIOperationCfg).GetCSVData(1001, 1, 5)->OperationType,
              AIOperation::Time);
    // Slot 0 holds -1 and the data ids follow from slot 1.
    EXPECT_EQ(Table<CsvSkillCfg>(r, eAC_CsvSkillCfg).GetSkillInfo(3101)->data,
              (std::array<int32_t, 5>{-1, 1001, 1002, 1003, 1004}));
    EXPECT_EQ(Table<CsvSkillDataCfg>(r, eAC_CsvSkillDataCfg).GetSkillData(1001)->GetDamageFactorBySkillLv(2), 120);
    EXPECT_EQ(Table<CsvStdImpactCfg>(r, eAC_CsvStdImpactCfg).GetImpactInfo(300028)->EffectBind,
              SBindPont::eBindType::CreaturePos);
    EXPECT_EQ(Table<CsvMonsterCfg>(r, eAC_CsvMonsterCfg).GetMonsterCSV(9101)->RageSkillId, 91013);
    EXPECT_EQ(Table<CsvMapMonCfg>(r, eAC_CsvMapMonCfg).GetMonListFromSceneID(1001)->front()->pos, Vector3(6, 1, -8));
    // 196608 is 3 × 65536: the coordinate is fixed point with 16 fraction bits, so it can be
    // compared exactly and not within a tolerance.
    EXPECT_EQ(Table<CsvPointsCfg>(r, eAC_CsvPointsCfg).GetCSVData(1001, 1, 1)->Point.x.Raw(), 196608);
    EXPECT_EQ(Table<CsvMapAreaCfg>(r, eAC_CsvMapAreaCfg).GetCSVData(1001, 1)->Size, Vector3(2, 1, 3));
    EXPECT_TRUE(Table<CsvMonsterAICfg>(r, eAC_CsvMonsterAICfg).GetAICSV(1));
    EXPECT_EQ(Table<CsvGameShotCfg>(r, eAC_CsvGameShotCfg).GetCSVData(1001, 2)->StartEvents,
              (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Table<CsvGameEventCfg>(r, eAC_CsvGameEventCfg).GetCSVData(1001, 4)->EventParas,
              (std::vector<std::string>{"1", "true"}));
    EXPECT_EQ(Table<CsvMonsterSpawnerCfg>(r, eAC_CsvMonsterSpawnerCfg).GetCSVData(1001, 1)->RefreshPos,
              Vector3(10, 0, 20));
    EXPECT_EQ(Table<CsvSceneEventCfg>(r, eAC_CsvSceneEventCfg).GetCSV(5)->GameName, "Door");
    EXPECT_FLOAT_EQ(Table<CsvPassLevelCfg>(r, eAC_CsvPassLevelCfg).GetData(1)->dicPassLevel.At(3).Attack, 2);
    const CsvSceneInfo& scene = *Table<CsvSceneCfg>(r, eAC_CsvSceneCfg).GetSceneInfo(501);
    EXPECT_EQ(scene.m_reLoadMonsterId, (std::vector<int32_t>{9001, 9101}));
    EXPECT_EQ(scene.m_vSize, Vector3(100, 20, 80));
    EXPECT_FLOAT_EQ(scene.m_fogDistanceEnd, 80);
    EXPECT_TRUE(Table<CsvSoundCfg>(r, eAC_CsvSoundCfg).GetData(6101)->Loop);
    EXPECT_FLOAT_EQ(Table<CsvEffectCfg>(r, eAC_CsvEffectCfg).GetData(330000008)->lifeTime, 1.5f);
    EXPECT_EQ(Table<CsvSkillShowCfg>(r, eAC_CsvSkillShowCfg).GetData(3201)->lifeTime, 800);
    const CsvSkillShowStepCfg& steps = Table<CsvSkillShowStepCfg>(r, eAC_CsvSkillShowStepCfg);
    EXPECT_EQ(steps.GetHitData(3201)->effectIdOnMetal, 340000018);
    // The lookup appends to the list it is given and returns it, so the list must start empty for
    // the comparison to hold.
    std::vector<int32_t> effects;
    EXPECT_EQ(steps.GetEffectResBySkillId(effects, 3201), (std::vector<int32_t>{340000016, 330000008}));
    EXPECT_EQ(Table<CsvAnimatorParaCfg>(r, eAC_CsvAnimatorParaCfg).GetCSV(2001)->StateNames,
              (std::vector<std::string>{"born", "idle"}));
    const TimelineCsvData& timeline = *Table<CsvTimelineCfg>(r, eAC_CsvTimelineCfg).GetData(1);
    EXPECT_EQ(timeline.BindList.size(), 1u);
    EXPECT_EQ(timeline.BornPos.y.Raw(), 4 * 65536);
    EXPECT_EQ(Table<CsvGuideCfg>(r, eAC_CsvGuideCfg).GetData(150001)->DestroyTime, 5000);
    EXPECT_EQ(Table<CsvHeroShowCfg>(r, eAC_CsvHeroShowCfg).GetData(1)->CamNearPos, Vector3(0, 1.5f, -3));
    EXPECT_EQ(Table<CsvTextureCfg>(r, eAC_CsvTextureCfg).GetData(8031)->SpriteName, "nova");
    EXPECT_EQ(Table<CsvTextInfoCfg>(r, eAC_CsvTextInfoCfg).GetData(1)->TextIndex, 5);
    EXPECT_TRUE(Table<CsvSkillGuideCfg>(r, eAC_CsvSkillGuideCfg).GetData(1001)->GetSingleData(31, 1)->StopAll);
    EXPECT_EQ(Table<CsvChatCfg>(r, eAC_CsvChatCfg).GetData(1)->PlaySpeed, 40);
    EXPECT_FLOAT_EQ(Table<CsvFactorCfg>(r, eAC_CsvFactorCfg).GetData(1), 0.8f);
    EXPECT_EQ(Table<CsvTimelineEventCfg>(r, eAC_CsvTimelineEventCfg).GetData(1)->GetTLEventData(1)->WorldPosIndex, 1);
    EXPECT_EQ(Table<CsvTimelineSubtitleCfg>(r, eAC_CsvTimelineSubtitleCfg)
                  .GetData(1)
                  ->GetTLSubtitleData(1)
                  ->FrameRegion.EndFrame,
              120);
    EXPECT_EQ(*Table<CsvBossSkillSequence>(r, eAC_CsvBossSkillSequence).GetSkillSequence(9101, 2),
              (std::vector<int32_t>{91013, 91011}));
    EXPECT_TRUE(Table<CsvSpriteAnimation>(r, eAC_CsvSpriteAnimation).GetAnimationCsvById(1)->loop);
    EXPECT_EQ(Table<CsvBossInfoCfg>(r, eAC_CsvBossInfoCfg).GetData(9101)->Level, "Lv.10");
    EXPECT_EQ(Table<SystemParamCsv>(r, eAC_systemparam).GetTimeUpExpUnit(119), 2);
    EXPECT_EQ(Table<CsvAttrSkillCfg>(r, eAC_CsvAttrSkillCfg).GetSkillInfo(3299)->Type, AttrEffectType::Percent);
}

TEST(StageTables, OneBrokenTableIsNamedWhileTheRestLoads) {
    test::TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(kStage))
        std::filesystem::copy(entry.path(), folder / entry.path().filename());
    // Both heading lines name their two columns alike, while the type line and the row are well
    // formed.
    files::Write(folder / "音效表.csv", "Id,Id\n编号,编号\nint,int\n6001,1\n");
    // This file has neither headings, types nor rows; the loop at the end expects no registered
    // table to suffer from it.
    files::Write(folder / "43.csv", "whatever was here\n");

    test::LogCapture log;
    const CsvMgr& r = Boot(folder.Path());
    // Has to be an ASSERT, as back() on the next line needs a list that is not empty. The last
    // message names the table by its file name without the ending.
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(log.Errors().back(), "策划请注意**************************加载csv错误:音效表");
    // Row 6001 is present in the file, yet nothing of the refused table can be looked up. The
    // table object itself stays registered and answers with null.
    EXPECT_EQ(Table<CsvSoundCfg>(r, eAC_CsvSoundCfg).GetData(6001), nullptr);
    // Comparing for equality checks both directions: the sound table must be unloaded and every
    // other one loaded.
    for (const auto& [key, table] : r.m_mapCSV)
        EXPECT_EQ(table->IsLoaded(), key != eAC_CsvSoundCfg) << r.GetName(key);
}

}  // namespace
}  // namespace kavo::KavoGame
