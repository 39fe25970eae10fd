/*
 * Finds the source of a script by its name. ReadFile asks for the downloaded copy first and falls
 * back to the one built into the game, so a download can replace a built-in script. Both readers
 * add the extension themselves, and an empty result means that their place has no usable file.
 * FindFileError supplies the text that lists the places.
 */
#include "app/script/lua_res_loader.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/text.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/resources.h"
#include "resources/loading/load.h"

namespace kavo {
namespace {

constexpr std::string_view kExtension = ".lua";

// Both "ui/main" and "ui/main.lua" give "ui/main.lua".
std::string WithExtension(std::string_view name) {
    return fmt::format("{}{}", name, name.ends_with(kExtension) ? "" : kExtension);
}

}  // namespace

std::optional<Bytes> LuaResLoader::ReadFile(std::string_view name) {
    std::optional<Bytes> downloaded = ReadDownLoadFile(name);
    return downloaded ? downloaded : ReadResourceFile(name);
}

std::optional<Bytes> LuaResLoader::ReadDownLoadFile(std::string_view name) {
    // Slashes become percent signs in the asset name: "ui/main" is loaded as "ui%main.lua". The
    // load is synchronous, so its result can be read at once.
    const Load script("lua", ReplaceAll(WithExtension(name), "/", "%"), /*is_syn=*/true);
    if (script.m_asset_type != AssetType::LUA)
        return std::nullopt;
    // A file that does not unpack is damaged: its raw bytes are no script, and the built-in copy is run instead.
    if (!script.m_bytes)
        console::LogError(fmt::format("The downloaded script {} cannot be read", script.m_asset_name));
    return script.m_bytes;
}

std::optional<Bytes> LuaResLoader::ReadResourceFile(std::string_view name) {
    const Ref<engine::TextAsset> file = engine::Resources::Load<engine::TextAsset>("Lua/" + WithExtension(name));
    if (!file)
        return std::nullopt;
    // The bytes are taken out before the asset is unloaded; the order must stay.
    Bytes source = file->GetBytes();
    engine::Resources::Unload(file);
    return source;
}

std::string LuaResLoader::FindFileError(std::string_view name) {
    // A name that begins with a slash comes back unchanged, without the list of places.
    if (name.starts_with('/'))
        return std::string(name);
    const std::string download_folder =
        fmt::format("{0}/AssetBundles/{1}/lua", engine::Application::PersistentDataPath(), "Android");
    return fmt::format("\n\tno file '{1}/Lua/{0}'\n\tno file './Resources/{0}'\n\tno file '{2}/{0}'",
                       WithExtension(name), engine::Application::DataPath(), download_folder);
}

}  // namespace kavo
