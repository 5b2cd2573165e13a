/*
 * Builds in a real temporary folder the situation a test asks for around the name g.svg, then lets
 * the test inspect what is there. The constructor fills the folder by kind; ready_ starts true,
 * and some kinds turn it false when the system refuses a step, so ready() is to be asked before
 * the case runs. path_, mounted_ and fifo_ record what was made, and the destructor undoes it from
 * them.
 */
#include "case_folder.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// The size of a full disk, small enough to fill at once.
constexpr const char* kFullDiskOptions = "size=16k";

// Fills the file system of `path` to the last byte.
void fill(const std::string& path) {
  std::ofstream filler(path, std::ios::binary);
  constexpr std::size_t kBlock = 1024;
  const std::array<char, kBlock> block{};
  while (filler.write(block.data(), block.size())) {
  }
  // The failed write left the stream in an error state, in which put would write nothing.
  filler.clear();
  // What is left is smaller than a block; a byte at a time fills it.
  while (filler.put('\0') && filler.flush()) {
  }
}

// The device numbers of /dev/null on Linux.
constexpr unsigned kMemoryDevices = 1;
constexpr unsigned kNullDevice = 3;

// Returns true if and only if the null device could be made at `path` and
// written there: a folder mounted nodev refuses it.
bool makeNullDevice(const std::string& path) {
  constexpr mode_t kReadWrite = 0666;
  if (::mknod(path.c_str(), S_IFCHR | kReadWrite,
              makedev(kMemoryDevices, kNullDevice)) != 0) {
    return false;
  }
  const int device = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  return device >= 0 && ::close(device) == 0;
}

// Returns true if and only if `path` could be made kStranger's.
bool giveAway(const std::string& path) {
  return ::chown(path.c_str(), kStranger, kStranger) == 0;
}

}  // namespace

int permissions(const struct stat& status) {
  // Masks off the file type: a regular file of mode 0600 has st_mode 0100600, and 0600 is
  // returned.
  constexpr mode_t kPermissions = 07777;
  return static_cast<int>(status.st_mode & kPermissions);
}

