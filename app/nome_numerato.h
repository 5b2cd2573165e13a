#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Returns the name of the file of exercise `numero` after `percorso`: the
// number, after a '-', goes before the extension of its last component,
// "figura.svg" giving "figura-3.svg", or at its end, "figura" giving
// "figura-3". A path whose last component names a folder ("d/", ".", "..")
// stays as it is, and so fails to be written as a folder does.
[[nodiscard]] std::string nomeNumerato(std::string_view percorso,
                                       std::size_t numero);

// Returns why `percorso` cannot be the name that the files of the exercises
// are numbered after, if it cannot: a file that is there and is no regular
// one names no family of files beside it. The words follow "che": "è una
// cartella", "è lo standard output" or "non è un file regolare".
[[nodiscard]] std::optional<std::string> ostacoloAllaNumerazione(
    const std::string& percorso);

}  // namespace app
