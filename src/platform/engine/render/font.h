#pragma once

#include <memory>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "platform/engine/object.h"

namespace kavo::engine {

KAVO_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

/// A named typeface. Without a file of its own, and for the characters that it lacks, the system's fonts are used.
class Font final : public Object {
public:
    explicit Font(Bytes file = {}) : m_file(std::make_shared<const Bytes>(std::move(file))) {}

    /// The TrueType or OpenType file; it may be empty but is never null.
    const std::shared_ptr<const Bytes>& File() const { return m_file; }

    /// Whether it can be drawn at any size and in any style.
    bool m_dynamic = true;

private:
    std::shared_ptr<const Bytes> m_file;
};

/// What text layout asks about characters. Lengths are in the unit of `size`; an empty font is the default one.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far the pen moves.
    virtual float Advance(Ref<Font> font, char32_t character, int32_t size, FontStyle style) = 0;
    virtual float LineHeight(Ref<Font> /*font*/, int32_t size) { return static_cast<float>(size); }
    /// From the top of a line down to its baseline.
    virtual float Ascent(Ref<Font> /*font*/, int32_t size) { return static_cast<float>(size) * 0.8f; }
};

/// Until the presenter sets its own: half the size for a narrow character and the full size for a wide one.
FontMetrics& GetFontMetrics();
/// Null returns to the fixed metrics. Text that is already laid out is not measured again.
void SetFontMetrics(std::shared_ptr<FontMetrics> metrics);

/// East Asian characters and emoji.
bool IsWideCharacter(char32_t character);

}  // namespace kavo::engine
