#include "services/product/SuivisAbsences.h"

#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace sl = model::schoollife;

void CreerSuiviAbsence(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables& AListe,
                       sl::TypeGenreSuivi AGenre, core::Cardinal ANumero) {
  if (ANumero == 0) return;
  sl::TypeSuiviAbsenceRetard suivi;
  ABase.XiSuiviAbsenceRetard()->InitialiserArticle(suivi);
  suivi.GenreSuivi = AGenre;
  suivi.NumeroElement = ANumero;
  core::Cardinal cree = 0;
  core::LeverSiErreur(mc::Acceder<mc::IServiceSuiviAbsenceRetard>(AListe)->Creer(
      shared::ContratDe<mc::TypeSuiviAbsenceRetard>(suivi), cree));
}

void SupprimerSuivisAbsence(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables& AListe,
                            sl::TypeGenreSuivi AGenre, core::Cardinal ANumero) {
  shared::Cascade<mc::IServiceSuiviAbsenceRetard>(
      AListe, ABase.XiSuiviAbsenceRetard()->NumerosArticlesDElementNumeroEtGenre(ANumero, AGenre),
      shared::kSupprimerTableau);
}

}  // namespace services::product
