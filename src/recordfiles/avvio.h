#pragma once
// The steps with which the main window and the windows that open on their own find the data: the
// data drive from the first two characters of "c:\disco.ute" (channel 10, record length 10, closed
// again), and the archive extension from the tax year ("." and its last three digits: .020).

#include "recordfiles/modulo.h"

// A file that cannot be read leaves `disco` empty (never the text the channel held before). The
// commitment letters read it on channel 5, every other window on channel 10.
void leggiDisco(Modulo& m, int canale = 10);
void estensioneDaAnno(Modulo& m);
