// The writing of --svg FILE, run end to end where it is hardest: by a user
// who may not write everything, under a file-size limit, with failures and
// signals injected by strace at the moments that matter.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "case_folder.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "process.h"
#include "svg_check.h"

namespace {

// Generous, for builds with sanitizers; a correct run takes milliseconds.
constexpr std::chrono::seconds kLimit{20};

// The five numbers of every run, and the dialogue they give.
constexpr const char* kInput = "1 2 1 -1 1\n";
constexpr const char* kDialogue =
    "Coordinate del punto: Tre coefficienti dell'equazione: "
    "Retta: Il punto appartiene \n"
    "Parabola: Il punto non appartiene \n"
    "oggetto eliminato\n"
    "oggetto eliminato\n";

// The mode of the old picture, and of a new one that replaces it.
constexpr int kOldMode = 0644;

// Where every run writes its picture, below the case's folder.
constexpr const char* kPicture = "box/g.svg";

// The runners of punto, at their Debian paths.
constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr const char* kStrace = "/usr/bin/strace";
constexpr const char* kPrlimit = "/usr/bin/prlimit";

// Who runs punto.
enum class User {
  kSelf,      // the test's user
  kStranger,  // kStranger, by setpriv, with no group of the test's
};

// What box/ holds, beside the case's folder, which anyone may enter. The
// runner is the user who runs punto; g.svg is an old picture.
enum class Box {
  kOwn,          // box/ and g.svg are the runner's, of modes 0755 and 0644
  kUnreadable,   // as kOwn, but box/ is of mode 0333: the runner may make
                 // files in it, but not read it
  kReadOnly,     // as kOwn, but g.svg is of mode 0444
  kTestsOwn,     // as kOwn, but g.svg is the test's
  kTestsSetId,   // as kOwn, but g.svg is the test's, of mode 06666: anyone
                 // may write it, and it sets its owner's and group's IDs
  kLockedFolder  // box/ is the test's, of mode 0755, and g.svg the runner's
                 // of mode 0644: it is written in place
};

// Returns the ID of `user`.
uid_t idOf(User user) {
  return user == User::kStranger ? kStranger : ::getuid();
}

// Makes box/ in `folder` as `kind` says for `runner`. Returns false if it
// could not be made so: giving a file away needs root.
bool makeBox(const CaseFolder& folder, Box kind, User runner) {
  const std::string base = folder.expand("{dir}");
  const std::string box = base + "/box";
  const std::string picture = folder.expand("{dir}/") + kPicture;
  constexpr mode_t kReachable = 0755;
  constexpr mode_t kReadOnlyMode = 0444;
  constexpr mode_t kWriteOnlyMode = 0333;
  constexpr mode_t kSetIdMode = 06666;
  if (::chmod(base.c_str(), kReachable) != 0 ||
      ::mkdir(box.c_str(), kReachable) != 0) {
    return false;
  }
  std::ofstream(picture) << kOldPicture;
  // What is the test's is the runner's too, unless the runner is kStranger.
  const bool giveBox = runner == User::kStranger && kind != Box::kLockedFolder;
  const bool givePicture = runner == User::kStranger &&
                           kind != Box::kTestsOwn && kind != Box::kTestsSetId;
  mode_t mode = kOldMode;
  if (kind == Box::kReadOnly) {
    mode = kReadOnlyMode;
  } else if (kind == Box::kTestsSetId) {
    mode = kSetIdMode;
  }
  // chmod after chown, which clears the set-ID bits.
  return (!giveBox || ::chown(box.c_str(), kStranger, kStranger) == 0) &&
         (!givePicture ||
          ::chown(picture.c_str(), kStranger, kStranger) == 0) &&
         ::chmod(picture.c_str(), mode) == 0 &&
         (kind != Box::kUnreadable ||
          ::chmod(box.c_str(), kWriteOnlyMode) == 0);
}

// Returns the words that run `program` with `args` as `user`.
std::vector<std::string> asUser(User user, const std::string& program,
                                const std::vector<std::string>& args) {
  std::vector<std::string> words;
  if (user == User::kStranger) {
    const std::string stranger = std::to_string(kStranger);
    words = {kSetpriv, "--reuid=" + stranger, "--regid=" + stranger,
             "--clear-groups"};
  }
  words.push_back(program);
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// Returns the words that run punto under strace, with these options, which
// choose what it injects; its report is thrown away.
std::vector<std::string> underStrace(const std::vector<std::string>& options) {
  // LeakSanitizer cannot work under a tracer, and would fail the run.
  std::vector<std::string> words = {kStrace, "-o", "/dev/null", "-E",
                                    "LSAN_OPTIONS=detect_leaks=0"};
  words.insert(words.end(), options.begin(), options.end());
  words.emplace_back("--");
  return words;
}

// Returns the words that run punto with this file-size limit, in bytes.
std::vector<std::string> withFileSizeLimit(int bytes) {
  return {kPrlimit, "--fsize=" + std::to_string(bytes), "--"};
}

// Returns the words that run punto with `args`, first through the runners
// of `wrapper`, then as `user`.
std::vector<std::string> command(const std::vector<std::string>& wrapper,
                                 User user,
                                 const std::vector<std::string>& args) {
  std::vector<std::string> words = wrapper;
  const std::vector<std::string> run = asUser(user, PUNTO_PATH, args);
  words.insert(words.end(), run.begin(), run.end());
  return words;
}

// Returns how `words` ended, run with kInput on standard input: offered,
// since a run that reads nothing, as --version, may end before it is
// written.
std::optional<Outcome> run(const std::vector<std::string>& words) {
  Process process(words.front(), {words.begin() + 1, words.end()}, Stdin::kPipe,
                  Stdout::kCaptured);
  process.offer(kInput);
  process.closeInput();
  return process.wait(kLimit);
}

// Returns why punto cannot be run through `wrapper` as `user`, or nothing
// if it can: strace may be missing, or not allowed to trace, and another
// user may not reach the build's folder.
std::optional<std::string> cannotRun(const std::vector<std::string>& wrapper,
                                     User user) {
  const std::vector<std::string> words = command(wrapper, user, {"--version"});
  if (::access(words.front().c_str(), X_OK) != 0) {
    return words.front() + " is not installed";
  }
  if (user == User::kStranger && ::geteuid() != 0) {
    return "only root may run punto as another user";
  }
  const std::optional<Outcome> outcome = run(words);
  if (!outcome.has_value() || outcome->status != 0) {
    std::string why = "punto cannot run as ";
    for (const std::string& word : words) {
      why += word + " ";
    }
    return why;
  }
  return std::nullopt;
}

// What the run must leave as g.svg.
enum class Picture {
  kNew,   // a valid picture, of the runner, with the mode the case says
  kKept,  // the old picture, with the mode and owner it had
  kAny,   // whatever it is, cut short perhaps
};

// "{dir}" in the wrapper and in the standard error stands for the case's
// folder.
struct WriteCase : NamedCase<WriteCase> {
  Box box;
  User user;
  std::vector<std::string> wrapper;  // what runs punto, if anything does
  std::string err;
  int status;
  Picture picture;
  int mode = kOldMode;  // of a new picture
};

class SvgWrite : public testing::TestWithParam<WriteCase> {};

// Checks what the run left in `folder`, given g.svg as it was before it.
void expectPicture(const CaseFolder& folder, const WriteCase& test,
                   const struct stat& before) {
  EXPECT_FALSE(folder.hasLeftovers()) << "a temporary file is left";
  const std::optional<struct stat> after = folder.status(kPicture, false);
  ASSERT_TRUE(after.has_value()) << "g.svg is gone";
  switch (test.picture) {
    case Picture::kNew:
      EXPECT_EQ(problemaDellaFigura(folder.read(kPicture)), "");
      EXPECT_EQ(permissions(*after), test.mode);
      EXPECT_EQ(after->st_uid, idOf(test.user));
      break;
    case Picture::kKept:
      EXPECT_EQ(folder.read(kPicture), kOldPicture);
      EXPECT_EQ(permissions(*after), permissions(before));
      EXPECT_EQ(after->st_uid, before.st_uid);
      break;
    case Picture::kAny:
      break;
  }
}

// Runs punto with kInput as `test` says, and checks all it did.
void expectRun(const WriteCase& test) {
  const CaseFolder folder(Folder::kEmpty);
  const std::vector<std::string> wrapper = folder.expand(test.wrapper);
  if (const std::optional<std::string> why = cannotRun(wrapper, test.user)) {
    GTEST_SKIP() << *why;
  }
  if (!makeBox(folder, test.box, test.user)) {
    GTEST_SKIP() << "this case's folder needs root";
  }
  const std::optional<struct stat> before = folder.status(kPicture, false);
  ASSERT_TRUE(before.has_value());

  const std::optional<Outcome> outcome = run(command(
      wrapper, test.user, {"--svg", folder.expand("{dir}/") + kPicture}));
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  EXPECT_EQ(outcome->out, kDialogue);
  EXPECT_EQ(outcome->err, folder.expand(test.err));
  EXPECT_EQ(outcome->status, test.status);
  expectPicture(folder, test, *before);
}

TEST_P(SvgWrite, ReportsWhatItDidAndLeavesNothingBehind) {
  expectRun(GetParam());
}

// The error line of a picture that could not be written, for this reason.
std::string failure(const std::string& reason) {
  return "Errore: impossibile scrivere {dir}/box/g.svg: " + reason + "\n";
}

// The warning of a picture written whole, whose folder could not be synced
// for this reason.
std::string syncWarning(const std::string& reason) {
  return "Attenzione: {dir}/box/g.svg è stato scritto,\nma non è stato "
         "possibile sincronizzare la sua cartella sul disco:\n" +
         reason + "\n";
}

// The status of a run ended by `signal`, as a shell gives it.
int killedBy(int signal) {
  constexpr int kKilled = 128;
  return kKilled + signal;
}

// Enough for the dialogue, not for the picture.
constexpr int kSmallLimit = 4096;

const std::vector<std::string> kNoWrapper;

const std::vector<WriteCase> kWriteCases = {
    {"ReplacesThePictureOfItsUser", Box::kOwn, User::kStranger, kNoWrapper, "",
     0, Picture::kNew},

    // Once g.svg has its new name it is written: what fails after that is
    // only a warning.
    {"FolderThatCannotBeReadIsNotSynced", Box::kUnreadable, User::kStranger,
     kNoWrapper, syncWarning("permesso negato"), 0, Picture::kNew},
    // The third openat in box/, after the folder's own and the temporary
    // file's, is the one that opens it to be synced.
    {"FolderThatCannotBeOpened", Box::kOwn, User::kSelf,
     underStrace(
         {"-P", "{dir}/box", "-e", "inject=openat:error=EACCES:when=3"}),
     syncWarning("permesso negato"), 0, Picture::kNew},
    {"FolderThatCannotBeSynced", Box::kOwn, User::kSelf,
     underStrace({"-P", "{dir}/box", "-e", "inject=fsync:error=EIO"}),
     syncWarning("errore di ingresso/uscita"), 0, Picture::kNew},
    {"FolderThatCannotBeClosed", Box::kOwn, User::kSelf,
     underStrace({"-P", "{dir}/box", "-e", "inject=close:error=EIO"}),
     syncWarning("errore di ingresso/uscita"), 0, Picture::kNew},

    // What `>` may not write is not replaced, although the folder would
    // allow it.
    {"ReadOnlyPictureIsKept", Box::kReadOnly, User::kStranger, kNoWrapper,
     failure("permesso negato"), 1, Picture::kKept},
    {"AnotherUsersPictureIsKept", Box::kTestsOwn, User::kStranger, kNoWrapper,
     failure("permesso negato"), 1, Picture::kKept},
    // Another user's picture that anyone may write is replaced, but becomes
    // the runner's, and loses the set-ID bits that were its owner's.
    {"AnotherUsersSetIdBitsAreDropped", Box::kTestsSetId, User::kStranger,
     kNoWrapper, "", 0, Picture::kNew, 0666},

    // A file-size limit fails the write, and kills nothing.
    {"FileSizeLimit", Box::kOwn, User::kSelf, withFileSizeLimit(kSmallLimit),
     failure("file troppo grande"), 1, Picture::kKept},
    {"FileSizeLimitInPlace", Box::kLockedFolder, User::kStranger,
     withFileSizeLimit(kSmallLimit), failure("file troppo grande"), 1,
     Picture::kAny},

    // In place, a signal that comes before g.svg is cut leaves it as it
    // was; once it is cut, the signal waits until it is written.
    {"WrittenInPlace", Box::kLockedFolder, User::kStranger, kNoWrapper, "", 0,
     Picture::kNew},
    {"SignalBeforeThePictureIsCut", Box::kLockedFolder, User::kStranger,
     underStrace({"-P", "{dir}/box/g.svg", "-e",
                  "inject=openat:signal=SIGTERM:when=1"}),
     "", killedBy(SIGTERM), Picture::kKept},
    {"SignalAsThePictureIsCut", Box::kLockedFolder, User::kStranger,
     underStrace({"-P", "{dir}/box/g.svg", "-e",
                  "inject=ftruncate:signal=SIGTERM:when=1"}),
     "", killedBy(SIGTERM), Picture::kNew},
};

INSTANTIATE_TEST_SUITE_P(Punto, SvgWrite, testing::ValuesIn(kWriteCases),
                         testing::PrintToStringParamName());

// A signal whose default action ends the process.
struct DeadlySignal : NamedCase<DeadlySignal> {
  int number;
};

class SvgWriteSignal : public testing::TestWithParam<DeadlySignal> {
 protected:
  // No core file from the signals that would leave one.
  static void SetUpTestSuite() {
    struct rlimit core {};
    if (::getrlimit(RLIMIT_CORE, &core) == 0) {
      core.rlim_cur = 0;
      ::setrlimit(RLIMIT_CORE, &core);
    }
  }
};

// The signal comes as the temporary file is synced: it waits until the
// file has taken g.svg's name, then ends punto.
TEST_P(SvgWriteSignal, WaitsUntilThePictureHasItsName) {
  const DeadlySignal& test = GetParam();
  expectRun({test.name, Box::kOwn, User::kSelf,
             underStrace({"-e", "inject=fsync:signal=" +
                                    std::to_string(test.number) + ":when=1"}),
             "", killedBy(test.number), Picture::kNew});
}

INSTANTIATE_TEST_SUITE_P(Punto, SvgWriteSignal,
                         testing::ValuesIn(std::vector<DeadlySignal>{
                             {"Hup", SIGHUP},
                             {"Int", SIGINT},
                             {"Quit", SIGQUIT},
                             {"Usr1", SIGUSR1},
                             {"Usr2", SIGUSR2},
                             {"Pipe", SIGPIPE},
                             {"Alrm", SIGALRM},
                             {"Term", SIGTERM},
                             {"Io", SIGIO},
                             {"Xcpu", SIGXCPU},
                             {"Vtalrm", SIGVTALRM},
                             {"Prof", SIGPROF},
                             {"Pwr", SIGPWR},
                             {"Rtmin", SIGRTMIN},
                             {"Rtmax", SIGRTMAX},
                         }),
                         testing::PrintToStringParamName());

// Returns the whole content of the file `path`, or "" if it cannot be read.
std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file),
          std::istreambuf_iterator<char>()};
}

