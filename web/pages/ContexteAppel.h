#pragma once
// What one call of a page works on: the base served, the space, the
// connected user and the teacher the page works for, the calculation period
// and the session's settings. The dispatch makes it once per call and hands
// it by const& to the producer, which hands it on to its helpers: nothing
// below the producer fetches them again.
//
// The business objects still read a current teacher and a current period;
// TPorteeContexte is the one place the pages set them, from a context (a
// page that computes for a teacher or over a period makes one), and puts
// them back on leaving.
#include <functional>
#include <initializer_list>

#include "business/assessment/ContextePeriodeNotation.h"
#include "core/Types.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace web::pages {

struct TContexteAppel {
  model::queries::TBaseXiVlq& Base;
  webserver::TypeGenreEspace Espace = webserver::TypeGenreEspace::Espace_Commun;
  // The connected user's row in his space's table; 0 without a login.
  core::Cardinal NumeroUtilisateur = 0;
  core::Cardinal NumeroSession = 0;
  // The teacher's row the page works for: the connected teacher in the
  // teachers' spaces, 0 elsewhere (a request may name another).
  core::Cardinal Professeur = 0;
  // The calculation period of the call.
  business::assessment::TEtatPeriodeNotation Periode{};
  // The session's settings (debug, recording, input buffer); null outside a session.
  const protocol::TypeContexteSessionUtilisateur* Parametres = nullptr;
  protocol::Objet_SessionutilisateurXML* Session = nullptr;

  // The same call for the teacher, or over the period, that a request names;
  // the calculation's own period is the base's one in force.
  TContexteAppel PourProfesseur(core::Cardinal AProfesseur) const;
  TContexteAppel PourPeriode(core::Cardinal APeriode, business::assessment::TypeChoixNotation AChoix) const;
};

// While it lives, the business objects' current teacher and calculation
// period are the context's; both are put back as they were when it ends,
// an exception included.
class TPorteeContexte {
 public:
  explicit TPorteeContexte(const TContexteAppel& AContexte);
  ~TPorteeContexte();
  TPorteeContexte(const TPorteeContexte&) = delete;
  TPorteeContexte& operator=(const TPorteeContexte&) = delete;

 private:
  core::Cardinal FProfesseur;
  business::assessment::TEtatPeriodeNotation FPeriode;
};

// The base the pages are served from. The program installs its source at
// start; a test installs its own. Without one, a call raises std::logic_error.
using TypeSourceBaseServie = std::function<model::queries::TBaseXiVlq&()>;
void InstallerSourceBaseServie(TypeSourceBaseServie ASource);
model::queries::TBaseXiVlq& BaseServie();

// The context of one producer's call: the base served, the call's space,
// slot and session, the session's user, the teacher for a teachers' space,
// the calculation period in force.
TContexteAppel ContexteDeLAppel(const protocol::TypeAppelProducteur& AAppel);

// The context of work done outside a producer's call (the common page, a
// gadget's or a relay's request): the base served, the common space, no
// user, the calculation period in force.
TContexteAppel ContexteHorsAppel();

// A page producer: the call and its context.
using TypeProducteurPage =
    std::function<void(protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte)>;
// Registers it in the session's dispatch table (false for a name the table
// does not have): each call makes its context once and hands it to the
// producer.
bool InscrireProducteurPage(core::StringView ANom, TypeProducteurPage AProducteur);

// A page that reads only the call's answer and request roots and its context.
using TypePageAppel = void (*)(webserver::TNoeudXml AReponse, webserver::TNoeudXml ARequete,
                               const TContexteAppel& AContexte);
struct TypeInscriptionPage {
  const char16_t* Nom;
  TypePageAppel Page;
};
// Registers each of them as the producer of its function.
void InscrirePages(std::initializer_list<TypeInscriptionPage> APages);

// A teachers' space, on the desktop or on a phone.
bool EstEspaceProfesseur(webserver::TypeGenreEspace AEspace);

}  // namespace web::pages
