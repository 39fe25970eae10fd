#pragma once

#include <memory>

#include "base/immortal.h"

namespace kavo {

/// The one implementation of an interface by which the logic reaches the rest of the client. `Interface` derives
/// from `InstalledSlot<Interface>`, and its own defaults are what the logic alone gets: requests that do nothing and
/// the answers of a client without a host. The host installs each implementation once, before the first fight.
template <class Interface>
class InstalledSlot {
public:
    InstalledSlot(const InstalledSlot&) = delete;
    InstalledSlot& operator=(const InstalledSlot&) = delete;

    /// The installed implementation, or the interface's own.
    static Interface& Current() {
        static Immortal<Interface> none;
        return *m_installed ? **m_installed : *none;
    }
    static void Install(std::unique_ptr<Interface> implementation) { *m_installed = std::move(implementation); }
    static bool Installed() { return *m_installed != nullptr; }

protected:
    InstalledSlot() = default;
    // The slot deletes an implementation through its interface.
    virtual ~InstalledSlot() = default;

private:
    // Lives for the process: views and timers that run while the process exits still call it.
    static inline Immortal<std::unique_ptr<Interface>> m_installed;
};

}  // namespace kavo
