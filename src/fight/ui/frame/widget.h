#pragma once

#include <functional>
#include <memory>

#include "fight/ui/frame/logic_module_index.h"
#include "fight/ui/frame/ui_base.h"
#include "platform/engine/node.h"

namespace kavo {

namespace canvas {
class RectTransform;
}

namespace KavoGame {

/// A fight panel's module: its state and logic, keyed by its index. The first open loads the panel through the fight
/// resource factory and creates the view on it; later opens and closes only show and hide the view.
class Widget : public std::enable_shared_from_this<Widget> {
public:
    explicit Widget(LogicModuleIndex uiOp) : m_uiIndex(uiOp) {}
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget() = default;

    LogicModuleIndex GetMouduleIdx() const { return m_uiIndex; }

    /// A close only records the wish while the panel is loading; the panel's arrival applies the last one.
    virtual void SetVisible(bool toShow);
    virtual bool IsShow() const;
    /// The node under which the panel is placed; null places it at the top of the scene.
    virtual Ref<Node> GetRoot() const;
    virtual void Init() {}
    virtual void InitData() {}
    virtual void UnInit();
    /// `fTime` is the engine time and `fDTime` the frame's delta, in seconds.
    virtual void UpdateUI(float fTime, float fDTime);
    /// `fDTime` is the time shown since the last such tick.
    virtual void UpdateUIBySecond(float /*fTime*/, float /*fDTime*/) {}

    void OnReload();

    /// Adds the view `T` to the panel, keeps it and initialises it.
    template <class T>
    Ref<T> GetUI() {
        const Ref<T> view = m_uiObj->AddComponent<T>();
        m_View = view;
        view->Init();
        return view;
    }

    /// Takes down a fight effect by its handle.
    static void DestoryEffect(int32_t hid);
    /// Leaves nothing to play.
    int32_t SetEffect(int32_t /*resid*/, const Ref<Node>& /*pos*/, const std::function<void()>& /*playend*/,
                      const std::function<void()>& /*loaded*/) {
        return 0;
    }

    /// Every material of the renderers and graphics under the node, inactive ones included, takes this
    /// application's shader of the same name.
    static void ReplaceWithLocalShader(const Ref<Node>& widget);

    WidgetStatus Status() const { return curStatus; }

    Ref<Node> m_uiObj;
    bool m_bLoaded = false;
    /// Runs once after the next successful show, and is cleared before it runs.
    std::function<void()> m_OnOpenCallBack;
    /// Runs once when the panel fails to arrive, and is cleared before it runs.
    std::function<void()> m_OnLoadFailCallBack;
    Ref<canvas::RectTransform> m_rect;
    Ref<UIBase> m_View;
    bool m_ViewShowStatus = true;
    float m_curUpdateTime = 0;
    static constexpr float m_maxUpdateTime = 1.0f;

protected:
    const LogicModuleIndex m_uiIndex;
    WidgetStatus curStatus = WidgetStatus::Initialize;

private:
    void LoadPrefab();
};

/// A module whose whole logic, so far, is its view `View`.
template <class View>
class ViewModule : public Widget {
public:
    using Widget::Widget;

    void Init() override { m_ui = GetUI<View>(); }

    Ref<View> m_ui;
};

/// A module whose whole logic is the view `View` of the panel at `kIndex`, made as the layout makes every module.
template <class View, LogicModuleIndex kIndex>
class PanelModule final : public Widget {
public:
    PanelModule() : Widget(kIndex) {}
    static std::shared_ptr<Widget> CreateLogicModule() { return std::make_shared<PanelModule>(); }
    void Init() override { m_uiMain = GetUI<View>(); }

    Ref<View> m_uiMain;
};

}  // namespace KavoGame
}  // namespace kavo
