#include "platform/widgets/label.h"

#include "platform/widgets/draw_list.h"
#include "platform/widgets/hud_text.h"
#include "platform/widgets/typewriter.h"
#include "widgets_test.h"

namespace kavo::widgets {
namespace {

/// At the font size of 20 a narrow character is 10 wide.
class Labels : public WidgetsTest {
protected:
    Ref<Label> m_label = Add<Label>(m_root);
};

TEST_F(Labels, WrapCutAndResize) {
    struct Case {
        Overflow m_overflow;
        int32_t m_max_lines;
        std::string m_text;
        std::string m_processed;
        Vector2 m_size;
    };
    // In a box 60 wide, "ab cde" fits exactly, a longer word is broken after six characters, and
    // wide characters may part anywhere. A height of 45 holds two lines. Where text is cut, the
    // two dots must fit as well: "two .." is again 60. Tags take no width, while the malformed
    // ones in the third row are shown as text, 12 characters or 120.
    const Case cases[] = {
        {Overflow::ResizeFreely, 0, "", "", {0, 20}},
        {Overflow::ResizeFreely, 0, "[b]ab[/b]中\n[FF0000]c[-]", "[b]ab[/b]中\n[FF0000]c[-]", {40, 40}},
        {Overflow::ResizeFreely, 0, "[x][GGGGGG][", "[x][GGGGGG][", {120, 20}},
        {Overflow::ResizeHeight, 0, "one two three", "one\ntwo\nthree", {60, 60}},
        {Overflow::ResizeHeight, 0, "ab cde f", "ab cde\nf", {60, 40}},
        {Overflow::ResizeHeight, 0, "abcdefgh", "abcdef\ngh", {60, 40}},
        {Overflow::ResizeHeight, 0, "a中文字符", "a中文\n字符", {60, 40}},
        {Overflow::ResizeHeight, 1, "one two", "one ..", {60, 20}},
        {Overflow::Clamp, 0, "abcdef ghijkl", "abcdef\nghijkl", {60, 45}},
        {Overflow::Clamp, 0, "one [u]two three[/u]", "one\n[u]two ..", {60, 45}},
        {Overflow::Clamp, 0, "a\nb\nc", "a\nb..", {60, 45}},
    };
    for (const Case& item : cases) {
        m_label->SetOverflow(item.m_overflow);
        m_label->SetMaxLineCount(item.m_max_lines);
        // Set anew for each case, because the resizing modes changed the size in the one before.
        m_label->SetSize(60, 45);
        m_label->SetText(item.m_text);
        EXPECT_EQ(Vector2(RelativeBounds(m_label->GetNode()).size), item.m_size) << item.m_text;
        EXPECT_EQ(m_label->ProcessedText(), item.m_processed);
    }
}

TEST_F(Labels, ANarrowBoxStillShowsOneCharacterOnEachLine) {
    m_label->SetOverflow(Overflow::ResizeHeight);
    m_label->SetWidth(0);
    m_label->SetSpacing(3, 4);
    m_label->SetText("abc");
    // Three lines of 20 with two gaps of 4. Spacing goes between lines only, and a width of 0
    // still lets one character onto each line.
    EXPECT_EQ(m_label->Height(), 68);
}

TEST_F(Labels, HitIndexesCountTagsAndAddedBreaks) {
    m_label->SetRawPivot(Pivot::TopLeft);
    m_label->SetOverflow(Overflow::ResizeHeight);
    m_label->SetWidth(30);
    // Becomes "[u]abc", a break, and "d[/u]". The opening tag takes indexes 0 to 2, so "a" is 3,
    // the added break is 6 and "d" is 7.
    m_label->SetText("[u]abcd[/u]");
    EXPECT_EQ(m_label->CharacterIndexAt({5, -10}), 3);
    EXPECT_EQ(m_label->CharacterIndexAtWorld(m_root->TransformPoint({5, -30, 0})), 7);
    // Right of "d" on the second line, where there is no character.
    EXPECT_EQ(m_label->CharacterIndexAt({15, -30}), -1);
}

TEST_F(Labels, ColourTagsNestAndEffectsGoBehind) {
    m_label->SetText("a[FF0000]b[00FF00]c[-]d[-]e");
    std::vector<Color> colors;
    for (const Quad& quad : m_label->GetGeometry().Quads())
        colors.push_back(quad[0].m_color);
    const Color red{1, 0, 0, 1};
    // Each [-] returns to the colour before it, so "d" is red again and "e" white.
    EXPECT_THAT(colors, testing::ElementsAre(kWhite, red, Color{0, 1, 0, 1}, red, kWhite));

    m_label->SetEffect(TextEffect::Outline8);
    const auto quads = m_label->GetGeometry().Quads();
    // Five characters with eight copies each make 40 quads, followed by the five of the text
    // itself. Later quads cover earlier ones, so the text has to come last.
    ASSERT_EQ(quads.size(), 45u);
    EXPECT_EQ(quads[39][0].m_color, kBlack);
    EXPECT_EQ(quads[40][0].m_color, kWhite);
}

// Knows one emoji, made of a surrogate pair and a variation selector: three UTF-16 units that must
// be matched as a whole.
struct Smileys final : EmojiProvider {
    explicit Smileys(Ref<engine::Atlas> atlas) : m_atlas(atlas) {}

