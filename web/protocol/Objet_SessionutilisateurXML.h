#pragma once
// The user session behind a slot: the state machine of one browser's
// conversation. The space page first asks for its parameters
// ("FonctionParametres"), the user then identifies and authenticates, and
// only then may the scripts call page functions. Each page function is
// checked against the space (the dispatch table), the tab's publication and
// the ownership of what the request names, then handed to its producer or
// queued in the input ring and acknowledged at once.
//
// The dispatch table is data, one row per function. Producers plug in by
// name (InscrireProducteurSession); a function whose producer is not
// plugged in, like one marked "nothing", answers "Chrono" alone. The
// identification and authentication steps plug in the same way.
//
// What the checks read of the base (the rows behind a request's "N", the
// children of a guardian, the published tabs, the user's name) goes through
// IDonneesSessionUtilisateur, so that the session stays below the base's
// bindings; the program gives the implementation over the current base.
//
// The first "FonctionParametres" must name the space of the form the
// handler checked for publication ("espace"), else the call gets error 1
// and the session ends: a page published for one space cannot open a
// session of another. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/Types.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "web/protocol/InterfacesSession.h"
#include "web/protocol/Objet_SessionXML.h"
#include "web/protocol/THttpBufferSaisieClientLeger.h"
#include "webserver/XmlDonnees.h"

