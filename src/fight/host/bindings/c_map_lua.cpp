/*
 * Registers the fight's scene, things and scan records with the script module, under the names
 * that scripts use. Small lambdas adapt the C++ signatures where they do not suit a script:
 * fixed-point values mostly cross as raw integers, kinds cross as plain integers and are cast to
 * their enums, nil arrives as an empty optional, and a value that C++ fills in through a parameter
 * comes back as a second result. Things are handed over as shared pointers, so a script that holds
 * one shares in its ownership, while the scan record refers to its creatures weakly.
 */
#include <optional>
#include <tuple>

#include "fight/ai/skills/c_impact.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/config/level/spawn_mgr.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj.h"
#include "fight/core/c_monster.h"
#include "fight/host/bindings/core_bindings.h"
#include "fight/view/views/c_view_scene.h"
#include "platform/script/function.h"
#include "platform/script/module.h"

namespace kavo {

using KavoGame::Fixed;
using KavoGame::Vector2d;

namespace {

// Turns both an absent argument and a held null into nullptr. The pointer is borrowed: it is good
// while the argument or another owner holds the object, which covers the bound call itself.
template <class T>
T* Raw(const std::optional<std::shared_ptr<T>>& object) {
    return object ? object->get() : nullptr;
}

}  // namespace

void BindFightCore(script::Module& lua) {
    // New takes ordinary numbers and converts them, whereas FromRaw and the x and y properties
    // deal in the raw fixed-point integer. A value read from x therefore belongs in FromRaw or in
    // another vector's x; given to New it would be converted a second time and come out on the
    // wrong scale.
    lua.Class<Vector2d>("KavoGame.Vector2d")
        .ByValue()
        .Static("New", [](double x, double y) { return Vector2d::FromDoubles(x, y); })
        .Static("FromRaw", [](int64_t x, int64_t y) { return Vector2d::FromRaw(x, y); })
        .Property(
            "x", [](const Vector2d& v) { return v.x.Raw(); }, [](Vector2d& v, int64_t x) { v.x = Fixed::FromRaw(x); })
        .Property(
            "y", [](const Vector2d& v) { return v.y.Raw(); }, [](Vector2d& v, int64_t y) { v.y = Fixed::FromRaw(y); });

    lua.Class<CThing>("KavoGame.CThing").Method("GetId", &CThing::GetId).Method("GetClassId", &CThing::GetClassId);
    lua.Class<CObject, CThing>("KavoGame.CObject")
        .Method("GetPos", &CObject::GetPos)
        .Method("SetPos", &CObject::SetPos)
        .Method("GetZoneId", &CObject::GetZoneId);
    lua.Class<CCreature, CObject>("KavoGame.CCreature").Method("GetHP", &CCreature::GetHP);
    lua.Class<CMonster, CCreature>("KavoGame.CMonster")
        .Method("GetMonsterID", &CMonster::GetMonsterID)
        .Method("IsBoss", [](const CMonster& monster) { return monster.IsBoss(); })
        .Method("GetDefaultPos", &CMonster::GetDefaultPos);
    lua.Class<CMapAreaObj, CObject>("KavoGame.CMapAreaObj")
        .Method("SetShow", &CMapAreaObj::SetShow)
        .Method("IsShow", &CMapAreaObj::IsShow)
        .Method("GetDataTypeId", &CMapAreaObj::GetDataTypeId);
    // No methods of its own are registered here; the type is named so that a script can pass such
    // an object on, as to RegisterBeSkillEvent below. The impact after it likewise serves as an
    // argument, for RegisterImpactEvent.
    lua.Class<CSkillObjectBase, CObject>("KavoGame.CSkillObjectBase");
    lua.Class<KavoGame::CImpact>("KavoGame.CImpact");
    // A script's look makes no list: the order in which kinds first came to a zone is the order scans visit them.
    lua.Class<CZone>("KavoGame.CZone").Method("GetObjList", [](const CZone& zone, int32_t type) {
        // Find gives null for a kind the zone has no list for, and the script then gets an empty
        // list. Otherwise it gets a copy, so adding to or removing from the answer leaves the
        // zone's own list as it was.
        const CZone::ObjectList* list = zone.Objects().Find(static_cast<EThingType>(type));
        return list ? *list : CZone::ObjectList{};
    });
    lua.Class<TScanOpr>("KavoGame.TScanOpr");
    // The record of the nearest-enemy scan, which a script fills before `CMap.Scan` and reads after it.
    lua.Class<TScanEnemy, TScanOpr>("KavoGame.TScanEnemy")
        .Constructor<>()
        .Method("Clear", &TScanEnemy::Clear)
        .Property(
            "me", [](const TScanEnemy& record) { return record.me.lock(); },
            [](TScanEnemy& record, const std::optional<std::shared_ptr<CObject>>& me) {
                // Nil clears the reference. The record holds it weakly, so setting it does not
                // keep the object alive, and reading it after the object has gone gives nil;
                // target and notarget follow the same rule.
                record.me = me.value_or(nullptr);
            })
        .Property(
            "target", [](const TScanEnemy& record) { return record.target.lock(); },
            [](TScanEnemy& record, const std::optional<std::shared_ptr<CCreature>>& target) {
                record.target = target.value_or(nullptr);
            })
        .Property(
            "notarget", [](const TScanEnemy& record) { return record.notarget.lock(); },
            [](TScanEnemy& record, const std::optional<std::shared_ptr<CCreature>>& notarget) {
                record.notarget = notarget.value_or(nullptr);
            })
        .Property(
            "radius", [](const TScanEnemy& record) { return record.radius.Raw(); },
            [](TScanEnemy& record, int64_t radius) { record.radius = Fixed::FromRaw(radius); })
        .Field("bContainVol", &TScanEnemy::bContainVol);
    lua.Class<CViewScene>("KavoGame.CViewScene").ReadOnlyField("m_sceneId", &CViewScene::m_sceneId);

    // The map's methods are bound directly where the signature suits a script and through a lambda
    // where arguments or results need adapting. GetSceneMt narrows the scene to CViewScene and
    // gives nil when the scene is of another kind or there is none.
    lua.Class<CMap>("KavoGame.CMap")
        .Constructor<int32_t, int32_t>()
        .Method("IsSlgMap", &CMap::IsSlgMap)
        .Method("GetTypeId", &CMap::GetTypeId)
        .Method("GetSceneId", &CMap::GetSceneId)
        .Method("IsMasterLockHP", &CMap::IsMasterLockHP)
        .Method("IsMasterCanMoveShoot", &CMap::IsMasterCanMoveShoot)
        .Method("CreateScene", [](CMap& map) { return map.CreateScene(); })
        .Method("GetSceneMt", [](const CMap& map) { return std::dynamic_pointer_cast<CViewScene>(map.GetSceneMt()); })
        .Method("ToWorldPos", [](const CMap& map, Vector2d pos) { return map.ToWorldPos(pos); })
        .Method("InitCombat", &CMap::InitCombat)
        .Method("InitCampInfo", &CMap::InitCampInfo)
        .Method("InitMapArea", &CMap::InitMapArea)
        .Method("BeginShot", &CMap::BeginShot)
        .Method("CreateCMapAreaObj", &CMap::CreateCMapAreaObj)
        // The script's function hears the monster once its view is there.
        .Method("CreateMonster",
                [](CMap& map, int32_t monsterId, Vector2d pos, int32_t dir, float len, float width, int32_t bornAnimId,
                   std::optional<script::Function> loaded) {
                    // Stays an empty std::function when the script gives no function, so the map
                    // receives an empty callback and not one that calls nothing useful.
                    std::function<void(CMonster&)> callback;
                    // The script function is captured by copy because the callback can run after
                    // this lambda has returned and its arguments are gone.
                    if (loaded)
                        callback = [function = *loaded](CMonster& monster) {
                            // Makes a shared pointer from the plain reference, so the script may
                            // keep the monster beyond the call. This needs a monster already owned
                            // by a shared pointer, since shared_from_this throws otherwise. The
                            // static cast is enough because the argument is a CMonster already.
                            function.Call(Value(std::static_pointer_cast<CMonster>(monster.shared_from_this())));
                        };
                    return map.CreateMonster(monsterId, pos, dir, len, width, bornAnimId, std::move(callback), {});
                })
        .Method("CreateAreaMonster",
                [](CMap& map, int32_t monsterId, Vector2d pos, int32_t dir, int32_t depth) {
                    // The last argument is fixed to its empty value, so a script has no say in it;
                    // CreateMonster above does the same.
                    return map.CreateAreaMonster(monsterId, pos, dir, depth, {});
                })
        .Method("GetBeginFrame", &CMap::GetBeginFrame)
        // The skill object, the sender and the impact may be nil.
        .Method(
            "RegisterBeSkillEvent",
            [](CMap& map, const std::optional<std::shared_ptr<CSkillObjectBase>>& skill,
               const std::shared_ptr<CCreature>& receiver, const std::optional<std::shared_ptr<CCreature>>& sender) {
                // The receiver is taken without an optional, unlike the other two: it is the one
                // argument here for which nil is not provided.
                return map.RegisterBeSkillEvent(Raw(skill), receiver.get(), Raw(sender));
            })
        .Method("RegisterImpactEvent",
                [](CMap& map, const std::optional<std::shared_ptr<CCreature>>& receiver,
                   const std::optional<std::shared_ptr<CCreature>>& sender,
                   const std::optional<std::shared_ptr<KavoGame::CImpact>>& impact, int32_t skillId) {
                    // Here the receiver may be nil as well. The creatures go in as borrowed
                    // pointers, while the impact goes in as a shared one.
                    return map.RegisterImpactEvent(Raw(receiver), Raw(sender), impact.value_or(nullptr), skillId);
                })
        .Method("GetObjList", [](CMap& map, int32_t type) { return map.GetObjList(static_cast<EThingType>(type)); })
        .Method("Destroy", [](CMap& map) { return map.Destroy(); })
        .Method("Enter", [](CMap& map, const std::shared_ptr<CObject>& object) { return map.Enter(object); })
        // Nothing to leave is no error: the answer is false.
        .Method("Leave",
                [](CMap& map, const std::optional<std::shared_ptr<CObject>>& object) {
                    return map.Leave(object.value_or(nullptr));
                })
        .Method("EnterFrame", [](CMap& map, int32_t frame) { map.EnterFrame(frame); })
        .Method("SetPropBarrier", &CMap::SetPropBarrier)
        .Method("AddEffectLst", &CMap::AddEffectLst)
        .Method("FindEmptyPos",
                [](const CMap& map, Vector2d pos, int32_t depth) {
                    // The position is the lambda's own copy: the map works on that copy, and the
                    // script reads the outcome from the second result, not from the vector it
                    // passed. The flag comes first and should be tested before the position is
                    // used; findRandomPos answers in the same form.
                    const bool found = map.FindEmptyPos(pos, depth);
                    return std::make_tuple(found, pos);
                })
        .Method("findRandomPos",
                [](const CMap& map, Vector2d pos, int32_t depth, bool fsp) {
                    const bool found = map.findRandomPos(pos, depth, fsp);
                    return std::make_tuple(found, pos);
                })
        .Method("IsCanGo", [](const CMap& map, Vector2d pos) { return map.IsCanGo(pos); })
        .Method("IsCanGo",
                // The mover is not consulted, so it may be nil.
                [](const CMap& map, Vector2d dir, Vector2d cur, Vector2d next, std::optional<Vector2d> out,
                   int64_t distance, const std::optional<std::shared_ptr<CObject>>& mover) {
                    // The passed direction is merely the starting value, with nil standing for
                    // zero. The script's own vector does not change; the resulting direction is
                    // the second result, after the flag that tells whether the way is free.
                    Vector2d newDir = out.value_or(Vector2d::zero);
                    const bool free = map.IsCanGo(dir, cur, next, newDir, Fixed::FromRaw(distance), Raw(mover));
                    return std::make_tuple(free, newDir);
                })
        .Method("IsCanGoBack",
                [](const CMap& map, Vector2d dir, Vector2d cur, Vector2d next, std::optional<Vector2d> out,
                   int64_t distance) {
                    // Same handling of the direction as in IsCanGo, but there is no mover argument
                    // to pass.
                    Vector2d newDir = out.value_or(Vector2d::zero);
                    const bool free = map.IsCanGoBack(dir, cur, next, newDir, Fixed::FromRaw(distance));
                    return std::make_tuple(free, newDir);
                })
        .Method("GetBlockHeight", &CMap::GetBlockHeight)
        // The zone lives as long as its scene, which the script's zone keeps.
        .Method("GetZone",
                [](const std::shared_ptr<CMap>& map, int32_t id, bool create) -> std::shared_ptr<CZone> {
                    // A plain pointer that the map keeps owning; it is null when there is no zone
                    // to give.
                    CZone* zone = map->GetZone(id, create);
                    // The aliasing constructor points at the zone but shares the map's ownership
                    // count, so releasing the script's zone never deletes it. A separate shared
                    // pointer made from the raw one would delete a zone the map still owns. The
                    // null test matters too: an alias of a null zone would still hold the map.
                    return zone ? std::shared_ptr<CZone>(map, zone) : nullptr;
                })
        .Method("CalcZoneId", [](const CMap& map, Vector2d pos) { return map.CalcZoneId(pos); })
        .Method("CalcZoneId", [](const CMap& map, int64_t x, int64_t y) { return map.CalcZoneId(x, y); })
        .Method("GetRectInRadius", [](const CMap& map, Vector4& rect, int32_t depth,
                                      int32_t zone) { return map.GetRectInRadius(rect, depth, zone); })
        .Method("Scan",
                [](CMap& map, int32_t kind, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                   const std::shared_ptr<TScanOpr>& params) {
                    // The record is passed as the script's own shared object and not as a copy,
                    // which is how the script can read the outcome from it afterwards. The kind is
                    // cast without a range check, so it must be a value of ScanMgrEnum.
                    return map.Scan(static_cast<ScanMgrEnum>(kind), zoneId, zoneRadius, scanPlayer, params);
                })
        .Method("ScanEnemy", [](CMap& map, CCreature& creature,
                                int64_t radius) { return map.ScanEnemy(creature, Fixed::FromRaw(radius)); })
        .Field("m_NormalId", &CMap::m_NormalId)
        .Field("m_dicThings", &CMap::m_dicThings)
        .Field("IsReplayScene", &CMap::IsReplayScene)
        .Field("IsWinGame", &CMap::IsWinGame);
}

}  // namespace kavo
