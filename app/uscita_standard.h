#pragma once

#include <ios>
#include <streambuf>

namespace app {

// For as long as it lives, the stream buffer of std::cout. It writes through
// C's stdout, as the buffer it stands in for does, and also remembers why
// the first write failed: once a write has failed, std::cout writes nothing
// more, and errno soon tells of other things.
class UscitaStandard : public std::streambuf {
 public:
  UscitaStandard();
  ~UscitaStandard() override;

  UscitaStandard(const UscitaStandard&) = delete;
  UscitaStandard& operator=(const UscitaStandard&) = delete;
  UscitaStandard(UscitaStandard&&) = delete;
  UscitaStandard& operator=(UscitaStandard&&) = delete;

  // Returns the errno of the first write that failed, or 0 if none has.
  [[nodiscard]] int errore() const { return errore_; }

 protected:
  int_type overflow(int_type carattere) override;
  std::streamsize xsputn(const char_type* testo,
                         std::streamsize quanti) override;
  int sync() override;

 private:
  // Records errno, unless an earlier failure has been recorded.
  void ricordaErrore();

  std::streambuf* precedente_;
  int errore_ = 0;
};

}  // namespace app
