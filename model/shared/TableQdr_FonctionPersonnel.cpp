#include "model/shared/TableQdr_FonctionPersonnel.h"

namespace model::shared {

using O = TypeOrigineCreationFonctionPersonnel;

TypeModeIndexation TXiFonctionPersonnel::FiltreOrigineCreationSaufUtilisateur(
    const TypeFonctionPersonnel& AArticle) const {
  return UniqueEntre(AArticle.OrigineCreation, O::OCFP_Professeur, O::OCFP_CPE);
}

void TXiFonctionPersonnel::InitialiserArticle(TypeFonctionPersonnel& AFonction) {
  ViderArticle(AFonction);
  AFonction.OrigineCreation = O::OCFP_Utilisateur;
  AFonction.GenreFonction = TypeGenreFonctionPersonnel::FP_Autre;
}

void TXiFonctionPersonnel::AjouterPreExistants(Cardinal ANumero) {
  if (!Existe(ANumero)) return;
  TAvecArticlesPreExistants::AjouterPreExistants(ANumero);
  if (EstFonctionProfesseur(ANumero)) FNumeroFonctionProfesseur = ANumero;
}

void TXiFonctionPersonnel::Vider() {
  TAvecArticlesPreExistants::Vider();
  FNumeroFonctionProfesseur = 0;
}

Cardinal TXiFonctionPersonnel::NumeroFonctionProfesseur() {
  if (!EstFonctionProfesseur(FNumeroFonctionProfesseur))
    FNumeroFonctionProfesseur = NumeroArticleDOrigineCreationSaufUtilisateur(O::OCFP_Professeur);
  return FNumeroFonctionProfesseur;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeFonctionPersonnel);
