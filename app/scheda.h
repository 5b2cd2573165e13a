#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "esercizio/soluzione.h"

namespace app {

struct Domande;

// The worksheet of --scheda, made as the table is read: one HTML5 page to
// print on A4, with its title, a line for the pupil's name, class and date,
// the exercises, numbered 1, 2, 3, ..., one a line, in series of those
// that follow one another asking the same, each series stating once, in
// lettered parts, what its exercises' solutions answer, as a textbook sets
// a series of exercises, or, where a series before it has stated the same,
// naming that one; and then, from a new page, "Soluzioni": for each
// exercise its picture, as --svg draws it, and its working, part by part.
// The page needs nothing from outside itself. The series, the exercises of
// the one still open and the solutions wait in three temporary files, with
// no name, beside the page's file, or in the system's folder of temporary
// files where that folder takes none: the memory it takes does not grow
// with the exercises, and nothing is left behind, however the program ends.
class Scheda {
 public:
  // Makes a worksheet with no exercises, for the file `percorso`.
  explicit Scheda(std::string percorso);
  ~Scheda();

  Scheda(const Scheda&) = delete;
  Scheda& operator=(const Scheda&) = delete;
  Scheda(Scheda&&) = delete;
  Scheda& operator=(Scheda&&) = delete;

  // Adds the exercise of `soluzione`, solved with its distances, after those
  // added so far; `numero` is its line in the file, which the page keeps
  // as its exercise's id, the teacher's way back to the table. Throws
  // std::bad_alloc when memory runs out: a page cut short would read as
  // whole.
  void aggiungi(std::size_t numero, const esercizio::Soluzione& soluzione);

  // Writes the page to its file as salvaOSegnala does, with the title
  // `titolo`, the comment that opens the file of exercises; or "Retta e
  // parabola" where that is empty, not UTF-8, or has a control character.
  // Returns true, or tells on std::cerr why it could not, also when a temporary
  // file could not be written, and returns false: then the file is left as it
  // was.
  [[nodiscard]] bool salva(std::string_view titolo = {}) const;

 private:
  // Writes `testo` to the temporary file `descrittore`, unless a write has
  // failed already.
  void accoda(int descrittore, std::string_view testo);

  // A series that states its questions, and its exercises' numbers.
  struct Detta;

  // Returns the series closed so far that states what the open one asks,
  // or nullptr.
  [[nodiscard]] const Detta* dettaPrima() const;

  // Returns the start of the open series: its questions, or, where a
  // series before it has stated the same, the line that names that one.
  [[nodiscard]] std::string consegnaDellaSerieAperta() const;

  // Writes the series that is open, with its exercises, after the series
  // before it.
  void chiudiLaSerie();

  std::string percorso_;
  // The series written so far, the exercises of the one still open, and
  // the solutions.
  int consegne_;
  int serie_;
  int soluzioni_;
  // The errno of the first failure of a temporary file, or 0.
  int errore_ = 0;
  // How many exercises the page holds.
  std::size_t esercizi_ = 0;
  // What the open series gives and asks, none before the first exercise;
  // and the number of its first exercise.
  std::unique_ptr<Domande> domande_;
  std::size_t primoDellaSerie_ = 0;
  // The series closed so far that state their questions, the first of each
  // kind: as few as the kinds of exercise.
  std::vector<Detta> dette_;
};

}  // namespace app
