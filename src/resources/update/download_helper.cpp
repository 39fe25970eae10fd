#include "resources/update/download_helper.h"

#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/open_file.h"
#include "core/config/c_file_util.h"
#include "core/config/file_access.h"
#include "platform/engine/web/web_request.h"
#include "resources/update/asset_update_manager.h"

namespace kavo {
namespace {

using Status = ASSET_DOWNLOAD_STATUS;

/// The most that the answer may bring: its listed size, or else its announced length. What runs past it is cut there
/// and refused, so that an answer without end costs no more disk than the file it stands for.
int64_t BoundOf(int32_t listed_size, int64_t announced_length) {
    if (listed_size > 0)
        return listed_size;
    return announced_length >= 0 ? announced_length : std::numeric_limits<int32_t>::max();
}

void Fetch(const std::string& url, const std::filesystem::path& temp_path, int32_t listed_size,
           std::atomic<int32_t>& loaded_size, const std::stop_token& stop) {
    std::optional<OpenFile> file;
    int64_t bound = 0;
    const auto open = [&](int64_t announced_length) {
        bound = BoundOf(listed_size, announced_length);
        CFileUtil::CreateDirectory(temp_path.parent_path());
        file.emplace(temp_path, OpenFile::Mode::Write);
    };
    const auto write = [&](BytesView piece) {
        const int64_t room = bound - loaded_size.load();
        if (std::cmp_greater(piece.size(), room)) {
            file->WriteAll(piece.substr(0, static_cast<size_t>(room)));
            loaded_size = static_cast<int32_t>(bound);
            throw Error(fmt::format("the answer runs past the {} bytes that it may bring", bound));
        }
        loaded_size = CheckedAdd(loaded_size.load(), CountOf(piece));
        file->WriteAll(piece);
    };
    engine::StreamGet(url, stop, {open, write});
    file->Close();
}

Status TryDownLoad(const std::string& url, const std::string& temp_path, int32_t listed_size,
                   std::atomic<int32_t>& loaded_size, const std::stop_token& stop, std::string& failure) {
    try {
        Fetch(url, temp_path, listed_size, loaded_size, stop);
        return Status::DOWNLOAD_SUC;
    } catch (const engine::WebAborted&) {
        console::LogError("download cancel!");
        failure = "the transfer stalled and was cancelled";
    } catch (const FileError& error) {
        if (error.IsDiskFull())
            return Status::DOWNLOAD_DISKFULL;
        failure = error.what();
    } catch (const std::exception& error) {
        console::LogError(std::string("download fail") + error.what());
        failure = error.what();
    }
    return Status::DOWNLOAD_FAILED;
}

/// A transfer that failed leaves no part of its file behind.
Status AsyDownLoad(const std::string& url, const std::string& temp_path, int32_t listed_size,
                   std::atomic<int32_t>& loaded_size, const std::stop_token& stop, std::string& failure) {
    const Status status = TryDownLoad(url, temp_path, listed_size, loaded_size, stop, failure);
    if (status != Status::DOWNLOAD_SUC)
        file_access::DiscardFile(temp_path);
    return status;
}

}  // namespace

void DownloadHelper::BeginDownLoad(DownloadAssetInfo& transfer) {
    using namespace AssetUpdateManager;
    const AssetInfo& asset = transfer.m_snapshot;
    const std::string url = GetRealUrl(asset);
    const std::string temp_path = GetTempFullName(asset.m_pkg_name, asset.m_asset_name);
    transfer.m_down_load_status = Status::DOWNLOADING;
    m_download_thread = std::jthread([&transfer, url, temp_path, size = asset.m_size](const std::stop_token& stop) {
        transfer.m_down_load_status =
            AsyDownLoad(url, temp_path, size, transfer.m_loaded_size, stop, transfer.m_failure);
    });
}

}  // namespace kavo
