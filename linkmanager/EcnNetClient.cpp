#include "linkmanager/EcnNetClient.h"

#include <algorithm>

#include "app/Journaux.h"
#include "app/Registre.h"
#include "core/Traduction.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "serverlink/VlqParametreClient.h"
#include "webserver/WebService.h"

namespace linkmanager {

using core::String;
using core::StringView;
using serverlink::TErrorEvent;
using serverlink::TypeActionExclusive;
using serverlink::TypeGenreProcess;
using serverlink::TypeGenreStream;
using serverlink::TypeModeDeconnexionApplicatif;
using serverlink::TypeResultatReponseLogin;
using E = TypeEtatVelmareServeurHttp;

namespace {
constexpr char16_t kDebugME[] = u"DebugME";
constexpr core::Cardinal kDelaiMessageService = 5000;

String Texte(bool b) { return b ? u"VRAI" : u"FAUX"; }
String Texte(TypeGenreProcess g) {
  static constexpr const char16_t* noms[] = {u"Inconnu",     u"Controleur", u"Serveur",   u"Client",
                                             u"ServeurHttp", u"Relais",     u"ServiceWeb"};
  const auto i = static_cast<size_t>(g);
  return i < std::size(noms) ? noms[i] : u"???";
}
String Texte(TypeActionExclusive a) {
  static constexpr const char16_t* noms[] = {u"ChangementManuel", u"ChangementConnexion", u"CopieDeBase",
                                             u"FusionFichier"};
  const auto i = static_cast<size_t>(a);
  return i < std::size(noms) ? noms[i] : u"???";
}
String Decimal(long long v) { return platform::U16(std::to_string(v)); }
String T(const char16_t* ACle) { return core::Traduire(ACle); }

void TracerDebug(StringView ATexte) { app::TTraceSimple::Tracer(kDebugME, ATexte); }

// What the settings file reads and sets of the connection.
class TParametresDuClient : public serverlink::IClientParametres {
 public:
  explicit TParametresDuClient(TFicheNetClient& AFiche) : FFiche(AFiche) {}
  serverlink::TKxClientDonnees* GetClient() override { return FFiche.GetClient(); }
  core::Word GetModeDeLogin() override { return static_cast<core::Word>(FFiche.GetModeDeLogin()); }
  void SetModeDeLogin(core::Word AMode) override { FFiche.SetModeDeLogin(static_cast<TypeModeDeLogin>(AMode)); }

