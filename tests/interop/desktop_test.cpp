// The game as a player runs it: its own program, in real time, in a window of a real X server.
#include "tests/sandbox/sandbox_process.h"

namespace {

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        const auto number_file = home_.Path() / "display";
        server_.emplace(std::vector<std::string>{
            "sh", "-c", R"(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset >"$0")",
            number_file});
        std::string number;
        ASSERT_TRUE(Eventually([&] {
            number = core::ReadTextFile(number_file).value_or("");
            return number.ends_with('\n');
        }));
        number.pop_back();
        display_ = "DISPLAY=:" + number;
    }

    void TearDown() override {
        // A server that is killed leaves its socket behind.
        server_->Terminate();
        EXPECT_TRUE(Eventually([&] { return server_->ExitStatus(); }));
    }

    std::vector<std::string> GameCommand() const {
        return {"env", display_, "SDL_VIDEODRIVER=x11",
                "XDG_DATA_HOME=" + (home_.Path() / "data").string(),
                "XDG_CACHE_HOME=" + (home_.Path() / "cache").string(),
                // The display's libraries leak; the journeys look for the game's own leaks.
                "LSAN_OPTIONS=detect_leaks=0", core::BuildFolder() / "bin/queenfall", "--settings",
                sandbox.SettingsFile()};
    }

    /// Runs xdotool commands on the game's window. False while there is none.
    bool OnWindow(const std::string& commands) const {
        ChildProcess tool(core::Split(
            "env " + display_ + " xdotool search --onlyvisible --name ^Queenfall$ " + commands,
            " "));
        return Eventually([&] { return tool.ExitStatus(); }) && tool.ExitStatus() == 0;
    }

    const SandboxProcess sandbox;

private:
    core::TemporaryFolder home_;
    std::optional<ChildProcess> server_;
    std::string display_;
};

TEST_F(Desktop, TheMouseLeadsIntoTheShopOfAResizedWindowAndTheGameEndsCleanly) {
    ChildProcess game(GameCommand());
    // Wider than the game, which keeps its shape in the middle: 360 x 640, from x = 220.
    ASSERT_TRUE(Eventually([&] { return OnWindow("windowsize 800 640"); }));

    // The title takes a click anywhere, so the place of the shop's button serves for both.
    const auto click_until = [&](const std::string& request) {
        return Eventually([&] {
            OnWindow("mousemove --window %1 358 606 click 1 sleep 0.2");
            return !sandbox.Requests(request).empty();
        });
    };
    ASSERT_TRUE(click_until("C_G_MAIN_ENTER"));
    ASSERT_TRUE(click_until("C_G_SHOP_ENTER"));

    game.Terminate();
    ASSERT_TRUE(Eventually([&] { return game.ExitStatus(); }));
    EXPECT_EQ(game.ExitStatus(), 0);
}

}  // namespace
