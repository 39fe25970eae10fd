#include "resources/script/lua_res_loader.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/text.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/resources.h"
#include "resources/loading/load.h"
#include "resources/update/asset_layout.h"
#include "resources/update/asset_update_manager.h"

namespace kavo {
namespace {

constexpr std::string_view kExtension = ".lua";

std::string WithExtension(std::string_view name) {
    return fmt::format("{}{}", name, name.ends_with(kExtension) ? "" : kExtension);
}

}  // namespace

std::optional<Bytes> LuaResLoader::ReadFile(std::string_view name) {
    std::optional<Bytes> downloaded = ReadDownLoadFile(name);
    return downloaded ? downloaded : ReadResourceFile(name);
}

std::optional<Bytes> LuaResLoader::ReadDownLoadFile(std::string_view name) {
    const Load script("lua", ReplaceAll(WithExtension(name), "/", "%"), /*is_syn=*/true);
    if (script.m_asset_type != AssetType::LUA)
        return std::nullopt;
    // A file that does not unpack is damaged: its raw bytes are no script, and the built-in copy is run instead
    // while a sound one is fetched, as for a damaged bundle.
    if (!script.m_bytes) {
        console::LogError(fmt::format("The downloaded script {} cannot be read", script.m_asset_name));
        AssetUpdateManager::AssetReDownload("lua", script.m_asset_name);
    }
    return script.m_bytes;
}

std::optional<Bytes> LuaResLoader::ReadResourceFile(std::string_view name) {
    const Ref<engine::TextAsset> file = engine::Resources::Load<engine::TextAsset>("Lua/" + WithExtension(name));
    if (!file)
        return std::nullopt;
    Bytes source = file->GetBytes();
    engine::Resources::Unload(file);
    return source;
}

// The places that `ReadFile` looks in, the downloaded copy first and then the content folders, latest first.
std::string LuaResLoader::FindFileError(std::string_view name) {
    if (name.starts_with('/'))
        return std::string(name);
    const std::string file = WithExtension(name);
    std::string places = fmt::format("\n\tno downloaded file '{}'",
                                     AssetUpdateManager::GetAssetFullName("lua", ToLower(ReplaceAll(file, "/", "%"))));
    const std::vector<std::filesystem::path> folders = engine::Application::ContentFolders();
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        places += fmt::format("\n\tno file '{}'", (*folder / "resources/Lua" / file).string());
    return places;
}

}  // namespace kavo
