#include "plot/legenda.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "esercizio/radicale.h"
#include "plot/lente.h"
#include "plot/pagina.h"
#include "plot/svg.h"
#include "testo/a_capo.h"
#include "testo/coordinate.h"
#include "testo/equazione.h"
#include "testo/numero.h"
#include "testo/radicale.h"
#include "testo/razionale.h"
#include "testo/reale.h"
#include "testo/verdetto.h"

using testo::equazioneDellaParabola;
using testo::equazioneDellaRetta;
using testo::motivoSenzaRetta;
using testo::testoDelleCoordinate;
using testo::testoDelNumero;
using testo::vaiACapo;

namespace plot {

namespace {

// How far above a line of the legend its sample is drawn, at the middle of
// the small letters.
constexpr double kMezzaRiga = 5;

// Where the legend's samples and texts begin, and how far apart its lines
// are.
constexpr double kCampione = 16;
constexpr double kLunghezzaDelCampione = 40;
constexpr double kTestoDellaLegenda = 68;
constexpr double kPrimaRiga = kAlto + kAltezza + 46;
constexpr double kRiga = 18;
constexpr double kFraVoci = 28;
// Below the legend's last line.
constexpr double kFondo = 10;

// The width of the legend's characters, on average over a line, in pixels.
constexpr double kCarattereGrande = 8;

// Returns the legend's words on whether the point lies on a curve.
std::string soggetto(bool appartiene) {
  return "il punto " + std::string(testo::verdetto(appartiene));
}

// Returns the legend's sentence on whether the point lies on `curva`, "alla
// retta" or "alla parabola".
std::string verdetto(bool appartiene, std::string_view curva) {
  return soggetto(appartiene) + " " + std::string(curva);
}

// The quotation marks around the program's answer, as the working writes
// them.
constexpr std::string_view kAperta = "\u00ab";
constexpr std::string_view kChiusa = "\u00bb";

// Returns why a curve that exists is not drawn, "cade fuori dalla
// finestra", or nothing if it is drawn.
std::string_view perche(Posa posa) {
  switch (posa) {
    case Posa::kDentro:
      return "";
    case Posa::kFuori:
      return "cade fuori dalla finestra";
    case Posa::kTroppoGrande:
      break;
    case Posa::kNessunaCurva:
      // The legend says so in the curve's name.
      return "";
  }
  return "non si può disegnare perché i numeri sono troppo grandi";
}

// Returns why a curve that exists is not drawn, as the end of the sentence
// that names it, ", che cade fuori dalla finestra", or nothing if it is
// drawn.
std::string assenza(Posa posa) {
  const std::string_view motivo = perche(posa);
  return motivo.empty() ? std::string() : ", che " + std::string(motivo);
}

// Returns the sentence of the verdict `esito` on `curva`, "la retta", drawn
// as `posa`, with `nota`, what the picture cannot show: why the curve is
// not drawn after the note, or after a verdict told at length, in a clause
// of its own.
std::string conAssenza(const std::string& esito, std::string_view curva,
                       Posa posa, const std::string& nota) {
  // A verdict told at length ends in the program's answer, which a "che"
  // after it would take for the curve.
  const bool raccontato = esito.size() >= kChiusa.size() &&
                          esito.compare(esito.size() - kChiusa.size(),
                                        kChiusa.size(), kChiusa) == 0;
  if (nota.empty() && !raccontato) {
    return esito + assenza(posa);
  }
  const std::string_view motivo = perche(posa);
  return esito + nota +
         (motivo.empty()
              ? std::string()
              : "; " + std::string(curva) + " " + std::string(motivo));
}

// Enough digits to tell the size of a distance or of a residual.
constexpr int kCifreDellaNota = 2;

// What the legend says of the point and one curve, besides the dialogue's
// verdict `appartiene`: the verdict of the numbers as typed, when it is
// known; the two sides of the curve's equation at the numbers as typed, or
// else at the doubles read, which differ exactly by `differenza`; the
// point's distance from the curve,
// when the picture's scale hides the verdict, and the doubles' distance.
struct Nota {
  bool appartiene = false;
  std::optional<bool> scritti;
  mpq_class differenza;
  std::optional<double> nascosta;
  std::optional<double> distanza;
};

// Returns the legend's sentence on whether the point lies on `curva`, "alla
// retta", as `nota` tells it: the dialogue's verdict; or, where the numbers
// as typed give the other one, as the working tells it, that one first,
// and that the computer, which rounds them, finds the dialogue's, and how
// far from the curve it finds the point.
std::string esito(const Nota& nota, std::string_view curva) {
  if (!nota.scritti || *nota.scritti == nota.appartiene) {
    return verdetto(nota.appartiene, curva);
  }
  std::string testo = "con i numeri come sono scritti " +
                      verdetto(*nota.scritti, curva) + ", ma il calcolatore";
  if (nota.appartiene) {
    testo += ", che li arrotonda, lo trova entro la tolleranza e perciò";
  } else if (nota.distanza && *nota.distanza > 0.0) {
    testo += ", che li arrotonda, trova una distanza di " +
             testoDelNumero(*nota.distanza, kCifreDellaNota) + " e perciò";
  } else {
    // The doubles are on the curve: only the rounding of each operation
    // parts the dialogue from them.
    testo += " arrotonda il risultato di ogni operazione, e perciò";
  }
  return testo + " il programma risponde " + std::string(kAperta) +
         std::string(testo::verdetto(nota.appartiene)) + std::string(kChiusa);
}

// Returns the words that tell what the picture cannot show of the point
// and a curve, or nothing: that a point off the curve is off it, where it
// seems on it; that a point on it within the tolerance, whose equation's
// two sides differ, is on it only so, the tolerance bounding that
// difference, not the distance. Where the numbers as typed give the other
// verdict, which esito tells, only how far the point is, where the picture
// hides it.
std::string nota(const Nota& nota) {
  if (nota.scritti && *nota.scritti != nota.appartiene) {
    // Where the doubles are on the curve there is no distance to tell.
    if (!nota.nascosta || *nota.nascosta <= 0.0) {
      return "";
    }
    const std::string quanto = testoDelNumero(*nota.nascosta, kCifreDellaNota);
    return nota.appartiene
               ? ", anche se ne dista " + quanto
               : " (a questa scala non si vede: ne dista " + quanto + ")";
  }
  if (nota.appartiene) {
    const double scarto = esercizio::doppio(nota.differenza);
    if (nota.differenza == 0 && !nota.nascosta) {
      return "";
    }
    std::string testo = " entro la tolleranza";
    // A difference that no double holds is not written, never as 0.
    const bool scritta = scarto != 0.0 && std::isfinite(scarto);
    if (scritta) {
      testo += ": i due membri dell'equazione differiscono di " +
               testoDelNumero(std::fabs(scarto), kCifreDellaNota);
    }
    if (nota.nascosta) {
      testo += (scritta ? ", " : " ") + std::string("anche se ne dista ") +
               testoDelNumero(*nota.nascosta, kCifreDellaNota);
    }
    return testo;
  }
  if (!nota.nascosta) {
    return "";
  }
  // A point off the curve is not 0 away from it, even where a double
  // cannot tell how far.
  return " (a questa scala non si vede: ne dista " +
         (*nota.nascosta > 0.0 ? testoDelNumero(*nota.nascosta, kCifreDellaNota)
                               : std::string("pochissimo")) +
         ")";
}

// Returns what the line a·x + b·y + c = 0 is when it lies on an axis,
// where the picture cannot show it, ", l'asse x", as the working says it;
// and nothing otherwise.
std::string sullAsse(double a, double b, double c) {
  if (c != 0.0 || (a == 0.0) == (b == 0.0)) {
    return {};
  }
  return a == 0.0 ? ", l'asse x" : ", l'asse y";
}

// Returns the two sentences of the legend for the line of `scena`: its
// name, and the verdict, with what the picture cannot show of it, `cosa`.
std::array<std::string, 2> vociDellaRetta(const Verifica& scena, Posa posa,
                                          const Nota& cosa) {
  const std::string equazione = equazioneDellaRetta(scena.a, scena.b, scena.c);
  if (posa != Posa::kNessunaCurva) {
    return {
        "Retta: " + equazione + sullAsse(scena.a, scena.b, scena.c),
        conAssenza(esito(cosa, "alla retta"), "la retta", posa, nota(cosa))};
  }
  // Without a and b, the equation c = 0 holds everywhere or nowhere; the
  // dialogue's tolerance may still count a tiny c as 0.
  const bool ovunque = scena.c == 0.0;
  std::string perche = motivoSenzaRetta(scena.c);
  if (scena.sullaRetta == ovunque) {
    perche += ", quindi " + soggetto(ovunque);
  } else {
    perche += ", ma " + soggetto(scena.sullaRetta) + " entro la tolleranza";
  }
  return {"Retta: nessuna, perché a = b = 0", perche};
}

// Returns the two sentences of the legend for the parabola of `scena`: its
// name, and the verdict, with what the picture cannot show of it, `cosa`.
std::array<std::string, 2> vociDellaParabola(const Verifica& scena, Posa posa,
                                             const Nota& cosa) {
  // With a = 0, as the working says it, a line, and the verdict is on it:
  // named as what it is, y = b·x + c, the picture's second line.
  const bool retta = scena.a == 0.0;
  const std::string equazione =
      equazioneDellaParabola(scena.a, scena.b, scena.c);
  return {retta ? "Seconda retta: " + equazione + " (a = 0)" +
                      sullAsse(scena.b, -1.0, scena.c)  // b·x − y + c = 0
                : "Parabola: " + equazione,
          conAssenza(esito(cosa, retta ? "a questa retta" : "alla parabola"),
                     retta ? "questa retta" : "la parabola", posa, nota(cosa))};
}

// Writes a sample of a curve's stroke in the legend, with id `nome`, beside
// the line of text at height `riga`.
void scriviCampione(std::ostream& out, std::string_view nome,
                    std::string_view stile, double riga) {
  out << R"(<line id=")" << nome << R"(" fill="none" )" << stile << R"( x1=")"
      << numero(kCampione) << R"(" y1=")" << numero(riga - kMezzaRiga)
      << R"(" x2=")" << numero(kCampione + kLunghezzaDelCampione) << R"(" y2=")"
      << numero(riga - kMezzaRiga) << "\"/>\n";
}

// Returns the lines in which the legend writes `frase`: as many words on
// each as its width holds.
std::vector<std::string> righeDellaLegenda(const std::string& frase) {
  const auto colonne = static_cast<std::size_t>(
      (kPaginaLarghezza - kTestoDellaLegenda - kMargineDellArea) /
      kCarattereGrande);
  // Split at its line breaks by hand: a string stream would cost several
  // times the splitting.
  const std::string testo = vaiACapo(frase, colonne);
  std::vector<std::string> righe;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    const std::size_t fine = std::min(testo.find('\n', inizio), testo.size());
    righe.emplace_back(testo, inizio, fine - inizio);
    inizio = fine + 1;
  }
  return righe;
}

