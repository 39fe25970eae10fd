/*
 * Implements the life of a fetched fight asset and the steps that differ by kind. SetResource
 * keeps the bytes or opens them as a bundle, OnLoadedLogic takes the typed asset out of the bundle
 * or attached object, and OnLoadedEvent tells the requesters. The state must be set to loaded or
 * no-file before OnLoadedEvent, or it does nothing. Destroy undoes the loading, and subclasses
 * extend it to drop the handles they hold.
 */
#include "fight/view/resources/resource.h"

#include <filesystem>

#include "base/console.h"
#include "base/files.h"
#include "core/config/qz_file_util.h"
#include "fight/view/resources/dp_resource_mgr.h"
#include "fight/view/resources/globle_config.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/node.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture.h"

namespace kavo::KavoGame {
namespace {

std::string FullLocation(const std::string& url) {
    switch (GlobleConfig::m_downLoadType) {
        case eDownLoadType::WWW:
            return GlobleConfig::GetFileServerPath() + url;
        case eDownLoadType::StreamingAssetsPath:
            return GlobleConfig::GetStreamingPath() + url;
        case eDownLoadType::PersistentDataPath:
            return GlobleConfig::GetPersistentPath() + url;
        // With no fixed source, a copy in the persistent folder wins over the streaming one. The
        // existence check uses the same folder form that SaveToDisk writes under, while the result
        // is built from GetPersistentPath.
        case eDownLoadType::None:
            return QZFileUtil::ExistFile(GlobleConfig::GetPersistentPath_File() + url)
                       ? GlobleConfig::GetPersistentPath() + url
                       : GlobleConfig::GetStreamingPath() + url;
    }
    return {};
}

/// The file of `url` under `folder`, or nothing when the url would lead out of it.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view url) {
    // Normalising is purely textual: "a/../b" becomes "b" and is accepted, while "a/../../b"
    // becomes "../b" and is refused for its first part.
    const std::filesystem::path relative = std::filesystem::path(url).lexically_normal();
    if (url.empty() || relative.is_absolute() || relative.has_root_name() || relative.empty() ||
        *relative.begin() == ".." || url.find('\\') != std::string_view::npos ||
        url.find('\0') != std::string_view::npos)
        return std::nullopt;
    return folder / relative;
}

}  // namespace

// The entry must not be null. Its url is read through m_resInfo because the parameter has already
// been moved from, which relies on m_resInfo being declared before m_fullUrl. The location is
// fixed here, so a later change of the download type does not affect this resource.
Resource::Resource(ResInfoPtr entry) : m_resInfo(std::move(entry)), m_fullUrl(FullLocation(m_resInfo->strUrl)) {}

bool Resource::SetResource(const std::optional<Bytes>& handler) {
    // No value means that the fetch brought nothing; an empty but present byte block passes.
    if (!handler)
        return false;
    if (GlobleConfig::m_gameState == eGameState::Game)
        m_assertBundle = engine::Bundle::LoadFromMemory(*handler, m_resInfo->strName);
    else
        m_wwwByte = handler;
    return true;
}

Ref<Node> Resource::InstantiateGameObject(const Ref<Node>& parent) {
    // Having nothing attached gives null silently; a warning is logged only when a bundle or
    // object is there but yields no template.
    if (!m_assertBundle && !_obj)
        return {};
    const Ref<Node> original = m_assertBundle ? m_assertBundle->LoadAsset<Node>(m_resInfo->strName) : GetAsset<Node>();
    if (!original) {
        console::LogWarning("实例化失败：" + m_resInfo->strName);
        return {};
    }
    return engine::Instantiate(original, parent);
}

void Resource::Destroy() {
    if (m_assertBundle) {
        m_assertBundle->Unload(true);
        m_assertBundle = {};
    }
    m_byte = {};
    m_wwwByte.reset();
    // The dependency manager may not exist, in which case there is nothing to give the names back
    // to.
    if (DPResourceMgr* dependencies = DPResourceMgr::Instance())
        for (const std::string& name : m_dpResource)
            dependencies->Remove(name);
    m_state = eRS_Destroy;
}

bool Resource::UpdatingCacheTime(float delta) {
    if (!IsLoaded())
        return false;
    m_fCache -= delta;
    // The time must fall below 0, not just reach it: with 0.5 left, a delta of 0.5 gives false and
    // the next positive delta gives true.
    return m_fCache < 0;
}

void Resource::AddLoadedEvent(ResourceCallback callback) {
    // Empty callbacks are dropped here because calling an empty std::function throws;
    // OnLoadedEvent therefore calls without checking.
    if (callback)
        m_loadedEvent.push_back(std::move(callback));
}

void Resource::SetLoadedEvent(ResourceCallback callback) {
    m_loadedEvent.clear();
    AddLoadedEvent(std::move(callback));
}

