#pragma once
// The counting units of absences, the extraction criterion of the absence
// lists, and the week domain and date period the extractions run over.
// The domain and the period are process-wide (main thread only) and live in
// TContexteParametreAbsence, which the tests reset.
#include "business/people/CadreObjetsVlq.h"
#include "core/Domaine.h"
#include "core/Ensemble.h"

namespace business::people {

using core::TypeDomaine;

// The unit a duration is counted in.
enum class TypeChoixComptabilisation : core::Byte {
  HeuresDeCours = 0,   // missed lesson places
  DemiJBrutes = 1,     // raw half-days, whole numbers
  DemiJCalculees = 2,  // calculated half-days, hundredths
  DemiJBulletin = 3,   // report-card half-days, hundredths
};

// A Boolean field of an absence matches a set of answers when the set holds
// OUI for true and NON for false; the full set accepts both.
enum class TypeReponse : core::Byte { OUI = 0, NON = 1 };
using TypeEnsembleReponses = core::TEnsemble<TypeReponse, 0, 1>;
using TypeRecevabilite = TypeEnsembleReponses;
using TypeRegleeAdmin = TypeEnsembleReponses;
using TypeEstMotifSante = TypeEnsembleReponses;
using TypeEstHorsEtab = TypeEnsembleReponses;

inline bool ReponseAcceptee(const TypeEnsembleReponses& AEnsemble, bool AValeur) {
  return AEnsemble.Contient(AValeur ? TypeReponse::OUI : TypeReponse::NON);
}

// Two dates, both included.
struct TypeDatePeriode {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};

// What an absence must satisfy to be extracted.
struct TypeCritereAbsence {
  TypeDatePeriode PeriodeNotation;
  bool QueCriterePeriode = false;  // only the period and the settlement are tested
  TypeChoixComptabilisation ChoixUnite = TypeChoixComptabilisation::HeuresDeCours;
  bool AvecDuree = false;
  TypeRecevabilite Recevabilite = TypeRecevabilite::Plein();
  TypeRegleeAdmin RA = TypeRegleeAdmin::Plein();
  Cardinal DureeMinAbs = 0;
  Cardinal NbRetardMin = 0;
  TypeEstMotifSante EstMotifSante = TypeEstMotifSante::Plein();
  TypeEstHorsEtab EstHorsEtab = TypeEstHorsEtab::Plein();
  bool RechercheMotif = false;
  TypeTableauIndices ListeMotif;  // reason numbers
  bool SansCourrier = false;
  bool EnvoiUrgent = false;
  bool AvecMinEnvoi = false;
  bool AvecReponse = false;
  Cardinal NbMinEnvoi = 0;
  TDateTime DateDuJour = 0;
};

class TContexteParametreAbsence {
 public:
  TContexteParametreAbsence() = delete;
  static TypeDomaine& DomaineSemaineAbsences();
  static TypeDatePeriode& PeriodeAbsences();
  // Both empty (tests).
  static void Reinitialiser();
};

// The week domain becomes the school-year week holding today.
void DomaineSemaineCouranteAbsences();
// The period of the absence extractions over the base of that rank: kept
// when both its dates lie in the school year, else reset to the current
// week of the year.
TypeDatePeriode& PeriodeExtractionAbsences(Cardinal ARangBase);

}  // namespace business::people
