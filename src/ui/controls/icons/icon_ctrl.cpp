/*
 * Finds an icon's texture by name in the built-in resources, the texture pool or a downloaded
 * bundle, and puts it on a node. The pool and the lists of nodes that show each texture live in
 * one shared state, keyed by the texture's name, and the lists decide whether the pool may drop a
 * texture. While a bundle is still to come, LoadIcon leaves a DynamicLoadIcon on the node, which
 * polls, calls LoadIcon again and then destroys itself.
 */
#include "ui/controls/icons/icon_ctrl.h"

#include "base/restart_state.h"
#include "core/config/const.h"
#include "core/log/debuger.h"
#include "core/util/util_nodes.h"
#include "net/udp/udp_sender.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/render/texture.h"
#include "platform/sdk/crash_reports.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_icons.h"
#include "resources/legacy/resource_manager.h"
#include "resources/pools/object_pool.h"
#include "resources/update/asset_update_manager.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo {
namespace {

using engine::Texture;
using widgets::TextureWidget;

constexpr const char* TEXTURE_PATH = "texture/";
constexpr int32_t s_icon_pool_size = 70;
constexpr float kPollSeconds = 0.1f;
constexpr float kDelayedLoadSeconds = 0.2f;
constexpr float kPlaceholderBorder = 6;

bool CanRemoveIconTexture(const std::string& cur_key, Ref<Texture> texture);
void RemoveIconTexture(const std::string& cur_key, Ref<Texture> texture);

/// The icons of one start: its stop unloads the textures and ends it.
struct Icons {
    Icons() {
        m_texture_pool.CanRemove = CanRemoveIconTexture;
        m_texture_pool.HandleRemove = RemoveIconTexture;
    }

