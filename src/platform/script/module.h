#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/script/overload.h"
#include "platform/script/script_values.h"

/// What scripts can reach, described once and installed into each new state:
///
///     lua.Class<Door, engine::Component>("Door")
///         .Field("m_locked", &Door::m_locked)
///         .Property("angle", &Door::Angle, &Door::SetAngle)
///         .Event("onOpen", &Door::m_on_open)
///         .Method("Open", &Door::Open, /*seconds=*/0.5f)
///         .Method("Knock", [](Door& door, int32_t times) { ... });
///     lua.Namespace("Town.Doors").Static("Find", &Doors::Find).Constant("MAX", 8);
///     lua.Enum<Side>("Door.Side");
///
/// Binding a name again adds an overload. Values after the function are the defaults of its last parameters. A
/// non-const reference to a number, text, list, vector or handle is an in-out parameter and comes back as a further
/// result. A class or namespace may be opened again to add more.
namespace kavo::script {

/// The overloads of one name.
struct Member {
    /// With its class, for error messages.
    std::string m_full_name;
    std::vector<Overload> m_overloads;
};
using Members = std::map<std::string, Member>;

/// A class, namespace or enum.
struct Binding {
    void Add(Members& members, const std::string& name, Overload overload, std::vector<Value> defaults = {});

    std::string m_name;
    Members m_methods, m_getters, m_setters;
    Members m_statics, m_static_getters, m_static_setters;
    std::map<std::string, Value> m_constants;

    const std::type_info* m_type = nullptr;
    const std::type_info* m_base = nullptr;
    void* (*m_to_base)(void*) = nullptr;
    /// Only for the scene's classes.
    bool (*m_is_instance)(const engine::Object&) = nullptr;
    /// Instances are copies, so no proxy is cached for them.
    bool m_is_value = false;
    /// Script values stored in an instance are kept in its proxy; see script_values.h.
    bool m_keeps_values = false;
    ScriptValues* (*m_values_of)(void* instance) = nullptr;
    /// The bytes that an instance holds beyond its proxy, or null when that is nothing worth telling the collector.
    size_t (*m_native_size)(const void* instance) = nullptr;
};

template <class Self>
class StaticBuilder {
public:
    explicit StaticBuilder(Binding& binding) : m_binding(binding) {}

    template <class Callable, class... Defaults>
    Self& Static(const char* name, Callable callable, const Defaults&... defaults) {
        return Add(m_binding.m_statics, name, detail::MakeOverload<void>(callable), {Value::From(defaults)...});
    }

    template <class Getter>
    Self& StaticProperty(const char* name, Getter get) {
        return Add(m_binding.m_static_getters, name, detail::MakeOverload<void>(get));
    }
    template <class Getter, class Setter>
    Self& StaticProperty(const char* name, Getter get, Setter set) {
        StaticProperty(name, get);
        return Add(m_binding.m_static_setters, name, detail::MakeOverload<void>(set));
    }

    template <class Type>
    Self& StaticField(const char* name, Type* variable) {
        return StaticProperty(
            name, [variable]() -> const Type& { return *variable; },
            [variable](const Type& value) { *variable = value; });
    }

    /// A field of a subsystem's current state, found at each use: `[] { return &s_state->m_count; }`.
    template <class Locate>
        requires std::is_pointer_v<std::invoke_result_t<Locate>>
    Self& StaticField(const char* name, Locate locate) {
        using Type = std::remove_pointer_t<std::invoke_result_t<Locate>>;
        return StaticProperty(
            name, [locate]() -> const Type& { return *locate(); }, [locate](const Type& value) { *locate() = value; });
    }

    /// A delegate with `Class.name:Add(f)` and `Class.name:Remove(f)`; assigning replaces all listeners.
    template <class Signature>
    Self& StaticEvent(const char* name, Delegate<Signature>* event) {
        return StaticEvent(name, [event] { return event; });
    }
    /// The same for a delegate of a subsystem's current state, found at each use.
    template <class Locate>
        requires std::is_pointer_v<std::invoke_result_t<Locate>>
    Self& StaticEvent(const char* name, Locate locate) {
        using Type = std::remove_pointer_t<std::invoke_result_t<Locate>>;
        const auto get = [locate] {
            return EventProxy{[locate](const Slot& slot, bool add) {
                const auto listener = Convert<Type>::Read(slot);
                add ? *locate() += listener : *locate() -= listener;
            }};
        };
        return StaticProperty(name, get, [locate](Type value) { *locate() = std::move(value); });
    }

    template <class Type>
    Self& Constant(const char* name, const Type& value) {
        m_binding.m_constants[name] = Value::From(value);
        return static_cast<Self&>(*this);
    }

protected:
    Self& Add(Members& members, const char* name, Overload overload, std::vector<Value> defaults = {}) {
        m_binding.Add(members, name, std::move(overload), std::move(defaults));
        return static_cast<Self&>(*this);
    }

    Binding& m_binding;
};

class NamespaceBuilder : public StaticBuilder<NamespaceBuilder> {
    using StaticBuilder::StaticBuilder;
};

template <class T>
class ClassBuilder : public StaticBuilder<ClassBuilder<T>> {
public:
    using StaticBuilder<ClassBuilder>::StaticBuilder;

    /// `Class(...)` and `Class.New(...)`, making a shared object. For any other way, bind a static named "New".
    template <class... Args, class... Defaults>
    ClassBuilder& Constructor(const Defaults&... defaults) {
        return this->Static("New", [](Args... args) { return std::make_shared<T>(std::move(args)...); }, defaults...);
    }

