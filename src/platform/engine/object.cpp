/*
 * Keeps the table through which objects are owned and known to be alive. A constructor takes a
 * slot, Adopt hands over ownership, and DestroyNow tears the object down, parks its memory in
 * m_dead and gives the slot back. Destroy only queues an object for DestroyDue, and FreeDead
 * releases the parked memory.
 */
#include "platform/engine/object.h"

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/error.h"
#include "base/immortal.h"
#include "platform/engine/clock.h"
#include "platform/engine/scheduler.h"

namespace kavo::engine {
namespace {

constexpr detail::Slot kEmptySlot;

struct PendingDeath {
    Ref<Object> m_object;
    double m_time;
};

struct Table {
    // Slot 0 stays empty: it never enters m_free, so no object gets it. m_owners runs parallel to
    // m_slots.
    std::vector<detail::Slot> m_slots{kEmptySlot};
    std::vector<std::unique_ptr<Object>> m_owners = std::vector<std::unique_ptr<Object>>(1);
    std::vector<uint32_t> m_free;
    std::vector<std::unique_ptr<Object>> m_dead;
    std::vector<PendingDeath> m_pending;
    int32_t m_last_id = 0;
};

Table& TheTable() {
    static Immortal<Table> table;
    return *table;
}

}  // namespace

constinit const detail::Slot* detail::g_slots = &kEmptySlot;

void detail::RaiseMissingObject(bool destroyed) {
    throw MissingObjectError(destroyed ? "the object has been destroyed" : "the object is missing");
}

void detail::Adopt(std::unique_ptr<Object> object) {
    ObjectTable::Adopt(std::move(object));
}

Object::Object() {
    ObjectTable::Register(*this);
}

Object::~Object() {
    // Still alive only when a subclass's constructor raised.
    if (IsAlive())
        ObjectTable::Unregister(*this);
}

void ObjectTable::Register(Object& object) {
    Table& table = TheTable();
    if (table.m_free.empty()) {
        table.m_free.push_back(static_cast<uint32_t>(table.m_slots.size()));
        table.m_slots.emplace_back();
        table.m_owners.emplace_back();
        // Growing may have moved the array, and IsAlive reads through this pointer.
        detail::g_slots = table.m_slots.data();
    }
    object.m_slot = table.m_free.back();
    table.m_free.pop_back();
    // The slot's generation was raised when its last object died. If that one had 4, the new
    // object gets 5, and whatever still compares against 4 sees a dead object.
    object.m_generation = table.m_slots[object.m_slot].m_generation;
    object.m_instance_id = table.m_last_id = WrappingAdd(table.m_last_id, 1);
    table.m_slots[object.m_slot].m_object = &object;
}

void ObjectTable::Unregister(Object& object) {
    Table& table = TheTable();
    table.m_slots[object.m_slot] = {nullptr, object.m_generation + 1};
    table.m_free.push_back(object.m_slot);
}

void ObjectTable::Adopt(std::unique_ptr<Object> object) {
    const uint32_t slot = object->m_slot;
    TheTable().m_owners[slot] = std::move(object);
}

void ObjectTable::DestroyNow(Object& object) {
    // Set before TearDown, so that a teardown which leads back to this object does not start
    // again.
    if (std::exchange(object.m_dying, true))
        return;
    console::Guarded([&] { object.TearDown(); });
    // The object must outlive this call, as its own code may be running. Its owner entry is
    // emptied before Unregister offers the slot for reuse.
    TheTable().m_dead.push_back(std::move(TheTable().m_owners[object.m_slot]));
    Unregister(object);
}

void ObjectTable::DestroyDue() {
    // By index: a destruction may ask for more, which then happen in this frame too.
    std::vector<PendingDeath>& pending = TheTable().m_pending;
    for (size_t i = 0; i < pending.size(); ++i)
        if (pending[i].m_time <= Time::PreciseGameTime())
            engine::DestroyNow(pending[i].m_object);
    // Drops entries whose object has died, by whatever route; those not yet due stay.
    std::erase_if(pending, [](const PendingDeath& death) { return !death.m_object; });
}

void ObjectTable::DestroyAll() {
    for (size_t slot = 1; slot < TheTable().m_slots.size(); ++slot)
        engine::DestroyNow(TheTable().m_slots[slot].m_object);
}

void ObjectTable::FreeDead() {
    std::vector<std::unique_ptr<Object>>& dead = TheTable().m_dead;
    while (!dead.empty()) {
        // A destructor may release something that destroys further objects.
        Scheduler::ForgetDead();
        // Taken off the list before its destructor runs, since that may add to m_dead.
        const std::unique_ptr<Object> last = std::move(dead.back());
        dead.pop_back();
    }
}

void Destroy(Ref<Object> object, float delay) {
    // A negative or NaN delay counts as 0. An object may be queued twice; the earlier time wins.
    if (object)
        TheTable().m_pending.push_back({object, Time::PreciseGameTime() + (delay > 0 ? delay : 0)});
}

void DestroyNow(Ref<Object> object) {
    if (object)
        ObjectTable::DestroyNow(*object);
}

}  // namespace kavo::engine
