#pragma once

#include <functional>
#include <string>

namespace app {

// How writing a file went.
struct Salvataggio {
  // 0, or the errno of what failed: the file is as it was, or cut short
  // where it was written in place.
  int errore = 0;
  // With no errore, 0, or the errno of what failed in syncing the folder
  // after the file took its name: the file is written whole, but its name
  // might not outlast a power cut.
  int avviso = 0;
};

// Writes the whole content of a file to the open file it is given, from
// where that file stands. Returns 0, or the errno of what failed.
using Scrittura = std::function<int(int descrittore)>;

// Returns the folder of the file that `percorso` names; `percorso` does not
// end in '/'.
[[nodiscard]] std::string cartellaDi(const std::string& percorso);

// Writes what `scrivi` writes to the file that `percorso` names, as a
// shell's `>` would, and in one step wherever it can:
// - symbolic links are followed, and stay; a dangling one makes its target;
// - a file that exists and that `>` could not open for writing is refused
//   with the errno that opening it gives, and left as it is: EACCES for a
//   file the process may not write, ETXTBSY for a running program;
// - a regular or new file is replaced in one step, through a temporary file
//   in its folder: whoever reads it finds the old file or the whole new
//   one, and an old file stays whole when anything fails. It keeps its
//   permission bits and, where the process may set them, its owner and
//   group; a new file gets 0666 less the umask. As with an editor's save,
//   other hard links to an old file keep the old content;
// - a device or a FIFO is written in place, never replaced, and so is a
//   regular file whose folder forbids the temporary file or its rename, or
//   takes no new file, as /proc, or that is a mount point of its own, as a
//   file bind-mounted into a container: the one case in which a failure
//   can leave it cut short. Such a regular file is locked with flock before
//   it is cut, so that writers take turns;
// - this process's standard output gets the content after what it holds.
// The temporary file is named relative to its folder, so that any path
// that `>` accepts is accepted, however long. From the temporary file's
// creation to its rename or removal, and from the cutting of a file
// written in place to its close, every signal that would end the process
// waits (see SegnaliTrattenuti): none that can wait leaves a temporary file
// behind or a file cut short. A file-size limit makes the write fail with
// EFBIG.
[[nodiscard]] Salvataggio salvaFile(const std::string& percorso,
                                    const Scrittura& scrivi);

}  // namespace app