    Ref<engine::Texture> mainTexture() const override { return m_atlas->GetTexture(); }
    bool HasEmojis(std::u16string_view) const override { return true; }
    std::string ConvertNotExistEmoji2Default(std::string text) override { return text; }
    const Symbol* MatchEmoji(std::u16string_view text, int32_t offset, int32_t) override {
        const bool found = text.substr(static_cast<size_t>(offset)).starts_with(m_symbol.m_sequence);
        // The pointer leads into this object, so it is good only as long as the provider lives.
        return found && m_symbol.Validate(m_atlas) ? &m_symbol : nullptr;
    }

    Ref<engine::Atlas> m_atlas;
    Symbol m_symbol{.m_sequence = u"😀\uFE0F", .m_sprite_name = "frame"};
};

TEST_F(Labels, EmojiAreDroppedOrDrawnWholeByAChildWidget) {
    m_label->SetText("a😀b");
    EXPECT_EQ(m_label->Text(), "ab");

    // The pointer is held by the callback itself, so each call hands out the same provider.
    SetDefaultEmojiProvider([provider = std::make_shared<Smileys>(m_atlas)] { return provider; });
    m_label->SetUseEmoji(true);
    m_label->SetText("a😀\uFE0F😀\uFE0Fbc");
    // Three letters make 30 and two emoji, 20 each, make 40.
    EXPECT_EQ(m_label->Width(), 70);
    DrawList list;
    list.Begin();
    AddWidgets(list, engine::kAllLayers);
    list.End();
    // The emoji come from another texture than the letters, so they need a draw call of their own,
    // with one quad for each.
    ASSERT_EQ(list.Calls().size(), 2u);
    EXPECT_EQ(list.Calls()[1].m_texture, m_atlas->GetTexture());
    EXPECT_EQ(list.Calls()[1].m_quad_count, 2u);

    m_label->SetOverflow(Overflow::Clamp);
    m_label->SetWidth(60);
    // A second emoji plus the dots would need 70. It is removed with its variation selector,
    // leaving no stray half behind.
    EXPECT_EQ(m_label->ProcessedText(), "a😀\uFE0F..");

    m_label->SetUseEmoji(false);
    m_label->ProcessText();
    // The child widget is kept but switched off once the text is processed again.
    EXPECT_FALSE(m_label->GetNode()->Find("Emoji Texture")->GetComponent<TextureWidget>()->IsEnabled());
}

TEST_F(Labels, TheTypewriterRevealsRestartsAndFinishes) {
    m_label->SetText("[b]abcdefghij[/b]");
    const auto typewriter = m_label->GetNode()->AddComponent<Typewriter>();
    RunFor(0.22);
    EXPECT_EQ(m_label->GetGeometry().Quads().size(), 4u);
    // The layout is that of the full text from the start; only the number of quads grows.
    EXPECT_EQ(m_label->Width(), 100);
    typewriter->Restart();
    EXPECT_EQ(m_label->GetGeometry().Quads().size(), 0u);

    m_label->SetText("new text");
    typewriter->Finish();
    Step();
    // Finish shows the new text at once. It has eight characters, but the space has no quad.
    EXPECT_EQ(m_label->GetGeometry().Quads().size(), 7u);
}

TEST_F(Labels, HudEntriesStayRiseFadeAndGo) {
    const auto hud = Add<HudText>(m_root);
    int32_t deleted = 0;
    const Ref<Label> entry = hud->Add("-233", kWhite, 0.5f, HudSide::Left, 10, {}, [&](Ref<Node>) { ++deleted; });
    // Still within the half second for which the entry stays at its offset of 10.
    RunFor(0.4);
    EXPECT_EQ(entry->GetNode()->LocalPosition(), Vector3(10, 0, 0));
    RunFor(0.85);
    // By 1.25 seconds the entry has risen, drifted to the left and become half transparent.
    EXPECT_NEAR(entry->GetNode()->LocalPosition().y, 45, 3);
    EXPECT_LT(entry->GetNode()->LocalPosition().x, 10);
    EXPECT_NEAR(entry->Alpha(), 0.5, 0.1);
    RunFor(0.5);
    // The entry destroyed itself, so the reference is empty, and its callback ran exactly once.
    EXPECT_FALSE(entry);
    EXPECT_EQ(deleted, 1);
}

TEST_F(Labels, HudEntriesShowTheirIconTextAndDrawByLayer) {
    const auto hud = Add<HudText>(m_root);
    hud->m_depth = 5;
    const Ref<Label> plain = hud->Add("7", kWhite, 0);
    const Ref<Label> marked = hud->Add("-12", kWhite, 0, "[crit]", 3, HudSide::Left);
    EXPECT_EQ(plain->Text(), "7");
    EXPECT_EQ(plain->Depth(), 5);
    EXPECT_EQ(marked->Text(), "[crit]-12");
    // The layer is added to the depth of the HUD: 5 + 3 = 8.
    EXPECT_EQ(marked->Depth(), 8);
    Lua().SetGlobal("hud", hud);
    // Two overloads differ in their fourth argument: a string is the icon text, a number the side.
    // Together with the two entries above that makes four.
    RunLua("local white = {r = 1, g = 1, b = 1, a = 1} hud:Add('9', white, 0, '+', 2) hud:Add('9', white, 0, 0)");
    EXPECT_EQ(hud->EntryCount(), 4);
}

}  // namespace
}  // namespace kavo::widgets
