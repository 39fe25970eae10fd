#include <fmt/format.h>

#include "base/settings.h"
#include "game.h"
#include "platform/register.h"
#include "platform/script/module.h"
#include "tools/apidoc/apidoc.h"

int main() {
    using namespace kavo;
    settings::Load(KAVO_DEFAULT_CONTENT "/settings.json");
    RegisterPlatform(script::Bindings());
    RegisterGame(script::Bindings());
    fmt::print("{}", apidoc::Describe(script::Bindings()));
}
