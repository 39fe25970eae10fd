#pragma once

#include "platform/engine/component.h"

namespace kavo {

/// A fight panel's view, on the root node of its instantiated panel. It finds its nodes once, in `Init`; it refreshes
/// its data on each change from hidden to shown and fills its localized texts once after the login and again after a
/// reload.
class UIBase : public engine::Component {
public:
    virtual void Init();
    /// True when the texts still have to be filled in; an override fills them when the base says true.
    virtual bool InitDynamicText();
    /// Hiding always deactivates the root, even when the view was never shown, so that a panel closed before it
    /// arrived does not stay as it was saved; the data hooks run only on a change.
    virtual void ShowPanel(bool toShow);
    virtual bool IsShow() const;
    virtual void InitData();
    virtual void UnInitData() {}
    /// The texts are filled in again at the next show.
    virtual void OnReload() { InitDynamicTextFinish = false; }

    Ref<Node> m_root;
    Ref<Node> m_panel;
    bool isShow = false;
    bool InitDynamicTextFinish = false;
};

}  // namespace kavo
