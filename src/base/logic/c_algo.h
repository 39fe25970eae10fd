#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "base/logic/vector2d.h"

/// Plane geometry of the fight: directions, the angle between a facing and a target, point in triangle, where a
/// step crosses a barrier's edge, and how a blocked step slides along or bounces off it. The fixed-point forms are
/// the logic's; the float forms serve the joystick and the spreading of attackers around a hero.
namespace kavo::KavoGame::CAlgo {

/// Unit length, or zero for the zero vector.
Vector2d CalcDir(Vector2d dir);
Vector2d CalcDir(Vector2d target, Vector2d source);

/// Whole degrees between the facing and the way from current to target: 0 to 179, except 360 for straight behind.
/// 0 when the target is at the current position or the facing is zero.
int32_t angle(Vector2d current, Vector2d target, Fixed dirX, Fixed dirY);

/// Points on the edges are inside; a degenerate triangle holds nothing. In floats, on the ground.
bool isContain(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d pos);
/// The same test on float points.
bool isContain(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 pos);

/// Whether the step from pos by dir crosses an edge p1→p2, p2→p3, p3→p4 or p4→p1. The edge crossed nearest along the
/// step goes to `edge`, which is left alone when there is none. A start a little beyond an edge still crosses it, so
/// that a creature pressed against a wall stays outside.
bool isCollision(Vector2d p1, Vector2d p2, Vector2d p3, Vector2d p4, Vector2d pos, Vector2d dir, Vector2d& edge);

/// dir bounced off the edge: its part along the edge kept, its part across reversed.
void caclCollisionDir(Vector2d dir, Vector2d edge, Vector2d& result);
/// dir slid along the edge: the edge itself, or its reverse when dir points against it.
void caclCollisionDirMove(Vector2d dir, Vector2d edge, Vector2d& result);

/// These two give the squared distance, in float, on the ground: (x, y), or (x, z) of 3D points.
double Distance(float sx, float sy, float dx, float dy);
double Distance(glm::vec3 a, glm::vec3 b);
/// This one gives the distance itself.
double DistanceSq(glm::vec2 pos, glm::vec2 tar);
/// Twice the unsigned angle of the way from d to s on the ground, in whole degrees truncated toward zero.
float angle(glm::vec3 s, glm::vec2 d);

}  // namespace kavo::KavoGame::CAlgo
