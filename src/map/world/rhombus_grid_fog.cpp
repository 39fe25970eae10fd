/*
 * Paints a fog mask for a grid of rhombus cells on a worker thread and uploads it as a texture on
 * the engine's update. Callers store cell alphas in a map and wake the worker, which draws the
 * cells into m_buffer, blurs a copy in m_buffer1 and raises a flag; OnUpdate uploads that copy and
 * allows the next pass. One lock guards the cell map and the flags, another the two buffers, and
 * they are never held together, so their order cannot cause a deadlock. Reset raises a generation
 * number so that a pass already running is not shown.
 */
#include "map/world/rhombus_grid_fog.h"

#include <cmath>

#include "base/arithmetic.h"
#include "map/world/world_map_fog.h"

namespace kavo {
namespace {

// The cast comes before the multiplication, so the product is computed as size_t.
constexpr size_t kPixels = static_cast<size_t>(RhombusGridFog::TextureWidth) * RhombusGridFog::TextureHeight;
constexpr float kGradualSpread = -0.4f;

int32_t Round(float value) {
    return RoundToInt(value);
}

// Maps a negative coordinate above 100, so that a key has no signs to deal with: -5 becomes 105.
int32_t EncodePart(int32_t v) {
    return v >= 0 ? v : WrappingSubtract(100, v);
}

}  // namespace

RhombusGridFog::RhombusGridFog() = default;

RhombusGridFog::~RhombusGridFog() = default;

// Packs a cell into one number: (-5, 7) becomes 105 * 10000 + 7 = 1050007. Coordinates above 100
// share their codes with negative ones, 105 with -5, so only values up to 100 come back unchanged
// from DecodeCellKey.
int32_t RhombusGridFog::CellKey(int32_t x, int32_t y) {
    // Wraps for cells far off the grid, which no texture pixel has, rather than overflow.
    return WrappingAdd(WrappingMultiply(EncodePart(x), 10000), EncodePart(y));
}

// Reverses CellKey: 1050007 is not below 1010000, so x is 100 - 105 = -5, and the remainder 7 is
// below 101 and stays 7.
glm::ivec2 RhombusGridFog::DecodeCellKey(int32_t key) {
    const int32_t x = key < 1010000 ? key / 10000 : 100 - key / 10000;
    const int32_t y_part = key % 10000;
    return {x, y_part < 101 ? y_part : 100 - y_part};
}

void RhombusGridFog::OnCreate() {
    m_buffer.assign(kPixels, ColorInVisible.a);
    m_buffer1.assign(kPixels, ColorInVisible.a);
    m_mask_tex = engine::Create<engine::Texture>(TextureWidth, TextureHeight, ColorInVisible);
    SetTextureOnRenderers(GetNode(), MaskTex, m_mask_tex);
    Reset();
    // The thread starts last because it uses the buffers and flags prepared above; Reset likewise
    // needs the texture to exist.
    mThread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void RhombusGridFog::OnDestroy() {
    // The tween goes first so that it cannot ask for more painting, and the thread is joined
    // before the texture and the members it works on disappear.
    m_tween.Kill();
    mThread.request_stop();
    if (mThread.joinable())
        mThread.join();
    engine::DestroyNow(m_mask_tex);
}

void RhombusGridFog::UploadMask(const std::vector<float>& alphas) {
    std::vector<engine::Texture::Pixel> pixels(kPixels);
    for (size_t i = 0; i < kPixels; ++i)
        pixels[i] = engine::ToPixel(Color(0, 0, 0, alphas[i]));
    m_mask_tex->SetPixels(std::move(pixels));
}

void RhombusGridFog::Reset() {
    // Killed without completing, unlike in StopTween, so the unfinished change does not paint its
    // end state.
    m_tween.Kill();
    m_tween = {};
    {
        const std::lock_guard lock(m_lock_grid_color_dict);
        // Cancels a requested pass and a finished one not yet uploaded, and lets the worker start
        // again without waiting for an upload. The stored cell alphas are left alone, so the next
        // pass paints them again.
        mUpdateTexture = true;
        mThreadWork = false;
        mUpdateBufferReady = false;
        ++m_generation;
    }
    {
        // A pass in progress finishes first; its result is dropped with the flag above.
        const std::lock_guard lock(m_buffer_lock);
        std::fill(m_buffer.begin(), m_buffer.end(), ColorInVisible.a);
    }
    m_mask_tex->SetPixels(std::vector<engine::Texture::Pixel>(kPixels, engine::ToPixel(ColorInVisible)));
}

// Completing the tween brings its cells to their final alpha; otherwise a new change would leave
// them stuck halfway.
void RhombusGridFog::StopTween() {
    m_tween.Kill(/*complete=*/true);
    m_tween = {};
}

void RhombusGridFog::SetGridXYListVisible(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list,
                                          bool visible, bool tween, int32_t start_grid_id) {
    if (x_list.empty() || y_list.empty())
        return;
    const Color target = visible ? ColorVisible : ColorInVisible;
    if (!tween) {
        SetGridXYListColor(x_list, y_list, target, false, -1);
        return;
    }
    StopTween();
    const Color start = visible ? ColorInVisible : ColorVisible;
    const Ref<RhombusGridFog> self(this);
    // The lists are copied into the lambda because the tween goes on after this call has returned
    // and its arguments are gone.
    const auto paint = [self, x_list, y_list, start, target, start_grid_id](float share) {
        if (self)
            self->SetGridXYListColor(x_list, y_list, LerpUnclamped(start, target, share), true, start_grid_id);
    };
    m_tween = tween::Start(1, paint).SetEase(tween::Ease::Linear).SetTarget(self);
}

void RhombusGridFog::SetGridXYListColor(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list,
                                        Color color, bool gradual, int32_t start_grid_id) {
    // If the lists differ in length, the extra entries of the longer one are ignored.
    const size_t count = std::min(x_list.size(), y_list.size());
    // The start id is plain x * 10000 + y, without CellKey's code for negatives: 120034 is the
    // cell (12, 34).
    const glm::ivec2 start(start_grid_id / 10000, start_grid_id % 10000);
    // In 64 bits: cells from the scripts may lie anywhere.
    const auto distance = [&](size_t i) {
        return std::abs(int64_t{x_list[i]} - start.x) + std::abs(int64_t{y_list[i]} - start.y);
    };
    int64_t farthest = 0;
    if (gradual)
        for (size_t i = 0; i < count; ++i)
            farthest = std::max(farthest, distance(i));
    const std::lock_guard lock(m_lock_grid_color_dict);
    for (size_t i = 0; i < count; ++i) {
        float alpha = color.a;
        // With every listed cell at the start there is no spread to give, and the colour's own alpha holds.
        if (gradual && farthest > 0)
            alpha = std::max(0.0f, color.a + static_cast<float>(farthest - distance(i)) * kGradualSpread /
                                                 static_cast<float>(farthest));
        m_grid_color_dict.Set(CellKey(x_list[i], y_list[i]), alpha);
    }
    mThreadWork = true;
    m_wake.notify_one();
}

// Fills one rhombus around the cell's centre. A step in grid_x moves the centre half a cell right
// and half a cell towards lower rows; a step in grid_y moves it right and towards higher rows.
void RhombusGridFog::SetGridAlpha(std::vector<float>& alphas, int32_t grid_x, int32_t grid_y, float alpha) {
    const int32_t cx =
        Round(GridOriginPixel.x +
              ((static_cast<float>(grid_y - 1) * 0.5f) + (static_cast<float>(grid_x) * 0.5f)) * GridWidthPixel);
    const int32_t cy =
        Round(GridOriginPixel.y +
              ((static_cast<float>(grid_y - 1) * 0.5f) - (static_cast<float>(grid_x - 1) * 0.5f)) * GridHeightPixel);
    int32_t rows = Round(GridWidthPixel * 0.5f);
    // An odd number of rows gives a single middle row, around which the shape is symmetrical.
    if (rows % 2 == 0)
        rows += 1;
    const int32_t widest = Round(GridWidthPixel);
    const int32_t half = rows / 2;
    for (int32_t l = 0; l < rows; ++l) {
        // The middle row has full width and the outer ones narrow evenly to 3 pixels. For a cell
        // width of 10 there are 5 rows, with widths 3, 6, 10, 6 and 3.
        const int32_t n = widest - Round(static_cast<float>(widest - 3) / static_cast<float>(half) *
                                         static_cast<float>(std::abs(l - half)));
        const int32_t row = cy - half + l + TextureCenter.y;
        // Cells may lie partly or wholly outside the texture; rows and columns beyond it are
        // skipped, so no write leaves the buffer.
        if (row < 0 || row >= TextureHeight)
            continue;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t column = cx - n / 2 + i + TextureCenter.x;
            if (column >= 0 && column < TextureWidth)
                alphas[static_cast<size_t>(row * TextureWidth + column)] = alpha;
        }
    }
}

// Averages each pixel with its eight neighbours. Neighbours at 0.5 or below count 0.2 less, which
// pulls faint areas down: nine pixels at 0.5 give (0.5 + 8 * 0.3) / 9, about 0.32, while nine at 1
// stay 1. At the border the edge pixel stands in for the missing neighbour. The work is done in
// place, so neighbours to the left and in the row before are already blurred when read.
void RhombusGridFog::BlurVisibility(std::vector<float>& alphas) {
    const auto weight = [](float n) { return n > 0.5f ? n : n - 0.2f; };
    constexpr int32_t w = TextureWidth;
    constexpr int32_t h = TextureHeight;
    for (int32_t y = 0; y < h; ++y) {
        const int32_t up = std::min(y + 1, h - 1) * w;
        const int32_t here = y * w;
        const int32_t down = std::max(y - 1, 0) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t left = std::max(x - 1, 0);
            const int32_t right = std::min(x + 1, w - 1);
            const float* a = alphas.data();
            const float sum = weight(a[down + left]) + weight(a[down + x]) + weight(a[down + right]) +
                              weight(a[here + left]) + weight(a[here + right]) + weight(a[up + left]) +
                              weight(a[up + x]) + weight(a[up + right]);
            alphas[static_cast<size_t>(here + x)] = std::max(0.0f, a[here + x] + sum) / 9;
        }
    }
}

