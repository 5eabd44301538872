#include "business/people/VlqPeriodeNotation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "business/assessment/ServiceVlq_RelationPeriodeNotationClasse.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "objectdb/NetBase.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using business::assessment::TContextePeriodeNotation;
using model::assessment::TXiPeriodeNotation;
using model::assessment::TypePeriodeNotation;
using model::shared::TypeNotationSemestrielle;
using model::shared::TypeNotationTrimestrielle;
using GP = TypeGenrePeriodeNotation;
using GN = TypeGenreNotation;
using PO = TypePeriodeNotationOfficielle;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const model::params::TParametresAnnee& Annee(const TBaseXiVlq& ABase) { return *ABase.ParametresAnnee(); }
TDateTime Fin(const TBaseXiVlq& ABase, PO P) { return Annee(ABase).GetDateFinPeriodeNotationOfficielle(P); }
TDateTime Premiere(const TBaseXiVlq& ABase) { return Annee(ABase).PremiereDate(); }
TDateTime Derniere(const TBaseXiVlq& ABase) { return Annee(ABase).DerniereDate(); }

bool DansLAnnee(const TBaseXiVlq& ABase, TDateTime ADate) {
  return ADate >= Premiere(ABase) && ADate < Derniere(ABase);
}

// 0, 1 or 2 by the trimester ends; 0 or 1 by the first semester's end.
int TrimestreDeLaDate(const TBaseXiVlq& ABase, TDateTime ADate) {
  if (ADate <= Fin(ABase, PO::PremierTrimestre)) return 0;
  return ADate <= Fin(ABase, PO::SecondTrimestre) ? 1 : 2;
}
int SemestreDeLaDate(const TBaseXiVlq& ABase, TDateTime ADate) {
  return ADate <= Fin(ABase, PO::PremierSemestre) ? 0 : 1;
}

Cardinal Std(const TBaseXiVlq& ABase, GP AGenre) {
  const TXiPeriodeNotation* t = ABase.XiPeriodeNotation();
  return t ? t->GetPeriodeStd(AGenre) : 0;
}
GP GenrePeriode(const TBaseXiVlq& ABase, Cardinal ANumero) {
  const TXiPeriodeNotation* t = ABase.XiPeriodeNotation();
  return t ? t->GetGenrePeriode(ANumero) : GP::pnUtilisateur;
}
bool EstStd(GP AGenre) { return AGenre != GP::pnUtilisateur; }

const TypePeriodeNotation* Ligne(const TBaseXiVlq& ABase, Cardinal ANumero) {
  const TXiPeriodeNotation* t = ABase.XiPeriodeNotation();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

Cardinal NumeroDeLibelle(TBaseXiVlq& ABase, const String& ALibelle) {
  TXiPeriodeNotation* t = ABase.XiPeriodeNotation();
  if (!t) return 0;
  TypePeriodeNotation cle;
  t->InitialiserArticle(cle);
  cle.Libelle = model::assessment::TypeChaineCourte20(ALibelle);
  return ChercherParLibelle(t, t->IndexParLibelle(), cle, 1, [&](const TypePeriodeNotation& r) {
    return LibellesEgaux(r.Libelle.TexteSansControle(), ALibelle);
  });
}

// The dates of a built-in row by its kind.
void DatesDeGenre(const TBaseXiVlq& ABase, const TypePeriodeDeNotation& AInfos, TDateTime& ADebut, TDateTime& AFin) {
  ADebut = AFin = 0;
  switch (AInfos.GenreNotation) {
    case GN::Trimestrielle:
      switch (AInfos.NotationTrimestrielle) {
        case TypeNotationTrimestrielle::Trimestre1:
          ADebut = Premiere(ABase), AFin = Fin(ABase, PO::PremierTrimestre) - 1;
          return;
        case TypeNotationTrimestrielle::Trimestre2:
          ADebut = Fin(ABase, PO::PremierTrimestre), AFin = Fin(ABase, PO::SecondTrimestre) - 1;
          return;
        case TypeNotationTrimestrielle::Trimestre3:
          ADebut = Fin(ABase, PO::SecondTrimestre), AFin = Fin(ABase, PO::TroisiemeTrimestre);
          return;
      }
      return;
    case GN::Semestrielle:
      if (AInfos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1)
        ADebut = Premiere(ABase), AFin = Fin(ABase, PO::PremierSemestre) - 1;
      else
        ADebut = Fin(ABase, PO::PremierSemestre), AFin = Fin(ABase, PO::SecondSemestre);
      return;
    case GN::Annuelle:
      ADebut = Premiere(ABase), AFin = Derniere(ABase);
      return;
    default:
      return;
  }
}

// The first row at or after the kind in kind order, when its kind is AGenre.
Cardinal ChercherParInfos(TXiPeriodeNotation& ATable, const TypePeriodeDeNotation& ACle, GN AGenre) {
  TypePeriodeNotation cle;
  ATable.InitialiserArticle(cle);
  cle.InfosPeriodeNotation = ACle;
  objectdb::TIndexXi* index = ATable.IndexParPeriodeNotation();
  const Cardinal n = index->NumeroDuRang(index->RangArticle(&cle, 0, 1));
  const TypePeriodeNotation* r = n ? ATable.Lire(n) : nullptr;
  return r && r->InfosPeriodeNotation.GenreNotation == AGenre ? n : 0;
}

}  // namespace

