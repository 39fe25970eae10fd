#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"

namespace kavo {

/// The GM buttons of a fight: raise the master hero's level, switch skill cooldowns, pause the stage music.
class UIPanelFight : public UIBase {
public:
    void Init() override;
    void UnInitData() override {}
    void SetPath();
    void SetText() {}
    void SetGmVisible(bool isActive);
    /// "X" while cooldowns apply, "√" while they do not.
    void SetCdText(bool isCd);
    void SetLevelText(int32_t level);

    Ref<Node> m_gmPanel;
    Ref<Node> m_btnLevel;
    Ref<Node> m_btnCd;
    Ref<Node> m_btnCall;
};

class FightModule final : public KavoGame::Widget {
public:
    FightModule() : Widget(LogicModuleIndex::eLM_PanelFight) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<FightModule>(); }
    void Init() override;
    /// The GM group shows only in a fight against the stage.
    void InitData() override;
    void OnClickLevelBtn(const Ref<Node>& go);
    void OnClickCdBtn(const Ref<Node>& go);
    void OnClickCallBtn(const Ref<Node>& go);

    Ref<UIPanelFight> m_uiFight;
};

}  // namespace kavo
