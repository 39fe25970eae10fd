/*
 * Divides the map into a grid of square zones that hold objects, and answers questions of place on
 * it: what stands near a zone, whether a point can be entered, and where a free point lies. Scan
 * turns a zone and a radius into a rectangle of zones and hands the objects found there to the
 * operation of the given kind, whose answers steer the walk. The walking checks ask the barriers
 * first and the static blocks after them, and both position finders test their candidates with the
 * one-point IsCanGo.
 */
#include "base/logic/c_algo.h"
#include "fight/ai/skills/c_scan_mgr.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_map.h"
#include "fight/core/debuger.h"
#include "fight/core/logic_prelude.h"
#include "fight/sync/game_server_manager.h"

namespace kavo {

namespace {

constexpr int64_t kZoneSide = 10;
constexpr int32_t kRandomTries = 10;
constexpr int32_t kRandTagX = 510;
constexpr int32_t kRandTagY = 512;
// Far beyond any level; keeps the square's side within an int.
constexpr int32_t kMaxRandomDepth = 1 << 24;

}  // namespace

void CZone::OnObjectEnter(const std::shared_ptr<CObject>& object) {
    mLstObjects[object->GetClassId()].push_back(object);
    ++m_count;
}

void CZone::OnObjectLeave(const CObject& object) {
    ObjectList& list = mLstObjects[object.GetClassId()];
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.get() == &object; });
    // An object that is not in the list, because it left before or never entered, changes nothing,
    // so the count stays equal to the number of entries.
    if (found == list.end())
        return;
    list.erase(found);
    --m_count;
}

int32_t CMap::CalcZoneId(int64_t x, int64_t y) const {
    // The raw fixed-point value is divided before it becomes a whole number. With a grid 20 zones
    // wide, x 32 and y 12 give column 3 and row 1, so zone 3 + 1 * 20 = 23. Nothing is clamped
    // here; GetZone and FindZone refuse ids outside the grid.
    const int32_t column = FixedMath::ToInt(Fixed::FromRaw(x / kZoneSide));
    const int32_t row = FixedMath::ToInt(Fixed::FromRaw(y / kZoneSide));
    return WrappingAdd(column, WrappingMultiply(row, m_ZoneInfo.m_Width));
}

CZone* CMap::GetZone(int32_t zoneId, bool /*create*/) {
    if (zoneId < 0 || zoneId >= m_ZoneInfo.m_Size) {
        KavoGame::Debuger::LogError("CMap", "超出范围的zoneId：{0}", {zoneId});
        return nullptr;
    }
    // The grid's zones lie side by side, so that a scan's neighbours share cache lines.
    if (std::cmp_less(m_Zone.size(), m_ZoneInfo.m_Size))
        m_Zone.resize(static_cast<size_t>(m_ZoneInfo.m_Size));
    return &m_Zone[static_cast<size_t>(zoneId)];
}

// Looks up without making the grid: before GetZone has made it, the answer is null, which Scan
// treats like an empty zone.
CZone* CMap::FindZone(int32_t zoneId) {
    if (zoneId < 0 || std::cmp_greater_equal(zoneId, m_Zone.size()))
        return nullptr;
    return &m_Zone[static_cast<size_t>(zoneId)];
}

bool CMap::GetRectInRadius(Vector4& rect, int32_t depth, int32_t zoneId) const {
    // Before the scene is created there is no grid to divide by.
    if (m_ZoneInfo.m_Width <= 0) {
        rect = Vector4(0);
        return true;
    }
    // The rectangle holds first column, first row, last column and last row, all inclusive. In a
    // grid of 20 by 15, zone 23 is column 3, row 1; a depth of 2 gives columns 1 to 5 and rows 0
    // to 3, the row -1 being cut to 0.
    const int32_t column = zoneId % m_ZoneInfo.m_Width;
    const int32_t row = zoneId / m_ZoneInfo.m_Width;
    // A negative depth counts as 0, which leaves the zone alone.
    const int32_t d = std::max(depth, 0);
    int32_t lastColumn = WrappingAdd(column, d);
    int32_t lastRow = WrappingAdd(row, d);
    if (lastColumn >= m_ZoneInfo.m_Width)
        lastColumn = m_ZoneInfo.m_Width - 1;
    if (lastRow >= m_ZoneInfo.m_Height)
        lastRow = m_ZoneInfo.m_Height - 1;
    rect = Vector4(static_cast<float>(std::max(WrappingSubtract(column, d), 0)),
                   static_cast<float>(std::max(WrappingSubtract(row, d), 0)), static_cast<float>(lastColumn),
                   static_cast<float>(lastRow));
    return true;
}

