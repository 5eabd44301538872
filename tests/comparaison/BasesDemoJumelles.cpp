#include "tests/comparaison/BasesDemoJumelles.h"

#include <memory>

#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::comparaison {

struct TBasesDemoJumelles::TDonnees {
  std::unique_ptr<demobase::TBaseDemo> Src, Dest;
};

std::unique_ptr<demobase::TBaseDemo> GenererCopieDemo() {
  demobase::TOptionsDemo o;
  o.Graine = 149;
  o.NombreEleves = 120;
  o.Date = demobase::DateDepuisTexte("2026-11-20");
  o.SecretsDeTest = true;
  return demobase::GenererBaseDemo(o);
}

TBasesDemoJumelles::TBasesDemoJumelles() : FDonnees(new TDonnees{GenererCopieDemo(), GenererCopieDemo()}) { RecenserDest(); }

TBasesDemoJumelles::~TBasesDemoJumelles() {
  model::queries::TContexteBaseCourante::Retirer(Dest());
  delete FDonnees;
}

TBasesDemoJumelles& TBasesDemoJumelles::Instance() {
  static TBasesDemoJumelles b;
  return b;
}

model::queries::TBaseXiVlq& TBasesDemoJumelles::Src() const { return FDonnees->Src->Xi(); }
model::queries::TBaseXiVlq& TBasesDemoJumelles::Dest() const { return FDonnees->Dest->Xi(); }
void TBasesDemoJumelles::RecenserDest() const { model::queries::TContexteBaseCourante::Recenser(Dest()); }

}  // namespace tests::comparaison