bool TPeriodeNotation::Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }

Cardinal TPeriodeNotation::GetArticleNumero(const String& ALibelle) {
  return NumeroDeLibelle(B("TPeriodeNotation.GetArticleNumero"), ALibelle);
}

Cardinal TPeriodeNotation::GetArticleNumero(Cardinal A_IBase, const String& ALibelle) {
  return NumeroDeLibelle(BaseXiVlqDeRang(A_IBase, "TPeriodeNotation.GetArticleNumero"), ALibelle);
}

Cardinal TPeriodeNotation::GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate) {
  TBaseXiVlq& b = B("TPeriodeNotation.GetArticleNumero");
  if (!DansLAnnee(b, ADate)) return 0;
  static const std::array<const char16_t*, 3> kTrimestres = {u"VlqConstTrimestre1", u"VlqConstTrimestre2",
                                                             u"VlqConstTrimestre3"};
  static const std::array<const char16_t*, 2> kSemestres = {u"VlqConstSemestre1", u"VlqConstSemestre2"};
  const char16_t* cle = nullptr;
  switch (AGenreNotation) {
    case GN::Trimestrielle: cle = kTrimestres[TrimestreDeLaDate(b, ADate)]; break;
    case GN::Semestrielle: cle = kSemestres[SemestreDeLaDate(b, ADate)]; break;
    case GN::Annuelle: cle = u"VlqPeriodeAnnuelle"; break;
    default: return 0;
  }
  return NumeroDeLibelle(b, model::assessment::TypeChaineCourte20(core::Traduire(cle)).TexteSansControle());
}

TypePeriodeNotationOfficielle TPeriodeNotation::GetPeriodeOfficielle(TypeGenreNotation AGenreNotation,
                                                                     TDateTime ADate) {
  const TBaseXiVlq& b = B("TPeriodeNotation.GetPeriodeOfficielle");
  if (!DansLAnnee(b, ADate)) return PO::PeriodeContinue;
  switch (AGenreNotation) {
    case GN::Trimestrielle: return static_cast<PO>(TrimestreDeLaDate(b, ADate));
    case GN::Semestrielle: return SemestreDeLaDate(b, ADate) == 0 ? PO::PremierSemestre : PO::SecondSemestre;
    default: return PO::PeriodeContinue;
  }
}

TDateTime TPeriodeNotation::GetDateDebutDePeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) {
  const TBaseXiVlq& b = B("TPeriodeNotation.GetDateDebutDePeriodeOfficielle");
  switch (APeriode) {
    case PO::PremierTrimestre:
    case PO::PremierSemestre:
    case PO::PeriodeContinue: return Premiere(b);
    case PO::SecondTrimestre: return Fin(b, PO::PremierTrimestre);
    case PO::TroisiemeTrimestre: return Fin(b, PO::SecondTrimestre);
    case PO::SecondSemestre: return Fin(b, PO::PremierSemestre);
  }
  return 0;
}

TDateTime TPeriodeNotation::GetDateFinDePeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) {
  const TBaseXiVlq& b = B("TPeriodeNotation.GetDateFinDePeriodeOfficielle");
  return static_cast<int>(APeriode) < model::params::kNombrePeriodesNotationOfficielles ? Fin(b, APeriode) : 0;
}

