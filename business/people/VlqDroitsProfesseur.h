#pragma once
// What a user may do: the rights of a user group of the users base and of
// the connected user, the predicates the pages and screens ask over them
// and over the current teacher and staff member (business/assessment's
// VlqProfesseurCourant), and single rights of a teacher's authorisation
// profile in one of its three modes (teacher edition, the desktop's teacher
// mode, the web).
//
// A group's rights are a set of 256 bits (model::shared::TypeDroits): 128
// individual rights (1-96, 140-167, 220-222, 235) and two week counts in
// six bits each (223-228 before today, 229-234 after), bit 223 + k and
// 229 + k weighing 2^k. A count is kept only when the current base's school
// year has at least that many weeks; without a current base the year has 0.
//
// The connected user comes from the connected-user manager of the
// extension registry; the users base is the one installed here by its
// holder. Nobody connected (no manager, or an empty login) grants no right.
// Main thread only.
#include <array>
#include <cstddef>
#include <vector>

#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableUti_Utilisateurs.h"

namespace model::shared {
class TBaseXiUtilisateurs;
}

namespace business::people {

using core::Byte;
using model::shared::TypeDroits;

// The in-memory form of a rights set: one Boolean per individual right,
// the week counts as numbers. 144 bytes; which byte holds which right is
// fixed once (OctetDuDroit), the initial groups being described by it.
struct TypeDroitsGroupe {
  std::array<bool, 53> Droits1{};  // record bytes 0 to 52
  std::array<Byte, 3> Libres1{};
  Cardinal NombreSemainesAvant = 0;  // byte 56
  Cardinal NombreSemainesApres = 0;  // byte 60
  std::array<bool, 75> Droits2{};  // bytes 64 to 138
  std::array<Byte, 5> Libres2{};