bool CMap::Scan(ScanMgrEnum kind, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                const std::shared_ptr<TScanOpr>& params) {
    CScanMgr* manager = CScanMgr::Instance();
    if (!manager)
        throw Error("the scan manager is not running");
    CScanOpr& operation = manager->GetScanOpr(kind);
    operation.init(*this, zoneId, zoneRadius, scanPlayer, params);
    // An operation that declines here ends the scan as a success, and its onAfterScan is not
    // called.
    if (!operation.onBeforeScan())
        return true;
    Vector4 rect;
    // Radius and zone are read back from the operation and not from the arguments, so values it
    // changed in init or onBeforeScan take effect.
    GetRectInRadius(rect, operation.mZoneRadius, operation.mZoneId);
    const auto first_column = static_cast<int32_t>(rect.x);
    const auto first_row = static_cast<int32_t>(rect.y);
    const auto last_column = static_cast<int32_t>(rect.z);
    const auto last_row = static_cast<int32_t>(rect.w);
    bool over = false;
    for (int32_t row = first_row; row <= last_row && !over; ++row) {
        for (int32_t column = first_column; column <= last_column && !over; ++column) {
            const int32_t id = column + row * m_ZoneInfo.m_Width;
            if (!operation.onIsNeedScan(id))
                continue;
            const CZone* zone = FindZone(id);
            if (!zone || zone->IsEmpty())
                continue;
            // A scan only reads the scene, so the zone's lists stand still while it walks them.
            for (auto things = zone->Objects().begin(); things != zone->Objects().end(); ++things) {
                for (const std::shared_ptr<CObject>& object : things->second) {
                    // Answer 1 leaves the rest of this class's list; answer 2 does so too and
                    // keeps further zones from being visited.
                    const int32_t answer = operation.onFindObj(object);
                    if (answer == 1)
                        break;
                    if (answer == 2) {
                        over = true;
                        break;
                    }
                }
            }
        }
    }
    return operation.onAfterScan();
}

std::shared_ptr<CCreature> CMap::ScanEnemy(CCreature& creature, Fixed radius) {
    if (!m_scanEnemy)
        m_scanEnemy = std::make_shared<TScanEnemy>();
    // One parameter object serves every search of this map, so it is cleared first; a search
    // started inside another would overwrite the outer one's data.
    m_scanEnemy->Clear();
    m_scanEnemy->me = std::static_pointer_cast<CObject>(creature.shared_from_this());
    m_scanEnemy->radius = radius;
    const std::shared_ptr<CMap> current = CMapMgr::Get();
    if (!current)
        return nullptr;
    const int32_t zone = current->CalcZoneId(creature.GetPos());
    current->Scan(ScanMgrEnum::ScanEnemy, zone, FixedMath::ToInt(radius), false, m_scanEnemy);
    // The target is held weakly, so the result is null when none was found or it is already gone.
    return m_scanEnemy->target.lock();
}

bool CMap::IsCanGo(Vector2d pos) const {
    for (const std::shared_ptr<CObject>& barrier : m_listBarrier) {
        // Barriers farther off than lenDistance are skipped before the costlier shape test, so
        // lenDistance must be at least as large as the farthest point of a barrier from its
        // position.
        if (barrier->GetPos().Distance(pos) > lenDistance)
            continue;
        if (barrier->IsContain(pos))
            return false;
    }
    return !m_StaticBlock.Isblock(pos);
}

namespace {

// The barrier whose rectangle the step from `cur` enters through an edge, if any; `edge` is that edge.
const CObject* CrossedBarrier(const std::vector<std::shared_ptr<CObject>>& barriers, Fixed reach, Vector2d dir,
                              Vector2d cur, Vector2d next, Fixed distance, Vector2d& edge) {
    const Vector2d step = dir * distance;
    for (const std::shared_ptr<CObject>& barrier : barriers) {
        // Reach is measured from where the step starts and containment from where it ends, so the
        // reach has to cover a barrier's extent plus one step.
        if (barrier->GetPos().Distance(cur) > reach)
            continue;
        if (!barrier->IsContain(next))
            continue;
        // A step that ends inside but enters through no edge is not stopped by this barrier.
        if (barrier->IsCollision(cur, step, edge))
            return barrier.get();
    }
    return nullptr;
}

}  // namespace

