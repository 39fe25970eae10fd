#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/enum_names.h"

namespace kavo {

KAVO_ENUM(ASSET_TYPE, FILE, PKG);

/// What a loader makes of an asset's file.
KAVO_ENUM(AssetType, ASSETBUNDLE, TEXTURE, TEXT, BYTES, LUA, NONE);

/// Where an asset is. A shipped zipped copy is unpacked on first use and is then `Downloaded`.
KAVO_ENUM(AssetState, Missing, Downloaded, Shipped, ShippedZipped);

/// Named download priorities. A higher number downloads earlier.
KAVO_ENUM(PRE_DOWNLOAD_ORDER, DRAGON_SENCE = 0, DRAGON_TRIAL = 1, IAP_PROMOTE = 2, WORLD_MAP_ASSET = 3,
          FREE_MAP_BUILD = 4, DECORATION = 5, NORMAL_DOWNLOAD = 10, FORCE_DOWNLOAD = 11, HAS_DOWNLOADED = 100,
          RE_DOWNLOAD = 101);

constexpr int32_t PriorityOf(PRE_DOWNLOAD_ORDER order) {
    return static_cast<int32_t>(order);
}

/// One asset or package archive that the server lists. The asset table, the queues and the loaders share one record,
/// on the main thread; workers get copies.
struct AssetInfo {
    /// Tells records of one asset from those of all others.
    std::string Id() const { return m_pkg_name + '/' + m_asset_name; }
    bool IsArchive() const { return m_asset_type == ASSET_TYPE::PKG; }
    bool IsOnDevice() const { return m_is_local == AssetState::Downloaded || m_is_local == AssetState::Shipped; }

    /// Name, "---" and feature tags; empty for an archive.
    std::string m_asset_key;
    std::string m_asset_name;
    ASSET_TYPE m_asset_type = ASSET_TYPE::FILE;
    AssetState m_is_local = AssetState::Missing;
    /// Digest and size are those of the file as downloaded.
    std::string m_md5;
    /// The feature tags.
    std::string m_param;
    std::string m_pkg_name;
    int32_t m_priority = 0;
    /// Downloads started so far.
    int32_t m_retry_times = 0;
    int32_t m_size = 0;
    int32_t m_time_out = 0;
    int64_t m_timestamp = 0;
};

using AssetInfoPtr = std::shared_ptr<AssetInfo>;

}  // namespace kavo
