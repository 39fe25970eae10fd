#pragma once

#include "platform/engine/fwd.h"

/// The script bindings of the application frame; each is defined beside its subject.
namespace kavo {

void RegisterAnimationComponents(script::Module& lua);
void RegisterAudio(script::Module& lua);
void RegisterCameras(script::Module& lua);
void RegisterDebugOverlays();
void RegisterEffects();
void RegisterLighting();
void RegisterPreviewTools();
void RegisterRecords(script::Module& lua);
void RegisterSurfaceEffects();
void BindManager(script::Module& lua);
void RegisterLoadingWindow();
void RegisterErrorWindow();
void RegisterDeveloperMenu();
void BindQZUtil(script::Module& lua);
void BindSampleSettings(script::Module& lua);
void BindQZUtilNodes(script::Module& lua);
void BindQZUtilServices(script::Module& lua);

}  // namespace kavo
