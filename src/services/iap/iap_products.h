#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What a product's id says: "100gems99" is the gem pack with the gem id 100, and "30days" a subscription.
namespace kavo::IapManager {

/// True for any id that holds a "d".
bool IsSubScriptProduct(std::string_view product_id);

/// Each server environment sells subscriptions under ids of its own; other ids stay. Raises `FormatError` for a
/// subscription that does not begin with its days.
std::string GetEnvProductId(const std::string& product_id);
int32_t GetEnvProductIdDays(int32_t days);

int32_t GetGemByProductId(std::string_view product_id);
/// Between gem ids and the gems that they grant. Outside the table the rate is ten to one, and is logged.
int32_t ProductGemToRealGems(int32_t gem);
std::string RealGemToProductGems(int32_t gem);

/// In US dollars; 0.99 for an unknown id.
float GetPriceByProductId(const std::string& id);

}  // namespace kavo::IapManager
