#include "spiegazione/parabola.h"

#include <gmpxx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "curves/tolleranza.h"
#include "esercizio/numero.h"
#include "spiegazione/confronto.h"
#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/equazione.h"
#include "testo/numero.h"

using testo::equazioneDellaParabola;
using testo::equazioneDiSecondoGrado;
using testo::testoDelNumero;
using testo::TestoDelValore;

namespace spiegazione {

namespace {

// The most significant digits of a nearest point that is rounded: enough
// to tell it from P where the two are close.
constexpr int kCifreMassime = 20;

// Returns the significant digits of a rounded coordinate of a nearest
// point, at `distanza` from P: more than kCifreArrotondate where the point
// is so close to P that those would not tell the two apart.
int cifreDelPiuVicino(const esercizio::Reale& coordinata,
                      const esercizio::Reale& distanza) {
  const mpf_class& d = distanza.approssimato;
  if (sgn(d) == 0 || sgn(coordinata.approssimato) == 0) {
    return testo::kCifreArrotondate;
  }
  const mpf_class rapporto = abs(coordinata.approssimato) / d;
  long esponente = 0;
  mpf_get_d_2exp(&esponente, rapporto.get_mpf_t());
  // log₁₀ 2 < 0.302: the digits down to a tenth of the distance, and one.
  constexpr double kLog10Di2 = 0.302;
  constexpr int kInPiu = 2;
  const auto cifre =
      static_cast<int>(static_cast<double>(esponente) * kLog10Di2) + kInPiu;
  return std::clamp(cifre, testo::kCifreArrotondate, kCifreMassime);
}

// Returns the point `nome` of the curve nearest to P.
std::string vicino(const esercizio::PuntoReale& punto, const char* nome,
                   const esercizio::Reale& distanza) {
  return puntoDiNome(
      nome, testoDelCalcolato(punto.x, cifreDelPiuVicino(punto.x, distanza)),
      testoDelCalcolato(punto.y, cifreDelPiuVicino(punto.y, distanza)));
}

// Writes the distance of P from the curve and its nearest points.
void scriviPiuVicini(std::ostream& out, const esercizio::PiuVicini& vicini,
                     const char* curva) {
  out << "La distanza di P " << curva << " è d "
      << uguale(testoDelCalcolato(vicini.distanza)) << ".\n";
  if (vicini.punti.size() == 1) {
    out << "Il punto più vicino a P è "
        << vicino(vicini.punti.front(), "N", vicini.distanza) << ".\n";
  } else {
    out << "I punti più vicini a P sono due, simmetrici rispetto all'asse: "
        << vicino(vicini.punti.front(), "N₁", vicini.distanza) << " e "
        << vicino(vicini.punti.back(), "N₂", vicini.distanza) << ".\n";
  }
}

// Writes the concavity, Δ, the vertex, the axis, the focus, the directrix
// and the intersections with the axes, for a ≠ 0.
void scriviElementi(std::ostream& out, const esercizio::Dati& dati,
                    const Scritti& scritti,
                    const esercizio::DellaParabola& parabola) {
  const esercizio::Conica& conica = *parabola.conica;
  const bool versoLAlto = sgn(dati.a) > 0;
  out << "Poiché a " << (versoLAlto ? "> 0" : "< 0")
      << ", la parabola volge la concavità verso "
      << (versoLAlto ? "l'alto" : "il basso") << ".\nIl discriminante è\n";
  scriviDiscriminante(out, parabola.sullAsseX);
  const TestoDelValore asse = esatto(conica.vertice.x);
  out << "Il vertice è V(−b/2a, −Δ/4a), cioè "
      << puntoDiNome("V", asse, esatto(conica.vertice.y))
      << ", e l'asse di simmetria è la retta x " << uguale(asse) << ".\n";
  out << "Il fuoco è F(−b/2a, (1 − Δ)/4a), cioè "
      << puntoDiNome("F", asse, esatto(conica.fuoco.y))
      << ", e la direttrice è la retta y = −(1 + Δ)/4a "
      << uguale(esatto(conica.direttrice)) << ".\n";
  out << "La parabola interseca l'asse y nel punto (0, c) "
      << (scritti.c.arrotondato ? "\u2248 (0, " : "= (0, ") << scritti.c.testo
      << ").\n";
  const esercizio::SecondoGrado& equazione = parabola.sullAsseX;
  out << "Le ascisse dei punti di intersezione con l'asse x sono le soluzioni "
         "dell'equazione\n  "
      << equazioneDiSecondoGrado(equazione.a, equazione.b, equazione.c).testo
      << '\n';
  const int segno = sgn(equazione.delta);
  if (segno < 0) {
    out << "Poiché Δ < 0, l'equazione non ha soluzioni reali e la parabola "
           "non interseca l'asse x.\n";
    return;
  }
  const std::vector<esercizio::Radicale>& soluzioni = equazione.soluzioni;
  const auto sullAsse = [](const esercizio::Radicale& x) {
    return puntoDiNome("", testoDelRadicale(x), esatto(0));
  };
  if (segno == 0) {
    out << "Poiché Δ = 0, l'equazione ha due soluzioni coincidenti, x₁ = x₂ = "
           "−b/2a "
        << uguale(testoDelRadicale(soluzioni.front()))
        << ", e la parabola è tangente all'asse x nel vertice "
        << sullAsse(soluzioni.front()) << ".\n";
    return;
  }
  out << "Poiché Δ > 0, le soluzioni sono due:\n";
  scriviSoluzioni(out, equazione);
  out << "La parabola interseca l'asse x nei punti "
      << sullAsse(soluzioni.front()) << " e " << sullAsse(soluzioni.back())
      << ".\n";
}

}  // namespace

void spiegaLaParabola(std::ostream& out, const Contesto& contesto) {
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DellaParabola& parabola = contesto.calcoli.parabola;
  const Verifica& letti = contesto.verifica;
  const Scritti& scritti = contesto.scritti;
  const bool retta = sgn(dati.a) == 0;

  const std::string equazione =
      equazioneDellaParabola(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  if (retta) {
    out << "L'equazione " << equazione
        << "\nCon a = 0 l'equazione non rappresenta una parabola, ma la retta "
        << equazione << ".\n";
  } else {
    out << "La parabola " << equazione << '\n';
  }
  const char* allaCurva = retta ? "a questa retta" : "alla parabola";
  out << "Il punto " << puntoDiNome("P", scritti.x, scritti.y) << " appartiene "
      << allaCurva
      << " se la sua ordinata è uguale al valore che ax² + bx + c assume per x "
         "= "
      << scritti.x.testo << ", con una tolleranza di "
      << testoDelNumero(kTolleranza)
      << ". Si sostituisce x = " << scritti.x.testo << ":\n";
  const TestoDelValore f = esatto(parabola.valore);
  out << "  " << fattore(scritti.a) << "·" << base(scritti.x) << "² + "
      << fattore(scritti.b) << "·" << fattore(scritti.x) << " + "
      << fattore(scritti.c) << ' ' << uguale(f) << '\n';
  const TestoDelValore scarto = esatto(parabola.scarto);
  out << "La differenza fra l'ordinata di P e questo valore è ";
  if (f.arrotondato) {
    out << (scarto.arrotondato ? "circa " : "") << scarto.testo;
  } else {
    out << scritti.y.testo << " − " << sottratto(f) << ' ' << uguale(scarto);
  }
  out << ".\n";
  const esercizio::DeiDoppi& doppi = contesto.doppi;
  scriviConfronto(out,
                  {"la differenza", parabola.scarto, parabola.entro,
                   doppi.scarto, doppi.scartoCalcolato, letti.sullaParabola},
                  allaCurva, contesto);
  if (parabola.conica) {
    scriviElementi(out, dati, scritti, parabola);
  }
  scriviPiuVicini(out, contesto.calcoli.piuVicini,
                  retta ? "da questa retta" : "dalla parabola");
}

}  // namespace spiegazione
