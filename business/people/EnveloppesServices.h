#pragma once
// The Boolean wrappers of the data services that the pages and the
// load-time sequence call, one per operation, each reaching its service in
// the current base's proxy list. Each answers false for anything that fails
// (no current base, no proxy list or service, an error result, anything
// raised) and never raises; an array operation continues past an element's
// error, and an empty array calls nothing and answers true. The "…Courante"
// forms act on the table's current row.
#include "business/people/CadreObjetsVlq.h"
#include "core/ChaineCourte.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/shared/TableQdr_Coordonnees.h"

namespace model::contracts {
enum class TypeGenreProvenance : uint8_t;
}  // namespace model::contracts

namespace business::people {

// Meal–food, establishment–first-language, orientation–establishment and
// specialty–option relations.
bool SupprimerRelationRepasAliment(Cardinal ANumero);
bool SupprimerRelationRepasAlimentCourante();
bool SupprimerRelationEtablissementLV1(Cardinal ANumero);
bool SupprimerRelationEtablissementLV1Courante();
bool SupprimerRelationOrientationEtablissement(Cardinal ANumero);
bool SupprimerRelationOrientationEtablissementCourante();
// On success the relation table is left on the new row.
bool CreerRelationSpecialiteOption(Cardinal ANumeroOption, Cardinal ANumeroSpecialite);
bool SupprimerRelationSpecialiteOption(Cardinal ANumero);
bool SupprimerRelationSpecialiteOptionCourante();

bool SupprimerToutesLettresEnvoyees();
bool SupprimerEvenementsInternet(const TCardinalDynArray& ATableau);
bool SupprimerRepasInternet(Cardinal ANumero);
bool SupprimerAbsencesRessource(const TCardinalDynArray& ATableau);

// The CAS logins travel as the hexadecimal text of their encoded form.
bool ModifierAutorisationPersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation);
bool ModifierCoordonneesPersonnel(Cardinal ANumeroPersonnel, const model::shared::TypeCoordonnees& ACoordonnees);
bool ModifierLoginCASPersonnel(Cardinal ANumeroPersonnel, const core::TypeLoginCrypte& ALoginCAS);
bool ModifierCoordonneesInspecteur(Cardinal ANumero, const model::shared::TypeCoordonnees& ACoordonnees);
bool ModifierLoginCASInspecteur(Cardinal ANumero, const core::TypeLoginCrypte& ALoginCAS);

bool SupprimerInfosBasesProfesseurs(const TCardinalDynArray& ATableau);
bool SupprimerCorrespondances(const TCardinalDynArray& ATableau);
bool SupprimerDispenses(const TCardinalDynArray& ATableau);

// On success the base-information table is left on the new row.
bool CreerInformationBase(model::contracts::TypeGenreProvenance AProvenanceInfo,
                          const core::TypeChaineCourte12& ACodeImport, TDateTime ADate);
bool SupprimerInformationBase(Cardinal ANumero);

bool SupprimerInfosDiverses(Cardinal ANumero);
bool SupprimerRelationsActualitePublic(const TCardinalDynArray& ATableau);
bool SupprimerRelationsEvenementPublic(const TCardinalDynArray& ATableau);
bool SupprimerReponsesQuestionnaire(const TCardinalDynArray& ATableau);
bool SupprimerMotifsAbsenceRessource(const TCardinalDynArray& ATableau);
bool SupprimerEvaluations(const TCardinalDynArray& ATableau);
bool SupprimerOffresDeStage(const TCardinalDynArray& ATableau);
bool SupprimerRelationPeriodeNotationEleve(Cardinal ANumero);
bool SupprimerSessionsDeStage(const TCardinalDynArray& ATableau);

// Parents and teachers. Logins and passwords travel as the peer decodes
// them: CAS logins and the teacher-edition password as the hexadecimal text
// of their encoded form, the teacher's web login and web password as their
// clear text. That text lives for the call only and is wiped before its
// memory is given back; no wrapper traces, journals or shows it.
// Answers true when the call does not raise, and, for the CAS logins and the
// array, when its result is no error.
bool ModifierLoginCASResponsable(Cardinal ANumeroResponsable, const core::TypeLoginCrypte& ALogin);
// The load-time clean-up of parents: an empty array is true and fetches
// nothing.
bool SupprimerResponsablesTableau(const TCardinalDynArray& ATableau);
bool ModifierMotDePasseInternetProfesseur(Cardinal ANumeroProfesseur, const core::TypeMotDePasseCrypte& AMotDePasse,
                                          bool AMasquer);
bool ModifierLoginInternetProfesseur(Cardinal ANumeroProfesseur, const core::TypeLoginCrypte& ALogin);
bool ModifierLoginCASProfesseur(Cardinal ANumeroProfesseur, const core::TypeLoginCrypte& ALogin);
bool ModifierMotDePasseBrisquetProfesseur(Cardinal ANumeroProfesseur, const core::TypeMotDePasseCrypte& AMotDePasse,
                                          bool AMasquer);

// Users of the installed users base (InstallerBaseUtilisateurs): the encoded
// password goes to the password operation of the users service (slot 6)
// found in that base's own proxy list, only for a user of its table who may
// change his password, or when forced. True when the call does not raise.
bool ModifierMotDePasseUtilisateur(Cardinal ANumeroUtilisateur, const core::TypeMotDePasseCrypte& AMotDePasse,
                                   bool AForcer);
bool ForcerMotDePasseUtilisateur(Cardinal ANumeroUtilisateur, const core::TypeMotDePasseCrypte& AMotDePasse);

}  // namespace business::people
