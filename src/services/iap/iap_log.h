#pragma once

#include <string>
#include <string_view>

/// Where the purchase code tells what it does, so that a missing purchase can be traced afterwards.
namespace kavo::IapLog {

/// To the error log and the server's operation log.
void Track(std::string_view line);
/// To the analytics collector and the UDP log.
void Report(std::string_view line);

/// Stands for a purchase token or a receipt in a log line. It tells two of them apart and gives neither away.
std::string Mask(std::string_view secret);

}  // namespace kavo::IapLog
