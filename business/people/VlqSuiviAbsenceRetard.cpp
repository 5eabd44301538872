#include "business/people/VlqSuiviAbsenceRetard.h"

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/ServiceVlq_SuiviAbsenceRetard.h"
#include "business/people/VlqMedia.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "objectdb/NetBase.h"

namespace business::people {

namespace {

using model::schoollife::TXiSuiviAbsenceRetard;
using S = TypeSuiviAbsenceRetard;

// The recipient kind of a letter template addressed to the establishment.
// The template's field holds a TypeGenreIndividuMessage ordinal, where 5 is
// an internship tutor; the count compares the stored ordinal with 5 all the
// same, the value the establishment has among the recipient kinds.
constexpr core::Integer kGenreDestinataireEtablissement = 5;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

// The current row of the table the genre designates; 0 for the
// administrative genre or a table the base lacks.
Cardinal ElementCourant(const TBaseXiVlq& ABase, TypeGenreSuivi AGenre) {
  const objectdb::TXiCourant* t = nullptr;
  switch (AGenre) {
    case TypeGenreSuivi::SuiviAbsence: t = ABase.XiAbsenceEleve(); break;
    case TypeGenreSuivi::SuiviRetard: t = ABase.XiRetard(); break;
    case TypeGenreSuivi::SuiviAbsenceRepas: t = ABase.XiAbsenceRepas(); break;
    case TypeGenreSuivi::SuiviAbsenceInternat: t = ABase.XiAbsenceInternat(); break;
    case TypeGenreSuivi::SuiviAdministratif: break;
  }
  return t ? t->NumArticleCourant : 0;
}

bool GenreAvecElement(TypeGenreSuivi AGenre) { return AGenre != TypeGenreSuivi::SuiviAdministratif; }

S Cle(TypeGenreSuivi AGenre, Cardinal ANumeroElement) {
  S cle;
  cle.GenreSuivi = AGenre;
  cle.NumeroElement = ANumeroElement;
  return cle;
}

// The element's follow-ups in index order, read in place for AVisiter(number,
// row); no cursor moves.
template <class F>
bool VisiterSuivis(const TXiSuiviAbsenceRetard& ATable, TypeGenreSuivi AGenre, Cardinal ANumeroElement, F&& AVisiter) {
  S ligne;
  return ParcourirAvecCurseur(ATable.IndexParElementSuivi(), Cle(AGenre, ANumeroElement), 2, ligne,
                              [&](Cardinal n) { return AVisiter(n, *ATable.Lire(n)); });
}

TCardinalDynArray ListeDe(const char* AOperation, TypeGenreSuivi AGenre, Cardinal ANumeroElement) {
  TCardinalDynArray r;
  const TXiSuiviAbsenceRetard* t = B(AOperation).XiSuiviAbsenceRetard();
  if (t)
    VisiterSuivis(*t, AGenre, ANumeroElement, [&](Cardinal n, const S&) {
      r.push_back(n);
      return false;
    });
  return r;
}

bool ParcourirSuivisDeLElementCourant(const char* AOperation, TypeGenreSuivi AGenre, const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B(AOperation);
  TXiSuiviAbsenceRetard* t = b.XiSuiviAbsenceRetard();
  // A table on no row has no follow-up, not those of element 0.
  const Cardinal element = ElementCourant(b, AGenre);
  return t && element && ParcourirParCle(t, t->IndexParElementSuivi(), Cle(AGenre, element), 2, ARappel);
}

template <class P>
Cardinal CompterSuivis(const char* AOperation, TypeGenreSuivi AGenre, Cardinal ANumeroElement, P&& ACompte) {
  if (!GenreAvecElement(AGenre)) return 0;
  const TXiSuiviAbsenceRetard* t = B(AOperation).XiSuiviAbsenceRetard();
  Cardinal r = 0;
  if (t)
    VisiterSuivis(*t, AGenre, ANumeroElement, [&](Cardinal, const S& s) {
      if (ACompte(s)) ++r;
      return false;
    });
  return r;
}

bool AReponse(const model::schoollife::TypeEchange& AReponse) {
  return AReponse.Date > 0 || AReponse.NumeroMedia != 0 || AReponse.NumeroPersonnel != 0 ||
         !AReponse.Interlocuteur.empty();
}

}  // namespace

bool TSuiviAbsenceRetard::Existe(TypeGenreSuivi AGenreSuivi, Cardinal ANumeroElement) {
  const TXiSuiviAbsenceRetard* t = B("TSuiviAbsenceRetard.Existe").XiSuiviAbsenceRetard();
  if (!t) return false;
  const S cle = Cle(AGenreSuivi, ANumeroElement);
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(t->IndexParElementSuivi(), &cle, 0);
  if (!curseur.Next()) return false;
  const S& s = *t->Lire(curseur.FNumero);
  return s.GenreSuivi == AGenreSuivi && s.NumeroElement == ANumeroElement && s.Envoi.NumeroMedia == 0;
}

Cardinal TSuiviAbsenceRetard::GetArticleNumero(const TypeSuiviAbsenceRetard& AArticle) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AArticle);
}

