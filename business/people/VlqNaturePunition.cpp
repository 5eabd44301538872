#include "business/people/VlqNaturePunition.h"

#include "core/Chaines.h"
#include "core/Traduction.h"
#include "model/schoollife/TableVlq_Punition.h"

namespace business::people {

namespace {

using model::schoollife::TXiNaturePunition;

TXiNaturePunition* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiNaturePunition(); }

// The first kind of the genre in (genre, label) order; no cursor moves.
Cardinal PremiereDeGenre(const char* AOperation, TypeGenrePunition AGenre) {
  const TXiNaturePunition* t = Table(AOperation);
  if (!t) return 0;
  TypeNaturePunition cle;
  cle.GenrePunition = AGenre;
  TypeNaturePunition ligne;
  Cardinal r = 0;
  ParcourirAvecCurseur(t->IndexParGenrePunitionEtLibelle(), cle, 1, ligne, [&](Cardinal n) {
    r = n;
    return true;
  });
  return r;
}

}  // namespace

Cardinal TNaturePunition::GetArticleNumero(const String& ALibelle) {
  TXiNaturePunition* t = Table("TNaturePunition.GetArticleNumero");
  if (!t) return 0;
  // The key trimmed, so that blanks before it do not move the search.
  String libelle = ALibelle;
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(libelle);
  TypeNaturePunition cle;
  cle.Libelle = model::shared::TypeChaineCourte50(libelle);
  return ChercherParLibelle(t, t->IndexParLibelle(), cle, 1,
                            [&](const TypeNaturePunition& r) { return LibellesEgaux(String(r.Libelle), ALibelle); });
}

bool TNaturePunition::Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }

Cardinal TNaturePunition::GetArticleNumero(TypeGenrePunition AGenrePunition) {
  return PremiereDeGenre("TNaturePunition.GetArticleNumero", AGenrePunition);
}

TypeGenrePunition TNaturePunition::EstDeGenre(Cardinal ANumero) {
  const TXiNaturePunition* t = Table("TNaturePunition.EstDeGenre");
  return t ? t->GenrePunition(ANumero) : TypeGenrePunition::GP_Autre;
}

bool TNaturePunition::ArticleReference(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("TNaturePunition.ArticleReference");
  auto* punitions = b.XiPunition();
  if (!punitions || ANumero == 0) return false;
  model::schoollife::TypePunition cle;
  cle.NumeroNaturePunition = ANumero;
  model::schoollife::TypePunition ligne;
  return ParcourirAvecCurseur(punitions->IndexParNaturePunitionDateDemandeEtEleve(), cle, 1, ligne,
                              [](Cardinal) { return true; });
}

bool TNaturePunition::SuppressionArticleImpossible(Cardinal ANumero) {
  TXiNaturePunition* t = Table("TNaturePunition.SuppressionArticleImpossible");
  if (t && !t->EstSupprimable(ANumero)) return true;
  return ArticleReference(ANumero);
}

bool ParcourirNaturesPunition(const TRappelParcours& ARappel) {
  return ParcourirTable(Table("ParcourirNaturesPunition"), ARappel);
}

Cardinal NumeroPremiereNaturePunitionDeGenre(TypeGenrePunition AGenre) {
  return PremiereDeGenre("NumeroPremiereNaturePunitionDeGenre", AGenre);
}

Cardinal NumeroNatureExclusionCours() {
  TXiNaturePunition* t = Table("NumeroNatureExclusionCours");
  if (!t) return 0;
  const String libelle = core::Traduire(u"VlqPunitionExclusionCours");
  TypeNaturePunition cle;
  cle.GenrePunition = TypeGenrePunition::GP_ExclusionCours;
  cle.Libelle = model::shared::TypeChaineCourte50(libelle);
  TypeNaturePunition ligne;
  Cardinal r = 0;
  // The (genre, label) index is case-insensitive: several labels may sit
  // at the key; only an exact one counts.
  ParcourirAvecCurseur(t->IndexParGenrePunitionEtLibelle(), cle, 1, ligne, [&](Cardinal n) {
    if (String(ligne.Libelle) != libelle) return false;
    r = n;
    return true;
  });
  return r;
}

}  // namespace business::people
