#include "platform/desktop/prompt.h"

#include "core/log.h"

void ShowPrompt(ServicePrompt prompt) {
    NOT_BUILT();
    prompt.on_answer(false);
}
