#pragma once

#include <cstdint>

#include "base/enum_names.h"

namespace kavo {

/// The fight panels by number. A panel's resource id is its number plus 100.
KAVO_ENUM(LogicModuleIndex, eLM_None = 0, eLM_PanelMain = 1, eLM_PanelFight = 2, eLM_PanelJoyStick = 3,
          eLM_PanelItemTip = 4, eLM_PanelHead = 5, eLM_PanelLoading = 6, eLM_PanelResult = 7, eLM_PanelRotateTip = 8,
          eLM_PanelRoom = 9, eLM_PanelHeroSelect = 10, eLM_PanelResultFail = 11, eLM_PanelABTest = 12,
          eLM_PanelGetHero = 13, eLM_PanelGetReward = 14, eLM_PanelSlg = 15, eLM_PanelMask = 17, eLM_Max = 250);

/// Where a module's panel stands: nothing asked for yet, asked for, answered.
KAVO_ENUM(WidgetStatus, Initialize = 0, PrefabLoading = 1, LoadFinish = 2);

inline constexpr int32_t kPanelResourceBase = 100;

}  // namespace kavo
