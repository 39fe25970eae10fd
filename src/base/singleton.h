#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/immortal.h"
#include "base/ordered_map.h"

namespace kavo {

/// A long-lived service, initialised and ticked by a registry: those of the fight mode, and the timed events.
class BaseSingleton {
public:
    BaseSingleton() = default;
    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;
    virtual ~BaseSingleton() = default;

    /// Runs after every service of the registry exists, and again at each further start-up.
    virtual void Init() {}
    virtual void Update(float /*fTime*/, float /*fDTime*/) {}
    virtual void LateUpdate(float /*fTime*/, float /*fDTime*/) {}
    virtual void FixedUpdate() {}
    /// Releases what the service holds; the service itself stays.
    virtual void Destroy() {}

    /// Whether the registry ticks it.
    bool m_autoUpdate = false;
};

/// Gives the service `T` one instance, which lives from its creation to the end of the process.
template <class T>
class ServerSingleton : public BaseSingleton {
public:
    /// Null until `CreateInstance`.
    static T* Instance() { return m_Instance->get(); }

    /// A second call gives the same instance and leaves its flag alone.
    static T* CreateInstance(bool isUpdate) {
        if (!*m_Instance) {
            *m_Instance = std::make_unique<T>();
            Instance()->m_autoUpdate = isUpdate;
        }
        return Instance();
    }

private:
    static inline Immortal<std::unique_ptr<T>> m_Instance;
};

/// Services by name, walked in the order of their registration. An error in one ends the walk.
class SingletonRegistry {
public:
    virtual ~SingletonRegistry() = default;

    /// The first service of a name stays. It must outlive its registration.
    void AddSingleton(std::string_view strType, BaseSingleton* sin);
    void RemoveSingleton(std::string_view strType);
    /// The registered names, in registration order.
    std::vector<std::string> Names() const { return m_mapStringSingle.Keys(); }
    BaseSingleton* Find(std::string_view strType) const { return m_mapStringSingle.Get(strType, nullptr); }

    virtual void Init();
    virtual void Update(float fTime, float fDTime);
    virtual void LateUpdate(float fTime, float fDTime);
    virtual void FixedUpdate();
    /// Destroys every service and forgets them all.
    virtual void Destroy();

private:
    template <class Operation>
    void Tick(Operation operation);

    OrderedMap<std::string, BaseSingleton*> m_mapStringSingle;
};

/// Gives the registry `T` one instance, made on first use.
template <class T>
class SingletonManager : public SingletonRegistry {
public:
    static T* Instance() {
        static Immortal<T> m_Instance;
        return &*m_Instance;
    }
};

}  // namespace kavo
