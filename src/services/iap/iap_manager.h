#pragma once

/// Buys gems and subscriptions for the scripts.
namespace kavo::IapManager {

/// Reads the records of unfinished purchases and starts the store.
void Init();
void UnInit();

}  // namespace kavo::IapManager
