#pragma once

#include <memory>

#include "ui/facade/layout/render_tree.h"

/// The window layout engine. It runs on demand, never each frame; docs/layout.md has its rules.
namespace kavo::Xml2Prefab::RenderUtil {

/// The tree of the node's own container, or of the page or pop-up below it. Logs and gives null when there is none.
std::shared_ptr<RenderTree> GenerateRenderTree(Ref<Node> root);
/// Builds what a pass cannot build as it goes: a page with its blocks, or only the root of a whole tree (`is_whole`),
/// whose boxes `AddDirtyChildTrees` adds when the pass reaches them. Logs and gives null as above.
std::shared_ptr<RenderTree> GenerateRenderTreeRoot(Ref<Node> root, bool& is_whole);
/// Adds the trees of the box's child containers, dirty, with the whole subtrees of the inactive ones, which a pass
/// does not enter.
void AddDirtyChildTrees(RenderTree& tree);
void SetRenderTreeDirty(const RenderTree& tree);
/// One pass, which places only the boxes that are dirty or have a changed child. `dyn_dis` applies block spacing.
void UpdateUI(RenderTree& tree, bool dyn_dis);
/// The three steps above in one. Raises when the node has no tree.
std::shared_ptr<RenderTree> LayOut(Ref<Node> root, bool dyn_dis);

/// The centre of a box that is placed, with its margin, at a top left corner.
Vector3 GetContainerPosition(Vector2 top_left, Vector2 child_size, Vector2 margin);
/// The centre of an aimed box in its parent.
Vector3 GetAlignPosition(Anchor anchor, Vector2 parent_size, Vector2 child_size, Vector2 margin);
/// From a box's pivot to its centre.
Vector2 GetCenterPos(widgets::Pivot pivot, Vector2 size);

/// For authoring: destroys the containers that carry no layout information, and gives their number.
int32_t RemoveUnnecessaryRenderContainer(const RenderTree& tree);

}  // namespace kavo::Xml2Prefab::RenderUtil

namespace kavo {
namespace RenderUtil = Xml2Prefab::RenderUtil;
}
