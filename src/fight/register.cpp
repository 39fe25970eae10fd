#include "fight/client.h"
#include "fight/config/resources/down_load_helper.h"
#include "fight/config/resources/res_preload_checker.h"
#include "fight/core/base_component.h"
#include "fight/core/core_bindings.h"
#include "fight/sync/edit_client.h"
#include "fight/sync/singleton.h"
#include "fight/ui/ui_rich_text.h"
#include "game.h"
#include "platform/engine/class_registry.h"

namespace kavo {

void RegisterFight(script::Module& lua) {
    engine::RegisterClass<Client>("Client")
        .Field("isFightScene", &Client::isFightScene)
        .Field("isTestMode", &Client::isTestMode)
        .Field("test_ABTest", &Client::test_ABTest)
        .Field("m_DefaultStageId", &Client::m_DefaultStageId)
        .Field("m_cd", &Client::m_cd)
        .Field("m_mobaCameraFov", &Client::m_mobaCameraFov)
        .Field("CameraUseAnimator", &Client::CameraUseAnimator)
        .Field("m_FreeMode", &Client::m_FreeMode);
    engine::RegisterClass<EditClient>("EditClient")
        .Field("showCell", &EditClient::showCell)
        .Field("m_EditorType", &EditClient::m_EditorType);
    engine::RegisterClass<KavoGame::BaseComponent>("BaseComponent");
    engine::RegisterClass<KavoGame::DownLoadHelper>("DownLoadHelper");
    engine::RegisterClass<KavoGame::ResPreloadChecker>("ResPreloadChecker");
    engine::RegisterClass<KavoGame::UIRichText, canvas::Text>("UIRichText");
    BindBaseSingleton(lua);
    BindFightCore(lua);
}

}  // namespace kavo
