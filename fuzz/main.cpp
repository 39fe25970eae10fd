#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "fuzz/targets.h"
#include "game.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/register.h"
#include "platform/script/module.h"
#include "tests/support/temp_folder.h"

/// libFuzzer's way into the target that `--target=NAME` chooses; it leaves flags with two dashes alone.
namespace {

using namespace kavo;

const fuzz::Target* g_target = nullptr;

void StartEngine() {
    static const test::TempFolder data;
    engine::Time::UseManualClock();
    engine::Application::Start({.m_content = {KAVO_SOURCE_DIR "/content"}, .m_data = data.Path()});
    RegisterPlatform(script::Bindings());
    RegisterGame(script::Bindings());
    std::atexit(engine::Application::Shutdown);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, static_cast<size_t>(*argc)))
        for (const fuzz::Target& target : fuzz::kTargets)
            if (argument == fmt::format("--target={}", target.m_name))
                g_target = &target;
    if (!g_target) {
        fmt::print(stderr, "kavo-fuzz: give --target=NAME, where NAME is a folder of fuzz/seeds\n");
        std::exit(EXIT_FAILURE);
    }
    StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    g_target->m_run({data, size});
    return 0;
}
