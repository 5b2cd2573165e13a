#pragma once

#include <string>
#include <string_view>

// Writes `contenuto` to the file that `percorso` names, as a shell's `>`
// would, and in one step wherever it can:
// - symbolic links are followed, and stay; a dangling one makes its target;
// - a regular or new file is replaced in one step, through a temporary file
//   in its folder: whoever reads it finds the old file or the whole new
//   one, and an old file stays whole when anything fails. It keeps its
//   permission bits and, where the process may set them, its owner and
//   group; a new file gets 0666 less the umask. As with an editor's save,
//   other hard links to an old file keep the old content;
// - a device or a FIFO is written in place, never replaced, and so is a
//   regular file whose folder forbids the temporary file or its rename:
//   the one case in which a failure can leave it cut short;
// - this process's standard output gets `contenuto` after what it holds.
// Returns 0, or the errno of what failed: EISDIR for a folder. No temporary
// file is ever left behind, not even by SIGINT, SIGTERM or SIGHUP.
[[nodiscard]] int salvaFile(const std::string& percorso,
                            std::string_view contenuto);
