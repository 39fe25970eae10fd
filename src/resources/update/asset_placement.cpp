#include <filesystem>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "core/config/c_file_util.h"
#include "core/config/file_access.h"
#include "core/crash/bugly_report_manager.h"
#include "core/log/debuger.h"
#include "net/udp/udp_sender.h"
#include "resources/update/asset_completion.h"
#include "resources/update/update_state.h"

namespace kavo::AssetUpdateManager {
namespace {

using namespace file_access;

constexpr int kTakeOverTries = 5;

/// A full disk stops the save thread and is announced as it is when a download meets it: trying again could only
/// fail again. The error still goes on to the caller.
template <class Work>
void NoticeFullDisk(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (IsDiskFull(error)) {
            m_disk_full = true;
            AnnounceFileError(error);
        }
        throw;
    }
}

/// Why a file is not in place; nothing when it is.
using Failure = std::optional<std::string>;

/// Unpacking fails quietly, but for the crash reports.
template <class Work>
Failure Unpacks(Work work) {
    try {
        NoticeFullDisk(work);
        return std::nullopt;
    } catch (const std::exception& error) {
        ReportCaught(error);
        return fmt::format("it cannot be unpacked: {}", error.what());
    }
}

std::optional<ArchiveFileList> ReadFileList(const std::string& pkg_name) {
    const std::string path = GetTempFullName(pkg_name, FileListEntryName(pkg_name));
    const JSONObject json = JSONObject::FromBytes(CFileUtil::LoadFileBytes(path).value_or(""));
    if (!json.IsTable())
        return std::nullopt;
    try {
        return ArchiveFileList::FromJson(json, pkg_name);
    } catch (const Error& error) {
        throw FormatError(
            fmt::format("its file list {} cannot be read: {}", FileListEntryName(pkg_name), error.what()));
    }
}

/// Puts one unpacked entry in place, unless the device has that asset already.
Failure TakeOverEntry(const ArchiveFileList& list, const std::string& key, std::vector<DownloadedAssetInfo>& verified) {
    // An entry that is not listed has no digest, so it fails the check below.
    const AssetInfoPtr asset = ParseAssetInfo(list.m_files.Dict().Get(key), list.m_pkg_name, key);
    if (!asset)
        return std::nullopt;
    asset->m_is_local = State().m_manifests.StateOf(*asset);
    if (asset->IsOnDevice())
        return std::nullopt;
    verified.push_back({asset, true});
    if (Failure failure = PlaceDownloaded(*asset))
        return fmt::format("its entry {:?} cannot be taken over: {}", key, *failure);
    return std::nullopt;
}

Failure UnZipForce(const AssetInfo& archive) {
    const std::string& pkg_name = archive.m_pkg_name;
    std::vector<std::string> names;
    // Whether taken over, skipped or refused, no entry stays behind under its temporary name.
    const ScopeExit clean([&] {
        for (const std::string& name : names)
            DiscardFile(GetEntryTempFullName(pkg_name, name));
    });
    if (Failure failure = Unpacks(
            [&] { CFileUtil::ExtractForceZip(GetTempFullName(pkg_name, archive.m_asset_name), pkg_name, names); }))
        return failure;
    std::optional<ArchiveFileList> list = ReadFileList(pkg_name);
    if (!list)
        return fmt::format("its file list {} is missing or not an object", FileListEntryName(pkg_name));

    std::vector<DownloadedAssetInfo> verified;
    for (const std::string& name : names) {
        if (name != FileListEntryName(pkg_name))
            if (Failure failure = TakeOverEntry(*list, name, verified))
                return failure;
    }
    State().m_temp_server_file_data.Push(std::move(*list));
    AddDownloadedInfoList(verified);
    return std::nullopt;
}

Failure Place(const AssetInfo& asset, const std::string& temp, const std::string& target) {
    if (asset.IsArchive()) {
        Failure failure;
        for (int tries = 0; tries < kTakeOverTries && !m_disk_full; ++tries)
            if (!(failure = UnZipForce(asset)))
                return std::nullopt;
        return failure;
    }
    if (HasFeature(asset.m_param, FEATURE_ZIP))
        return Unpacks([&] { CFileUtil::ExtractFile(temp, target); });
    NoticeFullDisk([&] { std::filesystem::rename(temp, target); });
    return std::nullopt;
}

/// The digest decides whether a download is the listed file. One of another size than listed is kept, and told once:
/// the next start records it at the size it has.
void ReportSizeOtherThanListed(const AssetInfo& asset, const std::string& temp) {
    const uintmax_t size = std::filesystem::file_size(temp);
    if (std::cmp_equal(size, asset.m_size))
        return;
    console::LogError(
        fmt::format("[Download]{} of {} is {} bytes, not the {} listed; its digest matches, so it is kept",
                    asset.IsArchive() ? "the archive" : asset.m_asset_name, asset.m_pkg_name, size, asset.m_size));
}

void ReportShortFile(int32_t length, const std::string& path) {
    const std::string actual = IsFile(path) ? std::to_string(std::filesystem::file_size(path)) : "";
    const std::string message =
        fmt::format("[Download]save dynamic file fail, expect len:{}{},{}", length, actual, path);
    Debuger::LogError(message);
    UDPSender::sendMessageOnlyDeviceid(message);
}

}  // namespace

bool MovePreAssetToDisk(const AssetInfo& asset) {
    return !PlaceDownloaded(asset);
}

std::optional<std::string> PlaceDownloaded(const AssetInfo& asset) {
    const std::string target = GetAssetFullName(asset);
    const std::string temp = target + PERSIST_EXP;
    if (target.empty() || !IsFile(temp)) {
        console::LogError("[Download]asset error: " + target);
        return "the downloaded file is missing";
    }
    // Taken over or refused, and also when placing it raises, the download goes.
    const ScopeExit discard([&] { DiscardFile(temp); });
    const std::string digest = Md5HexOfFile(temp);
    if (digest != asset.m_md5) {
        console::LogError(fmt::format("[Download]asset length error:{}, need:, md5 need:{}, md5 download:{}", target,
                                      asset.m_md5, digest));
        return fmt::format("its digest is {}, not {}", digest, asset.m_md5);
    }
    ReportSizeOtherThanListed(asset, temp);
    return Place(asset, temp, target);
}

bool SaveFile(BytesView bytes, int32_t length, const std::string& path) {
    try {
        if (!CFileUtil::SaveObject(bytes, length, path))
            return false;
        if (IsFile(path) && std::cmp_equal(std::filesystem::file_size(path), length))
            return true;
        ReportShortFile(length, path);
        RemoveFile(path);
    } catch (const std::exception& error) {
        Debuger::LogError(fmt::format("[Download]save to disk exception:{}", error.what()));
        BuglyReportManager::AddException(error);
    }
    return false;
}

bool SaveAssetFromRaw(BytesView bytes, const AssetInfo& asset) {
    return !bytes.empty() && SaveFile(bytes, CountOf(bytes), GetAssetFullName(asset));
}

}  // namespace kavo::AssetUpdateManager
