/*
 * Routes each add, removal and lookup to the manager that keeps things of the given kind, and
 * stores nothing itself. The lookups build on one another: GetThing answers for skill objects and
 * map areas and leaves the other kinds to GetCreature, which turns the raw pointer from
 * FindCreature into a shared one. A kind with no case of its own ends in a default branch, which
 * does nothing or yields null. A new kind therefore needs a case in several of these switches.
 */
#include "fight/core/c_thing_mgr.h"

#include "fight/ai/skills/c_skill_object_mgr.h"
#include "fight/core/c_map_area_obj_mgr.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/core/fight_stage.h"
#include "fight/core/troop_link.h"

namespace kavo {
namespace {

template <class Manager, class Thing>
void AddTo(int64_t uid, const std::shared_ptr<CThing>& thing) {
    // The cast gives null both for a null thing and for one of another class, so neither reaches
    // the manager.
    if (auto typed = std::dynamic_pointer_cast<Thing>(thing))
        Manager::Add(uid, std::move(typed));
}

}  // namespace

void CThingMgr::AddThing(EThingType type, int64_t uid, const std::shared_ptr<CThing>& thing) {
    switch (type) {
        case EThingType::THINGCLASS_ACTOR:
            return AddTo<CPlayerMgr, CPlayer>(uid, thing);
        case EThingType::THINGCLASS_MONSTER:
            return AddTo<CMonsterMgr, CMonster>(uid, thing);
        case EThingType::THINGCLASS_Skill:
            return AddTo<CSkillObjectMgr, CSkillObjectBase>(uid, thing);
        case EThingType::THINGCLASS_MAPAREA:
            return AddTo<CMapAreaObjMgr, CMapAreaObj>(uid, thing);
        case EThingType::THINGCLASS_SLGCREATURE:
            // Passed on as a plain CThing, without the class check that AddTo makes for the other
            // kinds.
            return TroopLink::Current().Add(uid, thing);
        default:
            return;
    }
}

void CThingMgr::RemoveThing(EThingType type, int64_t uid) {
    switch (type) {
        case EThingType::THINGCLASS_ACTOR:
            CPlayerMgr::Remove(uid);
            return;
        case EThingType::THINGCLASS_MONSTER:
            CMonsterMgr::Remove(uid);
            return;
        case EThingType::THINGCLASS_Skill:
            CSkillObjectMgr::Remove(uid);
            return;
        case EThingType::THINGCLASS_MAPAREA:
            CMapAreaObjMgr::Remove(uid);
            return;
        default:
            return;
    }
}

std::shared_ptr<CThing> CThingMgr::GetThing(EThingType type, int64_t uid) {
    switch (type) {
        case EThingType::THINGCLASS_Skill:
            return CSkillObjectMgr::Get(uid);
        case EThingType::THINGCLASS_MAPAREA:
            return CMapAreaObjMgr::Get(uid);
        default:
            // Kinds that are not creatures end here too and come back as null from FindCreature.
            return GetCreature(type, uid);
    }
}

CCreature* CThingMgr::FindCreature(EThingType type, int64_t uid) {
    switch (type) {
        case EThingType::THINGCLASS_ACTOR:
            return CPlayerMgr::Table().Find(uid);
        case EThingType::THINGCLASS_MONSTER:
            return CMonsterMgr::Table().Find(uid);
        case EThingType::THINGCLASS_SLGCREATURE:
            return TroopLink::Current().Find(uid);
        default:
            return nullptr;
    }
}

std::shared_ptr<CCreature> CThingMgr::GetCreature(EThingType type, int64_t uid) {
    CCreature* creature = FindCreature(type, uid);
    // shared_from_this comes from CThing and so yields a CThing pointer; the static cast is enough
    // because the object is already known to be a CCreature. The object has to be owned by a
    // shared_ptr, or shared_from_this throws.
    return creature ? std::static_pointer_cast<CCreature>(creature->shared_from_this()) : nullptr;
}

std::shared_ptr<CCreature> CThingMgr::GetCreature(int64_t uid) {
    // Heroes and monsters may share a uid, and the hero wins: with both filed under 7, monster 7
    // can only be reached by naming its kind.
    if (auto player = CPlayerMgr::Get(uid))
        return player;
    return CMonsterMgr::Get(uid);
}

void CThingMgr::CleanUp() {
    // The cut-scene borrows monsters and binds their models: give them back before the tables destroy them.
    FightStage::Current().ReleaseTimelines();
    CPlayerMgr::Clear();
    CMonsterMgr::Clear();
    CMapAreaObjMgr::Clear();
    CSkillObjectMgr::Clear();
}

}  // namespace kavo
