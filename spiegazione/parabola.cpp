#include "spiegazione/parabola.h"

#include <gmpxx.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "curves/tolleranza.h"
#include "esercizio/numero.h"
#include "spiegazione/confronto.h"
#include "spiegazione/righe.h"
#include "spiegazione/secondo_grado.h"
#include "spiegazione/valore.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/reale.h"
#include "testo/verdetto.h"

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
  // A zero distance would make the division below fail, and a zero coordinate has no leading digit
  // to count from, so both keep the usual number of digits.
  if (sgn(d) == 0 || sgn(coordinata.approssimato) == 0) {
    return testo::kCifreArrotondate;
  }
  const mpf_class rapporto = abs(coordinata.approssimato) / d;
  long esponente = 0;
  // Only the binary exponent is wanted, so the returned mantissa is dropped. Taking the exponent
  // also avoids squeezing a huge ratio into a double.
  mpf_get_d_2exp(&esponente, rapporto.get_mpf_t());
  // log₁₀ 2 < 0.302: the digits down to a tenth of the distance, and one.
  constexpr double kLog10Di2 = 0.302;
  constexpr int kInPiu = 2;
  // For a coordinate of 1 at distance 10⁻¹² the ratio is 10¹², just under 2⁴⁰, so the exponent is
  // 40; 40 × 0.302 = 12.08 is cut to 12, and 2 more make 14 digits, the last worth 10⁻¹³.
  const auto cifre =
      static_cast<int>(static_cast<double>(esponente) * kLog10Di2) + kInPiu;
  // A point far from P gives a small or even negative count, which is raised to the lower bound.
  // std::clamp needs its bounds in order, so kCifreArrotondate must not exceed kCifreMassime.
  return std::clamp(cifre, testo::kCifreArrotondate, kCifreMassime);
}

// Returns the point `nome` of the curve nearest to P.
std::string vicino(const esercizio::PuntoReale& punto, const char* nome,
                   const esercizio::Reale& distanza, int cifre) {
  if (punto.x.esatto && punto.y.esatto) {
    return puntoEsatto(nome, *punto.x.esatto, *punto.y.esatto, cifre);
  }
  return puntoDiNome(
      nome,
      testoDelCalcolato(punto.x, cifre, cifreDelPiuVicino(punto.x, distanza)),
      testoDelCalcolato(punto.y, cifre, cifreDelPiuVicino(punto.y, distanza)));
}

// Returns whether the nearest point `punto`, rounded as vicino() writes
// it, reads as P of the coordinates `x` and `y`: where it is closer to P
// than kCifreMassime digits tell.
bool comeP(const esercizio::PuntoReale& punto, const esercizio::Reale& distanza,
           const mpq_class& x, const mpq_class& y) {
  if (punto.x.esatto && punto.y.esatto) {
    return false;
  }
  // Far more bits than the digits need.
  constexpr mp_bitcnt_t kBit = 128;
  const auto uguali = [&distanza](const esercizio::Reale& coordinata,
                                  const mpq_class& diP) {
    const int cifre = cifreDelPiuVicino(coordinata, distanza);
    return testo::testoDelReale(coordinata.approssimato, cifre).testo ==
           testo::testoDelReale(mpf_class(diP, kBit), cifre).testo;
  };
  return uguali(punto.x, x) && uguali(punto.y, y);
}

// Adds the distance of P from the curve and its nearest points; `entro`,
// whether P is on the curve within the tolerance only.
void piuVicini(Righe& righe, const esercizio::PiuVicini& vicini,
               const esercizio::Dati& dati, const char* curva, bool retta,
               bool entro, int cifre) {
  const bool sopra = vicini.distanza.esatto &&
                     sgn(vicini.distanza.esatto->p) == 0 &&
                     esercizio::eRazionale(*vicini.distanza.esatto);
  if (sopra) {
    // No cubic to speak of: P is on the curve, exactly.
    righe.frase() << "Poiché " << mat("P") << " appartiene "
                  << (retta ? "a questa retta" : "alla parabola")
                  << ", la sua distanza " << curva << " è nulla.";
    return;
  }
  Riga& frase = righe.frase();
  frase << "La distanza di " << mat("P") << " " << curva;
  if (!retta) {
    frase << (entro ? ", che si ottiene da un'equazione di terzo grado e non "
                      "è nulla perché P vi appartiene solo entro la "
                      "tolleranza,"
                    : ", che si ottiene da un'equazione di terzo grado,");
  } else if (entro) {
    frase << ", non nulla perché P vi appartiene solo entro la tolleranza,";
  }
  frase << " è "
        << mat("d " + uguale(testoDelCalcolato(vicini.distanza, cifre)));
  if (retta) {
    // The nearest point of a line is the foot of the perpendicular.
    frase << ", e il piede della perpendicolare condotta da " << mat("P")
          << " a questa retta è "
          << mat(vicino(vicini.punti.front(), "N", vicini.distanza, cifre))
          << ".";
    return;
  }
  frase << ".";
  if (vicini.punti.size() == 1) {
    const esercizio::PuntoReale& punto = vicini.punti.front();
    righe.frase() << "Il punto della parabola più vicino a " << mat("P")
                  << " è " << mat(vicino(punto, "N", vicini.distanza, cifre))
                  << (comeP(punto, vicini.distanza, dati.x, dati.y)
                          ? ", così vicino a P che anche con " +
                                std::to_string(kCifreMassime) +
                                " cifre significative le sue coordinate si "
                                "scrivono come quelle di P"
                          : "")
                  << ".";
  } else {
    righe.frase()
        << "I punti più vicini a " << mat("P")
        << " sono due, simmetrici rispetto all'asse della parabola: "
        << mat(vicino(vicini.punti.front(), "N₁", vicini.distanza, cifre))
        << " e "
        << mat(vicino(vicini.punti.back(), "N₂", vicini.distanza, cifre))
        << ".";
  }
}

