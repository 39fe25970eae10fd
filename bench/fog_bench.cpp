/*
 * Sets the cost of two fog masks beside that of writing a texture of the same size pixel by pixel.
 * PlainPass provides the yardstick for both sizes, FogMask800 rebuilds the world map's mask from
 * the shared fog state, and FogBlur513x321 blurs a buffer of floats for the diamond grid. Each fog
 * time is to be read against the plain one with the same size in its name.
 */
#include <benchmark/benchmark.h>

#include "map/world/rhombus_grid_fog.h"
#include "map/world/world_map_fog.h"
#include "map/world/world_map_fog_state.h"
#include "platform/engine/node.h"
#include "support.h"

namespace kavo {
namespace {

/// The yardstick: every pixel of a texture written once through the texture's own pixel call.
void PlainPass(benchmark::State& state, int32_t width, int32_t height) {
    bench::StartEngine();
    const Ref<engine::Texture> texture = engine::Create<engine::Texture>(width, height);
    float alpha = 0;
    for (auto _ : state) {
        // Alternates between 1 and 0, so no pass repeats the values of the one before.
        alpha = 1 - alpha;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                texture->SetPixel(x, y, Color(0, 0, 0, alpha));
        benchmark::DoNotOptimize(texture->Version());
    }
    engine::DestroyNow(texture);
}

void FogPlain800(benchmark::State& state) {
    PlainPass(state, WorldMapFog::TextureWidth, WorldMapFog::TextureHeight);
}
BENCHMARK(FogPlain800)->Name("Fog/plain_800")->Unit(benchmark::kMicrosecond);

/// The world-map fog's mask rebuilt from a half-cleared fog state and uploaded.
void FogMask800(benchmark::State& state) {
    bench::StartEngine();
    const Ref<Node> node = Node::Create("fog");
    const Ref<WorldMapFog> fog = node->AddComponent<WorldMapFog>();
    WorldMapFogState& fog_state = WorldMapFogState::Instance();
    // Taking every second index puts each changed cell next to an untouched one in index order,
    // instead of making one large even patch.
    for (int32_t index = 0; index < WorldMapFog::WidthCellNum * WorldMapFog::HeightCellNum; index += 2)
        fog_state.SetBufferByMapIndex(index, false);
    for (auto _ : state) {
        fog->RebuildMask();
        benchmark::DoNotOptimize(fog->m_mask_tex->Version());
    }
    engine::DestroyNow(node);
}
BENCHMARK(FogMask800)->Name("Fog/mask_800")->Unit(benchmark::kMicrosecond);

void FogPlain513x321(benchmark::State& state) {
    PlainPass(state, RhombusGridFog::TextureWidth, RhombusGridFog::TextureHeight);
}
BENCHMARK(FogPlain513x321)->Name("Fog/plain_513x321")->Unit(benchmark::kMicrosecond);

/// One blur pass of the diamond fog's mask, over a buffer with painted cells.
void FogBlur513x321(benchmark::State& state) {
    std::vector<float> alphas(static_cast<size_t>(RhombusGridFog::TextureWidth) * RhombusGridFog::TextureHeight, 1);
    // Paints 45 by 30 cells, 1,350 in all, with 0 into a buffer of ones, so the blur has edges to
    // work on.
    for (int32_t x = 0; x < 90; x += 2)
        for (int32_t y = 0; y < 90; y += 3)
            RhombusGridFog::SetGridAlpha(alphas, x, y, 0);
    const std::vector<float> painted = alphas;
    for (auto _ : state) {
        // The blur changes the buffer in place, so another pass would start from softened values.
        // Restoring the painted copy off the clock gives every pass the same input without timing
        // the copy.
        state.PauseTiming();
        alphas = painted;
        state.ResumeTiming();
        RhombusGridFog::BlurVisibility(alphas);
        benchmark::DoNotOptimize(alphas.data());
    }
}
BENCHMARK(FogBlur513x321)->Name("Fog/blur_513x321")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavo
