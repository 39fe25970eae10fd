/*
 * Gathers the application's registration in one call, for engine classes as well as script
 * bindings. Functions that are not given lua do not receive the script module from here.
 */
#include "app/register.h"

#include "app/bindings.h"
#include "app/game_main.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/font.h"

namespace kavo {

void RegisterApp(script::Module& lua) {
    // The registry knows the member m_base_font as base_font, without the prefix.
    engine::RegisterClass<GameMain>("GameMain").Field("base_font", &GameMain::m_base_font);

    RegisterAnimationComponents(lua);
    RegisterAudio(lua);
    RegisterCameras(lua);
    RegisterDebugOverlays();
    RegisterEffects();
    RegisterLighting();
    RegisterPreviewTools();
    RegisterRecords(lua);
    RegisterSurfaceEffects();
    BindQZUtil(lua);
    BindSampleSettings(lua);
    BindManager(lua);
    RegisterLoadingWindow();
    RegisterErrorWindow();
    RegisterDeveloperMenu();
}

}  // namespace kavo
