// Feeds arbitrary bytes to the import as the teacher base a peer sends, into
// an empty school base whose caller may import: every input must end in a
// report (read failure or merge problems), never in an escaped exception or
// a read out of bounds, and the teacher base's rank must be free again.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/ListeNetBases.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "basefiles/NetControleBaseVlq.h"
#include "business/people/CadreObjetsVlq.h"
#include "compare/import/ImportBrisquet.h"
#include "model/queries/BaseXiVlq.h"
#include "services/product/RegistresServicesVlq.h"

namespace {

struct TEcole {
  std::unique_ptr<model::queries::TBaseXiVlq> Xi = model::queries::TBaseXiVlq::Creer(0);
  std::unique_ptr<basefiles::TNetBaseClientServeurVLQ, core::TLibereur> Net{core::Creer<basefiles::TNetBaseClientServeurVLQ>(
      &basefiles::CreerControleBaseAvecParametresVlq, basefiles::ListeNetFormatterClassVlq(), 0)};
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
  TEcole() {
    Net->AttacherBaseXi(Xi.get());
    core::IgnorerResultat(Net->CreerBaseMemoire(true), u"a fresh empty school");
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(Xi.get(), Net.get());
    Xi->SetListeProxies(Services.get());
    model::queries::TContexteBaseCourante::Recenser(*Xi);
    business::people::AffecterRangBaseCourante(0);
    compare::import::RoutineAppelantImport() = [] { return compare::import::TAppelantImport{0, true}; };
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static TEcole ecole;
  core::TMemoryStream flux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  compare::import::TImportBrisquet import(*ecole.Net);
  import.Importer(flux);
  if (import.RangBaseBrisquet() >= 0 && app::GetListeNetBases().NetBaseAssignee(import.RangBaseBrisquet()))
    __builtin_trap();
  if (model::queries::TContexteBaseCourante::RangBaseCourante() != 0) __builtin_trap();
  return 0;
}
