/*
 * Fills the script registry with the platform's and the game's bindings, then prints one of two
 * Markdown pages built from it to standard output.
 */
#include <fmt/format.h>

#include "app/game.h"
#include "base/files.h"
#include "base/settings.h"
#include "platform/register.h"
#include "platform/script/module.h"
#include "tools/apidoc/apidoc.h"

/// Prints docs/script-api.md, or with the argument "rivo" docs/rivo.md.
int main(int argc, char** argv) {
    using namespace kavo;
    settings::Load(KAVO_DEFAULT_CONTENT "/settings.json");
    // Both registrations come before either page is built, since the pages list what the registry
    // holds at that moment.
    RegisterPlatform(script::Bindings());
    RegisterGame(script::Bindings());
    // An unreadable file counts as empty text, and signatures then show types without names.
    const std::string names =
        files::TryRead(std::string(KAVO_SOURCE) + "/" + std::string(apidoc::kParameterNamesFile)).value_or("");
    if (argc > 1 && std::string_view(argv[1]) == "rivo")
        fmt::print("{}", apidoc::DescribeFacade(script::Bindings(), apidoc::ReadFacadeHeaders(KAVO_SOURCE), names));
    else
        fmt::print("{}", apidoc::Describe(script::Bindings(), names));
}
