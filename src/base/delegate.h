#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace kavo {

template <class Signature>
class Delegate;

namespace detail {

/// A member function bound to an object that it does not keep alive.
template <class Holder, class Method>
struct BoundMethod {
    Holder m_holder;
    Method m_method;

    auto Lock() const {
        if constexpr (requires { m_holder.lock(); })
            return m_holder.lock();
        else if constexpr (requires { m_holder.Get(); })
            return m_holder.Get();
        else
            return m_holder;
    }
    bool IsAlive() const { return Lock() != nullptr; }
    bool operator==(const BoundMethod& other) const { return m_method == other.m_method && Lock() == other.Lock(); }

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        const auto object = Lock();
        return ((*object).*m_method)(std::forward<Args>(args)...);
    }
};

/// The weakest handle there is for `target`: a `Ref` for scene objects, a `weak_ptr` for shared ones.
template <class Target>
auto WeakHolder(const Target& target) {
    using Pointee = std::remove_pointer_t<Target>;
    if constexpr (std::is_pointer_v<Target> && requires { typename Pointee::template Handle<Pointee>; })
        return typename Pointee::template Handle<Pointee>(target);
    else if constexpr (requires { typename Target::weak_type; })
        return typename Target::weak_type(target);
    else
        return target;
}

}  // namespace detail

/// An ordered list of callbacks that is called as one. It is a value: copies are independent, and editing it from
/// inside a call affects only later calls. Calling an empty delegate does nothing and gives a default result.
///
/// Functions, (object, method) pairs and script functions compare equal to themselves, so they can be removed by
/// naming them again; a lambda is removed with a copy of the delegate that added it. A callback whose object is
/// gone, or whose script state is closed, is skipped and counts as not installed.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
    Delegate(Callable callable) {
        if constexpr (std::is_pointer_v<Callable> || requires { callable.target_type(); }) {
            if (!callable)
                return;
        }
        m_entries = std::make_shared<const Entries>(1, std::make_shared<Holder<Callable>>(std::move(callable)));
    }

    /// `target` is a scene object, `Ref`, `shared_ptr` or `weak_ptr`, none of which is kept alive; any other pointer
    /// must outlive the delegate.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(const Target& target, Method method)
        : Delegate(
              detail::BoundMethod<decltype(detail::WeakHolder(target)), Method>{detail::WeakHolder(target), method}) {}

    explicit operator bool() const { return Count() > 0; }

    size_t Count() const {
        size_t count = 0;
        for (const auto& entry : List())
            count += entry->IsAlive();
        return count;
    }

    /// Calls every callback in order and gives the last one's result.
    Result operator()(Args... args) const {
        const auto entries = m_entries;
        if constexpr (std::is_void_v<Result>) {
            for (const auto& entry : List())
                if (entry->IsAlive())
                    entry->Call(args...);
        } else {
            Result result{};
            for (const auto& entry : List())
                if (entry->IsAlive())
                    result = entry->Call(args...);
            return result;
        }
    }

    Delegate& operator+=(const Delegate& other) {
        Entries entries;
        for (const Entries* list : {&List(), &other.List()})
            for (const auto& entry : *list)
                if (entry->IsAlive())
                    entries.push_back(entry);
        m_entries = std::make_shared<const Entries>(std::move(entries));
        return *this;
    }

    /// Removes the last occurrence of each of `other`'s callbacks.
    Delegate& operator-=(const Delegate& other) {
        Entries entries = List();
        for (const auto& unwanted : other.List()) {
            for (size_t i = entries.size(); i-- > 0;) {
                if (Same(entries[i], unwanted)) {
                    entries.erase(entries.begin() + static_cast<ptrdiff_t>(i));
                    break;
                }
            }
        }
        m_entries = std::make_shared<const Entries>(std::move(entries));
        return *this;
    }

    bool Contains(const Delegate& other) const {
        return !other.List().empty() && std::search(List().begin(), List().end(), other.List().begin(),
                                                    other.List().end(), Same) != List().end();
    }

    bool operator==(const Delegate& other) const {
        return std::equal(List().begin(), List().end(), other.List().begin(), other.List().end(), Same);
    }

    /// The callable, when the delegate holds exactly one and it is a `Callable`.
    template <class Callable>
    const Callable* Target() const {
        const auto* holder = List().size() == 1 ? dynamic_cast<const Holder<Callable>*>(List()[0].get()) : nullptr;
        return holder ? &holder->m_callable : nullptr;
    }

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool IsAlive() const = 0;
        virtual bool Equals(const Entry& other) const = 0;
    };

    template <class Callable>
    struct Holder final : Entry {
        explicit Holder(Callable callable) : m_callable(std::move(callable)) {}

        Result Call(Args... args) override { return static_cast<Result>(m_callable(std::forward<Args>(args)...)); }

        bool IsAlive() const override {
            if constexpr (requires { m_callable.IsAlive(); })
                return m_callable.IsAlive();
            else
                return true;
        }

        bool Equals(const Entry& other) const override {
            if constexpr (std::is_pointer_v<Callable> || requires { m_callable.operator==(m_callable); }) {
                const auto* same_kind = dynamic_cast<const Holder*>(&other);
                return same_kind && same_kind->m_callable == m_callable;
            } else {
                return false;
            }
        }

        Callable m_callable;
    };

    using Entries = std::vector<std::shared_ptr<Entry>>;

    static bool Same(const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) {
        return a == b || a->Equals(*b);
    }

    const Entries& List() const {
        static const Entries kNone;
        return m_entries ? *m_entries : kNone;
    }

    std::shared_ptr<const Entries> m_entries;
};

using Action = Delegate<void()>;

}  // namespace kavo
