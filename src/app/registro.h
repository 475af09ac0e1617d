#pragma once
// Every window of the system, registered by name: those a menu opens and those it does not.

#include "recordfiles/finestre.h"

void registraFinestre(Finestre& finestre);
