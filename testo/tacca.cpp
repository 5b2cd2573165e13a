#include "testo/tacca.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "testo/numero.h"

namespace testo {

namespace {

// Returns the digits that tell a line at `valore`, not 0, from those
// `passo` away: down to the place of the step's first digit.
int cifreDellaTacca(double valore, double passo) {
  const int cifre =
      static_cast<int>(std::floor(std::log10(std::fabs(valore)))) -
      static_cast<int>(std::floor(std::log10(passo))) + 1;
  return std::max(cifre, 1);
}

// Returns how many digits `testo` writes out.
std::size_t cifreScritte(const std::string& testo) {
  return static_cast<std::size_t>(std::count_if(
      testo.begin(), testo.end(),
      [](char carattere) { return carattere >= '0' && carattere <= '9'; }));
}

// A label writes out at most this many digits: beyond, as m·10ⁿ, which a
// student reads at a glance.
constexpr std::size_t kCifreAlPiu = 5;

}  // namespace

std::string testoDellaTacca(double valore, double passo) {
  if (valore == 0.0) {
    return "0";
  }
  return testoDelNumero(valore, cifreDellaTacca(valore, passo));
}

std::vector<std::string> testiDelleTacche(const std::vector<double>& valori,
                                          double passo) {
  const auto conPotenza = [&] {
    std::vector<std::string> testi;
    testi.reserve(valori.size());
    for (const double valore : valori) {
      testi.push_back(
          valore == 0.0
              ? testoDellaTacca(valore, passo)
              : testoConPotenza(valore, cifreDellaTacca(valore, passo)));
    }
    return testi;
  };
  // Told first from the numbers, which costs less than writing them twice.
  if (std::any_of(valori.begin(), valori.end(), [&](double valore) {
        return valore != 0.0 &&
               scrittoConPotenza(valore, cifreDellaTacca(valore, passo));
      })) {
    return conPotenza();
  }
  std::vector<std::string> testi;
  testi.reserve(valori.size());
  for (const double valore : valori) {
    testi.push_back(testoDellaTacca(valore, passo));
    if (cifreScritte(testi.back()) > kCifreAlPiu) {
      return conPotenza();
    }
  }
  return testi;
}

}  // namespace testo
