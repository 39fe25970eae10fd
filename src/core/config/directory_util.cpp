/*
 * Checks that a folder exists before recording the script path for it. An empty path returns
 * silently; a missing folder is logged and leaves the recorded path unchanged.
 */
#include "core/config/directory_util.h"

#include "base/console.h"
#include "core/config/file_access.h"
#include "platform/engine/application.h"

namespace kavo::DirectoryUtil {

void OpenDirectory(const std::string& path) {
    if (path.empty())
        return;
    if (!file_access::IsFolder(path))
        return console::LogError("No Directory: " + path);
    shellPath = engine::Application::StreamingAssetsPath() + "/sh/openDir.sh";
}

}  // namespace kavo::DirectoryUtil
