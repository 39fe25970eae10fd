#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/enum_names.h"

/// The attribution service. The stand-in records each call and answers from the "sdk.attribution_..." settings.
namespace kavo::sdk::Attribution {

KAVO_ENUM(Environment, Sandbox, Production);
KAVO_ENUM(LogLevel, Verbose, Info, Error);

struct Config {
    std::string m_app_token;
    Environment m_environment = Environment::Sandbox;
    LogLevel m_log_level = LogLevel::Info;
    bool m_send_in_background = false;
    bool m_buffer_events = true;
    bool m_launch_deferred_links = false;
};

struct Revenue {
    double m_amount = 0;
    std::string m_currency;
    /// The service drops a second event of the same transaction.
    std::string m_transaction_id;
};

struct Event {
    std::string m_token;
    std::vector<std::pair<std::string, std::string>> m_callback_parameters;
    std::optional<Revenue> m_revenue;
};

void Start(const Config& config);
bool IsEnabled();
std::string InstallationId();
void Track(const Event& event);

}  // namespace kavo::sdk::Attribution
