#pragma once

#include <functional>

/// Hands work between the main thread and a small pool of workers. Any thread may call these.
namespace kavo::engine::Dispatcher {

bool IsMainThread();

/// Runs `work` on the main thread at the start of the next frame, in the order posted.
void Post(std::function<void()> work);

/// Runs `work` on a worker. It should be short: quitting waits for work in progress and drops the rest.
void RunAsync(std::function<void()> work);

}  // namespace kavo::engine::Dispatcher