// A file bind-mounted over another, as a single file is mounted into a
// container; unmounted at the end.
class BindMount {
 public:
  // Mounts `source` over `target`, if the test may.
  BindMount(const std::string& source, const std::string& target)
      : target_(target),
        mounted_(::mount(source.c_str(), target.c_str(), nullptr, MS_BIND,
                         nullptr) == 0) {}
  ~BindMount() {
    if (mounted_) {
      ::umount2(target_.c_str(), MNT_DETACH);
    }
  }

  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;
  BindMount(BindMount&&) = delete;
  BindMount& operator=(BindMount&&) = delete;

  [[nodiscard]] bool mounted() const { return mounted_; }

 private:
  std::string target_;
  bool mounted_;
};

// What a case has made of FILE before punto runs, kept so while it runs.
struct Place {
  std::string file;                  // the FILE that punto is given
  std::string program = PUNTO_PATH;  // what runs as punto
  std::optional<std::string> skip;   // why the case cannot run here
  std::string alsoPicture;           // another name the picture must be at
  std::shared_ptr<Process> running;  // the program that FILE is
  std::shared_ptr<BindMount> mount;
};

// FILE is a program that runs, a copy of cat, which has shown that it runs
// by writing back a line.
Place runningProgram(const CaseFolder& folder) {
  Place place;
  place.file = folder.expand("{dir}/s");
  std::filesystem::copy_file("/bin/cat", place.file);
  place.running = std::make_shared<Process>(
      place.file, std::vector<std::string>{}, Stdin::kPipe, Stdout::kCaptured);
  const std::string line = "pronto\n";
  place.running->write(line);
  if (place.running->waitForOutput(line, kLimit) != line) {
    place.skip = "the copy of cat did not start";
  }
  return place;
}

