#include "platform/widgets/label.h"

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/utf16.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/glyph_source.h"
#include "platform/widgets/sprite_widget.h"

namespace kavo::widgets {
namespace {

constexpr std::string_view kEmojiNodeName = "Emoji Texture";

std::string WithoutSurrogates(std::string_view text) {
    std::string kept;
    while (!text.empty())
        if (const char32_t character = TakeCodePoint(text); character <= 0xFFFF)
            AppendCodePoint(kept, character);
    return kept;
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == m_text)
        return;
    if (!text.empty()) {
        const auto provider = GetEmojiProvider();
        text = provider ? provider->ConvertNotExistEmoji2Default(std::move(text)) : WithoutSurrogates(text);
    }
    Change(m_text, std::move(text));
}

std::string Label::ProcessedText() const {
    return FromUtf16(Layout().m_processed);
}

void Label::ProcessText() {
    m_pending = false;
    Widget::MarkChanged();
    const std::u16string text = ToUtf16(m_text);
    std::shared_ptr<EmojiProvider> provider;
    // When the emoji cannot be loaded, the text still shows.
    console::Guarded([&] { provider = GetEmojiProvider(); });
    m_has_emoji = provider && provider->HasEmojis(text);

    TextSettings settings = Settings();
    settings.m_emoji = m_has_emoji ? provider.get() : nullptr;
    m_layout = LayOutText(text, settings);
    if (m_overflow == Overflow::ResizeFreely)
        m_width = CeilToInt(m_layout.m_size.x);
    if (m_overflow != Overflow::Clamp)
        m_height = CeilToInt(m_layout.m_size.y);
    PlaceEmojiWidget(m_has_emoji ? provider->mainTexture() : nullptr);
}

TextSettings Label::Settings() const {
    return {.m_font = m_font,
            .m_size = m_font_size,
            .m_style = m_font_style,
            .m_spacing = Vector2(m_spacing_x, m_spacing_y),
            .m_markup = m_markup,
            .m_room = {m_overflow == Overflow::ResizeFreely ? kUnlimited : static_cast<float>(m_width),
                       m_overflow == Overflow::Clamp ? static_cast<float>(m_height) : kUnlimited},
            .m_max_lines = m_max_lines,
            .m_ellipsis = true};
}

void Label::MakePixelPerfect() {
    const Overflow overflow = std::exchange(m_overflow, Overflow::ResizeFreely);
    ProcessText();
    SetOverflow(overflow);
}

int32_t Label::CharacterIndexAtWorld(Vector3 world_point) const {
    return CharacterIndexAt(GetNode()->InverseTransformPoint(world_point));
}

Ref<engine::Font> Label::DynamicFont() const {
    return m_font && m_font->m_dynamic ? m_font : nullptr;
}

void Label::SetSpacing(int32_t x, int32_t y) {
    Change(m_spacing_x, x);
    Change(m_spacing_y, y);
}

std::shared_ptr<EmojiProvider> Label::GetEmojiProvider() const {
    if (!m_use_emoji)
        return nullptr;
    return m_emoji_provider ? m_emoji_provider : GetDefaultEmojiProvider();
}

void Label::SetEmojiProvider(std::shared_ptr<EmojiProvider> provider) {
    if (m_use_emoji)
        Change(m_emoji_provider, std::move(provider));
}

bool Label::HasEmoji() const {
    Layout();
    return m_has_emoji;
}

void Label::SetRevealedCount(std::optional<int32_t> count) {
    Restyle(m_revealed, count);
}

Ref<engine::Texture> Label::MainTexture() const {
    return GetGlyphSource().GetTexture();
}

void Label::OnEnable() {
    Widget::OnEnable();
    if (m_emoji_widget)
        m_emoji_widget->SetEnabled(m_has_emoji);
}

void Label::OnDisable() {
    Widget::OnDisable();
    if (m_emoji_widget && GetNode()->ActiveInHierarchy())
        m_emoji_widget->SetEnabled(false);
}

void Label::MarkChanged() {
    Widget::MarkChanged();
    m_pending = true;
}

void Label::Settle() {
    if (m_pending)
        ProcessText();
    if (m_has_emoji && m_emoji_widget)
        FollowWithEmojiWidget();
}

const TextLayout& Label::Layout() const {
    Width();
    return m_layout;
}

PlacedText Label::Placed() const {
    Vector2 alignment = PivotOffset(GetPivot());
    if (m_alignment != Alignment::Automatic)
        alignment.x = m_alignment == Alignment::Left ? 0 : m_alignment == Alignment::Right ? 1 : 0.5f;
    return {Layout(), LocalRect(), alignment};
}

size_t Label::DrawnCount() const {
    return m_revealed ? static_cast<size_t>(std::max(*m_revealed, 0)) : m_layout.m_items.size();
}

bool Label::IsSourceStale() const {
    return GlyphVersion() != m_filled_version;
}

void Label::Fill(Geometry& geometry) {
    const PlacedText placed = Placed();
    // Read first: should adding glyphs rearrange the font's texture, the next frame builds them again.
    m_filled_version = GlyphVersion();
    placed.AddGlyphs(geometry, Tint(), DrawnCount());
    AddEffect(geometry, m_effect, m_effect_distance, m_effect_color);
    if (m_caret)
        geometry.Add({}, MakeQuad(placed.CaretRect(), {}, Tint()));
    if (m_has_emoji && m_emoji_widget)
        m_emoji_widget->SetQuads(placed.PictureQuads(m_emoji_alignment, DrawnCount()));
}

void Label::PlaceEmojiWidget(Ref<engine::Texture> texture) {
    Ref<Node> node = GetNode()->Find(kEmojiNodeName);
    if (!node && !m_has_emoji)
        return;
    if (!node)
        node = Node::Create(std::string(kEmojiNodeName), GetNode());
    m_emoji_widget = node->GetOrAddComponent<TextureWidget>();
    m_emoji_widget->SetMainTexture(texture);
    m_emoji_widget->SetQuads({});
    m_emoji_widget->SetEnabled(m_has_emoji && IsEnabled());
    FollowWithEmojiWidget();
}

// Its depth is above the label's, so the label has handed over its quads by the time it is drawn.
void Label::FollowWithEmojiWidget() {
    m_emoji_widget->GetNode()->SetLayer(GetNode()->Layer());
    m_emoji_widget->SetRawPivot(GetPivot());
    m_emoji_widget->SetSize(m_width, m_height);
    m_emoji_widget->SetDepth(WrappingAdd(Depth(), 1));
    m_emoji_widget->SetAlpha(Alpha());
}

}  // namespace kavo::widgets
