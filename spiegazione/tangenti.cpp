#include "spiegazione/tangenti.h"

#include <gmpxx.h>

#include <string>
#include <vector>

#include "spiegazione/confronto.h"
#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"

using testo::differenza;
using testo::equazioneDiSecondoGrado;

namespace spiegazione {

namespace {

// Returns the tangent's equation, y = mx + q, with an irrational m in
// parentheses before x: "y = (2 − 2√2)x − 3 + 2√2".
std::string equazioneDellaTangente(const esercizio::Tangente& tangente) {
  if (esercizio::eRazionale(tangente.m) && esercizio::eRazionale(tangente.q)) {
    return rettaEsplicita(tangente.m.p, tangente.q.p);
  }
  return testo::equazioneEsplicita(testoDelRadicale(tangente.m),
                                   testoDelRadicale(tangente.q));
}

}  // namespace

void spiegaLeTangenti(std::ostream& out, const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const Scritti& scritti = contesto.scritti;
  const esercizio::Tangenti& tangenti = *contesto.calcoli.tangenti;
  const esercizio::SecondoGrado& condizione = tangenti.condizione;

  out << "Le tangenti da P\nLe rette per P non parallele all'asse y hanno "
         "equazione y − y₀ = m(x − x₀):\n  "
      << differenza("y", scritti.y) << " = m";
  const std::string x = differenza("x", scritti.x);
  out << (sgn(dati.x) == 0 ? x : "(" + x + ")") << '\n';
  out << "Sostituendo nell'equazione della parabola si ottiene "
         "ax² + (b − m)x + c + mx₀ − y₀ = 0, e la retta è tangente quando il "
         "discriminante di questa equazione è nullo, "
         "(b − m)² − 4a(c + mx₀ − y₀) = 0, cioè\n  "
      << equazioneDiSecondoGrado(condizione.a, condizione.b, condizione.c, "m")
             .testo
      << "\nIl suo discriminante è\n";
  scriviDiscriminante(out, condizione, false);
  const std::vector<esercizio::Tangente>& tutte = tangenti.tangenti;
  const int segno = sgn(condizione.delta);
  // Within the tolerance, P was found on the parabola: it is near it only.
  const char* quasiSopra = segno != 0 && contesto.calcoli.parabola.entro
                               ? ", anche se le appartiene entro la tolleranza,"
                               : "";
  if (segno < 0) {
    out << "Poiché Δ < 0, P è interno alla parabola" << quasiSopra
        << " e da P non si conduce alcuna tangente.\n";
    return;
  }
  if (segno == 0) {
    const esercizio::Tangente& tangente = tutte.front();
    out << "Poiché Δ = 0, P appartiene alla parabola e la tangente è una "
           "sola, la tangente in P: m "
        << uguale(testoDelRadicale(tangente.m)) << ", e la sua equazione è\n  "
        << equazioneDellaTangente(tangente)
        << "\nLa tangente tocca la parabola "
        << "nel punto P stesso.\n";
    return;
  }
  out << "Poiché Δ > 0, P è esterno alla parabola" << quasiSopra
      << " e le tangenti sono due:\n";
  scriviSoluzioni(out, condizione, "m");
  const char* pedice = "₁";
  for (const esercizio::Tangente& tangente : tutte) {
    out << "La tangente t" << pedice << " ha equazione\n  "
        << equazioneDellaTangente(tangente)
        << "\ne tocca la parabola nel punto "
        << puntoDiNome(std::string("T") + pedice, testoDelRadicale(tangente.x),
                       testoDelRadicale(tangente.y))
        << ".\n";
    pedice = "₂";
  }
}

}  // namespace spiegazione