namespace web::protocol {

using webserver::TypeGenreEspace;
using model::shared::TypeGenreOngletInternet;
using webserver::TNoeudXml;

// A mobile space's desktop space; any other kind is its own.
TypeGenreEspace EspaceDeBureau(TypeGenreEspace AGenre);

// The kinds of users' rows, as their bindings read them.
enum class TypeGenreIndividu { Professeur, Responsable, Eleve, MaitreDeStage, InspecteurPedagogique, Personnel };

class IDonneesSessionUtilisateur {
 public:
  virtual ~IDonneesSessionUtilisateur() = default;
  // The article number of the row whose Ident is ANoeud's "N"; 0 for none.
  virtual core::Cardinal NumeroDeNoeud(TypeGenreIndividu AGenre, TNoeudXml ANoeud) = 0;
  // The persistent Ident of a row; 0 for none.
  virtual core::Cardinal IdentDeNumero(TypeGenreIndividu AGenre, core::Cardinal ANumero) = 0;
  // The student is one the guardian sees in the parents' space.
  virtual bool EstEleveDuResponsable(core::Cardinal AResponsable, core::Cardinal AEleve) = 0;
  virtual bool EstStagiaireDuMaitreDeStage(core::Cardinal AMaitreDeStage, core::Cardinal AEleve) = 0;
  virtual bool EstProfesseurInspecte(core::Cardinal AInspecteur, core::Cardinal AProfesseur) = 0;
  // The publication setting of a tab for a desktop space.
  virtual bool OngletPublie(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AOnglet) = 0;
  // The user's name for the page of open sessions, by desktop space.
  virtual core::String NomUtilisateur(TypeGenreEspace AGenreEspace, core::Cardinal ANumero) = 0;
};

// ---- the dispatch table

enum class TypeTraitementFonction { Producteur, Saisie, Rien };

// Bits of TypeFonctionSession::Marques: what a producer receives beyond the
// answer root, the request root and the space.
inline constexpr uint8_t kAvecSession = 1;      // the slot number
inline constexpr uint8_t kAvecUtilisateur = 2;  // the user's row
inline constexpr uint8_t kReponseSeule = 4;     // the answer root only
inline constexpr int kSansOnglet = -1;

struct TypeFonctionSession {
  const char16_t* Nom;
  uint32_t Espaces;  // one bit per TypeGenreEspace allowed
  int Onglet;        // the TypeGenreOngletInternet that must be published, kSansOnglet
  TypeTraitementFonction Traitement;
  core::Cardinal GenreSaisie;  // the input kind of a queued function
  uint8_t Marques;
};

const std::vector<TypeFonctionSession>& FonctionsSession();
// Null when the table does not name it.
const TypeFonctionSession* ChercherFonctionSession(core::StringView ANom);

class Objet_SessionutilisateurXML;

// One call of a producer. Fields a row does not mark are 0 or null.
struct TypeAppelProducteur {
  TNoeudXml Reponse;
  TNoeudXml Requete;
  TypeGenreEspace GenreEspace = TypeGenreEspace::Espace_Commun;
  core::Cardinal NumeroSession = 0;
  core::Cardinal NumeroUtilisateur = 0;
  Objet_SessionutilisateurXML* Session = nullptr;
};
using TypeProducteurSession = std::function<void(TypeAppelProducteur& AAppel)>;

// Registers the producer of a function of the table (replacing one); false
// for a name the table does not have. None removes it.
bool InscrireProducteurSession(core::StringView ANom, TypeProducteurSession AProducteur);
void ReinitialiserProducteursSession();

// ---- identification and authentication
struct TypeAppelIdentification {
  TNoeudXml Reponse;
  TNoeudXml Requete;
  core::String IdentifiantCAS;
  bool AuthentificationCAS = false;
  core::String CleAES;
  core::String Challenge;
  TypeGenreEspace GenreEspace = TypeGenreEspace::Espace_Commun;
  // Set by the identification, given to the authentication.
  core::Cardinal NumeroConnexionENT = 0;
  core::Cardinal NumeroAccesUtilisateur = 0;
  // False where direct access to the spaces is off and the address is not privileged.
  bool MotDePasseAdmis = true;
};
using TypeEtapeConnexion = std::function<bool(TypeAppelIdentification& AAppel)>;

// What every user session of the program works with; it outlives them.
struct TypeContexteSessionUtilisateur {
  THttpBufferSaisieClientLeger* Buffer = nullptr;
  IDonneesSessionUtilisateur* Donnees = nullptr;
  // The slot's identity (which changes each time a slot is taken).
  std::function<core::Integer(core::Cardinal ANumeroSession)> IdentiteSession;
  TypeEtapeConnexion Identification;
  TypeEtapeConnexion Authentification;
  // The options `Debug`, `FenetreDebug` and `TestServeurHTTP_Enregistrement`.
  std::function<bool()> Debug;
  std::function<core::Cardinal()> FenetreDebug;
  std::function<bool()> EnregistrementTest;
  // The test tool's recording: document, slot number, answer flag, folder, order.
  std::function<void(core::StringView AXml, core::Cardinal ANumeroSession, bool AReponse, core::StringView ADossier,
                     core::Cardinal ANumero)>
      SauverPourOutilDeTest;
};

class Objet_SessionutilisateurXML : public ISessionUtilisateurXML {
 public:
  Objet_SessionutilisateurXML(core::StringView ANumeroDeSession, core::StringView ACleAES, core::StringView AChallenge,
                              const TypeContexteSessionUtilisateur& AContexte);
  ~Objet_SessionutilisateurXML() override;

  void Execute(webserver::typeEvenementAccesSurSite& AEvenement, core::StringView ANomFonction, core::String& AReponse,
               TypeHttpErreurRequete& AErreur, core::StringView AIdentifiantCAS, bool AAvecCAS,
               core::StringView ANumeroOrdre, core::StringView AIdSaisie, core::StringView AParametre,
               std::optional<TypeGenreEspace> AEspaceFormulaire) override;
  bool EstAuthentifie() const override { return FEstAuthentifie; }
  void SetMotDePasseAdmis(bool AAdmis) override { FMotDePasseAdmis = AAdmis; }
  bool AExpire() const override { return FLaSessionUtilisateurAExpire; }
  void ProvoquerExpirationSessionUtilisateur() override;
  TypeGenreEspace GenreEspace() const override { return FGenreEspace; }
  core::Cardinal NumeroAccesUtilisateur() const override { return FNumeroAccesUtilisateur; }
  core::Cardinal IdentAccesUtilisateur() const override { return FIdentAccesUtilisateur; }
  core::Integer NombreChangementOnglet() const override { return FNombreChangementOnglet; }
  core::String RenvoyerNomEspace() const override;
  core::String RenvoyerNomUtilisateur() const override;

