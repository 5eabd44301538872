#include "business/people/VlqDossier.h"

#include <algorithm>
#include <cmath>

#include "business/people/ServiceVlq_Dossier.h"
#include "business/people/VlqLieuDossier.h"
#include "business/people/VlqNatureSanction.h"
#include "core/Traduction.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Punition.h"

namespace business::people {

namespace {

using model::schoollife::TXiDossier;
using model::schoollife::TXiElementDossier;
using C = TypeGenreCategorieDossier;
using E = TypeGenreElementDossier;

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqObjetDossierComportement", u"Comportement");
  core::DeclarerTexteParDefaut(u"VlqObjetDossierSante", u"Sant\u00E9");
  core::DeclarerTexteParDefaut(u"VlqObjetDossierSocial", u"Social");
  core::DeclarerTexteParDefaut(u"VlqObjetDossierDivers", u"Divers");
  core::DeclarerTexteParDefaut(u"EcnAffInfosEleveDossierLieu", u"Lieu");
  core::DeclarerTexteParDefaut(u"EcnAffInfosEleveDossierActeur", u"Victime");
  core::DeclarerTexteParDefaut(u"EcnAffInfosEleveDossierTemoin", u"T\u00E9moin");
  return true;
}();

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const TypeDossier* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiDossier* t = B(AOperation).XiDossier();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

// The student's files by date from ACle on its first ANiveau fields, read
// in place; no cursor moves. Stops on the first true.
template <class F>
void VisiterDossiersDEleve(const TXiDossier& ATable, const TypeDossier& ACle, int ANiveau, F&& AVisiter) {
  const Cardinal eleve = ACle.NumeroEleve;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(ATable.IndexParEleveEtDateDossier(), &ACle, ANiveau);
  while (curseur.Next()) {
    const TypeDossier& d = *ATable.Lire(curseur.FNumero);
    if (d.NumeroEleve != eleve || AVisiter(curseur.FNumero, d)) break;
  }
}

const char16_t* CleDeCategorie(C ACategorie) {
  switch (ACategorie) {
    case C::CD_Comportement:
      return u"VlqObjetDossierComportement";
    case C::CD_Sante:
      return u"VlqObjetDossierSante";
    case C::CD_Social:
      return u"VlqObjetDossierSocial";
    case C::CD_Divers:
      return u"VlqObjetDossierDivers";
    default:
      return nullptr;
  }
}

// The files of the punishment's element rows that hold that punishment
// alone, in row-number order, and how many files hold it.
void DossiersAPunitionSeule(TXiElementDossier& AElements, Cardinal ANumeroPunition, TCardinalDynArray& ASeuls,
                            Cardinal& ANombreDossiers) {
  ASeuls.clear();
  ANombreDossiers = 0;
  TCardinalDynArray vus;
  for (const Cardinal e : AElements.NumerosArticlesDElementNumeroEtGenre(ANumeroPunition, E::GE_Punition)) {
    const Cardinal dossier = AElements.Lire(e)->NumeroDossier;
    if (std::find(vus.begin(), vus.end(), dossier) != vus.end()) continue;
    vus.push_back(dossier);
    if (AElements.NumerosArticlesDeDossierNumero(dossier).size() == 1) ASeuls.push_back(dossier);
  }
  ANombreDossiers = static_cast<Cardinal>(vus.size());
}

}  // namespace

Cardinal TDossier::GetArticleNumero(const TypeDossier& ADossier) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), ADossier);
}

Cardinal TDossier::GetArticleNumero(Cardinal A_IBase, const TypeDossier& ADossier) {
  TXiDossier* t = BaseXiVlqDeRang(A_IBase, "TDossier.GetArticleNumero").XiDossier();
  if (!t) return 0;
  TypeDossier cle;
  cle.NumeroEleve = ADossier.NumeroEleve;
  cle.DateDossier = ADossier.DateDossier;
  return t->IndexParEleveEtDateDossier()->TrouverNumero(cle, 2);
}

TCardinalDynArray TDossier::ListeDossiersDEleve(Cardinal ANumeroEleve) {
  TCardinalDynArray r;
  const TXiDossier* t = B("TDossier.ListeDossiersDEleve").XiDossier();
  TypeDossier cle;
  cle.NumeroEleve = ANumeroEleve;
  if (t)
    VisiterDossiersDEleve(*t, cle, 1, [&](Cardinal n, const TypeDossier&) {
      r.push_back(n);
      return false;
    });
  return r;
}