// FILE is the very program that runs as punto, a copy of it.
Place itsOwnProgram(const CaseFolder& folder) {
  Place place;
  place.file = folder.expand("{dir}/punto");
  std::filesystem::copy_file(PUNTO_PATH, place.file);
  place.program = place.file;
  return place;
}

// FILE is an old picture with another file bind-mounted over it.
Place bindMountedFile(const CaseFolder& folder) {
  Place place;
  place.file = folder.expand("{dir}/g.svg");
  place.alsoPicture = folder.expand("{dir}/montato.svg");
  std::ofstream(place.file) << kOldPicture;
  std::ofstream(place.alsoPicture) << kOldPicture;
  place.mount = std::make_shared<BindMount>(place.alsoPicture, place.file);
  if (!place.mount->mounted()) {
    place.skip = "mount --bind is not permitted here";
  }
  return place;
}

// FILE is an old picture whose path is 4089 characters long, in a folder
// whose temporary file's path would be longer than PATH_MAX.
Place longPath(const CaseFolder& folder) {
  constexpr std::size_t kLength = 4089;
  constexpr std::size_t kLongestComponent = 200;
  const std::string name = "/g.svg";
  std::string path = folder.expand("{dir}");
  while (path.size() + name.size() < kLength) {
    std::size_t take =
        std::min(kLongestComponent + 1, kLength - name.size() - path.size());
    // A last component of one character, after its '/', at least.
    if (kLength - name.size() - path.size() - take == 1) {
      --take;
    }
    path += "/" + std::string(take - 1, 'd');
    std::filesystem::create_directory(path);
  }
  Place place;
  place.file = path + name;
  // As `>` would write it.
  std::ofstream(place.file) << kOldPicture;
  if (contentOf(place.file) != kOldPicture) {
    place.skip = "a path of 4089 characters cannot be written here";
  }
  return place;
}

