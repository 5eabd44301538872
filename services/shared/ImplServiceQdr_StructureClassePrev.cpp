#include "services/shared/ImplServiceQdr_StructureClassePrev.h"

#include "model/shared/TableQdr_StructureClassePrev.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeGenreDureePrev;
using model::shared::TypeStructureClassePrev;
using TService = TServiceStructureClassePrev;

namespace {

model::shared::TXiStructureClassePrev& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiStructureClassePrev(); }

}  // namespace

void TService::CreerSurModele(const mc::TypeStructureClassePrev& AStructureClassePrev, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeStructureClassePrev>(AStructureClassePrev));
}

void TService::Creer(Cardinal ANumeroDiscipline, mc::TypeGenreDureePrev AGenreDuree, Cardinal ANombreStructures,
                     Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeStructureClassePrev& s) {
    s.NumeroDiscipline = ANumeroDiscipline;
    s.GenreDuree = Enumere<TypeGenreDureePrev>(AGenreDuree);
    s.NombreStructures = s.GenreDuree == TypeGenreDureePrev::gdpDedoublee ? 2 : ANombreStructures;
  });
}

void TService::ModifierDiscipline(Cardinal ANumeroStructureClassePrev, Cardinal ANumeroDiscipline) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroStructureClassePrev,
                  [&](TypeStructureClassePrev& s) { s.NumeroDiscipline = ANumeroDiscipline; });
}

TService::TRes TService::ModifierDisciplineTableau(const TNumeros& ATableauStructuresClassePrev,
                                                   Cardinal ANumeroDiscipline, TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauStructuresClassePrev, AOption,
                               [&](Cardinal n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TService::ModifierEffectif(Cardinal ANumeroStructureClassePrev, core::Integer AEffectif) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroStructureClassePrev,
                  [&](TypeStructureClassePrev& s) { s.Effectif = AEffectif; });
}

void TService::ModifierNombreStructures(Cardinal ANumeroStructureClassePrev, Cardinal ANombreStructures) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroStructureClassePrev,
                  [&](TypeStructureClassePrev& s) { s.NombreStructures = ANombreStructures; });
}

TService::TRes TService::ModifierNombreStructuresTableau(const TNumeros& ATableauStructuresClassePrev,
                                                         Cardinal ANombreStructures, TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauStructuresClassePrev, AOption,
                               [&](Cardinal n) { ModifierNombreStructures(n, ANombreStructures); });
}

void TService::Supprimer(Cardinal ANumeroStructureClassePrev) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroStructureClassePrev, false);
  EnTransaction(*this, [&] { table.DetruireCS(ANumeroStructureClassePrev); });
}

}  // namespace services::shared
