#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "resources/update/manifests.h"

namespace kavo {

/// The manifests in memory and their files in the save folder. Main thread only, except for `StateOf`.
class ManifestStore {
public:
    /// Reads the save folder, folds the journal into the local file manifest, and falls back to the shipped manifests.
    void Load();

    /// Where the manifests say that the asset is. After `FinishBaseCheck` they list nothing.
    AssetState StateOf(const AssetInfo& asset) const;
    /// The metadata entry of the package's archive that was last taken over; missing when there is none.
    JSONObject PackageEntry(std::string_view pkg_name) const { return m_local_pkg_data["pkg"][pkg_name]; }

    /// Brings the local file manifest up to date and gives the list to check against, or null once it is released.
    const SvrFileDict* BeginBaseCheck();
    /// Saves what archives have changed and releases the large manifests.
    void FinishBaseCheck();

    void RecordFile(const AssetInfo& asset, std::string_view asset_key);
    void RecordFileList(const ArchiveFileList& list);
    void RecordArchive(std::string_view pkg_name, const JSONObject& meta_entry);

    /// Writes the journal if it has changed.
    bool SaveJournal();

private:
    bool CheckPkgAndSetRight();
    void TakeShippedPackages();
    void Merge2MetaJson();
    void SavePackages() const;

    JSONObject m_local_pkg_data;
    std::optional<SvrFileDict> m_local_server_file_data;
    bool m_pkg_update = false;
    bool m_base_checked = false;

    LocalPkgDict m_update_file_data;
    bool m_file_update = false;

    /// Guards the two file manifests, which the save thread reads.
    mutable std::mutex m_mutex;
    LocalPkgDict m_local_file_data;
    LocalPkgDict m_raw_file_data;
};

namespace AssetUpdateManager {

/// A shipped JSON file; an empty object when it is empty or unreadable.
JSONObject ReadRawAssetsInfo(const std::string& path);

/// For developers: lists the assets of a local file manifest that should be shipped.
void UpdateStreamJson(const std::string& manifest_path = "D:\\asset_info_file_utility.json",
                      const std::string& config_path = "D:\\asset_streaming_config.json");

}  // namespace AssetUpdateManager
}  // namespace kavo