// FILE is /proc/version, which exists but can only be read.
Place procFile(const CaseFolder& /*folder*/) {
  Place place;
  place.file = "/proc/version";
  return place;
}

// What the run must leave at FILE.
enum class Left {
  kKept,        // what was there, untouched
  kNewPicture,  // a valid picture, and at Place::alsoPicture too if given
};

// "{dir}" in the standard error stands for the case's folder.
struct PlaceCase : NamedCase<PlaceCase> {
  std::function<Place(const CaseFolder&)> make;
  std::string err;
  int status;
  Left left;
};

class SvgWritePlace : public testing::TestWithParam<PlaceCase> {};

// Whatever FILE is, what `>` refuses is refused, with its reason, and what
// `>` writes is written.
TEST_P(SvgWritePlace, IsWrittenAsARedirectionWouldWriteIt) {
  const PlaceCase& test = GetParam();
  const CaseFolder folder(Folder::kEmpty);
  const Place place = test.make(folder);
  if (place.skip) {
    GTEST_SKIP() << *place.skip;
  }
  const std::string before = contentOf(place.file);
  Process punto(place.program, {"--svg", place.file}, Stdin::kPipe,
                Stdout::kCaptured);
  punto.write(kInput);
  punto.closeInput();
  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  EXPECT_EQ(outcome->out, kDialogue);
  EXPECT_EQ(outcome->err, folder.expand(test.err));
  EXPECT_EQ(outcome->status, test.status);
  switch (test.left) {
    case Left::kKept:
      EXPECT_EQ(contentOf(place.file), before) << place.file << " is changed";
      break;
    case Left::kNewPicture:
      EXPECT_EQ(problemaDellaFigura(contentOf(place.file)), "");
      if (!place.alsoPicture.empty()) {
        EXPECT_EQ(problemaDellaFigura(contentOf(place.alsoPicture)), "");
      }
      break;
  }
  EXPECT_FALSE(folder.hasLeftovers()) << "a temporary file is left";
}

