#include "services/product/ImplServiceVlq_RelationMatiereEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/Type_Eleve.h"
#include "model/shared/TableQdr_Matiere.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeRelationMatiereEleve;

namespace {

as::TXiRelationMatiereEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationMatiereEleve(); }

}  // namespace

TRef<core::IResultat> TServiceRelationMatiereEleve::CreerSurModele(const mc::TypeRelationMatiereEleve& ARelation,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeRelationMatiereEleve>(ARelation));
  return {};
}

TRef<core::IResultat> TServiceRelationMatiereEleve::Creer(TGenre AGenreAnnee, Cardinal ANumeroEleve, Cardinal AOrdre,
                                                          Cardinal ANumeroMatiere, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiMatiere()->VerifierReference(ANumeroMatiere, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeRelationMatiereEleve& r) {
    r.GenreAnnee = shared::Enumere<as::TypeGenreAnnee>(AGenreAnnee);
    r.NumeroEleve = ANumeroEleve;
    r.Ordre = AOrdre;
    r.NumeroMatiere = ANumeroMatiere;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationMatiereEleve::AjouterMatiereALEleve(Cardinal ANumeroMatiere,
                                                                          Cardinal ANumeroEleve, Cardinal AOrdre,
                                                                          TGenre AGenreAnnee, bool AModifAffichage,
                                                                          Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  auto& t = Table(FBaseXiVlq);
  b.XiMatiere()->VerifierReference(ANumeroMatiere, false);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  const auto genre = shared::Enumere<as::TypeGenreAnnee>(AGenreAnnee);
  // The former subjects that could not be deleted are the caller's to report.
  TRef<core::IResultat> echecs;
  if (AOrdre == 1 && !AModifAffichage) {
    auto r = SupprimerTableau(t.NumerosArticlesDEleveNumeroEtGenreAnnee(ANumeroEleve, genre), kContinuerSiErreur);
    if (r && r->EstUneErreur()) echecs = r;
  }
  if (t.NumeroArticleDeGenreAnneeEleveEtMatiere(genre, ANumeroEleve, ANumeroMatiere) != 0) return echecs;
  Cardinal matiere = ANumeroMatiere, rang = AOrdre;
  while (const Cardinal r = t.NumeroArticleDeGenreAnneeEleveEtOrdre(genre, ANumeroEleve, rang)) {
    const Cardinal deplacee = t.Get(r).NumeroMatiere;
    core::LeverSiErreur(ModifierNumeroMatiere(r, matiere));
    matiere = deplacee;
    ++rang;
  }
  // Past rank 12 the last subject moved down is dropped.
  if (rang <= kRangMaximal) core::LeverSiErreur(Creer(AGenreAnnee, ANumeroEleve, rang, matiere, ANumeroCree));
  return echecs;
}

TRef<core::IResultat> TServiceRelationMatiereEleve::Modifier(Cardinal ANumeroRelationMatiereEleve,
                                                             const mc::TypeRelationMatiereEleve& ARelation) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroRelationMatiereEleve,
                                 LigneDe<TypeRelationMatiereEleve>(ARelation));
  return {};
}

TRef<core::IResultat> TServiceRelationMatiereEleve::ModifierNumeroMatiere(Cardinal ANumeroRelationMatiereEleve,
                                                                          Cardinal ANumeroMatiere) {
  BaseVlq(FBaseXiVlq).XiMatiere()->VerifierReference(ANumeroMatiere, false);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRelationMatiereEleve,
                          [&](TypeRelationMatiereEleve& r) { r.NumeroMatiere = ANumeroMatiere; });
  return {};
}

TRef<core::IResultat> TServiceRelationMatiereEleve::Supprimer(Cardinal ANumeroRelationMatiereEleve) {
  DetruireVerifie(Table(FBaseXiVlq), ANumeroRelationMatiereEleve);
  return {};
}

TRef<core::IResultat> TServiceRelationMatiereEleve::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                     TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
