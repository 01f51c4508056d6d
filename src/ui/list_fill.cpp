/*
 * Logs the warning for a cut list, named by its parent's path.
 */
#include "ui/list_fill.h"

#include "core/log.h"

void ReportCutList(const engine::Object& parent, size_t records, size_t shown) {
    core::LogWarning("The list {} shows {} of its {} records", parent.Path(), shown, records);
}
