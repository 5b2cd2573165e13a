#pragma once

#include <string>
#include <string_view>

// Replaces the file at `percorso` with `contenuto` in one step: whoever
// reads it finds the old file or the whole new one, never half of it, and
// an old file stays whole when anything fails. The new file has the mode of
// a newly created one, 0666 less the umask. Returns 0, or the errno of what
// failed; then nothing is left behind.
[[nodiscard]] int salvaFile(const std::string& percorso,
                            std::string_view contenuto);
