#pragma once

#include <string>

#include "base/ordered_map.h"

namespace kavo {

/// Spaces the attempts to reach one address, so that a server that refuses or closes every connection at once is not
/// tried again several times a second. The first attempt to an address goes at once; the next waits a second after it,
/// and each further one twice as long as the pause before, up to a bound. An address left alone for a while is
/// reached at once again.
class ConnectPacer {
public:
    static constexpr double kFirstPause = 1;
    static constexpr double kLongestPause = 16;
    static constexpr double kCalm = 60;

    /// Seconds from `now` until the next automatic attempt to `address` may go; it is counted as made then.
    double Reserve(const std::string& address, double now);
    /// Counts an attempt that goes now, whatever the pause, as one that a player asked for does.
    void Note(const std::string& address, double now);

private:
    struct Attempt {
        double m_at = 0;
        /// Before the next attempt.
        double m_pause = 0;
    };

    Attempt Next(const std::string& address, double now) const;

    OrderedMap<std::string, Attempt> m_attempts;
};

}  // namespace kavo
