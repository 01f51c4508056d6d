// The one screen that the desktop services have of their own: a message with one or two buttons.
#pragma once

#include <functional>
#include <string>

struct ServicePrompt {
    enum class Kind { SignIn, Payment, MonthlyOffer, CustomerService, WebAddress };

    Kind kind{};
    /// What the message is about: a price, a member code, an address.
    std::string subject;
    /// Called at most once.
    std::function<void(bool accepted)> on_answer;
};

using PromptPresenter = std::function<void(ServicePrompt)>;

/// Shows the prompt above every window of the game.
void ShowPrompt(ServicePrompt prompt);
