/*
 * Runs a Node login script against a sandbox's gate URL and passes once it exits with status 0.
 */
#include "tests/sandbox/sandbox_process.h"

TEST(SandboxInterop, TheStockSocketIoClientLogsIn) {
    const SandboxProcess sandbox;
    ChildProcess client(
        {"node", core::SourceFolder() / "tests/interop/peers/sandbox_login.js", sandbox.GateUrl()});
    ASSERT_TRUE(Eventually([&] { return client.ExitStatus(); }));
    EXPECT_EQ(client.ExitStatus(), 0);
}
