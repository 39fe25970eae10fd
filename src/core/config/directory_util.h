#pragma once

#include <string>

/// A desktop helper for showing a folder. The client has no file browser to start, so it only checks the folder.
namespace kavo::DirectoryUtil {

/// The script that would open the folder; set once a folder has passed the check.
inline std::string shellPath;

void OpenDirectory(const std::string& path);

}  // namespace kavo::DirectoryUtil
