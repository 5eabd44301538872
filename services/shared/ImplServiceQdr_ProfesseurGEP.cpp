#include "services/shared/ImplServiceQdr_ProfesseurGEP.h"

#include "model/shared/TableQdr_ProfesseurGEP.h"

namespace services::shared {

using P = ms::TypeProfesseurGEP;

void TServiceProfesseurGEP::CreerSurModele(const mc::TypeProfesseurGEP& AProfesseurGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<P>(AProfesseurGEP));
}

void TServiceProfesseurGEP::ModifierDisciplineSconet(Cardinal ANumeroProfesseurGEP, Cardinal ANumeroDiscipline) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiDisciplineGEP(), ANumeroDiscipline, true);
  ModifierArticle(Table(), ANumeroProfesseurGEP, [&](P& p) { p.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceProfesseurGEP::ModifierNom(Cardinal ANumeroProfesseurGEP, const String& ANom) {
  ModifierArticle(Table(), ANumeroProfesseurGEP, [&](P& p) { p.Nom = ANom; });
}

void TServiceProfesseurGEP::ModifierPrenom(Cardinal ANumeroProfesseurGEP, const String& APrenom) {
  ModifierArticle(Table(), ANumeroProfesseurGEP, [&](P& p) { p.Prenom = APrenom; });
}

void TServiceProfesseurGEP::ModifierTraite(Cardinal ANumeroProfesseurGEP, bool ATraite) {
  ModifierArticle(Table(), ANumeroProfesseurGEP, [&](P& p) { p.Traite = ATraite; });
}

TRef<core::IResultat> TServiceProfesseurGEP::ModifierTraiteTableau(const core::TCardinalDynArray& ATableauProfesseursGEP,
                                                                   bool ATraite, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauProfesseursGEP, AOption, [&](Cardinal n) { ModifierTraite(n, ATraite); });
}

void TServiceProfesseurGEP::ModifierEtablissementBase(Cardinal ANumeroProfesseurGEP,
                                                      Cardinal ANumeroEtablissementBase) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiEtablissementBase(), ANumeroEtablissementBase, false);
  ModifierArticle(Table(), ANumeroProfesseurGEP,
                  [&](P& p) { p.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceProfesseurGEP::Supprimer(Cardinal ANumeroProfesseurGEP, bool /*ADeleteRelationsGEP*/) {
  VerifierReference(Table(), ANumeroProfesseurGEP, false);
  EnTransaction(*this, [&] { Table().DetruireCS(ANumeroProfesseurGEP); });
}

TRef<core::IResultat> TServiceProfesseurGEP::SupprimerTableau(const core::TCardinalDynArray& ATableauProfesseursGEP,
                                                              bool ADeleteRelationsGEP,
                                                              TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauProfesseursGEP, AOption,
                                  [&](Cardinal n) { Supprimer(n, ADeleteRelationsGEP); });
}

}  // namespace services::shared
