/*
 * Shows pooled items one after another, each moved by a tween through the container's box. Items
 * pass through two lists: AddItems stages them without nodes, and UpdateView takes the staged
 * list, gets a node for each from the pool, fills it and makes it current. From then on StartSlide
 * and OnSlideFinished call each other through the tween's completion until the loops are used up.
 * The editor methods keep the same settings as strings and stage items from them.
 */
#include "ui/controls/animations/qz_marquee.h"

#include "base/number_format.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/log/debuger.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/label.h"
#include "ui/controls/pools/editor_items.h"
#include "ui/facade/layout/render_util.h"

namespace kavo {
namespace {

constexpr float kPreviewInterval = 2;

// A node without a container counts as 0 by 0, which StartSlide allows for before it divides.
Vector2 BoxOf(Ref<Node> node) {
    const Ref<RenderContainer> container = node->GetComponent<RenderContainer>();
    return container ? container->m_size : Vector2(0);
}

}  // namespace

// Entries match the panel's children by position, and an empty entry still uses up its child. With
// "h:8,,v:2" the first child slides horizontally for 8 seconds, the third vertically for 2, and
// the second gets no entry, so StartSlide uses the default Slide for it. A direction other than
// "h" means vertical.
void QZMarquee::ReadSlides() {
    // Read whole before it is kept: slides read in part would never be read again, since only an empty set is.
    OrderedMap<std::string, Slide> slides;
    int32_t child = 0;
    for (const std::string& entry : Split(m_editor_item_param, ',')) {
        if (!entry.empty()) {
            const auto way = Before(entry, ":") == "h" ? MarqueeDirection::Horizontal : MarqueeDirection::Vertical;
            const Slide slide{way, static_cast<float>(ParseInt(After(entry, ":")))};
            slides.Set(m_objects_panel_trans->Child(child)->Name(), slide);
        }
        ++child;
    }
    m_item_param_dict = std::move(slides);
}

void QZMarquee::AddItems(const std::string& name, const std::vector<Value>& data_list,
                         const ItemValueCallback& callback, bool need_clear) {
    if (m_item_param_dict.empty())
        ReadSlides();
    if (need_clear)
        m_item_temp_info_list.clear();
    StageItems(m_item_temp_info_list, name, data_list, callback);
}

void QZMarquee::UpdateView(float interval, int32_t loop) {
    m_interval = interval;
    m_loop = loop;
    if (!m_item_pool)
        m_item_pool.emplace().Init(m_objects_panel_trans);
    // The old tween has to end before its node goes back to the pool, or it would go on moving the
    // node and call OnSlideFinished against the new list.
    m_slide.Kill();
    for (const PooledItem& item : std::exchange(m_item_info_list, {}))
        m_item_pool->AddItem(item.m_trans, false, QZItemPool::kNoIndex);

    // Fill runs a callback that may call UpdateView again. The inner call raises the revision,
    // takes over the current list and finishes its own setup, so the outer one sees a different
    // number and leaves everything alone.
    const uint32_t revision = ++m_revision;
    std::exception_ptr failure;
    // The staged list is emptied before any callback runs, so items staged by a callback wait for
    // the next update.
    for (PooledItem& item : std::exchange(m_item_temp_info_list, {})) {
        item.m_trans = m_item_pool->GetItem(item.m_name, 0, true);
        if (!item.m_trans)
            continue;
        // Listed before it is filled, so that a nested update finds the node in the list and
        // returns it to the pool.
        m_item_info_list.push_back(item);
        // A callback that raises ends the fill; the slides filled so far run as ever.
        try {
            item.Fill();
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        if (revision != m_revision)
            break;
        if (item.m_trans->GetComponent<RenderContainer>())
            RenderUtil::LayOut(item.m_trans, true);
        if (failure)
            break;
    }
    if (revision == m_revision) {
        m_item_pool->SetOtherDeactive();
        m_current_loop = 0;
        m_current_index = 0;
        // A loop of 0, or a negative one other than kEndless, starts no slide.
        if (!m_item_info_list.empty() && (loop == kEndless || loop > 0))
            StartSlide();
    }
    // Raised only now, when the list, the counters and the tween are in order again.
    if (failure)
        std::rethrow_exception(failure);
}

// An index out of range is logged and leaves the nodes as they were.
void QZMarquee::SetActiveIndex(int32_t index) {
    if (index < 0 || index >= CountOf(m_item_info_list)) {
        Debuger::LogError("select index error");
        return;
    }
    for (int32_t i = 0; i < CountOf(m_item_info_list); ++i)
        if (const Ref<Node> node = At(m_item_info_list, i).m_trans)
            node->SetActive(i == index);
}

void QZMarquee::StartSlide() {
    SetActiveIndex(m_current_index);
    const PooledItem& item = At(m_item_info_list, m_current_index);
    const Ref<Node> node = item.m_trans;
    const Slide* configured = m_item_param_dict.Find(item.m_name);
    Slide slide = configured ? *configured : Slide();

    Vector2 size = BoxOf(node);
    const auto label = node->GetComponentInChildren<widgets::Label>();
    // Text wider than its item sets both the time and the distance. With an item 200 wide and text
    // of 500 the slide takes 500 / 200 * 10 = 25 seconds, whatever was configured, and 500 counts
    // as the width. An item of width 0 keeps its configured time.
    if (const float text_width = label ? BoxOf(label->GetNode()).x : 0; text_width > size.x) {
        if (size.x > 0)
            slide.m_duration = text_width / size.x * kSecondsPerWidth;
        size.x = text_width;
    }
    const Vector3 axis = slide.m_direction == MarqueeDirection::Horizontal ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    // Half of both sizes together is the distance between centres at which the two boxes just
    // touch. A box of 300 and an item of 500 give 400, so the slide runs from +400 to -400 around
    // the resting position.
    const Vector3 out_of_sight = axis * Vector3(BoxOf(GetNode()) + size, 0) / 2.0f;

    originalPosition = node->LocalPosition();
    node->SetLocalPosition(originalPosition + out_of_sight);
    m_slide = tween::LocalMove(node, originalPosition - out_of_sight, slide.m_duration)
                  .SetEase(tween::Ease::Linear)
                  .SetDelay(m_interval)
                  .OnComplete({this, &QZMarquee::OnSlideFinished});
}

// Index 0 after the step means that a round is complete, and only then does the condition reach
// the loop counter. Three items with a loop of 2 slide six times; the counter then gets to 2 and
// no slide follows. The last item stays active at its resting position.
void QZMarquee::OnSlideFinished() {
    At(m_item_info_list, m_current_index).m_trans->SetLocalPosition(originalPosition);
    m_current_index = (m_current_index + 1) % CountOf(m_item_info_list);
    if (m_loop == kEndless || m_current_index > 0 || ++m_current_loop < m_loop)
        StartSlide();
}

void QZMarquee::SetEditorItems(float interval, int32_t loop, std::string_view items, std::string item_param) {
    m_editor_data = fmt::format("{},{}", FormatFloat(interval), loop);
    m_editor_item_str_list = EditorItems::OrDefault(items, *m_objects_panel_trans);
    m_editor_item_param = std::move(item_param);
}

// Reads the slides even if some are present, unlike AddItems, so a changed parameter string takes
// effect here. The items are only staged and show up with the next UpdateView. Missing settings
// fall back to a pause of 2 seconds and endless looping.
void QZMarquee::UseEditorItems() {
    ReadSlides();
    for (const std::string& name : EditorItems::TemplateNames(m_editor_item_str_list, *m_objects_panel_trans))
        AddItems(name, {Value()}, nullptr, false);
    const std::vector<std::string> data = SplitNonEmpty(m_editor_data, ',');
    m_interval = data.empty() ? kPreviewInterval : ParseFloat(data[0]);
    m_loop = data.size() < 2 ? kEndless : ParseInt(data[1]);
}

}  // namespace kavo
