/*
 * Hands the same script module to seven registration functions in a fixed sequence, the engine's
 * first; nothing is caught here, so an exception from one leaves the later ones uncalled.
 */
#include "platform/register.h"

#include "platform/behaviour/register.h"
#include "platform/canvas/register.h"
#include "platform/engine/register.h"
#include "platform/gestures/register.h"
#include "platform/pathfinding/register.h"
#include "platform/tween/register.h"
#include "platform/widgets/register.h"

namespace kavo {

void RegisterPlatform(script::Module& lua) {
    engine::RegisterEngine(lua);
    widgets::RegisterWidgets(lua);
    canvas::RegisterCanvas(lua);
    tween::RegisterTween(lua);
    gestures::RegisterGestures(lua);
    behaviour::RegisterBehaviour(lua);
    pathfinding::RegisterPathfinding(lua);
}

}  // namespace kavo
