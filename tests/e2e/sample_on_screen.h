#pragma once

#include <cstdlib>
#include <optional>

#include "base/files.h"
#include "e2e/sample.h"
#include "platform/desktop/presenter.h"
#include "platform/engine/device.h"
#include "platform/engine/render/texture.h"
#include "support/touches.h"

namespace kavo::test {

/// The sample as the player sees it, drawn offscreen or in a window. Set KAVO_PICTURES to a folder to keep the
/// pictures.
class SampleOnScreen : public Sample {
protected:
    ~SampleOnScreen() override { m_presenter.reset(); }

    /// Before the boot, so that text is laid out with the presenter's fonts.
    void Open(desktop::Presenter::Mode mode) { m_presenter.emplace(mode); }

    /// Draws the last frame and keeps it for `At`.
    void Shoot(const std::string& name) {
        const Bytes file = m_presenter->Screenshot();
        m_picture = engine::Texture::FromImage(file);
        if (const char* folder = std::getenv("KAVO_PICTURES"))
            files::Replace(fmt::format("{}/{}.png", folder, name), file);
    }

    /// A pixel of the last picture, counted from the top left, in whole 8-bit steps.
    glm::ivec3 At(int32_t x, int32_t y) const {
        const Color color = m_picture->GetPixel(x, m_picture->Height() - 1 - y);
        return glm::ivec3(glm::round(Vector3(color.r, color.g, color.b) * 255.0f));
    }

    static bool IsNear(glm::ivec3 a, glm::ivec3 b, int32_t tolerance = 8) {
        const glm::ivec3 difference = glm::abs(a - b);
        return std::max({difference.x, difference.y, difference.z}) <= tolerance;
    }

    /// How many pixels of the last picture in the box, counted from the top left, are near `color`.
    int32_t Count(glm::ivec3 color, Rect box) const {
        int32_t count = 0;
        for (auto y = static_cast<int32_t>(box.y); y < static_cast<int32_t>(box.Max().y); ++y)
            for (auto x = static_cast<int32_t>(box.x); x < static_cast<int32_t>(box.Max().x); ++x)
                count += IsNear(At(x, y), color) ? 1 : 0;
        return count;
    }

    /// Where the node's origin shows, counted from the top left.
    static glm::ivec2 PixelOf(const Ref<Node>& node) {
        const Vector2 point = ScreenPointOf(node);
        return {static_cast<int32_t>(point.x), engine::Screen::Height() - 1 - static_cast<int32_t>(point.y)};
    }

    /// The colour of a pixel, as "#rrggbb" in the templates.
    static glm::ivec3 Hex(uint32_t rgb) {
        return {static_cast<int32_t>(rgb >> 16), static_cast<int32_t>(rgb >> 8 & 0xff),
                static_cast<int32_t>(rgb & 0xff)};
    }

    std::optional<desktop::Presenter> m_presenter;
    Ref<engine::Texture> m_picture;
};

}  // namespace kavo::test
