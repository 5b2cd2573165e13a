#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// What a case's folder holds before the program runs.
enum class Folder {
  kNone,             // no folder: the case writes no picture
  kEmpty,            // nothing
  kOldPicture,       // g.svg, an old picture
  kPictureIsFolder,  // g.svg, a folder
  kRegularFile,      // file, a regular file that FILE is below
  kFullDisk,         // an old g.svg, on a 16 kB file system that is full
  kLinkChain,        // g.svg, a link to vera/anello.svg, a link to g.svg
                     // beside it, an old picture
  kDanglingLink,     // g.svg, a link to vera/g.svg, which is not there
  kLinkLoop,         // g.svg, a link to itself
  kPrivatePicture,   // g.svg, an old picture of mode 0600, and kStranger's
                     // where the test may give it away
  kFifo,             // g.svg, a FIFO that the folder reads
  kDevice,           // g.svg, the null device, made with mknod
  kStdoutLink,       // g.svg, a link to standard output, as /dev/stdout is
  kLockedFolder,     // g.svg, an old picture of kStranger, in a folder that
                     // only its owner may write
};

// A user who is not the test's, as `nobody` is.
inline constexpr uid_t kStranger = 65534;

// Returns the permission bits of `status`, set-ID and sticky bits included.
[[nodiscard]] int permissions(const struct stat& status);

// The text of the old picture.
inline constexpr const char* kOldPicture = "vecchia figura\n";

// A fresh folder for one case, holding what `kind` says; removed, with all
// that is in it, at the end.
class CaseFolder {
 public:
  explicit CaseFolder(Folder kind);
  ~CaseFolder();

  CaseFolder(const CaseFolder&) = delete;
  CaseFolder& operator=(const CaseFolder&) = delete;
  CaseFolder(CaseFolder&&) = delete;
  CaseFolder& operator=(CaseFolder&&) = delete;

  // Returns false if the folder could not be made as asked: a full disk, a
  // device and another user's file need root.
  [[nodiscard]] bool ready() const { return ready_; }

  // Returns `text` with every "{dir}" replaced by the folder's path.
  [[nodiscard]] std::string expand(std::string text) const;

  // Returns `texts`, each expanded.
  [[nodiscard]] std::vector<std::string> expand(
      const std::vector<std::string>& texts) const;

  // Returns the content of the file `name` in the folder, or nothing if it
  // cannot be read.
  [[nodiscard]] std::string read(const std::string& name) const;

  // Returns the permission bits of the file `name`, or -1.
  [[nodiscard]] int mode(const std::string& name) const;

  // Returns what stat says of the file `name`, links followed or not, or
  // nothing if there is no such file.
  [[nodiscard]] std::optional<struct stat> status(const std::string& name,
                                                  bool followLinks) const;

  // Returns what has been written to the FIFO of kFifo and not yet read.
  [[nodiscard]] std::string fifoContent() const;

  // Returns true if and only if a temporary file of punto is left, in the
  // folder or below it.
  [[nodiscard]] bool hasLeftovers() const;

 private:
  std::string path_;
  bool mounted_ = false;
  bool ready_ = true;
  // The FIFO open for reading and writing: its writer never waits for a
  // reader, and what it writes stays until it is read.
  int fifo_ = -1;
};
