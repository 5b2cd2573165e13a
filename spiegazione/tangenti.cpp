#include "spiegazione/tangenti.h"

#include <gmpxx.h>

#include <string>
#include <vector>

#include "spiegazione/righe.h"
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

Parte parteDelleTangenti(const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const Scritti& scritti = contesto.scritti;
  const esercizio::Tangenti& tangenti = *contesto.calcoli.tangenti;
  const esercizio::SecondoGrado& condizione = tangenti.condizione;
  Parte parte;
  parte.quesito = Quesito::kTangenti;
  parte.titolo << "Le tangenti da " << mat("P");
  Righe righe;

  righe.frase() << "Le rette per " << mat("P")
                << " non parallele all'asse y hanno equazione "
                << mat("y − y₀ = m(x − x₀)") << ":";
  const std::string x = differenza("x", scritti.x);
  righe.formula() << mat(differenza("y", scritti.y) + " = m" +
                         (sgn(dati.x) == 0 ? x : "(" + x + ")"));
  righe.frase() << "Sostituendo nell'equazione della parabola si ottiene "
                << mat("ax² + (b − m)x + c + mx₀ − y₀ = 0")
                << ", e la retta è tangente quando il discriminante di questa "
                   "equazione è nullo, "
                << mat("(b − m)² − 4a(c + mx₀ − y₀) = 0") << ", cioè";
  righe.formula() << mat(
      equazioneDiSecondoGrado(condizione.a, condizione.b, condizione.c, "m")
          .testo);
  righe.frase() << "Il suo discriminante è";
  righe.aggiungi(discriminante(condizione, false));
  const std::vector<esercizio::Tangente>& tutte = tangenti.tangenti;
  const int segno = sgn(condizione.delta);
  // Within the tolerance, P was found on the parabola: it is near it only.
  const char* quasiSopra = segno != 0 && contesto.calcoli.parabola.entro
                               ? ", anche se le appartiene entro la tolleranza,"
                               : "";
  if (segno < 0) {
    righe.frase() << "Poiché " << mat("Δ < 0") << ", " << mat("P")
                  << " è interno alla parabola" << quasiSopra << " e da "
                  << mat("P") << " non si conduce alcuna tangente.";
    parte.risposta << "da " << mat("P")
                   << " non si conducono tangenti alla parabola";
    parte.righe = righe.prendi();
    return parte;
  }
  if (segno == 0) {
    const esercizio::Tangente& tangente = tutte.front();
    righe.frase() << "Poiché " << mat("Δ = 0") << ", " << mat("P")
                  << " appartiene alla parabola e la tangente è una sola, la "
                     "tangente in "
                  << mat("P") << ": "
                  << mat("m " + uguale(testoDelRadicale(tangente.m)))
                  << ", e la sua equazione è";
    righe.formula() << mat(equazioneDellaTangente(tangente));
    righe.frase() << "La tangente tocca la parabola nel punto " << mat("P")
                  << " stesso.";
    parte.risposta << "la tangente in " << mat("P") << " è "
                   << mat(equazioneDellaTangente(tangente));
    parte.righe = righe.prendi();
    return parte;
  }
  righe.frase() << "Poiché " << mat("Δ > 0") << ", " << mat("P")
                << " è esterno alla parabola" << quasiSopra
                << " e le tangenti sono due:";
  righe.aggiungi(soluzioni(condizione, "m"));
  parte.risposta << "da " << mat("P") << " si conducono due tangenti, ";
  const char* pedice = "₁";
  for (const esercizio::Tangente& tangente : tutte) {
    const std::string nome = std::string("t") + pedice;
    righe.frase() << "La tangente " << mat(nome) << " ha equazione";
    righe.formula() << mat(equazioneDellaTangente(tangente));
    const std::string contatto =
        puntoDiNome(std::string("T") + pedice, testoDelRadicale(tangente.x),
                    testoDelRadicale(tangente.y));
    righe.frase() << "e tocca la parabola nel punto " << mat(contatto) << ".";
    parte.risposta << (pedice == std::string("₁") ? "" : " e ")
                   << mat(nome + ": " + equazioneDellaTangente(tangente))
                   << " in " << mat(contatto);
    pedice = "₂";
  }
  parte.righe = righe.prendi();
  return parte;
}

}  // namespace spiegazione
