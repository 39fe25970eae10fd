#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "fight/view/resources/asset_bundle_manifest.h"
#include "fight/view/resources/res_info.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/atlas.h"

namespace kavo::KavoGame {

enum eResourceState : int32_t { eRS_None = 0, eRS_Loading = 1, eRS_Loaded = 2, eRS_NoFile = 3, eRS_Destroy = 4 };

class Resource;
using ResourcePtr = std::shared_ptr<Resource>;
/// A requester's completion; it gets null when the resource does not exist.
using ResourceCallback = std::function<void(const ResourcePtr&)>;

/// One fight asset as the resource manager keeps it: its table entry, state, references, the bundle or object that
/// the fetch attached and the completions of its requesters. Subclasses differ in what they do once the asset is
/// there and in what they release.
class Resource : public std::enable_shared_from_this<Resource> {
public:
    explicit Resource(ResInfoPtr entry);
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    virtual ~Resource() = default;

    /// Takes a finished fetch's bytes: before the fight they are kept as they are, in it they are opened as a bundle.
    virtual bool SetResource(const std::optional<Bytes>& handler);
    virtual bool OnLoadedLogic() { return true; }
    /// A new instance of the resource's template under `parent`, or null.
    virtual Ref<Node> InstantiateGameObject(const Ref<Node>& parent);
    /// Unloads the bundle with its assets, drops the bytes, releases the dependency bundles and marks it destroyed.
    virtual void Destroy();

    eResourceState SetState(eResourceState state) { return m_state = state; }
    eResourceState GetState() const { return m_state; }
    bool IsLoaded() const { return m_state == eRS_Loaded; }
    const ResInfoPtr& GetResInfo() const { return m_resInfo; }
    void SetDownLoadProcess(float f) { m_fDownLoadProcess = f; }
    float GetDownLoadProcess() const { return m_fDownLoadProcess; }
    float GetCacheTime() const { return m_fCache; }
    void SetCacheTime(float t) { m_fCache = t; }
    void SetDPResource(std::vector<std::string> names) { m_dpResource = std::move(names); }
    void SetResourceWithAssetBundle(Ref<engine::Bundle> bundle) { m_assertBundle = std::move(bundle); }
    void SetResourceWithObject(Ref<engine::Object> obj) { _obj = std::move(obj); }
    const Ref<engine::Bundle>& GetAssetBundle() const { return m_assertBundle; }
    const std::string& GetFullUrl() const { return m_fullUrl; }
    int32_t GetRef() const { return m_ref; }

    int32_t AddRef() { return ++m_ref; }
    int32_t SubRef() { return --m_ref; }

    /// Only a loaded resource counts down; true once its time is below 0.
    bool UpdatingCacheTime(float delta);

    /// The bundle's asset of that kind named after the entry, else the attached object, else null. An attached
    /// object of another kind raises `Error`.
    template <class T>
    Ref<T> GetAsset() const {
        if (m_assertBundle)
            return m_assertBundle->LoadAsset<T>(m_resInfo->strName);
        if (!_obj)
            return {};
        const Ref<T> typed = _obj.As<T>();
        if (!typed)
            throw Error("TypeError", "resource " + m_resInfo->strName + " holds an object of another kind");
        return typed;
    }

    /// Adds a completion behind those already there.
    void AddLoadedEvent(ResourceCallback callback);
    /// Replaces the completions.
    void SetLoadedEvent(ResourceCallback callback);
    /// Runs the completions once the fetch has ended, well or not; they stay.
    void OnLoadedEvent();

    /// Writes the fetched bytes under the persistent folder. A url that would leave it is refused.
    bool SaveToDisk();

    Bytes m_byte;
    std::optional<Bytes> m_wwwByte;

protected:
    ResInfoPtr m_resInfo;
    std::string m_fullUrl;
    eResourceState m_state = eRS_None;
    std::vector<ResourceCallback> m_loadedEvent;
    Ref<engine::Bundle> m_assertBundle;
    std::vector<std::string> m_dpResource;
    float m_fDownLoadProcess = 0;
    int32_t m_ref = 0;
    float m_fCache = 0;
    Ref<engine::Object> _obj;
};

/// The bundle manifest, whose bundle the fetch keeps in the fight.
class ManifestResource final : public Resource {
public:
    using Resource::Resource;

    bool SetResource(const std::optional<Bytes>& handler) override;
    /// Read from the bundle's text asset "AssetBundleManifest" on the first call, then kept; null without one.
    const AssetBundleManifest* GetManifest();
    /// Each listed bundle's content hash; a name listed twice keeps its first.
    OrderedMap<std::string, std::string> GetNameAndHashId();

    std::optional<AssetBundleManifest> m_manifest;
};

class PreloadShaderResource final : public Resource {
public:
    using Resource::Resource;

    /// Loads the bundle's shaders, so that their first use does not wait.
    bool OnLoadedLogic() override;
};

class ShaderResource final : public Resource {
public:
    using Resource::Resource;

    bool OnLoadedLogic() override;
    Ref<engine::Shader> m_shader;
};

class TextureResource final : public Resource {
public:
    using Resource::Resource;

    bool OnLoadedLogic() override;
    void Destroy() override;
    /// Null without an atlas.
    const engine::AtlasSprite* GetTexture(std::string_view name) const;

    Ref<engine::Atlas> atlas;
};

class SoundResource final : public Resource {
public:
    using Resource::Resource;

    /// False, with an error logged, when the bundle lacks the clip.
    bool OnLoadedLogic() override;
    void Destroy() override;
    const Ref<engine::AudioClip>& GetAudioClip() const { return m_audioClip; }

    Ref<engine::AudioClip> m_audioClip;
};

/// A level's block or height data.
class SceneDataResource final : public Resource {
public:
    using Resource::Resource;

    bool OnLoadedLogic() override;
    const Bytes& GetData() const { return m_byte; }
};

class LightMapResource final : public Resource {
public:
    using Resource::Resource;

    bool OnLoadedLogic() override;
    /// Destroys the textures at once, then what the base releases.
    void Destroy() override;
    const std::vector<Ref<engine::Texture>>& GetTex() const { return m_Tex; }

    std::vector<Ref<engine::Texture>> m_Tex;
};

}  // namespace kavo::KavoGame