  // The Boolean at record byte AOctet; nullptr for a byte that holds none.
  bool* Octet(core::Integer AOctet);
  const bool* Octet(core::Integer AOctet) const;
  // The individual right of bit ABit; false for a bit that is none.
  bool Droit(Byte ABit) const;
  void SetDroit(Byte ABit, bool AValeur);
  friend bool operator==(const TypeDroitsGroupe&, const TypeDroitsGroupe&) = default;
};
static_assert(sizeof(TypeDroitsGroupe) == 144, "rights record of 144 bytes");
static_assert(offsetof(TypeDroitsGroupe, NombreSemainesAvant) == 56 &&
                  offsetof(TypeDroitsGroupe, NombreSemainesApres) == 60 && offsetof(TypeDroitsGroupe, Droits2) == 64,
              "rights record layout");

// The record byte of an individual right, -1 for a bit that is none; the
// right of a record byte, 0 for a byte that holds none.
core::Integer OctetDuDroit(Byte ABit);
Byte DroitDeLOctet(core::Integer AOctet);

inline constexpr Byte kPremierBitSemainesAvant = 223;
inline constexpr Byte kPremierBitSemainesApres = 229;

// 1-96 and 140-167.
TypeDroits MasqueDroitsOrdinaires();
// 140-167 and 220-235.
TypeDroits MasqueDroitsRestreints();

// (last date - start of the first week) div 7 + 1 of the current base's
// year; 0 without a current base or for a last date before that start.
core::Integer NombreSemainesAnneeScolaire();
// The six bits of a count from APremierBit: none when the year is shorter
// than the count; else the count's weights taken greedily from 32 down
// (each time the remainder modulo the weight taken).
TypeDroits EncoderNombreSemaines(Cardinal ANombre, Byte APremierBit);
// The weights' sum when the year has at least that many weeks, else 0.
Cardinal DecoderNombreSemaines(const TypeDroits& AEnsemble, Byte APremierBit);
// The same for a year of ANombreSemainesAnnee weeks.
TypeDroits EncoderNombreSemaines(Cardinal ANombre, Byte APremierBit, core::Integer ANombreSemainesAnnee);
Cardinal DecoderNombreSemaines(const TypeDroits& AEnsemble, Byte APremierBit, core::Integer ANombreSemainesAnnee);

void EnsembleVersDroits(const TypeDroits& AEnsemble, TypeDroitsGroupe& ADroits);
void DroitsVersEnsemble(const TypeDroitsGroupe& ADroits, TypeDroits& AEnsemble);
// The set as its 32 stored bytes, and back from the first 32 (missing ones
// read as 0).
void AutorisationsEnTableauOctets(const TypeDroits& AEnsemble, std::vector<Byte>& AOctets);
void TableauOctetsEnAutorisations(const std::vector<Byte>& AOctets, TypeDroits& AEnsemble);

// The users base the rights read; nullptr: none. Not owned.
void InstallerBaseUtilisateurs(model::shared::TBaseXiUtilisateurs* ABase);
model::shared::TBaseXiUtilisateurs* BaseUtilisateurs();

// The group's stored set (all of 1-255 without a groups table; none for a
// missing group), kept to the restricted mask for GA_ModifRestreinte and
// narrower, to the ordinary mask otherwise.
void GetDroitsGroupe(Cardinal ANumeroGroupe, TypeDroitsGroupe& ADroits);
// Nobody connected: no right. A user missing from the users table, or
// without a group in the single profile: the restricted mask. Otherwise
// the rights of his group.
void GetDroitsUtilisateurConnecte(TypeDroitsGroupe& ADroits);

// --- the connected user
bool UtilisateurConnecteEstAdministrateur();
bool UtilisateurConnecteGereIdentifiantsENT();
bool DroitIdentifiantsEleves();
bool DroitConsultationLimitee();
bool DroitBit158();
Cardinal NombreSemainesAvant();
Cardinal NombreSemainesApres();
bool DroitSurCoursDeLaBase(Cardinal ARangBase);
bool PeutModifierAppreciationsAutresProfs();
bool PeutSaisirAppreciationServiceCourant();
bool PeutSaisirAppreciationClasseCourante();
bool PeutSaisirAppreciationClasse(Cardinal ANumeroClasse);
bool PeutSaisirOrientation();

// --- a teacher's profile: false or 0 for teacher 0 or a base without a
// profile table (no current base counts as none), the cleared profile's
// values for a teacher without profile row.
bool AccesServiceAutresProfs(Cardinal ANumeroProfesseur, bool AInternet);
bool DroitAutorisationProfesseur(Cardinal ANumeroProfesseur);
bool DroitSaisieAutorisationProfesseur(Cardinal ANumeroProfesseur, bool ABrisquet, bool AInternet);
Cardinal SaisieNbJoursAvantInternet(Cardinal ANumeroProfesseur);
bool JoindreDocumentInternet(Cardinal ANumeroProfesseur);
// 5000 for teacher 0 or without a profile table.
core::Integer TailleMaxDocJointInternet(Cardinal ANumeroProfesseur);
// True for teacher 0; false without a profile table.
bool SaisieAutrePunitionInternet(Cardinal ANumeroProfesseur);
bool DroitSaisieOrientation(Cardinal ANumeroProfesseur, bool AInternet, bool ABrisquet);
bool DroitSaisieOrientationProfPrincipal(Cardinal ANumeroProfesseur, bool AInternet, bool ABrisquet);
bool PeutSaisirOrientationEleve(Cardinal ANumeroProfesseur, Cardinal AIdentEleve, bool AInternet, bool ABrisquet);
bool AccesToutBulletin(Cardinal ANumeroProfesseur, bool AInternet);
// True for no current teacher or teacher 1; else the mode's SaisieNotes
// (1 teacher edition, 2 teacher mode, 3 web); false for another mode.
bool DroitSaisieNotesProfesseurCourant(core::Integer AMode);
bool DroitSaisieNotesModeEnseignant();

// Sets the open-absence entry of both teacher-mode and web rights of the
// profile and writes the whole profile through its service; false for a
// missing profile or a failed write.
bool AppliquerSaisieAbsenceOuverte(Cardinal ANumeroAutorisation, bool AValeur);
// Every profile, in creation order; a failure leaves the walk going.
void AppliquerSaisieAbsenceOuverteATousLesProfils(bool AValeur);

}  // namespace business::people
