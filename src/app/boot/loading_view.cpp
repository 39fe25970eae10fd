/*
 * Draws the loading window and moves its bar. Each update from the controller hands over a
 * parameter table, which view_check_progress keeps and uses to restart a repeating timer. On each
 * tick StepProgress works out a target from the table and the elapsed time, and StepBar moves the
 * slider, then the label, then the light trail. The effects are created on first use.
 */
#include "app/boot/loading_view.h"

#include <fmt/format.h>

#include "app/bindings.h"
#include "app/boot/loading_ctl.h"
#include "base/number_format.h"
#include "core/config/config_util.h"
#include "core/config/const.h"
#include "core/config/login_model.h"
#include "core/util/util_nodes.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/random.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/sprite_widget.h"
#include "ui/facade/rivo/nodes.h"
#include "ui/framework/plugins/plugin_manager.h"

namespace kavo {
namespace {

namespace Resources = engine::Resources;
using engine::Texture;
using widgets::TextureWidget;

/// The screen that the background was painted for.
constexpr float kArtWidth = 1334;
constexpr float kArtHeight = 750;
constexpr int32_t kDepthAboveBasic = 92;
constexpr float kTrailLead = 10;

constexpr const char* kProgressStep = "progress";
constexpr float kFirstStepSeconds = 0.01f;
constexpr float kStepSeconds = 0.1f;

// The tips are expected under the keys "1" up to their count: with 5 tips the call is Range(1, 6),
// whose upper end is left out. A missing document or a key without text gives an empty tip.
std::string RandomTip() {
    const JSONObject tips = LoginModel::ReadLocalizedDocument("Config/doc_loading_");
    if (!tips.IsTable())
        return {};
    const JSONObject tip = tips[std::to_string(engine::Random::Range(1, tips.keys_count() + 1))]["name"];
    return tip.IsString() ? tip.str() : "";
}

Ref<Texture> Logo() {
    // The logo for the chosen language is tried first, and number 0 serves languages that have
    // none of their own.
    const auto own = Resources::Load<Texture>(
        fmt::format("texture/loading_logo_{}", ConfigUtil::GetIntField(ConfigType::LanguageId)));
    return own ? own : Resources::Load<Texture>("texture/loading_logo_0");
}

}  // namespace

void LoadingView::view_init(Params) {
    m_ui_container.Prepare({"loading_progress_bar", "loading_lb", "window_bg_root", "bg_icon_1", "bg_icon_2",
                            "logo_icon", "fg_sp", "thumb"});
    m_ui_container["loading_progress_bar"].SetSliderValue(0);
    ShowBackground();
    m_ui_container["logo_icon"].transform()->GetComponent<TextureWidget>()->SetMainTexture(Logo());
    SetWindowDepth(Const::State().LAYER_BASIC + kDepthAboveBasic);
    GetNode()->SetActive(true);
    m_ui_container["info_root"]["info_lb"].SetText(RandomTip());
    m_tip_label.clear();
}

// The picture is enlarged until it covers the screen, whichever way the screen differs from it.
void LoadingView::ShowBackground() {
    // Both sides are cast, as a whole-number division would turn 4:3 into 1.
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // A screen narrower than the art, which is about 1.779 wide for 1 high, enlarges the whole
    // root. At 4:3 the scale is 1.779 / 1.333, about 1.334.
    if (aspect < kArtWidth / kArtHeight)
        m_ui_container["window_bg_root"].transform()->SetLocalScale(Vector3(kArtWidth / kArtHeight / aspect));

    const Ref<Node> node = m_ui_container["bg_icon_1"].transform();
    const Ref<TextureWidget> picture = node->GetComponent<TextureWidget>();
    picture->SetMainTexture(bg_obj_1 = Resources::Load<Texture>("texture/loading_bg"));
    // Screen width in the art's units, divided by the picture's width. On a 2:1 screen that is
    // 1500, so a picture 1334 wide is stretched by about 1.124.
    const float stretch = aspect * kArtHeight / static_cast<float>(picture->Width());
    // The flag is set on the first call even if no stretch is needed. The new scale is built on
    // the current one, so applying it again at a later init would enlarge the picture twice.
    if (!std::exchange(bg_has_init, true) && stretch > 1)
        node->SetLocalScale({Vector2(node->LocalScale()) * stretch, 1});
}

Routine LoadingView::view_open(Params view_table) {
    view_check_progress(view_table);
    co_return;
}

// Restarts the clock along with the table, so that the creep is counted from the newest progress
// value. The old timer must be cancelled first, or two would move the bar side by side.
void LoadingView::view_check_progress(Params view_table) {
    CancelInvoke(kProgressStep);
    m_invoke_param = view_table;
    m_start_time = engine::Time::RealTime();
    // The short first delay lets the bar move even when updates arrive every 0.05 seconds; a first
    // tick after 0.1 seconds would be cancelled each time before it ran.
    InvokeRepeating(kProgressStep, kFirstStepSeconds, kStepSeconds, [this] { StepProgress(); });
    m_tip_label = view_table.Get("tip_label").ToString();
    UpdateSizeLabel();
}

void LoadingView::UpdateSizeLabel() {
    const UITransform label = m_ui_container["loading_lb"];
    // Only a download puts these keys into the table, so the label stays hidden during the other
    // stages.
    label.SetActive(m_invoke_param.Contains("loaded_size") || m_invoke_param.Contains("total_size"));
    if (!label.active())
        return;
    // The bar's own figure: that of the download's bytes alone reads 100 % while the bar, which counts the whole
    // loading, stands far below it.
    const float percent = m_ui_container["loading_progress_bar"].sliderValue() * 100;
    label.SetText(fmt::format("{}{}%{}", m_tip_label, FormatNumber(percent, "N2"),
                              Const::State().IS_RELEASE ? "" : m_invoke_param.Get("extra_info").ToString()));
}

void LoadingView::StepProgress() {
    if (!m_invoke_param.Contains("progress"))
        return;
    const auto number = [this](const char* key) { return m_invoke_param.Get(key).To<float>(); };
    // With progress 0, rate 0.04 and limit 0.2, the target is 0.08 after 2 seconds and stays at
    // 0.2 from the fifth second on.
    const float crept = number("rate") * (engine::Time::RealTime() - m_start_time);
    const float target = std::min(number("progress") + crept, number("max_progress"));
    const float shown = m_ui_container["loading_progress_bar"].sliderValue();
    // This is what keeps the bar from falling, for instance when a new stage starts below the
    // point already shown.
    if (target <= shown)
        return;
    // m_last_progress starts at -1, which no slider value equals, so the first step also places
    // the trail at the bar's start.
    if (m_last_progress != shown)
        MoveTrail();
    StartRoutine(StepBar(target));
}

// The trail follows the thumb's position, so it is moved at the end of the frame, once the thumb
// has had the chance to take its new place.
Routine LoadingView::StepBar(float target) {
    m_ui_container["loading_progress_bar"].SetSliderValue(target);
    UpdateSizeLabel();
    co_await EndOfFrame();
    m_last_progress = target;
    MoveTrail();
}

Ref<Node> LoadingView::AddEffect(Ref<Node> effect) {
    const Ref<Node> body = m_ui_container["body"].transform();
    const Ref<Node> instance = Instantiate(effect, body);
    // The copy takes over the layer of the window's body, so that it is drawn together with the
    // window.
    RIVO::SetLayer(body->Layer(), instance);
    return instance;
}

void LoadingView::MoveTrail() {
    if (!mTrailEffect)
        mTrailEffect = AddEffect(Resources::Load<Node>("animation/Eff_UI_LoadingLine_trail"));
    mTrailEffect->SetPosition(m_ui_container["thumb"].transform()->Position());
    // The thumb's position is copied in world space, then the lead of 10 is added in the parent's
    // local space, so it scales with the window.
    mTrailEffect->SetLocalPosition(mTrailEffect->LocalPosition() + Vector3(kTrailLead, 0, 0));
}

Routine LoadingView::view_close(Params) {
    Resources::Unload(bg_obj_1);
    GetNode()->SetActive(false);
    // The exchange empties the member, so the next use creates a new effect instead of touching a
    // destroyed one.
    Destroy(std::exchange(mTrailEffect, {}));
    Destroy(std::exchange(mLogoEffect, {}));
    CancelInvoke(kProgressStep);
    co_return;
}

void LoadingView::PlayLogoEffect() {
    if (mLogoEffect)
        mLogoEffect->SetActive(true);
    else
        StartRoutine(LoadLogoEffect());
}

// The member is filled only after the load has finished. The icon is set on whichever of the two
// children exist, and not at all if the texture is missing.
Routine LoadingView::LoadLogoEffect() {
    const auto request = Resources::LoadAsync<Node>("animation/Eff_UI_LoadingLogo_b");
    co_await request;
    mLogoEffect = AddEffect(request->Asset().As<Node>());
    mLogoEffect->SetPosition(m_ui_container["logo_icon"].transform()->Position());
    const Ref<Texture> icon = Resources::Load<Texture>("texture/loading_logo_icon");
    for (const char* name : {"logo_icon_a", "logo_icon_b"})
        if (const Ref<Node> child = Util::GetTrans(mLogoEffect, name); child && icon)
            child->GetComponent<TextureWidget>()->SetMainTexture(icon);
}

void LoadingView::PlayLoadingEffect() {
    if (mLoadingEffect)
        mLoadingEffect->SetActive(true);
    else
        StartRoutine(LoadLoadingEffect());
}

Routine LoadingView::LoadLoadingEffect() {
    const auto request = Resources::LoadAsync<Node>("animation/Eff_loading");
    co_await request;
    mLoadingEffect = AddEffect(request->Asset().As<Node>());
}

// The names given here must match those used in messages, such as "Loading:action_error_commit",
// as actions are looked up by text. Renaming a method means changing its string and its senders
// too.
void RegisterLoadingWindow() {
    PluginManager::DefineClass("LoadingCtl", {LoadingCtl::Init});
    engine::RegisterClass<LoadingCtl, WindowBaseCtl>("LoadingCtl")
        .Method("action_check_progress", &LoadingCtl::action_check_progress)
        .Method("action_error_commit", &LoadingCtl::action_error_commit)
        .Method("action_force_update_call_back", &LoadingCtl::action_force_update_call_back)
        .Method("action_anim_event", &LoadingCtl::action_anim_event);
    engine::RegisterClass<LoadingView, WindowBaseView>("LoadingView")
        .Method("view_check_progress", &LoadingView::view_check_progress)
        .Method("PlayLogoEffect", &LoadingView::PlayLogoEffect)
        .Method("PlayLoadingEffect", &LoadingView::PlayLoadingEffect);
}

}  // namespace kavo
