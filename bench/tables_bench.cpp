/*
 * Measures loading and querying the config tables, each beside a simpler baseline. Unpacking a
 * packed table is set against merely splitting the same text into cells, and table lookups against
 * the same keys in bare ordered maps. The texts are generated, and packing and filling happen
 * outside the timed loops.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/ordered_map.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/config/tables/show_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "support.h"
#include "tools/packer/table_pack.h"

namespace kavo::KavoGame {
namespace {

constexpr int32_t kUnpackRows = 20000;
constexpr int32_t kLookupRows = 1000;
constexpr int32_t kLookups = 100000;
constexpr int32_t kFirstImpact = 300000;
constexpr int32_t kFirstSkill = 3000;
constexpr int32_t kStepsPerSkill = 3;

/// An impact table of `rows` rows, about a hundred bytes each.
std::string ImpactText(int32_t rows) {
    // Three heading lines come before the rows: names, a second line of labels, and types. All of
    // them, like the rows, have 27 cells.
    std::string text =
        "Id,Name,LogicId,LogicDesc,Icon,IsCont,IsInterval,KindId,EffectId,EffectTime,Bind,IsLoop,"
        "Stand,Duration,Interval,LvValue,D1,V1,D2,V2,D3,V3,D4,V4,D5,V5,Desc\n";
    for (int32_t col = 0; col < 27; ++col)
        text += (col ? ",列" : "列") + std::to_string(col);
    text +=
        "\nint,string,int,string,string,bool,bool,int,int,int,int,bool,int,int,int,string,string,int,string,int,"
        "string,int,string,int,string,int,string\n";
    for (int32_t row = 0; row < rows; ++row)
        text += std::to_string(kFirstImpact + row) +
                ",流血,4,持续伤害,,1,1,2,330000008,1000,2,1,0,3000,500,10|20|30,伤害,15,,0,,0,,0,,0,\n";
    return text;
}

std::string StepText(int32_t rows) {
    std::string text =
        "SkillId,Name,SkillName,Step,Anim,Effect,Bind,Start,End,FlySpeed,Angle,NeedFly,Stay,Curve,"
        "MustPlay,MetalEffect\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p\n"
        "int,string,string,int,string,int,int,int,int,int,string,int,int,float,bool,int\n";
    for (int32_t row = 0; row < rows; ++row)
        text += std::to_string(kFirstSkill + row / kStepsPerSkill) + ",fly,Shot," + std::to_string(row % 4 + 1) +
                ",attack01,340000016,5,100,800,20,0_30_0,1,0,0,0,0\n";
    return text;
}

void Unpack(benchmark::State& state) {
    // A table resource finds its streaming path by the device's platform, a setting.
    bench::StartEngine();
    const std::string text = ImpactText(kUnpackRows);
    // Packed once here, so the loop times unpacking and parsing only.
    const Bytes packed = packer::PackTables({{eAC_CsvStdImpactCfg, text}});
    for (auto _ : state) {
        CsvTableMap tables;
        // A new table on each iteration, so that every load starts empty; the list must know it
        // before the packed bytes are read.
        tables.Set(eAC_CsvStdImpactCfg, CsvStdImpactCfg::CreateCSV());
        CsvListResource::SetCsvList(tables);
        benchmark::DoNotOptimize(CsvListResource().OnLoadedLogic(packed));
    }
    // Size of the text before packing, the same text that PlainCsv splits.
    state.counters["bytes"] = static_cast<double>(text.size());
}

/// The same text split into rows of cells and nothing more.
void PlainCsv(benchmark::State& state) {
    const std::string text = ImpactText(kUnpackRows);
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        size_t start = 0;
        while (start < text.size()) {
            // Each line, the last one included, ends in a newline. The loop depends on that:
            // without it, end would be npos and start would wrap to zero.
            const size_t end = text.find('\n', start);
            std::vector<std::string>& cells = rows.emplace_back();
            for (size_t cell = start;;) {
                const size_t comma = text.find(',', cell);
                // No further comma, or one beyond this line's end, means that this is the last
                // cell. It is stored even if empty, as the final cell of every impact row is.
                if (comma == std::string::npos || comma > end) {
                    cells.emplace_back(text.substr(cell, end - cell));
                    break;
                }
                cells.emplace_back(text.substr(cell, comma - cell));
                cell = comma + 1;
            }
            start = end + 1;
        }
        benchmark::DoNotOptimize(rows.data());
    }
}

int32_t LookupKey(int32_t i, int32_t first, int32_t count) {
    // Scatters the keys in a repeatable way, so that neighbouring lookups don't hit neighbouring
    // rows: i = 2 of 1,000 gives 15838 % 1000 = 838, key 300838. The result stays in [first, first
    // + count), and count must not be zero.
    return first + static_cast<int32_t>((static_cast<uint32_t>(i) * 7919u) % static_cast<uint32_t>(count));
}

void Lookup(benchmark::State& state) {
    CsvStdImpactCfg impacts;
    impacts.Load(BytesView(ImpactText(kLookupRows)));
    CsvSkillShowStepCfg steps;
    steps.Load(BytesView(StepText(kLookupRows)));
    // 1,000 / 3 gives 333 skills with three steps each. The odd last row belongs to skill 3333,
    // which the keys never reach.
    const int32_t skills = kLookupRows / kStepsPerSkill;
    for (auto _ : state)
        for (int32_t i = 0; i < kLookups; i += 2) {
            benchmark::DoNotOptimize(impacts.GetImpactInfo(LookupKey(i, kFirstImpact, kLookupRows)));
            benchmark::DoNotOptimize(steps.GetStep(LookupKey(i, kFirstSkill, skills)).size());
        }
}

// The baseline for Lookup: maps with as many entries as that function has keys to ask for, queried
// in the same order but without the table classes around them.
void OrderedMapLookup(benchmark::State& state) {
    OrderedMap<int32_t, int32_t> impacts;
    for (int32_t row = 0; row < kLookupRows; ++row)
        impacts.Set(kFirstImpact + row, row);
    OrderedMap<int32_t, int32_t> skills;
    const int32_t skill_count = kLookupRows / kStepsPerSkill;
    for (int32_t skill = 0; skill < skill_count; ++skill)
        skills.Set(kFirstSkill + skill, skill);
    for (auto _ : state)
        for (int32_t i = 0; i < kLookups; i += 2) {
            benchmark::DoNotOptimize(impacts.Find(LookupKey(i, kFirstImpact, kLookupRows)));
            benchmark::DoNotOptimize(skills.Find(LookupKey(i, kFirstSkill, skill_count)));
        }
}

BENCHMARK(Unpack)->Name("CsvTables/unpack")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCsv)->Name("CsvTables/plain_csv")->Unit(benchmark::kMillisecond);
BENCHMARK(Lookup)->Name("CsvTables/lookup")->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderedMapLookup)->Name("CsvTables/ordered_map_lookup")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo::KavoGame