// Returns how far below the legend's first line its last one is.
double altezzaDellaLegenda(const Legenda& legenda) {
  double riga = 0;
  for (const auto* voce : {&legenda.retta, &legenda.parabola}) {
    for (const std::vector<std::string>& frase : *voce) {
      riga += kRiga * static_cast<double>(frase.size());
    }
    riga += kFraVoci - kRiga;
  }
  for (const std::vector<std::string>& voce : legenda.tangenti) {
    riga += kRiga * static_cast<double>(voce.size()) + kFraVoci - kRiga;
  }
  return riga + kRiga * static_cast<double>(legenda.punto.size() +
                                            legenda.altri.size() - 1);
}

// Returns the equation of `tangente` as the working writes it: "y = 2x − 1",
// "y = (2 − 2√2)x − 3 + 2√2".
std::string equazioneDellaTangente(const esercizio::Tangente& tangente) {
  if (esercizio::eRazionale(tangente.m) && esercizio::eRazionale(tangente.q)) {
    const testo::TestoDelValore membro =
        testo::testoDelPolinomio(0, tangente.m.p, tangente.q.p);
    return (membro.arrotondato ? "y \u2248 " : "y = ") + membro.testo;
  }
  return testo::equazioneEsplicita(testo::testoDelRadicale(tangente.m),
                                   testo::testoDelRadicale(tangente.q));
}