// Draws into m_buffer, so the caller must hold m_buffer_lock. Where rhombuses overlap, the cell
// later in the map's order wins.
void RhombusGridFog::SetGridIdListAlpha(const OrderedMap<int32_t, float>& cells) {
    for (const auto& [key, alpha] : cells) {
        const glm::ivec2 cell = DecodeCellKey(key);
        SetGridAlpha(m_buffer, cell.x, cell.y, alpha);
    }
}

void RhombusGridFog::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_lock_grid_color_dict);
    for (;;) {
        // Waits for both a request and permission from the last upload, so m_buffer1 is not
        // overwritten before it has been shown. Requests made meanwhile merge into one pass. A
        // stop request wakes the wait, which returns false when there is no pass to run.
        if (!m_wake.wait(lock, stop, [&] { return mThreadWork && mUpdateTexture; }))
            return;
        mThreadWork = false;
        mUpdateTexture = false;
        m_painting = true;
        const uint32_t generation = m_generation;
        // A copy lets callers go on changing cells while this pass paints without the lock.
        const auto cells = m_grid_color_dict;
        lock.unlock();
        {
            const std::lock_guard buffers(m_buffer_lock);
            SetGridIdListAlpha(cells);
            // The blur works on a copy. m_buffer keeps the sharp cells, so blurring does not build
            // up from pass to pass.
            m_buffer1 = m_buffer;
            for (int32_t i = 0; i < blurIterations; ++i)
                BlurVisibility(m_buffer1);
        }
        lock.lock();
        m_painting = false;
        // A pass that a reset overtook is not shown; the reset allows the next one at once.
        mUpdateBufferReady = generation == m_generation;
    }
}