// Adds the concavity, Δ, the vertex, the axis, the focus, the directrix
// and the intersections with the axes, for a ≠ 0.
void elementi(Righe& righe, const esercizio::Dati& dati, const Scritti& scritti,
              const esercizio::DellaParabola& parabola, int cifre) {
  const esercizio::Conica& conica = *parabola.conica;
  const bool versoLAlto = sgn(dati.a) > 0;
  righe.frase() << "Poiché " << mat(versoLAlto ? "a > 0" : "a < 0")
                << ", la parabola volge la concavità verso "
                << (versoLAlto ? "l'alto" : "il basso") << ".";
  righe.frase() << "Il discriminante è";
  righe.aggiungi(discriminante(parabola.sullAsseX, "Δ", true, cifre));
  const TestoDelValore asse = esatto(conica.vertice.x, cifre);
  righe.frase() << "Il vertice è "
                << mat("V" + testo::testoDellaCoppia("−b/(2a)", "−Δ/(4a)"))
                << ", cioè "
                << mat(puntoEsatto("V", conica.vertice.x, conica.vertice.y,
                                   cifre))
                << ", e l'asse di simmetria è la retta "
                << mat("x " + uguale(asse))
                << (sgn(conica.vertice.x) == 0 ? ", l'asse y" : "") << ".";
  if (conica.vertice.x == dati.x && conica.vertice.y == dati.y) {
    righe.frase() << mat("P") << " è il vertice della parabola.";
  }
  righe.frase() << "Il fuoco è "
                << mat("F" + testo::testoDellaCoppia("−b/(2a)", "(1 − Δ)/(4a)"))
                << ", cioè "
                << mat(puntoEsatto("F", conica.fuoco.x, conica.fuoco.y, cifre))
                << ", e la direttrice è la retta "
                << mat("y = −(1 + Δ)/(4a) " +
                       uguale(esatto(conica.direttrice, cifre)))
                << ".";
  if (conica.fuoco.x == dati.x && conica.fuoco.y == dati.y) {
    righe.frase() << mat("P") << " è il fuoco della parabola.";
  }
  const std::size_t oltre = righe.quante();
  righe.frase() << "La parabola interseca l'asse y nel punto "
                << mat(testo::testoDellaCoppia("0", "c") +
                       (scritti.c.arrotondato ? " \u2248 " : " = ") +
                       testo::testoDellaCoppia("0", scritti.c.testo))
                << ".";
  const esercizio::SecondoGrado& equazione = parabola.sullAsseX;
  righe.frase() << "Le ascisse dei punti di intersezione con l'asse x sono le "
                   "soluzioni dell'equazione";
  // The coefficients as typed, as the parabola's equation has them.
  const TestoDelValore sullAsseX = equazioneDiSecondoGrado(
      equazione.a, equazione.b, equazione.c, "x",
      cifre == testo::kSoloFrazioni ? cifre : esercizio::kCifreMassime);
  righe.formula() << mat(sullAsseX.testo)
                  << (sullAsseX.arrotondato
                          ? " (con i coefficienti arrotondati)"
                          : "");
  righe.aggiungi(risoluzione(equazione, "x", "Δ", true, cifre));
  const std::vector<esercizio::Radicale>& radici = equazione.soluzioni;
  const auto sullAsse = [cifre](const esercizio::Radicale& x) {
    return puntoDiNome("", testoDelRadicale(x, cifre), esatto(0, cifre));
  };
  if (radici.empty()) {
    righe.frase() << "La parabola non interseca l'asse x.";
  } else if (radici.size() == 1) {
    righe.frase() << "La parabola è tangente all'asse x nel vertice "
                  << mat(sullAsse(radici.front())) << ".";
  } else {
    righe.frase() << "La parabola interseca l'asse x nei punti "
                  << mat(sullAsse(radici.front())) << " e "
                  << mat(sullAsse(radici.back())) << ".";
  }
  righe.oltreIlQuesito(oltre);
}

}  // namespace

