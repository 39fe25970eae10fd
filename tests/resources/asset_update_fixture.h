#pragma once

#include <map>

#include <fmt/format.h>

#include "app/manager.h"
#include "base/digest.h"
#include "base/zip.h"
#include "core/config/config_util.h"
#include "core/config/file_access.h"
#include "game_support/game_test.h"
#include "net/tables/svr_meta_manager.h"
#include "resources/update/asset_completion.h"
#include "resources/update/asset_update_manager.h"
#include "tools/devserver/web_server.h"
#include "tools/packer/packer.h"

namespace kavo::test {

/// The asset update against a file server on loopback. The game's clock stands still unless a test moves it.
class AssetUpdateTest : public GameTest {
protected:
    AssetUpdateTest() {
        m_server.ServeFolder(m_served.Path());
        Manager::SetManagerObj(Node::Create("ManagerHelper"));
        ConfigUtil::Init();
    }

    /// Packs `m_source` for the server.
    void Publish(const std::filesystem::path& streaming = {}) {
        m_meta = packer::Publish({.m_source = m_source.Path(),
                                  .m_output = m_served.Path(),
                                  .m_url = m_server.Url(),
                                  .m_streaming = streaming});
    }

    /// Offers the package "ui", written by hand: its single files are at /main/ui/<key>.7 and /backup/ui/<key>.7.
    /// Without `backup` neither the metadata nor the package names a backup server.
    void Offer(const std::vector<zip::File>& listed, std::vector<zip::File> in_archive = {}, bool backup = true) {
        JSONObject file_list = JSONObject::Object();
        for (const auto& [key, bytes] : listed)
            file_list.AddField(
                key, fmt::format(R"({{"md5":"{}","size":{},"ts":7}})", Md5Hex(bytes),
                                 m_listed_sizes.contains(key) ? m_listed_sizes.at(key) : std::to_string(bytes.size())));
        const std::string file_backup = backup ? fmt::format(R"("url_bak":"{}/backup",)", m_server.Url()) : "";
        in_archive.push_back({"op_ui.json", fmt::format(R"({{"url":"{0}/main",{1}"file_list":{2}}})", m_server.Url(),
                                                        file_backup, file_list.ToString())});
        const Bytes archive = zip::Pack(in_archive);
        m_served.Write("res_dev/pkg/ui/ui.1.zip.5", archive);
        const std::string archive_backup =
            backup ? fmt::format(R"("url_bak":"{}",)", m_server.Url("/res_dev/pkg")) : "";
        m_meta = fmt::format(R"({{"pkg":{{"ui":{{"md5":"{0}","size":{1},"ts":"5","op_md5":"{0}"}}}},"url":"{2}",)"
                             R"({3}"version":"1.0.1","base_version":"1","reload_flag":0}})",
                             Md5Hex(archive), archive.size(), m_server.Url("/res_dev/pkg"), archive_backup);
    }

    /// A start of the game, up to the beginning of the base check's downloads.
    void Start() {
        AssetUpdateManager::UnInit();
        AssetUpdateManager::Init();
        SvrMetaManager::SetMetaData(m_meta);
        AssetUpdateManager::LoadMeta();
        Finish();
        AssetUpdateManager::InitDownLoadSize();
        AssetUpdateManager::CheckBaseFile();
    }

    void Finish() { ASSERT_TRUE(RunDownloads(AssetUpdateManager::IsFinishedBaseUpdate)); }

    /// Runs until `done`, moving the clock only while a failed file waits out its pause, so that no transfer under
    /// way counts as stalled.
    [[nodiscard]] static bool RunDownloads(const std::function<bool()>& done) {
        return RunUntil(
            [&] {
                if (AssetUpdateManager::PausedRetries() > 0)
                    Step(1, kRetryStep);
                return done();
            },
            0);
    }

    static constexpr double kRetryStep = 0.5;

    /// A whole start; gives the paths that it asked the server for.
    std::vector<std::string> Load() {
        const size_t earlier = m_server.Requests().size();
        Start();
        Finish();
        std::vector<std::string> paths;
        for (const devserver::WebRequest& request : m_server.Requests())
            paths.push_back(request.m_path);
        return {paths.begin() + earlier, paths.end()};
    }

    void AwaitRequests(std::string_view path, size_t count) {
        ASSERT_TRUE(RunDownloads([&] { return m_server.Requests(path).size() >= count; })) << path;
    }

    /// The files below the data folder that are still being fetched or unpacked.
    std::vector<std::string> LeftOvers() const {
        std::vector<std::string> files;
        for (const std::filesystem::path& file : file_access::FilesBelow(m_data.Path()))
            if (file.extension() == AssetUpdateManager::PERSIST_EXP)
                files.push_back(file.lexically_relative(m_data.Path()));
        return files;
    }

    /// The asset's bytes if the manager has it on the device.
    static std::optional<Bytes> OnDevice(std::string_view pkg_name, std::string_view name) {
        if (!AssetUpdateManager::IsAssetDownloaded(pkg_name, name, false, 0))
            return std::nullopt;
        return files::Read(AssetUpdateManager::GetAssetLoadFullPath(pkg_name, name));
    }

    TempFolder m_source;
    TempFolder m_served;
    devserver::WebServer m_server;
    std::string m_meta;
    /// What `Offer` lists as the size of a key instead of its true one, as JSON.
    std::map<std::string, std::string> m_listed_sizes;
};

}  // namespace kavo::test
