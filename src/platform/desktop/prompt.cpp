#include "platform/desktop/prompt.h"

#include "core/log.h"

void ShowPrompt(Prompt prompt) {
    NOT_BUILT();
    prompt.on_answer(false);
}
