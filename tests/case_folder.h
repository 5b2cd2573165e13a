#pragma once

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
};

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

  // Returns false if the folder could not be made as asked: a full disk
  // needs the right to mount a file system.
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

  // Returns true if and only if a temporary file of punto is left.
  [[nodiscard]] bool hasLeftovers() const;

 private:
  std::string path_;
  bool mounted_ = false;
  bool ready_ = true;
};
