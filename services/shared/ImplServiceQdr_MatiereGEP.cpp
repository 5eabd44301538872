#include "services/shared/ImplServiceQdr_MatiereGEP.h"

#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"

namespace services::shared {

using M = ms::TypeMatiereGEP;

void TServiceMatiereGEP::CreerSurModele(const mc::TypeMatiereGEP& AMatiereGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<M>(AMatiereGEP));
}

void TServiceMatiereGEP::ModifierMatricule(Cardinal ANumeroMatiereGEP, const String& AMatricule) {
  ModifierArticle(Table(), ANumeroMatiereGEP, [&](M& m) { m.Matricule = AMatricule; });
}

void TServiceMatiereGEP::ModifierCode(Cardinal ANumeroMatiereGEP, const String& ACode) {
  ModifierArticle(Table(), ANumeroMatiereGEP, [&](M& m) { m.Code = ACode; });
}

void TServiceMatiereGEP::ModifierLibelle(Cardinal ANumeroMatiereGEP, const String& ALibelle) {
  ModifierArticle(Table(), ANumeroMatiereGEP, [&](M& m) { m.Libelle = ALibelle; });
}

void TServiceMatiereGEP::ModifierLibelleLong(Cardinal ANumeroMatiereGEP, const String& ALibelleLong) {
  ModifierArticle(Table(), ANumeroMatiereGEP, [&](M& m) { m.LibelleLong = ALibelleLong; });
}

void TServiceMatiereGEP::ModifierETP(Cardinal ANumeroMatiereGEP, bool AETP) {
  ModifierArticle(Table(), ANumeroMatiereGEP, [&](M& m) { m.ETP = AETP; });
}

void TServiceMatiereGEP::ModifierTraite(Cardinal ANumeroMatiereGEP, bool ATraite) {
  ModifierArticle(Table(), ANumeroMatiereGEP, [&](M& m) { m.Traite = ATraite; });
}

void TServiceMatiereGEP::ModifierEtablissementBase(Cardinal ANumeroMatiereGEP, Cardinal ANumeroEtablissementBase) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiEtablissementBase(), ANumeroEtablissementBase, true);
  ModifierArticle(Table(), ANumeroMatiereGEP, [&](M& m) { m.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceMatiereGEP::Supprimer(Cardinal ANumeroMatiereGEP, bool ADeleteRelationGEP) {
  EnTransaction(*this, [&] {
    VerifierReference(Table(), ANumeroMatiereGEP, false);
    const core::TCardinalDynArray liens =
        BaseQdr(FBaseXiQDR).XiRelationMatiereMatiereGEP()->NumerosArticlesDeMatiereGEPNumero(ANumeroMatiereGEP);
    if (!liens.empty()) {
      auto service = mc::GetServiceRelationMatiereMatiereGEP(*FListeProxies);
      constexpr auto option = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
      if (ADeleteRelationGEP)
        LeverSiErreur(service->SupprimerTableau(liens, option));
      else
        LeverSiErreur(service->DeferencerGEPTableau(liens, option));
    }
    Table().DetruireCS(ANumeroMatiereGEP);
  });
}

TRef<core::IResultat> TServiceMatiereGEP::SupprimerTableau(const core::TCardinalDynArray& ATableauMatieresGEP,
                                                           bool ADeleteRelationGEP,
                                                           TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauMatieresGEP, AOption,
                                  [&](Cardinal n) { Supprimer(n, ADeleteRelationGEP); });
}

}  // namespace services::shared
