#pragma once
// Every window of the system that a menu can open, registered by name.

#include "recordfiles/finestre.h"

void registraFinestre(Finestre& finestre);
