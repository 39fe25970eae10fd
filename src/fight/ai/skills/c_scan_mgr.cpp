/*
 * Searches the map's zones for the creatures a skill, an enemy search, a flying skill or a barrier
 * can reach. A scan manager keeps one operation object per kind and hands out a reference to it.
 * The operation's init works out the zones to visit and the state for one run; onFindObj then
 * judges one object at a time, writes hits into the caller's parameter record and returns a code
 * that steers the walk. Because the same objects serve scan after scan, init has to replace
 * whatever the previous run left behind.
 */
#include "fight/ai/skills/c_scan_mgr.h"

#include "base/error.h"
#include "base/logic/c_algo.h"
#include "fight/ai/skills/c_skill_object_base.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/core/creature_tables.h"
#include "fight/core/logic_prelude.h"

namespace kavo {

namespace {

constexpr int32_t kZoneSize = 10;
// An angle of exactly 180 selects the rectangle test, so a half circle cannot be asked for.
constexpr int32_t kRectangleAngle = 180;
constexpr int32_t kFullCircle = 360;
constexpr int32_t kFlyZoneRadius = 2;
// From this map type on, a monster whose brain is paused is no enemy to find.
constexpr int32_t kPausedMonstersHiddenMapType = 4;

// The returned reference points into the object that params owns, so it lasts only as long as that
// object. A null params fails the cast too and throws the same error.
template <class Record>
Record& RecordOf(const std::shared_ptr<TScanOpr>& params) {
    auto* record = dynamic_cast<Record*>(params.get());
    if (!record)
        throw TypeError("a scan was given parameters of another kind");
    return *record;
}

std::shared_ptr<CCreature> AsCreature(const std::shared_ptr<CObject>& object) {
    if (!object || !object->IsCreature())
        return nullptr;
    return std::static_pointer_cast<CCreature>(object);
}

// The four-cornered area is split into two triangles along the line p2-p3, so p2 and p3 must be
// opposite corners. Corners passed in order around the outline would leave part of the area
// untested.
bool InRectangle(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d p4, Vector2d t) {
    return KavoGame::CAlgo::isContain(p1, p2, p3, t) || KavoGame::CAlgo::isContain(p2, p3, p4, t);
}

}  // namespace

// The base init runs first because the zone id and radius it is handed are replaced here by values
// taken from the record.
void CScanAeSkill::init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                        std::shared_ptr<TScanOpr> params) {
    CScanOpr::init(scene, zoneId, zoneRadius, scanPlayer, params);
    const TScanAeSkill& record = RecordOf<TScanAeSkill>(params);
    if (!CMapMgr::Get())
        return;
    // The extra ring covers the part lost by integer division: a radius of 25 gives 25 / 10 + 1 =
    // 3 zones.
    mZoneRadius = FixedMath::ToInt(record.radius) / kZoneSize + 1;
    mZoneId = scene.CalcZoneId(record.pos);
    if (record.angle != kRectangleAngle)
        return;
    // The rectangle reaches one unit past the skill's length and one unit past its radius to each
    // side, the same margin the circle test allows.
    const int32_t n = record.len + 1;
    const Fixed w = record.radius + FixedMath::One;
    // A long, narrow strike needs zones for its length, not its width: radius 2 and len 9 give n =
    // 10 and a zone radius of 2 instead of 1.
    if (record.radius < FixedMath::Create(n))
        mZoneRadius = n / kZoneSize + 1;
    const Fixed dx = record.dir.x;
    const Fixed dy = record.dir.y;
    const Vector2d p = record.pos;
    const Vector2d ahead = record.dir.MulInt(n);
    // The corners are near left, near right, far left, far right, the order InRectangle needs.
    // With p (0,0), dir (1,0), radius 2 and len 9 they are (0,3), (0,-3), (10,3) and (10,-3). The
    // direction must have length 1, or both width and reach are scaled with it.
    pos1 = {p.x - FixedMath::Mul(dy, w), p.y + FixedMath::Mul(dx, w)};
    pos2 = {p.x + FixedMath::Mul(dy, w), p.y - FixedMath::Mul(dx, w)};
    pos3 = {p.x + ahead.x - FixedMath::Mul(dy, w), p.y + ahead.y + FixedMath::Mul(dx, w)};
    pos4 = {p.x + ahead.x + FixedMath::Mul(dy, w), p.y + ahead.y - FixedMath::Mul(dx, w)};
}

