#pragma once

#include <csignal>

namespace app {

// For as long as it lives, every signal that would end the process waits,
// and SIGXFSZ is ignored, so that a write past the file-size limit fails
// with EFBIG instead. At its end, a signal that came meanwhile is delivered
// and ends the process as it would have. SIGKILL cannot wait, nor the two
// signals that the C library keeps for its threads, 32 and 33.
class SegnaliTrattenuti {
 public:
  SegnaliTrattenuti();
  ~SegnaliTrattenuti();

  SegnaliTrattenuti(const SegnaliTrattenuti&) = delete;
  SegnaliTrattenuti& operator=(const SegnaliTrattenuti&) = delete;
  SegnaliTrattenuti(SegnaliTrattenuti&&) = delete;
  SegnaliTrattenuti& operator=(SegnaliTrattenuti&&) = delete;

 private:
  sigset_t maschera_{};
  struct sigaction limiteDiDimensione_ {};
};

}  // namespace app
