#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/component.h"

/// The facade through which scripts and native windows drive the interface, one header for each family. This one has
/// what all families share: addressing, the error report, and the search for nodes and components.
///
/// A function that takes `trans` and `path` acts on `GetTrans(trans, path)`. When that node is missing, most report it
/// and give a neutral result; the others raise `MissingObjectError`.
namespace kavo::RIVO {

/// A slash-separated path below a node. None and the empty path both name the node itself, but reports tell them apart.
using Path = std::optional<std::string_view>;

/// At any other level, reports are dropped.
KAVO_ENUM(RIVOErrorLevel, Error, Exception);

void SetErrorLevel(RIVOErrorLevel level);
/// Logs the text, raises it or drops it, by the error level.
void ReportError(std::string_view error);

/// A missing `trans` is reported; a path that leads nowhere is not.
Ref<Node> GetTrans(Ref<Node> trans, Path path = {});
/// As `GetTrans`, for the functions without a report of their own: a node that is not there raises
/// `MissingObjectError`, naming the path.
Ref<Node> RequireTrans(Ref<Node> trans, Path path);

/// The shallowest node of that name or path. Of namesakes under one parent, only the first counts.
Ref<Node> FindTrans(Ref<Node> par_trans, std::string_view name, bool include_unactive = false);
Ref<Node> FindTransByEndName(Ref<Node> par_trans, std::string_view name, bool include_unactive = false);
/// The outermost nodes of that name below `root`.
std::vector<Ref<Node>> GetAllTrans(Ref<Node> root, std::string_view tran_name);

/// Components go by their registered class names.
Ref<engine::Component> GetComponent(std::string_view comp, Ref<Node> trans, Path path = {});
/// The first of each node of the subtree, shallowest first.
std::optional<std::vector<Ref<engine::Component>>> GetComponentList(std::string_view comp, Ref<Node> trans,
                                                                    Path path = {});
/// Raises for an unknown class.
Ref<engine::Component> AddComponent(std::string_view comp, Ref<Node> trans, Path path = {});
void SetComponentEnable(std::string_view comp_name, bool enable, Ref<Node> trans, Path path = {});

}  // namespace kavo::RIVO
