#include "case_folder.h"

#include <sys/mount.h>
#include <sys/stat.h>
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
  filler.clear();
  // What is left is smaller than a block; a byte at a time fills it.
  while (filler.put('\0') && filler.flush()) {
  }
}

}  // namespace

CaseFolder::CaseFolder(Folder kind) {
  if (kind == Folder::kNone) {
    return;
  }
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::string model = (base / "punto_test.XXXXXX").string();
  if (::mkdtemp(model.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  }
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
    case Folder::kFullDisk:
      mounted_ =
          ::mount("tmpfs", path_.c_str(), "tmpfs", 0, kFullDiskOptions) == 0;
      ready_ = mounted_;
      if (mounted_) {
        std::ofstream(path_ + "/g.svg") << kOldPicture;
        fill(path_ + "/riempitivo");
      }
      break;
  }
}

CaseFolder::~CaseFolder() {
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

int CaseFolder::mode(const std::string& name) const {
  struct stat status {};
  if (::stat((path_ + "/" + name).c_str(), &status) != 0) {
    return -1;
  }
  constexpr mode_t kPermissions = 07777;
  return static_cast<int>(status.st_mode & kPermissions);
}

bool CaseFolder::hasLeftovers() const {
  const std::filesystem::directory_iterator entries(path_);
  return std::any_of(begin(entries), end(entries), [](const auto& entry) {
    return entry.path().filename().string().rfind(".punto-", 0) == 0;
  });
}
