#include "services/shared/ImplServiceQdr_RelationMatiereMatiereGEP.h"

#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using TypeLien = model::shared::TypeRelationMatiereMatiereGEP;
using TService = TServiceRelationMatiereMatiereGEP;

namespace {

model::shared::TXiRelationMatiereMatiereGEP& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiRelationMatiereMatiereGEP();
}

}  // namespace

void TService::CreerSurModele(const mc::TypeRelationMatiereMatiereGEP& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeLien>(ARelation));
}

void TService::Creer(Cardinal ANumeroMatiere, Cardinal ANumeroMatiereGEP, const core::String& ACodeMatiereGEP,
                     const core::String& AMatriculeMatiereGEP, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeLien& l) {
    l.NumeroMatiere = ANumeroMatiere;
    l.NumeroMatiereGEP = ANumeroMatiereGEP;
    l.CodeMatiereGEP = ACodeMatiereGEP;
    l.MatriculeMatiereGEP = AMatriculeMatiereGEP;
  });
}

void TService::DeferencerGEP(Cardinal ANumeroRelation) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroRelation, [](TypeLien& l) { l.NumeroMatiereGEP = 0; });
}

TService::TRes TService::DeferencerGEPTableau(const TNumeros& ATableauRelations, TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauRelations, AOption, [&](Cardinal n) { DeferencerGEP(n); });
}

void TService::Supprimer(Cardinal ANumeroRelation) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroRelation, false);
  EnTransaction(*this, [&] { table.DetruireCS(ANumeroRelation); });
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauRelations, TOption AOption) {
  return SupprimerTableauEchecs(Table(FBaseXiQDR), ATableauRelations, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
