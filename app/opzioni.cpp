#include "opzioni.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/nome_sicuro.h"
#include "nome_numerato.h"

namespace app {

namespace {

// What is wrong with an option's value, if anything.
using Obiezione = std::optional<std::string>;

// One option: its long name, the name of its value in the help (or nullptr
// if it takes none), its line in the help, what it sets, or what is wrong
// with its value, and whether the value may be left out (then `imposta` is
// given nullptr).
struct Voce {
  const char* nome = nullptr;
  const char* valore = nullptr;
  const char* aiuto = nullptr;
  Obiezione (*imposta)(Opzioni& opzioni, const char* valore) = nullptr;
  bool facoltativo = false;
};

// An option whose value is a FILE: its name, and what standard output
// holds when it is given.
struct OpzioneFile {
  std::string_view nome;
  std::string_view uscita;
};

// Returns what is wrong with `nome` as the FILE of `opzione`, if anything.
Obiezione obiezioneAlFile(const OpzioneFile& opzione, std::string_view nome) {
  const std::string chi = "l'opzione '--" + std::string(opzione.nome) + "'";
  if (nome.empty()) {
    return chi + " richiede un nome di file non vuoto";
  }
  // For most programs '-' is standard output, which here holds `uscita`.
  if (nome == "-") {
    return chi + " non accetta '-' (lo standard output contiene " +
           std::string(opzione.uscita) +
           "; un file di nome '-' si scrive './-')";
  }
  return std::nullopt;
}

// Returns what is wrong with `valore` as the FILE of --svg, or sets it.
Obiezione impostaSvg(Opzioni& opzioni, const char* valore) {
  if (Obiezione obiezione = obiezioneAlFile({"svg", "il dialogo"}, valore)) {
    return obiezione;
  }
  opzioni.svg = valore;
  return std::nullopt;
}

// Returns what is wrong with `valore` as the FILE of --scheda, or sets it.
Obiezione impostaScheda(Opzioni& opzioni, const char* valore) {
  if (Obiezione obiezione = obiezioneAlFile({"scheda", "la tabella"}, valore)) {
    return obiezione;
  }
  opzioni.scheda = valore;
  return std::nullopt;
}

// Returns what is wrong with `valore` as the value of --tabella, if given,
// or sets it.
Obiezione impostaTabella(Opzioni& opzioni, const char* valore) {
  if (valore == nullptr) {
    opzioni.tabella = Formato::kAllineato;
    return std::nullopt;
  }
  if (std::string_view(valore) != "tsv") {
    return "l'opzione '--tabella' accetta come valore soltanto 'tsv', non " +
           nomeSicuroTraApici(valore);
  }
  opzioni.tabella = Formato::kTsv;
  return std::nullopt;
}

// Every option, in the order of the help. Adding one is adding a line.
constexpr std::array kVoci{
    Voce{"svg", "FILE",
         "disegna in FILE, in formato SVG, il punto e le due curve",
         impostaSvg},
    Voce{"spiega", nullptr, "dopo il dialogo, mostra i calcoli passo per passo",
         [](Opzioni& opzioni, const char* /*valore*/) -> Obiezione {
           opzioni.spiega = true;
           return std::nullopt;
         }},
    Voce{"tabella", "tsv",
         "scrive la tabella degli esercizi dello standard input",
         impostaTabella, true},
    Voce{"scheda", "FILE",
         "con --tabella, scrive in FILE la scheda da stampare", impostaScheda},
    Voce{"help", nullptr, "mostra questo aiuto ed esce",
         [](Opzioni& opzioni, const char* /*valore*/) -> Obiezione {
           opzioni.aiuto = true;
           return std::nullopt;
         }},
    Voce{"version", nullptr, "mostra la versione ed esce",
         [](Opzioni& opzioni, const char* /*valore*/) -> Obiezione {
           opzioni.versione = true;
           return std::nullopt;
         }},
};

// getopt_long returns kPrimoCodice + i for kVoci[i]: beyond every char, so
// that no code is taken for a short option.
constexpr int kPrimoCodice = 256;

// The option table of getopt_long: an entry for each option, and a zeroed
// one that ends it.
using TabellaGetopt = std::array<option, kVoci.size() + 1>;

// Returns the option table of getopt_long. Its size is known, so it takes
// no memory from the heap, and it is made once, when the program is
// compiled: a plain run pays for neither.
constexpr TabellaGetopt tabellaGetopt() {
  TabellaGetopt tabella{};
  int codice = kPrimoCodice;
  for (std::size_t i = 0; i < kVoci.size(); ++i) {
    const Voce& voce = kVoci.at(i);
    const int argomento = voce.valore == nullptr ? no_argument
                          : voce.facoltativo     ? optional_argument
                                                 : required_argument;
    tabella.at(i) = option{voce.nome, argomento, nullptr, codice++};
  }
  return tabella;
}

// The option table, made when the program is compiled.
constexpr TabellaGetopt kTabellaGetopt = tabellaGetopt();

// Returns the option whose code getopt_long has returned or put in optopt.
const Voce& voceDelCodice(int codice) {
  return kVoci.at(static_cast<std::size_t>(codice - kPrimoCodice));
}

// Returns argv[indice]: argv is C's, as getopt_long has it.
const char* argomento(char** argv, int indice) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  return argv[indice];
}

// Returns the options that the long option `argomento` abbreviates, as
// "'--svg' o '--spiega'", when there are more than one.
std::optional<std::string> ambigua(std::string_view argomento) {
  if (argomento.substr(0, 2) != "--") {
    return std::nullopt;
  }
  std::string_view inizio = argomento.substr(2);
  inizio = inizio.substr(0, inizio.find('='));
  std::vector<std::string> nomi;
  for (const Voce& voce : kVoci) {
    if (!inizio.empty() &&
        std::string_view(voce.nome).substr(0, inizio.size()) == inizio) {
      nomi.push_back(std::string("'--") + voce.nome + "'");
    }
  }
  if (nomi.size() < 2) {
    return std::nullopt;
  }
  std::string elenco = nomi.front();
  for (std::size_t i = 1; i < nomi.size(); ++i) {
    elenco += (i + 1 == nomi.size() ? " o " : ", ") + nomi[i];
  }
  return elenco;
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
    return "opzione non riconosciuta: " +
           nomeSicuroTraApici(std::string{'-', static_cast<char>(optopt)});
  }
  if (const std::optional<std::string> possibili = ambigua(sbagliato)) {
    return "l'opzione " +
           nomeSicuroTraApici(sbagliato.substr(0, sbagliato.find('='))) +
           " è ambigua: può essere " + *possibili;
  }
  return "opzione non riconosciuta: " + nomeSicuroTraApici(sbagliato);
}

