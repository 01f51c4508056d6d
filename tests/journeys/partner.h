// The other player of a journey for two. The client's state belongs to its process, so the test
// program starts itself again for the running test, and the two leave notes in a shared folder.
#pragma once

#include "core/files.h"
#include "tests/support/child_process.h"

class Partner {
public:
    /// In the second player's process: the folder of the first player's sandbox.
    static std::optional<std::filesystem::path> BorrowedSandbox();

    /// In the first player's process this starts the second, which ends with this object. All its
    /// files are in the sandbox's folder, and go with it.
    explicit Partner(const std::filesystem::path& sandbox_folder);

    /// Leaves this side's note for a point, which can be used once.
    void Announce(const std::string& point, const std::string& value) const;
    /// The other side's note, once it has come to that point.
    std::optional<std::string> NoteAt(const std::string& point) const;

    /// The second player's, as the first sees it. Nothing while it runs.
    std::optional<int> ExitStatus();

private:
    std::filesystem::path NoteFile(const std::string& point, bool of_first) const;

    const std::filesystem::path folder_;
    std::optional<ChildProcess> second_;
};
