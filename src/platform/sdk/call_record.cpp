#include "platform/sdk/call_record.h"

#include "base/console.h"
#include "base/files.h"
#include "base/settings.h"
#include "platform/engine/record.h"

namespace kavo::sdk {

void RecordCall(std::string_view service, std::string_view call, Value::List arguments) {
    const std::string file = settings::Text("sdk.record_file");
    if (file.empty())
        return;
    const Params line{{"service", service}, {"call", call}, {"arguments", std::move(arguments)}};
    // One append is one write, so the lines of several threads do not mix.
    console::Guarded([&] { files::Append(file, engine::PrintJson(line) + "\n"); });
}

}  // namespace kavo::sdk
