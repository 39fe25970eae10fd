#pragma once

#include <cstdint>

/// Stands in for the application's Java helper "com.kavo.enginelib.AndroidDeviceInfo", with the kernel's figures.
/// A figure that the system does not offer is 0.
namespace kavo::sdk::AndroidDeviceInfo {

/// Finds the temperature sensor.
void RegisterTempEvent();
/// In degrees Celsius; 0 until `RegisterTempEvent`.
float GetCPUTemp();

/// The bytes received and sent so far over all network interfaces.
int64_t GetRxBytes();
int64_t GetTxBytes();

/// The memory that the process has in use, in kilobytes.
int32_t GetMemory();

}  // namespace kavo::sdk::AndroidDeviceInfo
