#pragma once
// Two copies of the demo school, generated alike (same seed, size and day):
// the source and the destination of a comparison. The destination is
// registered under its rank, which the lookups by rank read. Made once per
// process; a test that alters one copy puts it back.
#include <memory>

#include "model/queries/BaseXiVlq.h"

namespace demobase {
class TBaseDemo;
}

namespace tests::comparaison {

// One more copy of the demo school, generated as the twins are.
std::unique_ptr<demobase::TBaseDemo> GenererCopieDemo();

class TBasesDemoJumelles {
 public:
  static TBasesDemoJumelles& Instance();
  model::queries::TBaseXiVlq& Src() const;
  model::queries::TBaseXiVlq& Dest() const;
  // Registers the destination under its rank again (another test may have
  // registered a base there).
  void RecenserDest() const;
  TBasesDemoJumelles(const TBasesDemoJumelles&) = delete;
  TBasesDemoJumelles& operator=(const TBasesDemoJumelles&) = delete;
  ~TBasesDemoJumelles();

 private:
  TBasesDemoJumelles();
  struct TDonnees;
  TDonnees* FDonnees;
};

}  // namespace tests::comparaison
