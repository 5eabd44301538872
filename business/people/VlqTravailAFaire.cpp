#include "business/people/VlqTravailAFaire.h"

#include <cmath>
#include <map>

#include "business/assessment/VlqHeures.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"

namespace business::people {

namespace {

namespace sl = model::schoollife;

sl::TXiTravailAFaire& Travaux() { return *BaseXiVlqCourante("TTravailAFaire").XiTravailAFaire(); }
sl::TXiModeleTravailAFaire& Modeles() {
  return *BaseXiVlqCourante("ModeleTravailAFaire").XiModeleTravailAFaire();
}

Cardinal ArticleDe(TBaseXiVlq& ABase, Cardinal ANoCahierDeTexte, const String& ALibelle, TDateTime ADate) {
  auto* t = ABase.XiTravailAFaire();
  TypeTravailAFaire cle{};
  cle.NumeroCahierDeTexte = ANoCahierDeTexte;
  cle.Date = ADate;
  cle.Libelle = ALibelle;
  return ChercherParLibelle(t, t->IndexParCahierDeTexteDateEtLibelle(), cle, 3, [&](const TypeTravailAFaire& r) {
    return r.NumeroCahierDeTexte == ANoCahierDeTexte && LibellesEgaux(r.Libelle, ALibelle) && r.Date == ADate;
  });
}

Cardinal NombreDeGenre(Cardinal ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenre) {
  auto& t = Travaux();
  Cardinal r = 0;
  for (const Cardinal n : t.NumerosArticlesDeCahierDeTexteNumero(ANumeroCahierDeTexte))
    if (t.Lire(n)->GenreTAF == AGenre) ++r;
  return r;
}

}  // namespace

Cardinal TTravailAFaire::GetArticleNumero(Cardinal ANoCahierDeTexte, const String& ALibelle, TDateTime ADate) {
  return ArticleDe(BaseXiVlqCourante("TTravailAFaire.GetArticleNumero"), ANoCahierDeTexte, ALibelle, ADate);
}

Cardinal TTravailAFaire::GetArticleNumero(Cardinal A_IBase, Cardinal ANoCahierDeTexte, const String& ALibelle,
                                          TDateTime ADate) {
  return ArticleDe(BaseXiVlqDeRang(A_IBase, "TTravailAFaire.GetArticleNumero"), ANoCahierDeTexte, ALibelle, ADate);
}

bool TTravailAFaire::Existe(Cardinal ANoCahierDeTexte, const String& ALibelle, TDateTime ADate) {
  return GetArticleNumero(ANoCahierDeTexte, ALibelle, ADate) != 0;
}

TListeCardinal TTravailAFaire::GetListeArticlesDeCahierDeTexte(Cardinal ANoCahierDeTexte) {
  return Travaux().NumerosArticlesDeCahierDeTexteNumero(ANoCahierDeTexte);
}

TListeCardinal TTravailAFaire::GetListeArticlesTriesParGenreDeCahierDeTexte(Cardinal ANoCahierDeTexte) {
  auto& t = Travaux();
  const TCardinalDynArray travaux = t.NumerosArticlesDeCahierDeTexteNumero(ANoCahierDeTexte);
  std::map<Cardinal, TListeCardinal> parJour;
  for (const TypeGenreTravailAFaire genre : {TypeGenreTravailAFaire::G1_AApprendre, TypeGenreTravailAFaire::G2_AFaire})
    for (const Cardinal n : travaux) {
      const TypeTravailAFaire& r = *t.Lire(n);
      if (r.GenreTAF == genre) parJour[static_cast<Cardinal>(std::trunc(r.Date))].push_back(n);
    }
  TListeCardinal resultat;
  for (const auto& jour : parJour) resultat.insert(resultat.end(), jour.second.begin(), jour.second.end());
  return resultat;
}

TListeCardinal TTravailAFaire::GetListeElevesAssignee(Cardinal ANoTravailAFaire) {
  return BaseXiVlqCourante("TTravailAFaire.GetListeElevesAssignee")
      .XiRelationTravailAFaireEleve()
      ->NumerosElevesDeTravailAFaireNumero(ANoTravailAFaire);
}

TListeCardinal TTravailAFaire::GetListeArticlesSurDates(TDateTime ADateDeb, TDateTime ADateFin) {
  auto& t = Travaux();
  TypeTravailAFaire cle{};
  cle.Date = ADateDeb;
  TListeCardinal r;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(t.IndexParDate(), &cle, 1);
  while (curseur.Next()) {
    if (t.Lire(curseur.FNumero)->Date > ADateFin) break;
    r.push_back(curseur.FNumero);
  }
  return r;
}

TListeCardinal TTravailAFaire::GetListeArticlesSurDomaine(const core::TypeDomaine& ADomaine) {
  TDateTime debut = 0, fin = 0;
  business::assessment::DatesDuDomaineDansLaBaseCourante(ADomaine, debut, fin);
  return GetListeArticlesSurDates(debut, fin);
}

bool TTravailAFaire::EstPourTousLesEleves(Cardinal ANoTravailAFaire) {
  return GetListeElevesAssignee(ANoTravailAFaire).empty();
}

bool TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(Cardinal ANumeroClasse, Cardinal ANumeroTravailAFaire) {
  if (EstPourTousLesEleves(ANumeroTravailAFaire)) return true;
  TBaseXiVlq& b = BaseXiVlqCourante("TTravailAFaire.AuMoinsUnEleveDeLaClasseATaf");
  const TypeTravailAFaire* travail = b.XiTravailAFaire()->Lire(ANumeroTravailAFaire);
  if (!travail) return false;
  auto* relations = b.XiRelationTravailAFaireEleve();
  for (const Cardinal eleve :
       b.RequetesEleve()->ListeDesElevesDeLaClasseNumero(ANumeroClasse, travail->Date, travail->Date))
    if (relations->NumeroArticleDeTravailAFaireEtEleve(ANumeroTravailAFaire, eleve) != 0) return true;
  return false;
}

bool ChercherTravailAFaireDIdent(Cardinal AIdent) {
  auto& t = Travaux();
  return t.AccederParNumero(t.IdentEnNumero(AIdent));
}

Cardinal NumeroTravailAFaireDIdent(Cardinal AIdent) { return Travaux().IdentEnNumero(AIdent); }

Cardinal IdentTravailAFaire(Cardinal ANumero) { return Travaux().NumeroEnIdent(ANumero); }

bool ParcourirTAFDuCahierDeTexte(const TRappelParcours& ARappel, Cardinal ANumeroCahierDeTexte) {
  auto& t = Travaux();
  TypeTravailAFaire cle{};
  cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  return ParcourirParCle(&t, t.IndexParCahierDeTexteDateEtLibelle(), cle, 1, ARappel);
}

Cardinal NombreTAFDuCahierDeTexte(Cardinal ANumeroCahierDeTexte) {
  return static_cast<Cardinal>(Travaux().NumerosArticlesDeCahierDeTexteNumero(ANumeroCahierDeTexte).size());
}

Cardinal NombreTAFAApprendreDuCahierDeTexte(Cardinal ANumeroCahierDeTexte) {
  return NombreDeGenre(ANumeroCahierDeTexte, TypeGenreTravailAFaire::G1_AApprendre);
}

Cardinal NombreTAFAFaireDuCahierDeTexte(Cardinal ANumeroCahierDeTexte) {
  return NombreDeGenre(ANumeroCahierDeTexte, TypeGenreTravailAFaire::G2_AFaire);
}

String StrTAFNumero(Cardinal ANumero) {
  const TypeTravailAFaire* r = Travaux().Lire(ANumero);
  return r ? r->Libelle : String();
}

bool ChercherModeleTravailAFaireDIdent(Cardinal AIdent) {
  auto& t = Modeles();
  return t.AccederParNumero(t.IdentEnNumero(AIdent));
}

Cardinal NumeroModeleTravailAFaireDIdent(Cardinal AIdent) { return Modeles().IdentEnNumero(AIdent); }

Cardinal IdentModeleTravailAFaire(Cardinal ANumero) { return Modeles().NumeroEnIdent(ANumero); }

bool ParcourirModelesTravailAFaireDuProfesseur(Cardinal ANumeroProfesseur, const TRappelParcours& ARappel) {
  auto& t = Modeles();
  model::schoollife::TypeModeleTravailAFaire cle{};
  cle.NumeroProfesseur = ANumeroProfesseur;
  return ParcourirParCle(&t, t.IndexParProfesseurEtLibelle(), cle, 1, ARappel);
}

String StrModeleTravailAFaireNumero(Cardinal ANumero) {
  const auto* r = Modeles().Lire(ANumero);
  return r ? String(r->Libelle) : String();
}

}  // namespace business::people
