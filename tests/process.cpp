#include "process.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

// Exit statuses of a child that could not become the program, as a shell's.
constexpr int kCannotRedirect = 126;
constexpr int kCannotExec = 127;

[[noreturn]] void throwErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Returns the whole content of `file`, which the child may still be writing.
std::string readAll(std::FILE* file) {
  std::string text;
  constexpr std::size_t kChunkSize = 4096;
  std::array<char, kChunkSize> chunk{};
  for (off_t offset = 0;;) {
    const ssize_t count =
        ::pread(fileno(file), chunk.data(), chunk.size(), offset);
    if (count < 0) {
      throwErrno("pread");
    }
    if (count == 0) {
      return text;
    }
    text.append(chunk.data(), static_cast<std::size_t>(count));
    offset += count;
  }
}

// Returns the two ends of a new pseudo-terminal: the one a person types
// into, and the terminal a program reads. It starts as a terminal does, in
// canonical mode: a program reads a line only once it is typed whole, and
// Ctrl-D at the start of a line ends the input; unless `raw`, when it is out
// of canonical mode and echoes nothing.
std::array<int, 2> openTerminal(bool raw = false) {
  const int typed = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (typed < 0) {
    throwErrno("posix_openpt");
  }
  if (::grantpt(typed) != 0 || ::unlockpt(typed) != 0) {
    throwErrno("grantpt");
  }
  const char* name = ::ptsname(typed);
  if (name == nullptr) {
    throwErrno("ptsname");
  }
  const int terminal = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) {
    throwErrno("open");
  }
  if (raw) {
    termios mode{};
    if (::tcgetattr(terminal, &mode) != 0) {
      throwErrno("tcgetattr");
    }
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    if (::tcsetattr(terminal, TCSANOW, &mode) != 0) {
      throwErrno("tcsetattr");
    }
  }
  return {terminal, typed};
}

// Returns the two ends of a new pipe: the one the child reads, and the one
// the test writes into.
std::array<int, 2> openPipe() {
  std::array<int, 2> pipeEnds{};
  if (::pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
    throwErrno("pipe2");
  }
  return pipeEnds;
}

// Opens `path` with `flags` onto the descriptor `target`, or ends the
// child.
void openOnto(int target, const char* path, int flags) {
  const int opened = ::open(path, flags | O_CLOEXEC);
  if (opened < 0) {
    ::_exit(kCannotRedirect);
  }
  ::dup2(opened, target);
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void execChild(const std::vector<char*>& argv,
                            const std::vector<char*>& envp, int input,
                            int screen, Stdin stdinMode, Stdout stdoutMode,
                            std::FILE* out, std::FILE* err,
                            rlim_t memoryLimit) {
  std::signal(SIGPIPE, SIG_DFL);
  const rlimit memory{memoryLimit, memoryLimit};
  if (memoryLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_AS, &memory) != 0) {
    ::_exit(kCannotRedirect);
  }
  switch (stdinMode) {
    case Stdin::kPipe:
    case Stdin::kTerminal:
    case Stdin::kRawTerminal:
      ::dup2(input, STDIN_FILENO);
      break;
    case Stdin::kDirectory:
      openOnto(STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY);
      break;
    case Stdin::kClosed:
      ::close(STDIN_FILENO);
      break;
  }
  ::dup2(fileno(err), STDERR_FILENO);
  switch (stdoutMode) {
    case Stdout::kCaptured:
      ::dup2(fileno(out), STDOUT_FILENO);
      break;
    case Stdout::kDevFull:
      openOnto(STDOUT_FILENO, "/dev/full", O_WRONLY);
      break;
    case Stdout::kClosed:
      ::close(STDOUT_FILENO);
      break;
    case Stdout::kIntoStderr:
      ::dup2(fileno(err), STDOUT_FILENO);
      break;
    case Stdout::kTerminal:
      ::dup2(screen, STDOUT_FILENO);
      break;
  }
  ::execve(argv.front(), argv.data(), envp.data());
  ::_exit(kCannotExec);
}

}  // namespace