    /// For each texture's name, the nodes that show it.
    TextMap<std::vector<Ref<Node>>> s_tran_list;
    ObjectPool<std::string, Ref<Texture>> m_texture_pool{s_icon_pool_size};
};
RestartState<Icons> s_state;

// The icon "1001-31" is looked up as "1001-31.assetbundle".
std::string BundleOf(const std::string& icon_name) {
    return icon_name + ".assetbundle";
}

/// Takes the texture away from its inactive users; true when no active one is left.
bool CanRemoveIconTexture(const std::string& cur_key, Ref<Texture> texture) {
    if (!texture) {
        Debuger::LogError("error, remove obj is null");
        return false;
    }
    // The backgrounds that all windows share.
    if (cur_key == "1001-31" || cur_key == "1001-32")
        return false;
    // A texture without a list gets an empty one here and so counts as unused.
    std::vector<Ref<Node>>& users = s_state->s_tran_list[cur_key];
    // A node that is gone or inactive is struck off even when another user keeps the texture. Its
    // widget is emptied first, because the texture may be unloaded right afterwards. Only the
    // node's own flag counts, so a node that is hidden through its parent still holds its texture.
    std::erase_if(users, [](Ref<Node> user) {
        if (user && user->ActiveSelf())
            return false;
        if (const Ref<TextureWidget> widget = user ? user->GetComponent<TextureWidget>() : nullptr)
            widget->SetMainTexture(nullptr);
        return true;
    });
    return users.empty();
}

// The cache asks `CanRemoveIconTexture` first.
void RemoveIconTexture(const std::string& cur_key, Ref<Texture> texture) {
    s_state->s_tran_list.erase(cur_key);
    engine::Resources::Unload(texture);
}

ObjectPool<std::string, Ref<Texture>>& TexturePool() {
    return s_state->m_texture_pool;
}

Ref<Texture> ReadFromBundle(const std::string& name) {
    const Ref<engine::Bundle> bundle =
        ResourceManager::LoadAssetBundleFormLocal(DynamicLoadIcon::m_pkg_name, BundleOf(name));
    // A missing bundle is reported and requested again. The empty handle returned here counts as a
    // finished search, so LoadIcon gives false without starting a poll.
    if (!bundle) {
        sdk::CrashReports::ReportException("Asset Error", "IconCtl:" + name + " is null");
        AssetUpdateManager::AssetReDownload(DynamicLoadIcon::m_pkg_name, BundleOf(name));
        return {};
    }
    const Ref<Texture> texture = bundle->LoadAsset<Texture>(name);
    // The texture is used after this line, so the bundle goes without the asset that was loaded
    // from it.
    bundle->Unload(false);
    if (texture) {
        // This name becomes the key in the pool and in the user lists, and FindTexture builds the
        // same one to find the texture again.
        texture->SetName(ResMgr::GetDynTextureName(name));
    } else {
        const std::string error = "[LoadIcon]assetbundle error:" + name;
        Debuger::LogError(error);
        UDPSender::sendMessageOnlyDeviceid(error);
    }
    return texture;
}

/// Nothing while the icon's bundle is being downloaded; an empty handle when there is no such icon.
std::optional<Ref<Texture>> FindTexture(const std::string& name) {
    // With local icons switched on, a built-in texture wins over the pool and the bundle; if there
    // is none, the search goes on.
    if (const Ref<Texture> local = Const::State().IS_LOCAL_ICON ? IconCtrl::LoadTexture(name) : nullptr)
        return local;
    if (const Ref<Texture> cached = TexturePool()[ResMgr::GetDynTextureName(name)])
        return cached;
    // An icon that the asset manager does not list can only be built in, and is pooled under its
    // plain name.
    if (!AssetUpdateManager::HasAssetKey(DynamicLoadIcon::m_pkg_name, BundleOf(name))) {
        const Ref<Texture> cached = TexturePool()[name];
        return cached ? cached : IconCtrl::LoadTexture(name);
    }
    if (!AssetUpdateManager::IsAssetDownloaded(DynamicLoadIcon::m_pkg_name, BundleOf(name), true,
                                               PriorityOf(PRE_DOWNLOAD_ORDER::NORMAL_DOWNLOAD)))
        return std::nullopt;
    return ReadFromBundle(name);
}

// Strikes the node off the list of the texture it showed. The last user takes the list with it,
// while the texture itself stays in the pool for reuse.
void ForgetUser(Ref<Texture> texture, Ref<Node> node) {
    const auto users = texture ? s_state->s_tran_list.find(texture->Name()) : s_state->s_tran_list.end();
    if (users != s_state->s_tran_list.end() && std::erase(users->second, node) > 0 && users->second.empty())
        s_state->s_tran_list.erase(users);
}

void ReplacePlaceholder(Ref<TextureWidget> widget) {
    const auto sprite = Util::GetOneWidget<widgets::SpriteWidget>(widget->GetNode());
    if (!sprite)
        return;
    widget->SetDepth(sprite->Depth());
    widget->SetSize(sprite->Width(), sprite->Height());
    widget->SetColor(sprite->GetColor());
    DestroyNow(sprite);
}

}  // namespace

void IconCtrl::UnInit() {
    // This goes past CanRemoveIconTexture, so textures of active nodes are unloaded too. It has to
    // run before the reset, which drops the pool that lists them.
    for (const auto& [key, texture] : TexturePool().GetObjectHash())
        engine::Resources::Unload(texture);
    s_state.Reset();
}

Ref<Texture> IconCtrl::LoadTexture(const std::string& sp_name) {
    return engine::Resources::Load<Texture>(TEXTURE_PATH + sp_name);
}

