/*
 * Measures setting a thousand-character text on a rich text control and getting its quads. One run
 * uses tags and an outline, the other the same letters with neither, so their difference covers
 * both features together.
 */
#include <benchmark/benchmark.h>

#include "fight/ui/rich_text/ui_rich_text.h"
#include "platform/canvas/canvas.h"
#include "support.h"

namespace kavo {
namespace {

constexpr int32_t kCharacters = 1000;
/// Pairs of tags, each around ten characters.
constexpr int32_t kTagPairs = 25;
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPairs = {{
    {"<c=ff8800>", "</c>"},
    {"<u>", "</u>"},
    {"<b>", "</b>"},
    {"<p=link>", "</p>"},
    {"<c=ff000000ff00>", "</c>"},
}};

char Letter(int32_t index) {
    // Each stretch of 40 is 39 letters and a space, which gives the layout places to break lines.
    // Index 27 is 'b', index 39 a space.
    return index % 40 == 39 ? ' ' : static_cast<char>('a' + index % 26);
}

std::string Plain() {
    std::string text;
    for (int32_t i = 0; i < kCharacters; ++i)
        text += Letter(i);
    return text;
}

/// The same characters, with a pair of tags around ten of every forty.
std::string Marked() {
    std::string text;
    for (int32_t i = 0; i < kCharacters; ++i) {
        // One pair of tags belongs to each stretch of 40, and the five kinds take turns: stretch 6
        // gets the underline pair.
        const int32_t pair = i / 40;
        const auto& [open, close] = kPairs[static_cast<size_t>(pair) % kPairs.size()];
        // Opens before character 10 and closes after character 19, so ten characters lie inside.
        if (pair < kTagPairs && i % 40 == 10)
            text += open;
        text += Letter(i);
        if (pair < kTagPairs && i % 40 == 19)
            text += close;
    }
    return text;
}

/// Lays the text out and builds its mesh, as a new text does in a frame.
void Build(benchmark::State& state, const std::string& text, bool outline) {
    bench::StartEngine();
    const Ref<Node> root = Node::Create("canvas");
    root->AddComponent<canvas::Canvas>();
    const Ref<KavoGame::UIRichText> rich = Node::Create("text", root)->AddComponent<KavoGame::UIRichText>();
    rich->GetRectTransform()->SetSizeDelta({600, 400});
    rich->SetFont(widgets::BuiltinFont("Arial.ttf"));
    // The size in bytes counts the tags too, so the limit is never below the visible characters.
    rich->SetMaxChars(static_cast<int32_t>(text.size()));
    rich->SetIsNeedOutLine(outline);
    for (auto _ : state) {
        rich->SetText(text);
        benchmark::DoNotOptimize(rich->GetGeometry().Quads().data());
    }
    // Four vertices to a quad.
    state.counters["vertices"] = static_cast<double>(rich->GetGeometry().Quads().size()) * 4;
    state.counters["lines"] = static_cast<double>(rich->Lines().size());
    engine::DestroyNow(root);
}

void RichTextBuild(benchmark::State& state) {
    Build(state, Marked(), true);
}

void RichTextPlain(benchmark::State& state) {
    Build(state, Plain(), false);
}

BENCHMARK(RichTextBuild)->Name("RichText/build")->Unit(benchmark::kMicrosecond);
BENCHMARK(RichTextPlain)->Name("RichText/plain")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