Process::Process(const std::string& path, const std::vector<std::string>& args,
                 Stdin stdinMode, Stdout stdoutMode, rlim_t memoryLimit,
                 const std::vector<std::string>& environment)
    : out_(std::tmpfile()), err_(std::tmpfile()) {
  if (out_ == nullptr || err_ == nullptr) {
    throwErrno("tmpfile");
  }
  // The child gets them only as its standard output and error.
  ::fcntl(fileno(out_), F_SETFD, FD_CLOEXEC);
  ::fcntl(fileno(err_), F_SETFD, FD_CLOEXEC);
  // A child that ends before reading all its input must fail the test, not
  // kill the test runner.
  std::signal(SIGPIPE, SIG_IGN);
  // The child's end, then the test's.
  const std::array<int, 2> inputEnds =
      stdinMode == Stdin::kTerminal      ? openTerminal()
      : stdinMode == Stdin::kRawTerminal ? openTerminal(true)
                                         : openPipe();
  input_ = inputEnds[1];
  // A terminal of a known width, which passes the bytes on as they are.
  std::array<int, 2> screenEnds{-1, -1};
  if (stdoutMode == Stdout::kTerminal) {
    screenEnds = openTerminal();
    winsize size{};
    constexpr unsigned short kRows = 24;
    size.ws_row = kRows;
    size.ws_col = kTerminalColumns;
    termios mode{};
    if (::ioctl(screenEnds[0], TIOCSWINSZ, &size) != 0 ||  // NOLINT(*-vararg)
        ::tcgetattr(screenEnds[0], &mode) != 0) {
      throwErrno("ioctl");
    }
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(screenEnds[0], TCSANOW, &mode);
    screen_ = screenEnds[1];
    ::fcntl(screen_, F_SETFL, O_NONBLOCK);
  }
  // Made before fork: the child may not allocate.
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): C's own.
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry(*variable);
    if (entry.substr(0, entry.find('=')) != "COLUMNS") {
      variables.emplace_back(entry);
    }
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  envp.reserve(variables.size() + 1);
  for (std::string& variable : variables) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) {
    throwErrno("fork");
  }
  if (pid_ == 0) {
    execChild(argv, envp, inputEnds[0], screenEnds[0], stdinMode, stdoutMode,
              out_, err_, memoryLimit);
  }
  ::close(inputEnds[0]);
  if (screenEnds[0] >= 0) {
    ::close(screenEnds[0]);
  }
}

Process::~Process() {
  closeInput();
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (screen_ >= 0) {
    ::close(screen_);
  }
  std::fclose(out_);
  std::fclose(err_);
}

// Not const: it changes what the child reads.
// NOLINTNEXTLINE(readability-make-member-function-const)
void Process::write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(input_, text.data(), text.size());
    if (count < 0) {
      throwErrno("write");
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
}

void Process::offer(std::string_view text) {
  try {
    write(text);
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::broken_pipe) {
      throw;
    }
  }
}

void Process::closeInput() {
  if (input_ >= 0) {
    ::close(input_);
    input_ = -1;
  }
}

std::string Process::waitForOutput(std::string_view expected,
                                   std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string text = readAll(out_);
  while (text != expected && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPollInterval);
    text = readAll(out_);
  }
  return text;
}

std::string Process::errorSoFar() const { return readAll(err_); }

std::optional<Outcome> Process::wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // What the terminal shows, as long as it has something.
  const auto collect = [this] {
    constexpr std::size_t kChunkSize = 4096;
    std::array<char, kChunkSize> chunk{};
    ssize_t count = 0;
    while (screen_ >= 0 &&
           (count = ::read(screen_, chunk.data(), chunk.size())) > 0) {
      shown_.append(chunk.data(), static_cast<std::size_t>(count));
    }
  };
  for (;;) {
    collect();
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done < 0) {
      throwErrno("waitpid");
    }
    if (done == pid_) {
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  pid_ = -1;
  const int code =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  collect();
  return Outcome{screen_ >= 0 ? shown_ : readAll(out_), readAll(err_), code};
}
