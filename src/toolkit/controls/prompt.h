// A modal box that asks for a text or a number, where a phone would open its keyboard.
#pragma once

#include <memory>
#include <string>

namespace toolkit {

/// Its opener polls it.
struct Prompt {
    enum class Status { Open, Done, Cancelled };
    struct Options {
        std::string text;
        /// What is asked, above the field, and a line on what to type; each left out when empty.
        std::string title, hint;
        bool digits_only = false;
        bool multiline = false;
    };

    Status status = Status::Open;
    /// Set when it is done.
    std::string text;

    /// The box closes when it is answered, or when nobody holds the result any more.
    [[nodiscard]] static std::shared_ptr<const Prompt> Open(const Options& options);
};

}  // namespace toolkit
