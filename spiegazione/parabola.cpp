#include "spiegazione/parabola.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"
#include "curves/tolleranza.h"
#include "piano/piu_vicino.h"
#include "piano/radici.h"
#include "spiegazione/confronto.h"
#include "spiegazione/perpendicolare.h"
#include "spiegazione/piu_vicino.h"
#include "spiegazione/radice_razionale.h"
#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/razionale.h"
#include "testo/reale.h"

namespace {

// The parabola's coefficients, exactly.
struct Coefficienti {
  mpq_class a;
  mpq_class b;
  mpq_class c;
};

// Returns a·x² + b·x + c.
mpq_class valoreIn(const Coefficienti& esatti, const mpq_class& x) {
  return (esatti.a * x + esatti.b) * x + esatti.c;
}

// Returns the slope 2·a·x + b.
mpq_class pendenzaIn(const Coefficienti& esatti, const mpq_class& x) {
  return 2 * esatti.a * x + esatti.b;
}

// Writes the distance of P from the line y = b·x + c, the parabola with
// a = 0, and the foot N of the perpendicular, exactly: the line is
// b·x − y + c = 0, where the residual of P is −s.
void scriviPiuViciniDellaRetta(std::ostream& out, const Verifica& esercizio,
                               const Coefficienti& esatti,
                               const mpq_class& scarto) {
  const mpq_class residuo = -scarto;
  const mpq_class meno(-1);
  out << "La distanza di P dalla parabola è d "
      << uguale(distanzaDallaRetta(residuo, esatti.b, meno)) << ".\n";
  const Piede piede =
      piedeDellaPerpendicolare(esercizio.punto, residuo, esatti.b, meno);
  out << "Il punto della parabola più vicino a P è "
      << puntoDiNome("N", testoDelRazionale(piede.x),
                     testoDelRazionale(piede.y))
      << ".\n";
}

// A nearest point and its distance, as text.
struct Vicino {
  TestoDelValore x;
  TestoDelValore y;
  TestoDelValore distanza;
};

// Returns the distance from P to (x, a·x² + b·x + c), to the working's
// precision.
mpf_class distanzaDa(const Verifica& esercizio, const Coefficienti& esatti,
                     const mpq_class& x) {
  const mpq_class versoX = mpq_class(esercizio.punto.x) - x;
  const mpq_class versoY = mpq_class(esercizio.punto.y) - valoreIn(esatti, x);
  return {sqrt(mpf_class(versoX * versoX + versoY * versoY, kBitDelleRadici)),
          kBitDelleRadici};
}

// Returns the abscissas where Newton's method starts for a nearest point
// when the doubles cannot find one, their vertex or a term overflowing:
// P's own, and where the parabola is at P's height, from which a steep
// parabola is reached at once.
std::vector<double> inizi(const Verifica& esercizio) {
  std::vector<double> risultato{esercizio.punto.x};
  const piano::Radici altezza =
      piano::radici(esercizio.a, esercizio.b, esercizio.c - esercizio.punto.y);
  risultato.insert(risultato.end(), altezza.valori.begin(),
                   altezza.valori.end());
  return risultato;
}

// Writes the distance of P from the parabola and its nearest points, for
// a ≠ 0.
void scriviPiuVicini(std::ostream& out, const Verifica& esercizio,
                     const Coefficienti& esatti) {
  const piano::Punto punto{esercizio.punto.x, esercizio.punto.y};
  const std::vector<piano::Punto> vicini = piano::puntiPiuViciniDellaParabola(
      punto, esercizio.a, esercizio.b, esercizio.c);
  const mpq_class px(punto.x);
  const mpq_class py(punto.y);
  const auto affinato = [&](const PiuVicino& n) {
    return Vicino{testoDelReale(n.x, kCifreCalcolate),
                  testoDelReale(n.y, kCifreCalcolate),
                  testoDelReale(n.distanza, kCifreCalcolate)};
  };
  if (vicini.empty()) {
    // The best of the points Newton's method reaches from a few starts.
    std::optional<PiuVicino> migliore;
    for (const double inizio : inizi(esercizio)) {
      PiuVicino n = affinaIlPiuVicino(esercizio.punto, esatti.a, esatti.b,
                                      esatti.c, inizio);
      if (!migliore || n.distanza < migliore->distanza) {
        migliore = std::move(n);
      }
    }
    const Vicino testi = affinato(*migliore);
    out << "La distanza di P dalla parabola è d " << uguale(testi.distanza)
        << ".\n"
        << "Il punto della parabola più vicino a P è "
        << puntoDiNome("N", testi.x, testi.y) << ".\n";
    return;
  }
  // A point N of the parabola is nearest to P where P − N is normal to the
  // curve: (px − xDiN) + (py − yDiN)·(2a·xDiN + b) = 0. Where the doubles
  // have found it exactly, its distance is the root of a rational;
  // otherwise N is refined far beyond them.
  const auto vicino = [&](piano::Punto n) {
    const mpq_class xDiN(n.x);
    const mpq_class yDiN(n.y);
    if (yDiN == valoreIn(esatti, xDiN) &&
        (px - xDiN) + (py - yDiN) * pendenzaIn(esatti, xDiN) == 0) {
      const mpq_class quadrato =
          (px - xDiN) * (px - xDiN) + (py - yDiN) * (py - yDiN);
      const std::optional<mpq_class> radice = radiceRazionale(quadrato);
      return Vicino{
          calcolato(n.x, true), calcolato(n.y, true),
          radice ? testoDelRazionale(*radice)
                 : testoDelReale(sqrt(mpf_class(quadrato, kBitDelleRadici)),
                                 kCifreCalcolate)};
    }
    const PiuVicino raffinato =
        affinaIlPiuVicino(esercizio.punto, esatti.a, esatti.b, esatti.c, n.x);
    // Newton's method could have gone to another foot of a normal, which is
    // farther than the point of the curve it started from.
    constexpr double kMargine = 1.01;
    if (raffinato.distanza <= distanzaDa(esercizio, esatti, xDiN) * kMargine) {
      return affinato(raffinato);
    }
    const mpf_class daN = distanzaDa(esercizio, esatti, xDiN);
    return Vicino{
        calcolato(n.x, false),
        testoDelReale(mpf_class(valoreIn(esatti, xDiN), kBitDelleRadici),
                      kCifreCalcolate),
        testoDelReale(daN, kCifreCalcolate)};
  };
  const Vicino primo = vicino(vicini.front());
  out << "La distanza di P dalla parabola è d " << uguale(primo.distanza)
      << ".\n";
  const auto nome = [&](piano::Punto n, const char* lettera) {
    const Vicino testi = vicino(n);
    return puntoDiNome(lettera, testi.x, testi.y);
  };
  if (vicini.size() == 1) {
    out << "Il punto della parabola più vicino a P è "
        << nome(vicini.front(), "N") << ".\n";
  } else {
    out << "I punti della parabola più vicini a P sono due, simmetrici "
           "rispetto all'asse: "
        << nome(vicini.front(), "N₁") << " e " << nome(vicini.back(), "N₂")
        << ".\n";
  }
}

// Writes the vertex, the axis, the focus and the directrix, for a ≠ 0:
// V(−b/(2a), c − b²/(4a)), and F and the directrix y = k a distance of
// 1/(4a) above and below V along the axis.
void scriviVerticeEFuoco(std::ostream& out, const Coefficienti& esatti) {
  const mpq_class asse = -esatti.b / (2 * esatti.a);
  const mpq_class yv = valoreIn(esatti, asse);
  const mpq_class focale = 1 / (4 * esatti.a);
  const TestoDelValore testoAsse = testoDelRazionale(asse);
  out << "Il vertice è " << puntoDiNome("V", testoAsse, testoDelRazionale(yv))
      << ", e l'asse di simmetria è la retta x " << uguale(testoAsse) << ".\n";
  out << "Il fuoco è "
      << puntoDiNome("F", testoAsse, testoDelRazionale(yv + focale))
      << ", e la direttrice è la retta y "
      << uguale(testoDelRazionale(yv - focale)) << ".\n";
}

// Returns the text of a real root.
TestoDelValore testoDellaRadice(const mpf_class& radice) {
  return testoDelReale(radice, kCifreCalcolate);
}

// Writes the discriminant b² − 4ac and the real roots, for a ≠ 0.
void scriviRadici(std::ostream& out, const Verifica& esercizio,
                  const Coefficienti& esatti) {
  const SecondoGrado soluzione = risolvi(esatti.a, esatti.b, esatti.c);
  out << "Il discriminante è\n  Δ = b² − 4·a·c = " << base(esercizio.b)
      << "² − 4·" << fattore(esercizio.a) << "·" << fattore(esercizio.c) << ' '
      << uguale(testoDelRazionale(soluzione.delta));
  const int segno = sgn(soluzione.delta);
  if (segno < 0) {
    out << "\nΔ < 0: nessuna radice reale, la parabola non incontra l'asse "
           "x.\n";
    return;
  }
  if (segno == 0) {
    out << "\nΔ = 0: una radice reale doppia, x "
        << uguale(testoDelRazionale(soluzione.razionali.front()))
        << ", e la parabola è tangente all'asse x.\n";
    return;
  }
  out << "\nΔ > 0: due radici reali, x₁ ";
  if (soluzione.razionali.empty()) {
    out << uguale(testoDellaRadice(soluzione.irrazionali.front())) << " e x₂ "
        << uguale(testoDellaRadice(soluzione.irrazionali.back()));
  } else {
    out << uguale(testoDelRazionale(soluzione.razionali.front())) << " e x₂ "
        << uguale(testoDelRazionale(soluzione.razionali.back()));
  }
  out << ", dove la parabola incontra l'asse x.\n";
}

}  // namespace

