#pragma once

#include <string>
#include <string_view>

// The text of the picture's SVG document, as it is written.
namespace plot {

// An SVG document's text, appended to a string in the pieces that the
// picture writes: hundreds of them, which a stream would take each at the
// cost of a formatted output, several times that of an append.
class Documento {
 public:
  // Appends `pezzo`.
  Documento& operator<<(std::string_view pezzo) {
    testo_ += pezzo;
    return *this;
  }

  // Appends `carattere`.
  Documento& operator<<(char carattere) {
    testo_ += carattere;
    return *this;
  }

  // Appends `valore` as a stream writes it by default: with at most six
  // significant digits, "12", "4.5".
  Documento& operator<<(double valore);

  // Returns the text appended so far.
  [[nodiscard]] const std::string& testo() const { return testo_; }

 private:
  std::string testo_;
};

}  // namespace plot
