#pragma once

#include <string>
#include <string_view>

namespace app {

// Names from the command line, as messages may show them: a control
// character copied to a terminal could clear it or forge a line of its own.

// Returns `nome` as it is if it holds only printable UTF-8, or else the
// whole of it quoted as a shell reads it back, in the shell-escape style of
// the GNU utilities: 'a'$'\n''b'.
[[nodiscard]] std::string nomeSicuro(std::string_view nome);

// Returns `nome` between single quotes, as a usage error names an
// argument, if it holds only printable UTF-8, or else nomeSicuro(nome).
[[nodiscard]] std::string nomeSicuroTraApici(std::string_view nome);

}  // namespace app