// What writing /proc/version meets: a process that may not open it for
// writing, as without root or as root of a user namespace, is refused; one
// that may, finds that its write fails.
std::string procReason() {
  const int descrittore = ::open("/proc/version", O_WRONLY | O_CLOEXEC);
  if (descrittore < 0) {
    return "permesso negato";
  }
  ::close(descrittore);
  return "errore di ingresso/uscita";
}
const std::string kProcReason = procReason();

INSTANTIATE_TEST_SUITE_P(
    Punto, SvgWritePlace,
    testing::ValuesIn(std::vector<PlaceCase>{
        {"RunningProgram", runningProgram,
         "Errore: impossibile scrivere {dir}/s: è un programma in "
         "esecuzione\n",
         1, Left::kKept},
        {"ItsOwnProgram", itsOwnProgram,
         "Errore: impossibile scrivere {dir}/punto: è un programma in "
         "esecuzione\n",
         1, Left::kKept},
        // The mount point cannot take another file's name: it is written in
        // place, and so is the file mounted there.
        {"BindMountedFile", bindMountedFile, "", 0, Left::kNewPicture},
        {"LongPath", longPath, "", 0, Left::kNewPicture},
        // The folder takes no new file; written in place, the file fails
        // for the reason the system gives.
        {"ProcFile", procFile,
         "Errore: impossibile scrivere /proc/version: " + kProcReason + "\n", 1,
         Left::kKept},
    }),
    testing::PrintToStringParamName());

