#pragma once

#include <string>
#include <string_view>

#include "salva_file.h"

namespace app {

// Writes what `scrivi` writes to the file `percorso` as salvaFile does,
// after what std::cout holds, since the file may be standard output.
// Returns true, or tells on std::cerr why it could not, "Errore:
// impossibile scrivere FILE: ...", and returns false. A file written whole
// whose folder could not be synced is a success, with a warning on
// std::cerr.
[[nodiscard]] bool salvaOSegnala(const std::string& percorso,
                                 const Scrittura& scrivi);

// Writes `contenuto` to the file `percorso` as the salvaOSegnala above
// does.
[[nodiscard]] bool salvaOSegnala(const std::string& percorso,
                                 std::string_view contenuto);

// Tells on std::cerr how writing the file `percorso` went, as
// salvaOSegnala tells it. Returns true if and only if it is written.
[[nodiscard]] bool segnalaSalvataggio(const std::string& percorso,
                                      const Salvataggio& salvataggio);

}  // namespace app
