/*
 * Reads assets out of pack files and opens bundles from the bytes. GooglePackConfig supplies the
 * pack file's location and the asset's range in it, and ReadAssetBytes turns these into one read
 * that the bundle loads and the unpacking share. The load with callbacks also reads at once, then
 * leaves the opening to a routine on the manager's node. Overlapping requests meet in
 * m_loading_task, whose entry lives from the first request until just before the finish callbacks
 * run.
 */
#include "resources/packs/google_asset_mgr.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "base/open_file.h"
#include "core/config/file_access.h"
#include "platform/engine/application.h"
#include "resources/packs/google_pack_config.h"

namespace kavo {
namespace {

/// Reading the bytes counts as the first half of a load, and opening a bundle tells no progress of its own.
constexpr float kProgressAfterReading = 0.5f;

Bytes ReadRange(const std::string& path, int64_t offset, int64_t size) {
    OpenFile file(path, OpenFile::Mode::Read);
    file.Seek(offset);
    Bytes bytes = file.Read(static_cast<uint64_t>(size));
    // A short read must not pass as an asset, since the cut would only show later, when the bytes
    // are used. The exception is caught and logged in ReadAssetBytes.
    if (std::cmp_not_equal(bytes.size(), size))
        throw FormatError(path + " ends before the asset does");
    return bytes;
}

// Shared by the two loads without callbacks; `operation` only names the caller in the log. Empty
// names are refused before the configuration is touched.
std::optional<Bytes> ReadBundleBytes(std::string_view operation, std::string_view tag, std::string_view pkg_name,
                                     std::string_view path) {
    if (pkg_name.empty() || path.empty()) {
        console::LogError(fmt::format("[GAP] {} failed, assetPackName or assetBundlePath is nil", operation));
        return std::nullopt;
    }
    std::optional<Bytes> bytes = GoogleAssetMgr::ReadAssetBytes(tag, pkg_name, path);
    if (!bytes)
        console::LogError("[GAP] LoadAssetBundle failed, GetAssetBytes is nil");
    return bytes;
}

}  // namespace

Ref<GoogleAssetMgr> GoogleAssetMgr::self() {
    // The handle is tested on each call, not just the first, so a manager is made again whenever
    // the handle reads as empty.
    static Ref<GoogleAssetMgr> instance;
    if (!instance)
        instance = Node::Create("GoogleAssetMgr")->AddComponent<GoogleAssetMgr>();
    return instance;
}

bool GoogleAssetMgr::HasPackage(std::string_view tag, std::string_view pkg_name) {
    return GooglePackConfig::self().HasPackage(tag, pkg_name);
}

std::optional<Bytes> GoogleAssetMgr::ReadAssetBytes(std::string_view tag, std::string_view pkg_name,
                                                    std::string_view path) {
    // This lookup stands outside the try below, so an exception from a damaged configuration
    // reaches the caller.
    const auto asset = GooglePackConfig::self().GetAssetInfoAndLocation(tag, pkg_name, path);
    if (!asset)
        return std::nullopt;
    // The listed offset counts from the start of the pack, and the pack may itself begin inside a
    // larger file: a pack at 4096 with an asset at 100 is read from 4196. Two non-negative offsets
    // whose sum overflows wrap to a negative one, which the next check refuses.
    const int64_t offset = WrappingAdd(static_cast<int64_t>(asset->m_location.m_offset), asset->m_info.m_offset);
    const int64_t size = asset->m_info.m_size;
    // An asset of size 0 counts as a failure too, so a caller never gets an empty buffer as a
    // success.
    if (offset < 0 || size <= 0) {
        console::LogError(fmt::format("ReadAssetBytes Failed, Invalid argument, offset={0}, size={1}", offset, size));
        return std::nullopt;
    }
    try {
        return ReadRange(asset->m_location.m_path, offset, size);
    } catch (const std::exception& error) {
        console::LogError("ReadAssetBytes Exception : " + Describe(error));
        return std::nullopt;
    }
}

std::string GoogleAssetMgr::GetAssetMD5(std::string_view tag, std::string_view pkg_name, std::string_view path) {
    const auto asset = GooglePackConfig::self().GetAssetInfoAndLocation(tag, pkg_name, path);
    return asset ? asset->m_info.m_md5 : "";
}

void GoogleAssetMgr::UnpackFileToPersistentPath(std::string_view tag, std::string_view pkg_name, std::string_view path,
                                                std::string_view save_path, bool replace) {
    const std::string target = fmt::format("{}/{}", engine::Application::PersistentDataPath(), save_path);
    // Without `replace` an existing file is kept and nothing is read from the pack.
    if (!HasPackage(tag, pkg_name) || (!replace && file_access::IsFile(target)))
        return;
    try {
        // The target is only touched once the bytes are there, so a failed read leaves an older
        // file in place. The try also covers a damaged configuration, which is logged here instead
        // of raised.
        if (const std::optional<Bytes> bytes = ReadAssetBytes(tag, pkg_name, path))
            files::Replace(target, *bytes);
    } catch (const std::exception& error) {
        console::LogError(fmt::format("UnpackFileToPersistentPath Error: {}", error.what()));
    }
}

Ref<engine::Bundle> GoogleAssetMgr::LoadAssetBundle(std::string_view tag, std::string_view pkg_name,
                                                    std::string_view path) {
    std::optional<Bytes> bytes = ReadBundleBytes("LoadAssetBundle", tag, pkg_name, path);
    return bytes ? engine::Bundle::LoadFromMemory(std::move(*bytes)) : nullptr;
}

std::shared_ptr<engine::BundleRequest> GoogleAssetMgr::LoadAssetBundleAsync(std::string_view tag,
                                                                            std::string_view pkg_name,
                                                                            std::string_view path) {
    std::optional<Bytes> bytes = ReadBundleBytes("LoadAssetBundleAsync", tag, pkg_name, path);
    return bytes ? engine::Bundle::LoadFromMemoryAsync(std::move(*bytes)) : nullptr;
}

void GoogleAssetMgr::LoadAssetBundle(std::string_view tag, std::string_view pkg_name, std::string_view path,
                                     const ProgressCallback& on_progress, const FinishCallback& on_finish) {
    // Empty names finish within this call, with no bundle and no log entry.
    if (pkg_name.empty() || path.empty())
        return on_finish(nullptr);
    const Ref<GoogleAssetMgr> manager = self();
    // The names are joined as given: no tag, "ui" and "a" make "#ui#a". "UI" makes another key,
    // and so a load of its own, although it names the same pack.
    const std::string key = fmt::format("{0}#{1}#{2}", tag, pkg_name, path);
    // The first request creates the task and goes on to load; a later equal one only adds its
    // callbacks and returns.
    const auto [task, is_new] = manager->m_loading_task.try_emplace(key);
    task->second.m_on_progress += on_progress;
    task->second.m_on_finish += on_finish;
    if (!is_new)
        return;
    std::optional<Bytes> bytes;
    // An exception must not leave here, because the task is already listed: later equal requests
    // would join it and wait for a load that never started. With no bytes the routine still runs
    // and ends the task.
    console::Guarded([&] { bytes = ReadAssetBytes(tag, pkg_name, path); });
    manager->StartRoutine(manager->CoLoadAssetPack(key, std::move(bytes)));
}

// Key and bytes are taken by value because the routine outlives the call that starts it.
Routine GoogleAssetMgr::CoLoadAssetPack(std::string key, std::optional<Bytes> bytes) {
    Ref<engine::Bundle> bundle;
    if (bytes) {
        const auto request = engine::Bundle::LoadFromMemoryAsync(std::move(*bytes));
        while (!request->IsDone()) {
            // Reports the same 0.5 each frame while the bundle opens. An error in a progress
            // callback must not end the routine, or the finish callbacks would never run. A bundle
            // that is ready at once reports no progress.
            console::Guarded([&] { m_loading_task.at(key).m_on_progress(kProgressAfterReading); });
            co_await NextFrame();
        }
        bundle = request->GetBundle();
    } else {
        console::LogError("[GAP] CoLoadAssetPack failed, GetAssetBytes is nil, key=" + key);
    }
    // The task goes first, so that a callback that asks again starts a new load instead of joining this one.
    const auto task = m_loading_task.extract(key);
    // A failed read arrives here as a null bundle, so those who wait are told of it as well.
    task.mapped().m_on_finish(bundle);
}

}  // namespace kavo
