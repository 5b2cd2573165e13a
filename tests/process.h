#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the child's standard input comes from.
enum class Stdin {
  kPipe,         // a pipe the test writes into, and may close
  kTerminal,     // a pseudo-terminal the test types into, as a person would
  kRawTerminal,  // the same out of canonical mode and without echo, as
                 // `stty -icanon -echo` leaves it: what is typed is read at
                 // once, whole lines or not
  kDirectory,    // a directory: every read fails with "is a directory"
  kClosed,       // no standard input at all
};

// Where the child's standard output goes.
enum class Stdout {
  kCaptured,    // a file the test reads back
  kDevFull,     // /dev/full: every write fails with "no space left"
  kClosed,      // no standard output at all
  kIntoStderr,  // the same file as standard error, to show their order
  kTerminal,    // a terminal kTerminalColumns wide, whose output wait()
                // collects
};

// The width of the terminal of Stdout::kTerminal.
inline constexpr unsigned short kTerminalColumns = 50;

// How a child process ended, with everything it wrote.
struct Outcome {
  std::string out;
  std::string err;
  int status;  // the exit status, or 128 + the signal that killed it
};

// A program started with the given arguments after its name, by default
// with a pipe on its standard input, as a person at a terminal would feed
// it: the test writes when it chooses, and the input ends only when the test
// closes it. `memoryLimit` bounds its virtual memory, in bytes, as `ulimit
// -v` does.
class Process {
 public:
  // The child's environment is the test's, with "NAME=value" entries of
  // `environment` added; without COLUMNS unless it is given there, so that
  // no run depends on the terminal the tests run at.
  Process(const std::string& path, const std::vector<std::string>& args,
          Stdin stdinMode, Stdout stdoutMode,
          rlim_t memoryLimit = RLIM_INFINITY,
          const std::vector<std::string>& environment = {});
  ~Process();

  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  Process(Process&&) = delete;
  Process& operator=(Process&&) = delete;

  // Sends `text` to the child's standard input, which must be the pipe or
  // the terminal.
  void write(std::string_view text);

  // Sends as much of `text` to the child's standard input, the pipe, as the
  // child reads before it closes its end.
  void offer(std::string_view text);

  // Ends the child's standard input.
  void closeInput();

  // Returns the child's standard output once it equals `expected`, or what
  // it is when `limit` has passed.
  std::string waitForOutput(std::string_view expected,
                            std::chrono::milliseconds limit);

  // Returns what the child has written on its standard error so far.
  [[nodiscard]] std::string errorSoFar() const;

  // Returns how the child ended, or nothing if it is still running after
  // `limit`; the destructor then kills it.
  std::optional<Outcome> wait(std::chrono::milliseconds limit);

 private:
  std::FILE* out_;
  // With Stdout::kTerminal, the test's end of the terminal and what came out
  // of it.
  int screen_ = -1;
  std::string shown_;
  std::FILE* err_;
  int input_ = -1;
  pid_t pid_ = -1;
};
