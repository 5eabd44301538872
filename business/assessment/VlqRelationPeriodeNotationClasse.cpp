#include "business/assessment/VlqRelationPeriodeNotationClasse.h"

#include <functional>

#include "business/assessment/ServiceVlq_RelationPeriodeNotationClasse.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Annee.h"
#include "objectdb/ChargementBase.h"

namespace business::assessment {

namespace {

using model::assessment::TypeRelationPeriodeNotationClasse;
using model::assessment::TypeService;
using model::params::TypeGenreNotation;

const TypeRelationPeriodeNotationClasse* Ligne(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
  auto* t = BaseVlq().RelationsPeriodeNotationClasse;
  if (!t) return nullptr;
  return t->Lire(t->NumeroArticleDeClasseEtPeriodeNotation(ANumeroClasse, ANumeroPeriodeNotation));
}

template <class F>
auto Champ(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation, F TypeRelationPeriodeNotationClasse::*AChamp,
           F ADefaut) {
  const TypeRelationPeriodeNotationClasse* r = Ligne(ANumeroClasse, ANumeroPeriodeNotation);
  return r ? r->*AChamp : ADefaut;
}

// Whether a row's model applies: each kind has its own standard periods;
// period 0 and the user periods apply to every kind but Aucun and Multiple.
bool PeriodeConvientAuGenre(TypeGenreNotation AGenre, Cardinal APeriode) {
  const bool trimestre = APeriode >= 1 && APeriode <= 3;
  const bool semestre = APeriode == 4 || APeriode == 5;
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return !semestre && APeriode != 6;
    case TypeGenreNotation::Semestrielle: return !trimestre && APeriode != 6;
    case TypeGenreNotation::Annuelle: return !trimestre && !semestre;
    default: return false;
  }
}

// Active for the service: period 0 always; a part reads its group service's
// row; no row, not active.
bool PeriodeActivePourLeService(Cardinal APeriode, Cardinal AService) {
  if (APeriode == 0) return true;
  const TBaseVlq& b = BaseVlq();
  if (!b.RelationsPeriodeNotationService || !b.Services) return false;
  if (b.Services->EstServicePartie(AService)) AService = b.Services->GetNumeroPere(AService);
  const auto* r = b.RelationsPeriodeNotationService->Lire(
      b.RelationsPeriodeNotationService->NumeroArticleDePeriodeNotationEtService(APeriode, AService));
  return r && r->PeriodeActive;
}

// The service's class answers; a group service asks its parts' classes.
template <class Test>
bool CloturePourLeService(Cardinal AService, Test&& ATest) {
  auto* services = BaseVlq().Services;
  const TypeService* s = services ? services->Lire(AService) : nullptr;
  if (!s) return false;
  if (s->NumeroClasse != 0) return ATest(s->NumeroClasse);
  if (s->NumeroGroupe == 0) return false;
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(AService);
  return ParcourirSousServicesDuServiceCourant([&] { return ATest(services->ArticleCourant.NumeroClasse); });
}

}  // namespace

void TRelationPeriodeNotationClasse::GetArticle(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                                TypeRelationPeriodeNotationClasse& ARelation) {
  if (const auto* r = Ligne(ANumeroClasse, ANumeroPeriodeNotation)) ARelation = *r;
}

Cardinal TRelationPeriodeNotationClasse::GetArticleNumero(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  auto* t = BaseVlq().RelationsPeriodeNotationClasse;
  return t ? t->NumeroArticleDeClasseEtPeriodeNotation(ANumeroClasse, ANumeroPeriodeNotation) : 0;
}

bool ChercherRelationPeriodeNotationClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
  auto* t = BaseVlq().RelationsPeriodeNotationClasse;
  if (!t) return false;
  return t->AccederParNumero(t->NumeroArticleDeClasseEtPeriodeNotation(ANumeroClasse, ANumeroPeriodeNotation));
}

bool ChercherRelationDeLaClasseCourante(Cardinal ANumeroPeriodeNotation) {
  auto* classes = BaseVlq().Classes;
  return classes && ChercherRelationPeriodeNotationClasse(classes->NumArticleCourant, ANumeroPeriodeNotation);
}

