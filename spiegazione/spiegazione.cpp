#include "spiegazione/spiegazione.h"

#include <string>
#include <utility>
#include <vector>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/numero.h"
#include "esercizio/soluzione.h"
#include "spiegazione/contesto.h"
#include "spiegazione/parabola.h"
#include "spiegazione/retta.h"
#include "spiegazione/righe.h"
#include "spiegazione/sistema.h"
#include "spiegazione/tangenti.h"
#include "testo/coordinate.h"

using testo::TestoDelValore;

namespace spiegazione {

namespace {

// The significant digits of the value that a typed number becomes in the
// computer, before "…".
constexpr int kCifreDelCalcolatore = 30;

// Adds which numbers are taken at the computer's values, if any.
void numeriDalDoppio(Righe& righe, const std::string& nomi) {
  if (nomi.empty()) {
    return;
  }
  Riga& frase = righe.frase();
  frase << (nomi.size() == 1 ? "Il numero " : "I numeri ");
  for (std::size_t i = 0; i < nomi.size(); ++i) {
    frase << (i == 0                 ? ""
              : i + 1 == nomi.size() ? " e "
                                     : ", ")
          << mat(std::string(1, nomi[i]));
  }
  frase << (nomi.size() == 1 ? " ha" : " hanno") << " più di "
        << mat(std::to_string(esercizio::kCifreMassime))
        << " cifre significative, o un esponente oltre "
        << mat("±" + std::to_string(esercizio::kEsponenteMassimo))
        << ": i calcoli " << (nomi.size() == 1 ? "lo usano" : "li usano")
        << " con il valore che ne legge il calcolatore.";
}

// Returns the typed number `testo`, whose exact value is `valore`, as the
// working writes it.
TestoDelValore scritto(const std::string& testo, const mpq_class& valore) {
  return testo::testoDelDigitato(testo, valore, esercizio::kCifreMassime);
}

// Returns the clause that tells which typed numbers the computer's numbers
// cannot hold, and what they become: "0.1, che diventa 0.1000…", or "i
// numeri 0.1 e 0.2, che diventano 0.1000… e 0.2000…".
Riga inesatti(const esercizio::Esercizio& esercizio,
              const esercizio::Dati& dati, const Scritti& scritti) {
  const Verifica& letti = esercizio.verifica;
  const esercizio::Testi& testi = esercizio.testi;
  struct Numero {
    const std::string& testo;
    const TestoDelValore& scritto;
    const mpq_class& esatto;
    double letto;
  };
  const std::vector<Numero> numeri = {
      {testi.x, scritti.x, dati.x, letti.punto.x},
      {testi.y, scritti.y, dati.y, letti.punto.y},
      {testi.a, scritti.a, dati.a, letti.a},
      {testi.b, scritti.b, dati.b, letti.b},
      {testi.c, scritti.c, dati.c, letti.c}};
  std::vector<std::string> digitati;
  std::vector<std::string> diventano;
  for (const Numero& numero : numeri) {
    const mpq_class letto(numero.letto);
    if (letto == numero.esatto) {
      continue;
    }
    bool ripetuto = false;
    for (const std::string& gia : digitati) {
      ripetuto = ripetuto || gia == numero.scritto.testo;
    }
    if (ripetuto) {
      continue;
    }
    const bool posizionale =
        numero.testo.find_first_of("eE") == std::string::npos;
    digitati.push_back(numero.scritto.testo);
    diventano.push_back(
        testo::testoTroncato(letto, kCifreDelCalcolatore, posizionale));
  }
  Riga clausola;
  const auto elenco = [&clausola](const std::vector<std::string>& voci) {
    for (std::size_t i = 0; i < voci.size(); ++i) {
      clausola << (i == 0                 ? ""
                   : i + 1 == voci.size() ? " e "
                                          : ", ")
               << mat(voci[i]);
    }
  };
  if (digitati.empty()) {
    return clausola;
  }
  if (digitati.size() == 1) {
    clausola << mat(digitati.front()) << ", che diventa "
             << mat(diventano.front());
    return clausola;
  }
  clausola << "i numeri ";
  elenco(digitati);
  clausola << ", che diventano ";
  elenco(diventano);
  return clausola;
}

// Returns "In conclusione: …", from the answers of `parti`: the two
// verdicts in one clause, where both curves are there, then the common
// points and the tangents.
Riga conclusione(const std::vector<Parte>& parti,
                 const esercizio::Calcoli& calcoli) {
  Riga frase;
  frase << "In conclusione: ";
  const bool retta = calcoli.retta.esiste;
  const bool parabola = calcoli.parabola.conica.has_value();
  const bool sullaRetta = calcoli.retta.entro;
  const bool sullaParabola = calcoli.parabola.entro;
  std::size_t dopo = 0;
  if (retta) {
    // With a = 0 the parabola is a second line.
    const std::string prima = parabola ? "alla retta" : "alla prima retta";
    const std::string seconda =
        parabola ? "alla parabola" : "alla seconda retta";
    frase << mat("P");
    if (sullaRetta == sullaParabola) {
      // Of two lines, "retta" is said once: né alla prima né alla seconda.
      const std::string laPrima = parabola ? prima : "alla prima";
      frase << (sullaRetta
                    ? " appartiene sia " + laPrima + " sia " + seconda
                    : " non appartiene né " + laPrima + " né " + seconda);
    } else {
      frase << (sullaRetta
                    ? " appartiene " + prima + " ma non " + seconda
                    : " non appartiene " + prima + " ma appartiene " + seconda);
    }
    dopo = 2;
  }
  for (std::size_t i = dopo; i < parti.size(); ++i) {
    const Parte& parte = parti[i];
    if (parte.quesito == Quesito::kElementi) {
      continue;
    }
    frase << (i == 0 ? "" : "; ") << parte.risposta;
  }
  frase << ".";
  return frase;
}

// Writes `riga` on a line, a formula after two spaces.
void scriviRiga(std::ostream& out, const Riga& riga) {
  if (riga.tipo == Tipo::kFormula) {
    out << "  ";
  }
  for (const Pezzo& pezzo : riga.pezzi) {
    out << pezzo.testo;
  }
  out << '\n';
}

}  // namespace

char lettera(Quesito quesito) {
  switch (quesito) {
    case Quesito::kRetta:
      return 'a';
    case Quesito::kParabola:
      return 'b';
    case Quesito::kElementi:
      return 'c';
    case Quesito::kSistema:
      return 'd';
    case Quesito::kTangenti:
      break;
  }
  return 'e';
}

std::string testoDellaRiga(const Riga& riga) {
  std::string testo;
  for (const Pezzo& pezzo : riga.pezzi) {
    testo += pezzo.testo;
  }
  return testo;
}

Svolgimento svolgi(const esercizio::Soluzione& soluzione) {
  Svolgimento svolgimento;
  Righe premessa;
  if (!soluzione.valori) {
    // No exact value is there to work with.
    premessa.frase() << "I calcoli non si possono mostrare: non tutti i "
                        "numeri sono finiti.";
    svolgimento.premessa = premessa.prendi();
    return svolgimento;
  }
  const esercizio::Esercizio& esercizio = soluzione.esercizio;
  const esercizio::Valori& valori = *soluzione.valori;
  const esercizio::Dati& dati = valori.digitati;
  const esercizio::Calcoli& calcoli = valori.calcoli;
  const esercizio::Testi& testi = esercizio.testi;
  const Scritti scritti{scritto(testi.x, dati.x), scritto(testi.y, dati.y),
                        scritto(testi.a, dati.a), scritto(testi.b, dati.b),
                        scritto(testi.c, dati.c)};
  // Where every number typed is an integer, every value is written as an
  // integer, a fraction or a surd, as a textbook does.
  const Contesto contesto{esercizio.verifica,
                          dati,
                          calcoli,
                          valori.doppi,
                          scritti,
                          testo::notazioneDi(dati),
                          inesatti(esercizio, dati, scritti)};
  numeriDalDoppio(premessa, valori.dalDoppio);
  svolgimento.premessa = premessa.prendi();
  std::vector<Parte>& parti = svolgimento.parti;
  parti.push_back(parteDellaRetta(contesto));
  for (Parte& parte : partiDellaParabola(contesto)) {
    parti.push_back(std::move(parte));
  }
  parti.push_back(parteDelSistema(contesto));
  if (calcoli.tangenti) {
    parti.push_back(parteDelleTangenti(contesto));
  }
  svolgimento.conclusione = conclusione(parti, calcoli);
  return svolgimento;
}

void scriviSvolgimento(std::ostream& out, const Svolgimento& svolgimento) {
  out << '\n';
  for (const Riga& riga : svolgimento.premessa) {
    scriviRiga(out, riga);
  }
  bool prima = true;
  for (const Parte& parte : svolgimento.parti) {
    // The parabola's elements go on under the parabola's heading.
    if (parte.quesito != Quesito::kElementi) {
      if (!prima) {
        out << '\n';
      }
      scriviRiga(out, parte.titolo);
    }
    prima = false;
    for (const Riga& riga : parte.righe) {
      scriviRiga(out, riga);
    }
  }
  if (!svolgimento.conclusione.pezzi.empty()) {
    out << '\n';
    scriviRiga(out, svolgimento.conclusione);
  }
}

void scriviSpiegazione(std::ostream& out,
                       const esercizio::Soluzione& soluzione) {
  scriviSvolgimento(out, svolgi(soluzione));
}

}  // namespace spiegazione
