#pragma once

#include <cstdint>
#include <map>
#include <ranges>
#include <string>
#include <tuple>

#include "base/ordered_map.h"
#include "resources/update/asset_info.h"

namespace kavo {

/// The assets that wait for their download, each once: from the highest priority down, then from the smallest file
/// up, then the newest first. An asset keeps its place when its priority is changed afterwards.
class DownloadQueue {
public:
    /// An asset that is already queued moves.
    void Add(AssetInfoPtr asset) {
        Remove(*asset);
        const Rank rank{-int64_t{asset->m_priority}, asset->m_size, --m_last_ticket};
        m_ranks.Add(asset->Id(), rank);
        m_assets.emplace(rank, std::move(asset));
    }

    void Remove(const AssetInfo& asset) {
        const std::string id = asset.Id();
        if (const Rank* rank = m_ranks.Find(id))
            m_assets.erase(*rank);
        m_ranks.Remove(id);
    }

    bool Contains(const AssetInfo& asset) const { return m_ranks.Contains(asset.Id()); }
    auto InOrder() const { return std::views::values(m_assets); }

private:
    using Rank = std::tuple<int64_t, int32_t, int64_t>;

    std::map<Rank, AssetInfoPtr> m_assets;
    OrderedMap<std::string, Rank> m_ranks;
    int64_t m_last_ticket = 0;
};

}  // namespace kavo
