// Feeds arbitrary bytes to the readers of the product's parameter blocks:
// the first byte picks the block, the rest is what it reads, in a
// single-teacher-edition base so that every block is there. A damaged
// input must end in an exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/product/NetParametresVlq.h"

using namespace formats::product;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  static essai::TBaseVlqEssai* base = [] {
    auto* b = new essai::TBaseVlqEssai(true);
    core::LeverSiErreur(b->Net->CreerBaseMemoire(true));
    return b;
  }();
  const auto& blocs = RegistreBlocsParametresVlq();
  auto* donnee =
      dynamic_cast<objectdb::TNetDonneeParametresBase*>(base->Net->GetNetDonneeDuNom(objectdb::kNomDonneeParametresBase));
  objectdb::TNetParametresBase* bloc = donnee->GetParametre(blocs[AOctets[0] % blocs.size()].Nom);
  auto f = essai::Formateur();
  auto* flux = static_cast<core::TMemoryStream*>(f->Stream());
  flux->Write(AOctets + 1, static_cast<core::Integer>(ATaille - 1));
  flux->SetPosition(0);
  try {
    bloc->Lire(f.get());
  } catch (const std::exception&) {
  }
  if (flux->Position() > flux->GetSize()) __builtin_trap();
  return 0;
}
