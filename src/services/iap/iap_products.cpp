/*
 * Translates product ids into days, gems and prices, and gem amounts back into ids, using small
 * fixed tables and the selected server environment. An id's letters decide its kind: a "d" marks a
 * subscription and a "g" a gem pack, with the number standing before the letter. Gem lookups run
 * over one table in both directions and fall back to a fixed rate, which is logged. The
 * environment is read at the time of the call, so the same input can give another id after a
 * switch.
 */
#include "services/iap/iap_products.h"

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/config/const.h"
#include "core/config/url_replace_model.h"
#include "core/log/debuger.h"
#include "net/log/log_util.h"

namespace kavo::IapManager {
namespace {

// Gem id first, granted gems second. Both directions search it from the top and take the first
// match, so neither column may hold a value twice: 100 gives 2200, and 2200 gives "100".
constexpr std::pair<int32_t, int32_t> kGemsByGemId[] = {
    {10, 200},   {20, 400},   {30, 600},   {50, 1050},  {100, 2200},  {130, 2950},
    {170, 3400}, {240, 4600}, {300, 7000}, {400, 9500}, {665, 12000}, {1600, 25000},
};
constexpr int32_t kGemsPerUnlistedId = 10;

constexpr float kUnlistedPrice = 0.99f;
constexpr int32_t kWeek = 7;

/// How one environment numbers its subscriptions.
struct SubscriptionIds {
    // The weekly subscription has an id of its own, which is not seven plus the offset.
    int32_t m_week;
    // Added to the days of subscriptions of other lengths.
    int32_t m_offset;
};

// The release flag wins: the backstage selection counts only outside a release. An unlisted
// selection gives 7 and 0, which leaves the days as they are.
SubscriptionIds EnvironmentIds() {
    if (Const::State().IS_RELEASE)
        return {40007, 0};
    switch (UrlReplaceModel::BACKSTAGE_SELECT) {
        case BACKSTAGE_SELECT_TYPE::dev:
            return {10007, 1000};
        case BACKSTAGE_SELECT_TYPE::test:
            return {20007, 2000};
        case BACKSTAGE_SELECT_TYPE::num:
            return {30007, 3000};
        default:
            return {kWeek, 0};
    }
}

std::string NotInUse(int32_t number) {
    return fmt::format("Gem id : {} not use now!", number);
}

}  // namespace

bool IsSubScriptProduct(std::string_view product_id) {
    return Contains(product_id, "d");
}

std::string GetEnvProductId(const std::string& product_id) {
    if (!IsSubScriptProduct(product_id))
        return product_id;
    // With the dev ids, "30days" becomes "1030days" and "7days" becomes "10007days". Pass the
    // plain id only, since a second pass would shift it again, from 1030 to 2030.
    return fmt::format("{}days", GetEnvProductIdDays(ParseInt(Before(product_id, "d"))));
}

int32_t GetEnvProductIdDays(int32_t days) {
    const SubscriptionIds ids = EnvironmentIds();
    return days == kWeek ? ids.m_week : WrappingAdd(days, ids.m_offset);
}

int32_t GetGemByProductId(std::string_view product_id) {
    // "100gems99" yields 100 and so 2200 gems. An id without a "g", or without a number before it,
    // counts as gem id 0, which is not in the table and ends as 0 gems with a logged error.
    return ProductGemToRealGems(Contains(product_id, "g") ? TryParseInt(Before(product_id, "g")).value_or(0) : 0);
}

int32_t ProductGemToRealGems(int32_t gem) {
    for (const auto& [id, gems] : kGemsByGemId)
        if (id == gem)
            return gems;
    // Gem id 25 is not listed and grants 250. The log names the computed gems, not the id that was
    // asked for.
    const int32_t gems = WrappingMultiply(gem, kGemsPerUnlistedId);
    Debuger::LogError(NotInUse(gems));
    return gems;
}

std::string RealGemToProductGems(int32_t gem) {
    for (const auto& [id, gems] : kGemsByGemId)
        if (gems == gem)
            return std::to_string(id);
    // Integer division drops the remainder: 255 gems give id 25, which converts back to 250.
    const int32_t id = gem / kGemsPerUnlistedId;
    Debuger::Log(NotInUse(id));
    return std::to_string(id);
}

float GetPriceByProductId(const std::string& id) {
    static const TextMap<float> m_dict_product_id_2_price{
        {"100gems99", 0.99f},    {"200gems99", 1.99f},   {"300gems99", 2.99f},   {"500gems99", 4.99f},
        {"1000gems99", 9.99f},   {"1300gems99", 12.99f}, {"1500gems99", 14.99f}, {"2000gems99", 19.99f},
        {"3000gems99", 29.99f},  {"4000gems99", 39.99f}, {"5000gems99", 49.99f}, {"8000gems99", 79.99f},
        {"10000gems99", 99.99f},
    };
    // The whole id must match, suffix included. Only gem packs are listed, so a subscription id
    // gets the fallback price as well.
    if (const auto found = m_dict_product_id_2_price.find(id); found != m_dict_product_id_2_price.end())
        return found->second;
    LogUtil::OperateLog("[IAP_TRACK]GetPriceByProductId error product id, :" + id);
    return kUnlistedPrice;
}

}  // namespace kavo::IapManager
