/*
 * Works out where a team's creatures stand, creates them and puts them on the map. AdjustTeamInput
 * turns troop counts into rows per type, and CreateTeamLayout turns those rows into one offset per
 * creature for marching and one for attacking. CreatureEnterMap comes after that, since it walks
 * the creatures CreateTeamLayout has made. All the dictionaries are keyed by the id that
 * CreateCreature generates. Offsets are whole grid steps until the end of CreateTeamLayout, where
 * they are scaled to world units.
 */
#include <cmath>

#include "base/arithmetic.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/creature_tables.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_team.h"
#include "fight/troops/slg_random.h"

namespace kavo {
namespace {

/// Monster types 7 to 10 are hero, rider, fighter and ranger.
constexpr int32_t kFirstTroopMonsterType = 7;
/// Entry points are blurred by up to this much on both axes.
constexpr float kEntryJitter = 0.001f;

/// One troop type while the formation is counted: rows as a real number, and the count of each of its monster rows.
struct Counting {
    SlgCreatureType type;
    float rows = 0;
    // The rows before they are fitted to MaxRowCount; rows divided by this is the share of the
    // creatures that is kept.
    float unscaled = 0;
    OrderedMap<int32_t, int32_t> ids;
};

}  // namespace

SlgCreatureType CTeam::GetCreatureType(int32_t id) {
    // Type 7 becomes 0 and type 10 becomes 3, so the enum must keep the table's order. An id
    // without a row counts as a fighter.
    const KavoGame::MonsterCSV* row = CreatureTables::Monster(id);
    return row ? static_cast<SlgCreatureType>(WrappingSubtract(row->Type, kFirstTroopMonsterType))
               : SlgCreatureType::Fighter;
}

CTeam::TypeRows CTeam::AdjustTeamInput(const SlgTeamInput& input) {
    TypeRows result{{SlgCreatureType::Hero, 1, std::deque<int32_t>{input.HeroId}}};
    std::vector<Counting> counts;
    for (const auto& [id, num] : input.SlgCreatureIdNumDic) {
        const SlgCreatureType type = GetCreatureType(id);
        auto found = std::ranges::find(counts, type, &Counting::type);
        if (found == counts.end())
            found = counts.insert(counts.end(), Counting{type});
        // Fractions are added per type and rounded up only afterwards, so ids of one type share
        // rows: at five columns, 2 and 2 creatures make 0.8 and need one row, not two.
        found->rows += static_cast<float>(num) / MaxColumnCount;
        found->ids[id] = WrappingAdd(found->ids.Get(id), num);
    }
    float total = 0;
    for (Counting& count : counts) {
        count.rows = std::ceil(count.rows);
        count.unscaled = count.rows;
        total += count.rows;
    }
    if (total > MaxRowCount) {
        float scaled = 0;
        for (Counting& count : counts) {
            // Rounding each type by itself can miss the limit. With a limit of 4, three types of 5
            // rows scale to 1.33 each, round to 1 and sum to 3; the correction below then gives
            // the first of them the fourth row.
            count.rows = static_cast<float>(Truncate(static_cast<float>(MaxRowCount) / total * count.rows + 0.5f));
            scaled += count.rows;
        }
        Counting* largest = nullptr;
        float most = 0;
        // The strict comparison lets the first type win a tie.
        for (Counting& count : counts)
            if (count.rows > most) {
                most = count.rows;
                largest = &count;
            }
        // Every type has been rounded down to no row; the riders, if there are any, take the
        // correction.
        if (!largest) {
            const auto rider = std::ranges::find(counts, SlgCreatureType::Rider, &Counting::type);
            largest = rider == counts.end() ? nullptr : &*rider;
        }
        if (largest && scaled > MaxRowCount)
            largest->rows -= 1;
        else if (largest && scaled < MaxRowCount)
            largest->rows += 1;
    }
    for (const Counting& count : counts) {
        // A counted id of the hero type finds the hero's entry here and replaces its ids, while
        // the row count stays 1.
        auto entry = std::ranges::find(result, count.type, &Rows::type);
        if (entry == result.end())
            entry = result.insert(result.end(), Rows{count.type, Truncate(count.rows), std::nullopt});
        std::deque<int32_t> ids;
        // The number of places in the type's rows. Negative rows are raised to 0 first, because
        // converting a negative float to an unsigned type is undefined.
        const auto most = static_cast<size_t>(std::max(0.0f, count.rows) * MaxColumnCount);
        // Each id keeps its share of the type: 12 creatures in a type cut from 4 rows to 2 give
        // 6.5 after the added half, so 6 are placed. Earlier ids are served first, and the limit
        // cuts off the later ones.
        for (const auto& [id, num] : count.ids) {
            // A type counted only with zeros has no rows to share out.
            const int32_t n =
                count.unscaled == 0 ? 0 : Truncate(count.rows / count.unscaled * static_cast<float>(num) + 0.5f);
            for (int32_t i = 0; i < n && ids.size() < most; ++i)
                ids.push_back(id);
            if (ids.size() >= most)
                break;
        }
        entry->ids = std::move(ids);
    }
    return result;
}

void CTeam::CreateTeamLayout(const TypeRows& map) {
    int32_t formationRows = 0;
    const auto hero = std::ranges::find(map, SlgCreatureType::Hero, &Rows::type);
    if (hero != map.end() && hero->ids && !hero->ids->empty()) {
        CreateCreature(Vector3(0), hero->ids->front(), SlgCreatureType::Hero);
        formationRows = 1;
    }
    // Rows are stacked behind the hero at -1, -2 and so on; z runs on from one type to the next,
    // so the loop order below is the order from front to back.
    float z = -1;
    for (const SlgCreatureType type : {SlgCreatureType::Rider, SlgCreatureType::Fighter, SlgCreatureType::Ranger}) {
        const auto entry = std::ranges::find(map, type, &Rows::type);
        if (entry == map.end() || entry->rows <= 0)
            continue;
        const int32_t rows = entry->rows;
        std::deque<int32_t> ids = entry->ids.value_or(std::deque<int32_t>{});
        std::vector<int32_t> sizes(static_cast<size_t>(rows), 0);
        int32_t left = CountOf(ids);
        for (int32_t& size : sizes) {
            size = std::min(MaxColumnCount, left);
            left -= size;
        }
        // The last row borrows from those before it until no row is more than one longer than it.
        const int32_t last = rows - 1;
        int32_t j = rows - 2;
        // At five columns, 11 creatures first fill rows of 5, 5 and 1; borrowing turns them into
        // 5, 4, 2 and then 4, 4, 3. With a single row j starts at -1 and nothing is moved.
        while (j >= 0 && sizes[0] - sizes[static_cast<size_t>(last)] > 1) {
            ++sizes[static_cast<size_t>(last)];
            --sizes[static_cast<size_t>(j)];
            if (--j < 0)
                j = rows - 2;
        }
        const int32_t widest = *std::ranges::max_element(sizes);
        const auto span = static_cast<float>(std::max({widest, rows, 1}));
        // The range grows with each type laid out; a span of 5 adds 0.004.
        mAttackRange += (span - 1) * 0.001f;
        m_teamRadius = std::max(ColumnInterval, RowInterval) * span * PointScale * 0.5f;
        for (const int32_t size : sizes) {
            if (ids.empty())
                break;
            const auto place = [&](float x) {
                if (ids.empty())
                    return;
                CreateCreature(Vector3(x, 0, z), ids.front(), type);
                ids.pop_front();
            };
            const bool odd = size % 2 != 0;
            if (odd)
                place(0);
            for (int32_t m = 1; m <= size / 2; ++m) {
                // An odd row has a creature at 0 and pairs at 1, 2 and so on; an even row has
                // pairs at 0.5, 1.5 and so on, so both are centred.
                const float x = odd ? static_cast<float>(m) : static_cast<float>(m) - 0.5f;
                place(x);
                place(-x);
            }
            ++formationRows;
            z -= 1;
        }
    }

    std::vector<int64_t> firstRow;
    // The exact comparison with -1 holds only because the offsets are still unscaled whole steps.
    // For the attack, everyone but the hero moves one row forward, which brings the first row
    // level with the hero.
    for (const auto& [id, offset] : mTeamLayoutDic) {
        if (offset.z == -1)
            firstRow.push_back(id);
        const bool isHero = mHeroCreature && mHeroCreature->GetId() == id;
        mTeamAttackLayoutDic.Set(id, isHero ? offset : offset + Vector3(0, 0, 1));
    }
    // The first row steps out beside the hero.
    const bool even = firstRow.size() % 2 == 0;
    for (const int64_t id : firstRow) {
        Vector3& offset = mTeamAttackLayoutDic.At(id);
        // Both cases free the hero's place at x 0: an odd row at 0, 1, -1 moves to 1, 2, -2, and
        // an even one at 0.5, -0.5 moves to 1, -1.
        const float spread = even ? 0.5f : 1.0f;
        offset.x += offset.x >= 0 ? spread : -spread;
    }
    // Whole rows: an even count leaves the middle between two rows uncounted.
    const int32_t middleRow = (formationRows - 1) / 2;
    // Moves the middle row onto the team's position: five rows at 0 to -4 are shifted by 2 and end
    // up at 2 to -2.
    const Vector3 shift(0, 0, static_cast<float>(middleRow));
    const Vector3 march(ColumnInterval * PointScale, 0, RowInterval * PointScale);
    const Vector3 attack(AttackColumnInterval * PointScale, 0, AttackRowInterval * PointScale);
    for (auto& [id, offset] : mTeamLayoutDic)
        offset = (offset + shift) * march;
    for (auto& [id, offset] : mTeamAttackLayoutDic)
        offset = (offset + shift) * attack;
}

void CTeam::CreateCreature(Vector3 offset, int32_t monsterID, SlgCreatureType type) {
    const int64_t id = GenerateCID();
    mTeamLayoutDic.Set(id, offset);
    mMonsterIdDic.Set(id, monsterID);
    // The creature gets a weak pointer to its team, which is empty unless a shared pointer already
    // owns the team, so this cannot run from the constructor.
    auto creature = std::make_shared<CSlgCreature>(weak_from_this(), id, monsterID, type);
    mSlgCreatureDic.Set(id, creature);
    // CreateTeamLayout later compares ids with this creature to leave the hero in place.
    if (type == SlgCreatureType::Hero)
        mHeroCreature = creature;
}

void CTeam::CreatureEnterMap(SlgTeamInput& input) {
    // Fixed before the loop, because the queue shrinks as creatures take their points. Creatures
    // left without a point start on their own slot but are still held back like the others.
    const bool entering = input.CreatruePos && !input.CreatruePos->empty();
    if (entering) {
        mEnterPointIdDic.emplace();
        mUniqueMovIdSet.emplace();
    }
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    for (const auto& [id, creature] : mSlgCreatureDic) {
        const Vector3* offset = mTeamLayoutDic.Find(id);
        if (!offset)
            continue;
        const Vector3 slot = SlotPosition(*offset);
        Vector3 start = slot;
        Quaternion facing = mTeamDir;
        Vector3 entry = slot;
        if (entering && !input.CreatruePos->empty()) {
            const float x = SlgRandom::Range(-kEntryJitter, kEntryJitter);
            const float y = SlgRandom::Range(-kEntryJitter, kEntryJitter);
            // The unblurred point is kept as the entry, so creatures sharing it fall into one
            // group below; only the starting position is blurred.
            entry = input.CreatruePos->front();
            input.CreatruePos->pop_front();
            start = entry + Vector3(x, 0, y);
            facing = LookRotation(slot - start);
        }
        if (entering) {
            auto& points = *mEnterPointIdDic;
            // Exact comparison is enough, since entries are copied and never computed.
            auto point = std::ranges::find_if(points, [&](const auto& each) { return each.first == entry; });
            if (point == points.end())
                point = points.insert(points.end(), {entry, {}});
            point->second.push_back(id);
        }
        creature->SetPos(PosToVec2d(start));
        creature->SetSlgCreatureDir(facing);
        // A creature that comes in through an entry point waits until the gathering releases it;
        // one placed straight on its slot may move at once.
        creature->CanMove(!entering);
        if (map)
            map->Enter(creature);
    }
}

}  // namespace kavo
