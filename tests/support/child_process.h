// A program that a test starts. It is killed with this object, or with the test.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    /// The program is looked up in PATH.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// A frozen program does nothing until it is thawed.
    void SetFrozen(bool frozen) const;
    /// Nothing while it runs, and -1 after a signal.
    std::optional<int> ExitStatus();
    /// Asks it to end, as a terminal or a desktop does.
    void Terminate();

private:
    pid_t id_;
    std::optional<int> exit_status_;
};
