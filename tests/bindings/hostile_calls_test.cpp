/*
 * Boots a client until it is logged in, describes the registered bindings to a Lua script, and has
 * that script call them. The members are split by checksum over parameterised cases, while the
 * Host namespace gives the script helpers from the C++ side. Announce notes the current call and
 * restarts a timer, so a crash or a hang ends in a report that names the call. The bindings must
 * be declared before CallAll runs.
 */
#include <csignal>
#include <cstdlib>

#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include "base/digest.h"
#include "base/zip.h"
#include "game_support/boot_test.h"
#include "platform/engine/assets/bundle.h"
#include "resources/update/asset_info.h"
#include "support/draw_interface.h"
#include "ui/controls/scroll_templates.h"

// Left alone, the system would grant a huge allocation, and the call that asked for it would pass.
extern "C" const char* __asan_default_options() {
    // The sanitizer reads these options at startup. handle_abort=1 makes it report SIGABRT as
    // well, which the hang timer relies on.
    return "max_allocation_size_mb=256:hard_rss_limit_mb=3072:handle_abort=1";
}

namespace kavo::test {
namespace {

using script::Binding;

// Serves as both the modulus in IsInShare and the end of the parameter range. If the two differed,
// some members could go uncalled.
constexpr uint32_t kShares = 8;
constexpr unsigned kHangSeconds = 30;

// Pairs each label passed to Lua with the member table it stands for, so that Declare can walk all
// six in one loop.
constexpr std::pair<const char*, script::Members Binding::*> kKinds[] = {{"static", &Binding::m_statics},
                                                                         {"static_get", &Binding::m_static_getters},
                                                                         {"static_set", &Binding::m_static_setters},
                                                                         {"method", &Binding::m_methods},
                                                                         {"get", &Binding::m_getters},
                                                                         {"set", &Binding::m_setters}};

/// For the report of a crash or a hang.
char g_current_call[512];

void Announce(const std::string& call) {
    // Longer text is cut to 511 characters and still ends in a null.
    std::snprintf(g_current_call, sizeof(g_current_call), "%s", call.c_str());
    // A new alarm replaces the pending one, so the 30 seconds count from the latest announcement.
    alarm(kHangSeconds);
}

Bytes ReadBeside(const char* name) {
    return files::Read(std::filesystem::path(KAVO_SOURCE_DIR "/tests/bindings") / name);
}

/// Hands the registry to hostile_calls.lua in a client that has logged in. Each case takes a share of the members.
class HostileCalls : public BootTest, public testing::WithParamInterface<uint32_t> {
protected:
    HostileCalls() {
        // Relative paths used by the calls now resolve inside the temporary folder, not the source
        // tree.
        std::filesystem::current_path(m_working_folder.Path());
        std::signal(SIGALRM, [](int) { std::abort(); });
        // dprintf writes straight to the descriptor, so no buffered text is lost when the process
        // dies.
        __sanitizer_set_death_callback([] { dprintf(STDOUT_FILENO, "During or after %s\n", g_current_call); });

        AddResource("subject.node.json", ReadBeside("subject.node.json"));
        const std::string row = RowTemplate("127.0.0.1");
        AddResource("list.node.json", ScrollWindow(ScrollKind::Camera, "QZListView", row));
        AddResource("list2.node.json", ScrollWindow(ScrollKind::Panel, "QZListView", row));
        m_host.Static("Announce", &Announce)
            .Static("Resource", [](std::string_view path) { return engine::Resources::Load(path); })
            .Static("AssetInfo", [] { return std::make_shared<AssetInfo>(); })
            .Static("Bundle", [] { return engine::Bundle::LoadFromMemory(zip::Pack({{"127.0.0.1", "text"}})); })
            .Static("RunFrame", [this] {
                Step();
                console::Guarded(DrawInterface);
                m_log.Clear();
            });
    }

    /// A class stays together, so that one call meets what another has left behind; the large facades are spread.
    static bool IsInShare(const Binding& binding, const script::Member& member) {
        constexpr size_t kLargeFacade = 60;
        // The checksum is the same on every run, so a member stays in its case: 13 % 8 puts it in
        // case 5. With 60 statics a class is still hashed by its own name, with 61 by each
        // member's full name.
        return Crc32(binding.m_statics.size() > kLargeFacade ? member.m_full_name : binding.m_name) % kShares ==
               GetParam();
    }

    // Declares the class first, then one entry per overload. Members outside this share are
    // declared too, with a flag that says so.
    void Declare(const Binding& binding) {
        const Binding* base = script::Bindings().BaseOf(binding);
        Lua().GetFunction("DeclareClass").Call(binding.m_name, base ? Value(base->m_name) : Value());
        for (const auto& [kind, members] : kKinds) {
            for (const auto& [name, member] : binding.*members) {
                for (const script::Overload& overload : member.m_overloads) {
                    // The order is fixed: class, kind, member, share flag, result type, then the
                    // parameter types. An overload with two parameters gives seven values.
                    std::vector<Value> facts{binding.m_name, kind, name, IsInShare(binding, member),
                                             overload.m_result_name()};
                    for (const script::Parameter& parameter : overload.m_parameters)
                        facts.emplace_back(parameter.m_name());
                    Lua().GetFunction("DeclareMember").CallWith(facts);
                }
            }
        }
    }

    script::NamespaceBuilder m_host = script::Bindings().Namespace("Host");
    TempFolder m_working_folder;
};

TEST_P(HostileCalls, GiveAResultOrALuaError) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    Lua().DoString(ReadBeside("hostile_calls.lua"), "hostile_calls.lua");
    // Host holds the test's own helpers, so it is left out of the calls.
    for (const auto& [name, binding] : script::Bindings().All())
        if (name != "Host")
            Declare(binding);

    // The first count must exceed 80 percent of the second: of 1000, 801 passes and 800 fails.
    const std::vector<Value> counts = Lua().GetFunction("CallAll").Call();
    // Restarts the timer and keeps a crash during teardown from being put down to the last call.
    Announce("the shutdown");
    // Calls that all stopped at the argument checks would prove nothing about the code behind them.
    EXPECT_GT(counts.at(0).AsNumber(), 0.8 * counts.at(1).AsNumber());
}

// Range leaves out its end, so the parameters are 0 to 7, the possible remainders in IsInShare.
INSTANTIATE_TEST_SUITE_P(, HostileCalls, testing::Range(0u, kShares));

}  // namespace
}  // namespace kavo::test
