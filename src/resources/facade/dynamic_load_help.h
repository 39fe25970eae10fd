#pragma once

#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// The pump that moves the resource facade's asynchronous work forward in each frame.
class DynamicLoadHelp final : public engine::Component {
public:
    /// Forgets all that waits.
    static void Init();
    /// `completion` runs once the bundle is on the device and the player has logged in.
    static void DownLoadPrefabPath(const std::string& pkg_name, const std::string& bundle_name, Action completion);
    /// The bundle was on the device but damaged, and is fetched again: the loads that wait for it resume as soon as
    /// it is back, also before the login, since a window that the loading itself opens may be among them.
    static void MarkFetchedAgain(const std::string& pkg_name, const std::string& bundle_name);
    static void AddUnloadIcon(std::string icon_name);

    void OnUpdate() override;
};

}  // namespace kavo
