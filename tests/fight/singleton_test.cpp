/*
 * Checks that a registry starts, ticks and destroys its services in the order they were added,
 * using a log of short calls such as "ia" for the Init of a.
 */
#include "base/singleton.h"

#include <gtest/gtest.h>

namespace kavo {
namespace {

std::string g_calls;

template <char kName>
struct Service : ServerSingleton<Service<kName>> {
    void Init() override { g_calls += {'i', kName, ' '}; }
    void Update(float, float) override { g_calls += {'u', kName, ' '}; }
    void Destroy() override { g_calls += {'d', kName, ' '}; }
};

struct Registry : SingletonManager<Registry> {};

TEST(SingletonRegistry, WalksItsServicesInOrderAndTicksOnlyThoseThatAsk) {
    EXPECT_EQ(Service<'a'>::Instance(), nullptr);
    Registry& registry = *Registry::Instance();
    registry.AddSingleton("z", Service<'a'>::CreateInstance(true));
    registry.AddSingleton("y", Service<'b'>::CreateInstance(false));
    // The name "z" is taken, so this service is left out and no call of c reaches the log.
    registry.AddSingleton("z", Service<'c'>::CreateInstance(true));
    EXPECT_EQ(Service<'a'>::CreateInstance(false), Service<'a'>::Instance());

    registry.Init();
    registry.Update(0, 0);
    registry.Destroy();
    // Nothing is left to start after the Destroy, so the log ends at "db".
    registry.Init();
    EXPECT_EQ(g_calls, "ia ib ua da db ");
}

}  // namespace
}  // namespace kavo
