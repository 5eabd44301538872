#include "services/shared/ImplServiceQdr_ProfesseurHistorique.h"

#include "model/shared/TableQdr_ProfesseurHistorique.h"

namespace services::shared {

using H = model::shared::TypeProfesseurHistorique;

TRef<core::IResultat> TServiceProfesseurHistorique::Creer(const String& ANom, const String& APrenom,
                                                          Cardinal ANumeroCivilite, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](H& h) {
    h.Nom = ANom;
    h.Prenom = APrenom;
    h.NumeroCivilite = ANumeroCivilite;
  });
  return {};
}

TRef<core::IResultat> TServiceProfesseurHistorique::Supprimer(Cardinal ANumeroProfesseurHistorique) {
  VerifierSupprimable(Table(), ANumeroProfesseurHistorique);
  Table().DetruireCS(ANumeroProfesseurHistorique);
  return {};
}

TRef<core::IResultat> TServiceProfesseurHistorique::SupprimerTableau(
    const core::TCardinalDynArray& ATableauProfesseursHistoriques, TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauProfesseursHistoriques, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
