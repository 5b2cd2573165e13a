#include "spiegazione/confronto.h"

#include <cmath>
#include <string>

#include "curves/residuo_esatto.h"
#include "curves/tolleranza.h"
#include "spiegazione/valore.h"
#include "testo/numero.h"
#include "testo/razionale.h"

using testo::testoDelNumero;
using testo::testoDelRazionale;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Returns "|nome| = valore < 10⁻⁶", or with ≥ when `dentro` is false.
std::string disuguaglianza(std::string_view nome, const TestoDelValore& valore,
                           bool dentro) {
  return "|" + std::string(nome) + "| " + uguale(valore) +
         (dentro ? " < " : " \u2265 ") + testoDelNumero(kTolleranza);
}

}  // namespace

void scriviConfronto(std::ostream& out, const Residuo& residuo, bool appartiene,
                     std::string_view allaCurva) {
  const std::string_view nome = residuo.nome;
  const mpq_class& esatto = residuo.digitato;
  const double calcolato = residuo.calcolato;
  // The tolerance is applied to the double, unless an overflow left none:
  // then the exact value of the doubles decides.
  const bool finito = std::isfinite(calcolato);
  if (!finito) {
    out << "In double il calcolo dà "
        << (std::isnan(calcolato) ? "un valore indefinito (NaN)"
                                  : "un valore infinito")
        << ", perché un prodotto supera il più grande double: decide il "
           "valore esatto";
    if (residuo.deiDoppi != esatto) {
      out << " dei double letti, " << nome << ' '
          << uguale(testoDelRazionale(residuo.deiDoppi));
    }
    out << ".\n";
  } else if (const mpq_class scarto(mpq_class(calcolato) - esatto);
             sgn(scarto) != 0) {
    const std::string doppio = testoDelNumero(calcolato);
    out << "In double il calcolo dà " << doppio;
    // Where the digits shown are the same, the gap lies beyond them.
    constexpr int kCifreDelloScarto = 2;
    const double distacco = std::fabs(scarto.get_d());
    if (doppio == testoDelRazionale(esatto).testo && distacco > 0.0) {
      out << ", che differisce dal valore esatto di circa "
          << testoDelNumero(distacco, kCifreDelloScarto);
    }
    out << ", per l'arrotondamento.\n";
  } else if (testoDelRazionale(esatto).arrotondato) {
    // Rounded above, yet written below as the double it is.
    out << "Il valore esatto è il double che si scrive "
        << testoDelNumero(calcolato) << ".\n";
  }
  const TestoDelValore deciso = finito
                                    ? letto(std::fabs(calcolato))
                                    : testoDelRazionale(abs(residuo.deiDoppi));
  out << disuguaglianza(nome, deciso, appartiene) << ": il punto "
      << (appartiene ? "appartiene " : "non appartiene ") << allaCurva << ".\n";

  const bool esattoDentro = minoreInModulo(esatto, kTolleranza);
  if (esattoDentro != appartiene) {
    out << "Il valore esatto darebbe l'esito opposto: "
        << disuguaglianza(nome, testoDelRazionale(abs(esatto)), esattoDentro)
        << ", e il punto "
        << (esattoDentro ? "apparterrebbe " : "non apparterrebbe ") << allaCurva
        << ".\n";
  }
}

}  // namespace spiegazione