TCardinalDynArray TDossier::ListeDossiersDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  const TXiDossier* t = B("TDossier.ListeDossiersDEleve").XiDossier();
  if (!t || ADateDebut > ADateFin) return r;
  // The day of a file dated in the small hours before ADateDebut's day is
  // not ADateDebut's: the walk starts at the day's first instant.
  TypeDossier cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.DateDossier = std::floor(ADateDebut);
  VisiterDossiersDEleve(*t, cle, 2, [&](Cardinal n, const TypeDossier& d) {
    const TDateTime jour = std::floor(d.DateDossier);
    if (jour > ADateFin) return true;
    if (jour >= ADateDebut) r.push_back(n);
    return false;
  });
  return r;
}

TColor TDossier::GetCouleurCategorieDossier(Cardinal ANumeroDossier) {
  const TypeDossier* d = Lire("TDossier.GetCouleurCategorieDossier", ANumeroDossier);
  if (!d) return kCouleurBlanche;
  switch (d->GenreCategorieDossier) {
    case C::CD_Comportement:
      return CouleurRVB(204, 51, 51);
    case C::CD_Sante:
      return CouleurRVB(51, 153, 51);
    case C::CD_Social:
      return CouleurRVB(51, 102, 204);
    case C::CD_Divers:
      return CouleurRVB(204, 102, 51);
    default:
      return kCouleurBlanche;
  }
}

String TDossier::StrCommentaire(Cardinal ANumeroDossier) {
  const TypeDossier* d = Lire("TDossier.StrCommentaire", ANumeroDossier);
  return d ? String(d->Commentaire) : String();
}

String TDossier::StrGenreCategorieDossier(Cardinal ANumeroDossier) {
  const TypeDossier* d = Lire("TDossier.StrGenreCategorieDossier", ANumeroDossier);
  const char16_t* cle = d ? CleDeCategorie(d->GenreCategorieDossier) : nullptr;
  return cle ? core::Traduire(cle) : String();
}

String TDossier::StrSousTitreComplet(Cardinal ANumeroDossier) {
  TBaseXiVlq& b = B("TDossier.StrSousTitreComplet");
  const TypeDossier* d = Lire("TDossier.StrSousTitreComplet", ANumeroDossier);
  if (!d) return String();
  String texte;
  if (d->NumeroPersonnel && b.RequetesVisuPersonnel())
    texte = b.RequetesVisuPersonnel()->StrNomPersonnelNumero(d->NumeroPersonnel);
  const C c = d->GenreCategorieDossier;
  if (c != C::CD_Comportement && c != C::CD_Sante && c != C::CD_Divers) return texte;
  if (d->NumeroLieuDossier) {
    if (!texte.empty()) texte += u" -";
    texte +=
        u" " + core::Traduire(u"EcnAffInfosEleveDossierLieu") + u" : " + StrNomLieuDossierNumero(d->NumeroLieuDossier);
  }
  const auto acteur = [&](Cardinal ANumero, const char16_t* ACle) {
    if (!ANumero) return;
    if (!texte.empty()) texte += u" - ";
    texte += core::Traduire(ACle) + u" : " + StrNomActeurDossierNumero(ANumero);
  };
  acteur(d->NumeroVictime, u"EcnAffInfosEleveDossierActeur");
  acteur(d->NumeroTemoin, u"EcnAffInfosEleveDossierTemoin");
  return texte;
}

bool DossierEstPublie(Cardinal ANumero) {
  const TypeDossier* d = Lire("DossierEstPublie", ANumero);
  return d && d->PublicationWeb;
}

void CorrigerDossiersApresChargement(const core::TypeVersion& AVersionBase) {
  // Older versions made a new file for a punishment each time it was
  // attached to a reason requiring one.
  if (!AVersionBase.InferieurA(core::TypeVersion(9, 0, 0, 11))) return;
  TBaseXiVlq& b = B("CorrigerDossiersApresChargement");
  auto* punitions = b.XiPunition();
  TXiDossier* dossiers = b.XiDossier();
  TXiElementDossier* elements = b.XiElementDossier();
  if (!punitions || !dossiers || !elements) return;
  TSauvegardeCurseur garde(dossiers);
  ParcourirTable(punitions, [&] {
    TCardinalDynArray seuls;
    Cardinal nombre = 0;
    DossiersAPunitionSeule(*elements, punitions->NumArticleCourant, seuls, nombre);
    if (nombre <= 1 || seuls.empty()) return false;
    // When every file holds the punishment alone, the last one stays.
    if (seuls.size() == nombre) seuls.pop_back();
    for (const Cardinal d : seuls)
      if (dossiers->AccederParNumero(d)) SupprimerDossierCourant();
    return false;
  });
}

}  // namespace business::people
