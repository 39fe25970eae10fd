#include <fmt/format.h>

#include "app/game.h"
#include "base/files.h"
#include "base/settings.h"
#include "platform/register.h"
#include "platform/script/module.h"
#include "tools/apidoc/apidoc.h"

int main() {
    using namespace kavo;
    settings::Load(KAVO_DEFAULT_CONTENT "/settings.json");
    RegisterPlatform(script::Bindings());
    RegisterGame(script::Bindings());
    const std::string names =
        files::TryRead(std::string(KAVO_SOURCE) + "/" + std::string(apidoc::kParameterNamesFile)).value_or("");
    fmt::print("{}", apidoc::Describe(script::Bindings(), names));
}
