#include "testo/verdetto.h"

namespace testo {

std::string_view verdetto(bool appartiene) {
  return appartiene ? "appartiene" : "non appartiene";
}

}  // namespace testo
