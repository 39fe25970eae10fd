/*
 * Runs layout passes over a window. LayOut builds a tree and lays it out at once, while UpdateUI
 * repeats the pass on a kept tree after dropping its destroyed boxes. Once the boxes have their
 * sizes, a page has its body fitted between head and foot and laid out a second time; other trees
 * only have their scroll viewports refreshed.
 */
#include "ui/facade/layout/render_util.h"

#include "base/arithmetic.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/controls/scroll/qz_scroll_view.h"
#include "ui/facade/layout/box_layout.h"

namespace kavo::Xml2Prefab::RenderUtil {
namespace {

/// A window keeps its tree for life, and its script may destroy boxes meanwhile.
void DropDestroyed(RenderTree& tree) {
    if (std::erase_if(tree.m_child_list, [](const auto& child) { return !child.m_node; }) > 0)
        tree.m_node->m_is_dirty = true;
    // Erasing moves the later siblings within the list, which leaves their children pointing to
    // the old places. The links are therefore renewed at every level, from the top down.
    for (RenderTree& child : tree.m_child_list) {
        child.m_parent = &tree;
        DropDestroyed(child);
    }
}

bool IsPage(const RenderTree& tree) {
    const auto& blocks = tree.m_child_list;
    return blocks.size() == 3 && blocks[0].m_node->m_id == "head" && blocks[1].m_node->m_id == "body" &&
           blocks[2].m_node->m_id == "foot";
}

/// The boxes below the body that stretch with it, shallowest first.
std::vector<Ref<RenderContainer>> GetTransformListWithBodyExt(const Node& body) {
    std::vector<Ref<RenderContainer>> stretched;
    std::vector<Ref<Node>> queue = body.Children();
    // Walked by index because push_back can reallocate the queue. Unlike the layout tree, this
    // also goes through nodes without a container.
    for (size_t next = 0; next < queue.size(); ++next) {
        const Node& node = *queue[next];
        const auto box = node.GetComponent<RenderContainer>();
        if (box && (box->m_layout_type == LayoutType::BodyExtend || box->m_layout_type == LayoutType::ScrollViewExtend))
            stretched.push_back(box);
        for (int32_t i = 0; i < node.ChildCount(); ++i)
            queue.push_back(node.Child(i));
    }
    return stretched;
}

void Stretch(RenderContainer& box, const RenderContainer& body) {
    Node& node = *box.GetNode();
    // Borders of 20 at the top and 10 at the bottom make the box 30 taller than the body, so its
    // centre has to rise by 5.
    const float lift = (box.m_border.z - box.m_border.w) / 2;
    box.m_size = WithBorder(body.m_size, box.m_border);
    if (box.m_layout_type == LayoutType::BodyExtend) {
        // Starting from the body's position each time keeps the lift from adding up over repeated
        // passes.
        node.SetPosition(body.GetNode()->Position());
        node.SetLocalPosition(node.LocalPosition() + Vector3(0, lift, 0));
    } else {
        box.Lift(lift);
    }
    if (const auto image = node.GetComponent<widgets::BasicSprite>())
        image->SetSize(Truncate(box.m_size.x), Truncate(box.m_size.y));
}

void FitViewports(const Node& root) {
    for (const auto view : root.GetComponentsInChildren<QZScrollView>()) {
        if (const auto box = view->GetComponent<RenderContainer>()) {
            const Node& node = *view->GetNode();
            const Vector3 top_left(-box->m_size.x / 2, box->m_size.y / 2, 0);
            view->UpdateViewPort(node.TransformPoint(top_left), node.TransformPoint(-top_left));
        }
    }
}

/// Gives the body the height that head and foot leave.
void FitBody(const RenderTree& page, bool dyn_dis) {
    const RenderTree& body = page.m_child_list[1];
    Node& node = *body.m_node->GetNode();
    const Vector2 page_size = page.m_node->m_size;
    const float head_height = page.m_child_list[0].m_node->m_size.y;
    const float height = page_size.y - head_height - page.m_child_list[2].m_node->m_size.y;

    CalculateContainerSize(body, {page_size.x, height}, 0);
    // In a page 1000 high with a head of 100 and a foot of 60, the body is 840 high and its centre
    // is at 80 - 100 = -20.
    node.SetLocalPosition({node.LocalPosition().x, (page_size.y - height) / 2 - head_height, node.LocalPosition().z});
    // This needs the body's new size. Ancestors come first, because moving one afterwards would
    // carry along a box already placed on the body.
    for (const auto box : GetTransformListWithBodyExt(node))
        Stretch(*box, *body.m_node);
    // Viewports are taken from the box sizes, so the stretching must be done by now.
    FitViewports(node);
    SetRenderTreeDirty(body);
    UpdateContainerUI(body, dyn_dis);
}

void FitPageOrViewports(const RenderTree& tree, bool dyn_dis) {
    if (IsPage(tree))
        FitBody(tree, dyn_dis);
    else
        FitViewports(*tree.m_node->GetNode());
}

}  // namespace

void UpdateUI(RenderTree& tree, bool dyn_dis) {
    DropDestroyed(tree);
    UpdateContainerUI(tree, dyn_dis);
    FitPageOrViewports(tree, dyn_dis);
}

std::shared_ptr<RenderTree> LayOut(Ref<Node> root, bool dyn_dis) {
    bool is_whole = false;
    std::shared_ptr<RenderTree> tree = GenerateRenderTreeRoot(root, is_whole);
    RenderTree& top = Require(tree, "the layout tree");
    if (!is_whole) {
        SetRenderTreeDirty(top);
        UpdateUI(top, dyn_dis);
        return tree;
    }
    // Built as the pass goes, each box is still in the cache when it is placed, which counts in a large window.
    top.m_node->m_is_dirty = true;
    UpdateContainerUI(top, dyn_dis, AddDirtyChildTrees);
    FitPageOrViewports(top, dyn_dis);
    return tree;
}

}  // namespace kavo::Xml2Prefab::RenderUtil
