#include "web/protocol/Objet_SessionutilisateurXML.h"

#include <map>
#include <string>

#include "core/Chronometre.h"
#include "core/InterfacesApplication.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/protocol/CaptureDebug.h"
#include "web/protocol/Objet_SessionErreur.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::protocol {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using webserver::TDocumentXml;
using webserver::TXmlDonnees;
using webserver::typeEvenementAccesSurSite;
using E = TypeGenreEspace;
using O = TypeGenreOngletInternet;
using T = TypeTraitementFonction;
using X = TypeHttpErreurRequete;

namespace {

template <class... A>
constexpr uint32_t Es(A... AGenres) {
  return ((1u << AGenres) | ...);
}
constexpr uint32_t kTous = (1u << 14) - 1;
// "any": every kind but the common space.
constexpr uint32_t kToutSaufCommun = kTous & ~1u;
#define E(...) Es(__VA_ARGS__)

const std::vector<TypeFonctionSession> kFonctions = {
    {u"Navigation", kToutSaufCommun, kSansOnglet, T::Saisie, 1, 0},
    {u"TraitementEnCours", kToutSaufCommun, kSansOnglet, T::Producteur, 0, 0},
    {u"FonctionParametres", kTous, kSansOnglet, T::Producteur, 0, 0},
    {u"Presence", kToutSaufCommun, kSansOnglet, T::Rien, 0, 0},
    {u"ConfirmationTransfertDeFichier", E(1), kSansOnglet, T::Rien, 0, 0},
    {u"PageAgenda", kToutSaufCommun, static_cast<int>(O::Onglet_Agenda), T::Producteur, 0, kAvecSession},
    {u"PageMenus", kToutSaufCommun, static_cast<int>(O::Onglet_Menus), T::Producteur, 0, 0},
    {u"PageActualites_Categories", kToutSaufCommun, static_cast<int>(O::Onglet_Actualites), T::Producteur, 0, 0},
    {u"PageActualites_Actualite", kToutSaufCommun, static_cast<int>(O::Onglet_Actualites), T::Producteur, 0, kAvecSession},
    {u"PageVacances", kToutSaufCommun, static_cast<int>(O::Onglet_Vacances), T::Producteur, 0, kReponseSeule},
    {u"PageCahierDeTexte_General", E(1), kSansOnglet, T::Rien, 0, 0},
    {u"PageCahierDeTexte", kToutSaufCommun, static_cast<int>(O::Onglet_CahierDeTexte), T::Producteur, 0, kAvecSession},
    {u"PageCahierDeTexteDateCours", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageCahierDeTexteCours", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageRemplacements", E(2, 3, 4), static_cast<int>(O::Onglet_Remplacements), T::Producteur, 0, 0},
    {u"PageDossiers", E(1, 2), static_cast<int>(O::Onglet_Dossier), T::Producteur, 0, 0},
    {u"PageReleve", E(1, 2, 3, 4, 6, 7), static_cast<int>(O::Onglet_Releve), T::Producteur, 0, 0},
    {u"PageGraphiqueResultat", E(2, 3), kSansOnglet, T::Rien, 0, 0},
    {u"PageEquipePedagogique", E(2), kSansOnglet, T::Producteur, 0, 0},
    {u"PageBulletins", E(1, 2, 3, 4), static_cast<int>(O::Onglet_Bulletin), T::Producteur, 0, 0},
    {u"PageConseilDeClasse", E(2, 3), static_cast<int>(O::Onglet_ConseilDeClasse), T::Producteur, 0, 0},
    {u"PageFicheBrevet", E(1, 2, 3), static_cast<int>(O::Onglet_FicheBrevet), T::Producteur, 0, 0},
    {u"PageFicheScolaire", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageAppreciationsBrevetParDiscipline", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageEmploiDuTemps", kToutSaufCommun, static_cast<int>(O::Onglet_EmploiDuTemps), T::Producteur, 0, kAvecUtilisateur},
    {u"PageEmploiDuTemps_FicheCours", kToutSaufCommun, static_cast<int>(O::Onglet_EmploiDuTemps), T::Producteur, 0, kAvecSession | kAvecUtilisateur},
    {u"PageEmploiDuTemps_DomainePresence", kToutSaufCommun, static_cast<int>(O::Onglet_EmploiDuTemps), T::Producteur, 0, 0},
    {u"PageListeOrientations", E(2), static_cast<int>(O::Onglet_Orientation), T::Producteur, 0, 0},
    {u"PageOrientations", E(2), static_cast<int>(O::Onglet_Saisie_Orientation), T::Producteur, 0, 0},
    {u"PagePresence", E(2, 3, 4), static_cast<int>(O::Onglet_Absences), T::Producteur, 0, 0},
    {u"PageNotes", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageAppreciationsBulletin", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageAppreciationsGenerales", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageAppreciationsReleve", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageSaisieCahierDeTextes_General", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageSaisieCahierDeTextes", E(1), kSansOnglet, T::Producteur, 0, kAvecSession},
    {u"PageSaisieAbsences_General", E(1, 13), kSansOnglet, T::Producteur, 0, 0},
    {u"PageSaisieAbsences_Cours", E(1, 13), kSansOnglet, T::Producteur, 0, 0},
    {u"PageSaisieAbsences", E(1, 13), kSansOnglet, T::Producteur, 0, 0},
    {u"PageMobileListeCours", E(8), kSansOnglet, T::Producteur, 0, 0},
    {u"PageMobileFeuilleAppel", E(8), kSansOnglet, T::Producteur, 0, 0},
    {u"PageCompte", kToutSaufCommun, static_cast<int>(O::Onglet_Compte), T::Producteur, 0, 0},
    {u"PageCompteEleve", E(2), static_cast<int>(O::Onglet_CompteEleve), T::Producteur, 0, 0},
    {u"PageCompteGadgets", E(3), static_cast<int>(O::Onglet_CompteGadget), T::Producteur, 0, 0},
    {u"PageInfosPerso", E(1, 2), static_cast<int>(O::Onglet_InfosPerso), T::Producteur, 0, 0},
    {u"PageInfoMedicales", E(2), static_cast<int>(O::Onglet_InfoMedicale), T::Producteur, 0, 0},
    {u"PageAppreciationFinDeStage", E(1, 2, 3, 4), static_cast<int>(O::Onglet_Saisie_AppreciationDeFinDeStage), T::Producteur, 0, 0},
    {u"PageStage.General", E(1, 2, 3, 4), static_cast<int>(O::Onglet_Saisie_AppreciationDeFinDeStage), T::Producteur, 0, 0},
    {u"PageSuiviPluriannuel", E(2), static_cast<int>(O::Onglet_SuiviPluriannuel), T::Producteur, 0, 0},
    {u"PageCompetences", E(1, 2, 3), static_cast<int>(O::Onglet_Competences), T::Producteur, 0, 0},
    {u"PageCompetencesB2IParEleve", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageCompetencesB2IParCompetence", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageCompetencesParEvaluation", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageCompetences_ListeLVE", E(1, 2), static_cast<int>(O::Onglet_InfoScolarite), T::Producteur, 0, 0},
    {u"PageEvaluations", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"PageAssistantSaisieAppreciations", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"Aide", kToutSaufCommun, kSansOnglet, T::Producteur, 0, 0},
    {u"ListePeriodesPourEleve", E(2, 3, 6, 7), kSansOnglet, T::Rien, 0, 0},
    {u"ListeServices", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"ListeEleves", E(1, 13), kSansOnglet, T::Producteur, 0, 0},
    {u"ListeMatieres", E(1, 5), kSansOnglet, T::Producteur, 0, 0},
    {u"ListeCompetences", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"ListeAprrecioations", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"ListeMois", E(1, 2, 3, 4), kSansOnglet, T::Producteur, 0, kReponseSeule},
    {u"ListeNiveaux", E(2), kSansOnglet, T::Producteur, 0, kReponseSeule},
    {u"ListeEmails", E(1, 2, 3, 4, 5, 13), kSansOnglet, T::Producteur, 0, 0},
    {u"ListePaliers", E(1), kSansOnglet, T::Producteur, 0, 0},
    {u"VerifierMotDePasse", kToutSaufCommun, static_cast<int>(O::Onglet_Compte), T::Producteur, 0, kAvecUtilisateur},
    {u"VerifierIdentifiant", E(1), static_cast<int>(O::Onglet_Compte), T::Producteur, 0, kAvecUtilisateur},
    {u"VerifierMotDePasseEleve", kToutSaufCommun, static_cast<int>(O::Onglet_Compte), T::Producteur, 0, 0},
    {u"SaisieActualites", kToutSaufCommun, static_cast<int>(O::Onglet_Actualites), T::Saisie, 8, 0},
    {u"SaisieOrientations", E(2), static_cast<int>(O::Onglet_Saisie_Orientation), T::Saisie, 9, 0},
    {u"SaisieNotes", E(1), kSansOnglet, T::Saisie, 2, 0},
    {u"SaisieAppreciations", E(1), kSansOnglet, T::Saisie, 4, 0},
    {u"SaisieFicheScolaire", E(1), kSansOnglet, T::Saisie, 22, 0},
    {u"SaisieAppreciationsGenerales", E(1), kSansOnglet, T::Saisie, 5, 0},
    {u"SaisieAppreciationsBrevetParDiscipline", E(1), kSansOnglet, T::Saisie, 20, 0},
    {u"SaisieAppreciationReleve", E(1), kSansOnglet, T::Saisie, 3, 0},
    {u"SaisieCahierDeTextes", E(1), kSansOnglet, T::Saisie, 6, 0},
    {u"SaisieAbsences", E(1, 8, 13), kSansOnglet, T::Saisie, 7, 0},
    {u"SaisieMotDePasse", kToutSaufCommun, static_cast<int>(O::Onglet_Compte), T::Saisie, 10, 0},
    {u"SaisieIdentifiant", kToutSaufCommun, static_cast<int>(O::Onglet_Compte), T::Saisie, 11, 0},
    {u"SaisieInformations", kToutSaufCommun, static_cast<int>(O::Onglet_InfosPerso), T::Saisie, 12, 0},
    {u"SaisieMotDePasseEleve", E(2), static_cast<int>(O::Onglet_CompteEleve), T::Saisie, 13, 0},
    {u"SaisieInfoMedicales", E(2), static_cast<int>(O::Onglet_InfoMedicale), T::Saisie, 14, 0},
    {u"SaisieAppreciationFinDeStage", E(1, 4), kSansOnglet, T::Saisie, 15, 0},
    {u"SaisieCompetences", E(1), kSansOnglet, T::Saisie, 16, 0},
    {u"SaisieCompetences_LVE", E(2), static_cast<int>(O::Onglet_InfoScolarite), T::Saisie, 17, 0},
    {u"SaisieEvaluations", E(1), kSansOnglet, T::Saisie, 21, 0},
    {u"SaisiePresence", kToutSaufCommun, kSansOnglet, T::Saisie, 18, 0},
    {u"SaisieDeconnexion", kToutSaufCommun, kSansOnglet, T::Saisie, 19, 0},
};
#undef E

bool EstVerificationMotDePasse(StringView ANom) {
  return ANom == u"VerifierMotDePasse" || ANom == u"VerifierMotDePasseEleve";
}

core::TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }
String Texte(int64_t v) { return platform::U16(std::to_string(v)); }

// Inside a catch block: the page's failure, with the exception's text.
void JournaliserEchecPage(StringView ANomFonction) {
  core::AjouterEvenementJournaux(u"Web", core::kPrioriteAnomalie, 1, core::TexteExceptionCourante(),
                                 u"Fonction " + String(ANomFonction) + u" en \u00E9chec");
}

StringView TexteRefusSaisie(TypeReponseEcritureRequete AReponse) {
  switch (AReponse) {
    case TypeReponseEcritureRequete::RER_BufferPlein: return u"buffer plein";
    case TypeReponseEcritureRequete::RER_BufferSature: return u"buffer satur\u00E9";
    case TypeReponseEcritureRequete::RER_BufferArrete: return u"buffer arr\u00EAt\u00E9";
    case TypeReponseEcritureRequete::RER_OK: break;
  }
  return u"\u00E9criture impossible";
}

// The producers by row of the table: a call finds its row once, and its
// producer with it.
std::vector<TypeProducteurSession>& Producteurs() {
  static std::vector<TypeProducteurSession> producteurs(kFonctions.size());
  return producteurs;
}
TypeProducteurSession& ProducteurDe(const TypeFonctionSession& AFonction) {
  return Producteurs()[static_cast<size_t>(&AFonction - kFonctions.data())];
}

std::unique_ptr<TDocumentXml> DocumentReponse(StringView ANomFonction) {
  auto document = TXmlDonnees::Creer();
  TXmlDonnees::CreerRacine(*document, String(ANomFonction) + u"Reponse");
  return document;
}

// The request's document; a parameter that is not XML reads as an empty request.
std::unique_ptr<TDocumentXml> DocumentRequete(StringView AParametre, StringView ANomFonction) {
  try {
    auto document = TXmlDonnees::Creer(AParametre);
    if (!TXmlDonnees::GetRacine(*document).EstNul()) return document;
  } catch (const webserver::EXmlDonnees&) {
  }
  auto document = TXmlDonnees::Creer();
  TXmlDonnees::CreerRacine(*document, ANomFonction);
  return document;
}

TNoeudXml Racine(const TDocumentXml& ADocument) { return TXmlDonnees::GetRacine(ADocument); }

void SupprimerEnfants(TNoeudXml ARacine, StringView ANom) {
  for (const auto& n : ARacine.Enfants(ANom)) ARacine.SupprimerEnfant(n);
}

void RemplacerEspace(TNoeudXml ARacine, TypeGenreEspace AGenreEspace) {
  SupprimerEnfants(ARacine, u"Espace");
  TXmlDonneesProduit::CreerCategorie(ARacine, u"Espace", static_cast<Integer>(AGenreEspace), -1);
}

bool EstMobile(TypeGenreEspace AGenre) {
  return AGenre == E::Mobile_Eleve || AGenre == E::Mobile_Parent || AGenre == E::Mobile_Professeur;
}

// The kind of the user's row in a space; none for the other spaces.
std::optional<TypeGenreIndividu> GenreUtilisateur(TypeGenreEspace AGenre) {
  switch (EspaceDeBureau(AGenre)) {
    case E::Espace_Professeur: return TypeGenreIndividu::Professeur;
    case E::Espace_Parent: return TypeGenreIndividu::Responsable;
    case E::Espace_Eleve: return TypeGenreIndividu::Eleve;
    case E::Espace_Entreprise: return TypeGenreIndividu::MaitreDeStage;
    case E::Espace_Academie: return TypeGenreIndividu::InspecteurPedagogique;
    case E::Espace_Etablissement: return TypeGenreIndividu::Personnel;
    default: return std::nullopt;
  }
}

}  // namespace

TypeGenreEspace EspaceDeBureau(TypeGenreEspace AGenre) {
  switch (AGenre) {
    case E::Mobile_Eleve: return E::Espace_Eleve;
    case E::Mobile_Parent: return E::Espace_Parent;
    case E::Mobile_Professeur: return E::Espace_Professeur;
    case E::Mobile_Commun: return E::Espace_Commun;
    default: return AGenre;
  }
}

const std::vector<TypeFonctionSession>& FonctionsSession() { return kFonctions; }

const TypeFonctionSession* ChercherFonctionSession(StringView ANom) {
  static const std::map<StringView, const TypeFonctionSession*> index = [] {
    std::map<StringView, const TypeFonctionSession*> m;
    for (const auto& f : kFonctions) m.emplace(f.Nom, &f);
    return m;
  }();
  const auto it = index.find(ANom);
  return it == index.end() ? nullptr : it->second;
}

bool InscrireProducteurSession(StringView ANom, TypeProducteurSession AProducteur) {
  const TypeFonctionSession* f = ChercherFonctionSession(ANom);
  if (!f) return false;
  ProducteurDe(*f) = std::move(AProducteur);
  return true;
}

void ReinitialiserProducteursSession() {
  for (auto& p : Producteurs()) p = nullptr;
}

// ---- the session

Objet_SessionutilisateurXML::Objet_SessionutilisateurXML(StringView ANumeroDeSession, StringView ACleAES,
                                                         StringView AChallenge,
                                                         const TypeContexteSessionUtilisateur& AContexte)
    : Challenge(AChallenge),
      CleAES(ACleAES),
      FDateDeDerniereOperation(Maintenant()),
      NumeroDeSession(LireCardinalProtocole(ANumeroDeSession)),
      FContexte(AContexte) {
  FIdentiteSlot = FContexte.IdentiteSession ? FContexte.IdentiteSession(NumeroDeSession) : 0;
}

Objet_SessionutilisateurXML::~Objet_SessionutilisateurXML() {
  // Files uploaded for inputs that never came leave with the session.
  if (FContexte.Buffer) FContexte.Buffer->OublierSession(SessionSaisie());
}

TypeSessionSaisie Objet_SessionutilisateurXML::SessionSaisie() const { return {NumeroDeSession, FIdentiteSlot}; }

void Objet_SessionutilisateurXML::ProvoquerExpirationSessionUtilisateur() {
  FLaSessionUtilisateurAExpire = true;
  if (FContexte.Buffer) FContexte.Buffer->OublierSession(SessionSaisie());
}

void Objet_SessionutilisateurXML::Sauver(StringView ANom, StringView AXml, bool AReponse, bool ADebug,
                                         bool AOutilDeTest) {
  if (!OptionDebug()) return;
  if (ADebug) CapturerXmlDebug(String(ANom) + (AReponse ? u"Reponse" : u"Requete"), AXml);
  if (AOutilDeTest && FContexte.EnregistrementTest && FContexte.EnregistrementTest() && FContexte.SauverPourOutilDeTest)
    FContexte.SauverPourOutilDeTest(AXml, NumeroDeSession, AReponse, u"test/", FNombreRequetes);
}

void Objet_SessionutilisateurXML::Execute(typeEvenementAccesSurSite& AEvenement, StringView ANomFonction,
                                          String& AReponse, TypeHttpErreurRequete& AErreur, StringView AIdentifiantCAS,
                                          bool AAvecCAS, StringView, StringView AIdSaisie, StringView AParametre,
                                          std::optional<TypeGenreEspace> AEspaceFormulaire) {
  using Ev = typeEvenementAccesSurSite;
  ++FNombreRequetes;
  AReponse.clear();

  if (PremiereRequete) {
    PremiereRequete = false;
    AEvenement = Ev::E_A_AccesSurPagePublique;
    if (ANomFonction != u"FonctionParametres") return;
    Sauver(ANomFonction, AParametre, false, true, true);
    FAuthentificationCAS = AAvecCAS;
    auto reponse = DocumentReponse(ANomFonction);
    auto requete = DocumentRequete(AParametre, ANomFonction);
    if (!ComposerFonctionParametres(Racine(*reponse), Racine(*requete), AEspaceFormulaire)) {
      AErreur = X::HttpErreurRequete_Publication;
      AReponse = Objet_SessionErreur::DocumentErreur(X::HttpErreurRequete_Publication);
      ProvoquerExpirationSessionUtilisateur();
      return;
    }
    AReponse = TXmlDonnees::Str(*reponse);
    Sauver(ANomFonction, AReponse, true, true, true);
    FDateDeDerniereOperation = Maintenant();
    return;
  }

  if (FEstAuthentifie) {
    if (ANomFonction == u"AnnonceTransfertDeFichier") {
      FTransfertEnCours = true;
      auto requete = DocumentRequete(AParametre, ANomFonction);
      FFichierAnnonce.clear();
      TXmlDonneesProduit::GetString(FFichierAnnonce, Racine(*requete), u"NomFichier");
      AReponse = TXmlDonnees::Str(*DocumentReponse(ANomFonction));
      AEvenement = Ev::E_A_AccesSurPagePriveAutorise;
      FDateDeDerniereOperation = Maintenant();
      return;
    }
    if (ANomFonction == u"ConfirmationTransfertDeFichier") FTransfertEnCours = false;
    AEvenement = Ev::E_A_AccesSurPagePriveAutorise;
    if (FTransfertEnCours) {
      if (ANomFonction == u"VerificationCoheranceFichiers") AReponse = String(AParametre);
    } else if (const TypeFonctionSession* fonction = ChercherFonctionSession(ANomFonction); EstAutorisee(fonction)) {
      // A wrong password in the account checks counts as a refused
      // authentication: an open session must not try passwords unseen.
      if (TraiterFonction(*fonction, AParametre, AReponse, AIdSaisie) && EstVerificationMotDePasse(ANomFonction))
        AEvenement = Ev::E_A_AuthentificationRefuse;
    } else {
      AReponse = Objet_SessionErreur::DocumentErreur(X::HttpErreurRequete_AccesRefuse);
      AErreur = X::HttpErreurRequete_AccesRefuse;
    }
    FDateDeDerniereOperation = Maintenant();
    if (ANomFonction == u"SaisieDeconnexion") ProvoquerExpirationSessionUtilisateur();
    return;
  }

  auto reponse = DocumentReponse(ANomFonction);
  auto requete = DocumentRequete(AParametre, ANomFonction);
  TypeAppelIdentification appel{Racine(*reponse), Racine(*requete), String(AIdentifiantCAS), FAuthentificationCAS,
                                CleAES, Challenge, FGenreEspace, NumeroConnexionENT, FNumeroAccesUtilisateur};
  appel.MotDePasseAdmis = FMotDePasseAdmis;
  if (ANomFonction == u"Identification") {
    Sauver(ANomFonction, AParametre, false, true, true);
    FEstIdentifie = false;
    FEstIdentifie = FContexte.Identification && FContexte.Identification(appel);
    NumeroConnexionENT = appel.NumeroConnexionENT;
    FNumeroAccesUtilisateur = appel.NumeroAccesUtilisateur;
    FIdentAccesUtilisateur = 0;
    AEvenement = FEstIdentifie ? Ev::E_A_IdentificationAccepte : Ev::E_A_IdentificationRefuse;
    if (!FEstIdentifie) AErreur = X::HttpErreurRequete_Identification;
    FDateDeDerniereOperation = Maintenant();
  } else if (ANomFonction != u"Authentification" || !FEstIdentifie) {
    Sauver(ANomFonction, AParametre, false, true, false);
    TXmlDonneesProduit::CreerCategorie(Racine(*reponse), u"Acces", 1, -1);
    AErreur = X::HttpErreurRequete_Identification;
  } else if (FContexte.Buffer && FContexte.Buffer->GetEstArrete()) {
    // The buffer is stopped only while the site is not published: the login
    // is refused as any call to that site, and so is the connection it
    // would queue.
    Sauver(ANomFonction, AParametre, false, false, true);
    FEstAuthentifie = false;
    AEvenement = Ev::E_A_AuthentificationRefuse;
    AErreur = X::HttpErreurRequete_Publication;
  } else {
    Sauver(ANomFonction, AParametre, false, false, true);
    core::TChronometre chrono(u"Authentification");
    chrono.Start();
    FEstAuthentifie = FContexte.Authentification && FContexte.Authentification(appel);
    FIdentAccesUtilisateur = IdentAccesUtilisateur(FGenreEspace, FNumeroAccesUtilisateur);
    if (FEstAuthentifie) {
      EnregistrerConnexion(*requete);
      AEvenement = Ev::E_A_AuthentificationAccepte;
    } else {
      AEvenement = Ev::E_A_AuthentificationRefuse;
      AErreur = X::HttpErreurRequete_Authentification;
    }
    chrono.Stop();
    TXmlDonneesProduit::CreerString(Racine(*reponse), u"Chrono", chrono.TraceDebug());
    FDateDeDerniereOperation = Maintenant();
  }
  AReponse = TXmlDonnees::Str(*reponse);
  Sauver(ANomFonction, AReponse, true, true, true);
}

bool Objet_SessionutilisateurXML::ComposerFonctionParametres(TNoeudXml AReponse, TNoeudXml ARequete,
                                                             std::optional<TypeGenreEspace> AFormulaire) {
  // The space the page asks for must be the one whose publication the
  // handler checked; no form (no handler) opens nothing.
  Integer genre = -1;
  TXmlDonneesProduit::GetGenre(genre, ARequete, u"Espace");
  if (!AFormulaire || genre != static_cast<Integer>(*AFormulaire)) return false;
  TXmlDonneesProduit::CreerBoolean(AReponse, u"AvecDebug", OptionDebug());
  TXmlDonneesProduit::CreerCardinal(AReponse, u"FenetreDebug", FContexte.FenetreDebug ? FContexte.FenetreDebug() : 0);
  FGenreEspace = *AFormulaire;
  if (const auto& producteur = ProducteurDe(*ChercherFonctionSession(u"FonctionParametres"))) {
    TypeAppelProducteur appel{AReponse, ARequete, FGenreEspace, NumeroDeSession, FNumeroAccesUtilisateur, this};
    try {
      producteur(appel);
    } catch (...) {
      JournaliserEchecPage(u"FonctionParametres");
    }
  }
  return true;
}

void Objet_SessionutilisateurXML::EnregistrerConnexion(TDocumentXml& ARequete) {
  if (!FContexte.Buffer) return;
  RemplacerEspace(Racine(ARequete), FGenreEspace);
  Integer ident = 0;
  const auto reponse = FContexte.Buffer->EcrireRequeteSaisie(0, ARequete, false, ident, u"", SessionSaisie());
  // The login stands, but the server never hears of this connection: say so
  // where the inputs' refusals are read.
  if (ident == 0) FContexte.Buffer->Journaliser(u"Connexion non enregistr\u00E9e (session " + Texte(NumeroDeSession) + u") : " +
                               String(TexteRefusSaisie(reponse)));
}

bool Objet_SessionutilisateurXML::TraiterFonction(const TypeFonctionSession& AFonction, StringView AParametre,
                                                  String& AReponse, StringView AIdSaisie) {
  const StringView ANom = AFonction.Nom;
  core::TChronometre chrono(ANom);
  chrono.Start();
  auto reponse = DocumentReponse(ANom);
  auto requete = DocumentRequete(AParametre, ANom);
  Sauver(ANom, AParametre, false, true, true);
  const TNoeudXml racine = Racine(*reponse);
  if (VerifierDroitsRequete(Racine(*requete))) {
    if (AFonction.Onglet == kSansOnglet || OngletEstPublie(static_cast<O>(AFonction.Onglet))) {
      try {
        const Integer saisie = ExecuterFonction(AFonction, racine, *requete, AIdSaisie);
        if (saisie > 0) TXmlDonneesProduit::CreerCategorie(racine, u"Traitement", -1, saisie);
      } catch (...) {
        // A page that fails keeps what it wrote and is answered like any
        // call: the order it took is counted and the browser's next call
        // follows on. The failure goes to the journal, not to the browser.
        JournaliserEchecPage(ANom);
      }
    }
  }
  chrono.Stop();
  TXmlDonneesProduit::CreerString(racine, u"Chrono", chrono.TraceDebug());
  AReponse = TXmlDonnees::Str(*reponse);
  Sauver(ANom, AReponse, true, true, true);
  return !racine.Enfant(u"Erreur").EstNul();
}

Integer Objet_SessionutilisateurXML::ExecuterFonction(const TypeFonctionSession& AFonction, TNoeudXml AReponse,
                                                      TDocumentXml& ARequete, StringView AIdSaisie) {
  switch (AFonction.Traitement) {
    case T::Rien: return 0;
    case T::Saisie: {
      if (!FContexte.Buffer) return 0;
      // The navigation is counted, not acknowledged, and traces nothing.
      const bool navigation = AFonction.GenreSaisie == 1;
      if (navigation) ++FNombreChangementOnglet;
      Integer ident = 0;
      FContexte.Buffer->EcrireRequeteSaisie(AFonction.GenreSaisie, ARequete, !navigation, ident,
                                            navigation ? StringView() : AIdSaisie, SessionSaisie());
      return navigation ? 0 : ident;
    }
    case T::Producteur: {
      const TypeProducteurSession& producteur = ProducteurDe(AFonction);
      if (!producteur) return 0;
      TypeAppelProducteur appel;
      appel.Reponse = AReponse;
      appel.Session = this;
      if (!(AFonction.Marques & kReponseSeule)) {
        appel.Requete = Racine(ARequete);
        appel.GenreEspace = FGenreEspace;
      }
      if (AFonction.Marques & kAvecSession) appel.NumeroSession = NumeroDeSession;
      if (AFonction.Marques & kAvecUtilisateur) appel.NumeroUtilisateur = FNumeroAccesUtilisateur;
      producteur(appel);
      return 0;
    }
  }
  return 0;
}

bool Objet_SessionutilisateurXML::FonctionAutorisee(StringView ANom) const {
  return EstAutorisee(ChercherFonctionSession(ANom));
}

bool Objet_SessionutilisateurXML::EstAutorisee(const TypeFonctionSession* f) const {
  const auto genre = static_cast<unsigned>(FGenreEspace);
  return f && genre < 32 && (f->Espaces & (1u << genre)) != 0;
}

bool Objet_SessionutilisateurXML::OngletEstPublie(TypeGenreOngletInternet AOnglet) const {
  const TypeGenreEspace bureau = EspaceDeBureau(FGenreEspace);
  if (bureau != E::Espace_Parent && bureau != E::Espace_Eleve && bureau != E::Espace_Entreprise) return true;
  return FContexte.Donnees && FContexte.Donnees->OngletPublie(bureau, AOnglet);
}

bool Objet_SessionutilisateurXML::VerifierDroitsRequete(TNoeudXml ARacine) {
  using G = TypeGenreIndividu;
  RemplacerEspace(ARacine, FGenreEspace);
  const TypeGenreEspace bureau = EspaceDeBureau(FGenreEspace);
  if (bureau == E::Espace_Parent || bureau == E::Espace_Eleve || bureau == E::Espace_Entreprise)
    SupprimerEnfants(ARacine, u"Professeur");
  const std::optional<G> genreUtilisateur = GenreUtilisateur(FGenreEspace);
  if (!genreUtilisateur) return true;
  IDonneesSessionUtilisateur* donnees = FContexte.Donnees;
  const Cardinal moi = FNumeroAccesUtilisateur;
  // Every element of that name under the root, not only the first, must pass.
  const auto tous = [&](StringView ANom, G AGenre, const std::function<bool(Cardinal)>& AAdmis) {
    for (const auto& n : ARacine.Enfants(ANom))
      if (!donnees || !AAdmis(donnees->NumeroDeNoeud(AGenre, n))) return false;
    return true;
  };
  const auto estMoi = [moi](Cardinal n) { return n != 0 && n == moi; };
  const auto enfant = [&](Cardinal n) { return n != 0 && donnees->EstEleveDuResponsable(moi, n); };
  const auto stagiaire = [&](Cardinal n) { return n != 0 && donnees->EstStagiaireDuMaitreDeStage(moi, n); };
  const auto inspecte = [&](Cardinal n) { return n != 0 && donnees->EstProfesseurInspecte(moi, n); };
  if (!tous(u"Utilisateur", *genreUtilisateur, estMoi)) return false;
  switch (bureau) {
    case E::Espace_Professeur: return tous(u"Membre", G::Professeur, estMoi) && tous(u"Professeur", G::Professeur, estMoi);
    case E::Espace_Parent: return tous(u"Eleve", G::Eleve, enfant) && tous(u"Membre", G::Eleve, enfant);
    case E::Espace_Eleve: return tous(u"Membre", G::Eleve, estMoi) && tous(u"Eleve", G::Eleve, estMoi);
    case E::Espace_Entreprise: return tous(u"Eleve", G::Eleve, stagiaire) && tous(u"Membre", G::Eleve, stagiaire);
    case E::Espace_Academie:
      return tous(u"Professeur", G::Professeur, inspecte) && tous(u"Membre", G::Professeur, inspecte);
    default: return true;
  }
}

Cardinal Objet_SessionutilisateurXML::IdentAccesUtilisateur(TypeGenreEspace AGenreEspace, Cardinal ANumero) const {
  const auto genre = GenreUtilisateur(AGenreEspace);
  return genre && FContexte.Donnees && ANumero != 0 ? FContexte.Donnees->IdentDeNumero(*genre, ANumero) : 0;
}

String Objet_SessionutilisateurXML::RenvoyerNomEspace() const {
  switch (FGenreEspace) {
    case E::Espace_Professeur: return u"Professeur";
    case E::Espace_Parent: return u"Parent";
    case E::Espace_Eleve: return u"Eleve";
    case E::Espace_Entreprise: return u"Entreprise";
    case E::Espace_Academie: return u"Academie";
    case E::Mobile_Eleve: return u"MobileEleve";
    case E::Mobile_Parent: return u"MobileParent";
    case E::Mobile_Professeur: return u"MobileProfesseur";
    case E::Espace_Etablissement: return u"VieScolaire";
    default: return {};
  }
}

String Objet_SessionutilisateurXML::RenvoyerNomUtilisateur() const {
  if (FNumeroAccesUtilisateur == 0 || !FContexte.Donnees || !GenreUtilisateur(FGenreEspace)) return {};
  String nom = FContexte.Donnees->NomUtilisateur(EspaceDeBureau(FGenreEspace), FNumeroAccesUtilisateur);
  return EstMobile(FGenreEspace) ? nom + u" (Mobile)" : nom;
}

TypeFabriqueSessionUtilisateur FabriqueSessionUtilisateur(const TypeContexteSessionUtilisateur& AContexte) {
  return [&AContexte](Cardinal ANumeroSession, StringView ACleAES, StringView AChallenge) {
    return std::unique_ptr<ISessionUtilisateurXML>(
        std::make_unique<Objet_SessionutilisateurXML>(Texte(ANumeroSession), ACleAES, AChallenge, AContexte));
  };
}

}  // namespace web::protocol
