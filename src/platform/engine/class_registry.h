#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/record.h"

namespace kavo::engine {

/// From each object of a copied tree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// What the engine knows of a component class by name: the fields that templates set and instantiation copies, and
/// the methods that messages, delayed calls and animation events reach.
struct ClassInfo {
    struct Field {
        std::function<void(Component&, const Value&, RefResolver&)> m_read;
        std::function<void(const Component& from, Component& to, const CopyMap&)> m_copy;
        std::function<void(const Component&, const RefVisitor&)> m_refs;
    };
    /// Gives the handle of the routine that it started, if it is one.
    using Method = std::function<RoutineHandle(Component&, const Value&)>;

    const ClassInfo* Base() const;
    /// This class's own, or the nearest base's.
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    std::string m_name;
    const std::type_info* m_base = nullptr;
    /// Null for an abstract class.
    const ComponentType* m_type = nullptr;
    bool (*m_is_instance)(const Component&) = nullptr;
    OrderedMap<std::string, Field> m_fields;
    TextMap<Method> m_methods;
};

const ClassInfo* FindClass(std::string_view name);
/// The component's class, or its nearest registered base; null when there is none.
const ClassInfo* FindClass(const Component& component);
/// Logs each name that no registered class has a method of, once, as named by `where` (a file and the part of it that
/// sends the message), since a message by that name can reach nothing.
void ReportUnreachableMethods(std::string_view where, const std::vector<std::string>& names);

namespace detail {
ClassInfo& AddClass(const std::type_info& type, std::string name);

template <class T>
void Redirect(T& value, const CopyMap& copies) {
    if constexpr (kIsRef<T>) {
        if (const auto found = copies.find(value.Get()); found != copies.end())
            value = static_cast<decltype(value.Get())>(found->second);
    } else if constexpr (Record<T>) {
        value.Fields([&](std::string_view, auto& member) { Redirect(member, copies); });
    } else if constexpr (kIsA<T, std::optional>) {
        if (value)
            Redirect(*value, copies);
    } else if constexpr (kIsA<T, std::vector>) {
        for (auto&& element : value)
            Redirect(element, copies);
    } else if constexpr (kIsA<T, OrderedMap>) {
        for (auto& entry : value)
            Redirect(entry.second, copies);
    }
}
}  // namespace detail

/// Every object that the registered fields of `component` refer to, those of its bases included.
void VisitFieldRefs(const Component& component, const RefVisitor& visit);

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : m_info(info) {}

    /// Any type that record.h can read. Fields are set in the order of their registration, those of bases first.
    template <class Member, class Owner>
    ClassBuilder& Field(std::string_view name, Member Owner::* member) {
        m_info.m_fields.Set(name, {[member](Component& to, const Value& data, RefResolver& resolver) {
                                       ReadData(data, static_cast<T&>(to).*member, &resolver);
                                   },
                                   [member](const Component& from, Component& to, const CopyMap& copies) {
                                       static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
                                       detail::Redirect(static_cast<T&>(to).*member, copies);
                                   },
                                   [member](const Component& from, const RefVisitor& visit) {
                                       detail::VisitRefs(static_cast<const T&>(from).*member, visit);
                                   }});
        return *this;
    }

    /// A field behind a getter and a setter. The setter runs before `OnCreate`, on a node that is not active yet.
    template <class Getter, class Setter>
    ClassBuilder& Property(std::string_view name, Getter get, Setter set) {
        m_info.m_fields.Set(name, {[get, set](Component& to, const Value& data, RefResolver& resolver) {
                                       auto value = std::invoke(get, static_cast<const T&>(to));
                                       ReadData(data, value, &resolver);
                                       std::invoke(set, static_cast<T&>(to), std::move(value));
                                   },
                                   [get, set](const Component& from, Component& to, const CopyMap& copies) {
                                       auto value = std::invoke(get, static_cast<const T&>(from));
                                       detail::Redirect(value, copies);
                                       std::invoke(set, static_cast<T&>(to), std::move(value));
                                   },
                                   [get](const Component& from, const RefVisitor& visit) {
                                       detail::VisitRefs(std::invoke(get, static_cast<const T&>(from)), visit);
                                   }});
        return *this;
    }

    /// A method with no or one argument. One that returns a `Routine` is started under its name.
    template <class Result, class Owner, class... Argument>
        requires(sizeof...(Argument) <= 1)
    ClassBuilder& Method(std::string name, Result (Owner::*method)(Argument...)) {
        m_info.m_methods[name] = [name, method](Component& component, [[maybe_unused]] const Value& argument) {
            T& self = static_cast<T&>(component);
            if constexpr (std::is_same_v<Result, Routine>) {
                return component.StartRoutine((self.*method)(argument.To<std::decay_t<Argument>>()...), name);
            } else {
                (self.*method)(argument.To<std::decay_t<Argument>>()...);
                return RoutineHandle();
            }
        };
        return *this;
    }

private:
    ClassInfo& m_info;
};

/// Makes a component class known by name, with the fields and methods of `Base`:
///
///     RegisterClass<Door>("Door").Field("m_locked", &Door::m_locked).Method("action_open", &Door::action_open);
template <class T, class Base = Component>
ClassBuilder<T> RegisterClass(std::string name) {
    static_assert(std::is_base_of_v<Base, T>);
    ClassInfo& info = detail::AddClass(typeid(T), std::move(name));
    info.m_base = &typeid(Base);
    info.m_is_instance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    if constexpr (std::is_default_constructible_v<T>)
        info.m_type = &ComponentTypeOf<T>();
    return ClassBuilder<T>(info);
}

}  // namespace kavo::engine
