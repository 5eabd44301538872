#pragma once
// Connection tokens of the users who arrive from a regional workspace (ENT)
// or through the CAS relay: a one-use random text of 16 characters that the
// browser gives in place of a password, accepted for less than 300 seconds.
// One in-memory table per process, never stored and emptied at each reset
// of the process context; a token's number is its record number there.
#include <cstdint>

#include "core/Types.h"
#include "objectdb/TablesTypees.h"

namespace web::session {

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

// One token. Its number is its record number in the table.
struct TypeJetonconnectionUtilisateurENT {
  core::String Jeton;  // 16 characters
  TypeUtilisateurInternet Utilisateur = TypeUtilisateurInternet::UAucun;
  core::Cardinal NumeroArticleUtilisateur = 0;
  core::TDateTime DateDeCreationDuJeton = 0;  // local time, the injected clock's
  TypeMarquageXiti MarquageXiti;
};

// The process's token table, in memory only. Index 1: the kind, the newest
// first, then the text ignoring case; index 2 (unique): the text ignoring
// case; index 3: the newest first.
class TXiJetonconnectionUtilisateurENT : public objectdb::Table<TypeJetonconnectionUtilisateurENT> {
 public:
  TXiJetonconnectionUtilisateurENT();
  TIndex* IndexParUtilisateur() const { return FIndexParUtilisateur; }
  TIndex* IndexParJeton() const { return FIndexParJeton; }
  TIndex* IndexParDate() const { return FIndexParDate; }
  const TypeJetonconnectionUtilisateurENT* Lire(core::Cardinal ANumero) const {
    const auto* a = Article(ANumero);
    return a ? &a->FContenu : nullptr;
  }

 private:
  TIndex* FIndexParUtilisateur;
  TIndex* FIndexParJeton;
  TIndex* FIndexParDate;
};

// The one table of the process (created at first use).
TXiJetonconnectionUtilisateurENT& TableJetonsConnexionENT();

// A token is accepted while fewer than this many whole seconds have passed.
inline constexpr int64_t kDureeValiditeJetonSecondes = 300;

// The ENT users by the identifier kind set for their resource (0 or 1; any
// other kind finds nobody); 0 when nobody, or for an empty identifier.
core::Cardinal ProfesseurDeIdentifiantENT(core::StringView AIdentifiant);
core::Cardinal ResponsableDeIdentifiantENTSelonType(core::StringView AIdentifiant);
core::Cardinal EleveDeIdentifiantENT(core::StringView AIdentifiant);
// Kind 0 of the parents: "Name%FirstName%" then national student numbers
// separated by "%"; the first parent of that name with a child seen in the
// parents' space holding one of the numbers.
core::Cardinal ResponsableDeIdentifiantENT(core::StringView AIdentifiant);
// Found only when exactly one student matches (the number cut to 13).
core::Cardinal EleveDeNumeroNational(core::StringView ANumeroNational);
core::Cardinal EleveDeLoginENT(core::StringView ALogin);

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

}  // namespace web::session
