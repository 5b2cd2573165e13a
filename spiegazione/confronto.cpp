#include "spiegazione/confronto.h"

#include <cmath>
#include <string>

#include "curves/tolleranza.h"
#include "spiegazione/righe.h"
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
Riga valoreDelCalcolatore(double valore) {
  const TestoDelValore scritto = testoDelRazionale(mpq_class(valore));
  Riga riga;
  if (scritto.arrotondato) {
    riga << "circa " << mat(testoDelNumero(valore));
  } else {
    riga << mat(scritto.testo);
  }
  return riga;
}

}  // namespace

std::vector<Riga> confronto(const Prova& prova, std::string_view allaCurva,
                            const Contesto& contesto) {
  const int cifre = contesto.cifre;
  Righe righe;
  const std::string soglia = testoDelNumero(kTolleranza);
  const bool dentro = prova.entro;
  // Rounded, the value has the digits that tell it from the tolerance.
  const mpq_class& tolleranza = contesto.calcoli.tolleranza;
  // Rounded, the value is told by its absolute value alone.
  const TestoDelValore modulo =
      distinto(abs(prova.digitato), tolleranza, cifre);
  // The comparison is the reason, the verdict its consequence.
  const std::string verdetto = ", il punto " +
                               std::string(testo::verdetto(dentro)) + " " +
                               std::string(allaCurva) + ".";
  if (modulo.arrotondato) {
    righe.frase() << "Poiché il suo valore assoluto è circa "
                  << mat(modulo.testo) << (dentro ? ", meno di " : ", più di ")
                  << mat(soglia) << verdetto;
  } else {
    const TestoDelValore valore = esatto(prova.digitato, cifre);
    righe.frase() << "Poiché "
                  << mat("|" + valore.testo + (dentro ? "| < " : "| \u2265 ") +
                         soglia)
                  << verdetto;
  }
  if (dentro == prova.appartiene) {
    return righe.prendi();
  }
  // The dialogue's verdict is the other: say why, in three steps.
  Riga& perche = righe.frase();
  perche << "Il calcolatore, però, ";
  if (!contesto.inesatti.pezzi.empty()) {
    perche << "non rappresenta esattamente " << contesto.inesatti;
  }
  if (std::isfinite(prova.calcolato)) {
    perche << (contesto.inesatti.pezzi.empty()
                   ? "arrotonda il risultato di ogni operazione: trova che "
                   : ": con i suoi numeri trova che ")
           << prova.grandezza << " vale "
           << valoreDelCalcolatore(prova.calcolato);
  } else {
    const TestoDelValore deiDoppi = esatto(prova.deiDoppi, cifre);
    perche << (contesto.inesatti.pezzi.empty() ? "" : ", e ")
           << "nel calcolo supera il suo numero più grande: decide allora con "
              "il valore esatto dei suoi numeri, per i quali "
           << prova.grandezza << " vale "
           << (deiDoppi.arrotondato ? "circa " : "") << mat(deiDoppi.testo);
  }
  perche << ", e perciò il programma risponde " << risposta(prova.appartiene)
         << ".";
  return righe.prendi();
}

}  // namespace spiegazione