Cardinal TSuiviAbsenceRetard::GetArticleNumero(Cardinal A_IBase, const TypeSuiviAbsenceRetard& AArticle) {
  TXiSuiviAbsenceRetard* t = BaseXiVlqDeRang(A_IBase, "TSuiviAbsenceRetard.GetArticleNumero").XiSuiviAbsenceRetard();
  if (!t) return 0;
  using model::schoollife::TypeChaineCourte50;
  using model::schoollife::TypeChaineCourte80;
  const S& a = AArticle;
  return t->NumeroArticleDElementSuivi(a.GenreSuivi, a.NumeroElement, a.Envoi.NumeroMedia, a.Reponse.NumeroMedia,
                                       a.NumeroLettreType, a.NumeroSMSType, a.Envoi.NumeroPersonnel, a.Envoi.Date,
                                       TypeChaineCourte80(a.Envoi.Interlocuteur), TypeChaineCourte50(a.Commentaire),
                                       a.Reponse.NumeroPersonnel, a.Reponse.Date,
                                       TypeChaineCourte80(a.Reponse.Interlocuteur));
}

TCardinalDynArray TSuiviAbsenceRetard::GetListeSuivisAbsenceRetard(Cardinal ANumeroAbsence) {
  return ListeDe("TSuiviAbsenceRetard.GetListeSuivisAbsenceRetard", TypeGenreSuivi::SuiviAbsence, ANumeroAbsence);
}

TCardinalDynArray TSuiviAbsenceRetard::GetListeSuivisDAbsenceInternat(Cardinal ANumeroAbsence) {
  return ListeDe("TSuiviAbsenceRetard.GetListeSuivisDAbsenceInternat", TypeGenreSuivi::SuiviAbsenceInternat,
                 ANumeroAbsence);
}

TCardinalDynArray TSuiviAbsenceRetard::GetListeSuivisDAbsenceRepas(Cardinal ANumeroAbsence) {
  return ListeDe("TSuiviAbsenceRetard.GetListeSuivisDAbsenceRepas", TypeGenreSuivi::SuiviAbsenceRepas, ANumeroAbsence);
}

bool ParcourirSuivis(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirSuivis").XiSuiviAbsenceRetard(), ARappel);
}

bool ParcourirSuivisAbsenceCourante(const TRappelParcours& ARappel) {
  return ParcourirSuivisDeLElementCourant("ParcourirSuivisAbsenceCourante", TypeGenreSuivi::SuiviAbsence, ARappel);
}

bool ParcourirSuivisRetardCourant(const TRappelParcours& ARappel) {
  return ParcourirSuivisDeLElementCourant("ParcourirSuivisRetardCourant", TypeGenreSuivi::SuiviRetard, ARappel);
}

bool ParcourirSuivisAbsenceRepasCourante(const TRappelParcours& ARappel) {
  return ParcourirSuivisDeLElementCourant("ParcourirSuivisAbsenceRepasCourante", TypeGenreSuivi::SuiviAbsenceRepas,
                                          ARappel);
}