// newDir is written only when a barrier stops the step. A static block also answers false but
// leaves newDir as the caller set it, so it needs a value beforehand.
bool CMap::IsCanGo(Vector2d dir, Vector2d cur, Vector2d next, Vector2d& newDir, Fixed distance,
                   const CObject* /*mover*/) const {
    Vector2d edge;
    if (CrossedBarrier(m_listBarrier, lenDistance, dir, cur, next, distance, edge)) {
        KavoGame::CAlgo::caclCollisionDirMove(dir, edge, newDir);
        return false;
    }
    return !m_StaticBlock.Isblock(next);
}

// Differs from the directional IsCanGo only in the helper that derives the new direction from the
// edge.
bool CMap::IsCanGoBack(Vector2d dir, Vector2d cur, Vector2d next, Vector2d& newDir, Fixed distance) const {
    Vector2d edge;
    if (CrossedBarrier(m_listBarrier, lenDistance, dir, cur, next, distance, edge)) {
        KavoGame::CAlgo::caclCollisionDir(dir, edge, newDir);
        return false;
    }
    return !m_StaticBlock.Isblock(next);
}

bool CMap::FindEmptyPos(Vector2d& pos, int32_t depth) const {
    if (IsCanGo(pos))
        return true;
    // A depth of one or less searches no ring; only the rings that exist are searched: a deeper depth, or a scene
    // not created yet, finds nothing more.
    if (depth <= 1)
        return false;
    // The point itself was tested above, so a depth of 3 searches the first two rings. Without a
    // hit, pos stays unchanged.
    const int32_t rings = std::min(depth - 1, static_cast<int32_t>(m_sPosCorrects.size()));
    for (int32_t k = 0; k < rings; ++k) {
        for (const Vector3& offset : m_sPosCorrects[static_cast<size_t>(k)]) {
            const Vector2d candidate(pos.x + FixedMath::Create(static_cast<int32_t>(offset.x)),
                                     pos.y + FixedMath::Create(static_cast<int32_t>(offset.z)));
            if (IsCanGo(candidate)) {
                pos = candidate;
                return true;
            }
        }
    }
    return false;
}

bool CMap::findRandomPos(Vector2d& pos, int32_t depth, bool fsp) const {
    if (depth > kMaxRandomDepth)
        throw RangeError("a random position's depth is beyond any level");
    const Vector2d origin = pos;
    const Fixed baseX = origin.x - FixedMath::Create(depth);
    const Fixed baseY = origin.y - FixedMath::Create(depth);
    if (depth < 1) {
        KavoGame::Debuger::LogWarning("_depth不能为0, may cause DivideByZeroException");
        // Keeps the range at 2 or more, since the draws below are taken modulo the range.
        depth = 1;
    }
    const int32_t range = WrappingMultiply(depth, 2);
    GameServerManager& server = *GameServerManager::Instance();
    for (int32_t attempt = 0; attempt < kRandomTries; ++attempt) {
        int32_t r1 = 0;
        int32_t r2 = 0;
        // With fsp the draws come from the fight's random source, otherwise from the client's own,
        // so a position that fight logic depends on needs fsp set.
        if (fsp) {
            r1 = server.GetRand(0, range, kRandTagX);
            r2 = server.GetRand(0, range, kRandTagY);
        } else {
            r1 = server.ClientRand().Next(0, range);
            r2 = server.ClientRand().Next(0, range);
        }
        // A depth of 5 gives a range of 10 and offsets of 0 to 9 from the corner, so candidates
        // lie from 5 below the origin to 4 above it; a draw of 7 lands at +2.
        pos = {baseX + FixedMath::Create(r1 % range), baseY + FixedMath::Create(r2 % range)};
        if (IsCanGo(pos))
            return true;
    }
    // pos served as the scratch candidate, so it is put back when all tries fail.
    pos = origin;
    return false;
}

}  // namespace kavo