    /// A member function, or a function whose first parameter is the object. Names such as "__add" and "__tostring"
    /// are Lua's operators; "__get" and "__set" serve keys that are no member.
    template <class Callable, class... Defaults>
    ClassBuilder& Method(const char* name, Callable callable, const Defaults&... defaults) {
        return this->Add(this->m_binding.m_methods, name, detail::MakeOverload<T>(callable),
                         {Value::From(defaults)...});
    }

    template <class Getter>
    ClassBuilder& Property(const char* name, Getter get) {
        return this->Add(this->m_binding.m_getters, name, detail::MakeOverload<T>(get));
    }
    template <class Getter, class Setter>
    ClassBuilder& Property(const char* name, Getter get, Setter set) {
        Property(name, get);
        return this->Add(this->m_binding.m_setters, name, detail::MakeOverload<T>(set));
    }

    /// Reading gives a copy, unless the member is itself a handle.
    template <class Type, class Owner>
    ClassBuilder& ReadOnlyField(const char* name, Type Owner::* member) {
        return Property(name, [member](const Slot& self) -> const Type& { return Self(self).*member; });
    }
    template <class Type, class Owner>
    ClassBuilder& Field(const char* name, Type Owner::* member) {
        using Assigned = std::conditional_t<engine::kIsA<Type, std::shared_ptr>, std::optional<Type>, Type>;
        ReadOnlyField(name, member);
        return this->Add(this->m_binding.m_setters, name,
                         detail::MakeOverload<T>([member](const Slot& self, Assigned value) {
                             if constexpr (std::is_same_v<Assigned, Type>)
                                 Self(self).*member = std::move(value);
                             else
                                 Self(self).*member = value.value_or(nullptr);
                         }));
    }

    /// A delegate with `obj.name:Add(f)` and `obj.name:Remove(f)`; assigning replaces all listeners.
    template <class Signature, class Owner>
    ClassBuilder& Event(const char* name, Delegate<Signature> Owner::* member) {
        using Holder = std::conditional_t<SceneClass<T>, Ref<T>, std::shared_ptr<T>>;
        const auto get = [member](Holder owner) {
            return EventProxy{[owner, member](const Slot& slot, bool add) {
                                  const auto listener = Convert<Delegate<Signature>>::Read(slot);
                                  add ? (*owner).*member += listener : (*owner).*member -= listener;
                              },
                              SceneClass<T> ? nullptr : &*owner};
        };
        return Property(name, get, [member](T& owner, Delegate<Signature> value) { owner.*member = value; });
    }

    /// Tells Lua's collector how many bytes an instance holds natively (a buffer's size), so that proxies of large
    /// values that scripts drop are collected as soon as they weigh enough, with no collection by hand.
    template <auto Size>
        requires std::is_invocable_r_v<size_t, decltype(Size), const T&>
    ClassBuilder& NativeSize() {
        this->m_binding.m_native_size = [](const void* instance) -> size_t {
            return std::invoke(Size, *static_cast<const T*>(instance));
        };
        return *this;
    }

    ClassBuilder& ByValue() {
        this->m_binding.m_is_value = true;
        return *this;
    }

    /// Keeps the script values stored in an instance in its proxy, where Lua's collector sees them, and lets native
    /// owners hold the proxy through `Member`.
    template <auto Member>
        requires std::is_convertible_v<decltype(Member), ScriptValues T::*>
    ClassBuilder& KeepsScriptValues() {
        static_assert(!SceneClass<T>, "the scene owns its objects, and their script values with them");
        this->m_binding.m_keeps_values = true;
        this->m_binding.m_values_of = [](void* instance) { return &(static_cast<T*>(instance)->*Member); };
        return *this;
    }

private:
    static T& Self(const Slot& slot) {
        if constexpr (SceneClass<T>) {
            return Convert<T>::Read(slot);
        } else {
            void* object = slot.Unbox(typeid(T));
            if (!object)
                slot.Reject(BoundName(typeid(T)));
            return *static_cast<T*>(object);
        }
    }
};

class Module {
public:
    Module();

    /// `Base` is the nearest base that is bound too. Dots in a name make nested tables.
    template <class T, class Base = void>
    ClassBuilder<T> Class(const std::string& name) {
        Binding& binding = Open(name, &typeid(T));
        if constexpr (!std::is_void_v<Base>) {
            binding.m_base = &typeid(Base);
            binding.m_to_base = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        if constexpr (SceneClass<T>)
            binding.m_is_instance = [](const engine::Object& object) { return !!dynamic_cast<const T*>(&object); };
        return ClassBuilder<T>(binding);
    }

    NamespaceBuilder Namespace(const std::string& name) { return NamespaceBuilder(Open(name, nullptr)); }

    template <NamedEnum E>
    void Enum(const std::string& name) {
        for (const EnumMember& member : EnumMembers<E>())
            Open(name, nullptr).m_constants[std::string(member.m_name)] = member.m_value;
    }

    const std::map<std::string, Binding>& All() const { return m_bindings; }
    const Binding* Find(const std::type_info& type) const;
    const Binding* BaseOf(const Binding& binding) const;
    /// The most derived bound class of the object.
    const Binding* ClassOf(const engine::Object& object) const;

private:
    Binding& Open(const std::string& name, const std::type_info* type);

    std::map<std::string, Binding> m_bindings;
    std::unordered_map<std::type_index, const Binding*> m_by_type;
};

/// The process's one module, which the folders' `Register...` functions fill at start.
Module& Bindings();

}  // namespace kavo::script
