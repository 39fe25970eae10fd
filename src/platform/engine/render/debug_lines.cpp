/*
 * Keeps debug lines with their expiry time; adding a line also drops the expired ones, so the list
 * needs no update per frame.
 */
#include "platform/engine/render/debug_lines.h"

#include "platform/engine/clock.h"

namespace kavo::engine::DebugLines {
namespace {

std::vector<Line> g_lines;

}  // namespace

void DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    std::erase_if(g_lines, [now = Time::GameTime()](const Line& line) { return line.m_until < now; });
    // Negative durations count as 0. A line drawn at time 10 for 2 expires after 12.
    g_lines.push_back({start, end, color, Time::GameTime() + (duration > 0 ? duration : 0)});
}

void DrawRay(Vector3 start, Vector3 direction, Color color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

std::vector<Line> Current() {
    std::vector<Line> current;
    const float now = Time::GameTime();
    // Expired lines stay in the list until the next `DrawLine`, so they are filtered here too.
    for (const Line& line : g_lines)
        if (line.m_until >= now)
            current.push_back(line);
    return current;
}

}  // namespace kavo::engine::DebugLines
