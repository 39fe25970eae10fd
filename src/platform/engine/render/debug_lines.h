#pragma once

#include <vector>

#include "platform/engine/maths.h"

/// Lines that development code asks to see in the scene for a while. They are kept, with their time, for whoever
/// draws them; the game's picture does not show them.
namespace kavo::engine::DebugLines {

struct Line {
    Vector3 m_start;
    Vector3 m_end;
    Color m_color;
    /// In scaled game time; a line without duration lasts one frame.
    float m_until;
};

void DrawLine(Vector3 start, Vector3 end, Color color = kWhite, float duration = 0);
void DrawRay(Vector3 start, Vector3 direction, Color color = kWhite, float duration = 0);
/// Those that have not expired, oldest first.
std::vector<Line> Current();

}  // namespace kavo::engine::DebugLines