Cardinal NumeroBulletinDeLaPeriodePourLaClasseCourante(Cardinal ANumeroPeriodeNotation) {
  if (!ChercherRelationDeLaClasseCourante(ANumeroPeriodeNotation)) return 0;
  const TBaseVlq& b = BaseVlq();
  if (!PeriodeConvientAuGenre(b.Classes->ArticleCourant.GenreNotation, ANumeroPeriodeNotation)) return 0;
  return b.RelationsPeriodeNotationClasse->ArticleCourant.NumeroBulletin;
}

Cardinal NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
  auto* classes = BaseVlq().Classes;
  if (ANumeroClasse == 0 || !classes) return 0;
  TSauvegardeCurseur sauve(classes);
  if (!classes->AccederParNumero(ANumeroClasse)) return 0;
  return NumeroBulletinDeLaPeriodePourLaClasseCourante(ANumeroPeriodeNotation);
}

core::Word CoefficientDeLaPeriodePourLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
  return Champ(ANumeroClasse, ANumeroPeriodeNotation, &TypeRelationPeriodeNotationClasse::Coefficient,
               core::Word{256});
}

TypeArrondi ArrondiDeLaPeriodePourLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
  return Champ(ANumeroClasse, ANumeroPeriodeNotation, &TypeRelationPeriodeNotationClasse::Arrondi,
               TypeArrondi::PasDArrondi);
}

bool NotationClotureePourLaPeriodeEtLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  return Champ(ANumeroClasse, ANumeroPeriodeNotation, &TypeRelationPeriodeNotationClasse::NoteCloturee, false);
}

bool AppreciationClotureePourLaPeriodeEtLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  return Champ(ANumeroClasse, ANumeroPeriodeNotation, &TypeRelationPeriodeNotationClasse::AppCloturee, false);
}

bool NotationClotureePourLaPeriodeEtLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) {
  if (!PeriodeActivePourLeService(ANumeroPeriodeNotation, ANumeroService)) return false;
  return CloturePourLeService(ANumeroService, [&](Cardinal c) {
    return NotationClotureePourLaPeriodeEtLaClasse(ANumeroPeriodeNotation, c);
  });
}

bool AppreciationClotureePourLaPeriodeEtLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) {
  return CloturePourLeService(ANumeroService, [&](Cardinal c) {
    return AppreciationClotureePourLaPeriodeEtLaClasse(ANumeroPeriodeNotation, c);
  });
}

// Both closures are on the one row of the class and period.
bool PeriodeClotureePourLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse) {
  const TypeRelationPeriodeNotationClasse* r = Ligne(ANumeroClasse, ANumeroPeriodeNotation);
  return r && (r->NoteCloturee || r->AppCloturee);
}

bool PeriodeClotureePourLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) {
  return CloturePourLeService(ANumeroService,
                              [&](Cardinal c) { return PeriodeClotureePourLaClasse(ANumeroPeriodeNotation, c); });
}

std::vector<Cardinal> ClassesDeCloturePourLeService(Cardinal ANumeroService) {
  std::vector<Cardinal> classes;
  CloturePourLeService(ANumeroService, [&](Cardinal c) {
    classes.push_back(c);
    return false;
  });
  return classes;
}

bool PeriodeClotureePourLesClasses(Cardinal ANumeroPeriodeNotation, const std::vector<Cardinal>& AClasses) {
  for (Cardinal c : AClasses)
    if (PeriodeClotureePourLaClasse(ANumeroPeriodeNotation, c)) return true;
  return false;
}

bool PeriodeVerrouilleePourLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) {
  return NotationClotureePourLaPeriodeEtLeService(ANumeroPeriodeNotation, ANumeroService) ||
         AppreciationClotureePourLaPeriodeEtLeService(ANumeroPeriodeNotation, ANumeroService);
}

