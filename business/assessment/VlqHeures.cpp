#include "business/assessment/VlqHeures.h"

#include <algorithm>
#include <cmath>

#include "core/Duree.h"
#include "core/ExceptionsRTL.h"
#include "core/Heures.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/queries/Requetes_Places.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::assessment {

namespace {

using model::params::TypePositionPlage;

Cardinal PlacesParJour() {
  const auto* grille = BaseVlq().Grille;
  return grille ? grille->PlacesParJour() : 0;
}

String Libelle(TypePositionPlage APosition, Cardinal APlace) {
  const auto* libelles = BaseVlq().LibellesHeure;
  return libelles ? libelles->GetLibelleHeure(APosition, APlace) : String();
}

// The label of a boundary of the day: the start of APlace, or for the day's
// end (the place count) the end of the last place. Its position and place.
struct TBorne {
  TypePositionPlage Position;
  Cardinal Place;
};
TBorne BorneDebut(Cardinal APlace, Cardinal APpj) {
  if (APlace == APpj) return {TypePositionPlage::H_Fin, APpj - 1};
  return {TypePositionPlage::H_Debut, APlace};
}

// Times of day compared to the minute, as the labels are written.
Integer Minutes(TDateTime AHeure) { return core::TCustomTime::DateTimeEnMinutes(AHeure); }

Integer MinutesBorne(TypePositionPlage APosition, Cardinal APlace) {
  return Minutes(BaseVlq().LibellesHeure->GetHeure(APosition, APlace));
}

TypeDomaine& SemaineCouranteStockee() {
  static platform::EtatProcessus<TypeDomaine> d("business.assessment.DomaineSemaineCourante");
  return *d;
}

}  // namespace

void DecomposerLibelleHeure(StringView ALibelle, Integer& AHeures, Integer& AMinutes) {
  const size_t h = ALibelle.find(u'h');
  const StringView heures = ALibelle.substr(0, h);
  StringView minutes = h == StringView::npos ? StringView() : ALibelle.substr(h + 1);
  if (minutes.find_first_not_of(u" \t") == StringView::npos) minutes = u"0";
  try {
    AHeures = core::ChaineEnEntier(heures);
    AMinutes = core::ChaineEnEntier(minutes);
  } catch (const core::EConvertError&) {
    AHeures = AMinutes = 0;
  }
}

TDateTime StrHeureEnDate(StringView ALibelle) {
  if (ALibelle.empty()) return 0;
  Integer heures = 0, minutes = 0;
  DecomposerLibelleHeure(ALibelle, heures, minutes);
  if (heures < 0 || minutes < 0 || minutes > 59) return 0;
  return core::TCustomTime::EncoderHeures(static_cast<core::Word>(std::min<Integer>(heures, 24)),
                                          static_cast<core::Word>(minutes));
}

void NormaliserLibelleHeure(String& ALibelle) {
  if (ALibelle.size() == 4) ALibelle.insert(ALibelle.begin(), u'0');
  if (ALibelle.size() == 5 && ALibelle[2] != u'h') ALibelle[2] = u'h';
}

Integer PlaceDuJourDeLHeure(TDateTime ADateHeure) {
  const Cardinal ppj = PlacesParJour();
  if (ppj == 0 || !BaseVlq().LibellesHeure) return 0;
  using P = TypePositionPlage;
  const Integer t = Minutes(ADateHeure);
  if (t < MinutesBorne(P::H_Debut, 0)) return 0;
  if (t >= MinutesBorne(P::H_Fin, ppj - 1)) return static_cast<Integer>(ppj - 1);
  for (Cardinal p = 0; p < ppj; ++p) {
    if (MinutesBorne(P::H_Debut, p) > t) continue;
    if (t < MinutesBorne(P::H_Debut, p + 1) || t < MinutesBorne(P::H_Fin, p)) return static_cast<Integer>(p);
  }
  return -1;
}

String StrLibelleHeureDebutPlace(Cardinal APlace) {
  const Cardinal ppj = PlacesParJour();
  if (ppj == 0) return String();
  const TBorne b = BorneDebut(APlace, ppj);
  return Libelle(b.Position, b.Place);
}

String StrLibelleHeureFinPlaceSuivante(Cardinal APlace) {
  const Cardinal ppj = PlacesParJour();
  if (ppj == 0) return String();
  if (APlace + 1 >= ppj && APlace <= ppj) return Libelle(TypePositionPlage::H_Fin, ppj - 1);
  return Libelle(TypePositionPlage::H_Debut, APlace + 1);
}

String StrLibelleHeurePlaceDuJour(Cardinal APlaceAnnuelle) {
  const Cardinal ppj = PlacesParJour();
  return ppj == 0 ? String() : Libelle(TypePositionPlage::H_Debut, APlaceAnnuelle % ppj);
}

