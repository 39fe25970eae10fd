#pragma once

#include <memory>
#include <utility>

#include "base/immortal.h"

namespace kavo {

/// The current one of a record that lasts one fight. `Session` derives from `SessionSlot<Session>`; the start of a
/// fight begins a fresh one and its leaving ends it, so nothing of one fight reaches the next and no field is
/// cleared by hand. Code that runs outside a fight gets one made on first use.
template <class Session>
class SessionSlot {
public:
    /// The current session, made at the first use after an end.
    static Session& Current() {
        std::shared_ptr<Session>& session = *m_current;
        if (!session)
            session = std::make_shared<Session>();
        return *session;
    }
    /// A share of the current session, for a step that a new start inside it must not pull from under it.
    static std::shared_ptr<Session> Hold() {
        Current();
        return *m_current;
    }
    /// Whether `session` is the current one; makes none.
    static bool IsCurrent(const Session& session) { return m_current->get() == &session; }
    /// Drops the current session and makes a fresh one.
    static void Begin() {
        End();
        *m_current = std::make_shared<Session>();
    }
    /// Drops the current session; the next use makes a fresh one.
    static void End() {
        // Out of the slot before it dies: what its destructor reaches is a fresh session, not a dying one.
        const std::shared_ptr<Session> ending = std::exchange(*m_current, nullptr);
    }

protected:
    SessionSlot() = default;
    ~SessionSlot() = default;

private:
    // The process's end leaves the last session alone: other statics may still reach it while they are destroyed.
    static inline Immortal<std::shared_ptr<Session>> m_current;
};

}  // namespace kavo
