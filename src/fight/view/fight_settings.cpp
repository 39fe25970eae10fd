#include "fight/view/fight_settings.h"

namespace kavo {
namespace {

// Lives for the process, as the presentation's installation does: a restart makes a new host, found the same way.
constinit FightSettingsSource g_source;

}  // namespace

void InstallFightSettings(FightSettingsSource source) {
    g_source = source;
}

FightSettings* HostSettings() {
    return g_source.find ? g_source.find() : nullptr;
}

FightSettings* FoundHostSettings() {
    return g_source.found ? g_source.found() : nullptr;
}

bool HostEditing() {
    return g_source.editing && g_source.editing();
}

}  // namespace kavo
