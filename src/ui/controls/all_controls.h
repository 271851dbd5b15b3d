#pragma once

// Everything a window needs from the control layer.
#include "ui/controls/check_box.h"
#include "ui/controls/command_button.h"
#include "ui/controls/control.h"
#include "ui/controls/control_array.h"
#include "ui/controls/form.h"
#include "ui/controls/frame.h"
#include "ui/controls/key_codes.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/list_box.h"
#include "ui/controls/menu_item.h"
#include "ui/controls/option_button.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/platform_services.h"
#include "ui/controls/text_box.h"