bool ParcourirSuivisAbsenceInternatCourante(const TRappelParcours& ARappel) {
  return ParcourirSuivisDeLElementCourant("ParcourirSuivisAbsenceInternatCourante",
                                          TypeGenreSuivi::SuiviAbsenceInternat, ARappel);
}

TCardinalDynArray NumerosSuivisDuGenre(TypeGenreSuivi AGenre) {
  TCardinalDynArray r;
  const TXiSuiviAbsenceRetard* t = B("NumerosSuivisDuGenre").XiSuiviAbsenceRetard();
  if (!t) return r;
  S ligne;
  ParcourirAvecCurseur(t->IndexParElementSuivi(), Cle(AGenre, 0), 1, ligne, [&](Cardinal n) {
    r.push_back(n);
    return false;
  });
  return r;
}

Cardinal NombreLettresEnvoyees(TypeGenreSuivi AGenre, Cardinal ANumeroElement, bool AUniquementAuxResponsables) {
  const auto* lettres = B("NombreLettresEnvoyees").XiLettreType();
  return CompterSuivis("NombreLettresEnvoyees", AGenre, ANumeroElement, [&](const S& s) {
    if (s.NumeroLettreType == 0) return false;
    const auto* l = lettres ? lettres->Lire(s.NumeroLettreType) : nullptr;
    if (l && l->_GenreDestinataire != kGenreDestinataireEtablissement) return true;
    return !AUniquementAuxResponsables;
  });
}

Cardinal NombreSMSEnvoyes(TypeGenreSuivi AGenre, Cardinal ANumeroElement) {
  const Cardinal sms = NumeroMediaSMS();
  if (sms == 0) return 0;
  return CompterSuivis("NombreSMSEnvoyes", AGenre, ANumeroElement,
                       [&](const S& s) { return s.NumeroSMSType != 0 && s.Envoi.NumeroMedia == sms; });
}

bool AbsenceCouranteASuiviAvecReponse() {
  TBaseXiVlq& b = B("AbsenceCouranteASuiviAvecReponse");
  const TXiSuiviAbsenceRetard* t = b.XiSuiviAbsenceRetard();
  const Cardinal absence = ElementCourant(b, TypeGenreSuivi::SuiviAbsence);
  return t && absence && VisiterSuivis(*t, TypeGenreSuivi::SuiviAbsence, absence,
                            [](Cardinal, const S& s) {
                              return (s.NumeroLettreType != 0 || s.NumeroSMSType != 0) && AReponse(s.Reponse);
                            });
}

void CopierSuivisAbsence(Cardinal ANumeroSource, Cardinal ANumeroCible) {
  TBaseXiVlq& b = B("CopierSuivisAbsence");
  TXiSuiviAbsenceRetard* t = b.XiSuiviAbsenceRetard();
  if (!t) return;
  business::assessment::TSauvegardeCurseur gardeAbsences(b.XiAbsenceEleve());
  business::assessment::TSauvegardeCurseur gardeSuivis(t);
  // Read first: each creation changes the index being read.
  std::vector<S> copies;
  VisiterSuivis(*t, TypeGenreSuivi::SuiviAbsence, ANumeroSource, [&](Cardinal, const S& s) {
    if (s.Envoi.NumeroMedia != 0 || s.Reponse.NumeroMedia != 0 || s.NumeroLettreType != 0 || s.NumeroSMSType != 0) {
      copies.push_back(s);
      copies.back().Ident = 0;
      copies.back().NumeroElement = ANumeroCible;
    }
    return false;
  });
  for (const S& s : copies) CreerSuiviAbsenceRetard(s);
}

void SupprimerSuivisSansElement() {
  const objectdb::TNetBase* net = business::assessment::BaseVlq().NetBase;
  if (!net || !net->EnConversion()) return;
  TXiSuiviAbsenceRetard* t = B("SupprimerSuivisSansElement").XiSuiviAbsenceRetard();
  if (!t) return;
  ParcourirTable(t, [&] {
    if (t->ArticleCourant.NumeroElement == 0) SupprimerSuiviAbsenceRetard(t->NumArticleCourant);
    return false;
  });
}

bool EtapeConversionSuivis() {
  SupprimerSuivisSansElement();
  return true;
}

}  // namespace business::people