TCardinalDynArray TPeriodeNotation::GetArticlesParDefaut() {
  TXiPeriodeNotation* t = B("TPeriodeNotation.GetArticlesParDefaut").XiPeriodeNotation();
  TCardinalDynArray r;
  if (!t) return r;
  for (Cardinal n : t->IndexCreation()->NumerosArticles())
    if (!t->EstModifiable(n)) r.push_back(n);
  std::sort(r.begin(), r.end());
  return r;
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(Cardinal ANumero) {
  const TypePeriodeNotation* r = Ligne(B("TPeriodeNotation.EstUnePeriodeNotationOfficielle"), ANumero);
  return r && !r->Modifiable;
}

String TPeriodeNotation::StrLibelle(Cardinal ANumero) {
  const TypePeriodeNotation* r = Ligne(B("TPeriodeNotation.StrLibelle"), ANumero);
  return r ? r->Libelle.TexteSansControle() : String();
}

TDateTime TPeriodeNotation::GetDateDebut(Cardinal ANumero) {
  if (ANumero >= 1 && ANumero <= 6) return GetDateDebutDePeriodeOfficielle(static_cast<PO>(ANumero - 1));
  const TypePeriodeNotation* r = Ligne(B("TPeriodeNotation.GetDateDebut"), ANumero);
  return r ? r->DateDebut : 0;
}

TDateTime TPeriodeNotation::GetDateFin(Cardinal ANumero) {
  if (ANumero >= 1 && ANumero <= 6) return GetDateFinDePeriodeOfficielle(static_cast<PO>(ANumero - 1));
  const TypePeriodeNotation* r = Ligne(B("TPeriodeNotation.GetDateFin"), ANumero);
  return r ? r->DateFin : 0;
}

Cardinal TPeriodeNotation::PeriodeNotationDeClasseALaDate(Cardinal ANumeroClasse, TDateTime ADate) {
  const auto* classes = B("TPeriodeNotation.PeriodeNotationDeClasseALaDate").XiClasse();
  return GetArticleNumero(classes->Get(ANumeroClasse).GenreNotation, ADate);
}

bool TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                                       Cardinal ANumero) {
  if (ANumero == 0 || ANumero > 6) return true;
  switch (AGenreNotation) {
    case GN::Trimestrielle: return ANumero <= 3;
    case GN::Semestrielle: return ANumero == 4 || ANumero == 5;
    case GN::Annuelle: return ANumero == 6;
    default: return true;
  }
}

void SauverPeriodeCalcul() { TContextePeriodeNotation::Sauver(); }
void RestaurerPeriodeCalcul() { TContextePeriodeNotation::Restaurer(); }

TypePeriodeNotationCalcul PeriodeCalculDePeriodeNotation(Cardinal ANumero) {
  TBaseXiVlq& b = B("PeriodeCalculDePeriodeNotation");
  TypePeriodeNotationCalcul p;
  TXiPeriodeNotation* t = b.XiPeriodeNotation();
  if (ANumero == 0 || !t) {
    p.ChoixNotation = TypeChoixNotation::AnneeComplete;
    p.DateDebutNotation = Premiere(b);
    p.DateFinNotation = Derniere(b);
    return p;
  }
  TSauvegardeCurseur garde(t);
  t->AccederParNumero(ANumero);
  const TypePeriodeNotation& r = t->ArticleCourant;
  p.ChoixNotation = r.Modifiable ? TypeChoixNotation::ParPeriode : TypeChoixNotation::NotationParDefaut;
  p.NumeroPeriodeNotation = ANumero;
  p.InfosPeriodeNotation = r.InfosPeriodeNotation;
  if (r.Modifiable) {
    p.DateDebutNotation = DateDebutPeriodeNotationCourante();
    p.DateFinNotation = DateFinPeriodeNotationCourante();
  } else {
    DatesDeGenre(b, r.InfosPeriodeNotation, p.DateDebutNotation, p.DateFinNotation);
  }
  return p;
}

TypePeriodeNotationCalcul PeriodeCalculDeChoix(TypeChoixNotation AChoix, Cardinal ANumero, TDateTime ADebut,
                                               TDateTime AFin) {
  const TBaseXiVlq& b = B("PeriodeCalculDeChoix");
  TypePeriodeNotationCalcul p;
  p.ChoixNotation = AChoix;
  switch (AChoix) {
    case TypeChoixNotation::TousLesDevoirs:
    case TypeChoixNotation::AnneeComplete:
      p.DateDebutNotation = Premiere(b);
      p.DateFinNotation = Derniere(b);
      return p;
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode: return PeriodeCalculDePeriodeNotation(ANumero);
    case TypeChoixNotation::EntreDates:
      p.DateDebutNotation = ADebut;
      p.DateFinNotation = AFin;
      return p;
  }
  return p;
}

