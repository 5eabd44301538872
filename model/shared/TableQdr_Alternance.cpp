#include "model/shared/TableQdr_Alternance.h"

namespace model::shared {

TypeModeIndexation TXiAlternance::FiltreOrigineCreationSaufUtilisateur(const TypeAlternance& AArticle) const {
  if (AArticle.OrigineCreation == O::OCA_Expl_Hebdo) return TypeModeIndexation::modeNonUnique;
  return UniqueEntre(AArticle.OrigineCreation, O::OCA_Vide, O::OCA_PreSiSem_S2);
}

void TXiAlternance::InitialiserArticle(TypeAlternance& AAlternance) {
  ViderArticle(AAlternance);
  AAlternance.OrigineCreation = O::OCA_Utilisateur;
  AAlternance.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
  AAlternance.DomaineAlternance = TypeDomaine::Vide();
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeAlternance);