bool IconCtrl::LoadIcon(Ref<Node> obj, const std::string& sp_name, bool is_default) {
    if (!obj) {
        Debuger::LogError("[Load Icon obj null]: " + sp_name);
        return false;
    }
    const Ref<TextureWidget> widget = obj->GetOrAddComponent<TextureWidget>();
    const std::optional<Ref<Texture>> found = FindTexture(sp_name);
    if (!found) {
        obj->GetOrAddComponent<DynamicLoadIcon>()->SetIcon(sp_name);
        return false;
    }
    const Ref<DynamicLoadIcon> waiting = obj->GetComponent<DynamicLoadIcon>();
    // A default icon leaves the poll running, so that the wanted icon can still replace it. Any
    // other load supersedes the awaited one, even if its own texture turns out to be empty.
    if (waiting && !is_default)
        waiting->StopSetIcon();
    const Ref<Texture> texture = *found;
    if (!texture)
        return false;

    const std::string key = texture->Name();
    // Asked before ForgetUser, which erases the list when this node is its only user; afterwards a
    // reload of the same icon would look like a new one.
    const bool is_shown = widget->MainTexture() == texture && s_state->s_tran_list.contains(key);
    ForgetUser(widget->MainTexture(), obj);
    // Since the node was struck off just before, loading the same icon twice leaves one entry. It
    // is listed before the texture enters the pool, so that the removal check can already see this
    // user.
    s_state->s_tran_list[key].push_back(obj);
    if (!TexturePool()[key])
        TexturePool().AddObject(key, texture);
    if (is_shown)
        return true;

    ReplacePlaceholder(widget);
    widget->SetMainTexture(texture);
    // With a DynamicLoadIcon on the node the draw type stays untouched, since it may belong to the
    // placeholder look that RestoreLook takes back later.
    if (is_default && !waiting)
        widget->SetDrawType(widgets::DrawType::Simple);
    return true;
}

// The limit size and the pixel-perfect flag return to their defaults, so a caller sets them after
// this call. Cancelling first keeps a second name from adding a second poll.
void DynamicLoadIcon::SetIcon(std::string icon_name) {
    m_pixel_perfect = false;
    m_icon_size = kNoSize;
    m_icon_name = std::move(icon_name);
    CancelInvoke();
    InvokeRepeating("CheckLoadIcon", 0, kPollSeconds, [this] { CheckLoadIcon(); });
}

void DynamicLoadIcon::StopSetIcon() {
    CancelInvoke();
    RestoreLook();
}

void DynamicLoadIcon::DelayLoadIcon() {
    // The name is read when the timer fires, so a name set in the meantime is the one that loads.
    Invoke("LoadIcon", kDelayedLoadSeconds, [this] { IconCtrl::LoadIcon(GetNode(), m_icon_name, false); });
}

void DynamicLoadIcon::CacheTexInfo() {
    // A second call would otherwise save the placeholder's look as the widget's own.
    if (m_look)
        return;
    TextureWidget& widget = *GetComponent<TextureWidget>();
    m_look = WidgetLook::Of(widget);
    WidgetLook{Vector4(kPlaceholderBorder), widgets::DrawType::Focus}.ApplyTo(widget);
}

void DynamicLoadIcon::RestoreLook() {
    // Taking the look out makes a repeated call harmless: CheckLoadIcon restores it, and LoadIcon
    // may do so again through StopSetIcon.
    if (const std::optional<WidgetLook> look = std::exchange(m_look, {}))
        look->ApplyTo(*GetComponent<TextureWidget>());
}

void DynamicLoadIcon::CheckLoadIcon() {
    if (!AssetUpdateManager::IsAssetDownloaded(m_pkg_name, BundleOf(m_icon_name), false, 0))
        return;
    RestoreLook();
    const Ref<Node> node = GetNode();
    IconCtrl::LoadIcon(node, m_icon_name, false);
    // With a limit of 100 and a relative size of 50 the limit decides. A limit of 0 counts as set,
    // whereas a relative size has to be above 0.
    if (m_icon_size != kNoSize)
        UiUtil::AdjustToMaxSize(node, m_icon_size);
    else if (m_icon_relative_size > 0)
        UiUtil::SetObjAdaptTexture(node, m_icon_relative_size);
    else if (m_pixel_perfect)
        UiUtil::MakePixelPerfect(node);
    engine::DestroyNow(this);
}

}  // namespace kavo
