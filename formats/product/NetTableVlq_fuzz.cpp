// Feeds arbitrary bytes to the readers of the stored product base: the
// first byte chooses one of the product tables, the rest is read as its
// section into a product base that holds a small school (so that
// references find rows or miss them); then the whole input is read as a
// received base. A damaged input must end in an error or an exception,
// never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/product/EssaiBaseVlq_test.h"

using namespace formats::product;

namespace {

// The base that receives whole inputs, closed again after each.
essai::TBaseVlqEssai& Recue() {
  static essai::TBaseVlqEssai* b = new essai::TBaseVlqEssai;
  return *b;
}

essai::TBaseVlqEssai& Base() {
  static essai::TBaseVlqEssai* b = [] {
    auto* e = new essai::TBaseVlqEssai;
    core::LeverSiErreur(e->Net->CreerBaseMemoire(true));
    essai::RemplirEcole(*e->Xi);
    return e;
  }();
  return *b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  essai::TBaseVlqEssai& b = Base();
  const TTableRegistreVlq& t = RegistreTablesVlq()[AOctets[0] % RegistreTablesVlq().size()];
  objectdb::TNetXi* net = b.Net->NetXiVlq(t.Position);
  {
    core::TMemoryStream flux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
    auto f = std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
        core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false));
    // The rows read are dropped again: each input starts from the same school.
    const Cardinal avant = b.Table(t)->NombreArticles();
    try {
      net->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (const std::exception&) {
    }
    if (flux.Position() > flux.GetSize()) __builtin_trap();
    objectdb::TXiClientServeur_* xi = b.Table(t);
    while (xi->NombreArticles() > avant && xi->PlusGrandNumero() > 0) {
      const Cardinal dernier = xi->PlusGrandNumero();
      if (!xi->Existe(dernier) || !xi->DetruireArticle(dernier)) break;
    }
  }
  essai::TBaseVlqEssai& r = Recue();
  core::TMemoryStream flux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  auto f = std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false));
  const TResultatBaseRecue lu = LireBaseRecue(*r.Net, *f);
  if (!lu.Reussie() && r.Net->GetEstChargee()) __builtin_trap();
  if (lu.Reussie()) r.Net->FermerBase();
  return 0;
}
