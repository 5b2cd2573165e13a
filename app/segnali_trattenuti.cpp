#include "segnali_trattenuti.h"

#include <array>

namespace app {

namespace {

// The signals whose default action leaves the process alive: it ignores
// them, or stops, or goes on.
constexpr std::array kInnocui = {SIGCHLD, SIGCONT, SIGSTOP, SIGTSTP,
                                 SIGTTIN, SIGTTOU, SIGURG,  SIGWINCH};

}  // namespace

SegnaliTrattenuti::SegnaliTrattenuti() {
  // Ignored, not blocked: a blocked SIGXFSZ would wait, and end the process
  // all the same once it is let through.
  struct sigaction ignora {};
  ignora.sa_handler = SIG_IGN;
  ::sigemptyset(&ignora.sa_mask);
  ::sigaction(SIGXFSZ, &ignora, &limiteDiDimensione_);

  // The real-time signals too end the process by default, whatever their
  // number. SIGKILL and SIGSTOP are left out by the system.
  sigset_t mortali{};
  ::sigfillset(&mortali);
  for (const int segnale : kInnocui) {
    ::sigdelset(&mortali, segnale);
  }
  ::sigdelset(&mortali, SIGXFSZ);
  ::sigprocmask(SIG_BLOCK, &mortali, &maschera_);
}

SegnaliTrattenuti::~SegnaliTrattenuti() {
  ::sigprocmask(SIG_SETMASK, &maschera_, nullptr);
  ::sigaction(SIGXFSZ, &limiteDiDimensione_, nullptr);
}

}  // namespace app
