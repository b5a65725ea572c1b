#pragma once
// The null-safe show/hide and text setters every panel uses (SetActive, SetText, Rebuild).
#include "common/widgets/Shown.h"
