#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Fetching bundles before they are needed. Paths that the package does not list are skipped.
namespace kavo::ResMgr {

// Queued and forgotten; without a priority, behind all else.

void PreDownLoadAsset(std::string_view pkg_name, std::string_view path);
/// `add_suffix` says that the path is a bundle's and still lacks ".assetbundle".
void PreDownLoadAsset(std::string_view pkg_name, std::string_view path, int32_t priority, bool add_suffix);
void PreDownLoadAssetList(std::string_view pkg_name, const std::vector<std::string>& paths, int32_t priority,
                          bool add_suffix);
void PreDownLoadCharacterList(const std::vector<std::string>& names);

// The plan: missing assets whose progress can be shown. Each list begins a new one; single assets join it.

void BeginDownLoadAsset(std::string_view pkg_name, std::string_view path);
void BeginDownLoadAssetBundle(std::string_view pkg_name, std::string_view path);
void BeginDownLoadAssetList(std::string_view pkg_name, const std::vector<std::string>& paths);
void BeginDownLoadMultiPkgAssetList(const std::vector<std::string>& pkg_names, const std::vector<std::string>& paths);
void BeginDownLoadCharacterList(const std::vector<std::string>& names);
void ClearDownLoadPlan();

/// In bytes, with what has arrived.
int64_t GetDownLoadSize();
/// From 0 to 1 by size; 1 for an empty plan.
float GetPreDownLoadProgress();

}  // namespace kavo::ResMgr