int32_t CScanAeSkill::onFindObj(const std::shared_ptr<CObject>& object) {
    const std::shared_ptr<CCreature> creature = AsCreature(object);
    if (!creature || creature->IsDie() || creature->CheckState(DState::State_Unbreakable))
        return ScanRet_Continue;
    TScanAeSkill& record = RecordOf<TScanAeSkill>(mParams);
    if (!CreatureTables::Skill(record.skillId))
        return ScanRet_Return;
    const Vector2d t = creature->GetPos();
    if (record.angle == kRectangleAngle) {
        if (!InRectangle(pos1, pos2, pos3, pos4, t))
            return ScanRet_Continue;
    } else {
        if (t.Distance(record.pos) > record.radius + FixedMath::One)
            return ScanRet_Continue;
        // An angle of 0 or 360 leaves a full circle judged by distance alone. Otherwise the angle
        // is measured from the caster's position, while the distance above is taken from the
        // record's position. It is compared with the whole value: 90 accepts 90 degrees and
        // rejects 91.
        if (record.angle >= 1 && record.angle < kFullCircle && record.me) {
            const int32_t degrees = KavoGame::CAlgo::angle(record.me->GetPos(), t, record.dir.x, record.dir.y);
            if (static_cast<float>(degrees) > static_cast<float>(record.angle))
                return ScanRet_Continue;
        }
    }
    CCreature* owner = record.me ? record.me->GetOwner() : nullptr;
    if (!owner)
        return ScanRet_Continue;
    // On the friendly side players only find players and non-players only find non-players, even
    // where isFriend holds between the two.
    const bool wanted = record.findSelfCamp
                            ? owner->isFriend(creature.get()) && owner->IsPlayer() == creature->IsPlayer()
                            : owner->isEnemy(creature.get());
    if (wanted && record.targets)
        record.targets->push_back(creature);
    return ScanRet_Continue;
}

void CScanEnemy::init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                      std::shared_ptr<TScanOpr> params) {
    CScanOpr::init(scene, zoneId, zoneRadius, scanPlayer, params);
    TScanEnemy& record = RecordOf<TScanEnemy>(mParams);
    // The best distance starts at the radius and shrinks with each hit. The record's target is not
    // cleared here, so a scan without a hit leaves it as the caller set it.
    m_distance = record.radius;
    if (CMapMgr::Get())
        mZoneRadius = FixedMath::ToInt(record.radius) / kZoneSize + 1;
    // Finds neither kill nor free anybody, so the searcher and the one to leave out stand for the whole scan.
    m_record = &record;
    m_passPausedMonsters = scene.GetTypeId() >= kPausedMonstersHiddenMapType;
    m_searcher = record.me.lock();
    m_side = nullptr;
    // A flying skill searches on behalf of its owner, but distances are still measured from the
    // flying skill itself.
    if (m_searcher && m_searcher->IsCreature())
        m_side = static_cast<CCreature*>(m_searcher.get());
    else if (m_searcher && m_searcher->IsFlySkill())
        m_side = m_searcher->GetOwner();
    m_notarget = record.notarget.lock();
}

int32_t CScanEnemy::onFindObj(const std::shared_ptr<CObject>& object) {
    // Every object of the zones passes here, so nothing is shared until a target is chosen.
    if (!object || !object->IsCreature())
        return ScanRet_Continue;
    const auto& found = static_cast<const CCreature&>(*object);
    if (&found == m_notarget.get())
        return ScanRet_Continue;
    if (mScanPlayer && !found.IsPlayer())
        return ScanRet_Continue;
    // A side exists only if the searcher could be locked, which is why m_searcher can be
    // dereferenced further down.
    if (!m_side)
        return ScanRet_Break;
    CCreature* creature = CThingMgr::FindCreature(found.GetClassId(), found.GetId());
    if (!creature || !m_side->isEnemy(creature))
        return ScanRet_Continue;
    if (creature->IsDie() || creature->CheckState(DState::State_Unbreakable) ||
        creature->CheckState(DState::State_InStealthMode))
        return ScanRet_Continue;
    if (m_passPausedMonsters && creature->IsMonster() && static_cast<const CMonster*>(creature)->IsAiPaused())
        return ScanRet_Continue;
    const Fixed d = creature->GetPos().Distance(m_searcher->GetPos());
    // The strict comparison keeps the first of two equally near enemies and leaves out one exactly
    // on the radius. With radius 8 and enemies met at 8, 5, 5 and 3, the first 5 is taken, the
    // second passed over, and 3 replaces it.
    if (d > m_record->radius || d >= m_distance)
        return ScanRet_Continue;
    m_distance = d;
    m_record->target = std::static_pointer_cast<CCreature>(creature->shared_from_this());
    return ScanRet_Continue;
}

// Drops the shared pointers so that the reused operation does not keep the searcher or the
// excluded object alive between scans. The raw pointers go with them, since they point at things
// this object does not own.
bool CScanEnemy::onAfterScan() {
    m_record = nullptr;
    m_searcher.reset();
    m_side = nullptr;
    m_notarget.reset();
    return CScanOpr::onAfterScan();
}

