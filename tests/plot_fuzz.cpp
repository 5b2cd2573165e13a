// libFuzzer's entry: its bytes become the five numbers of a picture, which
// must always be valid.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "esercizio/risolvi.h"
#include "fuzz_input.h"
#include "plot/disegno.h"
#include "svg_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati,
                                      std::size_t quanti) {
  const std::optional<Verifica> scena = scenaDeiByte(dati, quanti);
  if (!scena) {
    return 0;
  }
  std::ostringstream out;
  plot::disegnaSvg(out, esercizio::risolviEsercizio({*scena, {}}, true));
  const std::string problema = problemaDellaFigura(out.str());
  if (!problema.empty()) {
    std::fprintf(stderr, "bad picture for %.17g %.17g %.17g %.17g %.17g: %s\n",
                 scena->punto.x, scena->punto.y, scena->a, scena->b, scena->c,
                 problema.c_str());
    std::abort();
  }
  return 0;
}
