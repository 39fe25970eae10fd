#include "platform/script/module.h"

#include "base/immortal.h"
#include "platform/script/lua_api.h"

namespace kavo::script {

void Binding::Add(Members& members, const std::string& name, Overload overload, std::vector<Value> defaults) {
    if (defaults.size() > overload.m_parameters.size())
        throw Error(m_name + "." + name + " has more defaults than parameters");
    overload.m_defaults = std::move(defaults);
    Member& member = members[name];
    member.m_full_name = m_name + "." + name;
    member.m_overloads.push_back(std::move(overload));
}

Module::Module() {
    detail::BindProxies(*this);
}

Binding& Module::Open(const std::string& name, const std::type_info* type) {
    Binding& binding = m_bindings[name];
    binding.m_name = name;
    if (!type)
        return binding;
    if (binding.m_type && *binding.m_type != *type)
        throw Error("two classes are bound as " + name);
    if (const Binding* first = m_by_type.try_emplace(*type, &binding).first->second; first != &binding)
        throw Error(name + " is already bound as " + first->m_name);
    binding.m_type = type;
    return binding;
}

const Binding* Module::Find(const std::type_info& type) const {
    const auto found = m_by_type.find(type);
    return found == m_by_type.end() ? nullptr : found->second;
}

const Binding* Module::BaseOf(const Binding& binding) const {
    const Binding* base = binding.m_base ? Find(*binding.m_base) : nullptr;
    if (binding.m_base && !base)
        throw Error("the base class of " + binding.m_name + " is not bound");
    return base;
}

const Binding* Module::ClassOf(const engine::Object& object) const {
    const Binding* deepest = nullptr;
    int most_bases = 0;
    for (const auto& [name, binding] : m_bindings) {
        if (!binding.m_is_instance || !binding.m_is_instance(object))
            continue;
        int bases = 0;
        for (const Binding* base = &binding; base; base = BaseOf(*base))
            ++bases;
        if (bases > most_bases) {
            deepest = &binding;
            most_bases = bases;
        }
    }
    return deepest;
}

Module& Bindings() {
    static Immortal<Module> module;
    return *module;
}

std::string BoundName(const std::type_info& type) {
    const Binding* binding = Bindings().Find(type);
    return binding ? binding->m_name : "object";
}

}  // namespace kavo::script