TypePeriodeNotationCalcul PeriodeCalculCourante() {
  const TBaseXiVlq& b = B("PeriodeCalculCourante");
  const auto& e = TContextePeriodeNotation::Courant();
  return PeriodeCalculDeChoix(e.ChoixNotationCourant, e.NumeroPeriodeNotationCourante,
                              Annee(b).DateNotationDebut(), Annee(b).DateNotationFin());
}

Cardinal NumeroPeriodeNotationCouranteDeGenre(TypeGenreNotation AGenre) {
  const TBaseXiVlq& b = B("NumeroPeriodeNotationCouranteDeGenre");
  const auto& e = TContextePeriodeNotation::Courant();
  if (e.ChoixNotationCourant != TypeChoixNotation::NotationParDefaut && e.NumeroPeriodeNotationCourante != 0)
    return e.NumeroPeriodeNotationCourante;
  switch (AGenre) {
    case GN::Trimestrielle: return TContextePeriodeNotation::TrimestreCourant();
    case GN::Semestrielle: return TContextePeriodeNotation::SemestreCourant();
    case GN::Annuelle: return Std(b, GP::pnAnnuelle);
    default: return 0;
  }
}

namespace {

// The period test on a given link and assignment date.
bool PeriodeDuLienDansPeriodeCalcul(const TBaseXiVlq& b, Cardinal ANumero, bool AStrict,
                                    const model::assessment::TypeRelationDevoirService* ALien, TDateTime ADate) {
  const TypePeriodeNotation* r = Ligne(b, ANumero);
  if (!r) return false;
  const auto& e = TContextePeriodeNotation::Courant();
  const TypePeriodeNotationCalcul& calcul = e.PeriodeNotationCalculCourante;
  const TypePeriodeDeNotation& infos = r->InfosPeriodeNotation;
  switch (calcul.ChoixNotation) {
    case TypeChoixNotation::TousLesDevoirs: return true;
    case TypeChoixNotation::AnneeComplete: return infos.GenreNotation != GN::Aucun;
    case TypeChoixNotation::EntreDates:
      return ADate >= calcul.DateDebutNotation && ADate <= calcul.DateFinNotation;
    case TypeChoixNotation::ParPeriode:
      return ALien && (ALien->NumeroPeriodeNotationPrincipale == calcul.NumeroPeriodeNotation ||
                       ALien->NumeroPeriodeNotationSecondaire == calcul.NumeroPeriodeNotation);
    case TypeChoixNotation::NotationParDefaut: break;
  }
  const TypePeriodeDeNotation& cp = calcul.InfosPeriodeNotation;
  if (infos.GenreNotation == cp.GenreNotation) {
    switch (infos.GenreNotation) {
      case GN::Trimestrielle: return infos.NotationTrimestrielle == cp.NotationTrimestrielle;
      case GN::Semestrielle: return infos.NotationSemestrielle == cp.NotationSemestrielle;
      case GN::Annuelle: return calcul.NumeroPeriodeNotation == Std(b, GP::pnAnnuelle);
      default: return false;
    }
  }
  if (AStrict) return false;
  switch (infos.GenreNotation) {
    case GN::Trimestrielle:
      return Std(b, static_cast<GP>(static_cast<int>(GP::pnTrimestre1) +
                                    static_cast<int>(infos.NotationTrimestrielle))) ==
             TContextePeriodeNotation::TrimestreCourant();
    case GN::Semestrielle:
      return Std(b, static_cast<GP>(static_cast<int>(GP::pnSemestre1) +
                                    static_cast<int>(infos.NotationSemestrielle))) ==
             TContextePeriodeNotation::SemestreCourant();
    case GN::Annuelle: return Std(b, GP::pnAnnuelle) == e.NumeroPeriodeNotationCourante;
    default: return false;
  }
}

// One link of the assignment: of a period in the calculation period, of
// the class, whose class (or group) has students at the date.
bool LienDansLaPeriodeCalcul(TBaseXiVlq& b, const model::assessment::TypeRelationDevoirService& l, TDateTime ADate,
                             const Cardinal* AClasse, Cardinal AEleveDeLaClasse) {
  const auto* s = b.XiService()->Lire(l.NumeroService);
  if (!s) return false;
  if (AClasse && *AClasse != 0 && *AClasse != s->NumeroClasse) return false;
  if (!PeriodeDuLienDansPeriodeCalcul(b, l.NumeroPeriodeNotationPrincipale, false, &l, ADate) &&
      !PeriodeDuLienDansPeriodeCalcul(b, l.NumeroPeriodeNotationSecondaire, false, &l, ADate))
    return false;
  if (!AClasse) return true;
  const Cardinal classe = *AClasse != 0 ? *AClasse : s->NumeroClasse;
  auto* eleves = b.RequetesEleve();
  if (!eleves) return false;
  const bool connu = AEleveDeLaClasse != 0 && *AClasse != 0;
  if (s->NumeroGroupe == 0) return connu || eleves->LaClasseNumeroADesElevesEntreLesDates(classe, ADate, ADate);
  if (connu && eleves->LEleveNumeroEstDansLeGroupeNumero(AEleveDeLaClasse, s->NumeroGroupe, ADate)) return true;
  return eleves->LaClasseNumeroEtLeGroupeNumeroOntDesElevesEntreLesDates(classe, s->NumeroGroupe, ADate, ADate);
}

}  // namespace

