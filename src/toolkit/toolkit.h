// All the widgets that a screen is made of. docs/toolkit.md shows how layouts use them.
#pragma once

#include "toolkit/controls/button.h"
#include "toolkit/controls/progress_bar.h"
#include "toolkit/controls/prompt.h"
#include "toolkit/controls/text_input.h"
#include "toolkit/controls/toggle.h"
#include "toolkit/layout/anchor.h"
#include "toolkit/layout/grid.h"
#include "toolkit/layout/scroll_view.h"
#include "toolkit/motion/spring.h"
#include "toolkit/motion/tween.h"
#include "toolkit/touch/collider.h"
#include "toolkit/touch/event_camera.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/sprite.h"
