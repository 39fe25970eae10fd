#pragma once

#include "base/enum_names.h"

namespace kavo {

/// The server environments. Their names go into paths and configuration keys.
KAVO_ENUM(BACKSTAGE_SELECT_TYPE, dev, test, num, alpha_dev, beta_dev, gamma_dev, online, prod, sys, dev2, test2, qat,
          art);

/// Which servers the client works against, and its first endpoint there.
namespace UrlReplaceModel {

/// `online` in release builds, else the developer menu's choice. It is set before the loading starts.
inline BACKSTAGE_SELECT_TYPE BACKSTAGE_SELECT = BACKSTAGE_SELECT_TYPE::dev;

inline void Init() {}
inline void UnInit() {}

/// Sets `Const::State().s_init_host` and `Const::State().s_init_port` from "Config/UrlReplaceJson". Raises
/// `ContentError` when that has no entry for the build and the environment.
void StartReplaceUrl();

}  // namespace UrlReplaceModel
}  // namespace kavo
