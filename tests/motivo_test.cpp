#include "app/motivo.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"

using app::motivo;

namespace {

// A reason the program can meet, and its words.
struct ReasonCase : NamedCase<ReasonCase> {
  int error;
  std::string words;
};

class Reason : public testing::TestWithParam<ReasonCase> {};

TEST_P(Reason, IsInItalian) {
  const ReasonCase& test = GetParam();
  EXPECT_EQ(motivo(test.error), test.words);
}

const std::vector<ReasonCase> kReasonCases = {
    {"Eacces", EACCES, "permesso negato"},
    {"Eperm", EPERM, "operazione non permessa"},
    {"Enoent", ENOENT, "file o cartella inesistente"},
    {"Enotdir", ENOTDIR, "non è una cartella"},
    {"Eisdir", EISDIR, "è una cartella"},
    {"Eloop", ELOOP, "troppi livelli di collegamenti simbolici"},
    {"Enametoolong", ENAMETOOLONG, "nome troppo lungo"},
    {"Enospc", ENOSPC, "spazio su disco esaurito"},
    {"Edquot", EDQUOT, "quota del disco superata"},
    {"Erofs", EROFS, "file system in sola lettura"},
    {"Efbig", EFBIG, "file troppo grande"},
    {"Eio", EIO, "errore di ingresso/uscita"},
    {"Enxio", ENXIO, "dispositivo o indirizzo inesistente"},
    {"Epipe", EPIPE, "pipe interrotta"},
    {"Ebadf", EBADF, "file non aperto"},
    {"Ebusy", EBUSY, "risorsa occupata"},
    {"Etxtbsy", ETXTBSY, "è un programma in esecuzione"},
    {"Enomem", ENOMEM, "memoria esaurita"},
};

INSTANTIATE_TEST_SUITE_P(Motivo, Reason, testing::ValuesIn(kReasonCases),
                         testing::PrintToStringParamName());

// Sets the language of the messages in the environment, as a user does,
// for one test, and puts the environment and the locale back as they were.
class SystemReason : public testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [nome, valore] : saved_) {
      if (valore) {
        ::setenv(nome, valore->c_str(), 1);
      } else {
        ::unsetenv(nome);
      }
    }
    std::setlocale(LC_MESSAGES, locale_.c_str());
  }

  // Returns true if and only if the messages can be those of `locale`, and
  // the environment now asks for them.
  static bool useMessagesOf(const char* locale) {
    const std::string prima = std::setlocale(LC_MESSAGES, nullptr);
    const bool installata = std::setlocale(LC_MESSAGES, locale) != nullptr;
    std::setlocale(LC_MESSAGES, prima.c_str());
    // LANGUAGE comes before the locale for gettext, and LC_ALL before
    // LC_MESSAGES.
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", locale, 1);
    return installata;
  }

 private:
  // Returns the value of the environment's variable `nome`, if it is set.
  static std::optional<std::string> valoreDi(const char* nome) {
    const char* valore = std::getenv(nome);
    return valore != nullptr ? std::optional<std::string>(valore)
                             : std::nullopt;
  }

  std::vector<std::pair<const char*, std::optional<std::string>>> saved_{
      {"LANGUAGE", valoreDi("LANGUAGE")},
      {"LC_ALL", valoreDi("LC_ALL")},
      {"LC_MESSAGES", valoreDi("LC_MESSAGES")}};
  std::string locale_ = std::setlocale(LC_MESSAGES, nullptr);
};

TEST_F(SystemReason, IsTheSystemsOwnForAnyOther) {
  ASSERT_TRUE(useMessagesOf("C"));
  EXPECT_EQ(motivo(EINVAL), std::string("Invalid argument"));
}

// The C library's Italian words, in UTF-8 although LC_CTYPE is "C".
TEST_F(SystemReason, IsInTheLanguageOfTheMessages) {
  if (!useMessagesOf("it_IT.UTF-8")) {
    GTEST_SKIP() << "the locale it_IT.UTF-8 is not installed";
  }
  EXPECT_EQ(motivo(EEXIST), std::string("File già esistente"));
}

}  // namespace
