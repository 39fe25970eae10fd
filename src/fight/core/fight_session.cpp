#include "fight/core/fight_session.h"

#include <utility>

#include "base/immortal.h"

namespace kavo {
namespace {

// The process's end leaves the last session alone: other statics may still reach it while they are destroyed.
Immortal<std::shared_ptr<FightSession>> s_session;

}  // namespace

FightSession& FightSession::Current() {
    std::shared_ptr<FightSession>& session = *s_session;
    if (!session)
        session = std::make_shared<FightSession>();
    return *session;
}

bool FightSession::IsCurrent(const FightSession& session) {
    return s_session->get() == &session;
}

std::shared_ptr<FightSession> FightSession::Hold() {
    Current();
    return *s_session;
}

void FightSession::Begin() {
    End();
    *s_session = std::make_shared<FightSession>();
}

void FightSession::End() {
    // Out of the slot before it dies: what its things' destructors reach is a fresh session, not a dying one.
    const std::shared_ptr<FightSession> ending = std::exchange(*s_session, nullptr);
}

FightProcessState& FightProcessState::Get() {
    static Immortal<FightProcessState> state;
    return *state;
}

}  // namespace kavo
