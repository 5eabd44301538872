#include "model/shared/TableCP_LettreType.h"

#include "core/Chaines.h"

namespace model::shared {

void TXiLettreType_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReference(u"NumeroFichierExterne", FTableFichierExterne, true);
}

TCardinalDynArray TXiLettreType_Base::NumerosArticlesParGenreDestinataireCategorieEtEstProposeeParDefaut(
    Integer AGenreDestinataire, Integer ACategorie, bool AEstProposeeParDefaut) {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesParGenreDestinataireEtCategorie(AGenreDestinataire, ACategorie))
    if (Lire(n)->ProposeeParDefaut == AEstProposeeParDefaut) r.push_back(n);
  return r;
}

Cardinal TXiLettreType::NumeroDeArticle(const TypeLettreType& AArticle) const {
  for (Cardinal n : *this)
    if (core::ComparerSansCasseNiAccents(Lire(n)->Libelle, AArticle.Libelle) == 0) return n;
  return 0;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeLettreType);