 private:
  TFicheNetClient& FFiche;
};
}  // namespace

std::function<void()>& RecalculApresChargementBase() {
  static platform::EtatProcessus<std::function<void()>> r("linkmanager.RecalculApresChargementBase");
  return *r;
}

std::function<std::pair<String, core::TypeMotDePasseCrypte>()>& SourceIdentifiantsServiceWeb() {
  static platform::EtatProcessus<std::function<std::pair<String, core::TypeMotDePasseCrypte>()>> r(
      "linkmanager.SourceIdentifiantsServiceWeb");
  return *r;
}

TFicheNetClient::TFicheNetClient(platform::BoucleEvenements& ABoucle, TypeEnvironnementNetClient AEnvironnement)
    : core::TObjetInterfacable(true),
      ClientDonnees(std::make_unique<serverlink::TKxClientDonnees>(ABoucle)),
      FEnvironnement(std::move(AEnvironnement)) {
  auto& c = *ClientDonnees;
  c.FGenreApplication = TypeGenreProcess::ServeurHttp;
  c.FKeepSocketTcpAlive = true;
  c.FConnexionTcpAutomatique = false;
  c.SurConnexionServeur = [this] { ClientConnexionServeur(); };
  c.SurDeconnexionServeur = [this] { ClientSurDeconnexionServeur(); };
  c.SurDesactivationTcp = [this] { ClientSurDesactivationTcp(); };
  c.SurReceptionHostServeur = [this](const serverlink::TypeEnvoiHostServeur& h) { return ClientSurReceptionHostServeur(h); };
  c.OnVerifierVersionServeur = [this](const core::TypeVersion& v) { return ClientVerifierVersionServeur(v); };
  c.SurReponseLogin = [this](const serverlink::TypeReponseLogin& r) { ClientSurReponseLogin(r); };
  c.SurPreparerStream = [](TypeGenreStream) { return true; };
  c.SurLireStream = [this](std::string& f, TypeGenreStream g) { return ClientSurLireStream(f, g); };
  c.SurChangementModeExclusif = [this](bool me, TypeGenreProcess g, core::Integer id, bool v, TypeActionExclusive a,
                                       core::Integer dem) { ClientSurChangementModeExclusif(me, g, id, v, a, dem); };
  c.SurChangementVerrouModeExclusif = [this](bool v, TypeGenreProcess g, core::Integer id) {
    ClientSurChangementVerrouModeExclusif(v, g, id);
  };
  c.SurErreurSocketTcp = [this](TErrorEvent e, core::Integer& code) { ClientSurErreurSocketTcp(e, code); };
  c.DeconnexionApplicatif = [this](core::Integer id, TypeModeDeconnexionApplicatif m, double p) {
    ClientDeconnexionApplicatif(id, m, p);
  };
  c.SurChangementServeursPresents = [this] { ClientSurChangementServeursPresents(); };
  c.SurReponseDemandeModeExclusif = [this](bool a) { ClientSurReponseDemandeModeExclusif(a); };
  c.TraiterDebutRequete = [this] {
    if (FEnvironnement.TraiterDebutTraitementServeur) FEnvironnement.TraiterDebutTraitementServeur();
  };
  c.TraiterFinRequete = [this] {
    if (FEnvironnement.TraiterFinTraitementServeur) FEnvironnement.TraiterFinTraitementServeur();
  };
  c.SurChangementUtilisateurs = [this] { ClientSurChangementBaseUtilisateurs(); };
  c.SurChangementGroupesUtilisateurs = [this] { ClientSurChangementBaseUtilisateurs(); };
  c.SurChangementProfilsServeurs = [this] { ClientSurChangementBaseUtilisateurs(); };
  c.SurChangementAffectationsUtilisateurs = [this] { ClientSurChangementBaseUtilisateurs(); };
  c.SetBaseUtilisateurs(FEnvironnement.NetBaseUtilisateurs);
  if (FEnvironnement.BaseUtilisateur) FEnvironnement.BaseUtilisateur->SetClientPrimaire(ClientDonnees.get());
  // The servers older versions kept in the registry come from the user's
  // key followed by "Client".
  auto& parametres = serverlink::TContexteParametresClient::Courant();
  if (!parametres.LireValeurRegistre)
    parametres.LireValeurRegistre = [](const String& ANom) {
      const app::TRegistre* r = app::TRegistre::Instance();
      return r ? r->LireUserClef(ANom) : String();
    };
  LireLesParametresDuClient();
}

TFicheNetClient::~TFicheNetClient() {
  FDestructionEnCours = true;
  // Kept on this workstation only when the server choice asked for it.
  const auto& parametres = serverlink::TContexteParametresClient::Courant();
  if (parametres.LectureCfgLocal && parametres.ParametresDuPoste) EcrireLesParametresDuClient();
  if (FEnvironnement.BaseUtilisateur) FEnvironnement.BaseUtilisateur->Oublier(ClientDonnees.get());
}

void TFicheNetClient::LireLesParametresDuClient() {
  TParametresDuClient p(*this);
  serverlink::LireParametresClient(p);
}

void TFicheNetClient::EcrireLesParametresDuClient() {
  TParametresDuClient p(*this);
  serverlink::EcrireParametresClient(p);
}

bool TFicheNetClient::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionClient>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TFicheNetClient::SetEtat(E AEtat) {
  if (FEnvironnement.GestionServeurHttp) FEnvironnement.GestionServeurHttp->SetEtat(AEtat);
}

void TFicheNetClient::Tracer(StringView ATexte) {
  if (FEnvironnement.Trace) FEnvironnement.Trace->Tracer(ATexte);
}

void TFicheNetClient::ArreterServeurHttp() {
  if (FEnvironnement.ArreterServeurHttp) FEnvironnement.ArreterServeurHttp();
}

void TFicheNetClient::AfficherMessage(const String& ATitre, const String& ATexte, core::TZkTMsgDlgType AGenre) {
  if (FEnvironnement.EstService)
    core::AfficherMessageAvecDelai(ATexte, ATitre, kDelaiMessageService, AGenre, 8);
  else
    core::AfficherBoiteMessage(true, ATexte, ATitre, AGenre, 8);
}

void TFicheNetClient::AfficherMessageDeconnexion() {
  if (!FMessageDeconnexion.empty())
    AfficherMessage(FTitreMessageDeconnexion, FMessageDeconnexion, core::TZkTMsgDlgType::MDTInformation);
  FMessageDeconnexion.clear();
  FTitreMessageDeconnexion.clear();
}

void TFicheNetClient::ClientConnexionServeur() {
  Tracer(u"Connect\u00E9 au serveur");
  if (FEnvironnement.Journaux)
    FEnvironnement.Journaux->AjouterEvenement(u"Analyse", app::kPrioriteInformations, 1, u"Connect\u00E9 au serveur",
                                              u"Connect\u00E9 au serveur");
  FModeExclusifEnCours = false;
  SetEtat(E::EPS_ConnecteAuServeur);
}

bool TFicheNetClient::ClientSurReceptionHostServeur(const serverlink::TypeEnvoiHostServeur& AHost) {
  if (FEnvironnement.SetNomBase) FEnvironnement.SetNomBase(AHost.NomFichierBase);
  SetEtat(E::EPS_ConnexionPrete);
  return true;
}

bool TFicheNetClient::ClientVerifierVersionServeur(const core::TypeVersion& AVersion) {
  const bool memeRelease = AVersion.NoVersion == 12 && AVersion.NoSousVersion == 0 && AVersion.NoRelease == 0;
  if (memeRelease && AVersion.NoSousRelease <= kVersionClient.NoSousRelease) return true;
  if (FEnvironnement.SurDisqueDistant) return memeRelease;
  if (!AVersion.InferieurA(kVersionClient) && AVersion.NoVersion == 12 && AVersion.NoSousVersion == 0) {
    // A newer server: this program does not update itself from its peer.
    Tracer(u"Version du client " + kVersionClient.VersChaine() + u", version du serveur " + AVersion.VersChaine() +
           u" : aucune mise \u00E0 jour automatique");
    return memeRelease;
  }
  const String texte = T(u"EcnNetClientVersionDuClient") + u" " + kVersionClient.VersChaine() + u"\r\n" +
                       T(u"EcnNetClientVersionDuServeur") + u" " + AVersion.VersChaine();
  AfficherMessage(T(u"EcnNetClientVersionsIncompatibles"), texte, core::TZkTMsgDlgType::MDTAlerte);
  return false;
}

void TFicheNetClient::ClientSurReponseLogin(const serverlink::TypeReponseLogin& AReponse) {
  auto alerte = [&](const String& ATexte, const String& ATitre = {}) {
    AfficherMessage(ATitre, ATexte, core::TZkTMsgDlgType::MDTAlerte);
  };
  auto refuserEtDeconnecter = [&](const char16_t* ACle) {
    alerte(T(ACle));
    if (ClientDonnees) ClientDonnees->AnnulerLogin();
    SetEtat(E::EPS_DeconnecteDuServeur);
  };
  switch (AReponse.Resultat) {
    case TypeResultatReponseLogin::LoginOk: {
      bool accepte = ClientDonnees->FStatutDemande != serverlink::TypeStatutConnection::DemandeAutomatique ||
                     AReponse.Statut != serverlink::TypeStatutConnection::AutoriseConsult;
      if (!accepte) {
        accepte = core::AfficherBoiteMessage(true, T(u"EcnNetClientConfirmationEntreeEnConsultation"), {},
                                             core::TZkTMsgDlgType::MDTConfirmation, 1 | 2) == core::mrYes;
        if (!accepte) {
          ClientDonnees->AnnulerLogin();
          SetEtat(E::EPS_ConnexionPrete);
          return;
        }
      }
      SetEtat(E::EPS_Logue);
      return;
    }
    case TypeResultatReponseLogin::UtilisateurDejaLogue:
      alerte(T(u"EcnLicencesLoginDejaLogue"));
      break;
    case TypeResultatReponseLogin::MotDePasseIncorrect:
    case TypeResultatReponseLogin::LoginInconnu:
      alerte(T(u"EcnLicencesIdentifiantsOuMotsDePasseIncorrects") + u"\r" + T(u"EcnLicencesVeuillezRecommencer"),
             T(u"EcnNetClientAccesBaseImpossible"));
      break;
    case TypeResultatReponseLogin::ConnexionInternetInterdite:
      alerte(T(u"EcnLicencesConnexionInternetInterdite"));
      break;
    case TypeResultatReponseLogin::ConnexionRefusee:
      return refuserEtDeconnecter(u"EcnLicencesConnexionHTTPRefusee");
    case TypeResultatReponseLogin::ConnexionRozozUvaRefusee:
      return refuserEtDeconnecter(u"EcnLicencesAdresseIPServeurHTTPNonAutorisee");
    default:
      break;
  }
  SetEtat(E::EPS_ConnexionPrete);
}

bool TFicheNetClient::ClientSurLireStream(std::string& AFlux, TypeGenreStream AGenre) {
  if (AGenre == TypeGenreStream::StreamBase) {
    if (FEnvironnement.FermerBase) FEnvironnement.FermerBase();
    TracerDebug(u"Lecture de la base");
    bool versionsDifferentes = false;
    bool lu = false;
    try {
      lu = FEnvironnement.LireBase && FEnvironnement.LireBase(AFlux, versionsDifferentes);
    } catch (const std::exception& e) {
      TracerDebug(u"Exception \"" + platform::U16(typeid(e).name()) + u"\" (" + platform::U16(e.what()) +
                  u") lors de la lecture de la base");
    }
    if (lu) {
      if (const auto& recalcul = RecalculApresChargementBase()) recalcul();
      ClientDonnees->FInfoClient = u"???";
      TracerDebug(u"Demande des param\u00E8tres utilisateurs apr\u00E8s chargement/rechargement de la base");
      ClientDonnees->DemanderStream(TypeGenreStream::StreamInfosUtilisateur);
      return true;
    }
    core::AfficherMessageAvecDelai(
        T(versionsDifferentes ? u"EcnNetClientVersionClientIncompatibles" : u"EcnNetClientErreurChargementBase"), {},
        kDelaiMessageService, core::TZkTMsgDlgType::MDTInformation, 8);
    ChangerDeModeDeFonctionnement(TypeModeFonctionnement::ModeNormal, TypeActionExclusive::ChangementConnexion, false);
    ClientDonnees->DeverrouillerMAJ();
    if (FEnvironnement.FermerBase) FEnvironnement.FermerBase();
    AnnulerLogin();
    SetEtat(E::EPS_DeconnecteDuServeur);
    return true;
  }
  TracerDebug(u"Lecture des param\u00E8tres utilisateurs");
  if (FEnvironnement.LireInfosUtilisateur) FEnvironnement.LireInfosUtilisateur(AFlux);
  if (FEnvironnement.GestionPublication) {
    try {
      FEnvironnement.GestionPublication->PublierAutomatique(FRetourModeNormal, FServeurHttpActifAvantMAJBase);
    } catch (...) {
      // Publication reports its own failures.
    }
  }
  FRetourModeNormal = false;
  FServeurHttpActifAvantMAJBase = false;
  SetEtat(E::EPS_BaseChargee);
  return true;
}

void TFicheNetClient::ClientSurChangementModeExclusif(bool AModeExclusif, TypeGenreProcess AGenreProc,
                                                      core::Integer AIdentConnexion, bool AValider,
                                                      TypeActionExclusive AAction, core::Integer AIdentDemandeur) {
  if (AIdentDemandeur == ClientDonnees->IdentClient()) return;
  FCMEModeExclusif = AModeExclusif;
  FCMEGenreProcess = AGenreProc;
  FCMEIdentClient = AIdentConnexion;
  FCMEValider = AValider;
  FCMEAction = AAction;
  FCMEIdentDemandeur = AIdentDemandeur;
  const String ligne = u"Changement mode exclusif (ME=" + Texte(AModeExclusif) + u" Process=" + Texte(AGenreProc) +
                       u" #" + Decimal(AIdentConnexion) + u" Validation=" + Texte(AValider) + u" Action=" +
                       Texte(AAction) + u" Demandeur=" + Decimal(AIdentDemandeur) + u")";
  Tracer(ligne);
  TracerDebug(ligne);
  if (AGenreProc == TypeGenreProcess::Client || ClientDonnees->GetModeExclusif()) return;
  FChangementModeEnCours = false;
  if (AModeExclusif) {
    TracerDebug(u"Passage en mode exclusif");
    FModeExclusifEnCours = true;
    return;
  }
  TracerDebug(u"Sortie du mode exclusif");
  if (AValider) {
    FServeurHttpActifAvantMAJBase = FEnvironnement.ServeurHttpDemarre ? FEnvironnement.ServeurHttpDemarre() : false;
    FRetourModeNormal = true;
    TracerDebug(u"Rechargement de la base suite \u00E0 un retour de mode exclusif en validant");
    ClientDonnees->DemanderStream(TypeGenreStream::StreamBase);
  }
  FModeExclusifEnCours = false;
}

void TFicheNetClient::ClientSurChangementVerrouModeExclusif(bool AVerrou, TypeGenreProcess AGenreProc,
                                                            core::Integer AIdentConnexion) {
  const String ligne = u"Changement verrou mode exclusif (Verrou=" + Texte(AVerrou) + u" Process=" +
                       Texte(AGenreProc) + u" #" + Decimal(AIdentConnexion) + u")";
  Tracer(ligne);
  TracerDebug(ligne);
}

bool TFicheNetClient::ChangerDeModeDeFonctionnement(TypeModeFonctionnement AMode, TypeActionExclusive AAction,
                                                    bool AbSilencieux) {
  if (AAction == TypeActionExclusive::ChangementConnexion) FModeExclusifEnCours = false;
  auto& c = *ClientDonnees;
  const auto actuel = c.GetModeExclusif() ? TypeModeFonctionnement::ModeSPR : TypeModeFonctionnement::ModeNormal;
  if (!c.GetActifTcp() || actuel == AMode) return true;
  if (AMode == TypeModeFonctionnement::ModeNormal) {
    bool sauver = false;
    if (AAction != TypeActionExclusive::CopieDeBase && AAction != TypeActionExclusive::FusionFichier) {
      if (AbSilencieux) {
        sauver = true;
      } else {
        const auto r = core::AfficherBoiteMessage(
            true,
            T(u"EcnNetClientUsageExclusif") + u"\r\n" + T(u"EcnNetClientSupChangerEnModeNormal") + u"\r\n" +
                T(u"EcnNetClientChangerEnModeNormal2"),
            {}, core::TZkTMsgDlgType::MDTConfirmation, 1 | 2 | 4);
        if (r == core::mrCancel) return false;
        sauver = r == core::mrYes;
      }
    }
    if (sauver) {
      if (FEnvironnement.SauverBase) FEnvironnement.SauverBase();
    } else if (AAction != TypeActionExclusive::ChangementConnexion) {
      TracerDebug(u"Rechargement de la base suite \u00E0 un retour de mode exclusif sans valider");
      c.DemanderStream(TypeGenreStream::StreamBase);
    }
    c.LibererModeExclusif(sauver, AAction, true);
    return true;
  }
  if (c.GetModeExclusifVerrouille()) {
    const String texte = AAction == TypeActionExclusive::FusionFichier
                             ? T(u"EcnNetClientFusionFichierNonAutorise1") + u"\r\n" + T(u"EcnNetClientFusionFichierNonAutorise2")
                             : T(u"EcnNetClientUsageExclusifIndisponible1") + u"\r\n" + T(u"EcnNetClientUsageExclusifIndisponible2");
    AfficherMessage({}, texte, core::TZkTMsgDlgType::MDTInformation);
    return false;
  }
  if (AAction != TypeActionExclusive::FusionFichier && !AbSilencieux) {
    const String texte = T(u"EcnNetClientPassageModeSPR") + u" " + T(u"EcnNetClientModeSPRHttp") + u".\r" +
                         T(u"EcnNetClientConfirmerModeSPR");
    if (core::AfficherBoiteMessage(true, texte, T(u"EcnNetClientUsageExclusif"), core::TZkTMsgDlgType::MDTConfirmation,
                                   1 | 2) != core::mrYes)
      return false;
  }
  c.DemanderModeExclusif(AAction);
  return true;
}

void TFicheNetClient::ClientSurReponseDemandeModeExclusif(bool AAccorde) {
  AfficherMessage({},
                  AAccorde ? u"Vous \u00EAtes en mode \u00E0 usage exclusif !"
                           : u"Impossible de passer en mode exclusif pour l'instant. Veuillez r\u00E9it\u00E9rer votre "
                             u"demande un peu plus tard.",
                  core::TZkTMsgDlgType::MDTInformation);
}

void TFicheNetClient::ClientSurErreurSocketTcp(TErrorEvent AEvenement, core::Integer& ACodeErreur) {
  static constexpr char16_t kInaccessible[] =
      u"Le serveur n'est plus accessible (erreur n\u00B0 %d).\r\nV\u00E9rifiez :\r\n- le fonctionnement du "
      u"r\u00E9seau\r\n- le fonctionnement du serveur";
  String titre = u"Erreur r\u00E9seau";
  String texte = kInaccessible;
  switch (AEvenement) {
    case TErrorEvent::eeConnect:
      titre = u"Connexion impossible";
      texte = u"Le serveur est introuvable (erreur n\u00B0 %d).\r\nV\u00E9rifiez :\r\n- les param\u00E8tres de "
              u"connexion\r\n- l'\u00E9tat du serveur\r\n- la configuration du  r\u00E9seau";
      break;
    case TErrorEvent::eeLookup:
      titre = u"Connexion impossible";
      texte = u"Adresse de connexion inconnue (erreur n\u00B0 %d).\r\nV\u00E9rifiez :\r\n- les param\u00E8tres "
              u"saisis.";
      break;
    case TErrorEvent::eeSend:
    case TErrorEvent::eeReceive:
    case TErrorEvent::eeDisconnect:
      titre = u"Connexion interrompue";
      break;
    default:
      break;
  }
  const auto p = texte.find(u"%d");
  texte.replace(p, 2, Decimal(ACodeErreur));
  FMessageDeconnexion = texte;
  FTitreMessageDeconnexion = titre;
  Tracer(titre + u" : " + texte);
  ACodeErreur = 0;
  if (AEvenement != TErrorEvent::eeSend && ClientDonnees) ClientDonnees->Desactiver();
}

void TFicheNetClient::DeconnecterDuServeur() {
  if (FEnvironnement.FermerFenetresOuvertes) FEnvironnement.FermerFenetresOuvertes();
}

void TFicheNetClient::ClientSurDeconnexionServeur() {
  Tracer(u"Deconnect\u00E9 du serveur");
  FModeExclusifEnCours = false;
  SetEtat(E::EPS_DeconnecteDuServeur);
  ArreterServeurHttp();
  DeconnecterDuServeur();
}

void TFicheNetClient::ClientSurDesactivationTcp() {
  FModeExclusifEnCours = false;
  SetEtat(E::EPS_DeconnecteDuServeur);
  ArreterServeurHttp();
  DeconnecterDuServeur();
}

void TFicheNetClient::ClientDeconnexionApplicatif(core::Integer, TypeModeDeconnexionApplicatif ACause, double AParam) {
  Tracer(u"D\u00E9connexion applicatif (cause = " + Decimal(static_cast<int>(ACause)) + u")");
  switch (ACause) {
    case TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateur:
    case TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur:
      FMessageDeconnexion = T(u"EcnNetClientConnectionInterrompue");
      break;
    case TypeModeDeconnexionApplicatif::MDA_AdresseIpInterdite:
      FMessageDeconnexion = T(u"EcnNetClientAdresseIpNonAutorisee");
      FTitreMessageDeconnexion = T(u"EcnNetClientAdresseIpNonAutoriseeTitre");
      break;
    case TypeModeDeconnexionApplicatif::MDA_AdresseIpInterditeACeTypeDeClient: {
      String f = T(u"EcnNetClientAdresseIpNonAutoriseeFormat");
      const auto p = f.find(u"%s");
      const String arg = T(u"EcnNetClientAdresseIpNonAutoriseeLeServeurHttp");
      if (p != String::npos) f.replace(p, 2, arg);
      FMessageDeconnexion = f;
      break;
    }
    case TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee:
      FProchaineCnx = platform::HorlogeCourante().Maintenant() + AParam;
      FMessageDeconnexion = T(u"EcnNetClientBlacklistage") + u"\r\n" + T(u"EcnNetClientBlacklistageReconnexionUlterieure");
      FTitreMessageDeconnexion = T(u"EcnNetClientBlacklistageTitre");
      break;
    default:
      break;
  }
}

void TFicheNetClient::AnnulerLogin() {
  if (!ClientDonnees->GetActifTcp()) return;
  if (FEnvironnement.FermerBase) FEnvironnement.FermerBase();
  ClientDonnees->AnnulerLogin();
  SetEtat(E::EPS_ConnexionPrete);
}

void TFicheNetClient::ClientSurChangementServeursPresents() {
  if (FDestructionEnCours || !FEnvironnement.GestionnaireEvenements) return;
  FEnvironnement.GestionnaireEvenements->Event<TEvenementGestionClient>().Invoke(
      this, TypeEvenementGestionClient::EGC_ChangementServeursPresents);
}

void TFicheNetClient::SetBaseUtilisateurs(model::shared::TBaseXiUtilisateurs* ABaseXi, objectdb::TNetBase* ANetBase) {
  FEnvironnement.BaseXiUtilisateurs = ABaseXi;
  FEnvironnement.NetBaseUtilisateurs = ANetBase;
  ClientDonnees->SetBaseUtilisateurs(ANetBase);
}

// The clear password lives only for the call: the digest keeps its hash.
void TFicheNetClient::ClientSurChangementBaseUtilisateurs() {
  auto* table = FEnvironnement.BaseXiUtilisateurs ? FEnvironnement.BaseXiUtilisateurs->XiUtilisateur() : nullptr;
  if (!table || !FEnvironnement.AuthentifierServiceWeb) return;
  if (FEnvironnement.ServiceInstalle && FEnvironnement.ServiceInstalle() &&
      FEnvironnement.EnregistrerMotDePasseSPRDuService) {
    if (const auto* spr = table->Lire(table->FNumeroSuperviseur);
        spr && !FEnvironnement.EnregistrerMotDePasseSPRDuService(spr->MotDePasse))
      Tracer(u"Mot de passe du superviseur non enregistr\u00E9 dans les param\u00E8tres du service");
  }
  if (FEnvironnement.IdentifiantsServiceWeb) {
    const auto [login, motDePasse] = FEnvironnement.IdentifiantsServiceWeb();
    String clair = core::MotDePasseCrypteVersChaine(motDePasse);
    if (!login.empty() && !clair.empty())
      FEnvironnement.AuthentifierServiceWeb(std::make_unique<webserver::TWebServiceAuthentification>(
          login, webserver::TypeAuthentification::AuthDigest, kRoyaumeServiceWeb,
          webserver::TWebServiceAuthentification::EncoderMotDePasse(login, kRoyaumeServiceWeb, clair)));
    std::fill(clair.begin(), clair.end(), u'\0');
  }
  if (FEnvironnement.RafraichirFenetrePrincipale) FEnvironnement.RafraichirFenetrePrincipale();
}

void ClientBaseUtilisateur::Oublier(const serverlink::TKxClientServeur* AClient) {
  if (FPrimaire == AClient) FPrimaire = nullptr;
  if (FSecondaire == AClient) FSecondaire = nullptr;
}

serverlink::TKxClientServeur* ClientBaseUtilisateur::GetClient() const {
  if (FPrimaire && FPrimaire->GetActifTcp()) return FPrimaire;
  if (FSecondaire && FSecondaire->GetActifTcp()) return FSecondaire;
  return nullptr;
}

}  // namespace linkmanager
