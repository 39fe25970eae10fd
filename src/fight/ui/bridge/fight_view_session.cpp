#include "fight/ui/bridge/fight_view_session.h"

#include <memory>
#include <utility>

#include "base/immortal.h"

namespace kavo {
namespace {

// The process's end leaves the last session alone: other statics may still reach it while they are destroyed.
Immortal<std::unique_ptr<FightViewSession>> s_session;

}  // namespace

FightViewSession& FightViewSession::Current() {
    std::unique_ptr<FightViewSession>& session = *s_session;
    if (!session)
        session = std::make_unique<FightViewSession>();
    return *session;
}

void FightViewSession::Begin() {
    End();
    *s_session = std::make_unique<FightViewSession>();
}

void FightViewSession::End() {
    const std::unique_ptr<FightViewSession> ending = std::exchange(*s_session, nullptr);
}

}  // namespace kavo
