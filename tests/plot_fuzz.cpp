// libFuzzer's entry: its bytes become the five numbers of a picture, which
// must always be valid.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "plot/disegno.h"
#include "plot/scena.h"
#include "svg_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati,
                                      std::size_t quanti) {
  std::array<double, 5> numeri{};
  if (quanti < sizeof numeri) {
    return 0;
  }
  std::memcpy(numeri.data(), dati, sizeof numeri);
  for (const double numero : numeri) {
    // The dialogue reads only finite numbers.
    if (!std::isfinite(numero)) {
      return 0;
    }
  }
  const Scena scena{numeri[0], numeri[1],       numeri[2],      numeri[3],
                    numeri[4], quanti % 2 == 0, quanti % 3 == 0};
  std::ostringstream out;
  disegnaSvg(out, scena);
  const std::string problema = problemaDellaFigura(out.str());
  if (!problema.empty()) {
    std::fprintf(stderr, "bad picture for %.17g %.17g %.17g %.17g %.17g: %s\n",
                 scena.x, scena.y, scena.a, scena.b, scena.c, problema.c_str());
    std::abort();
  }
  return 0;
}
