#include "model/shared/TableCP_LettreEnvoyee.h"

#include <algorithm>

namespace model::shared {

void TXiLettreEnvoyee_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroFichierExterne", FTableFichierExterne, false},
                      {u"NumeroLettreType", FTableLettreType, true}});
}

bool TXiLettreEnvoyee::AvecArticleNumero(Cardinal ANumero) const {
  const TypeLettreEnvoyee* l = Lire(ANumero);
  if (!l || !FTableFichierExterne) return false;
  const String nom = FTableFichierExterne->NomFichier(l->NumeroFichierExterne);
  return FTableFichierExterne->FichierExisteDejaEnBase(kGenreFichierLettreEnvoyee, MakePathRelatifFichier(nom));
}

TCardinalDynArray TXiLettreEnvoyee::NumerosArticlesParGenreDestinataireEntreDeuxDates(Integer AGenreDestinataire,
                                                                                      TDateTime ADateDebut,
                                                                                      TDateTime ADateFin) {
  // From the first row not below (kind, start): the index's search is
  // tolerant on dates, so both bounds are checked exactly on each row.
  TIndex ix = FIndexParGenreDestinataireEtDateEnvoi;
  TypeLettreEnvoyee cle{};
  cle._GenreDestinataire = AGenreDestinataire;
  cle.DateEnvoi = ADateDebut;
  TCardinalDynArray r;
  const Cardinal total = ix->Count();
  for (Cardinal rang = ix->RangArticle(&cle, 0, 2); rang <= total; ++rang) {
    const Cardinal n = ix->NumeroDuRang(rang);
    const TypeLettreEnvoyee* l = Lire(n);
    if (l->_GenreDestinataire != AGenreDestinataire || l->DateEnvoi > ADateFin) break;
    if (l->DateEnvoi >= ADateDebut) r.push_back(n);
  }
  std::sort(r.begin(), r.end());
  return r;
}

TCardinalDynArray TXiLettreEnvoyee::NumerosArticlesParCible(Cardinal ANumero, Integer AGenre) const {
  TCardinalDynArray r;
  for (Cardinal n : *this) {
    const TypeLettreEnvoyee* l = Lire(n);
    if (l->_GenreCible == AGenre && l->NumeroCible == ANumero) r.push_back(n);
  }
  return r;
}

Cardinal TXiLettreEnvoyee::PremiereDuGenre(Integer AGenreDestinataire) {
  TypeLettreEnvoyee cle{};
  cle._GenreDestinataire = AGenreDestinataire;
  const Cardinal n = FIndexParGenreDestinataireEtDateEnvoi->NumeroDuRang(
      FIndexParGenreDestinataireEtDateEnvoi->RangArticle(&cle, 0, 1));
  return n && Lire(n)->_GenreDestinataire == AGenreDestinataire ? n : 0;
}

Cardinal TXiLettreEnvoyee::DerniereDuGenre(Integer AGenreDestinataire) {
  // The row before the first of the next kind.
  TypeLettreEnvoyee cle{};
  cle._GenreDestinataire = AGenreDestinataire + 1;
  const Cardinal rang = FIndexParGenreDestinataireEtDateEnvoi->RangArticle(&cle, 0, 1);
  const Cardinal n = FIndexParGenreDestinataireEtDateEnvoi->NumeroDuRang(rang - 1);
  return n && Lire(n)->_GenreDestinataire == AGenreDestinataire ? n : 0;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeLettreEnvoyee);
