#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Takes the locale variables that the environment names away from it for
// as long as it lives, and gives them back as they were: a test of the
// locale sets its own alone.
class LocaleTolto {
 public:
  // Unsets each of `nomi`, after keeping its value.
  template <typename Nomi>
  explicit LocaleTolto(const Nomi& nomi) {
    for (const char* nome : nomi) {
      // NOLINTNEXTLINE(concurrency-mt-unsafe): one thread.
      const char* valore = std::getenv(nome);
      tolti_.emplace_back(nome, valore == nullptr
                                    ? std::nullopt
                                    : std::optional<std::string>(valore));
      ::unsetenv(nome);
    }
  }

  // Sets each variable back as it was.
  ~LocaleTolto() {
    for (const auto& [nome, valore] : tolti_) {
      if (valore) {
        ::setenv(nome, valore->c_str(), 1);
      } else {
        ::unsetenv(nome);
      }
    }
  }

  LocaleTolto(const LocaleTolto&) = delete;
  LocaleTolto& operator=(const LocaleTolto&) = delete;
  LocaleTolto(LocaleTolto&&) = delete;
  LocaleTolto& operator=(LocaleTolto&&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> tolti_;
};