// Returns true if and only if a process waits for the flock of the file
// `inode`, as /proc/locks shows it: "1: -> FLOCK  ADVISORY  WRITE 42
// 08:01:1234 0 EOF".
bool someoneWaitsToLock(ino_t inode) {
  std::ifstream locks("/proc/locks");
  const std::string file = ":" + std::to_string(inode) + " ";
  for (std::string line; std::getline(locks, line);) {
    if (line.find("-> FLOCK ") != std::string::npos &&
        line.find(file) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Two writers in place take turns: the second cuts the picture only once
// the first is done, so that the picture is never a mix of the two.
TEST(SvgWriteInPlace, CutsThePictureOnlyOnceItIsLocked) {
  if (const std::optional<std::string> why =
          cannotRun(kNoWrapper, User::kStranger)) {
    GTEST_SKIP() << *why;
  }
  const CaseFolder folder(Folder::kEmpty);
  ASSERT_TRUE(makeBox(folder, Box::kLockedFolder, User::kStranger));
  const std::string picture = folder.expand("{dir}/") + kPicture;
  // As the first writer, which holds the lock until it is closed.
  const int first = ::open(picture.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX), 0);
  const std::optional<struct stat> before = folder.status(kPicture, false);
  ASSERT_TRUE(before.has_value());

  const std::vector<std::string> words =
      command(kNoWrapper, User::kStranger, {"--svg", picture});
  Process punto(words.front(), {words.begin() + 1, words.end()}, Stdin::kPipe,
                Stdout::kCaptured);
  punto.write(kInput);
  punto.closeInput();
  const auto deadline = std::chrono::steady_clock::now() + kLimit;
  while (!someoneWaitsToLock(before->st_ino) &&
         std::chrono::steady_clock::now() < deadline) {
    constexpr std::chrono::milliseconds kPollInterval{5};
    std::this_thread::sleep_for(kPollInterval);
  }
  EXPECT_TRUE(someoneWaitsToLock(before->st_ino))
      << "punto did not wait for the lock";
  EXPECT_EQ(folder.read(kPicture), kOldPicture);
  ::close(first);

  const std::optional<Outcome> outcome = punto.wait(kLimit);
  ASSERT_TRUE(outcome.has_value()) << "punto is still running";
  EXPECT_EQ(outcome->out, kDialogue);
  EXPECT_EQ(outcome->err, "");
  EXPECT_EQ(outcome->status, 0);
  EXPECT_EQ(problemaDellaFigura(folder.read(kPicture)), "");
}

}  // namespace