bool PeriodeNotationDansPeriodeCalcul(Cardinal ANumero, bool AStrict) {
  const TBaseXiVlq& b = B("PeriodeNotationDansPeriodeCalcul");
  const auto* devoirs = b.XiDevoir();
  const auto* liens = b.XiRelationDevoirService();
  return PeriodeDuLienDansPeriodeCalcul(b, ANumero, AStrict, liens ? &liens->ArticleCourant : nullptr,
                                        devoirs ? devoirs->ArticleCourant.DateDevoir : 0);
}

bool ParcourirPeriodesDuDevoirCourant(const Cardinal* AClasse, Cardinal AEleveDeLaClasse) {
  auto* devoirs = B("ParcourirPeriodesDuDevoirCourant").XiDevoir();
  if (!devoirs || devoirs->NumArticleCourant == 0) return false;
  return LeDevoirEstDansLaPeriodeCalcul(devoirs->NumArticleCourant, devoirs->ArticleCourant.DateDevoir, AClasse,
                                        AEleveDeLaClasse);
}

bool LeDevoirEstDansLaPeriodeCalcul(Cardinal ADevoir, TDateTime ADate, const Cardinal* AClasse,
                                    Cardinal AEleveDeLaClasse,
                                    const model::assessment::TypeRelationDevoirService* ALienConnu) {
  TBaseXiVlq& b = B("LeDevoirEstDansLaPeriodeCalcul");
  auto* liens = b.XiRelationDevoirService();
  if (ADevoir == 0 || !liens || !b.XiService()) return false;
  // The test is the same whichever link answers: the caller's first spares the search.
  if (ALienConnu && ALienConnu->NumeroDevoir == ADevoir &&
      LienDansLaPeriodeCalcul(b, *ALienConnu, ADate, AClasse, AEleveDeLaClasse))
    return true;
  model::assessment::TypeRelationDevoirService cle{}, lien;
  cle.NumeroDevoir = ADevoir;
  return ParcourirAvecCurseur(liens->IndexParDevoirEtService(), cle, 1, lien, [&](Cardinal) {
    return LienDansLaPeriodeCalcul(b, lien, ADate, AClasse, AEleveDeLaClasse);
  });
}

TPeriodeCalculDesLiensDuService::TPeriodeCalculDesLiensDuService(TBaseXiVlq& ABase, Cardinal AService,
                                                                 Cardinal AEleveDeLaClasse)
    : FBase(ABase), FService(AService), FEleve(AEleveDeLaClasse) {
  // Between dates the period test reads the assignment's date, and a group
  // service needs the student's group at that date: both take the full test.
  const auto* s = FBase.XiService() && FBase.XiRelationDevoirService() ? FBase.XiService()->Lire(AService) : nullptr;
  if (s && s->NumeroGroupe == 0 && AEleveDeLaClasse != 0 &&
      TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante.ChoixNotation != TypeChoixNotation::EntreDates)
    FClasseDuService = s->NumeroClasse;
}

