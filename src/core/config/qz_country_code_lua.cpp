/*
 * Gives the scripts the country code lookup as a static function of QZCountryCode.
 */
#include "core/bindings.h"
#include "core/config/qz_country_code.h"
#include "platform/script/module.h"

namespace kavo {

void BindQZCountryCode(script::Module& lua) {
    lua.Namespace("QZCountryCode").Static("GetCountryCode", &QZCountryCode::GetCountryCode);
}

}  // namespace kavo
