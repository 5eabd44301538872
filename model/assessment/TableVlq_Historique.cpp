#include "model/assessment/TableVlq_Historique.h"

#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"

namespace model::assessment {

TXiHistorique::TXiHistorique(model::assessment::TXiClasse*, model::shared::TXiClasseHistorique*,
                             model::assessment::TXiEleve*, model::shared::TXiEleveHistorique*,
                             model::shared::TXiEtablissement* ATableEtablissement,
                             model::shared::TXiMatiere* ATableMatiere, model::shared::TXiMetaMatiere* ATableMetaMatiere,
                             model::shared::TXiNiveau* ATableNiveau, model::shared::TXiProfesseur*,
                             model::shared::TXiProfesseurHistorique*)
    : FTableEtablissement(ATableEtablissement),
      FTableMatiere(ATableMatiere),
      FTableMetaMatiere(ATableMetaMatiere),
      FTableNiveau(ATableNiveau) {}

void TXiHistorique::InitialiserReferencement() {
  TXiProvisoire::InitialiserReferencement();
  DeclarerReferenceParIdent(u"IdentHistoriquePere", this, true);
  DeclarerReferenceDuGenre<TypeGenreEleveHistorique>(u"NumeroEleve", u"GenreEleveHistorique", true);
  DeclarerReference(u"NumeroMatiere", FTableMatiere, true);
  DeclarerReference(u"NumeroMetaMatiere", FTableMetaMatiere, true);
  DeclarerReferenceDuGenre<TypeGenreProfesseurHistorique>(u"NumeroProfesseur", u"GenreProfesseurHistorique", true);
  DeclarerReference(u"NumeroEtablissement", FTableEtablissement, true);
  DeclarerReferenceDuGenre<TypeGenreClasseHistorique>(u"NumeroClasse", u"GenreClasseHistorique", true);
  DeclarerReference(u"NumeroNiveau", FTableNiveau, true);
}

objectdb::TCardinalDynArray TXiHistorique::NumerosHistoriquesFilsDHistoriqueNumero(core::Cardinal ANumero) {
  const TypeHistorique* pere = Lire(ANumero);
  if (!pere || pere->Ident == 0) return {};
  return NumerosArticlesDe(&TypeHistorique::IdentHistoriquePere, pere->Ident);
}

objectdb::TCardinalDynArray TXiHistorique::NumerosArticlesDeProfesseurNumeroEtGenre(
    core::Cardinal ANumero, TypeGenreProfesseurHistorique AGenre) {
  objectdb::TCardinalDynArray r;
  for (const core::Cardinal n : NumerosArticlesDe(&TypeHistorique::NumeroProfesseur, ANumero))
    if (Lire(n)->GenreProfesseurHistorique == AGenre) r.push_back(n);
  return r;
}

objectdb::TCardinalDynArray TXiHistorique::NumerosArticlesDEleveNumeroEtGenre(core::Cardinal ANumero,
                                                                             TypeGenreEleveHistorique AGenre) {
  objectdb::TCardinalDynArray r;
  for (const core::Cardinal n : NumerosArticlesDe(&TypeHistorique::NumeroEleve, ANumero))
    if (Lire(n)->GenreEleveHistorique == AGenre) r.push_back(n);
  return r;
}

objectdb::TCardinalDynArray TXiHistorique::NumerosArticlesDeClasseNumeroEtGenre(core::Cardinal ANumero,
                                                                               TypeGenreClasseHistorique AGenre) {
  objectdb::TCardinalDynArray r;
  for (const core::Cardinal n : NumerosArticlesDe(&TypeHistorique::NumeroClasse, ANumero))
    if (Lire(n)->GenreClasseHistorique == AGenre) r.push_back(n);
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeHistorique);
