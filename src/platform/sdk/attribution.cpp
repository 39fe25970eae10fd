#include "platform/sdk/attribution.h"

#include "base/settings.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk::Attribution {

constexpr std::string_view kService = "attribution";

void Start(const Config& config) {
    RecordCall(kService, "Start",
               {config.m_app_token, EnumName(config.m_environment), EnumName(config.m_log_level),
                config.m_send_in_background, config.m_buffer_events, config.m_launch_deferred_links});
}

bool IsEnabled() {
    return settings::Flag("sdk.attribution_enabled");
}

std::string InstallationId() {
    return settings::Text("sdk.attribution_id");
}

void Track(const Event& event) {
    Value::List parameters;
    for (const auto& [name, value] : event.m_callback_parameters)
        parameters.emplace_back(Value::List{name, value});
    Value::List arguments{event.m_token, parameters};
    if (const auto& revenue = event.m_revenue)
        arguments.insert(arguments.end(), {revenue->m_amount, revenue->m_currency, revenue->m_transaction_id});
    RecordCall(kService, "Track", std::move(arguments));
}

}  // namespace kavo::sdk::Attribution
