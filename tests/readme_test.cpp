#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "case_folder.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "process.h"

namespace {

constexpr std::chrono::seconds kLimit{20};

// The dialogue's prompts: at a terminal, what follows one on its line is
// what the user typed.
constexpr std::array<std::string_view, 2> kPrompts{
    "Coordinate del punto: ", "Tre coefficienti dell'equazione: "};

// The README's commands that this test does not run, by how they begin, and
// why. A command named in the prose, as `cmake --install` or `man punto`
// is, is not one that the README shows in a block, and is not run either.
struct NotRun {
  std::string_view start;
  const char* why;
};
constexpr std::array<NotRun, 5> kNotRun{{
    {"sudo=", "it installs Debian packages"},
    {"apt ", "it installs the Debian package"},
    {"cmake --workflow --preset release",
     "it builds the release program, for which the dev build's stands in "
     "here, and then waits for a person at the keyboard, as the README's "
     "session shows"},
    {"cmake --workflow --preset dev", "it runs this test"},
    {"cmake --workflow --preset package",
     "it builds the package in a folder of its own, as CI does before it "
     "checks the package with lintian"},
}};

// A command of the README, and the output that it shows after it, if any.
struct Command {
  std::string line;
  std::optional<std::string> shown;
};

// Returns the whole content of the file `path`.
std::string contentOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// Returns the commands of `readme`: each line of an ```sh block, and the
// first line of a ```text block that begins with "$ ", with the rest of the
// block as its output.
std::vector<Command> commandsOf(const std::string& readme) {
  std::vector<Command> commands;
  std::istringstream lines(readme);
  std::string line;
  std::string fence;
  std::vector<std::string> block;
  while (std::getline(lines, line)) {
    if (fence.empty()) {
      if (line == "```sh" || line == "```text") {
        fence = line;
        block.clear();
      }
      continue;
    }
    if (line != "```") {
      block.push_back(line);
      continue;
    }
    if (fence == "```sh") {
      for (const std::string& command : block) {
        commands.push_back({command, std::nullopt});
      }
    } else if (!block.empty() && block.front().rfind("$ ", 0) == 0) {
      std::string shown;
      for (auto output = block.begin() + 1; output != block.end(); ++output) {
        shown += *output + "\n";
      }
      commands.push_back({block.front().substr(2), shown});
    }
    fence.clear();
  }
  return commands;
}

// Returns why `command` is not run, or nothing if it is.
std::optional<const char*> whyNotRun(const std::string& command) {
  for (const NotRun& notRun : kNotRun) {
    if (command.rfind(notRun.start, 0) == 0) {
      return notRun.why;
    }
  }
  return std::nullopt;
}

// What a person types at a terminal, and what the program writes before it
// waits for that.
struct Typed {
  std::string before;
  std::string text;
};

// A session at a terminal: what a person types, and all that the program
// writes.
struct Session {
  std::vector<Typed> typed;
  std::string written;
};

// Returns the session that `shown` records as a terminal shows it, with
// what is typed after a prompt, on its line.
Session sessionOf(const std::string& shown) {
  Session session;
  std::istringstream lines(shown);
  std::string line;
  while (std::getline(lines, line)) {
    const auto* const prompt =
        std::find_if(kPrompts.begin(), kPrompts.end(),
                     [&](std::string_view p) { return line.rfind(p, 0) == 0; });
    if (prompt != kPrompts.end() && line.size() > prompt->size()) {
      session.written += std::string(*prompt);
      session.typed.push_back(
          {session.written, line.substr(prompt->size()) + "\n"});
    } else {
      session.written += line + "\n";
    }
  }
  return session;
}

// Returns the regular files at the top of `folder`.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each command that the README shows, run as written from the top of a
// scratch copy of the clone, gives what the README shows: the output of a
// session, or the picture a command draws. This test runs in the dev
// build, which the README's test command makes: in the copy, the release
// program's path, build/release/app/punto, leads to the dev build's
// program, which writes the same bytes. The copy holds docs/, which the
// commands read.
TEST(Readme, EveryCommandGivesWhatTheReadmeShows) {
  const std::string readme = contentOf(README);
  const std::vector<Command> commands = commandsOf(readme);
  ASSERT_FALSE(commands.empty());
  const CaseFolder folder(Folder::kEmpty);
  const std::string root = folder.expand("{dir}");
  std::filesystem::create_directories(root + "/build/release/app");
  std::filesystem::create_symlink(PUNTO_PATH,
                                  root + "/build/release/app/punto");
  std::filesystem::copy(std::string(SOURCE_DIR) + "/docs", root + "/docs",
                        std::filesystem::copy_options::recursive);

  for (const Command& command : commands) {
    SCOPED_TRACE(command.line);
    if (const std::optional<const char*> why = whyNotRun(command.line)) {
      std::cout << "Not run, as " << *why << ": " << command.line << '\n';
      continue;
    }
    // A session with no input of its own is at a terminal.
    const bool atATerminal =
        command.shown && command.line.find_first_of("<|") == std::string::npos;
    const Session session = atATerminal
                                ? sessionOf(*command.shown)
                                : Session{{}, command.shown.value_or("")};
    const std::vector<std::string> filesBefore = filesIn(root);
    Process shell(
        "/bin/sh", {"-c", R"(cd "$1" && eval "$2")", "sh", root, command.line},
        atATerminal ? Stdin::kTerminal : Stdin::kPipe, Stdout::kCaptured);
    for (const Typed& line : session.typed) {
      ASSERT_EQ(shell.waitForOutput(line.before, kLimit), line.before)
          << "before typing " << line.text;
      shell.write(line.text);
    }
    // A terminal stays open, as a person's does: closed, it would cut the
    // last line short before the program reads it.
    if (!atATerminal) {
      shell.closeInput();
    }
    const std::optional<Outcome> outcome = shell.wait(kLimit);
    ASSERT_TRUE(outcome.has_value()) << "the command is still running";
    EXPECT_EQ(outcome->err, "");
    EXPECT_EQ(outcome->status, 0);
    if (command.shown) {
      EXPECT_EQ(outcome->out, session.written);
      continue;
    }
    // A command that shows no output draws a picture that the README shows,
    // from docs/.
    std::vector<std::string> drawn;
    const std::vector<std::string> filesAfter = filesIn(root);
    std::set_difference(filesAfter.begin(), filesAfter.end(),
                        filesBefore.begin(), filesBefore.end(),
                        std::back_inserter(drawn));
    ASSERT_FALSE(drawn.empty())
        << "the command shows nothing and draws nothing";
    for (const std::string& name : drawn) {
      EXPECT_NE(readme.find("](docs/" + name + ")"), std::string::npos)
          << "the README shows no picture docs/" << name;
      EXPECT_EQ(folder.read(name),
                contentOf(std::string(SOURCE_DIR) + "/docs/" + name))
          << name;
    }
  }
}

// Returns the text that the manual page's roff `roff` shows, in the escapes
// it uses: \(mi, \[uXXXX], \e, \- and the \& that starts a line.
std::string fromRoff(std::string_view roff) {
  std::string text;
  const auto utf8 = [&text](unsigned long code) {
    constexpr unsigned long kOneByte = 0x80;
    constexpr unsigned long kTwoBytes = 0x800;
    constexpr unsigned long kSixBits = 0x3F;
    constexpr unsigned long kNext = 0x80;
    constexpr unsigned long kLeadOfTwo = 0xC0;
    constexpr unsigned long kLeadOfThree = 0xE0;
    constexpr int kShift = 6;
    if (code < kOneByte) {
      text += static_cast<char>(code);
    } else if (code < kTwoBytes) {
      text += static_cast<char>(kLeadOfTwo | (code >> kShift));
      text += static_cast<char>(kNext | (code & kSixBits));
    } else {
      text += static_cast<char>(kLeadOfThree | (code >> (2 * kShift)));
      text += static_cast<char>(kNext | ((code >> kShift) & kSixBits));
      text += static_cast<char>(kNext | (code & kSixBits));
    }
  };
  // The escapes but \[uXXXX], and what each shows.
  constexpr std::array<std::array<std::string_view, 2>, 4> kEscapes{{
      {"\\(mi", "\u2212"},
      {"\\e", "\\"},
      {"\\-", "-"},
      {"\\&", ""},
  }};
  constexpr std::string_view kUnicode = "\\[u";
  constexpr int kHex = 16;
  for (std::size_t at = 0; at < roff.size();) {
    const std::string_view rest = roff.substr(at);
    const auto startsWith = [rest](std::string_view start) {
      return rest.substr(0, start.size()) == start;
    };
    if (startsWith(kUnicode)) {
      const std::size_t end = rest.find(']');
      utf8(std::stoul(
          std::string(rest.substr(kUnicode.size(), end - kUnicode.size())),
          nullptr, kHex));
      at += end + 1;
      continue;
    }
    const auto* escape =
        std::find_if(kEscapes.begin(), kEscapes.end(),
                     [&](const auto& pair) { return startsWith(pair[0]); });
    if (escape != kEscapes.end()) {
      text += (*escape)[1];
      at += (*escape)[0].size();
    } else {
      text += rest.front();
      ++at;
    }
  }
  return text;
}

// Returns `text` without the spaces that end its lines, which a manual page
// does not keep.
std::string withoutTrailingSpaces(const std::string& text) {
  std::string kept;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    line.erase(line.find_last_not_of(' ') + 1);
    kept += line + '\n';
  }
  return kept;
}

