#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/ordered_map.h"
#include "platform/engine/component.h"
#include "platform/engine/render/texture.h"
#include "platform/tween/tween.h"

namespace kavo {

/// The fog of a diamond-cell map: each cell is a small diamond of a 513 × 321 alpha mask. A thread of the component
/// paints the cells and blurs the mask; the frame uploads each finished pass.
class RhombusGridFog final : public engine::Component {
public:
    static constexpr Color ColorVisible{0, 0, 0, 0};
    static constexpr Color ColorInVisible{0, 0, 0, 1};
    static constexpr const char* MaskTex = "_MaskTex";
    static constexpr int32_t TextureWidth = 513;
    static constexpr float TextureRatio = 0.625f;
    static constexpr int32_t TextureHeight = 321;
    static constexpr float SceneLengthDivideFogLength = 0.7458867f;
    static constexpr float GridWidthPixel = 4.251554f;
    static constexpr float GridHeightPixel = GridWidthPixel * 0.5f;
    static constexpr Vector2 GridOriginPixel{GridWidthPixel * -90 * 0.5f, 0};
    static constexpr glm::ivec2 TextureCenter{256, TextureHeight / 2};
    static constexpr int32_t blurIterations = 1;

    RhombusGridFog();
    ~RhombusGridFog() override;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Reset();
    /// Completes the running tween.
    void StopTween();
    void SetGridXYListVisible(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list, bool visible,
                              bool tween, int32_t start_grid_id);
    void SetGridXYListColor(const std::vector<int32_t>& x_list, const std::vector<int32_t>& y_list, Color color,
                            bool gradual, int32_t start_grid_id);

    /// Cells from -9899 to 100 on each axis; a negative coordinate v is kept as 100 - v.
    static int32_t CellKey(int32_t x, int32_t y);
    static glm::ivec2 DecodeCellKey(int32_t key);

    /// The painting and the blur, on buffers of alphas, row by row.
    static void SetGridAlpha(std::vector<float>& alphas, int32_t grid_x, int32_t grid_y, float alpha);
    static void BlurVisibility(std::vector<float>& alphas);

    Ref<engine::Texture> MaskTexture() const { return m_mask_tex; }
    /// The painted alpha of a cell, for tools and tests.
    std::optional<float> StoredAlpha(int32_t x, int32_t y) const;
    /// Finished passes taken up by the frame.
    int32_t UploadedPasses() const { return m_uploaded_passes; }
    /// Whether a repaint is asked for or running.
    bool IsPainting() const;

private:
    void Work(const std::stop_token& stop);
    /// Paints the cells into the buffer; the worker holds the buffers' lock.
    void SetGridIdListAlpha(const OrderedMap<int32_t, float>& cells);
    void UploadMask(const std::vector<float>& alphas);

    Ref<engine::Texture> m_mask_tex;
    tween::Tween m_tween;
    int32_t m_uploaded_passes = 0;

    /// The painted cells and the hand-over flags.
    mutable std::mutex m_lock_grid_color_dict;
    std::condition_variable_any m_wake;
    OrderedMap<int32_t, float> m_grid_color_dict;
    bool mThreadWork = false;
    bool mUpdateTexture = true;
    bool mUpdateBufferReady = false;
    bool m_painting = false;
    /// Counts the resets.
    uint32_t m_generation = 0;

    /// The painted buffer and its blurred copy; the worker holds this while it paints.
    std::mutex m_buffer_lock;
    std::vector<float> m_buffer;
    std::vector<float> m_buffer1;

    std::jthread mThread;
};

}  // namespace kavo
