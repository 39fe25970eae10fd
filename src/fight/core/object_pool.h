#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/immortal.h"
#include "base/ordered_map.h"
#include "base/type_name.h"
#include "fight/core/debuger.h"

/// A pool of reusable objects for each type, which keeps at most 1024 of them and warns when more than 1023 are
/// out at once, a sign that something rents without returning. Apart from the application's own pools. Safe to use
/// from several threads.
namespace kavo::KavoGame {

/// One statistics entry for each pooled type.
class ObjectPoolTracer {
public:
    struct Callback {
        std::function<int32_t()> RentCount;
        std::function<int32_t()> ReturnCount;
    };

    /// A type registers once; a second registration is ignored.
    static void Register(std::string_view type, std::function<int32_t()> rent_count,
                         std::function<int32_t()> return_count);
    static std::optional<Callback> Find(std::string_view type);
    /// Writes nothing: the entries are there for a debugger to read.
    static void Trace(std::string& builder);

private:
    static std::mutex& Lock();
    static OrderedMap<std::string, Callback>& Stats();
};

template <class T>
class ObjectPool {
public:
    static constexpr int32_t MaxPoolNum = 1024;

    /// Makes the object when none is pooled, and picks which pooled one to take.
    class IObject {
    public:
        virtual ~IObject() = default;
        virtual std::shared_ptr<T> Create() = 0;
        virtual bool Find(const std::shared_ptr<T>& candidate) = 0;
    };

    /// The first pooled object, or the first that `custom` finds; else a new one.
    static std::shared_ptr<T> Rent(IObject* custom = nullptr) {
        State& state = Get();
        {
            const std::lock_guard lock(state.mutex);
            if (++state.s_CounterCheck > MaxPoolNum - 1) {
                Debuger::LogError("ObjectPool", "Possible GC Alloc in ObjectPool<{0}>! Count={1}",
                                  {TypeNameOf<T>(), state.s_CounterCheck});
                state.s_CounterCheck = 1;
            }
            auto& pool = state.s_Pool;
            const auto found =
                custom ? std::find_if(pool.begin(), pool.end(),
                                      [custom](const std::shared_ptr<T>& item) { return custom->Find(item); })
                       : pool.begin();
            if (found != pool.end()) {
                std::shared_ptr<T> item = std::move(*found);
                pool.erase(found);
                return item;
            }
        }
        return custom ? custom->Create() : std::make_shared<T>();
    }

    /// Keeps the object unless the pool is full or holds it already.
    static void Return(std::shared_ptr<T> obj) {
        if (!obj) {
            Debuger::LogError("ObjectPool", "Returning Null object in ObjectPool{0}!", {TypeNameOf<T>()});
            return;
        }
        State& state = Get();
        const std::lock_guard lock(state.mutex);
        auto& pool = state.s_Pool;
        if (pool.size() >= static_cast<size_t>(MaxPoolNum) || std::find(pool.begin(), pool.end(), obj) != pool.end())
            return;
        pool.push_back(std::move(obj));
        --state.s_CounterCheck;
    }

    /// Rents not yet returned, and objects waiting in the pool.
    static int32_t RentCount() {
        State& state = Get();
        const std::lock_guard lock(state.mutex);
        return state.s_CounterCheck;
    }
    static int32_t PooledCount() {
        State& state = Get();
        const std::lock_guard lock(state.mutex);
        return static_cast<int32_t>(state.s_Pool.size());
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<std::shared_ptr<T>> s_Pool;
        int32_t s_CounterCheck = 0;
    };

    static State& Get() {
        // The pool outlives the other statics, as objects may come back while the process exits.
        static Immortal<State> state;
        static const bool registered = [] {
            state->s_Pool.reserve(8);
            ObjectPoolTracer::Register(TypeNameOf<T>(), &RentCount, &PooledCount);
            return true;
        }();
        (void)registered;
        return *state;
    }
};

}  // namespace kavo::KavoGame