bool TPeriodeCalculDesLiensDuService::Tester(Cardinal ADevoir, TDateTime ADate, Cardinal AClasse,
                                             const model::assessment::TypeRelationDevoirService& ALien) {
  // The link of this service, of the service's class: a student known there
  // answers for it, so the periods alone decide.
  if (EstDuService(ADevoir, AClasse, ALien)) {
    if (!FPeriodesLues || ALien.NumeroPeriodeNotationPrincipale != FPrincipale ||
        ALien.NumeroPeriodeNotationSecondaire != FSecondaire) {
      FPrincipale = ALien.NumeroPeriodeNotationPrincipale;
      FSecondaire = ALien.NumeroPeriodeNotationSecondaire;
      FDansLaPeriode = PeriodeDuLienDansPeriodeCalcul(FBase, FPrincipale, false, &ALien, ADate) ||
                       PeriodeDuLienDansPeriodeCalcul(FBase, FSecondaire, false, &ALien, ADate);
      FPeriodesLues = true;
    }
    if (FDansLaPeriode) return true;
  }
  // Outside the service's periods another link of the assignment may answer.
  return people::LeDevoirEstDansLaPeriodeCalcul(ADevoir, ADate, &AClasse, FEleve, &ALien);
}

String StrPeriodeNotationNumero(Cardinal ANumero) { return TPeriodeNotation::StrLibelle(ANumero); }

void LibelleGenreNotation(TypeGenreNotation AGenre, String& ATexte) {
  static const std::array<const char16_t*, 5> kCles = {u"VlqPeriodeIndetermine", u"VlqPeriodeTrimestrielle",
                                                       u"VlqPeriodeSemestrielle", u"VlqPeriodeContinue",
                                                       u"VlqPeriodeMultiple"};
  const auto i = static_cast<size_t>(AGenre);
  if (i < kCles.size()) ATexte = core::Traduire(kCles[i]);
}

String LibelleGenreNotation(TypeGenreNotation AGenre) {
  String t;
  LibelleGenreNotation(AGenre, t);
  return t;
}

Cardinal IndiceDateConseilDePeriodeNotation(Cardinal ANumero) {
  switch (GenrePeriode(B("IndiceDateConseilDePeriodeNotation"), ANumero)) {
    case GP::pnTrimestre1:
    case GP::pnSemestre1: return 2;
    case GP::pnTrimestre2:
    case GP::pnSemestre2: return 3;
    case GP::pnTrimestre3:
    case GP::pnAnnuelle: return 1;
    default: return 0;
  }
}

Cardinal PeriodeNotationDIndiceDateConseil(Cardinal AIndice, TypeGenreNotation AGenre) {
  const TBaseXiVlq& b = B("PeriodeNotationDIndiceDateConseil");
  switch (AGenre) {
    case GN::Trimestrielle:
      if (AIndice == 1) return Std(b, GP::pnTrimestre3);
      if (AIndice == 2) return Std(b, GP::pnTrimestre1);
      if (AIndice == 3) return Std(b, GP::pnTrimestre2);
      return 0;
    case GN::Semestrielle:
      if (AIndice == 2) return Std(b, GP::pnSemestre1);
      if (AIndice == 3) return Std(b, GP::pnSemestre2);
      return 0;
    case GN::Annuelle: return AIndice == 1 ? Std(b, GP::pnAnnuelle) : 0;
    default: return 0;
  }
}

Cardinal PeriodeNotationStandard(TypeGenreNotation AGenre) {
  const TBaseXiVlq& b = B("PeriodeNotationStandard");
  if (AGenre == GN::Semestrielle) return Std(b, GP::pnSemestre1);
  if (AGenre == GN::Annuelle) return Std(b, GP::pnAnnuelle);
  return Std(b, GP::pnTrimestre1);
}

TypePeriodeDeNotation PeriodeDeNotationDeLaDate(TypeGenreNotation AGenre, TDateTime ADate) {
  const TBaseXiVlq& b = B("PeriodeDeNotationDeLaDate");
  TypePeriodeDeNotation p;
  if (!DansLAnnee(b, ADate)) return p;
  p.GenreNotation = AGenre;
  p.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(TrimestreDeLaDate(b, ADate));
  p.NotationSemestrielle = static_cast<TypeNotationSemestrielle>(SemestreDeLaDate(b, ADate));
  return p;
}

