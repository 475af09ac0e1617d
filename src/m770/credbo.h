#pragma once
// credbo, "Mod. 770 - Credito Bonus": a window with three of the representative page's boxes (1,
// 3 and 15: fields 92, 94 and 67) that runs that page's routines unchanged. Nothing in the system
// opens it. Opening, saving and the choosers act on the boxes it has and pass over those it lacks:
// a save writes records 1 and 3 whole, with its three fields from its boxes and every other field
// as read again; a role or a state chosen for a box it lacks changes nothing.

#include "m770/rap770.h"

class credbo : public rap770 {
public:
    explicit credbo(Modulo& m);
};
