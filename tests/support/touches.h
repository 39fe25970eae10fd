#pragma once

#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"

/// Acting as the player's finger. Positions are screen pixels from the bottom left. Each step runs one frame.
namespace kavo::test {

void TouchDown(Vector2 position);
/// In a straight line over that many frames.
void TouchMoveTo(Vector2 position, int32_t frames = 1);
void TouchUp();

void Tap(Vector2 position);
/// At the node's origin.
void Tap(Ref<Node> node);
/// Rests before lifting, so that it leaves no momentum.
void Drag(Vector2 from, Vector2 to, int32_t frames = 5);
/// Lifts while still moving.
void Flick(Vector2 from, Vector2 to, int32_t frames = 5);

/// Where the node's origin shows: through the deepest camera that draws its layer and has it in view.
Vector2 ScreenPointOf(Ref<Node> node);

}  // namespace kavo::test
