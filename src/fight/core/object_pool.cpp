/*
 * Keeps one process-wide table from a type's name to its two counter functions, filled as each
 * pool is first used and queried by name.
 */
#include "fight/core/object_pool.h"

#include "base/immortal.h"

namespace kavo::KavoGame {

std::mutex& ObjectPoolTracer::Lock() {
    static Immortal<std::mutex> lock;
    return *lock;
}

OrderedMap<std::string, ObjectPoolTracer::Callback>& ObjectPoolTracer::Stats() {
    static Immortal<OrderedMap<std::string, Callback>> stats;
    return *stats;
}

void ObjectPoolTracer::Register(std::string_view type, std::function<int32_t()> rent_count,
                                std::function<int32_t()> return_count) {
    const std::lock_guard lock(Lock());
    Stats().TryAdd(type, {std::move(rent_count), std::move(return_count)});
}

// Hands out a copy, so the caller runs the counters, which lock the pool's own mutex, after this
// lock is released.
std::optional<ObjectPoolTracer::Callback> ObjectPoolTracer::Find(std::string_view type) {
    const std::lock_guard lock(Lock());
    const Callback* callback = Stats().Find(type);
    return callback ? std::optional(*callback) : std::nullopt;
}

void ObjectPoolTracer::Trace(std::string& builder) {
    (void)builder;
}

}  // namespace kavo::KavoGame
