#include "services/shared/ImplServiceQdr_Calendrier.h"

#include <algorithm>

#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/shared/Type_FiltrePeriodeCalendrier.h"
#include "services/shared/ResultatBase.h"

namespace services::shared {

namespace sh = model::shared;
using sh::TypeCalendrier;
using sh::TypeModeleCalendrier;
using sh::TypeOrigineCreationAlternance;

namespace {


// The standard alternations a calendar of the model stands for.
std::vector<TypeOrigineCreationAlternance> OriginesDuModele(TypeModeleCalendrier AModele) {
  using O = TypeOrigineCreationAlternance;
  if (AModele == TypeModeleCalendrier::Trimestriel)
    return {O::OCA_PreSiTrim_T1,  O::OCA_PreSiTrim_T2,  O::OCA_PreSiTrim_T3,
            O::OCA_PreSiTrim_T12, O::OCA_PreSiTrim_T13, O::OCA_PreSiTrim_T23};
  if (AModele == TypeModeleCalendrier::Semestriel) return {O::OCA_PreSiSem_S1, O::OCA_PreSiSem_S2};
  return {};
}

// The periods of the calendar that no other calendar holds, the whole year
// left out (it is never deleted).
core::TCardinalDynArray PeriodesSeulementDuCalendrier(model::queries::TBaseXiQdr& ABase, Cardinal ACalendrier) {
  const Cardinal annuelle = ABase.XiPeriodeCalendrier()->NumeroAnneeComplete();
  core::TCardinalDynArray r;
  auto& liens = *ABase.XiRelationAlternancePeriodeCalendrierCalendrier();
  for (const Cardinal p : liens.NumerosPeriodesCalendrierUniquementdeCalendrier(ACalendrier))
    if (p != annuelle) r.push_back(p);
  return r;
}

}  // namespace

void TServiceCalendrier::Creer(const String& ALibelle, mc::TypeModeleCalendrier AModele, Cardinal ARang,
                               Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](TypeCalendrier& c) {
    c.Libelle = ALibelle;
    c.ModeleCalendrier = Enumere<TypeModeleCalendrier>(AModele);
    c.Rang = ARang;
  });
}

void TServiceCalendrier::ModifierLibelle(Cardinal ANumeroCalendrier, const String& ALibelle) {
  ModifierArticle(Table(), ANumeroCalendrier, [&](TypeCalendrier& c) { c.Libelle = ALibelle; });
}

void TServiceCalendrier::ModifierRang(Cardinal ANumeroCalendrier, Cardinal ARang) {
  ModifierArticle(Table(), ANumeroCalendrier, [&](TypeCalendrier& c) { c.Rang = ARang; });
}

void TServiceCalendrier::ReinitialiserDeModele(mc::TypeModeleCalendrier AModeleCalendrier,
                                               core::TDateTime APremiereDate, core::TDateTime ADerniereDate,
                                               const core::TDomaineDynArray& ADomainesFrequences) {
  const auto modele = Enumere<TypeModeleCalendrier>(AModeleCalendrier);
  if (modele > TypeModeleCalendrier::Hebdomadaire) LeverResultat<TResultatBaseModificationElementImpossible>();
  const Cardinal calendrier = Table().NumeroCalendrierDeModele(modele);
  if (!calendrier) LeverResultat<objectdb::TResultatBaseArticleInexistant>();
  auto& b = BaseQdr(FBaseXiQDR);
  auto& liens = *b.XiRelationAlternancePeriodeCalendrierCalendrier();
  const auto& l = *FListeProxies;
  EnTransaction(*this, [&] {
    auto periodes = mc::Acceder<mc::IServicePeriodeCalendrier>(l);
    auto relations = mc::Acceder<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(l);
    const Cardinal annuelle = b.XiPeriodeCalendrier()->NumeroAnneeComplete();
    const auto filtre = sh::TypeFiltrePeriodeCalendrier::tFPTjsRetirerAnneeComplete;
    // Each period's calendars are read once: detaching moves only the other
    // calendars' links (never those without calendar), so a period is then
    // this calendar's alone unless it has a link without calendar. A period
    // of this calendar only is not detached, which would write nothing.
    core::TCardinalDynArray seules;
    for (const Cardinal p : liens.NumerosPeriodesCalendrierDeCalendrier(calendrier, filtre)) {
      if (p == annuelle) continue;
      const core::TCardinalDynArray calendriers = liens.NumerosCalendriersDePeriodeCalendrier(p);
      const bool sansCalendrier = std::find(calendriers.begin(), calendriers.end(), 0u) != calendriers.end();
      if (calendriers.size() - (sansCalendrier ? 1 : 0) >= 2) periodes->DetacherDesAutresCalendriers(p, calendrier);
      if (!sansCalendrier) seules.push_back(p);
    }
    if (!seules.empty()) LeverSiErreur(periodes->SupprimerTableau(seules, kAnnulerSiErreur));
    const core::TCardinalDynArray restants = liens.NumerosArticlesDeCalendrierNumero(calendrier);
    if (!restants.empty()) LeverSiErreur(relations->SupprimerTableau(restants, kAnnulerSiErreur));
    periodes->CreerPourCalendrier(AModeleCalendrier, calendrier, APremiereDate, ADerniereDate, ADomainesFrequences);
    relations->CreerAnnuellesCalendrier(calendrier);
    mc::Acceder<mc::IServiceAlternance>(l)->SupprimerpourCalendrierhebdoInutilisees();
  });
}

void TServiceCalendrier::MettreAJourHebdomadaireSurChangementFrequences() {
  const Cardinal hebdo = Table().NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
  if (!hebdo) return;
  auto& b = BaseQdr(FBaseXiQDR);
  EnTransaction(*this, [&] {
    auto periodes = mc::Acceder<mc::IServicePeriodeCalendrier>(*FListeProxies);
    const Cardinal annuelle = b.XiPeriodeCalendrier()->NumeroAnneeComplete();
    for (const Cardinal p : b.XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesCalendrierDeCalendrier(
             hebdo, sh::TypeFiltrePeriodeCalendrier::tFPTjsRetirerAnneeComplete))
      if (p != annuelle) periodes->MettreAJourHebdoSelonFrequence(p);
  });
}

void TServiceCalendrier::Supprimer(Cardinal ANumeroCalendrier) {
  auto& b = BaseQdr(FBaseXiQDR);
  auto& liens = *b.XiRelationAlternancePeriodeCalendrierCalendrier();
  EnTransaction(*this, [&] {
    Table().VerifierReference(ANumeroCalendrier, false);
    const core::TCardinalDynArray seules = PeriodesSeulementDuCalendrier(b, ANumeroCalendrier);
    if (!seules.empty())
      LeverSiErreur(
          mc::Acceder<mc::IServicePeriodeCalendrier>(*FListeProxies)->SupprimerTableau(seules, kAnnulerSiErreur));
    const core::TCardinalDynArray restants = liens.NumerosArticlesDeCalendrierNumero(ANumeroCalendrier);
    if (!restants.empty())
      LeverSiErreur(mc::Acceder<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(*FListeProxies)
                        ->SupprimerTableau(restants, kAnnulerSiErreur));
    for (const TypeOrigineCreationAlternance o : OriginesDuModele(Table().Get(ANumeroCalendrier).ModeleCalendrier))
      b.XiAlternance()->_AffecterAlternanceStd(o, 0);
    Table().DetruireCS(ANumeroCalendrier);
  });
}

}  // namespace services::shared