// Returns true if and only if `testo` starts as a negative number does:
// -1, -1.5, -.5, -1e3. Such a word is a number typed too early, not an
// unknown option.
bool sembraNegativo(std::string_view testo) {
  const auto cifra = [&testo](std::size_t indice) {
    return indice < testo.size() && testo[indice] >= '0' &&
           testo[indice] <= '9';
  };
  return testo.size() >= 2 && testo[0] == '-' &&
         (cifra(1) || (testo[1] == '.' && cifra(2)));
}

}  // namespace

RigaDiComando leggiRigaDiComando(int argc, char** argv) {
  // The messages are the program's own, in Italian.
  opterr = 0;
  RigaDiComando riga;
  for (;;) {
    // getopt_long would take it for an unknown option.
    if (optind < argc && sembraNegativo(argomento(argv, optind))) {
      break;
    }
    // No short options. '+' stops at the first operand, which is an error
    // anyway: so `punto 1 -1 ...` is told that numbers are typed, not that
    // -1 is no option. ':' tells a missing value apart.
    const int codice =
        getopt_long(argc, argv, "+:", kTabellaGetopt.data(), nullptr);
    if (codice == -1) {
      break;
    }
    if (codice == '?' || codice == ':') {
      // getopt_long has stepped past the argument it could not take.
      riga.errore = errore(codice, argomento(argv, optind - 1));
      return riga;
    }
    riga.errore = voceDelCodice(codice).imposta(riga.opzioni, optarg);
    if (riga.errore) {
      return riga;
    }
  }
  if (optind < argc) {
    const std::string_view operando = argomento(argv, optind);
    // `--tabella tsv`: the optional value goes after '=', or it would
    // read as an operand.
    const bool formatoStaccato =
        operando == "tsv" && riga.opzioni.tabella == Formato::kAllineato;
    riga.errore =
        "argomento non previsto: " + nomeSicuroTraApici(operando) +
        (formatoStaccato ? " (il formato si scrive attaccato: --tabella=tsv)"
                         : " (i numeri si scrivono quando il programma li "
                           "chiede)");
  } else if (riga.opzioni.scheda && !riga.opzioni.tabella) {
    // The worksheet is made of the exercises of a file.
    riga.errore = "l'opzione '--scheda' va usata con '--tabella'";
  } else if (riga.opzioni.tabella && riga.opzioni.svg) {
    // FILE names the family of the exercises' pictures, beside it: after
    // /dev/null, it would be /dev/null-1, /dev/null-2 and so on.
    if (const std::optional<std::string> ostacolo =
            ostacoloAllaNumerazione(*riga.opzioni.svg)) {
      riga.errore = "con '--tabella', l'opzione '--svg' non accetta " +
                    nomeSicuroTraApici(*riga.opzioni.svg) + ", che " +
                    *ostacolo +
                    " (il disegno dell'esercizio della riga 2 va in "
                    "figura-2.svg)";
    }
  }
  return riga;
}