// Returns ", l'asse x" for the tangent y = 0, which the x axis hides, as
// sullAsse says it of a line; and nothing otherwise. No tangent to the
// parabola is vertical, nor then the y axis.
std::string sullAsseX(const esercizio::Tangente& tangente) {
  const auto zero = [](const esercizio::Radicale& valore) {
    return esercizio::eRazionale(valore) && sgn(valore.p) == 0;
  };
  return zero(tangente.m) && zero(tangente.q) ? ", l'asse x" : "";
}

// Returns the lines of the legend's sentence for each tangent of
// `soluzione` from the point, drawn as `tratti`: its name as the working
// gives it, t₁ and t₂, or the tangent in P where it is the only one, its
// equation, and why it is not drawn, when it is not.
std::vector<std::vector<std::string>> vociDelleTangenti(
    const esercizio::Soluzione& soluzione,
    const std::vector<TrattoDiRetta>& tratti) {
  std::vector<std::vector<std::string>> voci;
  if (!soluzione.valori || !soluzione.valori->calcoli.tangenti) {
    return voci;
  }
  const esercizio::Tangenti& daP = *soluzione.valori->calcoli.tangenti;
  const std::vector<esercizio::Tangente>& tangenti = daP.tangenti;
  const std::array<const char*, 2> kNomi{"Tangente t\u2081: ",
                                         "Tangente t\u2082: "};
  // Where P is on the parabola within the tolerance only, the one tangent
  // is, as the working says, the one in its point of equal abscissa, P′.
  const char* unica = daP.entroLaTolleranza
                          ? "Tangente in P\u2032, punto della parabola di "
                            "uguale ascissa: "
                          : "Tangente in P: ";
  for (std::size_t i = 0; i < tangenti.size() && i < kNomi.size(); ++i) {
    const Posa posa = i < tratti.size() ? tratti[i].posa : Posa::kTroppoGrande;
    voci.push_back(
        righeDellaLegenda((tangenti.size() == 1 ? unica : kNomi.at(i)) +
                          equazioneDellaTangente(tangenti[i]) +
                          sullAsseX(tangenti[i]) + assenza(posa)));
  }
  return voci;
}

