#include "spiegazione/retta.h"

#include <cmath>
#include <optional>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"
#include "curves/tolleranza.h"
#include "piano/perpendicolare.h"
#include "spiegazione/confronto.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"

namespace {

// Writes y = m·x + q when b ≠ 0, or x = k when b = 0.
void scriviFormaEsplicita(std::ostream& out, double a, double b, double c) {
  if (b == 0.0) {
    const double k = -(c / a);
    const bool esatto =
        std::isfinite(k) && mpq_class(a) * mpq_class(k) + mpq_class(c) == 0;
    out << "Poiché b = 0, la retta è parallela all'asse y: x = k, con k = "
           "−c/a ";
    if (std::isfinite(k)) {
      out << uguale(calcolato(k, esatto)) << ".\n";
    } else {
      out << "oltre il più grande double.\n";
    }
    return;
  }
  const double m = -(a / b);
  const double q = -(c / b);
  if (!std::isfinite(m) || !std::isfinite(q)) {
    out << "Poiché b ≠ 0, la retta si scrive y = m·x + q, con m = −a/b e "
           "q = −c/b, ma uno dei due è oltre il più grande double.\n";
    return;
  }
  const bool mEsatto = mpq_class(b) * mpq_class(m) + mpq_class(a) == 0;
  const bool qEsatto = mpq_class(b) * mpq_class(q) + mpq_class(c) == 0;
  const TestoDelValore pendenza = calcolato(m, mEsatto);
  const TestoDelValore termine = calcolato(q, qEsatto);
  out << "Poiché b ≠ 0, la retta si scrive y = m·x + q, con m = −a/b "
      << uguale(pendenza) << " e q = −c/b " << uguale(termine);
  if (!pendenza.arrotondato && !termine.arrotondato) {
    // Exact, so a double holds each: the equation as the legend writes it.
    out << ": " << equazioneDellaParabola(0, m, q);
  }
  out << ".\n";
}

// Writes the distance |a·x + b·y + c| / √(a² + b²) and the foot H.
void scriviDistanza(std::ostream& out, const Esercizio& esercizio,
                    const mpq_class& residuo) {
  const Punto p = esercizio.punto;
  const mpq_class a(esercizio.a);
  const mpq_class b(esercizio.b);
  const mpq_class normaQuadra = a * a + b * b;
  const piano::Punto punto{p.x, p.y};

  const std::optional<double> distanza =
      piano::distanzaDallaRetta(punto, esercizio.a, esercizio.b, esercizio.c);
  out << "La distanza di P dalla retta è |a·x + b·y + c| / √(a² + b²) = |r| / "
      << radice(testoDelRazionale(normaQuadra)) << ' ';
  if (distanza) {
    const mpq_class d(*distanza);
    out << uguale(
               calcolato(*distanza, d * d * normaQuadra == residuo * residuo))
        << ".\n";
  } else {
    out << "oltre il più grande double.\n";
  }

  const std::optional<piano::Punto> piede = piano::piedeDellaPerpendicolare(
      punto, esercizio.a, esercizio.b, esercizio.c);
  if (!piede) {
    out << "Il piede della perpendicolare condotta da P alla retta ha "
           "coordinate oltre il più grande double.\n";
    return;
  }
  // H is on the line, and P − H is along the normal (a, b).
  const mpq_class hx(piede->x);
  const mpq_class hy(piede->y);
  const bool esatto = a * hx + b * hy + mpq_class(esercizio.c) == 0 &&
                      (mpq_class(p.x) - hx) * b == (mpq_class(p.y) - hy) * a;
  out << "Il piede della perpendicolare condotta da P alla retta è "
      << puntoDiNome("H", calcolato(piede->x, esatto),
                     calcolato(piede->y, esatto))
      << ".\n";
}

}  // namespace

void spiegaLaRetta(std::ostream& out, const Esercizio& esercizio) {
  const Punto p = esercizio.punto;
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const bool nessunaRetta = a == 0.0 && b == 0.0;

  out << "La retta " << equazioneDellaRetta(a, b, c) << '\n';
  if (nessunaRetta) {
    out << "Non è una retta, perché " << motivoSenzaRetta(c) << ".\n";
  }
  out << "Il punto " << puntoDiNome("P", letto(p.x), letto(p.y))
      << " sta sulla retta se a·x + b·y + c vale 0, a meno di "
      << testoDelNumero(kTolleranza) << ". Sostituiamo le sue coordinate:\n";
  // Finite numbers, so the exact residual is there.
  const mpq_class residuo = residuoEsattoDellaRetta(a, b, c, p).value();
  out << "  r = " << fattore(a) << "·" << fattore(p.x) << " + " << fattore(b)
      << "·" << fattore(p.y) << " + " << fattore(c) << ' '
      << uguale(testoDelRazionale(residuo)) << '\n';
  scriviConfronto(out, "r", residuo, residuoDellaRetta(a, b, c, p),
                  esercizio.sullaRetta, "alla retta");
  if (nessunaRetta) {
    return;
  }
  scriviFormaEsplicita(out, a, b, c);
  scriviDistanza(out, esercizio, residuo);
}