void CScanAeSkillFly::init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                           std::shared_ptr<TScanOpr> params) {
    CScanOpr::init(scene, zoneId, zoneRadius, scanPlayer, params);
    // Clearing the cached record makes the first creature of the new scan look up the record and
    // owner again; otherwise the previous projectile's would be used.
    m_record = nullptr;
    m_owner = nullptr;
    mZoneRadius = kFlyZoneRadius;
    if (CMapMgr::Get())
        mZoneId = scene.CalcZoneId(RecordOf<TScanAeSkillFly>(params).pos);
}

int32_t CScanAeSkillFly::onFindObj(const std::shared_ptr<CObject>& object) {
    if (!object)
        return ScanRet_Continue;
    // A zone's list holds one kind of thing: after one that is no creature, the rest of it are none either. The
    // bullets of a crowded fight would otherwise each walk all the others round them.
    if (!object->IsCreature())
        return ScanRet_Break;
    if (!m_record) {
        m_record = &RecordOf<TScanAeSkillFly>(mParams);
        m_owner = m_record->me ? m_record->me->GetOwner() : nullptr;
    }
    TScanAeSkillFly& record = *m_record;
    CCreature* const owner = m_owner;
    if (!owner)
        return ScanRet_Return;
    auto& creature = static_cast<CCreature&>(*object);
    if (!owner->isEnemy(creature.GetOwner()) || creature.IsDie())
        return ScanRet_Continue;
    const float distance = FixedMath::ToFloat(record.me->GetPos().Distance(creature.GetPos()));
    // Touching the edge counts as a hit. The first enemy met within range is taken, which need not
    // be the nearest.
    if (distance - static_cast<float>(record.Radians) <= 0.0f) {
        record.target = object;
        return ScanRet_Return;
    }
    return ScanRet_Continue;
}

void CScanAeSkillBarrier::init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                               std::shared_ptr<TScanOpr> params) {
    CScanOpr::init(scene, zoneId, zoneRadius, scanPlayer, params);
    const TScanAeSkillBarrier& record = RecordOf<TScanAeSkillBarrier>(params);
    if (CMapMgr::Get()) {
        mZoneRadius = static_cast<int32_t>(record.radius / static_cast<float>(kZoneSize)) + 1;
        mZoneId = scene.CalcZoneId(record.pos);
    }
    pos1 = record.pos1;
    pos2 = record.pos2;
    pos3 = record.pos3;
    pos4 = record.pos4;
}

// Friend and foe are not told apart here: every living creature inside is collected except
// monsters of camp 0. For a triangle the fourth corner is ignored.
int32_t CScanAeSkillBarrier::onFindObj(const std::shared_ptr<CObject>& object) {
    const std::shared_ptr<CCreature> creature = AsCreature(object);
    if (!creature || creature->IsDie())
        return ScanRet_Continue;
    TScanAeSkillBarrier& record = RecordOf<TScanAeSkillBarrier>(mParams);
    const Vector2d t = creature->GetPos();
    const bool inside = KavoGame::CAlgo::isContain(pos1, pos2, pos3, t) ||
                        (!record.isTriangle && KavoGame::CAlgo::isContain(pos2, pos3, pos4, t));
    if (!inside || (creature->IsMonster() && creature->getCampId() == 0))
        return ScanRet_Continue;
    if (record.targets)
        record.targets->push_back(creature);
    return ScanRet_Continue;
}

// One instance per kind holds the state of the running scan, so a scan must finish before another
// of the same kind is started.
void CScanMgr::Init() {
    m_scanOprs[static_cast<size_t>(ScanMgrEnum::ScanAeSkill)] = std::make_shared<CScanAeSkill>();
    m_scanOprs[static_cast<size_t>(ScanMgrEnum::ScanEnemy)] = std::make_shared<CScanEnemy>();
    m_scanOprs[static_cast<size_t>(ScanMgrEnum::ScanAeSkillFly)] = std::make_shared<CScanAeSkillFly>();
    m_scanOprs[static_cast<size_t>(ScanMgrEnum::ScanAeSkillBarrier)] = std::make_shared<CScanAeSkillBarrier>();
}

// Throws for a kind outside the table and for an empty slot, so callers need no null check.
CScanOpr& CScanMgr::GetScanOpr(ScanMgrEnum kind) const {
    const auto index = static_cast<size_t>(kind);
    if (index >= m_scanOprs.size() || !m_scanOprs[index])
        throw Error("no scan operation of kind " + std::to_string(static_cast<int32_t>(kind)));
    return *m_scanOprs[index];
}

// Replacing an operation releases the manager's hold on the old one, and a reference from
// GetScanOpr does not keep it alive. A null operation is accepted and makes GetScanOpr throw for
// that kind.
void CScanMgr::SetScanOpr(ScanMgrEnum kind, std::shared_ptr<CScanOpr> operation) {
    const auto index = static_cast<size_t>(kind);
    if (index >= m_scanOprs.size())
        throw RangeError("no scan of kind " + std::to_string(static_cast<int32_t>(kind)));
    m_scanOprs[index] = std::move(operation);
}

}  // namespace kavo
