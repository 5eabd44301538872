#include "services/shared/ImplServiceQdr_MEFGEP.h"

#include "model/shared/TableQdr_MEFGEP.h"

namespace services::shared {

using M = ms::TypeMEFGEP;

void TServiceMEFGEP::CreerSurModele(const mc::TypeMEFGEP& AMEFGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<M>(AMEFGEP));
}

void TServiceMEFGEP::ModifierMatricule(Cardinal ANumeroMEFGEP, const String& AMatricule) {
  ModifierArticle(Table(), ANumeroMEFGEP, [&](M& m) { m.Matricule = AMatricule; });
}

void TServiceMEFGEP::ModifierLibelle(Cardinal ANumeroMEFGEP, const String& ALibelle) {
  ModifierArticle(Table(), ANumeroMEFGEP, [&](M& m) { m.Libelle = ALibelle; });
}

void TServiceMEFGEP::ModifierLibelleLong(Cardinal ANumeroMEFGEP, const String& ALibelleLong) {
  ModifierArticle(Table(), ANumeroMEFGEP, [&](M& m) { m.LibelleLong = ALibelleLong; });
}

void TServiceMEFGEP::ModifierEffectif(Cardinal ANumeroMEFGEP, Cardinal AEffectif) {
  ModifierArticle(Table(), ANumeroMEFGEP, [&](M& m) { m.Effectif = AEffectif; });
}

void TServiceMEFGEP::ModifierMEFStat4(Cardinal ANumeroMEFGEP, Cardinal ANumeroMEFStat4) {
  ModifierArticle(Table(), ANumeroMEFGEP, [&](M& m) { m.NumeroMEFStat4 = ANumeroMEFStat4; });
}

TRef<core::IResultat> TServiceMEFGEP::ModifierMEFStat4Tableau(const core::TCardinalDynArray& ATableauMEFsGEP,
                                                              Cardinal ANumeroMEFStat4,
                                                              TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauMEFsGEP, AOption, [&](Cardinal n) { ModifierMEFStat4(n, ANumeroMEFStat4); });
}

void TServiceMEFGEP::Supprimer(Cardinal ANumeroMEFGEP) {
  VerifierReference(Table(), ANumeroMEFGEP, false);
  EnTransaction(*this, [&] { Table().DetruireCS(ANumeroMEFGEP); });
}

TRef<core::IResultat> TServiceMEFGEP::SupprimerTableau(const core::TCardinalDynArray& ATableauMEFsGEP,
                                                       TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauMEFsGEP, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
