#pragma once

// Which sanitizer the tests were built with, for the few tests whose size must shrink under one.

namespace kavo::test {

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KAVO_TEST_THREAD_SANITIZER 1
#endif
#endif

#ifdef KAVO_TEST_THREAD_SANITIZER
inline constexpr bool kThreadSanitizer = true;
#else
inline constexpr bool kThreadSanitizer = false;
#endif

}  // namespace kavo::test
