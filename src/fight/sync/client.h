#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// The fight mode's host, on the node "FightGame". The fight itself is not built yet: its first loading only creates
/// the services that the shell calls, and so ends at once.
class Client final : public engine::Component {
public:
    /// Empty until `Inst` has found the host.
    static inline Ref<Client> m_client;
    static Ref<Client> Inst();

    void Init();

    /// The host wants its start timeline played after the login.
    bool needPlayStartTimeline = false;
    /// Cooldowns run; off by default, as the test start wants.
    bool m_cd = false;
    /// The test group that the checkpoint panel forces; -1 keeps the stored one.
    int32_t test_ABTest = -1;
};

namespace ClientInit {

/// Set while the fight mode's first loading runs.
inline bool isFirstLoading = false;

/// Where the fight mode hooks onto the message bus after each start, a restart's included: the restart drops every
/// registration of the bus.
void InitListener();

}  // namespace ClientInit
}  // namespace kavo
