#include "spiegazione/spiegazione.h"

#include <string>
#include <vector>

#include "esercizio/calcoli.h"
#include "esercizio/dati.h"
#include "esercizio/numero.h"
#include "esercizio/soluzione.h"
#include "spiegazione/contesto.h"
#include "spiegazione/parabola.h"
#include "spiegazione/retta.h"
#include "spiegazione/sistema.h"
#include "spiegazione/tangenti.h"

using testo::TestoDelValore;

namespace spiegazione {

namespace {

// The significant digits of the value that a typed number becomes in the
// computer, before "…".
constexpr int kCifreDelCalcolatore = 30;

// Writes which numbers are taken at the computer's values, if any.
void scriviNumeriDalDoppio(std::ostream& out, const std::string& nomi) {
  if (nomi.empty()) {
    return;
  }
  out << (nomi.size() == 1 ? "Il numero " : "I numeri ");
  for (std::size_t i = 0; i < nomi.size(); ++i) {
    out << (i == 0 ? "" : i + 1 == nomi.size() ? " e " : ", ") << nomi[i];
  }
  out << (nomi.size() == 1 ? " ha" : " hanno") << " più di "
      << esercizio::kCifreMassime
      << " cifre significative, o un esponente oltre ±"
      << esercizio::kEsponenteMassimo << ": i calcoli "
      << (nomi.size() == 1 ? "lo usano" : "li usano")
      << " con il valore che ne legge il calcolatore.\n";
}

// Returns the typed number `testo`, whose exact value is `valore`, as the
// working writes it.
TestoDelValore scritto(const std::string& testo, const mpq_class& valore) {
  return testo::testoDelDigitato(testo, valore, esercizio::kCifreMassime);
}

// Returns the clause that tells which typed numbers the computer's numbers
// cannot hold, and what they become: "0.1, che diventa 0.1000…", or "i
// numeri 0.1 e 0.2, che diventano 0.1000… e 0.2000…".
std::string inesatti(const esercizio::Esercizio& esercizio,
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
  const auto elenco = [](const std::vector<std::string>& voci) {
    std::string testo;
    for (std::size_t i = 0; i < voci.size(); ++i) {
      testo += (i == 0 ? "" : i + 1 == voci.size() ? " e " : ", ") + voci[i];
    }
    return testo;
  };
  if (digitati.empty()) {
    return "";
  }
  if (digitati.size() == 1) {
    return digitati.front() + ", che diventa " + diventano.front();
  }
  return "i numeri " + elenco(digitati) + ", che diventano " +
         elenco(diventano);
}

}  // namespace

void scriviSpiegazione(std::ostream& out,
                       const esercizio::Soluzione& soluzione) {
  if (!soluzione.valori) {
    // No exact value is there to work with.
    out << "\nI calcoli non si possono mostrare: non tutti i numeri sono "
           "finiti.\n";
    return;
  }
  const esercizio::Esercizio& esercizio = soluzione.esercizio;
  const esercizio::Valori& valori = *soluzione.valori;
  const esercizio::Dati& dati = valori.digitati;
  const esercizio::Calcoli& calcoli = valori.calcoli;
  const esercizio::Testi& testi = esercizio.testi;
  const Scritti scritti{scritto(testi.x, dati.x), scritto(testi.y, dati.y),
                        scritto(testi.a, dati.a), scritto(testi.b, dati.b),
                        scritto(testi.c, dati.c)};
  const Contesto contesto{
      esercizio.verifica, dati,    calcoli,
      valori.doppi,       scritti, inesatti(esercizio, dati, scritti)};
  out << '\n';
  scriviNumeriDalDoppio(out, valori.dalDoppio);
  spiegaLaRetta(out, contesto);
  out << '\n';
  spiegaLaParabola(out, contesto);
  out << '\n';
  spiegaIlSistema(out, contesto);
  if (calcoli.tangenti) {
    out << '\n';
    spiegaLeTangenti(out, contesto);
  }
}

}  // namespace spiegazione
