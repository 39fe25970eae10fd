#include "base/singleton.h"

namespace kavo {

void SingletonRegistry::AddSingleton(std::string_view strType, BaseSingleton* sin) {
    m_mapStringSingle.TryAdd(strType, &Require(sin, strType));
}

void SingletonRegistry::RemoveSingleton(std::string_view strType) {
    m_mapStringSingle.Remove(strType);
}

template <class Operation>
void SingletonRegistry::Tick(Operation operation) {
    for (const auto& [name, service] : m_mapStringSingle)
        if (service->m_autoUpdate)
            operation(*service);
}

void SingletonRegistry::Init() {
    for (const auto& [name, service] : m_mapStringSingle)
        service->Init();
}

void SingletonRegistry::Update(float fTime, float fDTime) {
    Tick([=](BaseSingleton& service) { service.Update(fTime, fDTime); });
}

void SingletonRegistry::LateUpdate(float fTime, float fDTime) {
    Tick([=](BaseSingleton& service) { service.LateUpdate(fTime, fDTime); });
}

void SingletonRegistry::FixedUpdate() {
    Tick([](BaseSingleton& service) { service.FixedUpdate(); });
}

void SingletonRegistry::Destroy() {
    for (const auto& [name, service] : m_mapStringSingle)
        service->Destroy();
    m_mapStringSingle.Clear();
}

}  // namespace kavo
