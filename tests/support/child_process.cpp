/*
 * Starts a program with fork and exec, and follows it by its process id until it has been reaped.
 * ExitStatus does the reaping and keeps the result, and the destructor and Terminate ask it first,
 * because a reaped id may since belong to another process.
 */
#include "tests/support/child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/error.h"

ChildProcess::ChildProcess(std::vector<std::string> command) {
    constexpr int kNotFound = 127;
    std::vector<char*> words;
    // Filled before the fork, as allocating in the child could deadlock if another thread held the
    // allocator's lock.
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    if ((id_ = fork()) < 0) throw core::Error("cannot start " + command[0]);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Otherwise the child would keep the test's sockets open.
    closefrom(STDERR_FILENO + 1);
    execvp(words[0], words.data());
    // Reached only if execvp fails, which the parent sees as exit status 127. Unlike exit, this
    // does not run the test's exit handlers in the child.
    _exit(kNotFound);
}

ChildProcess::~ChildProcess() {
    if (ExitStatus()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void ChildProcess::SetFrozen(bool frozen) const { kill(id_, frozen ? SIGSTOP : SIGCONT); }

std::optional<int> ChildProcess::ExitStatus() {
    int status = 0;
    // A child can be reaped only once, hence the stored result. A frozen one counts as running.
    if (!exit_status_ && waitpid(id_, &status, WNOHANG) == id_) {
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exit_status_;
}

void ChildProcess::Terminate() {
    if (!ExitStatus()) kill(id_, SIGTERM);
}