  // For the producer of the space page's parameters.
  void FixerGenreEspace(TypeGenreEspace AGenreEspace) { FGenreEspace = AGenreEspace; }
  bool EstIdentifie() const { return FEstIdentifie; }
  bool TransfertEnCours() const { return FTransfertEnCours; }
  const core::String& FichierAnnonce() const { return FFichierAnnonce; }
  core::Cardinal NombreRequetes() const { return FNombreRequetes; }
  core::TDateTime DateDeDerniereOperation() const { return FDateDeDerniereOperation; }
  THttpBufferSaisieClientLeger* Buffer() const { return FContexte.Buffer; }
  // What every session of the program works with: its settings and hooks.
  const TypeContexteSessionUtilisateur& Contexte() const { return FContexte; }

  // The checks, public for the producers and the tests.
  bool FonctionAutorisee(core::StringView ANom) const;
  bool OngletEstPublie(TypeGenreOngletInternet AOnglet) const;
  // Rewrites the request's spaces and drops what the space may not name;
  // false when it names another user's data. Every element of a checked
  // name under the root must pass, not only the first, and one naming no
  // row fails.
  bool VerifierDroitsRequete(TNoeudXml ARacine);
  core::Cardinal IdentAccesUtilisateur(TypeGenreEspace AGenreEspace, core::Cardinal ANumero) const;

 private:
  bool ComposerFonctionParametres(TNoeudXml AReponse, TNoeudXml ARequete, std::optional<TypeGenreEspace> AFormulaire);
  void EnregistrerConnexion(webserver::TDocumentXml& ARequete);
  // True when the answer holds an "Erreur" element (a check that failed).
  // Of a row of the table, null for none: the space may call it.
  bool EstAutorisee(const TypeFonctionSession* AFonction) const;
  bool TraiterFonction(const TypeFonctionSession& AFonction, core::StringView AParametre, core::String& AReponse,
                       core::StringView AIdSaisie);
  // Runs a row: answers the number of a queued input, 0 for none.
  core::Integer ExecuterFonction(const TypeFonctionSession& AFonction, TNoeudXml AReponse,
                                 webserver::TDocumentXml& ARequete, core::StringView AIdSaisie);
  void Sauver(core::StringView ANom, core::StringView AXml, bool AReponse, bool ADebug, bool AOutilDeTest);
  bool OptionDebug() const { return FContexte.Debug && FContexte.Debug(); }
  TypeSessionSaisie SessionSaisie() const;

  bool FLaSessionUtilisateurAExpire = false;
  core::String FFichierAnnonce;
  core::String Challenge;
  core::String CleAES;
  core::TDateTime FDateDeDerniereOperation = 0;
  TypeGenreEspace FGenreEspace = TypeGenreEspace::Espace_Commun;
  core::Cardinal NumeroDeSession = 0;
  core::Cardinal FNumeroAccesUtilisateur = 0;
  core::Cardinal FIdentAccesUtilisateur = 0;
  core::Cardinal NumeroConnexionENT = 0;
  bool FEstIdentifie = false;
  bool FEstAuthentifie = false;
  bool FMotDePasseAdmis = true;
  bool FTransfertEnCours = false;
  bool PremiereRequete = true;
  core::Cardinal FNombreRequetes = 0;
  core::Integer FNombreChangementOnglet = 1;
  bool FAuthentificationCAS = false;
  const TypeContexteSessionUtilisateur& FContexte;
  core::Integer FIdentiteSlot = 0;
};

// The factory the session table takes: every user session on AContexte.
TypeFabriqueSessionUtilisateur FabriqueSessionUtilisateur(const TypeContexteSessionUtilisateur& AContexte);

}  // namespace web::protocol
