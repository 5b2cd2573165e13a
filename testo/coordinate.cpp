#include "testo/coordinate.h"

#include <initializer_list>

#include "testo/numero.h"
#include "testo/radicale.h"
#include "testo/razionale.h"
#include "testo/reale.h"
#include "testo/separatori.h"

namespace testo {

std::string testoDellaCoppia(std::string_view x, std::string_view y) {
  std::string coppia = "(";
  coppia += x;
  coppia += separatoreDelleCoordinate();
  coppia += y;
  coppia += ')';
  return coppia;
}

Coordinate coordinateEsatte(const esercizio::Radicale& x,
                            const esercizio::Radicale& y, int cifre) {
  Coordinate scritte{testoDelRadicale(x, cifre), testoDelRadicale(y, cifre)};
  TestoDelValore& testoX = scritte.x;
  TestoDelValore& testoY = scritte.y;
  // Under "≈" both coordinates are decimals: a fraction or a root beside a
  // rounded value is rounded too.
  const auto decimale = [](const TestoDelValore& valore) {
    return valore.forma != Forma::kFrazione && valore.forma != Forma::kRadice &&
           valore.forma != Forma::kSomma;
  };
  // Nor does one point mix a fraction and a decimal: N(−√6/2, 3/2).
  if (!testoX.arrotondato && !testoY.arrotondato) {
    if (!decimale(testoX) && testoY.forma == Forma::kDecimale) {
      testoY = testoDelRadicale(y, kSoloFrazioni);
    } else if (!decimale(testoY) && testoX.forma == Forma::kDecimale) {
      testoX = testoDelRadicale(x, kSoloFrazioni);
    }
  }
  // Far more bits than the digits need.
  constexpr unsigned long kBit = 128;
  if (testoX.arrotondato && !testoY.arrotondato && !decimale(testoY)) {
    testoY = testoDelReale(esercizio::approssimato(y, kBit), kCifreArrotondate);
  } else if (testoY.arrotondato && !testoX.arrotondato && !decimale(testoX)) {
    testoX = testoDelReale(esercizio::approssimato(x, kBit), kCifreArrotondate);
  }
  return scritte;
}

int notazioneDi(const esercizio::Dati& dati) {
  for (const mpq_class* numero :
       {&dati.x, &dati.y, &dati.a, &dati.b, &dati.c}) {
    if (numero->get_den() != 1) {
      return kCifreDelDecimale;
    }
  }
  return kSoloFrazioni;
}

std::string testoDelleCoordinate(double x, double y, std::optional<int> cifre) {
  return testoDellaCoppia(testoDelNumero(x, cifre), testoDelNumero(y, cifre));
}

}  // namespace testo
