#pragma once

namespace app {

// How the table of --tabella lays out its fields.
enum class Formato {
  kAllineato,  // in columns, for a person to read
  kTsv,        // separated by tabs, for a spreadsheet and for scripts
};

}  // namespace app
