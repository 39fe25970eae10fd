#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/fwd.h"

namespace kavo::engine {

/// What the scene owns and everyone else reaches through a `Ref`: nodes, components and assets.
///
/// An object dies at once (`DestroyNow`) or at the end of the frame (`Destroy`). Its memory is freed only between
/// frames, so code may destroy its own object and run on.
class Object {
public:
    template <class T>
    using Handle = Ref<T>;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A component's name is its node's.
    virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }

    /// Unique in the process; later objects have larger ids.
    int32_t InstanceId() const { return m_instance_id; }
    bool IsAlive() const { return detail::g_slots[m_slot].m_generation == m_generation; }

protected:
    Object();

    /// Runs once, just before the object dies. The destructor runs later and must not touch other objects.
    virtual void TearDown() {}
    bool IsDying() const { return m_dying; }

private:
    template <class>
    friend class Ref;
    friend class ObjectTable;

    std::string m_name;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
    int32_t m_instance_id = 0;
    bool m_dying = false;
};

namespace detail {
void Adopt(std::unique_ptr<Object> object);
}

/// Makes an asset, which lives until it is destroyed. Nodes come from `Node::Create`, components from `AddComponent`.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> ref = object.get();
    detail::Adopt(std::move(object));
    return ref;
}

/// Destroys the object at the end of the frame in which `delay` scaled seconds have passed. Until then it is alive in
/// every way; a node takes with it the children that it has then. An empty handle is ignored.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyNow(Ref<Object> object);

}  // namespace kavo::engine
