#include "services/shared/ImplServiceQdr_ModaliteGEP.h"

#include "model/shared/TableQdr_ModaliteGEP.h"

namespace services::shared {

using M = ms::TypeModaliteGEP;

void TServiceModaliteGEP::CreerSurModele(const mc::TypeModaliteGEP& AModaliteGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<M>(AModaliteGEP));
}

void TServiceModaliteGEP::Creer(const String& ACode, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](M& m) { m.Code = ACode; });
}

void TServiceModaliteGEP::ModifierTraite(Cardinal ANumeroModaliteGEP, bool ATraite) {
  ModifierArticle(Table(), ANumeroModaliteGEP, [&](M& m) { m.Traite = ATraite; });
}

TRef<core::IResultat> TServiceModaliteGEP::ModifierTraiteTableau(const core::TCardinalDynArray& ATableauModalitesGEP,
                                                                 bool ATraite, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauModalitesGEP, AOption, [&](Cardinal n) { ModifierTraite(n, ATraite); });
}

void TServiceModaliteGEP::ModifierCoEns(Cardinal ANumeroModaliteGEP, bool ACoEns) {
  ModifierArticle(Table(), ANumeroModaliteGEP, [&](M& m) { m.CoEns = ACoEns; });
}

void TServiceModaliteGEP::TransfererVersZkT() {
  EnTransaction(*this, [&] {
    // Every modality is tried; one that fails undoes the transfer.
    LeverSiErreur(
        ModifierTraiteTableau(Table().NumerosArticles(), true, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  });
}

void TServiceModaliteGEP::Supprimer(Cardinal ANumeroModaliteGEP) {
  VerifierReference(Table(), ANumeroModaliteGEP, false);
  EnTransaction(*this, [&] { Table().DetruireCS(ANumeroModaliteGEP); });
}

}  // namespace services::shared
