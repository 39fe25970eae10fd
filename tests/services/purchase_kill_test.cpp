#include <csignal>
#include <cstdio>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/parse.h"
#include "net/request/net_req.h"
#include "platform/engine/application.h"
#include "platform/register.h"
#include "services/iap/iap_state.h"
#include "services/purchase_test.h"

namespace {

/// In a player's process: how many more steps it lives to take. 0 everywhere else.
std::atomic<int> g_steps_to_live = 0;

void TakeStep() {
    if (g_steps_to_live > 0 && --g_steps_to_live == 0)
        raise(SIGKILL);
}

}  // namespace

/// Every change to a record file or to the store's books ends in a rename, so these are the steps that a kill can part.
extern "C" int rename(const char* from, const char* to) noexcept {
    TakeStep();
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace kavo::test {
namespace {

constexpr const char* kPlayerVariable = "KAVO_TEST_PLAYER";
constexpr int32_t kStoreId = 6;

/// One start of the game, in a process of its own.
struct Player {
    void Fields(auto&& field) {
        field("data", m_data);
        field("port", m_port);
        field("buys", m_buys);
        field("steps", m_steps_to_live);
    }

    std::string m_data;
    int32_t m_port = 0;
    bool m_buys = false;
    int32_t m_steps_to_live = 0;
};

void Play(const Player& player) {
    engine::Time::UseManualClock();
    engine::Application::Start({.m_content = {KAVO_SOURCE_DIR "/content"},
                                .m_data = player.m_data,
                                .m_settings = {{"sdk.store_file", player.m_data + "/shop.json"},
                                               {"sdk.record_file", player.m_data + "/calls.jsonl"},
                                               {"device.unique_id", "test-device"}}});
    RegisterPlatform(script::Bindings());
    ASSERT_TRUE(ConnectServices(player.m_port));
    BinDatabase::State().s_login_over = true;
    // The first request stores the device id, which is no step of a purchase.
    NetReq("first", 0, 0).ToJson();

    console::AddListener([](console::Level, std::string_view line) {
        if (Contains(line, "Send recharge request to server, cmd"))
            TakeStep();
    });
    g_steps_to_live = player.m_steps_to_live;
    IapManager::Init();
    EngineTest::Step(1, 0);
    if (player.m_buys)
        IapManager::AsyncPurchase({.m_product_id = "100gems99", .m_store_id = kStoreId}, /*retry=*/false);
    EXPECT_TRUE(PlayUntil([] {
        return !IapManager::IsPurchaseProcessing() && IapManager::g_awaiting_confirm.m_table.empty() &&
               IapManager::g_started.m_table.empty();
    }));
    g_steps_to_live = 0;
    engine::Application::Shutdown();
}

/// A device, and a server that credits each purchase token once.
class World {
public:
    World() {
        m_data.Write("shop.json", kShop);
        for (const char* command : {"gem_recharge", "operate_gem_recharge"})
            m_server.On(command, [this](const devserver::Request& request) { return Credit(RechargeParam(request)); });
    }

    /// Starts this test again as the player. True when it was killed, false when it finished.
    bool Run(bool buys, int32_t steps_to_live) {
        const Player player{m_data.Path(), m_server.Port(), buys, steps_to_live};
        setenv(kPlayerVariable, engine::ToJson(player).c_str(), 1);
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string program = "/proc/self/exe";
        std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
        char* arguments[] = {program.data(), filter.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        EXPECT_TRUE(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                    waitpid(child, &status, 0) == child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || status == 0);
        return killed;
    }

    bool HasPaid() const { return exists(m_data / "store_purchases.json"); }

    void ExpectCreditedAndConfirmedOnce() {
        const std::lock_guard lock(m_mutex);
        EXPECT_THAT(m_credited_store_ids, ElementsAre(kStoreId));
        EXPECT_EQ(std::ranges::count(RecordedCalls(m_data / "calls.jsonl", "store"),
                                     R"(ConfirmPendingPurchase["100gems99"])"),
                  1);
        EXPECT_EQ(files::Read(m_data / "store_purchases.json"), R"({"unconfirmed":{}})");
    }

private:
    devserver::Answer Credit(const JSONObject& param) {
        const std::lock_guard lock(m_mutex);
        if (!m_tokens.insert(param["purchase_info"]["purchase_token"].AsString()).second)
            return {.m_ret_code = IapManager::kFirstReceivedCode};
        m_credited_store_ids.push_back(param["recharge_info"]["store_id"].AsInt());
        return {};
    }

    TempFolder m_data;
    std::mutex m_mutex;
    std::set<std::string> m_tokens;
    std::vector<int32_t> m_credited_store_ids;
    devserver::GameServer m_server;
};

/// Calls `killed_at` with 1, 2, ... until the process that it starts outlives that many steps, and gives their number.
int32_t KillAtEachStep(const std::function<bool(World&, int32_t)>& killed_at) {
    for (int32_t step = 1;; ++step) {
        SCOPED_TRACE(fmt::format("killed at step {}", step));
        World world;
        if (!killed_at(world, step))
            return step - 1;
        world.Run(/*buys=*/false, 0);
        if (world.HasPaid())
            world.ExpectCreditedAndConfirmedOnce();
    }
}

TEST(PurchaseKills, APaidPurchaseSurvivesAKillAtEveryStep) {
    if (const char* player = getenv(kPlayerVariable))
        return Play(engine::FromJson<Player>(player));

    // The record, the payment, two records, the request, the confirmation and two deletions.
    EXPECT_EQ(KillAtEachStep([](World& world, int32_t step) { return world.Run(/*buys=*/true, step); }), 8);
}

TEST(PurchaseKills, ItAlsoSurvivesASecondKillAtEveryStepOfTheRecovery) {
    if (const char* player = getenv(kPlayerVariable))
        return Play(engine::FromJson<Player>(player));

    constexpr int32_t kJustAfterPayment = 3;
    const int32_t steps = KillAtEachStep([](World& world, int32_t step) {
        EXPECT_TRUE(world.Run(/*buys=*/true, kJustAfterPayment) && world.HasPaid());
        return world.Run(/*buys=*/false, step);
    });
    EXPECT_GE(steps, 8);
}

}  // namespace
}  // namespace kavo::test
