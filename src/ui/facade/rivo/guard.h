#pragma once

#include <functional>
#include <vector>

#include "base/arithmetic.h"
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

/// A report of a path that leads nowhere from a node names the path.
Ref<Node> Locate(Ref<Node> trans, Path path, std::string_view no_node);

/// The report ends with the path, when one was given.
Ref<Node> LocateNamingPath(Ref<Node> trans, Path path, std::string_view no_node);

/// The node's own `T`.
template <class T>
Ref<T> Own(Ref<Node> node, std::string_view no_node, std::string_view no_component = kSilent) {
    return Reported(node, no_node) ? Reported(node->GetComponent<T>(), no_component) : nullptr;
}

template <class T>
Ref<T> Locate(Ref<Node> trans, Path path, std::string_view no_node, std::string_view no_component = kSilent) {
    const Ref<Node> node = Locate(trans, path, no_node);
    return node ? Reported(node->GetComponent<T>(), no_component) : nullptr;
}

/// Raises when the node is there but has no `T`.
template <class T>
Ref<T> LocateRequired(Ref<Node> trans, Path path, std::string_view no_node) {
    const Ref<Node> node = Locate(trans, path, no_node);
    return node ? &Require(node->GetComponent<T>(), "the node's component") : nullptr;
}

/// Every `T` at and below the node; none when it is missing.
template <class T>
std::vector<Ref<T>> AllUnder(Ref<Node> node, Search search = Search::ActiveOnly) {
    return node ? node->GetComponentsInChildren<T>(search) : std::vector<Ref<T>>();
}

template <class T>
std::vector<Ref<T>> OwnOrAll(const Node& node, bool include_children, Search search = Search::ActiveOnly) {
    return include_children ? node.GetComponentsInChildren<T>(search) : node.GetComponents<T>();
}

/// One setter for a whole group, for a tween that outlives some of its members.
template <class T, class Setter>
auto ForAll(std::vector<Ref<T>> objects, Setter set) {
    return [objects = std::move(objects), set](auto value) {
        for (const Ref<T> object : objects)
            if (object)
                std::invoke(set, *object, value);
    };
}

}  // namespace kavo::RIVO
