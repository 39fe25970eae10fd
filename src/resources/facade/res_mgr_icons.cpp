/*
 * Resolves icon names to textures of the texture pool, loads them and puts them on nodes.
 * `IconSource` decides where an icon comes from; loading, pre-loading and immediate unloading by
 * name go through it, so that they mean the same texture. A shown icon is registered with the pool
 * for its node, and the texture's name records its source, from which `ClearIcon` finds that
 * registration again. Loads may end in a later frame, so the callbacks look at the node again
 * before they touch it.
 */
#include "resources/facade/res_mgr_icons.h"

#include "base/text.h"
#include "platform/canvas/image.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/dynamic_load_help.h"
#include "resources/facade/interface_hooks.h"
#include "resources/facade/placement.h"
#include "resources/loading/bundle_paths.h"
#include "resources/pools/object_pool_pro.h"
#include "resources/pools/pool_keys.h"
#include "resources/update/asset_update_manager.h"

namespace kavo::ResMgr {
namespace {

using namespace pool_key;
using AssetUpdateManager::FEATURE_ASSETBUNDLE;
using engine::Object;
using engine::Texture;
using widgets::TextureWidget;

constexpr const char* kIconPackage = "dyn_resource_icon";
/// The default icon is a frame, which is stretched to any size.
constexpr std::string_view kFrameIcon = "1000-1";
constexpr float kFrameBorder = 6;

// With the default `TEXTURE_PATH`, a listed icon "icon_a" has the path "icon_a" and the texture
// name "dyn_icon_a"; a built-in one has "texture/icon_a" and "icon_a".
struct IconSource {
    explicit IconSource(std::string_view icon_name)
        : m_icon_name(icon_name),
          m_downloadable(AssetUpdateManager::HasAssetKey(kIconPackage, m_icon_name + FEATURE_ASSETBUNDLE)),
          m_path(m_downloadable ? m_icon_name : State().TEXTURE_PATH + m_icon_name),
          m_texture_name(m_downloadable ? GetDynTextureName(icon_name) : m_icon_name) {}

