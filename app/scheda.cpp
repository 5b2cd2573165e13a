#include "scheda.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "esercizio/soluzione.h"
#include "pagina_della_scheda.h"
#include "salva_file.h"
#include "salvataggio.h"
#include "scrivi_tutto.h"
#include "spiegazione/svolgimento.h"

namespace app {

namespace {

// Returns the system's folder of temporary files.
std::string cartellaTemporanea() {
  const char* const cartella = std::getenv("TMPDIR");
  return cartella != nullptr && *cartella != '\0' ? cartella : "/tmp";
}

// Returns a new temporary file with no name, open for reading and writing,
// in the folder of `percorso` or, where that takes none, in the system's
// folder of temporary files; or -1 and errno.
int fileSenzaNome(const std::string& percorso) {
  constexpr mode_t kSoloProprietario = 0600;
  int descrittore = -1;
  for (const std::string& cartella :
       {cartellaDi(percorso), cartellaTemporanea()}) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open is C's.
    descrittore = ::open(cartella.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC,
                         kSoloProprietario);
    if (descrittore >= 0) {
      break;
    }
  }
  return descrittore;
}

// A piece of the page: its text, or, if `file` is not -1, all that the
// temporary file `file` holds.
struct Pezzo {
  std::string_view testo;
  int file = -1;
};

// Writes `pezzo` to `descrittore`. Returns 0 or the errno.
int scriviPezzo(int descrittore, const Pezzo& pezzo) {
  if (pezzo.file < 0) {
    return scriviTutto(descrittore, pezzo.testo);
  }
  constexpr std::size_t kBlocco = 1 << 16;
  std::array<char, kBlocco> blocco{};
  for (off_t dove = 0;;) {
    const ssize_t letti =
        ::pread(pezzo.file, blocco.data(), blocco.size(), dove);
    if (letti < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (letti == 0) {
      return 0;
    }
    if (const int errore = scriviTutto(
            descrittore,
            std::string_view(blocco.data(), static_cast<std::size_t>(letti)))) {
      return errore;
    }
    dove += letti;
  }
}

// Writes `pezzi` to `descrittore`, in their order. Returns 0 or the errno.
int scriviPezzi(int descrittore, const std::vector<Pezzo>& pezzi) {
  for (const Pezzo& pezzo : pezzi) {
    if (const int errore = scriviPezzo(descrittore, pezzo)) {
      return errore;
    }
  }
  return 0;
}

}  // namespace

struct Scheda::Detta {
  Domande domande;
  std::size_t primo;
  std::size_t ultimo;
};

Scheda::Scheda(std::string percorso)
    : percorso_(std::move(percorso)),
      consegne_(fileSenzaNome(percorso_)),
      serie_(consegne_ < 0 ? -1 : fileSenzaNome(percorso_)),
      soluzioni_(serie_ < 0 ? -1 : fileSenzaNome(percorso_)) {
  if (soluzioni_ < 0) {
    errore_ = errno;
  }
}

Scheda::~Scheda() {
  for (const int descrittore : {consegne_, serie_, soluzioni_}) {
    if (descrittore >= 0) {
      ::close(descrittore);
    }
  }
}

void Scheda::accoda(int descrittore, std::string_view testo) {
  if (errore_ == 0) {
    errore_ = scriviTutto(descrittore, testo);
  }
}

const Scheda::Detta* Scheda::dettaPrima() const {
  assert(domande_);
  const auto detta = std::find_if(
      dette_.begin(), dette_.end(),
      [this](const Detta& prima) { return prima.domande == *domande_; });
  return detta == dette_.end() ? nullptr : &*detta;
}

std::string Scheda::consegnaDellaSerieAperta() const {
  assert(domande_);
  // An exercise with no working asks one question, on the line that gives
  // its data: there is nothing to save.
  if (const Detta* detta = dettaPrima();
      detta != nullptr && !domande_->quesiti.empty()) {
    return rimandoDellaSerie(primoDellaSerie_, esercizi_, detta->primo,
                             detta->ultimo);
  }
  return consegnaDellaSerie(*domande_, primoDellaSerie_, esercizi_);
}

void Scheda::chiudiLaSerie() {
  assert(domande_);
  accoda(consegne_, consegnaDellaSerieAperta());
  if (dettaPrima() == nullptr) {
    dette_.push_back({*domande_, primoDellaSerie_, esercizi_});
  }
  if (errore_ == 0) {
    errore_ = scriviPezzo(consegne_, {{}, serie_});
  }
  // Emptied, for the next series.
  if (errore_ == 0 &&
      (::ftruncate(serie_, 0) != 0 || ::lseek(serie_, 0, SEEK_SET) != 0)) {
    errore_ = errno;
  }
  accoda(consegne_, fineDellaSerie());
}

void Scheda::aggiungi(std::size_t numero,
                      const esercizio::Soluzione& soluzione) {
  const spiegazione::Svolgimento svolgimento = spiegazione::svolgi(soluzione);
  Domande domande = domandeDellEsercizio(soluzione, svolgimento);
  if (!domande_ || *domande_ != domande) {
    if (domande_) {
      chiudiLaSerie();
    }
    domande_ = std::make_unique<Domande>(std::move(domande));
    primoDellaSerie_ = esercizi_ + 1;
  }
  ++esercizi_;
  accoda(serie_,
         esercizioDellaSerie(esercizi_, numero, soluzione, domande_->curve));
  accoda(soluzioni_, soluzioneDellaScheda(esercizi_, soluzione, svolgimento));
}

bool Scheda::salva(std::string_view titolo) const {
  // Before the file is touched: written in place, it would be cut first.
  if (errore_ != 0) {
    return segnalaSalvataggio(percorso_, Salvataggio{errore_});
  }
  const std::string inizio = inizioDellaScheda(titolo);
  std::vector<Pezzo> pezzi{{inizio}};
  // The last series is still open.
  const std::string ultima =
      domande_ ? consegnaDellaSerieAperta() : std::string();
  if (esercizi_ > 0) {
    pezzi.insert(pezzi.end(), {{{}, consegne_},
                               {ultima},
                               {{}, serie_},
                               {fineDellaSerie()},
                               {"<section class=\"soluzioni\">\n"
                                "<h2>Soluzioni</h2>\n"},
                               {{}, soluzioni_},
                               {"</section>\n"}});
  }
  pezzi.push_back({"</body>\n</html>\n"});
  return salvaOSegnala(percorso_, [&pezzi](int descrittore) {
    return scriviPezzi(descrittore, pezzi);
  });
}

}  // namespace app
