/*
 * Lays out a tree of boxes from the leaves up. UpdateBox finishes a box's active children, then
 * ReplaceContainer measures a leaf or places the children, and the returned flag makes each parent
 * place its children again after a change below. A box whose first child is an Extend box is
 * treated as a set of frames, any other as a flow of Auto children with Aim children anchored over
 * it. The steps share m_size and the node positions, so a child's size must be settled before its
 * parent reads it.
 */
#include "ui/facade/layout/box_layout.h"

#include <limits>

#include "base/arithmetic.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/widget.h"
#include "ui/controls/list/row_flow.h"
#include "ui/facade/layout/render_util.h"
#include "ui/facade/rivo/layout.h"

namespace kavo::Xml2Prefab::RenderUtil {
namespace {

/// The room that a flow gets along an auto-sized side, before the box is measured.
constexpr float kProvisionalSize = 100000;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool IsActive(const RenderContainer& box) {
    return box.GetNode()->ActiveInHierarchy();
}

/// Puts the node's origin where its pivot belongs for that centre.
void FixRenderContainerPosition(const RenderContainer& box, Vector3 centre) {
    box.GetNode()->SetLocalPosition(centre - Vector3(GetCenterPos(box.m_pivot, box.m_size), 0));
}

// Places the active Auto children. The provisional size keeps the flow from wrapping at a size
// left by an earlier pass. FitToContent has to replace it afterwards, which holds because
// ReplaceContainer asks for measuring whenever a side is auto-sized.
void ReplaceContainerWithAuto(const RenderTree& tree) {
    RenderContainer& box = *tree.m_node;
    if (box.m_auto_width)
        box.m_size.x = kProvisionalSize;
    if (box.m_auto_height)
        box.m_size.y = kProvisionalSize;

    // The flow forgets the bottom of the previous child when it passes over a corner, rather than setting it to a
    // fixed depth, so that content taller than 10,000 units still wraps.
    const Vector2 half = box.m_size / 2.0f;
    RowFlow flow({.m_top_left = {-half.x, half.y},
                  .m_right = half.x,
                  .m_gap_above_first_row = true,
                  .m_corner_under_taller = true});
    for (const RenderTree& branch : tree.m_child_list) {
        const RenderContainer& child = *branch.m_node;
        if (child.m_layout_type != LayoutType::Auto || !IsActive(child))
            continue;
        FixRenderContainerPosition(child, Vector3(flow.Place(child.m_size, child.m_margin), 0));
    }
}

// Templates are authored to aimed boxes getting no pivot conversion.
void Aim(const RenderContainer& child, Vector2 parent_size) {
    child.GetNode()->SetLocalPosition(GetAlignPosition(child.m_align, parent_size, child.m_size, child.m_margin));
}

void ReplaceContainerWithAim(const RenderTree& tree) {
    for (const RenderTree& branch : tree.m_child_list)
        if (const RenderContainer& child = *branch.m_node; child.m_layout_type == LayoutType::Aim && IsActive(child))
            Aim(child, tree.m_node->m_size);
}

/// Gives how much larger than its content the frame is, on each side if it were centred.
Vector2 SizeFrame(RenderContainer& frame, Vector2 content) {
    frame.m_size = WithBorder(content, frame.m_border);
    if (const auto widget = frame.GetComponent<widgets::Widget>())
        widget->SetSize(RoundToInt(frame.m_size.x), RoundToInt(frame.m_size.y));
    // Borders of 10 left, 30 right, 5 top and 15 bottom around a content of 100 by 50 give a frame
    // of 140 by 70 and a result of (20, 10).
    return (frame.m_size - content) / 2.0f;
}

void ReplaceContainerWithExtend(const RenderTree& tree) {
    const auto& children = tree.m_child_list;
    RenderContainer& outer = *children.front().m_node;
    const RenderContainer& content = *children.back().m_node;
    // A frame that is its box's only child has nothing to go round, and framing itself it would grow on every pass.
    if (children.size() == 1) {
        tree.m_node->m_size = outer.m_size;
        outer.GetNode()->SetLocalPosition(Vector3(0));
        return;
    }

    const Vector2 outer_excess = SizeFrame(outer, content.m_size);
    // With the same borders the centre is (10 - 20, 10 - 5) = (-10, 5): the wider right and bottom
    // borders push the content left and up.
    const Vector3 centre(outer.m_border.x - outer_excess.x, outer_excess.y - outer.m_border.z, 0);
    tree.m_node->m_size = outer.m_size;
    outer.GetNode()->SetLocalPosition(Vector3(0));
    content.GetNode()->SetLocalPosition(centre);

    for (size_t i = 1; i + 1 < children.size(); ++i) {
        RenderContainer& inner = *children[i].m_node;
        if (inner.m_layout_type != LayoutType::Extend || !IsActive(inner))
            continue;
        const Vector2 excess = SizeFrame(inner, content.m_size);
        // Templates are authored to an inner frame having its bottom border at the top.
        inner.GetNode()->SetLocalPosition(centre +
                                          Vector3(excess.x - inner.m_border.x, inner.m_border.w - excess.y, 0));
    }
}

void MeasureLeaf(RenderContainer& box) {
    // A frame is left alone because its size comes from the content beside it, not from its own
    // bounds.
    if (box.m_layout_type == LayoutType::Extend || box.m_is_child_ignore)
        return;
    const Vector2 size = widgets::RelativeBounds(box.GetNode()).size;
    if (!Approximately(size, box.m_size))
        box.m_size = size;
}

/// What a box's children cover, without and with their margins.
struct Content {
    Vector2 m_size{0};
    Vector2 m_size_with_margins{0};
};

// A centred child of 100 by 40 with margin (10, 5) at (60, -25) has its least corner at (10, 5),
// or (0, 0) with the margin, and its greatest at (110, 45). That gives 100 by 40 without margins
// and 110 by 45 with them.
Content MeasureContent(const RenderTree& tree, bool only_auto) {
    // With y negated, the margins lie on the least side of both axes.
    Vector2 least(kInfinity);
    Vector2 least_with_margins(kInfinity);
    Vector2 greatest(-kInfinity);
    for (const RenderTree& branch : tree.m_child_list) {
        const RenderContainer& child = *branch.m_node;
        if (!IsActive(child) || (only_auto && child.m_layout_type != LayoutType::Auto))
            continue;
        const Vector2 origin = child.GetNode()->LocalPosition();
        const Vector2 centre = (origin + GetCenterPos(child.m_pivot, child.m_size)) * Vector2(1, -1);
        least = glm::min(least, centre - child.m_size / 2.0f);
        least_with_margins = glm::min(least_with_margins, centre - child.m_size / 2.0f - child.m_margin);
        greatest = glm::max(greatest, centre + child.m_size / 2.0f);
    }
    // When no child was counted the limits are still infinite, so an empty content is given
    // instead of an infinite size.
    return least.x == kInfinity ? Content() : Content{greatest - least, greatest - least_with_margins};
}

void FitToContent(const RenderTree& tree, bool only_auto) {
    const RenderContainer& box = *tree.m_node;
    const Content content = MeasureContent(tree, only_auto);
    const Vector2 size = box.m_is_size_ingore_margin ? content.m_size : content.m_size_with_margins;
    CalculateContainerSize(tree, {box.m_auto_width ? size.x : box.m_size.x, box.m_auto_height ? size.y : box.m_size.y},
                           content.m_size_with_margins.y - content.m_size.y);
}

void PlaceChildren(const RenderTree& tree, bool measure) {
    if (tree.m_child_list.front().m_node->m_layout_type == LayoutType::Extend)
        return ReplaceContainerWithExtend(tree);
    ReplaceContainerWithAuto(tree);
    if (measure)
        FitToContent(tree, true);
    // Aimed children are anchored in the size that the flow gave the box, so the first fit must
    // precede them. The second fit counts them too, as they may reach beyond the flow.
    ReplaceContainerWithAim(tree);
    if (measure)
        FitToContent(tree, false);
}

bool ReplaceContainer(const RenderTree& tree, bool is_dirty, bool need_resize) {
    RenderContainer& box = *tree.m_node;
    const Vector2 old_size = box.m_size;
    // An auto-sized leaf is measured even when it is not dirty, since its bounds can change
    // without anything marking the container.
    const bool measure = box.IsAutoSized() || (is_dirty && (need_resize || box.m_is_size_ingore_margin));
    if (tree.m_child_list.empty()) {
        if (measure)
            MeasureLeaf(box);
    } else if (is_dirty) {
        PlaceChildren(tree, measure);
    }
    box.m_is_dirty = false;
    return is_dirty || !Approximately(old_size, box.m_size);
}

void ClearDirtyFlags(const Node& node) {
    for (const auto box : node.GetComponentsInChildren<RenderContainer>(Search::WithInactive))
        box->m_is_dirty = false;
}

template <class Tree, class Grow>
bool UpdateBox(Tree& tree, bool dyn_dis, Grow grow) {
    grow(tree);
    std::string_view previous_id;
    bool changed = false;
    bool spacing_set = false;
    for (Tree& branch : tree.m_child_list) {
        RenderContainer& child = *branch.m_node;
        if (IsActive(child)) {
            // The |= operator does not short-circuit, so every active child is laid out even after
            // an earlier one has reported a change.
            changed |= UpdateBox(branch, dyn_dis, grow);
            spacing_set |= dyn_dis && RIVO::GetBlockSpacingInfo(previous_id, child.m_id, child.m_margin.y);
            previous_id = child.m_id;
        } else if (child.m_is_dirty) {
            // Disabling a box marks it dirty, which makes the parent place the others again.
            // Clearing the flags keeps later passes from repeating that, and OnEnable sets the
            // box's flag anew.
            ClearDirtyFlags(*child.GetNode());
            changed = true;
        }
    }
    return ReplaceContainer(tree, tree.m_node->m_is_dirty || changed, spacing_set);
}

}  // namespace

bool UpdateContainerUI(const RenderTree& tree, bool dyn_dis) {
    return UpdateBox(tree, dyn_dis, [](const RenderTree&) {});
}

bool UpdateContainerUI(RenderTree& tree, bool dyn_dis, void (*grow)(RenderTree&)) {
    return UpdateBox(tree, dyn_dis, grow);
}

// Positions are relative to the box's centre, so a resize has to shift flowed children by half the
// difference. When a width of 100000 shrinks to 300, a child at -49950 moves by 49850 to -100,
// still 50 from the left edge. Aimed children need no shift, as they are computed from the new
// size.
void CalculateContainerSize(const RenderTree& tree, Vector2 new_size, float y_offset) {
    RenderContainer& box = *tree.m_node;
    const bool resized = !Approximately(new_size, box.m_size);
    if (!resized && !box.m_is_size_ingore_margin)
        return;
    Vector3 offset(0);
    if (resized)
        offset = {(box.m_size.x - new_size.x) / 2, (new_size.y - box.m_size.y) / 2, 0};
    if (box.m_is_size_ingore_margin)
        offset.y += y_offset;

    for (const RenderTree& branch : tree.m_child_list) {
        const RenderContainer& child = *branch.m_node;
        if (child.m_layout_type == LayoutType::Auto)
            child.GetNode()->SetLocalPosition(child.GetNode()->LocalPosition() + offset);
        else if (child.m_layout_type == LayoutType::Aim)
            Aim(child, new_size);
    }
    box.m_size = new_size;
}

Vector3 GetContainerPosition(Vector2 top_left, Vector2 child_size, Vector2 margin) {
    return {top_left.x + child_size.x / 2 + margin.x, top_left.y - child_size.y / 2 - margin.y, 0};
}

// The anchors must be numbered row by row from TopLeft at 0, so that the remainder by 3 gives the
// column and the quotient the row. BottomRight is 8, column 2 and row 2: a child of 40 by 20 with
// margin (10, 5) in a parent of 200 by 100 lands at (70, -35). A value out of range gives the
// parent's centre.
Vector3 GetAlignPosition(Anchor anchor, Vector2 parent_size, Vector2 child_size, Vector2 margin) {
    if (anchor < Anchor::TopLeft || anchor > Anchor::BottomRight)
        return Vector3(0);
    const Vector2 reach = parent_size / 2.0f - child_size / 2.0f - margin;
    const float columns[] = {-reach.x, margin.x, reach.x};
    const float rows[] = {reach.y, -margin.y, -reach.y};
    const auto index = static_cast<int32_t>(anchor);
    return {columns[index % 3], rows[index / 3], 0};
}

// A pivot offset of (0, 0.5) and a size of 100 by 40 give (50, 0); a centred pivot gives zero.
Vector2 GetCenterPos(widgets::Pivot pivot, Vector2 size) {
    return (0.5f - widgets::PivotOffset(pivot)) * size;
}

}  // namespace kavo::Xml2Prefab::RenderUtil