bool PeriodeNotationDeLaDate(Cardinal& ANumero, TypeGenreNotation AGenre, TDateTime ADate) {
  TBaseXiVlq& b = B("PeriodeNotationDeLaDate");
  TXiPeriodeNotation* t = b.XiPeriodeNotation();
  if (!t) return false;
  if (ADate > 0) {
    // Only the kind's own sub-period is compared: the built-in rows carry
    // the first value in the other one, and keeping the date's there would
    // find the next trimester (or none) for a date after the first semester.
    TypePeriodeDeNotation cle = PeriodeDeNotationDeLaDate(AGenre, ADate);
    if (cle.GenreNotation != GN::Trimestrielle) cle.NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre1;
    if (cle.GenreNotation != GN::Semestrielle) cle.NotationSemestrielle = TypeNotationSemestrielle::Semestre1;
    if (const Cardinal n = ChercherParInfos(*t, cle, cle.GenreNotation)) {
      ANumero = n;
      return true;
    }
  }
  const TypePeriodeNotation* r = Ligne(b, ANumero);
  TypePeriodeDeNotation cle;
  cle.GenreNotation = AGenre;
  if (r && r->InfosPeriodeNotation.GenreNotation == GN::Trimestrielle && AGenre == GN::Semestrielle) {
    cle.NotationSemestrielle = r->InfosPeriodeNotation.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3
                                   ? TypeNotationSemestrielle::Semestre2
                                   : TypeNotationSemestrielle::Semestre1;
  } else if (r && r->InfosPeriodeNotation.GenreNotation == GN::Semestrielle && AGenre == GN::Trimestrielle) {
    cle.NotationTrimestrielle = r->InfosPeriodeNotation.NotationSemestrielle == TypeNotationSemestrielle::Semestre2
                                    ? TypeNotationTrimestrielle::Trimestre3
                                    : TypeNotationTrimestrielle::Trimestre1;
  }
  if (const Cardinal n = ChercherParInfos(*t, cle, AGenre)) {
    ANumero = n;
    return true;
  }
  return false;
}

void DatesPeriodeNotationDeClasse(Cardinal ANumero, Cardinal AClasse, TDateTime& ADebut, TDateTime& AFin) {
  TBaseXiVlq& b = B("DatesPeriodeNotationDeClasse");
  const auto* classes = b.XiClasse();
  const auto* classe = classes && AClasse ? classes->Lire(AClasse) : nullptr;
  if (!classe) {
    ADebut = Premiere(b);
    AFin = Derniere(b);
    return;
  }
  const GP genre = GenrePeriode(b, ANumero);
  // A trimester class asked about no period: the whole year.
  if (classe->GenreNotation == GN::Trimestrielle && ANumero == 0) {
    ADebut = Premiere(b);
    AFin = Derniere(b);
    return;
  }
  GP reference = GP::pnUtilisateur;
  bool aucune = false;
  if (ANumero == 0 || EstStd(genre)) {
    switch (classe->GenreNotation) {
      case GN::Trimestrielle:
        if (genre == GP::pnSemestre1 || genre == GP::pnAnnuelle) reference = GP::pnTrimestre1;
        else if (genre == GP::pnSemestre2) reference = GP::pnTrimestre2;
        else reference = genre;
        break;
      case GN::Semestrielle:
        if (genre == GP::pnTrimestre3) reference = GP::pnSemestre2;
        else if (ANumero != 0 && (genre == GP::pnSemestre1 || genre == GP::pnSemestre2)) reference = genre;
        else reference = GP::pnSemestre1;
        break;
      case GN::Annuelle: reference = GP::pnAnnuelle; break;
      default: aucune = true; break;
    }
  }
  const Cardinal r = aucune ? 0 : (reference == GP::pnUtilisateur ? ANumero : Std(b, reference));
  const TypePeriodeNotation* ligne = Ligne(b, r);
  const bool standard = reference != GP::pnUtilisateur && !aucune && r != 0;
  if (!standard && !(ligne && (ligne->DateDebut > 0 || ligne->DateFin > 0))) {
    ADebut = AFin = 0;
    return;
  }
  const TypePeriodeNotationCalcul calcul = PeriodeCalculDePeriodeNotation(r);
  if (reference == GP::pnUtilisateur) {
    ADebut = calcul.DateDebutNotation;
    AFin = calcul.DateFinNotation;
  } else if (reference == GP::pnTrimestre2 || reference == GP::pnTrimestre3 || reference == GP::pnSemestre2) {
    const GP precedente = static_cast<GP>(static_cast<int>(reference) - 1);
    ADebut = PeriodeCalculDePeriodeNotation(Std(b, precedente)).DateFinNotation + 1;
    AFin = calcul.DateFinNotation;
  } else {
    ADebut = calcul.DateDebutNotation;
    AFin = calcul.DateFinNotation;
  }
  if (AFin < ADebut) AFin = ADebut;
}