// Returns `gruppi` as a list, each its names and coordinates.
std::string elenco(const std::vector<Gruppo>& gruppi) {
  std::string testo;
  for (const Gruppo& gruppo : gruppi) {
    testo += (testo.empty() ? "" : ", ") + scritto(gruppo);
  }
  return testo;
}

// Returns the lines of the sentences that name the notable points of
// `composizione` that its labels do not give with their coordinates: those
// drawn on one spot where they read apart, those labelled with their names
// alone, those outside the window, and those whose mark found no room.
std::vector<std::string> altriPunti(const Composizione& composizione) {
  std::vector<std::string> frasi;
  std::vector<const Segno*> segni{&composizione.punto};
  for (const Segno& segno : composizione.notevoli) {
    segni.push_back(&segno);
  }
  for (const Segno* segno : segni) {
    if (segno->gruppi.size() > 1) {
      std::vector<Gruppo> gruppi;
      for (const Gruppo& gruppo : segno->gruppi) {
        if (gruppo.nomi != "P") {
          gruppi.push_back(gruppo);
        }
      }
      // Drawn on one spot, yet apart: the scale does not tell them.
      frasi.push_back((segno == &composizione.punto
                           ? "Non distinguibili da P a questa scala: "
                           : "Non distinguibili a questa scala: ") +
                      elenco(gruppi));
    }
  }
  if (!composizione.soloNome.empty()) {
    frasi.push_back("Segnati con il solo nome: " +
                    elenco(composizione.soloNome));
  }
  if (!composizione.fuori.empty()) {
    frasi.push_back("Fuori dal disegno: " + elenco(composizione.fuori));
  }
  if (!composizione.senzaPosto.empty()) {
    frasi.push_back("Non segnati per mancanza di spazio: " +
                    elenco(composizione.senzaPosto));
  }
  std::vector<std::string> righe;
  for (const std::string& frase : frasi) {
    for (std::string& riga : righeDellaLegenda(frase)) {
      righe.push_back(std::move(riga));
    }
  }
  return righe;
}

}  // namespace

