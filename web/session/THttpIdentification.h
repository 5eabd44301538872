#pragma once
// The login of a web session in two calls. "Identification": the browser
// names the user and gets a challenge enciphered under the user's secret
// (the stored web password in clear, lower-cased: the stored format is the
// database server's). "Authentification": the browser sends the challenge
// back, deciphered and enciphered again, and gets the session key under the
// same secret with the description of its space. Both use the mode-1 codec.
//
// Decisions the callers rely on:
// - an unknown login gets its challenge under a secret drawn at random for
//   the call, so that its answer has the form of a known login's; it never
//   authenticates;
// - a teacher session never holds a teacher that is not a real one (the
//   empty teacher reads as "no restriction" in the teacher queries): such a
//   login is refused like a wrong password;
// - the secret and the clear challenge are never written anywhere but into
//   the cipher.
// - a user from a regional workspace or the CAS relay logs in with
//   "ConnexionENT&&" and a token's number (in CAS mode the number alone),
//   the token's text lower-cased as the secret; a token serves only while
//   valid, in a space of its user's kind, and is deleted by the first
//   authentication it proves. A token that cannot serve is ignored: the text
//   is then looked up as a login.
// The internship tutors' table holds no login yet: no tutor authenticates
// with a password. Stateless; main thread only.
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::session {

using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

// The "Acces" genres of a refused authentication.
enum class TypeAccesRefuse : core::Integer {
  MotDePasse = 1,
  SaisieInterdite = 2,
  RienAConsulter = 3,
  SansSaisieEnConnexionRestreinte = 4,
  SansElevesVisibles = 5,
  SansOnglet = 6,
};

class THttpIdentification {
 public:
  THttpIdentification() = delete;
  // False, writing nothing, for a space kind without users.
  static bool Identification(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace AGenreEspace,
                             core::StringView AChallenge, core::Cardinal& ANumeroAccesUtilisateur,
                             core::Cardinal& ANumeroConnexionENT, bool A_CAS, core::StringView A_IdentifiantCAS);
  // True when the user is authenticated and may use the space; then the
  // parameter node also gets what records the connection. Without
  // AMotDePasseAdmis only a token authenticates.
  static bool Authentification(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace AGenreEspace,
                               core::StringView AChallenge, core::StringView ACleAES,
                               core::Cardinal ANumeroAccesUtilisateur, core::Cardinal ANumeroConnexionENT,
                               bool AModeCAS, bool AMotDePasseAdmis = true);
};

// Plugs both steps into the user sessions' context.
void InscrireEtapesConnexion(web::protocol::TypeContexteSessionUtilisateur& AContexte);

}  // namespace web::session
