#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/ordered_map.h"
#include "fight/core/fight_types.h"
#include "fight/ui/frame/widget.h"

namespace kavo {

class UIHUD;

/// The view of what floats over the creatures: one head object per creature, an HP bar in one of three styles with
/// an optional lock button, and the HUD texts that rise from a head. Heads follow creatures in the world.
class UIPanelHead final : public UIBase {
public:
    static constexpr int32_t kHudKinds = static_cast<int32_t>(eHUDType::Max);
    static constexpr float kLockBtnHeight = 50;

    void Init() override;
    void InitBattleHud();

    /// A head object of that type under the heads' root, or null for a type without a template.
    Ref<Node> Create(eShowHeadType type);
    /// Deactivates the whole panel: its heads and texts stop until it is active again.
    void SetPanelActive(bool active);
    void ChangeAlpha(const Ref<Node>& head, float value);
    void Remove(const Ref<Node>& head);
    void UpdatePos(const Ref<Node>& head, Vector3 pos);
    /// A maximum that is not positive empties the bar.
    void SetHp(const Ref<Node>& head, float cur, float max);
    void ShowHp(const Ref<Node>& head, bool bShow, bool isTeamMate);
    void SetNameEnable(const Ref<Node>& head, bool val);
    // The heads show neither names, levels nor teams.
    using UIBase::SetName;
    void SetName(const Ref<Node>& /*head*/, const std::string& /*name*/, Vector3 /*offsetPos*/) {}
    void SetLevel(const Ref<Node>& /*head*/, int32_t /*level*/, Vector3 /*offsetPos*/) {}
    void SetTeam(const Ref<Node>& /*head*/, bool /*isTeamMate*/) {}
    void SetHud(const Ref<Node>& head, const std::string& str, eHUDType type, Vector2 offsetPos);
    /// Stuns, silences and headshots show nothing.
    void SetHUD(const Ref<Node>& head, eHUDType eType, const std::string& text);
    /// The container of a kind's flying texts; those made later draw over those made earlier.
    Ref<Node> GetHudTextRoot(int32_t type);
    Ref<Node> SetLockBtn(const Ref<Node>& head);

    OrderedMap<eShowHeadType, Ref<Node>> HeadDic;
    OrderedMap<int32_t, Ref<Node>> HudRoots;
    Ref<Node> HPRoot;
    std::array<Ref<UIHUD>, kHudKinds> m_hudList{};
    Ref<Node> m_LockBtn;
};

/// The head panel's module; its panel stands at the top of the scene.
class HeadModule final : public KavoGame::Widget {
public:
    HeadModule() : Widget(LogicModuleIndex::eLM_PanelHead) {}
    static std::shared_ptr<KavoGame::Widget> CreateLogicModule() { return std::make_shared<HeadModule>(); }

    Ref<Node> GetRoot() const override { return {}; }
    void Init() override { m_uiHead = GetUI<UIPanelHead>(); }
    void UpdateUI(float /*fTime*/, float /*fDTime*/) override {}

    Ref<Node> Create(eShowHeadType type) { return m_uiHead ? m_uiHead->Create(type) : nullptr; }
    void SetPanelActive(bool active) {
        if (m_uiHead)
            m_uiHead->SetPanelActive(active);
    }

    Ref<UIPanelHead> m_uiHead;
};

}  // namespace kavo