void Resource::OnLoadedEvent() {
    if (m_state != eRS_Loaded && m_state != eRS_NoFile)
        return;
    // This needs the resource to be owned by a shared_ptr, and it keeps the resource alive while
    // the completions run. A completion added during the run goes into m_loadedEvent, not the
    // copy, so it waits for the next call.
    const ResourcePtr self = shared_from_this();
    // A completion may chain another one onto this resource.
    const std::vector<ResourceCallback> callbacks = m_loadedEvent;
    for (const ResourceCallback& callback : callbacks)
        callback(self);
}

bool Resource::SaveToDisk() {
    const std::optional<std::filesystem::path> target =
        Inside(GlobleConfig::GetPersistentPath_File(), m_resInfo->strUrl);
    if (!target) {
        console::LogError("资源地址不在存储目录内，不保存：" + m_resInfo->strUrl);
        return false;
    }
    try {
        // Errors from the check and the removal are ignored; a failure to write shows up as the
        // FileError from Replace and becomes false.
        std::error_code ignored;
        if (std::filesystem::exists(*target, ignored))
            std::filesystem::remove(*target, ignored);
        files::Replace(*target, m_wwwByte.value_or(Bytes()));
        return true;
    } catch (const FileError& failure) {
        console::LogError(std::string("磁盘空间不足或文件异常，请清理空间后重启游戏:") + failure.what());
        return false;
    }
}

bool ManifestResource::SetResource(const std::optional<Bytes>& handler) {
    const bool taken = Resource::SetResource(handler);
    // The base opens a bundle only in the Game state. During Update the manifest is needed as
    // well, so here the bytes are kept and the bundle is opened too.
    if (taken && GlobleConfig::m_gameState == eGameState::Update)
        m_assertBundle = engine::Bundle::LoadFromMemory(*handler, m_resInfo->strName);
    return taken;
}

const AssetBundleManifest* ManifestResource::GetManifest() {
    // Only a successful parse is kept, so a call made before the bundle is there does not stop a
    // later one from succeeding. The returned pointer refers to m_manifest and lives no longer
    // than this resource.
    if (!m_manifest && m_assertBundle)
        if (const Ref<engine::TextAsset> text = m_assertBundle->LoadAsset<engine::TextAsset>("AssetBundleManifest"))
            m_manifest = AssetBundleManifest::Parse(text->Text());
    return m_manifest ? &*m_manifest : nullptr;
}

OrderedMap<std::string, std::string> ManifestResource::GetNameAndHashId() {
    OrderedMap<std::string, std::string> hashes;
    if (const AssetBundleManifest* manifest = GetManifest())
        for (const std::string& name : manifest->GetAllAssetBundles())
            hashes.TryAdd(name, manifest->GetAssetBundleHash(name));
    return hashes;
}

bool PreloadShaderResource::OnLoadedLogic() {
    // The names come from the bundle because it may hold many shaders, not just one named after
    // the entry.
    if (m_assertBundle)
        for (const std::string& name : m_assertBundle->AssetNames())
            m_assertBundle->LoadAsset<engine::Shader>(name);
    return true;
}

bool ShaderResource::OnLoadedLogic() {
    // A missing shader leaves m_shader null and still counts as success.
    m_shader = GetAsset<engine::Shader>();
    return true;
}

bool TextureResource::OnLoadedLogic() {
    atlas = GetAsset<engine::Atlas>();
    return true;
}

void TextureResource::Destroy() {
    // The base unloads the bundle together with its assets, so the handle left here is dropped as
    // well.
    Resource::Destroy();
    atlas = {};
}

const engine::AtlasSprite* TextureResource::GetTexture(std::string_view name) const {
    return atlas ? atlas->FindSprite(name) : nullptr;
}

bool SoundResource::OnLoadedLogic() {
    m_audioClip = GetAsset<engine::AudioClip>();
    // Unlike a missing shader or atlas, a missing clip makes the step fail.
    if (!m_audioClip) {
        console::LogError("声音资源为空：" + m_resInfo->strName);
        return false;
    }
    return true;
}

void SoundResource::Destroy() {
    Resource::Destroy();
    m_audioClip = {};
}

bool SceneDataResource::OnLoadedLogic() {
    // The bytes are kept in m_byte, which the base Destroy empties, so this type needs no Destroy
    // of its own.
    if (const Ref<engine::TextAsset> text = GetAsset<engine::TextAsset>())
        m_byte = text->GetBytes();
    return true;
}

bool LightMapResource::OnLoadedLogic() {
    // Clearing first keeps a repeated run from listing the textures twice.
    m_Tex.clear();
    if (m_assertBundle)
        for (const std::string& name : m_assertBundle->AssetNames())
            if (const Ref<engine::Texture> texture = m_assertBundle->LoadAsset<engine::Texture>(name))
                m_Tex.push_back(texture);
    return true;
}

void LightMapResource::Destroy() {
    // The textures go before the base call, since that unloads the bundle they came from.
    for (const Ref<engine::Texture>& texture : m_Tex)
        engine::DestroyNow(texture);
    m_Tex.clear();
    Resource::Destroy();
}

}  // namespace kavo::KavoGame
