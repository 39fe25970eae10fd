#include "platform/sdk/clipboard.h"

#include "platform/sdk/call_record.h"

namespace kavo::sdk::Clipboard {
namespace {

std::string g_text;

}  // namespace

// The record leaves the text out: players copy passwords too.
void SetText(std::string text) {
    RecordCall("clipboard", "SetText");
    g_text = std::move(text);
}

std::string GetText() {
    return g_text;
}

}  // namespace kavo::sdk::Clipboard