CaseFolder::CaseFolder(Folder kind) {
  if (kind == Folder::kNone) {
    return;
  }
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::string model = (base / "punto_test.XXXXXX").string();
  if (::mkdtemp(model.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
  // Set only once the folder exists: for kNone path_ stays empty, and the destructor removes
  // nothing.
  path_ = model;
  switch (kind) {
    case Folder::kNone:
    case Folder::kEmpty:
      break;
    case Folder::kOldPicture:
      std::ofstream(path_ + "/g.svg") << kOldPicture;
      break;
    case Folder::kPictureIsFolder:
      std::filesystem::create_directory(path_ + "/g.svg");
      break;
    case Folder::kRegularFile:
      std::ofstream(path_ + "/file") << "testo\n";
      break;
    case Folder::kLinkChain:
      std::filesystem::create_directory(path_ + "/vera");
      std::ofstream(path_ + "/vera/g.svg") << kOldPicture;
      // Read from vera/, where the link is, it is vera/g.svg.
      std::filesystem::create_symlink("g.svg", path_ + "/vera/anello.svg");
      std::filesystem::create_symlink("vera/anello.svg", path_ + "/g.svg");
      break;
    case Folder::kDanglingLink:
      std::filesystem::create_directory(path_ + "/vera");
      std::filesystem::create_symlink("vera/g.svg", path_ + "/g.svg");
      break;
    case Folder::kLinkLoop:
      std::filesystem::create_symlink("g.svg", path_ + "/g.svg");
      break;
    case Folder::kPrivatePicture: {
      const std::string picture = path_ + "/g.svg";
      std::ofstream(picture) << kOldPicture;
      // Replaces the mode rather than adding to it, so it is 0600 whatever the umask.
      std::filesystem::permissions(picture,
                                   std::filesystem::perms::owner_read |
                                       std::filesystem::perms::owner_write);
      // Without root the file stays the test's, and must stay so.
      static_cast<void>(giveAway(picture));
      break;
    }
    case Folder::kFifo: {
      const std::string fifo = path_ + "/g.svg";
      constexpr mode_t kReadWrite = 0666;
      if (::mkfifo(fifo.c_str(), kReadWrite) == 0) {
        // Without O_NONBLOCK, fifoContent would wait on an empty FIFO: this descriptor is itself a
        // writer, so end of file never comes.
        fifo_ = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      }
      ready_ = fifo_ >= 0;
      break;
    }
    case Folder::kDevice:
      ready_ = makeNullDevice(path_ + "/g.svg");
      break;
    case Folder::kStdoutLink:
      // Its own, not /dev/stdout: a program that replaced the link must
      // not break the machine's.
      std::filesystem::create_symlink("/proc/self/fd/1", path_ + "/g.svg");
      break;
    case Folder::kLockedFolder: {
      std::ofstream(path_ + "/g.svg") << kOldPicture;
      // kStranger may enter the folder and write g.svg, nothing more.
      std::filesystem::permissions(path_,
                                   std::filesystem::perms::others_read |
                                       std::filesystem::perms::others_exec |
                                       std::filesystem::perms::group_read |
                                       std::filesystem::perms::group_exec,
                                   std::filesystem::perm_options::add);
      // The folder, 0700 from mkdtemp, is now 0755 and still the test's, so kStranger can rewrite
      // g.svg but not replace it.
      ready_ = giveAway(path_ + "/g.svg");
      break;
    }
    case Folder::kFullDisk:
      // The mount hides whatever path_ held, so the files are written after it, and only if it
      // succeeded: otherwise fill would use up the disk below.
      mounted_ =
          ::mount("tmpfs", path_.c_str(), "tmpfs", 0, kFullDiskOptions) == 0;
      ready_ = mounted_;
      if (mounted_) {
        // The picture comes first, while there is room for it.
        std::ofstream(path_ + "/g.svg") << kOldPicture;
        fill(path_ + "/riempitivo");
      }
      break;
  }
}

// The file system is detached before remove_all, which cannot remove a mount point; MNT_DETACH
// works even while a file there is open. Removal errors are dropped, so that none leaves the
// destructor.
CaseFolder::~CaseFolder() {
  if (fifo_ >= 0) {
    ::close(fifo_);
  }
  if (mounted_) {
    ::umount2(path_.c_str(), MNT_DETACH);
  }
  if (!path_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
}

std::string CaseFolder::expand(std::string text) const {
  const std::string placeholder = "{dir}";
  // The search resumes after the inserted path, so that its own text is not expanded again: with
  // "/tmp/p", "{dir}/a {dir}" matches at 0, is searched from 6 and matches at 9.
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + path_.size())) {
    text.replace(at, placeholder.size(), path_);
  }
  return text;
}

std::vector<std::string> CaseFolder::expand(
    const std::vector<std::string>& texts) const {
  std::vector<std::string> expanded;
  expanded.reserve(texts.size());
  for (const std::string& text : texts) {
    expanded.push_back(expand(text));
  }
  return expanded;
}

std::string CaseFolder::read(const std::string& name) const {
  std::ifstream file(path_ + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// Follows links: a link gives its target's mode, or -1 when it dangles or loops.
int CaseFolder::mode(const std::string& name) const {
  const std::optional<struct stat> found = status(name, true);
  return found.has_value() ? permissions(*found) : -1;
}

std::optional<struct stat> CaseFolder::status(const std::string& name,
                                              bool followLinks) const {
  const std::string path = path_ + "/" + name;
  struct stat status {};
  const int result = followLinks ? ::stat(path.c_str(), &status)
                                 : ::lstat(path.c_str(), &status);
  if (result != 0) {
    return std::nullopt;
  }
  return status;
}

// Takes the bytes out of the FIFO, so a second call returns only what was written since. The loop
// ends when read fails on the empty FIFO.
std::string CaseFolder::fifoContent() const {
  std::string text;
  constexpr std::size_t kChunkSize = 4096;
  std::array<char, kChunkSize> chunk{};
  ssize_t count = 0;
  while ((count = ::read(fifo_, chunk.data(), chunk.size())) > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return text;
}

// Needs a folder: with kNone the empty path makes the iterator throw. Folders behind symbolic
// links are not entered.
bool CaseFolder::hasLeftovers() const {
  const std::filesystem::recursive_directory_iterator entries(path_);
  // Searching from position 0, rfind can match only at the start of the name.
  return std::any_of(begin(entries), end(entries), [](const auto& entry) {
    return entry.path().filename().string().rfind(".punto-", 0) == 0;
  });
}
