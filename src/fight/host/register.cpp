/*
 * Joins the fight to the rest of the client in one call. Function slots of the UI framework are
 * filled with lambdas, through which its base camera and size fitter reach fight code. Then come
 * the client's answers to the logic's interfaces, the two host components a scene may hold, and
 * last the script bindings, the only users of the module passed in.
 */
#include "fight/host/register.h"

#include "core/config/const.h"
#include "fight/core/debuger.h"
#include "fight/host/bindings/core_bindings.h"
#include "fight/host/client.h"
#include "fight/host/client_presentation.h"
#include "fight/host/edit_client.h"
#include "fight/troops/bindings/slg_bindings.h"
#include "fight/ui/rich_text/ui_rich_text.h"
#include "fight/view/bindings/presentation_bindings.h"
#include "fight/view/camera_mgr.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "ui/facade/components/canvas_parts.h"
#include "ui/framework/windows/urp_base_camera.h"

namespace kavo {

void RegisterFight(script::Module& lua) {
    // The constant says closed and the switch says open, hence the negation: LOG_CLOSE set to true
    // yields false here.
    KavoGame::Debuger::UseLogSwitch([] { return !Const::State().LOG_CLOSE; });
    // This hook and the next name the same overlay type, so that a camera is taken out of the
    // group it was put into.
    URPBaseCamera::s_add_fight_overlay = [](Ref<engine::Camera> camera) {
        CameraMgr::AddOverlayCamera(OverlayCameraType::SLGUI, {camera});
    };
    URPBaseCamera::s_remove_fight_overlay = [](Ref<engine::Camera> camera) {
        CameraMgr::RemoveOverlayCamera(OverlayCameraType::SLGUI, {camera});
    };
    // The result tells whether the node carries a fight rich text. The width is written only in
    // that case, so on false the caller's own value stands.
    UIContentSizeFitter::s_rich_text_width = [](Ref<Node> node, float& width) {
        const auto text = node->GetComponent<KavoGame::UIRichText>();
        if (text)
            width = text->PreferredWidth();
        return static_cast<bool>(text);
    };
    InstallClientPresentation();
    InstallHostSettings();
    // A scene may tune every field of its host, the presentation's settings among them; the device level is measured
    // at the first access.
    engine::RegisterClass<Client>("Client")
        .Field("isFightScene", &Client::isFightScene)
        .Field("isTestMode", &Client::isTestMode)
        .Field("test_ABTest", &Client::test_ABTest)
        .Field("EnableGameArchive", &Client::EnableGameArchive)
        .Field("DefaultEnterMainCity", &Client::DefaultEnterMainCity)
        .Field("isLoadingEnd", &Client::isLoadingEnd)
        .Field("needPlayStartTimeline", &Client::needPlayStartTimeline)
        .Field("m_DefaultStageId", &Client::m_DefaultStageId)
        .Field("m_cd", &Client::m_cd)
        .Field("m_mobaCameraFov", &Client::m_mobaCameraFov)
        .Field("m_skillStartTime", &Client::m_skillStartTime)
        .Field("m_skillEndTime", &Client::m_skillEndTime)
        .Field("CameraOffset", &Client::CameraOffset)
        .Field("RunOffset", &Client::RunOffset)
        .Field("ShootOffset", &Client::ShootOffset)
        .Field("RotateY", &Client::RotateY)
        .Field("CameraUseAnimator", &Client::CameraUseAnimator)
        .Field("TestPara", &Client::TestPara)
        .Field("TestTempPara", &Client::TestTempPara)
        .Field("OpenRealtimeShadow", &Client::OpenRealtimeShadow)
        .Field("m_FreeMode", &Client::m_FreeMode)
        .Field("SelectCharacterIndex", &Client::SelectCharacterIndex);
    // Procedure is not exposed, so a scene cannot set it through this registration and it begins
    // at Launch.
    engine::RegisterClass<EditClient>("EditClient")
        .Field("showCell", &EditClient::showCell)
        .Field("m_EditorType", &EditClient::m_EditorType);
    BindBaseSingleton(lua);
    BindFightCore(lua);
    BindFightPresentation(lua);
    BindTroopBattle(lua);
}

}  // namespace kavo
