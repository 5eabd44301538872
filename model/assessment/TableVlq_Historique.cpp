#include "model/assessment/TableVlq_Historique.h"

#include "core/Listes.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"

namespace model::assessment {

TXiHistorique_Base::TXiHistorique_Base(TXiClasse* ATableClasse,
                                       model::shared::TXiClasseHistorique* ATableClasseHistorique,
                                       TXiEleve* ATableEleve, model::shared::TXiEleveHistorique* ATableEleveHistorique,
                                       model::shared::TXiEtablissement* ATableEtablissement,
                                       model::shared::TXiMatiere* ATableMatiere,
                                       model::shared::TXiMetaMatiere* ATableMetaMatiere,
                                       model::shared::TXiNiveau* ATableNiveau,
                                       model::shared::TXiProfesseur* ATableProfesseur,
                                       model::shared::TXiProfesseurHistorique* ATableProfesseurHistorique)
    : FTableClasse(ATableClasse),
      FTableClasseHistorique(ATableClasseHistorique),
      FTableEleve(ATableEleve),
      FTableEleveHistorique(ATableEleveHistorique),
      FTableEtablissement(ATableEtablissement),
      FTableMatiere(ATableMatiere),
      FTableMetaMatiere(ATableMetaMatiere),
      FTableNiveau(ATableNiveau),
      FTableProfesseur(ATableProfesseur),
      FTableProfesseurHistorique(ATableProfesseurHistorique) {}

void TXiHistorique_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReference(u"NumeroEtablissement", FTableEtablissement, true);
  DeclarerReferenceParIdent(u"IdentHistoriquePere", this, true);
  DeclarerReference(u"NumeroMatiere", FTableMatiere, true);
  DeclarerReference(u"NumeroMetaMatiere", FTableMetaMatiere, true);
  DeclarerReference(u"NumeroNiveau", FTableNiveau, true);
  DeclarerReferenceDuGenre<TypeGenreClasseHistorique>(u"NumeroClasse", u"GenreClasseHistorique", true);
  DeclarerReferenceDuGenre<TypeGenreEleveHistorique>(u"NumeroEleve", u"GenreEleveHistorique", false);
  DeclarerReferenceDuGenre<TypeGenreProfesseurHistorique>(u"NumeroProfesseur", u"GenreProfesseurHistorique", true);
}

TCardinalDynArray TXiHistorique_Base::NumerosArticlesDeClasseNumeroEtGenre(Cardinal ANumero,
                                                                          TypeGenreClasseHistorique AGenre) {
  R cle{};
  cle.GenreClasseHistorique = AGenre;
  cle.NumeroClasse = ANumero;
  return FIndexParHistClasseAnnee->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiHistorique_Base::NumerosArticlesDEleveNumeroEtGenre(Cardinal ANumero,
                                                                        TypeGenreEleveHistorique AGenre) {
  R cle{};
  cle.GenreEleveHistorique = AGenre;
  cle.NumeroEleve = ANumero;
  return FIndexParHistEleveAnnee->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiHistorique_Base::NumerosArticlesDeProfesseurNumeroEtGenre(
    Cardinal ANumero, TypeGenreProfesseurHistorique AGenre) {
  return Parcours(
      [&](const R& r) { return r.NumeroProfesseur == ANumero && r.GenreProfesseurHistorique == AGenre; });
}

TCardinalDynArray TXiHistorique::Filtrer(const TCardinalDynArray& ANumeros, Cardinal AAnnee, bool AAussiLesFils) {
  TCardinalDynArray r;
  r.reserve(ANumeros.size());
  for (const Cardinal n : ANumeros)
    if (Passe(*Lire(n), AAnnee, AAussiLesFils)) r.push_back(n);
  return r;
}

TCardinalDynArray TXiHistorique::NumerosHistoriqueSelonAnnee(Cardinal AAnnee, bool AAussiLesFils) {
  auto* ix = FIndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse;
  if (AAnnee == kToutesLesAnnees) return Filtrer(ix->NumerosArticles(), AAnnee, AAussiLesFils);
  R cle{};
  cle.Annee = AAnnee;
  return Filtrer(ix->TrouverNumeros(cle, 1), AAnnee, AAussiLesFils);
}

TCardinalDynArray TXiHistorique::NumerosHistoriqueDeNiveauNumero(Cardinal ANumeroNiveau, Cardinal AAnnee,
                                                                 bool AAussiLesFils) {
  if (AAnnee != kToutesLesAnnees) {
    R cle{};
    cle.Annee = AAnnee;
    cle.NumeroNiveau = ANumeroNiveau;
    return Filtrer(FIndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse->TrouverNumeros(cle, 2),
                   AAnnee, AAussiLesFils);
  }
  TCardinalDynArray r;
  for (const Cardinal n : FIndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse->NumerosArticles()) {
    const R& l = *Lire(n);
    if (l.NumeroNiveau == ANumeroNiveau && Passe(l, AAnnee, AAussiLesFils)) r.push_back(n);
  }
  return r;
}

TCardinalDynArray TXiHistorique::NumerosHistoriqueDeClasseNumero(TypeGenreClasseHistorique AGenre,
                                                                 Cardinal ANumeroClasse, Cardinal AAnnee,
                                                                 bool AAussiLesFils) {
  R cle{};
  cle.GenreClasseHistorique = AGenre;
  cle.NumeroClasse = ANumeroClasse;
  if (AAnnee == kToutesLesAnnees) return Filtrer(FIndexParHistClasseAnnee->TrouverNumeros(cle, 2), AAnnee, AAussiLesFils);
  cle.Annee = AAnnee;
  return Filtrer(FIndexParHistClasseAnnee->TrouverNumeros(cle, 3), AAnnee, AAussiLesFils);
}

TCardinalDynArray TXiHistorique::NumerosHistoriqueDeEleveNumero(TypeGenreEleveHistorique AGenre,
                                                                Cardinal ANumeroEleve, Cardinal AAnnee,
                                                                bool AAussiLesFils) {
  R cle{};
  cle.GenreEleveHistorique = AGenre;
  cle.NumeroEleve = ANumeroEleve;
  if (AAnnee == kToutesLesAnnees) return Filtrer(FIndexParHistEleveAnnee->TrouverNumeros(cle, 2), AAnnee, AAussiLesFils);
  cle.Annee = AAnnee;
  return Filtrer(FIndexParHistEleveAnnee->TrouverNumeros(cle, 3), AAnnee, AAussiLesFils);
}

TCardinalDynArray TXiHistorique::AnneesHistoriqueDeClasseNumero(TypeGenreClasseHistorique AGenre,
                                                                Cardinal ANumeroClasse) {
  core::EnsembleCardinal annees;
  for (const Cardinal n : NumerosHistoriqueDeClasseNumero(AGenre, ANumeroClasse, kToutesLesAnnees, false))
    annees.Ajouter(Lire(n)->Annee);
  return annees.VersTableau();
}

TCardinalDynArray TXiHistorique::NumerosHistoriquesFilsDHistoriqueNumero(Cardinal ANumero) {
  const R pere = Get(ANumero);  // raises for a number naming no row
  R cle{};
  cle.IdentHistoriquePere = pere.Ident;
  cle.EstPere = false;
  return FIndexParIdentHistoriquePereEstPereIDent->TrouverNumeros(cle, 2);
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeHistorique);
