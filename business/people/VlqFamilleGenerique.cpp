#include "business/people/VlqFamilleGenerique.h"

#include "core/Chaines.h"

namespace business::people {

namespace {

using model::assessment::TXiFamilleGenerique;

}  // namespace

Cardinal TFamilleGenerique::GetArticleNumero(const TypeFamilleGenerique& AArticle) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AArticle);
}

Cardinal TFamilleGenerique::GetArticleNumero(Cardinal A_IBase, const TypeFamilleGenerique& AArticle) {
  TXiFamilleGenerique* t = BaseXiVlqDeRang(A_IBase, "TFamilleGenerique.GetArticleNumero").XiFamilleGenerique();
  if (!t) return 0;
  String libelle = AArticle.Libelle;
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(libelle);
  TypeFamilleGenerique cle;
  cle.Genre = AArticle.Genre;
  cle.Libelle = model::shared::TypeChaineCourte50(libelle);
  cle.NumeroProfesseur = AArticle.NumeroProfesseur;
  // The teacher comes after the label in the index: the rows of an equal
  // label, whoever owns them, follow one another from the label on.
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(t->IndexParGenreLibelleEtProfesseur(), &cle, 2);
  TypeFamilleGenerique ligne;
  Cardinal r = 0;
  while (r == 0 && curseur.NextArticle(&ligne)) {
    if (ligne.Genre != AArticle.Genre || !LibellesEgaux(String(ligne.Libelle), libelle)) break;
    if (ligne.NumeroProfesseur == AArticle.NumeroProfesseur) r = curseur.FNumero;
  }
  return r;
}

TCardinalDynArray TFamilleGenerique::GetListeArticlesDeGenrePourProfesseur(TypeGenreFamilleGenerique AGenre,
                                                                           Cardinal ANumeroProfesseur,
                                                                           bool AAvecArticlesSPR) {
  TXiFamilleGenerique* t =
      BaseXiVlqCourante("TFamilleGenerique.GetListeArticlesDeGenrePourProfesseur").XiFamilleGenerique();
  TCardinalDynArray r;
  if (!t) return r;
  TypeFamilleGenerique cle;
  cle.Genre = AGenre;
  TypeFamilleGenerique ligne;
  ParcourirAvecCurseur(t->IndexParGenreLibelleEtProfesseur(), cle, 1, ligne, [&](Cardinal n) {
    if (ligne.NumeroProfesseur == ANumeroProfesseur || (AAvecArticlesSPR && ligne.NumeroProfesseur == 0))
      r.push_back(n);
    return false;
  });
  return r;
}

}  // namespace business::people
