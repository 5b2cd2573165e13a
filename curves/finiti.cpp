#include "curves/finiti.h"

#include <algorithm>
#include <cmath>

bool finiti(std::initializer_list<double> valori) {
  return std::all_of(valori.begin(), valori.end(),
                     [](double valore) { return std::isfinite(valore); });
}
