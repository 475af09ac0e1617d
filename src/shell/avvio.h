#pragma once
// The steps with which windows that open on their own find the data: the data drive from the
// first two characters of "c:\disco.ute" (channel 10, record length 10, closed again), and the
// archive extension from the tax year ("." and its last three digits: 2020 gives .020).

#include "recordfiles/modulo.h"

void leggiDisco(Modulo& m);
void estensioneDaAnno(Modulo& m);
