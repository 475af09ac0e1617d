#include "app/radice.h"

#include <iostream>

#include "recordfiles/modulo.h"
#include "ui/keys.h"

bool prendiRadice(const platform::FileSystem& files, ui::Desktop& desktop,
                  std::unique_ptr<platform::RootLock>& presa) {
    const platform::FileError e = files.lockRoot(presa);
    if (e.number == platform::err::alreadyOpen) {
        desktop.msgBox(testoArchiviInUso, ui::mb::OKOnly, ui::mb::Critical, titoloApplicazione);
        return false;
    }
    if (e) std::cerr << "cu770: " << e.description << " (the data root is not held)\n";
    return true;
}
