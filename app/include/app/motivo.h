#pragma once

namespace app {

// Returns why a call of the system failed with the errno value `errore`,
// in Italian: the program's own words for the reasons it can meet, and the
// system's own, in UTF-8, for any other, in the language that LC_MESSAGES
// has been set to. It allocates nothing, so that it can tell of memory
// running out; the system's text lasts until the next call of strerror.
[[nodiscard]] const char* motivo(int errore);

}  // namespace app
