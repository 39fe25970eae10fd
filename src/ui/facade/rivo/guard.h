#pragma once

#include <string>

#include "ui/facade/rivo/core.h"

/// How the facade's functions look up what they act on. Each takes the texts to report; an empty one reports nothing.
namespace kavo::RIVO {

inline constexpr std::string_view kSilent;

template <class T>
Ref<T> Reported(Ref<T> object, std::string_view missing) {
    if (!object && !missing.empty())
        ReportError(missing);
    return object;
}

inline Ref<Node> Locate(Ref<Node> trans, Path path, std::string_view no_node) {
    return Reported(GetTrans(trans, path), no_node);
}

/// The report ends with the path, when one was given.
Ref<Node> LocateNamingPath(Ref<Node> trans, Path path, std::string_view no_node);

/// The node's own `T`.
template <class T>
Ref<T> Locate(Ref<Node> trans, Path path, std::string_view no_node, std::string_view no_component = kSilent) {
    const Ref<Node> node = Locate(trans, path, no_node);
    return node ? Reported(node->GetComponent<T>(), no_component) : nullptr;
}

/// Every `T` at and below the node; none when it is missing.
template <class T>
std::vector<Ref<T>> AllUnder(Ref<Node> node, Search search = Search::ActiveOnly) {
    return node ? node->GetComponentsInChildren<T>(search) : std::vector<Ref<T>>();
}

}  // namespace kavo::RIVO