void CorrigerPeriodeNotationStandard(Cardinal& ANumero) {
  const TBaseXiVlq& b = B("CorrigerPeriodeNotationStandard");
  if (ANumero == 0 || EstStd(GenrePeriode(b, ANumero))) ANumero = Std(b, GP::pnTrimestre1);
}

bool EstPremierTrimestreOuPeriodeUtilisateur(Cardinal ANumero) {
  const GP g = GenrePeriode(B("EstPremierTrimestreOuPeriodeUtilisateur"), ANumero);
  return g == GP::pnTrimestre1 || (ANumero != 0 && !EstStd(g));
}

bool PeriodeNotationADateDebut(Cardinal ANumero) {
  const TypePeriodeNotation* r = Ligne(B("PeriodeNotationADateDebut"), ANumero);
  return r && r->DateDebut > 0;
}

bool PeriodeNotationADateFin(Cardinal ANumero) {
  const TypePeriodeNotation* r = Ligne(B("PeriodeNotationADateFin"), ANumero);
  return r && r->DateFin > 0;
}

TDateTime DateDebutPeriodeNotationCourante() {
  const TBaseXiVlq& b = B("DateDebutPeriodeNotationCourante");
  const TXiPeriodeNotation* t = b.XiPeriodeNotation();
  const TDateTime d = t ? t->ArticleCourant.DateDebut : 0;
  return d > 0 ? d : Premiere(b);
}

TDateTime DateFinPeriodeNotationCourante() {
  const TBaseXiVlq& b = B("DateFinPeriodeNotationCourante");
  const TXiPeriodeNotation* t = b.XiPeriodeNotation();
  const TDateTime d = t ? t->ArticleCourant.DateFin : 0;
  return d > 0 ? d : Derniere(b);
}

void DatesSemaineCourante(TDateTime& ADebut, TDateTime& AFin) {
  const TBaseXiVlq& b = B("DatesSemaineCourante");
  const TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  const TDateTime derniere = Annee(b).DateFinDerniereSemaine();
  if (aujourdhui > derniere) {
    ADebut = derniere - 7;
  } else {
    const int premierJour = b.ParametresGrille() ? static_cast<int>(b.ParametresGrille()->PremierJourSemaine()) : 2;
    ADebut = aujourdhui;
    for (int k = 0; k < 7 && platform::JourDeLaSemaine(ADebut) != premierJour; ++k) ADebut -= 1;
    ADebut = std::max(ADebut, Premiere(b));
  }
  AFin = std::min(ADebut + 6, derniere);
}

bool AjouterGenreNotationClasseCourante(TEnsembleGenresNotation& AGenres) {
  const auto* classes = B("AjouterGenreNotationClasseCourante").XiClasse();
  if (classes) AGenres.Inclure(classes->ArticleCourant.GenreNotation);
  return false;
}

bool BaseCouranteEnConversion() {
  const objectdb::TNetBase* net = business::assessment::BaseVlq().NetBase;
  return net && net->EnConversion();
}

void CreerRelationsPeriodeNotationClasseManquantes() {
  TBaseXiVlq& b = B("CreerRelationsPeriodeNotationClasseManquantes");
  auto* periodes = b.XiPeriodeNotation();
  auto* classes = b.XiClasse();
  auto* relations = b.XiRelationPeriodeNotationClasse();
  if (!BaseCouranteEnConversion() || !periodes || !classes || !relations) return;
  TCardinalDynArray numerosPeriodes = periodes->IndexCreation()->NumerosArticles();
  TCardinalDynArray numerosClasses = classes->IndexCreation()->NumerosArticles();
  std::sort(numerosPeriodes.begin(), numerosPeriodes.end());
  std::sort(numerosClasses.begin(), numerosClasses.end());
  TSauvegardeCurseur garde(relations);
  for (Cardinal p : numerosPeriodes)
    for (Cardinal c : numerosClasses) {
      if (relations->NumeroArticleDeClasseEtPeriodeNotation(c, p) != 0) continue;
      Cardinal cree = 0;
      business::assessment::CreerRelationPeriodeNotationClasse(p, c, cree);
    }
}

}  // namespace business::people