// An example of the working that the manual page shows: the exercise, and
// the stretch of the working from `from` up to `to`, or to its end.
struct ManualExample : NamedCase<ManualExample> {
  const char* numbers;
  const char* from;
  const char* to;
};

class ManualPage : public testing::TestWithParam<ManualExample> {};

// The manual page shows the working as the program writes it today.
TEST_P(ManualPage, ShowsTheWorkingAsTheProgramWritesIt) {
  const ManualExample& example = GetParam();
  Process punto(PUNTO_PATH, {"--spiega"}, Stdin::kPipe, Stdout::kCaptured);
  punto.write(example.numbers);
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  const std::string& out = outcome->out;
  const std::size_t start = out.find(example.from);
  ASSERT_NE(start, std::string::npos) << example.from;
  const std::size_t end =
      *example.to == '\0' ? out.size() : out.find(example.to, start);
  ASSERT_NE(end, std::string::npos) << example.to;
  const std::string shown =
      withoutTrailingSpaces(out.substr(start, end - start));
  const std::string manual =
      fromRoff(contentOf(std::string(SOURCE_DIR) + "/punto.1"));
  EXPECT_NE(manual.find(shown), std::string::npos) << shown;
}

const std::vector<ManualExample> kManualExamples = {
    {"TheLineBlock", "1 2\n1 -1 1\n", "Coordinate del punto",
     "\n\nLa parabola"},
    {"TheTangentsAndTheConclusion", "5 5\n1 -1 1\n", "Le tangenti da P", ""},
};

INSTANTIATE_TEST_SUITE_P(Readme, ManualPage, testing::ValuesIn(kManualExamples),
                         testing::PrintToStringParamName());

}  // namespace
