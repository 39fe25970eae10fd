/*
 * Works out when an address may be tried next from its last attempt and a doubling pause.
 */
#include "net/connection/connect_pacer.h"

#include <algorithm>

namespace kavo {

ConnectPacer::Attempt ConnectPacer::Next(const std::string& address, double now) const {
    const Attempt* last = m_attempts.Find(address);
    if (!last || now - last->m_at >= kCalm)
        return {.m_at = now, .m_pause = kFirstPause};
    // After an attempt at 0 with pause 1, a call at 0.2 reserves 1 and doubles the pause to 2.
    return {.m_at = std::max(now, last->m_at + last->m_pause), .m_pause = std::min(last->m_pause * 2, kLongestPause)};
}

double ConnectPacer::Reserve(const std::string& address, double now) {
    const Attempt next = Next(address, now);
    m_attempts.Set(address, next);
    return next.m_at - now;
}

void ConnectPacer::Note(const std::string& address, double now) {
    Attempt next = Next(address, now);
    next.m_at = now;
    m_attempts.Set(address, next);
}

}  // namespace kavo