Riga primoGrado(std::string_view soggetto, const std::string& equazione) {
  Riga frase;
  frase << "Poiché " << mat("a = 0") << ", " << soggetto
        << " è di primo grado e rappresenta la retta " << mat(equazione)
        << ", non una parabola.";
  return frase;
}

std::vector<Parte> partiDellaParabola(const Contesto& contesto) {
  const int cifre = contesto.cifre;
  const esercizio::Dati& dati = contesto.dati;
  const esercizio::DellaParabola& parabola = contesto.calcoli.parabola;
  const Verifica& letti = contesto.verifica;
  const Scritti& scritti = contesto.scritti;
  const bool retta = sgn(dati.a) == 0;
  Parte parte;
  parte.quesito = Quesito::kParabola;
  Righe righe;

  const std::string equazione =
      equazioneDellaParabola(dati.a, dati.b, dati.c, esercizio::kCifreMassime);
  if (retta) {
    parte.titolo << "L'equazione " << mat(equazione);
    righe.aggiungi({primoGrado("l'equazione", equazione)});
  } else {
    parte.titolo << "La parabola " << mat(equazione);
  }
  const char* allaCurva = retta ? "a questa retta" : "alla parabola";
  righe.frase() << "Il punto " << mat(puntoDiNome("P", scritti.x, scritti.y))
                << " appartiene " << allaCurva
                << " se le sue coordinate ne soddisfano l'equazione: "
                   "sostituendo "
                << mat("x = " + scritti.x.testo) << ", il valore di "
                << mat(retta ? "bx + c" : "ax² + bx + c")
                << " deve essere uguale all'ordinata di " << mat("P")
                << ", a meno di " << mat(testoDelNumero(kTolleranza)) << ":";
  const TestoDelValore f = esatto(parabola.valore, cifre);
  // With a = 0 there is no term in x² to write.
  righe.formula() << mat(
      (retta ? "" : fattore(scritti.a) + "·" + base(scritti.x) + "² + ") +
      fattore(scritti.b) + "·" + fattore(scritti.x) + " + " +
      fattore(scritti.c) + ' ' + uguale(f));
  const TestoDelValore scarto =
      distinto(parabola.scarto, contesto.calcoli.tolleranza, cifre);
  Riga& differenza = righe.frase();
  differenza << "La differenza fra l'ordinata di " << mat("P")
             << " e questo valore è ";
  if (f.arrotondato) {
    differenza << (scarto.arrotondato ? "circa " : "") << mat(scarto.testo);
  } else {
    differenza << mat(scritti.y.testo + " − " + sottratto(f) + ' ' +
                      uguale(scarto));
  }
  differenza << ".";
  const esercizio::DeiDoppi& doppi = contesto.doppi;
  righe.aggiungi(
      confronto({"la differenza", parabola.scarto, parabola.entro, doppi.scarto,
                 doppi.scartoCalcolato, letti.sullaParabola},
                allaCurva, contesto));
  parte.risposta << mat("P") << " " << testo::verdetto(parabola.entro) << " "
                 << (retta ? "alla retta " : "alla parabola")
                 << (retta ? mat(equazione) : mat(""));
  std::vector<Parte> parti;
  // The distance and the nearest points come from a cubic, beyond the
  // syllabus: after the parabola's elements, which it asks for.
  const auto distanze = [&](Righe& dove) {
    const std::size_t oltre = dove.quante();
    piuVicini(dove, contesto.calcoli.piuVicini, dati,
              retta ? "da questa retta" : "dalla parabola", retta,
              parabola.entro && sgn(parabola.scarto) != 0, cifre);
    dove.oltreIlQuesito(oltre);
  };
  if (!parabola.conica) {
    distanze(righe);
    parte.righe = righe.prendi();
    parti.push_back(std::move(parte));
    return parti;
  }
  parte.righe = righe.prendi();
  parti.push_back(std::move(parte));
  Parte diElementi;
  diElementi.quesito = Quesito::kElementi;
  diElementi.titolo << "Vertice, asse, fuoco e direttrice";
  const esercizio::Conica& conica = *parabola.conica;
  // All that the part asks: the vertex, the axis, the focus, the directrix.
  diElementi.risposta
      << "la parabola ha vertice "
      << mat(puntoEsatto("V", conica.vertice.x, conica.vertice.y, cifre))
      << ", asse di simmetria "
      << mat("x " + uguale(esatto(conica.vertice.x, cifre))) << ", fuoco "
      << mat(puntoEsatto("F", conica.fuoco.x, conica.fuoco.y, cifre))
      << " e direttrice "
      << mat("y " + uguale(esatto(conica.direttrice, cifre)));
  elementi(righe, dati, scritti, parabola, cifre);
  distanze(righe);
  diElementi.righe = righe.prendi();
  parti.push_back(std::move(diElementi));
  return parti;
}

}  // namespace spiegazione