String StrLibelleHeureFinPlace(Cardinal APlaceAnnuelle) {
  const Cardinal ppj = PlacesParJour();
  if (ppj == 0) return String();
  const Cardinal p = APlaceAnnuelle % ppj;
  return p > 0 ? Libelle(TypePositionPlage::H_Debut, p) : Libelle(TypePositionPlage::H_Fin, ppj - 1);
}

bool IndicateurLibelleHeureDePlace(Cardinal APlace, bool ASecond) {
  const Cardinal ppj = PlacesParJour();
  const auto* libelles = BaseVlq().LibellesHeure;
  if (ppj == 0 || !libelles) return false;
  const TBorne b = BorneDebut(APlace, ppj);
  return ASecond ? libelles->GetVisibleImpression(b.Position, b.Place) : libelles->GetVisibleEcran(b.Position, b.Place);
}

TDateTime DateHeureDePlaceAnnuelle(Cardinal APlaceAnnuelle, bool AFin) {
  const auto* places = BaseVlq().Places;
  const Cardinal ppj = PlacesParJour();
  if (!places || ppj == 0) return 0;
  const Cardinal p = APlaceAnnuelle % ppj;
  const String libelle = AFin ? StrLibelleHeureFinPlaceSuivante(p) : StrLibelleHeureDebutPlace(p);
  return places->PlaceAnnuelleEnDate(APlaceAnnuelle) + StrHeureEnDate(libelle);
}

Integer PlaceAnnuelleDeDateHeure(TDateTime ADateHeure) {
  const auto* places = BaseVlq().Places;
  if (!places) return 0;
  return places->DateEnPlaceAnnuelle(ADateHeure) + PlaceDuJourDeLHeure(ADateHeure);
}

String StrDureeEnPlaces(Integer ANombrePlaces) {
  const auto* grille = BaseVlq().Grille;
  if (!grille) return String();
  return core::FormateurDureeAffichage().DureeEnChaine(grille->DureePlace() * ANombrePlaces);
}

String StrDureeEnMinutes(Integer AMinutes) {
  return core::FormateurDureeAffichage().DureeEnChaine(core::TypeDuree::DepuisFraction(AMinutes, 1440));
}

Int64 DureeEnMinutesDePlaces(Integer ANombrePlaces) {
  const auto* grille = BaseVlq().Grille;
  return grille ? static_cast<Int64>(ANombrePlaces) * grille->DureePlaceEnMinutes() : 0;
}

String StrDureeDeDateHeure(TDateTime ADuree) {
  int heures = 0, minutes = 0, secondes = 0, ms = 0;
  platform::DecoderHeure(ADuree, heures, minutes, secondes, ms);
  const String mm = core::TCustomTime::FormaterNombre(minutes, u"00");
  if (heures != 0) return core::TCustomTime::FormaterNombre(heures, u"0") + u"h" + mm;
  return core::TCustomTime::FormaterNombre(minutes, u"0") + u"min";
}

void DomaineSemaineCourante(const model::params::TParametresAnnee* AAnnee, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine::Vide();
  if (!AAnnee) return;
  const double d = std::floor(platform::HorlogeCourante().Maintenant());
  const double s = AAnnee->DateDebutPremiereSemaine(), l = AAnnee->DerniereDate();
  auto semaine = [s](double AJour) { return static_cast<Integer>(std::trunc(AJour - s)) / 7 + 1; };
  Integer n = 1;
  if (d > l) {
    n = semaine(l);
    if (n >= 53) n = 52;
  } else if (d >= s) {
    n = semaine(d);
  }
  ADomaine.Inclure(n);
}

void InitialiserDomaineSemaineCourante() { DomaineSemaineCourante(BaseVlq().Annee, SemaineCouranteStockee()); }

const TypeDomaine& DomaineDeLaSemaineCourante() { return SemaineCouranteStockee(); }

void DatesDuDomaine(const model::params::TParametresAnnee* AAnnee, const TypeDomaine& ADomaine, TDateTime& ADateDebut,
                    TDateTime& ADateFin) {
  ADateDebut = ADateFin = 0;
  if (!AAnnee) return;
  if (ADomaine.EstVide()) {
    ADateDebut = ADateFin = AAnnee->DerniereDate();
    return;
  }
  const TDateTime s = AAnnee->DateDebutPremiereSemaine();
  const Integer f = core::TMethodesDomaine::ChercherLaPremiereSemaine(ADomaine);
  const Integer l = core::TMethodesDomaine::ChercherLaDerniereSemaine(ADomaine);
  ADateDebut = std::max(s + 7.0 * (f - 1), AAnnee->PremiereDate());
  ADateFin = std::min(s + 7.0 * l - 1, AAnnee->DerniereDate());
}

void DatesDuDomaineDansLaBaseCourante(const TypeDomaine& ADomaine, TDateTime& ADateDebut, TDateTime& ADateFin) {
  DatesDuDomaine(BaseVlq().Annee, ADomaine, ADateDebut, ADateFin);
}

}  // namespace business::assessment
