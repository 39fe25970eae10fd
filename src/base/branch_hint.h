#pragma once

/// Marks a condition that follows no pattern a branch predictor could learn, such as the order of a heap. On a select,
/// `KAVO_UNPREDICTABLE(a < b) ? x : y`, the compiler then keeps a conditional move rather than a branch that would be
/// mispredicted half the time.
#if defined(__has_builtin)
#if __has_builtin(__builtin_unpredictable)
#define KAVO_UNPREDICTABLE(condition) __builtin_unpredictable(condition)
#endif
#endif
#ifndef KAVO_UNPREDICTABLE
#define KAVO_UNPREDICTABLE(condition) (condition)
#endif
