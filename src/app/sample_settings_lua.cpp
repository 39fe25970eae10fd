#include <string>

#include "app/bindings.h"
#include "base/settings.h"
#include "platform/script/module.h"

namespace kavo {
namespace {

// The scripts see only the settings of their own section, never the keys and addresses of the others.
std::string SampleName(const std::string& name) {
    return "sample." + name;
}

}  // namespace

void BindSampleSettings(script::Module& lua) {
    lua.Namespace("SampleSettings")
        .Static("Flag", [](const std::string& name) { return settings::Flag(SampleName(name)); })
        .Static("Text", [](const std::string& name) { return settings::Text(SampleName(name)); })
        .Static("Integer", [](const std::string& name) { return settings::Integer(SampleName(name)); });
}

}  // namespace kavo
