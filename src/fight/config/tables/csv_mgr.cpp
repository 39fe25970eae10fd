/*
 * Builds the registry of configuration tables from one fixed list and answers lookups by key.
 * `Init` creates an object for each entry and passes it to `AddCSVCreate`, which records it in
 * three maps: key to table, lower-cased name to key, and key to lower-cased name. The tables start
 * without rows, which come with a later load. The registry shares ownership of the tables, while
 * its lookups give out plain pointers.
 */
#include "fight/config/tables/csv_mgr.h"

#include <functional>

#include "base/text.h"
#include "fight/config/tables/ai_tables.h"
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

namespace kavo::KavoGame {
namespace {

// One entry of the list. It carries a way to make the table rather than the table itself, so
// building the list creates no tables and each `Init` gets new ones from `m_create`.
struct Registration {
    eAllCSV m_key;
    const char* m_name;
    std::function<std::shared_ptr<CsvExWrapper>()> m_create;
};

template <class Table>
Registration Register(eAllCSV key, const char* name) {
    // Wrapping the call lets `CreateCSV` return a pointer to the concrete class, which converts to
    // the base pointer that `m_create` promises.
    return {key, name, [] { return Table::CreateCSV(); }};
}

/// In the order of registration.
std::vector<Registration> Registrations() {
    // A new table needs its own key and a name that differs from the others in more than case. The
    // class given here must also be the one callers ask for under that key, because `GetCsv` casts
    // dynamically and gives null for an unrelated class.
    return {
        Register<CsvTextCfg>(eAC_CsvTextCfg, "CsvTextCfg"),
        Register<CsvMapCfg>(eAC_CsvMapCfg, "CsvMapCfg"),
        Register<CsvPlayerInitSkillCfg>(eAC_CsvPlayerInitSkillCfg, "CsvPlayerInitSkillCfg"),
        Register<CsvPlayerCfg>(eAC_CsvPlayerCfg, "CsvPlayerCfg"),
        Register<CsvPlayerLevelPropCfg>(eAC_CsvPlayerLevelPropCfg, "CsvPlayerLevelPropCfg"),
        Register<CsvPlayerExtraCfg>(eAC_CsvPlayerExtraCfg, "CsvPlayerExtraCfg"),
        Register<CsvPlayerAIOperationCfg>(eAC_CsvPlayerAIOperationCfg, "CsvPlayerAIOperationCfg"),
        Register<CsvSkillCfg>(eAC_CsvSkillCfg, "CsvSkillCfg"),
        Register<CsvSkillDataCfg>(eAC_CsvSkillDataCfg, "CsvSkillDataCfg"),
        Register<CsvStdImpactCfg>(eAC_CsvStdImpactCfg, "CsvStdImpactCfg"),
        Register<CsvMonsterCfg>(eAC_CsvMonsterCfg, "CsvMonsterCfg"),
        Register<CsvMapMonCfg>(eAC_CsvMapMonCfg, "CsvMapMonCfg"),
        Register<CsvPointsCfg>(eAC_CsvPointsCfg, "CsvPointsCfg"),
        Register<CsvMapAreaCfg>(eAC_CsvMapAreaCfg, "CsvMapAreaCfg"),
        Register<CsvMonsterAICfg>(eAC_CsvMonsterAICfg, "CsvMonsterAICfg"),
        Register<CsvGameShotCfg>(eAC_CsvGameShotCfg, "CsvGameShotCfg"),
        Register<CsvGameEventCfg>(eAC_CsvGameEventCfg, "CsvGameEventCfg"),
        Register<CsvMonsterSpawnerCfg>(eAC_CsvMonsterSpawnerCfg, "CsvMonsterSpawnerCfg"),
        Register<CsvSceneEventCfg>(eAC_CsvSceneEventCfg, "CsvSceneEventCfg"),
        Register<CsvPassLevelCfg>(eAC_CsvPassLevelCfg, "CsvPassLevelCfg"),
        Register<CsvSceneCfg>(eAC_CsvSceneCfg, "场景配置表"),
        Register<CsvSoundCfg>(eAC_CsvSoundCfg, "音效表"),
        Register<CsvEffectCfg>(eAC_CsvEffectCfg, "特效表"),
        Register<CsvSkillShowCfg>(eAC_CsvSkillShowCfg, "技能表现总表"),
        Register<CsvSkillShowStepCfg>(eAC_CsvSkillShowStepCfg, "技能表现子表"),
        Register<CsvAnimatorParaCfg>(eAC_CsvAnimatorParaCfg, "动作触发参数表"),
        Register<CsvTimelineCfg>(eAC_CsvTimelineCfg, "timeline表"),
        Register<CsvGuideCfg>(eAC_CsvGuideCfg, "Guide表"),
        Register<CsvHeroShowCfg>(eAC_CsvHeroShowCfg, "英雄展示表"),
        Register<CsvTextureCfg>(eAC_CsvTextureCfg, "Texture表"),
        Register<CsvTextInfoCfg>(eAC_CsvTextInfoCfg, "文本表"),
        Register<CsvSkillGuideCfg>(eAC_CsvSkillGuideCfg, "SkillGuide表"),
        Register<CsvChatCfg>(eAC_CsvChatCfg, "Chat表"),
        Register<CsvFactorCfg>(eAC_CsvFactorCfg, "战斗系数表"),
        Register<CsvTimelineEventCfg>(eAC_CsvTimelineEventCfg, "Timeline事件表"),
        Register<CsvTimelineSubtitleCfg>(eAC_CsvTimelineSubtitleCfg, "Timeline字幕表"),
        Register<CsvBossSkillSequence>(eAC_CsvBossSkillSequence, "CsvBossSkillSequence"),
        Register<CsvSpriteAnimation>(eAC_CsvSpriteAnimation, "Sprite动作表"),
        Register<CsvBossInfoCfg>(eAC_CsvBossInfoCfg, "Boss属性表"),
        Register<SystemParamCsv>(eAC_systemparam, "systemparam"),
        Register<CsvAttrSkillCfg>(eAC_CsvAttrSkillCfg, "CsvAttrSkillCfg"),
    };
}

}  // namespace

void CsvMgr::Init() {
    // The temporary list lives until the loop ends, so the references to its entries stay valid
    // throughout.
    for (const Registration& registration : Registrations())
        AddCSVCreate(registration.m_key, registration.m_name, registration.m_create());
}

// Drops the registry's share of every table. A plain pointer obtained earlier from `GetCsv` or
// `Find` is left dangling unless someone else still holds the table, so callers should look tables
// up again after a restart.
void CsvMgr::Destroy() {
    m_mapCSV.Clear();
    m_mapCSVString2Type.Clear();
    m_mapCSVType2String.Clear();
}

void CsvMgr::AddCSVCreate(eAllCSV key, std::string_view name, std::shared_ptr<CsvExWrapper> table) {
    // Both name maps use the lower-cased form, so "CsvMapCfg" is found as "csvmapcfg" and
    // `GetName` returns that form too. `GetType` does not lower-case its argument, so the caller
    // has to.
    const std::string lower = ToLower(name);
    m_mapCSV.Set(key, std::move(table));
    m_mapCSVString2Type.Set(lower, key);
    m_mapCSVType2String.Set(key, lower);
}

CsvExWrapper* CsvMgr::GetOrCreateGetCsv(eAllCSV key) const {
    // `Find` gives a pointer to the stored shared pointer, or null for an unknown key. A key
    // registered with a null table also ends as null, through `get()`.
    const std::shared_ptr<CsvExWrapper>* table = m_mapCSV.Find(key);
    return table ? table->get() : nullptr;
}

}  // namespace kavo::KavoGame