TDateTime DateClotureVSDeLaPeriodePourLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
  const TBaseVlq& b = BaseVlq();
  if (b.PeriodesNotation) {
    const auto* p = b.PeriodesNotation->Lire(ANumeroPeriodeNotation);
    if (p && b.PeriodesNotation->GetGenrePeriode(ANumeroPeriodeNotation) ==
                 model::assessment::TypeGenrePeriodeNotation::pnUtilisateur)
      return p->DateFin;
  }
  if (!ChercherRelationPeriodeNotationClasse(ANumeroClasse, ANumeroPeriodeNotation)) return 0;
  return b.RelationsPeriodeNotationClasse->ArticleCourant.DateClotureVS;
}

TDateTime DateFinPeriodeOfficielleDuLibelle(const core::String& ALibelle) {
  static const char16_t* const kCles[] = {u"VlqConstTrimestre1", u"VlqConstTrimestre2", u"VlqConstTrimestre3",
                                          u"VlqConstSemestre1",  u"VlqConstSemestre2",  u"VlqPeriodeAnnuelle"};
  const auto* annee = BaseVlq().Annee;
  for (int k = 0; k < 6; ++k)
    if (core::Traduire(kCles[k]) == ALibelle)
      return annee ? annee->GetDateFinPeriodeNotationOfficielle(
                         static_cast<model::params::TypePeriodeNotationOfficielle>(k))
                   : 0;
  return 0;
}

bool ParcourirRelationsPeriodeNotationClasse(const TRappelParcours& ARappel) {
  auto* t = BaseVlq().RelationsPeriodeNotationClasse;
  if (!t) return false;
  TSauvegardeCurseur sauve(t);
  auto* index = t->IndexCreation();
  return detail::ParcourirRangs(
      *t, index, 1, [](const auto&) { return true; }, [](const auto&) { return true; },
      [&](Cardinal rang, Cardinal, const auto&) { return t->AccederParRang(index, rang) && ARappel(); });
}

bool ParcourirRelationsDeLaClasseCourante(const TRappelParcours& ARappel) {
  const TBaseVlq& b = BaseVlq();
  auto* t = b.RelationsPeriodeNotationClasse;
  if (!t || !b.Classes || b.Classes->NumArticleCourant == 0) return false;
  const Cardinal classe = b.Classes->NumArticleCourant;
  TSauvegardeCurseur sauve(t);
  auto* index = t->IndexParClasseEtPeriodeNotation();
  TypeRelationPeriodeNotationClasse cle{};
  cle.NumeroClasse = classe;
  return detail::ParcourirRangs(
      *t, index, index->RangArticle(&cle, 0, 1),
      [&](const TypeRelationPeriodeNotationClasse& r) { return r.NumeroClasse == classe; },
      [](const auto&) { return true; },
      [&](Cardinal rang, Cardinal, const auto&) { return t->AccederParRang(index, rang) && ARappel(); });
}

// --- updates

namespace {

TypeRelationPeriodeNotationClasse* RelationCourante() {
  auto* t = BaseVlq().RelationsPeriodeNotationClasse;
  return t && t->NumArticleCourant != 0 ? &t->ArticleCourant : nullptr;
}

Cardinal NumeroRelationCourante() { return BaseVlq().RelationsPeriodeNotationClasse->NumArticleCourant; }

// A walk of every row whose callback never stops it.
void PourChaqueRelation(const std::function<void(const TypeRelationPeriodeNotationClasse&)>& AAction) {
  ParcourirRelationsPeriodeNotationClasse([&] {
    if (const auto* r = RelationCourante()) AAction(*r);
    return false;
  });
}

}  // namespace

void SupprimerArrondisDeLaClasseCourante() {
  ParcourirRelationsDeLaClasseCourante([] {
    ModifierArrondiRelationPeriodeNotationClasse(NumeroRelationCourante(), TypeArrondi::PasDArrondi);
    return false;
  });
}

