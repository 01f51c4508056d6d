// All the widgets of the tutorial's overlay.
#pragma once

#include "tutorial/widgets/blockers.h"
#include "tutorial/widgets/next_button.h"
#include "tutorial/widgets/pointers.h"
#include "tutorial/widgets/text_boxes.h"
#include "tutorial/widgets/touch_areas.h"
#include "tutorial/widgets/typewriter.h"
