#include "model/shared/TableQdr_AutorisationPersonnel.h"

namespace model::shared {

using M = TypeModeConnectionPersonnel;

void TXiAutorisationPersonnel::InitialiserArticle(TypeAutorisationPersonnel& AAutorisation) {
  ViderArticle(AAutorisation);
  for (M mode : {M::MCP_Velmare, M::MCP_Net}) {
    AAutorisation.Autorisations[mode].SaisieAutorisee = true;
    InitialiserModeAutorisationPersonnel(AAutorisation.Autorisations, mode);
  }
}

void TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(
    TypeModeAutorisationPersonnel& AArticleSelonConnection, TypeModeConnectionPersonnel AModeConnection) {
  if (static_cast<std::size_t>(AModeConnection) >= TypeModeAutorisationPersonnel::kNombre) return;
  TypeRubriqueAutorisation& r = AArticleSelonConnection[AModeConnection];
  r.AutAbsence = {};
  r.AutVieEtablissement = {};
  r.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  r.AutVieEtablissement.ConsulterActualites = true;
  if (AModeConnection == M::MCP_Velmare) {
    r.AutAbsence.AutoriserSaisie_Absence = true;
    r.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  }
}

void TXiAutorisationPersonnel::SauverEtat(objectdb::TInstantaneXi& AInstantane) const {
  TAvecArticlesPreExistants::SauverEtat(AInstantane);
  static_cast<TInstantaneProfil&>(AInstantane).FNumeroProfil1 = FNumeroProfil1;
}

void TXiAutorisationPersonnel::Assign(const objectdb::TInstantaneXi& AInstantane) {
  TAvecArticlesPreExistants::Assign(AInstantane);
  FNumeroProfil1 = static_cast<const TInstantaneProfil&>(AInstantane).FNumeroProfil1;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeAutorisationPersonnel);
