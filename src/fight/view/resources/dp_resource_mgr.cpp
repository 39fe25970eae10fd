/*
 * Keeps shared dependency bundles with a reference count: Add stores one at 1, later users raise
 * the count through GetResource, and Remove lowers it and unloads at 0.
 */
#include "fight/view/resources/dp_resource_mgr.h"

#include "base/console.h"
#include "fight/ui/frame/ui_static_res_handler.h"
#include "platform/engine/render/font.h"

namespace kavo {

void DPResourceMgr::Add(const std::string& name, Ref<engine::Bundle> bundle) {
    if (m_mapResource.Contains(name)) {
        console::LogError("添加依赖资源重复错误：" + name);
        return;
    }
    // The static interface's fonts give way to those of the font bundle.
    const Ref<KavoGame::UIStaticResHandler> fonts = KavoGame::UIStaticResHandler::Inst();
    // Has to come before the bundle is moved into the map, after which `bundle` can no longer be
    // used.
    if (fonts && bundle && name.find("youyuan") != std::string::npos)
        for (const Ref<engine::Font>& font : bundle->LoadAllAssets<engine::Font>())
            fonts->ReplaceAllSameFonts(font);
    m_mapResource.Set(name, DPResource{.m_assertBundle = std::move(bundle), .m_ref = 1});
}

void DPResourceMgr::Remove(std::string_view name) {
    DPResource* dependency = m_mapResource.Find(name);
    // The count drops inside this test: from 2 it goes to 1 and the bundle stays. Unknown names
    // are ignored.
    if (!dependency || dependency->SubRef() != 0)
        return;
    if (dependency->m_assertBundle)
        dependency->m_assertBundle->Unload(true);
    else
        console::LogError("移除依赖资源错误：" + std::string(name));
    // Comes last because `dependency` points into the map. An entry without a bundle is forgotten
    // too.
    m_mapResource.Remove(name);
}

}  // namespace kavo
