#pragma once

#include <memory>

#include "fight/ui/frame/widget.h"

namespace kavo {

/// The view of the tips shown before a fight begins, and of the fight's warnings.
class UIPanelRotateTip : public UIBase {
public:
    void ShowEnemyWarning() { enemyWarningShown = true; }
    void ShowBossWarning() { bossWarningShown = true; }
    /// Closes the boss warning as a tap does.
    void OnClickBossWarning() { bossWarningShown = false; }

    bool enemyWarningShown = false;
    bool bossWarningShown = false;
};

class RotateTipModule final : public KavoGame::ViewModule<UIPanelRotateTip> {
public:
    RotateTipModule() : ViewModule(LogicModuleIndex::eLM_PanelRotateTip) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<RotateTipModule>(); }

    /// Each forwards to the panel while it is there.
    void ShowEnemyWarning() {
        if (m_ui)
            m_ui->ShowEnemyWarning();
    }
    void ShowBossWarning() {
        if (m_ui)
            m_ui->ShowBossWarning();
    }
};

}  // namespace kavo