bool CreerRelationsClassesDeLaPeriode(Cardinal ANumeroPeriodeNotation) {
  const TBaseVlq& b = BaseVlq();
  if (!b.Classes || !b.RelationsPeriodeNotationClasse) return true;
  TSauvegardeCurseur sauveRelations(b.RelationsPeriodeNotationClasse);
  for (Cardinal classe : b.Classes->NumerosArticles()) {
    if (b.RelationsPeriodeNotationClasse->NumeroArticleDeClasseEtPeriodeNotation(classe, ANumeroPeriodeNotation))
      continue;
    Cardinal cree = 0;
    CreerRelationPeriodeNotationClasse(ANumeroPeriodeNotation, classe, cree);
  }
  return true;
}

void RecalerDateClotureVSRelationCourante() {
  const TypeRelationPeriodeNotationClasse* r = RelationCourante();
  if (!r) return;
  const auto* periodes = BaseVlq().PeriodesNotation;
  const auto* periode = periodes ? periodes->Lire(r->NumeroPeriodeNotation) : nullptr;
  const core::String libelle = periode ? core::String(periode->Libelle) : core::String();
  ModifierDateClotureVSRelationPeriodeNotationClasse(NumeroRelationCourante(),
                                                     DateFinPeriodeOfficielleDuLibelle(libelle));
}

void AppliquerBulletinStandardRelationCourante() {
  const TBaseVlq& b = BaseVlq();
  const TypeRelationPeriodeNotationClasse* r = RelationCourante();
  if (!r || !b.Classes || b.Classes->NumArticleCourant == 0 || !b.Bulletins) return;
  const TypeGenreNotation genre = b.Classes->ArticleCourant.GenreNotation;
  const Cardinal p = r->NumeroPeriodeNotation;
  if (genre != TypeGenreNotation::Trimestrielle && genre != TypeGenreNotation::Semestrielle &&
      genre != TypeGenreNotation::Annuelle)
    return;
  if (p != 0 && (p > 6 || PeriodeConvientAuGenre(genre, p))) return;
  ModifierBulletinRelationPeriodeNotationClasse(NumeroRelationCourante(), b.Bulletins->NumeroStandard());
}

void DecloturerRelationCourante() {
  if (!RelationCourante()) return;
  const Cardinal n = NumeroRelationCourante();
  ModifierNoteClotureRelationPeriodeNotationClasse(n, false);
  ModifierApprClotureRelationPeriodeNotationClasse(n, false);
}

void ConvertirRelationsPeriodeNotationClasse(const objectdb::TChargementBase& AChargement) {
  const TBaseVlq& b = BaseVlq();
  auto* t = b.RelationsPeriodeNotationClasse;
  if (!t) return;
  if (AChargement.EnConversion()) {
    auto* classes = b.Classes;
    PourChaqueRelation([&](const TypeRelationPeriodeNotationClasse& r) {
      if (classes) {
        TSauvegardeCurseur sauveClasses(classes);
        if (classes->AccederParNumero(r.NumeroClasse)) AppliquerBulletinStandardRelationCourante();
      }
      if (r.NumeroPeriodeNotation != 0) return;
      if (r.NoteCloturee) ModifierNoteClotureRelationPeriodeNotationClasse(NumeroRelationCourante(), false);
      if (r.AppCloturee) ModifierApprClotureRelationPeriodeNotationClasse(NumeroRelationCourante(), false);
    });
    const core::String annee = core::Traduire(u"VlqPeriodeAnnuelle");
    PourChaqueRelation([&](const TypeRelationPeriodeNotationClasse& r) {
      const auto* periode = b.PeriodesNotation ? b.PeriodesNotation->Lire(r.NumeroPeriodeNotation) : nullptr;
      if (periode && core::String(periode->Libelle) == annee && r.DateClotureVS == 0)
        RecalerDateClotureVSRelationCourante();
    });
    // Past-year classes live in their own table: every class here is current.
    CreerRelationsClassesDeLaPeriode(0);
  }
  const TDateTime premiere = detail::PremiereDateAnnee(b), derniere = detail::DerniereDateAnnee(b);
  PourChaqueRelation([&](const TypeRelationPeriodeNotationClasse& r) {
    if (r.DateClotureVS > 0 && (r.DateClotureVS < premiere || r.DateClotureVS > derniere))
      RecalerDateClotureVSRelationCourante();
  });
}

}  // namespace business::assessment
