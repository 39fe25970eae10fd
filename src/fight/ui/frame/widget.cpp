/*
 * Takes a panel module through its load states and applies the last requested visibility.
 * SetVisible stores the wish, then starts the load, waits for it or shows the view, depending on
 * curStatus. When the panel arrives, the callback in LoadPrefab runs Init, which is where a module
 * creates its view, and calls SetVisible again with the stored wish. UpdateUI gathers frame deltas
 * into coarser ticks while the view is shown.
 */
#include "fight/ui/frame/widget.h"

#include "base/console.h"
#include "fight/host/client_init.h"
#include "fight/ui/frame/gui_mgr.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/resource_factory.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/shader.h"

namespace kavo::KavoGame {

void Widget::SetVisible(bool toShow) {
    m_ViewShowStatus = toShow;
    if (!toShow) {
        UnInit();
        return;
    }
    switch (curStatus) {
        case WidgetStatus::LoadFinish: {
            // LoadFinish marks the end of the load and not its success, so a panel that failed to
            // arrive has no view here.
            if (!m_View) {
                console::LogError("View" + EnumName(m_uiIndex) + " SetVisible失败,UI不存在");
                return;
            }
            m_View->ShowPanel(true);
            if (!ClientInit::isFirstLoading)
                InitData();
            if (std::function<void()> opened = std::exchange(m_OnOpenCallBack, nullptr))
                opened();
            return;
        }
        case WidgetStatus::Initialize:
            LoadPrefab();
            return;
        case WidgetStatus::PrefabLoading:
            return;
    }
}

bool Widget::IsShow() const {
    return m_View && m_View->IsShow();
}

Ref<Node> Widget::GetRoot() const {
    return GUIMgr::m_PanelRoot;
}

void Widget::UnInit() {
    if (m_View)
        m_View->ShowPanel(false);
}

void Widget::UpdateUI(float fTime, float fDTime) {
    if (!IsShow())
        return;
    // With frames of 0.4 s the sum reaches 1.2 on the third frame, so that tick receives 1.2 and
    // the next count starts from 0. Hidden time is not counted.
    m_curUpdateTime += fDTime;
    if (m_curUpdateTime < m_maxUpdateTime)
        return;
    UpdateUIBySecond(fTime, m_curUpdateTime);
    m_curUpdateTime = 0;
}

void Widget::OnReload() {
    if (m_View)
        m_View->OnReload();
}

void Widget::DestoryEffect(int32_t hid) {
    if (CEffectMgr* effects = CEffectMgr::Instance())
        effects->Destroy(hid);
}

void Widget::LoadPrefab() {
    // Set before the request, so that a resource delivered during the call itself would still end
    // in LoadFinish.
    curStatus = WidgetStatus::PrefabLoading;
    // The load must not keep the module alive. The module has to be owned by a shared_ptr, or this
    // pointer is empty and the arriving panel is ignored.
    const std::weak_ptr<Widget> self = weak_from_this();
    ResourceFactory::CreateInstance(false)->LoadResource(
        static_cast<int32_t>(m_uiIndex) + kPanelResourceBase, [self](const KavoGame::ResourcePtr& res) {
            const std::shared_ptr<Widget> module = self.lock();
            if (!module)
                return;
            module->curStatus = WidgetStatus::LoadFinish;
            module->m_uiObj = res ? res->InstantiateGameObject(module->GetRoot()) : Ref<Node>();
            if (!module->m_uiObj) {
                console::LogError("UI资源加载失败:" + EnumName(module->m_uiIndex));
                if (const std::function<void()> failed = std::exchange(module->m_OnLoadFailCallBack, nullptr))
                    failed();
                return;
            }
            module->m_uiObj->SetName(res->GetResInfo()->strName);
            module->m_rect = module->m_uiObj->GetComponent<canvas::RectTransform>();
            LayoutMgr::ReplaceFont(module->m_uiObj);
            module->m_bLoaded = true;
            // Init comes before SetVisible, which needs the view that Init creates.
            module->Init();
            module->SetVisible(module->m_ViewShowStatus);
        });
}

void Widget::ReplaceWithLocalShader(const Ref<Node>& widget) {
    if (!widget)
        return;
    const auto relink = [](const Ref<engine::Material>& material) {
        // A shader that the application lacks stays as it is.
        if (const Ref<engine::Shader> local = material ? engine::Shader::Find(material->GetShader()->Name()) : nullptr)
            material->SetShader(local);
    };
    for (const Ref<engine::Renderer>& renderer :
         widget->GetComponentsInChildren<engine::Renderer>(Search::WithInactive))
        for (const Ref<engine::Material>& material : renderer->SharedMaterials())
            relink(material);
    for (const Ref<canvas::Graphic>& graphic : widget->GetComponentsInChildren<canvas::Graphic>(Search::WithInactive))
        relink(graphic->GetMaterial());
}

}  // namespace kavo::KavoGame
