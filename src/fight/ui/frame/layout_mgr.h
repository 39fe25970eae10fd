#pragma once

#include <functional>
#include <memory>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/sync/fg_event_arg.h"
#include "fight/ui/frame/logic_module_index.h"
#include "platform/engine/node.h"
#include "platform/engine/value.h"

namespace kavo {

namespace KavoGame {
class Widget;
}

/// The fight's panel manager: it creates the registered modules, opens and closes them by index, preloads their
/// panels during the fight's first loading, ticks them each frame and runs the UI side of a fight's start and end.
class LayoutMgr final : public ServerSingleton<LayoutMgr> {
public:
    using WidgetPtr = std::shared_ptr<KavoGame::Widget>;
    using OnCreateMoudleDelegate = std::function<WidgetPtr()>;

    LayoutMgr();
    ~LayoutMgr() override;

    WidgetPtr GetLogicModule(LogicModuleIndex index) const { return m_dicGameAllPanel.Get(index, nullptr); }
    /// Null when the index has no module; a module of another class raises.
    template <class T>
    std::shared_ptr<T> GetLogicModule(LogicModuleIndex index) const;

    /// Null, and nothing done, for an index without module.
    WidgetPtr OpenPanel(LogicModuleIndex module);
    void ClosePanel(LogicModuleIndex module);
    /// Closes every shown module but that of `index` and the SLG overlay; `eLM_None` closes them all.
    void CloseAllWidget(LogicModuleIndex index);

    void Update(float fTime, float fDTime) override;
    /// Opens every module once and hides it again as its panel arrives; `loaded` hears (count, total) at each.
    void OnLoadFristUI(std::function<void(int32_t, int32_t)> loaded);
    void OnReload();

    void OnStartGame();
    void EnterFightGame();
    void OnGameOverEvent(const FGEventArg& obj);
    void OnCommonEvent(const FGEventArg& obj);
    void OnFightGameEnd();
    void OnMap3FightOver() {}
    void OnMap5FightOver();
    void OnMap6FightOver();
    void OnMap5GetHero();
    /// Map 3's opening cut-scene; at its end the screen clears from black and the level's music plays.
    void PlayTimeline1();
    /// The prologue's last cut-scene, after which the application quits.
    void PlayGameEndTimeline();
    void OnGameFinish();
    void OpenMainUIBgm(bool /*bOpen*/) {}

    /// Gives the texts of a loaded panel without font the shared "ugui_text" or, when bold, "ugui_text_bold"; a fight
    /// run as its own scene or in test mode leaves them as they are.
    static void ReplaceFont(const Ref<Node>& gameObj);
    static void ReplaceFontByLocal(const Ref<Node>& /*gameObj*/) {}

    /// The map of the running fight; 0 before one.
    static int32_t MapId();

private:
    OrderedMap<LogicModuleIndex, WidgetPtr> m_dicGameAllPanel;
    OrderedMap<LogicModuleIndex, OnCreateMoudleDelegate> m_dicGameCreateMoudle;
};

template <class T>
std::shared_ptr<T> LayoutMgr::GetLogicModule(LogicModuleIndex index) const {
    const WidgetPtr module = GetLogicModule(index);
    if (!module)
        return nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(module);
    if (!typed)
        throw Error("TypeError", "the module " + EnumName(index) + " is of another class");
    return typed;
}

}  // namespace kavo
