/*
 * Keeps the table of registered component classes, found by C++ type or by name, and looks up
 * their fields and methods. A member lookup begins at the class itself and climbs base by base, so
 * a derived entry hides one of the same name further up. A component whose own class is not
 * registered is treated as its deepest registered base, and that answer is cached until the next
 * registration.
 */
#include "platform/engine/class_registry.h"

#include <algorithm>
#include <typeindex>

#include <fmt/format.h>

#include "base/console.h"
#include "base/immortal.h"

namespace kavo::engine {
namespace {

struct Registry {
    // Owns the entries. The other two maps and `ClassBuilder` point into it, which holds because
    // an `unordered_map` does not move its elements when it grows.
    std::unordered_map<std::type_index, ClassInfo> m_by_type;
    TextMap<const ClassInfo*> m_by_name;
    /// For classes that are not registered themselves.
    std::unordered_map<std::type_index, const ClassInfo*> m_nearest_base;
};

Registry& TheRegistry() {
    static Immortal<Registry> registry;
    return *registry;
}

const ClassInfo* FindByType(const std::type_info& type) {
    const auto found = TheRegistry().m_by_type.find(type);
    return found == TheRegistry().m_by_type.end() ? nullptr : &found->second;
}

// Null counts 0, a class without a registered base 1, a class derived from that one 2.
int Depth(const ClassInfo* info) {
    return info ? 1 + Depth(info->Base()) : 0;
}

}  // namespace

const ClassInfo* ClassInfo::Base() const {
    // Null when the direct base is not registered, which ends the climb there. `m_base` must be
    // set by then.
    return FindByType(*m_base);
}

const ClassInfo::Field* ClassInfo::FindField(std::string_view name) const {
    if (const Field* field = m_fields.Find(name))
        return field;
    return Base() ? Base()->FindField(name) : nullptr;
}

const ClassInfo::Method* ClassInfo::FindMethod(std::string_view name) const {
    if (const auto found = m_methods.find(name); found != m_methods.end())
        return &found->second;
    return Base() ? Base()->FindMethod(name) : nullptr;
}

void ReportUnreachableMethods(std::string_view where, const std::vector<std::string>& names) {
    const auto is_known = [](std::string_view name) {
        return std::ranges::any_of(TheRegistry().m_by_type,
                                   [&](const auto& entry) { return entry.second.m_methods.contains(name); });
    };
    std::vector<std::string_view> reported;
    for (const std::string& name : names) {
        if (is_known(name) || std::ranges::find(reported, name) != reported.end())
            continue;
        reported.push_back(name);
        console::LogError(fmt::format("{} calls '{}', which no component has", where, name));
    }
}

const ClassInfo* FindClass(std::string_view name) {
    const auto found = TheRegistry().m_by_name.find(name);
    return found == TheRegistry().m_by_name.end() ? nullptr : found->second;
}

const ClassInfo* FindClass(const Component& component) {
    if (const ClassInfo* exact = FindByType(typeid(component)))
        return exact;
    // The new entry starts as null and stays so if nothing matches, so a failed search is
    // remembered too and the scan runs once per type.
    const auto [entry, is_new] = TheRegistry().m_nearest_base.try_emplace(typeid(component));
    if (is_new)
        for (const auto& [type, info] : TheRegistry().m_by_type)
            if (info.m_is_instance(component) && Depth(&info) > Depth(entry->second))
                entry->second = &info;
    return entry->second;
}

// Unlike `FindField`, this does not stop at the first match: a name registered in both a class and
// its base is visited in both.
void VisitFieldRefs(const Component& component, const RefVisitor& visit) {
    for (const ClassInfo* info = FindClass(component); info; info = info->Base())
        for (const auto& [name, field] : info->m_fields)
            field.m_refs(component, visit);
}

ClassInfo& detail::AddClass(const std::type_info& type, std::string name) {
    Registry& registry = TheRegistry();
    ClassInfo& info = registry.m_by_type[type];
    // Registering a type again under its own name hands back the same entry; only a name held by
    // another type raises.
    if (registry.m_by_name.try_emplace(name, &info).first->second != &info)
        throw Error("two classes are registered as " + name);
    info.m_name = std::move(name);
    // The new class may be a nearer base for types that were already looked up.
    registry.m_nearest_base.clear();
    return info;
}

}  // namespace kavo::engine
