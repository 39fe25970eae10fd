#pragma once

#include <string>
#include <string_view>

#include "platform/engine/fwd.h"

/// From resource paths to the bundles that hold them, and whether those are on the device.
namespace kavo {

/// "prefab/ui/door" is the bundle "prefab%ui%door" in the file "prefab%ui%door.assetbundle".
std::string BundleNameOf(std::string_view path);
std::string BundleFileOf(std::string_view path);
/// The bundle's name from that of its file, shipped or downloaded.
std::string BundleNameOfFile(std::string_view file_name);

/// The asset that the bundle is named for.
Ref<engine::Object> ReadMainAsset(Ref<engine::Bundle> bundle);

/// Whether the package lists the bundle of the path, which is matched with its case.
bool IsBundleListed(std::string_view pkg_name, std::string_view path);
bool IsBundleOnDevice(std::string_view pkg_name, std::string_view path);
/// The same, and a listed bundle that is missing starts to download.
bool FetchBundle(std::string_view pkg_name, std::string_view path);

/// True in the frames in which loads that wait for a download look whether it has arrived.
bool IsDownloadPollFrame(bool after_login = true);

}  // namespace kavo
