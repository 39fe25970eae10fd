/*
 * Compares two text paths on the same load of 500 texts: canvas text components in one benchmark,
 * the widgets' label in the other. Each iteration switches every text to the other of two strings,
 * so no round can get by with the geometry of the one before, and has the geometry built inside
 * the timed loop. The glyph counters let the two times be set against the amount of work done.
 */
#include <benchmark/benchmark.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/mesh_graphic.h"
#include "platform/canvas/text.h"
#include "platform/widgets/label.h"
#include "support.h"

namespace kavo {
namespace {

constexpr int32_t kTexts = 500;
/// Two texts of 20 characters, swapped so that every one changes in each round.
constexpr std::array<const char*, 2> kWords = {"TwentyCharactersOkay", "AnotherTwentyLetters"};

/// Sets every text anew and has the canvas rebuild them.
void CanvasRebuild(benchmark::State& state) {
    bench::StartEngine();
    const Ref<Node> root = Node::Create("canvas");
    root->AddComponent<canvas::Canvas>();
    std::vector<Ref<canvas::Text>> texts;
    for (int32_t i = 0; i < kTexts; ++i) {
        texts.push_back(Node::Create("text", root)->AddComponent<canvas::Text>());
        texts.back()->GetRectTransform()->SetSizeDelta({400, 40});
    }
    size_t round = 0;
    for (auto _ : state) {
        for (const Ref<canvas::Text> text : texts)
            text->SetText(kWords[round % 2]);
        canvas::RebuildGraphics();
        ++round;
    }
    // Counting the first text is enough, because all of them carry the same string at this point.
    state.counters["glyphs"] = static_cast<double>(texts.front()->GetGeometry().Quads().size()) * kTexts;
    engine::DestroyNow(root);
}

/// The same glyphs, laid out and built by the widgets' own label.
void LabelLayout(benchmark::State& state) {
    bench::StartEngine();
    const Ref<Node> root = Node::Create("labels");
    std::vector<Ref<widgets::Label>> labels;
    for (int32_t i = 0; i < kTexts; ++i) {
        labels.push_back(Node::Create("label", root)->AddComponent<widgets::Label>());
        labels.back()->SetSize(400, 40);
        labels.back()->SetFontSize(14);
    }
    size_t round = 0;
    for (auto _ : state) {
        for (const Ref<widgets::Label> label : labels) {
            label->SetText(kWords[round % 2]);
            // Called for its effect: asking for the geometry here keeps the layout inside the
            // measured time, even if SetText puts it off.
            label->GetGeometry();
        }
        ++round;
    }
    state.counters["glyphs"] = static_cast<double>(labels.front()->GetGeometry().Quads().size()) * kTexts;
    engine::DestroyNow(root);
}

BENCHMARK(CanvasRebuild)->Name("Canvas/rebuild")->Unit(benchmark::kMicrosecond);
BENCHMARK(LabelLayout)->Name("Canvas/label_layout")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
