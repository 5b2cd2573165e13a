#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Sends everything written to std::cout into a string for as long as it
// lives. Declare it before the curves of a test, so that their destruction
// messages are captured too, and not const: std::cout writes to it.
class CoutCapture {
 public:
  CoutCapture() : saved_(std::cout.rdbuf(captured_.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(saved_); }

  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;
  CoutCapture(CoutCapture&&) = delete;
  CoutCapture& operator=(CoutCapture&&) = delete;

  // Returns what has been written so far.
  [[nodiscard]] std::string text() const { return captured_.str(); }

 private:
  std::ostringstream captured_;
  std::streambuf* saved_;
};
