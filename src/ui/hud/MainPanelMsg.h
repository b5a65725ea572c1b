#pragma once
// The main panel's message ids live low, beside the lookup of its executor, so that the world can
// send them; the screens may include either header.
#include "data/services/MainPanelMsg.h"
