#include "opzioni.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

// One option: its long name, the name of its value in the help (or nullptr
// if it takes none), its line in the help, and what it sets.
struct Voce {
  const char* nome;
  const char* valore;
  const char* aiuto;
  void (*imposta)(Opzioni& opzioni, const char* valore);
};

// Every option, in the order of the help. Adding one is adding a line.
constexpr std::array kVoci{
    Voce{"svg", "FILE",
         "disegna in FILE, in formato SVG, il punto e le due curve",
         [](Opzioni& opzioni, const char* valore) { opzioni.svg = valore; }},
    Voce{
        "help", nullptr, "mostra questo aiuto ed esce",
        [](Opzioni& opzioni, const char* /*valore*/) { opzioni.aiuto = true; }},
    Voce{"version", nullptr, "mostra la versione ed esce",
         [](Opzioni& opzioni, const char* /*valore*/) {
           opzioni.versione = true;
         }},
};

// getopt_long returns kPrimoCodice + i for kVoci[i]: beyond every char, so
// that no code is taken for a short option.
constexpr int kPrimoCodice = 256;

// Returns the option table of getopt_long, ended by a zeroed entry.
std::vector<option> tabellaGetopt() {
  std::vector<option> tabella;
  tabella.reserve(kVoci.size() + 1);
  int codice = kPrimoCodice;
  for (const Voce& voce : kVoci) {
    const int argomento =
        voce.valore == nullptr ? no_argument : required_argument;
    tabella.push_back(option{voce.nome, argomento, nullptr, codice++});
  }
  tabella.push_back(option{nullptr, 0, nullptr, 0});
  return tabella;
}

// Returns the option whose code getopt_long has returned or put in optopt.
const Voce& voceDelCodice(int codice) {
  return kVoci.at(static_cast<std::size_t>(codice - kPrimoCodice));
}

// Returns argv[indice]: argv is C's, as getopt_long has it.
const char* argomento(char** argv, int indice) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  return argv[indice];
}

// Returns what is wrong, given the code getopt_long returned for it and the
// argument it was reading.
std::string errore(int codice, std::string_view sbagliato) {
  const std::string nome = optopt >= kPrimoCodice
                               ? std::string("--") + voceDelCodice(optopt).nome
                               : std::string();
  if (codice == ':') {
    return "l'opzione '" + nome + "' richiede un valore";
  }
  if (!nome.empty()) {
    return "l'opzione '" + nome + "' non accetta un valore";
  }
  if (optopt != 0) {
    return std::string("opzione non riconosciuta: '-") +
           static_cast<char>(optopt) + "'";
  }
  return "opzione non riconosciuta: '" + std::string(sbagliato) + "'";
}

}  // namespace

RigaDiComando leggiRigaDiComando(int argc, char** argv) {
  const std::vector<option> tabella = tabellaGetopt();
  // The messages are the program's own, in Italian.
  opterr = 0;
  RigaDiComando riga;
  for (;;) {
    // No short options. '+' stops at the first operand, which is an error
    // anyway: so `punto 1 -1 ...` is told that numbers are typed, not that
    // -1 is no option. ':' tells a missing value apart.
    const int codice = getopt_long(argc, argv, "+:", tabella.data(), nullptr);
    if (codice == -1) {
      break;
    }
    if (codice == '?' || codice == ':') {
      // getopt_long has stepped past the argument it could not take.
      riga.errore = errore(codice, argomento(argv, optind - 1));
      return riga;
    }
    voceDelCodice(codice).imposta(riga.opzioni, optarg);
  }
  if (optind < argc) {
    riga.errore = std::string("argomento non previsto: '") +
                  argomento(argv, optind) +
                  "' (i numeri si scrivono quando il programma li chiede)";
  }
  return riga;
}

void scriviAiuto(std::ostream& out) {
  out << "Uso: punto [OPZIONE]...\n"
         "Chiede un punto (x, y) e tre coefficienti (a, b, c), e dice se il "
         "punto\n"
         "sta sulla retta a·x + b·y + c = 0 e sulla parabola "
         "y = a·x² + b·x + c.\n"
         "\n"
         "Opzioni:\n";
  for (const Voce& voce : kVoci) {
    std::string forma = std::string("--") + voce.nome;
    if (voce.valore != nullptr) {
      forma += std::string("=") + voce.valore;
    }
    constexpr std::size_t kColonna = 16;
    forma.resize(std::max(forma.size() + 2, kColonna), ' ');
    out << "  " << forma << voce.aiuto << '\n';
  }
  out << "\n"
         "Il disegno mostra il punto e, se non sono troppo lontani, il vertice "
         "della\n"
         "parabola, il punto della retta più vicino al punto e l'origine. Il "
         "disegno\n"
         "viene scritto dopo il dialogo, per intero o per niente, e mai se un "
         "numero\n"
         "non è stato letto; se FILE non può essere scritto, il programma lo "
         "segnala\n"
         "con \"Errore: impossibile scrivere FILE: ...\".\n"
         "\n"
         "Stato di uscita: 0 se tutto va bene, 1 se un numero non è stato "
         "letto "
         "o se\n"
         "non è stato possibile scrivere, 2 se la riga di comando è "
         "sbagliata.\n";
}

void scriviVersione(std::ostream& out) {
  out << "punto " << PUNTO_VERSION << "\n"
      << "Copyright (C) 2026 gli autori di punto.\n"
         "Licenza MIT: <https://opensource.org/licenses/MIT>.\n"
         "Questo è software libero: siete liberi di modificarlo e "
         "ridistribuirlo.\n"
         "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.\n";
}
