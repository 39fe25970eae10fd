/*
 * Answers questions about the device from settings, and keeps the little state that the settings
 * don't hold: a generated identifier, the resolution and the sleep timeout. The identifier and the
 * resolution are worked out on first use and then kept, while the other device questions read
 * their setting on each call. OpenUrl starts a separate process and leaves a detached thread to
 * wait for it.
 */
#include "platform/engine/device.h"

#include <random>

#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/console.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/engine/application.h"

namespace kavo::engine {
namespace {

constexpr int32_t kMaxScreenSide = 16384;
constexpr size_t kIdentifierLength = 32;

std::optional<Resolution> g_resolution;
int32_t g_sleep_timeout = Screen::kSystemSleepTimeout;

std::string StoredIdentifier() {
    const auto file = std::filesystem::path(Application::PersistentDataPath()) / "device_id";
    // A file of another length counts as missing and is replaced by a new identifier.
    if (const auto stored = files::TryRead(file); stored && stored->size() == kIdentifierLength)
        return *stored;
    std::random_device random;
    // Each call gives 32 bits, padded to eight hex digits, so the four make up the 32 characters
    // that the check above expects on the next start.
    const std::string made = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    console::Guarded([&] { files::Replace(file, made); });
    return made;
}

/// The opener would take anything else for an option or a local file.
bool HasScheme(std::string_view url) {
    const std::string_view scheme = Before(url, ":");
    return scheme.size() < url.size() && !scheme.empty() && IsAsciiLetter(scheme[0]) && !Contains(scheme, "/");
}

}  // namespace

namespace Device {

std::string Model() {
    return settings::Text("device.model");
}

std::string OperatingSystem() {
    return settings::Text("device.operating_system");
}

std::string UniqueIdentifier() {
    if (std::string configured = settings::Text("device.unique_id"); !configured.empty())
        return configured;
    // Made once, by the first call that finds no setting. The setting is read again on each call,
    // so one that appears later wins.
    static const std::string stored = StoredIdentifier();
    return stored;
}

std::string SystemLanguage() {
    return settings::Text("device.language");
}

int32_t ProcessorCount() {
    return settings::Integer("device.cpu_count");
}

int32_t ProcessorMhz() {
    return settings::Integer("device.cpu_mhz");
}

int32_t MemoryMb() {
    return settings::Integer("device.memory_mb");
}

int32_t GraphicsMemoryMb() {
    return settings::Integer("device.graphics_memory_mb");
}

bool SupportsCompressedTextures() {
    return settings::Flag("device.compressed_textures");
}

PlatformKind Platform() {
    return EnumFromName<PlatformKind>(settings::Text("device.platform")).value_or(PlatformKind::Android);
}

bool IsMobilePlatform() {
    return Platform() == PlatformKind::Android || Platform() == PlatformKind::IPhone;
}

bool IsEditor() {
    return settings::Flag("device.editor");
}

Reachability NetworkReachability() {
    return EnumFromName<Reachability>(settings::Text("device.reachability")).value_or(Reachability::NotReachable);
}

MemoryUse ProcessMemory() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps directly lie outside its arenas and are counted apart, so they are
    // added to both figures.
    return {static_cast<int64_t>(heap.uordblks + heap.hblkhd), static_cast<int64_t>(heap.arena + heap.hblkhd)};
}

void OpenUrl(const std::string& url) {
    console::Log("Open URL: " + url);
    if (Application::IsHeadless())
        return;
    std::string program = "xdg-open";
    // The argument array needs writable strings, hence the copies. No shell takes part, so spaces
    // and quotes in the address have no special meaning.
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (!HasScheme(url) || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        console::LogError("Cannot open " + url);
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Device

namespace Screen {

Resolution CurrentResolution() {
    // The settings are read when nothing has set a resolution yet; after that, changes to them
    // have no effect here.
    if (!g_resolution)
        SetResolution(settings::Integer("screen.width"), settings::Integer("screen.height"));
    return *g_resolution;
}

void SetResolution(int32_t width, int32_t height) {
    // A width of 0 becomes 1 and one of 20000 becomes 16384.
    g_resolution = {std::clamp(width, 1, kMaxScreenSide), std::clamp(height, 1, kMaxScreenSide)};
}

int32_t SleepTimeout() {
    return g_sleep_timeout;
}

void SetSleepTimeout(int32_t seconds) {
    g_sleep_timeout = seconds;
}

}  // namespace Screen
}  // namespace kavo::engine
