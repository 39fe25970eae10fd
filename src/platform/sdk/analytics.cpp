#include "platform/sdk/analytics.h"

#include "base/settings.h"
#include "platform/engine/dispatcher.h"
#include "platform/sdk/call_record.h"

namespace kavo::sdk::Analytics {
namespace {

constexpr std::string_view kService = "analytics";

template <class Result>
void AnswerOnWorker(std::string_view call, std::function<void(Result)> answer, Result result) {
    RecordCall(kService, call);
    engine::Dispatcher::RunAsync([answer = std::move(answer), result] { answer(result); });
}

}  // namespace

void CheckDependencies(std::function<void(DependencyStatus)> answer) {
    const auto status = EnumFromName<DependencyStatus>(settings::Text("sdk.analytics_status"));
    AnswerOnWorker("CheckDependencies", std::move(answer), status.value_or(DependencyStatus::Missing));
}

void RequestInstanceId(std::function<void(std::string)> answer) {
    AnswerOnWorker("RequestInstanceId", std::move(answer), settings::Text("sdk.analytics_id"));
}

void RequestPushToken(std::function<void(std::string)> answer) {
    AnswerOnWorker("RequestPushToken", std::move(answer), settings::Text("sdk.push_token"));
}

void LogEvent(std::string_view name) {
    RecordCall(kService, "LogEvent", {name});
}

void LogEvent(std::string_view name, std::string_view parameter, const Value& value) {
    RecordCall(kService, "LogEvent", {name, parameter, value});
}

void LogEvent(std::string_view name, const Params& parameters) {
    RecordCall(kService, "LogEvent", {name, parameters});
}

}  // namespace kavo::sdk::Analytics
