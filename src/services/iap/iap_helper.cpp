/*
 * Supplies the gem product ids that the release and debug lists both start from, and a dollar
 * price built from IapManager's own price, not the store's.
 */
#include "services/iap/iap_helper.h"

#include "base/number_format.h"
#include "services/iap/iap_products.h"

namespace kavo {

std::vector<std::string> IIapHelper::GemCatalogue() {
    return {"100gems99",  "200gems99",  "300gems99",  "500gems99",  "1000gems99", "1300gems99", "1500gems99",
            "2000gems99", "3000gems99", "4000gems99", "5000gems99", "8000gems99", "10000gems99"};
}

std::string IIapHelper::GetProductPriceByIdForTest(const std::string& product_id) const {
    return "$" + FormatFloat(IapManager::GetPriceByProductId(product_id));
}

}  // namespace kavo
