#pragma once
// What the end of a load runs to correct a base by version, around the
// competence pillars and the exam: the wrappers of the table services it
// calls, the end dates of memberships cut to the year, the student-pillar
// relations checked after a load, and the date window a consultation
// session may show. Every change goes through a table service of the base's
// proxy list; a wrapper answers true when the call neither raised nor
// returned an error, and a failing row never stops a walk.
#include <memory>

#include "core/TypeVersion.h"
#include "model/contracts/Contrats.h"

namespace objectdb {
class TNetBase;
}
namespace model::queries {
class TBaseXiVlq;
}

namespace basefiles {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;
using model::queries::TBaseXiVlq;

// The exam-parameters service of a proxy list (the contract's own accessor).
using model::contracts::GetServiceParametresBrevet;

bool SupprimerCivilite(TBaseXiVlq& ABase, Cardinal ANumeroCivilite);
// The created row is not used.
bool CreerCompetence(TBaseXiVlq& ABase, Cardinal ANumeroElementPilier, Integer AOrdre, const String& ALibelle,
                     const String& AIdentifiant, bool ADepuisXML);
bool SupprimerEtablissement(TBaseXiVlq& ABase, Cardinal ANumeroEtablissement);
bool ModifierSousItem(TBaseXiVlq& ABase, Cardinal ANumeroSousItem, const model::contracts::TypeSousItem& ASousItem);

// The teaching service through which the student follows the subject during
// the year (its attachment service when it has one), 0 when none; the last
// of his services visited wins. The student and service tables' cursors
// come back afterwards.
Cardinal ServiceDeLElevePourMatiere(TBaseXiVlq& ABase, Cardinal ANumeroEleve, Cardinal ANumeroMatiere);

// What the reading of an old exam-information format remembered of each
// student: his B2I evaluation, his A2 evaluation and the A2 subject (0 when
// nothing). No stored layout of this program carries them, so the values
// installed by default answer 0 and the carry-over changes nothing; tests
// install their own.
class IValeursAncienBrevet {
 public:
  virtual ~IValeursAncienBrevet() = default;
  virtual Cardinal GetEleveEvaluationB2I(Cardinal ANumeroEleve) = 0;
  virtual Cardinal GetEleveEvaluationA2(Cardinal ANumeroEleve) = 0;
  virtual Cardinal GetEleveMatiereA2(Cardinal ANumeroEleve) = 0;
};
IValeursAncienBrevet& ValeursAncienBrevet();
// Null puts back the values answering 0. Process-wide, main thread only.
void InstallerValeursAncienBrevet(std::unique_ptr<IValeursAncienBrevet> AValeurs);

// The remembered evaluations carried into the student-pillar relations:
// the B2I one into each relation of the B2I pillar at the college palier;
// for each exam-information row, the relation of the language pillar at
// the college palier for the service through which the student follows his
// A2 subject (created when missing) named in it with the A2 evaluation, or,
// without such a service, his default first-language relation named.
void CorrigerRelationsPiliersBrevet(TBaseXiVlq& ABase);

// Each group-student (class-student) relation ending after the year's last
// day ends on that day; a refused change is passed over.
void BornerDatesFinRelationsGroupeEleve(TBaseXiVlq& ABase);
void BornerDatesFinRelationsClasseEleve(TBaseXiVlq& ABase);

// What the connected user's consultation rights say of the window.
struct TypeDroitsConsultation {
  bool DroitLimiterPeriodeConsultation = false;
  Cardinal DroitNombreSemainesAvant = 0;
  Cardinal DroitNombreSemainesApres = 0;
  bool DroitToutLAnneeApresFin = false;
};

struct TypePeriodeConsultation {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};

// The window of a consultation opened today (the clock's date): left as
// given when the rights do not limit it; otherwise around today's week (the
// grid's first day of the week, the base's consultation settings' weeks
// before and after), within the year, or the year's end (or the whole year)
// once it is over, or its start before it begins.
void CalculerPeriodeConsultation(TBaseXiVlq& ABase, const TypeDroitsConsultation& ADroits,
                                 TypePeriodeConsultation& APeriode);

class TTraitementRelationElevePilierDeCompetence {
 public:
  // After every load from files: the class students' relations below
  // 11.0.0.6, the language relations without service below 12.0.0.0; both
  // in a conversion.
  static void TraitementApresChargementBase(const core::TypeVersion& AVersionLue, objectdb::TNetBase& ABase);

  // Each student of a class (his last class) gets a relation for each
  // palier-pillar pair the class takes and each of his default language
  // services for that pillar, when he has none.
  static void VerifierExistenceDesRelationsDesElevesDesClasses(TBaseXiVlq& ABase);
  // The language relations without service deleted in one call; their
  // count, shown under the application's debug option.
  static Cardinal VerifierExistenceDuServicePourLePilierLVE(TBaseXiVlq& ABase);
};

// What the end of a load from files runs after the conversions, with the
// version read: the student-pillar relations' checks, then the verifiers of
// the news and event audiences.
void TraiterApresChargementFichiers(objectdb::TNetBase& ABase);

}  // namespace basefiles
