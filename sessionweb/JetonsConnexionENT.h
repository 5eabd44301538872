#pragma once
// Connection tokens of the users who arrive from a regional workspace (ENT)
// or through the CAS relay: a one-use random text of 16 characters that the
// browser gives in place of a password, accepted for less than 300 seconds.
// One in-memory table per process, never stored; a token's number is its
// record number there.
#include <cstdint>

#include "core/Types.h"

namespace sessionweb {

// The ENT's audience marking, travelling with the token to the identification answer.
struct TypeMarquageXiti {
  int32_t ID_COLLECTIVITE = 0;
  int32_t ID_PROJET = 0;
  int32_t ID_ETAB = 0;
  int32_t ID_PLATEFORME = 0;
  int32_t ID_PROFIL = 0;
  core::String ID_PERSO;
  bool operator==(const TypeMarquageXiti&) const = default;
};

enum class TypeUtilisateurInternet : uint8_t {
  UAucun = 0,
  UProfesseur = 1,
  UResponsable = 2,
  UEleve = 3,
  UMaitreDeStage = 4,
  UInspecteur = 5,
  UPersonnel = 6,
};

// The ENT creators: find the user from the workspace's identifier (by the
// identifier kind set for the resource) and answer "ConnexionENT&&", the
// token's number, "##" and the token text, or the resource's error text.
core::String CreerJetonProfesseurENT(core::StringView AIdentifiant, const TypeMarquageXiti& AMarquage);
core::String CreerJetonResponsableENT(core::StringView AIdentifiant, const TypeMarquageXiti& AMarquage);
core::String CreerJetonEleveENT(core::StringView AIdentifiant, const TypeMarquageXiti& AMarquage);
// A token for a user already matched (the CAS relay): no search. ATexte is
// the same connection text, or "Erreur Identification " and the kind's word.
bool CreerJetonUtilisateur(core::Cardinal ANumeroUtilisateur, TypeUtilisateurInternet AGenre,
                           const TypeMarquageXiti& AMarquage, core::String& ATexte, core::Cardinal& ANumeroJeton);

core::Cardinal NumeroUtilisateurDuJeton(core::Cardinal ANumeroJeton);
core::String TexteDuJeton(core::Cardinal ANumeroJeton);
TypeMarquageXiti MarquageXitiDuJeton(core::Cardinal ANumeroJeton);
TypeMarquageXiti ViderMarquageXiti();
bool MarquageXitiComplet(const TypeMarquageXiti& AMarquage);
bool JetonEnCoursDeValidite(core::Cardinal ANumeroJeton);
bool JetonDeProfesseur(core::Cardinal ANumeroJeton);
bool JetonDeResponsable(core::Cardinal ANumeroJeton);
bool JetonDEleve(core::Cardinal ANumeroJeton);
bool JetonDeMaitreDeStage(core::Cardinal ANumeroJeton);
bool JetonDInspecteur(core::Cardinal ANumeroJeton);
bool JetonDePersonnel(core::Cardinal ANumeroJeton);
void SupprimerJeton(core::Cardinal ANumeroJeton);

}  // namespace sessionweb