Legenda legendaDi(const esercizio::Soluzione& soluzione,
                  const Composizione& composizione) {
  const Verifica& scena = soluzione.esercizio.verifica;
  const Nascosto nascosto = composizione.nascosto.value_or(Nascosto{});
  // A hidden verdict has its distance, and so the exact values too.
  static const esercizio::DeiDoppi kNessuno;
  const esercizio::DeiDoppi& doppi =
      soluzione.valori ? soluzione.valori->doppi : kNessuno;
  const esercizio::Calcoli* calcoli =
      soluzione.valori ? &soluzione.valori->calcoli : nullptr;
  Nota laRetta{scena.sullaRetta, std::nullopt, doppi.residuo,
               nascosto.dallaRetta, std::nullopt};
  Nota laParabola{scena.sullaParabola, std::nullopt, doppi.scarto,
                  nascosto.dallaParabola, std::nullopt};
  // The verdicts of the numbers as typed, and the differences that the
  // working writes.
  if (calcoli != nullptr) {
    laRetta.scritti = calcoli->retta.entro;
    laRetta.differenza = calcoli->retta.residuo;
    laParabola.scritti = calcoli->parabola.entro;
    laParabola.differenza = calcoli->parabola.scarto;
  }
  if (doppi.dallaRetta) {
    laRetta.distanza = esercizio::doppio(*doppi.dallaRetta);
  }
  if (doppi.dallaParabola) {
    laParabola.distanza = esercizio::doppio(*doppi.dallaParabola);
  }
  const std::array<std::string, 2> retta =
      vociDellaRetta(scena, composizione.retta.posa, laRetta);
  const std::array<std::string, 2> parabola =
      vociDellaParabola(scena, composizione.parabola.posa, laParabola);
  const std::string punto =
      "P" + testoDelleCoordinate(scena.punto.x, scena.punto.y);
  return {{righeDellaLegenda(retta[0]), righeDellaLegenda(retta[1])},
          {righeDellaLegenda(parabola[0]), righeDellaLegenda(parabola[1])},
          righeDellaLegenda("Punto: " + punto),
          vociDelleTangenti(soluzione, composizione.tangenti),
          altriPunti(composizione),
          punto,
          retta[1] + "; " + parabola[1]};
}

double altezzaDellaPagina(const Legenda& legenda) {
  return kPrimaRiga + altezzaDellaLegenda(legenda) + kFondo;
}

void scriviLegenda(std::ostream& out, const Legenda& legenda,
                   const Composizione& composizione) {
  out << R"(<g id="legenda">)" << '\n';
  double riga = kPrimaRiga;
  const auto scriviRighe = [&](const std::vector<std::string>& righe) {
    for (const std::string& testo : righe) {
      out << R"(<text x=")" << numero(kTestoDellaLegenda) << R"(" y=")"
          << numero(riga) << "\">" << testoSvg(testo, kCorpo) << "</text>\n";
      riga += kRiga;
    }
  };
  const auto scriviVoce =
      [&](const std::array<std::vector<std::string>, 2>& voce, bool disegnata,
          std::string_view nome, std::string_view stile) {
        if (disegnata) {
          scriviCampione(out, nome, stile, riga);
        }
        scriviRighe(voce[0]);
        scriviRighe(voce[1]);
        riga += kFraVoci - kRiga;
      };
  scriviVoce(legenda.retta, composizione.retta.posa == Posa::kDentro,
             "campione-retta", kStileRetta);
  scriviVoce(legenda.parabola, composizione.parabola.posa == Posa::kDentro,
             "campione-parabola", kStileParabola);
  for (std::size_t i = 0; i < legenda.tangenti.size(); ++i) {
    if (i < composizione.tangenti.size() && i < kStiliTangenti.size() &&
        composizione.tangenti[i].posa == Posa::kDentro) {
      scriviCampione(out, "campione-tangente-" + std::to_string(i + 1),
                     kStiliTangenti.at(i), riga);
    }
    scriviRighe(legenda.tangenti[i]);
    riga += kFraVoci - kRiga;
  }
  out << R"(<circle r=")" << composizione.punto.raggio
      << R"(" fill="black" cx=")"
      << numero(kCampione + kLunghezzaDelCampione / 2) << R"(" cy=")"
      << numero(riga - kMezzaRiga) << "\"/>\n";
  scriviRighe(legenda.punto);
  scriviRighe(legenda.altri);
  out << "</g>\n";
}

}  // namespace plot
