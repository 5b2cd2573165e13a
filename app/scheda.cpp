#include "scheda.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/base64.h"
#include "app/html.h"
#include "esercizio/soluzione.h"
#include "salva_file.h"
#include "salvataggio.h"
#include "scrivi_tutto.h"
#include "svolgimento.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"

namespace app {

namespace {

// The page's title, and its first heading.
constexpr std::string_view kTitolo = "Retta e parabola";

// The print style: A4 with margins of 2 cm, black on white, so that it
// reads in greyscale too; no exercise or solution split across two pages
// where it fits on one. Fonts are named that have superscript and
// subscript digits.
constexpr std::string_view kStile = R"(@page { size: A4; margin: 2cm; }
html { color: #000; background: #fff; }
body {
  margin: 0;
  font-family: "DejaVu Serif", "Liberation Serif", serif;
  font-size: 12pt;
  line-height: 1.4;
}
@media screen { body { max-width: 17cm; margin: 2em auto; } }
h1 { font-size: 20pt; margin: 0 0 0.8em; }
h2 { font-size: 16pt; margin: 0 0 0.4em; break-after: avoid; }
h3 { font-size: 13pt; margin: 0 0 0.4em; break-after: avoid; }
ol { margin: 0; padding-left: 1.8em; }
li { margin-bottom: 0.6em; break-inside: avoid; }
.formula { white-space: nowrap; }
.soluzioni { break-before: page; }
.soluzione { break-inside: avoid; margin-bottom: 1.5em; }
.soluzione img { display: block; width: 8cm; margin: 0 0 0.5em; }
pre {
  margin: 0;
  font-family: "DejaVu Sans Mono", "Liberation Mono", monospace;
  font-size: 8pt;
  line-height: 1.15;
  white-space: pre-wrap;
}
)";

// Returns `testo` as HTML, kept on one line: a point or an equation.
std::string formula(std::string_view testo) {
  return "<span class=\"formula\">" + testoHtml(testo) + "</span>";
}

// Returns the exercise of `verifica` as a textbook words it, in HTML:
// "Verifica se il punto P(1, 2) appartiene alla retta x − y + 1 = 0 e alla
// parabola y = x² − x + 1.", the equations written as the legend writes
// them.
std::string consegna(const Verifica& verifica) {
  const double a = verifica.a;
  const double b = verifica.b;
  const double c = verifica.c;
  const std::string punto = formula(
      "P" + testo::testoDelleCoordinate(verifica.punto.x, verifica.punto.y));
  const std::string parabola =
      std::string(a == 0.0 ? "parabola degenere " : "parabola ") +
      formula(testo::equazioneDellaParabola(a, b, c));
  const std::string retta = formula(testo::equazioneDellaRetta(a, b, c));
  // With a = b = 0 the equation is no line's.
  if (a == 0.0 && b == 0.0) {
    return "Verifica se il punto " + punto + " soddisfa l'equazione " + retta +
           " e se appartiene alla " + parabola + ".";
  }
  return "Verifica se il punto " + punto + " appartiene alla retta " + retta +
         " e alla " + parabola + ".";
}

// Returns the solution of exercise `numero`, `risolto`: its picture and its
// working.
std::string testoDellaSoluzione(std::size_t numero,
                                const esercizio::Soluzione& risolto) {
  std::string calcoli = calcoliDellEsercizio(risolto);
  // It starts with a blank line, which the page does not need.
  calcoli.erase(0, calcoli.find_first_not_of('\n'));
  const std::string n = std::to_string(numero);
  return "<section class=\"soluzione\">\n<h3>Esercizio " + n +
         "</h3>\n<img src=\"data:image/svg+xml;base64," +
         inBase64(figuraDellEsercizio(risolto)) +
         "\" alt=\"Il disegno dell'esercizio " + n + "\">\n<pre>" +
         testoHtml(calcoli) + "</pre>\n</section>\n";
}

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

Scheda::Scheda(std::string percorso)
    : percorso_(std::move(percorso)),
      consegne_(fileSenzaNome(percorso_)),
      soluzioni_(consegne_ < 0 ? -1 : fileSenzaNome(percorso_)) {
  if (soluzioni_ < 0) {
    errore_ = errno;
  }
}

Scheda::~Scheda() {
  for (const int descrittore : {consegne_, soluzioni_}) {
    if (descrittore >= 0) {
      ::close(descrittore);
    }
  }
}

void Scheda::accoda(int descrittore, const std::string& testo) {
  if (errore_ == 0) {
    errore_ = scriviTutto(descrittore, testo);
  }
}

void Scheda::aggiungi(std::size_t numero,
                      const esercizio::Soluzione& soluzione) {
  accoda(consegne_, "<li value=\"" + std::to_string(numero) + "\">" +
                        consegna(soluzione.esercizio.verifica) + "</li>\n");
  accoda(soluzioni_, testoDellaSoluzione(numero, soluzione));
  vuota_ = false;
}

bool Scheda::salva() const {
  // Before the file is touched: written in place, it would be cut first.
  if (errore_ != 0) {
    return segnalaSalvataggio(percorso_, Salvataggio{errore_});
  }
  std::string inizio =
      "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta "
      "charset=\"utf-8\">\n<title>";
  inizio.append(kTitolo).append("</title>\n<style>\n");
  inizio.append(kStile).append("</style>\n</head>\n<body>\n<h1>");
  inizio.append(kTitolo).append("</h1>\n");
  std::vector<Pezzo> pezzi{{inizio}};
  if (!vuota_) {
    pezzi.insert(pezzi.end(), {{"<ol>\n"},
                               {{}, consegne_},
                               {"</ol>\n<section class=\"soluzioni\">\n"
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
