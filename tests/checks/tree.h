// A small tree of sources in a temporary folder, and the checks of the build run on it.
#pragma once

#include <sys/wait.h>

#include <gtest/gtest.h>
#include <cstdio>
#include <string>

#include "core/build_info.h"
#include "core/files.h"

namespace checks {

struct Ran {
    int status = -1;
    /// What it wrote to either stream, with every run of blanks and line ends as one space, since
    /// a tool may wrap its messages at any width.
    std::string output;
};

/// Runs a shell command whose words are quoted.
inline Ran RunCommand(std::initializer_list<std::string> words) {
    std::string command;
    for (const std::string& word : words) command += "'" + word + "' ";
    FILE* pipe = popen((command + "2>&1").c_str(), "r");
    if (!pipe) return {};
    Ran ran;
    bool blank = false;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            blank = !ran.output.empty();
            continue;
        }
        if (blank) ran.output += ' ';
        ran.output += static_cast<char>(c);
        blank = false;
    }
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

class Tree {
public:
    const std::filesystem::path& Path() const { return folder_.Path(); }
    void Write(const std::string& file, std::string_view text) const {
        ASSERT_TRUE(core::WriteFileAtomically(Path() / file, text)) << file;
    }

private:
    core::TemporaryFolder folder_;
};

}  // namespace checks