    // The order of the fields matters: they are initialized in it, and the later ones are computed
    // from the earlier.
    std::string m_icon_name;
    bool m_downloadable;
    std::string m_path;
    std::string m_texture_name;
};

/// The way back from `IconSource::m_texture_name`, for a path as the pool files its users.
std::string UsersPathOf(const std::string& texture_name) {
    // Turns "dyn_Icon_a" into "icon_a", and "Icon_a" into "texture/icon_a".
    return ToLower(Contains(texture_name, s_dyn_prefix) ? ReplaceAll(texture_name, s_dyn_prefix, "")
                                                        : State().TEXTURE_PATH + texture_name);
}

void ClearIcon(Ref<Node> node) {
    const auto widget = node->GetOrAddComponent<TextureWidget>();
    if (const Ref<Texture> shown = widget->MainTexture()) {
        // The name has to be read while the widget still has the texture. Without this step the
        // node would stay registered as a user of an icon that it no longer shows.
        GetPool(kTexture)->RemoveTrans(UsersPathOf(shown->Name()), node);
        widget->SetMainTexture(nullptr);
    }
}

// When a texture arrives late, the node may be gone or may want another icon. A default icon skips
// the comparison of names but not the hook, whose false refuses it too.
bool WantsIcon(Ref<Node> node, const std::string& icon_name, bool is_default) {
    std::string wanted;
    return node && InterfaceHooks::Need(InterfaceHooks::s_wanted_icon)(node, wanted) &&
           (is_default || wanted == icon_name);
}

void ShowIcon(Ref<Node> node, const IconSource& source, Ref<Texture> texture) {
    const auto widget = node->GetOrAddComponent<TextureWidget>();
    widget->SetMainTexture(texture);
    // `ClearIcon` later derives from this name the path under which the next line registers the
    // node.
    texture->SetName(source.m_texture_name);
    GetPool(kTexture)->AddTrans(source.m_path, node);
    // Only the built-in frame matches, as a listed one would be called "dyn_1000-1".
    if (source.m_texture_name == kFrameIcon) {
        widget->SetBorder(Vector4(kFrameBorder));
        widget->SetDrawType(widgets::DrawType::Focus);
    }
}

/// False when the node has nothing to show a sprite with.
bool ShowSprite(Node& node, Ref<engine::Sprite> sprite) {
    // The sprite renderer wins on a node that has both components.
    if (const auto renderer = node.GetComponent<engine::SpriteRenderer>())
        renderer->m_sprite = sprite;
    else if (const auto image = node.GetComponent<canvas::Image>())
        image->SetSprite(sprite);
    else
        return false;
    return true;
}

std::vector<std::string> ListDynIcons() {
    std::vector<std::string> names;
    // Without an entry for the package the result is empty.
    if (const auto* package = AssetUpdateManager::GetSvrFileList().Find(kIconPackage))
        for (const auto& [name, asset] : *package)
            if ((name.starts_with("bg_") || name.starts_with("icon_")) && Contains(name, FEATURE_ASSETBUNDLE))
                names.emplace_back(Before(name, FEATURE_ASSETBUNDLE));
    return names;
}

}  // namespace

bool LoadIcon(Ref<Node> obj, const std::string& icon_name, std::string_view, bool is_default,
              const TextureCallback& call_back, bool is_syn) {
    const IconSource source(icon_name);
    ClearIcon(obj);
    // Captures copies, since it may run after this call has returned.
    const auto show = [=](Ref<Texture> texture) {
        if (!WantsIcon(obj, source.m_icon_name, is_default))
            return;
        ShowIcon(obj, source, texture);
        call_back(texture);
    };
    // Asked before the load starts, so it describes the state that the caller found. For a
    // built-in icon the result is instead whether the load gave the texture at once.
    const bool on_device = source.m_downloadable && IsBundleOnDevice(kIconPackage, source.m_path);
    const bool loaded = LoadIcon(source.m_path, obj, show, is_syn);
    return source.m_downloadable ? on_device : loaded;
}

bool LoadIcon(const std::string& icon_path, Ref<Node>, const TextureCallback& call_back, bool is_syn) {
    const auto hand_over = [call_back](Ref<Object> object) {
        if (const Ref<Texture> texture = object.As<Texture>())
            call_back(texture);
    };
    return static_cast<bool>(LoadAt({kTexture, icon_path}, hand_over, is_syn));
}

bool LoadUGUIIcon(const std::string& icon_name, Ref<Node> parent, const TextureCallback&, bool is_syn) {
    const auto show = [=](Ref<Texture> texture) {
        // The image is looked up on arrival; if the node or its image is gone by then, nothing is
        // registered either.
        if (const auto image = parent ? parent->GetComponent<canvas::RawImage>() : nullptr) {
            GetPool(kTexture)->AddTrans(icon_name, parent);
            image->SetTexture(texture);
        }
    };
    return LoadIcon(icon_name, parent, show, is_syn);
}

void LoadCityBubbleIcon(const std::string& atlas_path, const std::string& sprite_name, Ref<Node> parent,
                        const TextureCallback&, bool is_syn) {
    const auto show = [=](Ref<Object> object) {
        const auto sprite = object.As<engine::Sprite>();
        // The node is registered only after a component has taken the sprite, so one that cannot
        // show it does not count as a user.
        if (sprite && parent && ShowSprite(*parent, sprite))
            GetPool(kCityBubble)->AddTrans(sprite_name, parent);
    };
    LoadAt({kCityBubble, atlas_path, sprite_name}, show, is_syn);
}

void PreLoadTextureAsync(std::string_view texture_name, const PreLoadCallback& call_back, const Value& param) {
    PreLoadObj(kind::Plain(kTexture, IconSource(texture_name).m_path), call_back, param);
}

void UnLoadIcon(std::string_view icon_name) {
    UnLoad(kTexture, IconSource(icon_name).m_path);
}

void AsynUnloadIcon(std::string_view icon_name) {
    DynamicLoadHelp::AddUnloadIcon(std::string(icon_name));
}

std::string GetDynTextureName(std::string_view icon_name) {
    return s_dyn_prefix + std::string(icon_name);
}

std::vector<std::string> GetPreDownloadDynIconList() {
    // Built once, so the first call should come after the server's file list is there. Each caller
    // gets a copy.
    static const std::vector<std::string> m_predownload_dyn_icon_list = ListDynIcons();
    return m_predownload_dyn_icon_list;
}

}  // namespace kavo::ResMgr
