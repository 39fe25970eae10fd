#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/fwd.h"
#include "platform/widgets/placed_text.h"

namespace kavo::widgets {

/// The way an entry drifts while it rises.
KAVO_ENUM(HudSide, Left, Right, Center);

/// Floating texts such as damage numbers. Each entry is a label under this node that stays, then rises, fades and
/// goes.
class HudText final : public engine::Component {
public:
    using Callback = Delegate<void(Ref<Node>)>;

    /// `on_move` runs each frame after the entry's node has been placed, and `on_delete` just before it goes.
    /// Nothing is added while the component is disabled or inactive.
    Ref<Label> Add(std::string text, Color color, float stay_seconds, HudSide side = HudSide::Center, float start_x = 0,
                   Callback on_move = {}, Callback on_delete = {});
    /// The same with an icon text shown before the text, and a layer: entries of a higher layer draw over those of a
    /// lower one.
    Ref<Label> Add(std::string text, Color color, float stay_seconds, std::string icon_text, int32_t layer,
                   HudSide side = HudSide::Center, float start_x = 0, Callback on_move = {}, Callback on_delete = {});
    int32_t EntryCount() const { return static_cast<int32_t>(m_entries.size()); }

    void OnUpdate() override;
    void OnDisable() override;

    Ref<engine::Font> m_font;
    int32_t m_font_size = 24;
    TextEffect m_effect = TextEffect::None;
    Color m_effect_color = kBlack;
    int32_t m_depth = 0;
    /// How far an entry rises, in UI units, and how long that takes.
    float m_rise = 60;
    float m_rise_seconds = 1;

private:
    struct Entry {
        Ref<Label> m_label;
        float m_alpha = 1;
        float m_rise_time = 0;
        HudSide m_side = HudSide::Center;
        float m_start_x = 0;
        Callback m_on_move;
        Callback m_on_delete;
    };

    float Progress(const Entry& entry) const;
    void Place(const Entry& entry) const;
    static void Delete(const Entry& entry);

    std::vector<Entry> m_entries;
};

}  // namespace kavo::widgets
