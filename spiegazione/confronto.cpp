#include "spiegazione/confronto.h"

#include <cmath>
#include <string>

#include "curves/tolleranza.h"
#include "spiegazione/valore.h"
#include "testo/numero.h"
#include "testo/verdetto.h"

using testo::testoDelNumero;
using testo::testoDelRazionale;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// Returns the verdict as the program's answer: «non appartiene».
std::string risposta(bool appartiene) {
  return "«" + std::string(testo::verdetto(appartiene)) + "»";
}

// Returns the computer's own value, exact where its digits are few.
std::string valoreDelCalcolatore(double valore) {
  const TestoDelValore scritto = testoDelRazionale(mpq_class(valore));
  return scritto.arrotondato ? "circa " + testoDelNumero(valore)
                             : scritto.testo;
}

}  // namespace

void scriviConfronto(std::ostream& out, const Prova& prova,
                     std::string_view allaCurva, const Contesto& contesto) {
  const std::string soglia = testoDelNumero(kTolleranza);
  const bool dentro = prova.entro;
  const TestoDelValore valore = esatto(prova.digitato);
  const std::string verdetto = ": il punto " +
                               std::string(testo::verdetto(dentro)) + " " +
                               std::string(allaCurva) + ".\n";
  if (valore.arrotondato) {
    out << "In valore assoluto vale circa " << esatto(abs(prova.digitato)).testo
        << (dentro ? ", meno di " : ", più di ") << soglia << verdetto;
  } else {
    out << "|" << valore.testo << (dentro ? "| < " : "| \u2265 ") << soglia
        << verdetto;
  }
  if (dentro == prova.appartiene) {
    return;
  }
  // The dialogue's verdict is the other: say why, in three steps.
  out << "Il calcolatore, però, ";
  if (!contesto.inesatti.empty()) {
    out << "non rappresenta esattamente " << contesto.inesatti;
  }
  if (std::isfinite(prova.calcolato)) {
    out << (contesto.inesatti.empty()
                ? "arrotonda il risultato di ogni operazione: trova che "
                : ": con i suoi numeri trova che ")
        << prova.grandezza << " vale " << valoreDelCalcolatore(prova.calcolato);
  } else {
    const TestoDelValore deiDoppi = esatto(prova.deiDoppi);
    out << (contesto.inesatti.empty() ? "" : ", e ")
        << "nel calcolo supera il suo numero più grande: decide allora con il "
           "valore esatto dei suoi numeri, per i quali "
        << prova.grandezza << " vale " << (deiDoppi.arrotondato ? "circa " : "")
        << deiDoppi.testo;
  }
  out << ", e perciò il programma risponde " << risposta(prova.appartiene)
      << ".\n";
}

}  // namespace spiegazione
