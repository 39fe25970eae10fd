/*
 * Supplies text layout with character widths, from the metrics that were set or from a fixed rule.
 */
#include "platform/engine/render/font.h"

namespace kavo::engine {
namespace {

class FixedMetrics final : public FontMetrics {
public:
    float Advance(Ref<Font>, char32_t character, int32_t size, FontStyle) override {
        // At size 20 a narrow character advances 10 and a wide one 20, whatever the font and
        // style.
        return static_cast<float>(size) * (IsWideCharacter(character) ? 1.0f : 0.5f);
    }
};

std::shared_ptr<FontMetrics> g_metrics;

}  // namespace

FontMetrics& GetFontMetrics() {
    static FixedMetrics fixed;
    // Callers should not hold on to this reference, as `SetFontMetrics` may release the object
    // behind it.
    return g_metrics ? *g_metrics : fixed;
}

void SetFontMetrics(std::shared_ptr<FontMetrics> metrics) {
    g_metrics = std::move(metrics);
}

bool IsWideCharacter(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kWideRanges[] = {{0x1100, 0x115F}, {0x2E80, 0xA4CF},  {0xAC00, 0xD7A3},
                                                             {0xF900, 0xFAFF}, {0xFE30, 0xFE6F},  {0xFF00, 0xFF60},
                                                             {0xFFE0, 0xFFE6}, {0x1F000, 0x3FFFD}};
    // Both ends of a range belong to it.
    return std::ranges::any_of(kWideRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

}  // namespace kavo::engine
