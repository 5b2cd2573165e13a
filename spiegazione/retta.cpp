#include "spiegazione/retta.h"

#include <gmpxx.h>

#include <optional>
#include <string>

#include "curves/residuo.h"
#include "curves/residuo_esatto.h"
#include "curves/tolleranza.h"
#include "spiegazione/confronto.h"
#include "spiegazione/perpendicolare.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/razionale.h"

namespace {

// Returns the equation y = m·x + q as the legend writes it, when m and q
// are doubles whose texts are their exact values; nothing otherwise.
std::optional<std::string> equazioneEsplicita(const mpq_class& pendenza,
                                              const mpq_class& termine) {
  const double pendenzaDoppia = pendenza.get_d();
  const double termineDoppio = termine.get_d();
  const auto scrittoCosi = [](double doppio, const mpq_class& valore) {
    const TestoDelValore testo = testoDelRazionale(valore);
    return !testo.arrotondato && testoDelNumero(doppio) == testo.testo;
  };
  if (!scrittoCosi(pendenzaDoppia, pendenza) ||
      !scrittoCosi(termineDoppio, termine)) {
    return std::nullopt;
  }
  return equazioneDellaParabola(0, pendenzaDoppia, termineDoppio);
}

// Writes y = m·x + q when b ≠ 0, or x = k when b = 0.
void scriviFormaEsplicita(std::ostream& out, const mpq_class& a,
                          const mpq_class& b, const mpq_class& c) {
  if (sgn(b) == 0) {
    out << "Poiché b = 0, la retta è parallela all'asse y: x = k, con k = "
           "−c/a "
        << uguale(testoDelRazionale(-c / a)) << ".\n";
    return;
  }
  const mpq_class m = -a / b;
  const mpq_class q = -c / b;
  out << "Poiché b ≠ 0, la retta si scrive y = m·x + q, con m = −a/b "
      << uguale(testoDelRazionale(m)) << " e q = −c/b "
      << uguale(testoDelRazionale(q));
  if (const std::optional<std::string> equazione = equazioneEsplicita(m, q)) {
    out << ": " << *equazione;
  }
  out << ".\n";
}

// Writes the distance |a·x + b·y + c| / √(a² + b²) and the foot H of the
// perpendicular.
void scriviDistanza(std::ostream& out, const Verifica& esercizio,
                    const mpq_class& residuo) {
  const mpq_class a(esercizio.a);
  const mpq_class b(esercizio.b);
  out << "La distanza di P dalla retta è\n  d = |a·x + b·y + c| / √(a² + b²) = "
         "|r| / "
      << radice(testoDelRazionale(a * a + b * b)) << ' '
      << uguale(distanzaDallaRetta(residuo, a, b)) << '\n';
  const Piede piede = piedeDellaPerpendicolare(esercizio.punto, residuo, a, b);
  out << "Il piede della perpendicolare condotta da P alla retta è "
      << puntoDiNome("H", testoDelRazionale(piede.x),
                     testoDelRazionale(piede.y))
      << ".\n";
}

}  // namespace

void spiegaLaRetta(std::ostream& out, const Verifica& esercizio) {
  const Punto p = esercizio.punto;
  const double a = esercizio.a;
  const double b = esercizio.b;
  const double c = esercizio.c;
  const bool nessunaRetta = a == 0.0 && b == 0.0;

  out << "La retta " << equazioneDellaRetta(a, b, c) << '\n';
  if (nessunaRetta) {
    out << "Non è una retta, perché con a = b = 0 " << motivoSenzaRetta(c)
        << ".\n";
  }
  out << "Il punto " << puntoDiNome("P", letto(p.x), letto(p.y))
      << " sta sulla retta se a·x + b·y + c vale 0, a meno di "
      << testoDelNumero(kTolleranza) << ".\nSostituiamo le sue coordinate:\n";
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
  scriviFormaEsplicita(out, mpq_class(a), mpq_class(b), mpq_class(c));
  scriviDistanza(out, esercizio, residuo);
}
