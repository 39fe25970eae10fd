#pragma once

#include <string>

/// A device identifier that is chosen once and kept in a file of its own.
namespace kavo::KavoUDID {

/// On the first run: the advertising id, else the Android id as a UUID, else a random UUID.
std::string GetUDID();

/// The platform's answers, each kept once it is not empty.
std::string GetIDFA();
std::string GetAndroidID();
std::string GetAndroidIDToUUID();
std::string GenerateRandomUUID();

/// A file of the data folder; empty for an empty name.
std::string GetLocalPath(const std::string& fileName);
/// Empty for a missing file.
std::string ReadLocalFile(const std::string& filePath);
/// Empty text writes nothing.
void WriteLocalFile(const std::string& filePath, const std::string& data);

}  // namespace kavo::KavoUDID
