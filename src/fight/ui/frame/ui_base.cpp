/*
 * Init has to run first, since ShowPanel does nothing and IsShow is false until the root is known.
 */
#include "fight/ui/frame/ui_base.h"

#include "core/config/login_model.h"

namespace kavo {

void UIBase::Init() {
    m_root = GetNode();
    m_panel = m_root->Find("panel");
}

bool UIBase::InitDynamicText() {
    return !InitDynamicTextFinish && LoginModel::IsFinishedLogin;
}

void UIBase::ShowPanel(bool toShow) {
    if (!m_root)
        return;
    if (!toShow)
        m_root->SetActive(false);
    if (toShow == isShow)
        return;
    // Set before the hooks run, so that a hook calling ShowPanel with the same value does not
    // start them again.
    isShow = toShow;
    m_root->SetActive(toShow);
    if (toShow)
        InitData();
    else
        UnInitData();
}

bool UIBase::IsShow() const {
    return m_root && m_root->ActiveSelf();
}

void UIBase::InitData() {
    InitDynamicText();
}

}  // namespace kavo
