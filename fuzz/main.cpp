#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "app/game.h"
#include "base/files.h"
#include "fuzz/content_words.h"
#include "fuzz/targets.h"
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

/// libFuzzer reads its `-dict` file after this start, so `--dictionary=FILE` can write it first: the shared tokens,
/// and for the script target the names of the shipped content as it stands today.
void WriteDictionary(std::string_view file) {
    std::string dictionary = files::Read(KAVO_SOURCE_DIR "/fuzz/tokens.dict");
    if (g_target->m_name == "script")
        dictionary = fuzz::ScriptDictionary(dictionary, fuzz::ShippedContentWords());
    files::Replace(std::string(file), dictionary);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::string_view dictionary;
    for (const std::string_view argument : std::span(*argv, static_cast<size_t>(*argc))) {
        for (const fuzz::Target& target : fuzz::kTargets)
            if (argument == fmt::format("--target={}", target.m_name))
                g_target = &target;
        if (argument.starts_with("--dictionary="))
            dictionary = argument.substr(argument.find('=') + 1);
    }
    if (!g_target) {
        fmt::print(stderr, "kavo-fuzz: give --target=NAME, where NAME is a folder of fuzz/seeds\n");
        std::exit(EXIT_FAILURE);
    }
    if (!dictionary.empty())
        WriteDictionary(dictionary);
    StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    g_target->m_run({data, size});
    return 0;
}