void scriviAiuto(std::ostream& out) {
  out << "Uso: punto [OPZIONE]...\n"
         "Chiede un punto (x, y) e tre coefficienti (a, b, c), e dice se il "
         "punto\n"
         "appartiene alla retta a·x + b·y + c = 0 e alla parabola "
         "y = a·x² + b·x + c.\n"
         "\n"
         "Opzioni:\n";
  for (const Voce& voce : kVoci) {
    std::string forma = std::string("--") + voce.nome;
    if (voce.valore != nullptr) {
      forma += voce.facoltativo ? std::string("[=") + voce.valore + "]"
                                : std::string("=") + voce.valore;
    }
    constexpr std::size_t kColonna = 18;
    forma.resize(std::max(forma.size() + 2, kColonna), ' ');
    out << "  " << forma << voce.aiuto << '\n';
  }
  out << "\n"
         "Con --tabella il programma non fa domande: legge dallo standard "
         "input un\n"
         "esercizio per riga, i cinque numeri x y a b c, e per ciascuno "
         "scrive subito\n"
         "una riga della tabella, o «errore» se non riesce a leggerlo. Un # "
         "comincia\n"
         "un commento; con =tsv i campi sono separati da tabulazioni. Con "
         "--spiega\n"
         "seguono i calcoli di ogni esercizio, con --svg=FILE il disegno di "
         "ciascuno,\n"
         "con il numero della sua riga: per la riga 2, figura.svg diventa "
         "figura-2.svg.\n"
         "\n"
         "Stato di uscita: 0 se tutto va bene, 1 se un numero non è stato "
         "letto o se\n"
         "non è stato possibile scrivere, 2 se la riga di comando è "
         "sbagliata.\n"
         "Ogni dettaglio, con gli esempi, è nel manuale: «man punto».\n";
}

void scriviVersione(std::ostream& out) {
  out << "punto " << PUNTO_VERSION << "\n"
      << "Copyright (C) 2026 gli autori di punto.\n"
         "Licenza MIT: <https://opensource.org/licenses/MIT>.\n"
         "Questo è software libero: si è liberi di modificarlo e "
         "ridistribuirlo.\n"
         "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.\n";
}

}  // namespace app
