#include <optional>

#include <gtest/gtest.h>

#include "e2e/client.h"
#include "e2e/window_session.h"

namespace kavo::test {
namespace {

class DestroyedWindow : public Client, public testing::WithParamInterface<bool> {};

TEST_P(DestroyedWindow, IsAnOrderlyQuit) {
    m_content.Write("resources/Lua/Main.lua", R"(
        function Main() end
        function MainInit() QZUtil.UpdateIsFinishedLogin() end
        function OnApplicationQuit() print("goodbye") end)");
    const TempFolder display_folder;
    const WindowDisplay display(display_folder.Path() / "display");
    std::optional<WindowManager> manager;
    if (GetParam())
        manager.emplace(display_folder.Path() / "managed");
    // The D-Bus library, which SDL opens on X11, never frees one of its buffers, and the display's library keeps the
    // answer to a request on the window that was gone.
    const std::filesystem::path leaks = display_folder.Write("leaks", "leak:libdbus\nleak:libxcb\n");
    setenv("LSAN_OPTIONS", ("suppressions=" + leaks.string()).c_str(), 1);
    ClientProcess client(Arguments(), /*headless=*/false);
    ASSERT_TRUE(AwaitLogins(1)) << client.Output();

    ASSERT_TRUE(Xdotool("windowclose %1"));
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    EXPECT_EQ(client.Count("goodbye"), 1);
    EXPECT_EQ(client.Count("BadWindow"), 0) << "no error of the display";
}

INSTANTIATE_TEST_SUITE_P(Client, DestroyedWindow, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "UnderAWindowManager" : "OnABareDisplay");
});

}  // namespace
}  // namespace kavo::test
