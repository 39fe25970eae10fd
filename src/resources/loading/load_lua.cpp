/*
 * Publishes the bundle request and the asset loader to Lua scripts. Scripts can construct a Load,
 * read its state and results, and call its four static readers directly on the class. Getters are
 * bound as properties, and the plain data members are bound read-only.
 */
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/texture.h"
#include "platform/script/module.h"
#include "resources/loading/load.h"
#include "resources/register.h"

namespace kavo {

void BindLoad(script::Module& lua) {
    lua.Class<engine::BundleRequest>("BundleRequest")
        .Property("isDone", &engine::BundleRequest::IsDone)
        .Property("assetBundle", &engine::BundleRequest::GetBundle);
    // Only `bytes` is bound with a setter. The setter writes m_bytes directly, while reading goes
    // through Load::bytes(), so a script never sees the bare field when it holds nothing.
    lua.Class<Load>("Load")
        .Constructor<std::string_view, std::string_view, bool>(true)
        .Property("isDone", &Load::isDone)
        .Property("error", &Load::error)
        .Property("IsOption", &Load::IsOption)
        .Property("bytes", &Load::bytes,
                  [](Load& load, std::optional<Bytes> bytes) { load.m_bytes = std::move(bytes); })
        .Property("text", &Load::text)
        .Property("assetBundle", &Load::assetBundle)
        .Property("assetbundleRequest", &Load::assetbundleRequest)
        .ReadOnlyField("m_texture", &Load::m_texture)
        .ReadOnlyField("m_asset_type", &Load::m_asset_type)
        .ReadOnlyField("m_pkg_name", &Load::m_pkg_name)
        .ReadOnlyField("m_asset_name", &Load::m_asset_name)
        .ReadOnlyField("m_full_name", &Load::m_full_name)
        .ReadOnlyField("m_asset_info", &Load::m_asset_info)
        .Static("ForceLoadLua", &Load::ForceLoadLua)
        .Static("ForceLoadBytes", &Load::ForceLoadBytes)
        .Static("ForceLoadFile", &Load::ForceLoadFile)
        .Static("LoadAssetPrefab", &Load::LoadAssetPrefab);
}

}  // namespace kavo
