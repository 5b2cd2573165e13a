#include "spiegazione/parabola.h"

#include <cmath>
#include <optional>
#include <vector>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"
#include "curves/tolleranza.h"
#include "piano/fuoco.h"
#include "piano/piu_vicino.h"
#include "piano/radici.h"
#include "piano/vertice.h"
#include "spiegazione/confronto.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"

namespace {

// The parabola's coefficients, exactly.
struct Coefficienti {
  mpq_class a;
  mpq_class b;
  mpq_class c;

  // Returns a·x² + b·x + c.
  [[nodiscard]] mpq_class valore(const mpq_class& x) const {
    return (a * x + b) * x + c;
  }
  // Returns the slope 2·a·x + b.
  [[nodiscard]] mpq_class pendenza(const mpq_class& x) const {
    return 2 * a * x + b;
  }
};

// Writes the distance of P from the parabola and its nearest points.
void scriviPiuVicini(std::ostream& out, const Esercizio& esercizio,
                     const Coefficienti& k) {
  const piano::Punto punto{esercizio.punto.x, esercizio.punto.y};
  const std::vector<piano::Punto> vicini = piano::puntiPiuViciniDellaParabola(
      punto, esercizio.a, esercizio.b, esercizio.c);
  const std::optional<double> distanza = piano::distanzaDallaParabola(
      punto, esercizio.a, esercizio.b, esercizio.c);
  if (vicini.empty() || !distanza) {
    out << "La distanza di P dalla parabola e il punto più vicino a P sono "
           "oltre il più grande double.\n";
    return;
  }
  const mpq_class px(punto.x);
  const mpq_class py(punto.y);
  // A point N of the parabola is nearest to P where P − N is normal to the
  // curve: (px − nx) + (py − ny)·(2a·nx + b) = 0.
  const auto esatto = [&](piano::Punto n) {
    const mpq_class nx(n.x);
    const mpq_class ny(n.y);
    return ny == k.valore(nx) && (px - nx) + (py - ny) * k.pendenza(nx) == 0;
  };
  const mpq_class dx = px - mpq_class(vicini.front().x);
  const mpq_class dy = py - mpq_class(vicini.front().y);
  const mpq_class d(*distanza);
  const bool distanzaEsatta =
      esatto(vicini.front()) && d * d == dx * dx + dy * dy;
  out << "La distanza di P dalla parabola è d "
      << uguale(calcolato(*distanza, distanzaEsatta));
  const auto nome = [&](piano::Punto n, const char* lettera) {
    const bool e = esatto(n);
    return puntoDiNome(lettera, calcolato(n.x, e), calcolato(n.y, e));
  };
  if (vicini.size() == 1) {
    out << ", e il punto della parabola più vicino a P è "
        << nome(vicini.front(), "N") << ".\n";
  } else {
    out << ", e i punti della parabola più vicini a P sono due, simmetrici "
           "rispetto all'asse: "
        << nome(vicini.front(), "N₁") << " e " << nome(vicini.back(), "N₂")
        << ".\n";
  }
}

// Writes the vertex, the axis, the focus and the directrix, for a ≠ 0.
void scriviVerticeEFuoco(std::ostream& out, const Esercizio& esercizio,
                         const Coefficienti& k) {
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const std::optional<piano::Punto> v = piano::vertice(a, b, c);
  if (!v) {
    out << "Il vertice ha coordinate oltre il più grande double.\n";
    return;
  }
  // The vertex is the point of the parabola where the slope is 0.
  const mpq_class vx(v->x);
  const bool asseEsatto = k.pendenza(vx) == 0;
  const bool verticeEsatto = asseEsatto && mpq_class(v->y) == k.valore(vx);
  const TestoDelValore asse = calcolato(v->x, asseEsatto);
  out << "Il vertice è "
      << puntoDiNome("V", asse, calcolato(v->y, verticeEsatto))
      << ", e l'asse di simmetria è la retta x " << uguale(asse) << ".\n";

  // The focus lies 1/(4a) above the vertex on the axis, the directrix as
  // far below it: 4a·(yF − yV) = 4a·(yV − k) = 1.
  const std::optional<piano::Punto> f = piano::fuoco(a, b, c);
  const std::optional<double> d = piano::direttrice(a, b, c);
  if (!f || !d) {
    out << "Il fuoco e la direttrice sono oltre il più grande double.\n";
    return;
  }
  const mpq_class quattroA = 4 * k.a;
  const mpq_class yv = k.valore(vx);
  const bool fuocoEsatto =
      asseEsatto && f->x == v->x && quattroA * (mpq_class(f->y) - yv) == 1;
  const bool direttriceEsatta =
      asseEsatto && quattroA * (yv - mpq_class(*d)) == 1;
  out << "Il fuoco è " << puntoDiNome("F", asse, calcolato(f->y, fuocoEsatto))
      << ", e la direttrice è la retta y "
      << uguale(calcolato(*d, direttriceEsatta)) << ".\n";
}

// Writes the discriminant b² − 4ac and the real roots, for a ≠ 0.
void scriviRadici(std::ostream& out, const Esercizio& esercizio,
                  const Coefficienti& k) {
  const mpq_class delta = k.b * k.b - 4 * k.a * k.c;
  out << "Il discriminante è Δ = b² − 4·a·c = " << fattore(esercizio.b)
      << "² − 4·" << fattore(esercizio.a) << "·" << fattore(esercizio.c) << ' '
      << uguale(testoDelRazionale(delta));
  const int segno = sgn(delta);
  if (segno < 0) {
    out << " < 0: nessuna radice reale, la parabola non incontra l'asse "
           "x.\n";
    return;
  }
  const auto radice = [&](double x) {
    return calcolato(x, k.valore(mpq_class(x)) == 0);
  };
  if (segno == 0) {
    // The double root is the vertex's abscissa.
    const std::optional<piano::Punto> v =
        piano::vertice(esercizio.a, esercizio.b, esercizio.c);
    out << ": una radice reale doppia, x ";
    if (v) {
      out << uguale(radice(v->x));
    } else {
      out << "oltre il più grande double";
    }
    out << ", e la parabola è tangente all'asse x.\n";
    return;
  }
  const piano::Radici radici =
      piano::radici(esercizio.a, esercizio.b, esercizio.c);
  out << " > 0: due radici reali";
  if (radici.valori.size() == 2) {
    out << ", x₁ " << uguale(radice(radici.valori.front())) << " e x₂ "
        << uguale(radice(radici.valori.back()));
  } else if (radici.valori.size() == 1) {
    out << ", ma in double se ne trova "
        << (radici.fuoriScala ? "una sola, l'altra è oltre il più grande "
                                "double: x "
                              : "una sola, perché sono troppo vicine: x ")
        << uguale(radice(radici.valori.front()));
  } else {
    out << ", entrambe oltre il più grande double";
  }
  out << ".\n";
}

}  // namespace

void spiegaLaParabola(std::ostream& out, const Esercizio& esercizio) {
  const Punto p = esercizio.punto;
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const Coefficienti k{mpq_class(a), mpq_class(b), mpq_class(c)};

  out << "La parabola " << equazioneDellaParabola(a, b, c) << '\n';
  if (a == 0.0) {
    out << "Con a = 0 non è una vera parabola, ma la retta y = b·x + c.\n";
  }
  out << "Il punto " << puntoDiNome("P", letto(p.x), letto(p.y))
      << " sta sulla parabola se la sua ordinata è a·x² + b·x + c, a meno di "
      << testoDelNumero(kTolleranza) << ". Sostituiamo la sua ascissa:\n";
  const mpq_class valore = k.valore(mpq_class(p.x));
  const TestoDelValore f = testoDelRazionale(valore);
  out << "  f = " << fattore(a) << "·" << fattore(p.x) << "² + " << fattore(b)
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
  scriviPiuVicini(out, esercizio, k);
  if (a == 0.0) {
    return;
  }
  scriviVerticeEFuoco(out, esercizio, k);
  scriviRadici(out, esercizio, k);
}