void spiegaLaParabola(std::ostream& out, const Verifica& esercizio) {
  const Punto p = esercizio.punto;
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const Coefficienti esatti{mpq_class(a), mpq_class(b), mpq_class(c)};

  out << "La parabola " << equazioneDellaParabola(a, b, c) << '\n';
  if (a == 0.0) {
    out << "Con a = 0 non è una vera parabola, ma la retta "
        << equazioneDellaParabola(a, b, c) << ".\n";
  }
  out << "Il punto " << puntoDiNome("P", letto(p.x), letto(p.y))
      << " sta sulla parabola se la sua ordinata è a·x² + b·x + c, a meno di "
      << testoDelNumero(kTolleranza) << ".\nSostituiamo la sua ascissa:\n";
  const mpq_class valore = valoreIn(esatti, mpq_class(p.x));
  const TestoDelValore f = testoDelRazionale(valore);
  out << "  f = " << fattore(a) << "·" << base(p.x) << "² + " << fattore(b)
      << "·" << fattore(p.x) << " + " << fattore(c) << ' ' << uguale(f) << '\n';
  // Finite numbers, so the exact deviation is there.
  const mpq_class scarto = scartoEsattoDallaParabola(a, b, c, p).value();
  out << "Lo scarto dall'ordinata di P è s = y − f";
  if (!f.arrotondato) {
    out << " = " << testoDelNumero(p.y) << " − " << fattore(f);
  }
  out << ' ' << uguale(testoDelRazionale(scarto)) << ".\n";
  scriviConfronto(out, "s", scarto, scartoDallaParabola(a, b, c, p),
                  esercizio.sullaParabola, "alla parabola");
  if (a == 0.0) {
    scriviPiuViciniDellaRetta(out, esercizio, esatti, scarto);
    return;
  }
  scriviPiuVicini(out, esercizio, esatti);
  scriviVerticeEFuoco(out, esatti);
  scriviRadici(out, esercizio, esatti);
}