// True from the request until OnUpdate picks up the result, including the time a request spends
// waiting for the previous upload.
bool RhombusGridFog::IsPainting() const {
    const std::lock_guard lock(m_lock_grid_color_dict);
    return mThreadWork || m_painting || mUpdateBufferReady;
}

// Gives the alpha last set for the cell, before blurring and perhaps before it is painted; a cell
// that was never set gives nullopt.
std::optional<float> RhombusGridFog::StoredAlpha(int32_t x, int32_t y) const {
    const std::lock_guard lock(m_lock_grid_color_dict);
    const float* alpha = m_grid_color_dict.Find(CellKey(x, y));
    return alpha ? std::optional<float>(*alpha) : std::nullopt;
}

void RhombusGridFog::OnUpdate() {
    {
        const std::lock_guard lock(m_lock_grid_color_dict);
        if (!mUpdateBufferReady)
            return;
        mUpdateBufferReady = false;
    }
    {
        const std::lock_guard buffers(m_buffer_lock);
        UploadMask(m_buffer1);
    }
    ++m_uploaded_passes;
    const std::lock_guard lock(m_lock_grid_color_dict);
    // Permission comes only after the upload, because the worker may start to overwrite m_buffer1
    // as soon as it sees this flag. The notification is needed for a request that arrived during
    // the last pass.
    mUpdateTexture = true;
    m_wake.notify_one();
}

}  // namespace kavo
