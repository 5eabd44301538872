#include "linkmanager/GestionnaireServeurHttp.h"

#include "app/Journaux.h"
#include "app/ParametresApplication.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/HttpDeclarationsFichiersEspaces.h"
#include "linkmanager/NetUserSkinee.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"
#include "webserver/WebService.h"

namespace linkmanager {

using core::String;
using E = TypeEtatVelmareServeurHttp;

namespace {
String Formater(const String& AFormat, const String& AArgument) {
  // A missing translation still names the files.
  String r = AFormat;
  const auto p = r.find(u"%s");
  if (p != String::npos)
    r.replace(p, 2, AArgument);
  else
    r += (r.empty() ? u"" : u" ") + AArgument + u"\r\n";
  return r;
}
}  // namespace

TGestionnaireServeurHttp::TGestionnaireServeurHttp(TypeEnvironnementGestionnaire AEnvironnement,
                                                   webserver::TVlqWebService* AWebService)
    : core::TObjetInterfacable(true), FEnvironnement(std::move(AEnvironnement)), FVlqWebService(AWebService) {
  if (auto* s = FEnvironnement.ServeurHttp) {
    THttpDeclarationsFichiersEspaces::LireDeclarationsWWWROOT(*s, FEnvironnement.Debug, FEnvironnement.DossierProgramme);
  }
  if (FEnvironnement.SetStopperPublicationUrgence) FEnvironnement.SetStopperPublicationUrgence(false);
  ControlerFichiersAuDemarrage();
  if (auto* s = FEnvironnement.ServeurHttp)
    for (const auto& d : FEnvironnement.DossiersFichiersExternes) s->ListeChemins.Add(d);
}

TGestionnaireServeurHttp::~TGestionnaireServeurHttp() = default;

bool TGestionnaireServeurHttp::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionServeurHttp>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TGestionnaireServeurHttp::SetEtat(E AEtat) {
  if (FEnvironnement.Trace)
    FEnvironnement.Trace->Tracer(u"Changement d'\u00E9tat (" + webserver::NomEtatVelmareServeurHttp(FEtatVelMare) +
                                 u" -> " + webserver::NomEtatVelmareServeurHttp(AEtat) + u")");
  FEtatVelMare = AEtat;
}

TypeProcedureIdle TGestionnaireServeurHttp::GetProcedureIdle() {
  return [this](core::TObject* s, bool& d) { SurIdle(s, d); };
}

String TGestionnaireServeurHttp::TexteFichiersAlteres() {
  if (!FEnvironnement.ServeurHttp) return {};
  String manquants, alteres;
  webserver::_THttpDeclarationsFichiersEspaces::GetFichiersAlteres(*FEnvironnement.ServeurHttp, manquants, alteres);
  String texte;
  if (!alteres.empty()) texte += Formater(core::Traduire(u"VlqHttpFichiersModifies"), alteres);
  if (!manquants.empty()) texte += Formater(core::Traduire(u"VlqHttpFichiersManquants"), manquants);
  return texte;
}

void TGestionnaireServeurHttp::ControlerFichiersAuDemarrage() {
  const String texte = TexteFichiersAlteres();
  if (texte.empty()) return;
  core::AfficherBoiteMessage(true, texte, core::Traduire(u"VlqHttpFichiersAlteresOuSupprimes"),
                             core::TZkTMsgDlgType::MDTAlerte, 8);
  if (FEnvironnement.Terminer) FEnvironnement.Terminer();
}

void TGestionnaireServeurHttp::SurTimerControleFichiersAlteres() {
  auto* nc = FEnvironnement.NetClient;
  if (nc && nc->ClientDonnees && nc->ClientDonnees->CodeErreur() != 0) {
    webserver::TTraceTcpIp::Tracer(platform::U16(std::to_string(nc->ClientDonnees->CodeErreur())));
    return;
  }
  const bool alteres = !TexteFichiersAlteres().empty();  // the text names every file at fault
  if (FEnvironnement.SetStopperPublicationUrgence) FEnvironnement.SetStopperPublicationUrgence(alteres);
}

// A service with a stored address would otherwise retry a down server at
// once and for ever: attempts are spaced, and none precedes the time the
// server set when it black-listed this program.
bool TGestionnaireServeurHttp::AttendreAvantConnexion() {
  const auto& horloge = platform::HorlogeCourante();
  uint64_t attente = 0;
  if (FTentativeFaite) {
    const uint64_t ecoule = horloge.TicksMs() - FDerniereTentativeMs;
    if (ecoule < kDelaiMinimalReconnexionMs) attente = kDelaiMinimalReconnexionMs - ecoule;
  }
  if (auto* nc = FEnvironnement.NetClient) {
    const double reste = nc->GetProchaineConnexion() - horloge.Maintenant();
    if (reste > 0) attente = std::max<uint64_t>(attente, static_cast<uint64_t>(reste * 86400000.0) + 1);
  }
  if (attente == 0) return false;
  if (!FReveilDemande && FEnvironnement.Reveiller) {
    FReveilDemande = true;
    FEnvironnement.Reveiller(static_cast<uint32_t>(std::min<uint64_t>(attente, 0xFFFFFFFF)));
  }
  return true;
}

void TGestionnaireServeurHttp::SurIdle(core::TObject*, bool& ADone) {
  // The information messages that waited for a free screen.
  core::AfficherLesMessages();
  const bool messageAffiche =
      core::NombreMessagesAffiches() > 0 || (FEnvironnement.MessageAffiche && FEnvironnement.MessageAffiche());
  if (FEtatVelMare != E::EPS_DeconnecteDuServeur && messageAffiche) return;
  PasDEtat(FEtatVelMare, ADone);
}

void TGestionnaireServeurHttp::PasDEtat(E AEtat, bool& ADone) {
  auto etat = [&](E e) {
    SetEtat(e);
    ADone = false;
  };
  auto* nc = FEnvironnement.NetClient;
  serverlink::TKxClientDonnees* client = nc ? nc->ClientDonnees.get() : nullptr;
  auto* info = FEnvironnement.InformationConnexion;
  switch (AEtat) {
    case E::EPS_DeconnecteDuServeur:
      if (!FEnvironnement.EstService && FEnvironnement.MontrerEcranClient) FEnvironnement.MontrerEcranClient();
      CacherEcranLogin();
      etat(E::EPS_EnRechercheServeurs);
      if (FVlqWebService) FVlqWebService->ArreterServeur();
      if (FEnvironnement.FermerBaseDansInterface) FEnvironnement.FermerBaseDansInterface();
      if (nc) nc->AfficherMessageDeconnexion();
      if (client) {
        client->Desactiver(serverlink::TypeModeDesactivation::MDA_Silencieux);
        if (client->FModeConnexion == serverlink::TypeModeConnexion::MC_ClientServeur)
          client->ActiverUdp();
        else
          client->DemarrerConnexionAuServeur(client->FAdresseServeur, client->FPortTcpServeur);
      }
      return;
    case E::EPS_EnRechercheServeurs:
      if (!FEnvironnement.EstService) return;
      if (info) {
        info->SetAdresseServeur(FEnvironnement.AdresseServeurService ? FEnvironnement.AdresseServeurService() : String());
        info->SetPortServeur(FEnvironnement.PortServeurService ? FEnvironnement.PortServeurService() : String());
      }
      etat(E::EPS_ServeurSelectionne);
      return;
    case E::EPS_ServeurSelectionne:
      if (AttendreAvantConnexion()) return;
      FReveilDemande = false;
      FTentativeFaite = true;
      FDerniereTentativeMs = platform::HorlogeCourante().TicksMs();
      etat(E::EPS_EnCoursDeConnexion);
      CacherEcranLogin();
      if (client && info) client->DemarrerConnexionAuServeur(info->GetAdresseServeur(), info->GetPortServeur());
      return;
    case E::EPS_ConnexionPrete:
      etat(E::EPS_EnCoursDeSaisieDuLogin);
      PreparerLogin();
      return;
    case E::EPS_LoginSaisi:
      if (FEnvironnement.InitialiserParametresServiceNT) FEnvironnement.InitialiserParametresServiceNT();
      etat(E::EPS_EnCoursDeLogin);
      if (client && info)
        client->DemanderIdentification(client->IdentClient(), info->GetLogin(), info->GetMotDePasse(),
                                       info->GetLoginEtendu(), info->GetMotDePasseEtendu());
      return;
    case E::EPS_Logue:
      CacherEcranLogin();
      etat(E::EPS_EnCoursDeChargementBase);
      if (FEnvironnement.RecupererBaseUtilisateurs) {
        FEnvironnement.RecupererBaseUtilisateurs();
        // The link may have gone while the server answered.
        if (FEtatVelMare != E::EPS_EnCoursDeChargementBase) return;
      }
      if (client) client->DemanderStream(serverlink::TypeGenreStream::StreamBase);
      return;
    case E::EPS_BaseChargee:
      etat(E::EPS_EnAttenteDesImagesCategorie);
      CacherEcranLogin();
      etat(FEnvironnement.EstService ? E::EPS_PublierBase : E::EPS_EnEdition);
      return;
    case E::EPS_PublierBase:
      etat(E::EPS_EnEdition);
      if (auto* p = FEnvironnement.GestionPublication) {
        try {
          p->Publier();
        } catch (...) {
          // Publication has traced and reported its failure.
        }
      }
      return;
    default:
      return;  // waiting for an event of the connection
  }
}

void TGestionnaireServeurHttp::CacherEcranLogin() {
  if (!FEnvironnement.EstService && FEnvironnement.CacherEcranLogin) FEnvironnement.CacherEcranLogin();
}

void TGestionnaireServeurHttp::PreparerLogin() {
  auto* nc = FEnvironnement.NetClient;
  serverlink::TKxClientDonnees* client = nc ? nc->ClientDonnees.get() : nullptr;
  if (client) {
    if (FEnvironnement.SetOnIdleActif) FEnvironnement.SetOnIdleActif(false);
    std::string profils;
    core::IgnorerResultat(client->DemanderInfosProfilsServeurs(profils),
                          u"the login goes on whether or not the servers' profiles came");
    if (FEnvironnement.SetOnIdleActif) FEnvironnement.SetOnIdleActif(true);
  }
  // An event during the synchronous request may have moved the machine.
  if (FEtatVelMare != E::EPS_EnCoursDeSaisieDuLogin) return;
  SetNumeroProfilServeurConnecte(NumeroMonoProfilConnexion());
  if (!FEnvironnement.EstService) {
    if (FEnvironnement.MontrerEcranLogin) FEnvironnement.MontrerEcranLogin();
    return;
  }
  if (auto* info = FEnvironnement.InformationConnexion) {
    info->SetLogin(core::ChaineVersLoginCrypte(u"INV"));
    info->SetMotDePasse(core::ChaineVersMotDePasseCrypte(u""));
    info->SetLoginEtendu(core::ChaineVersLoginCrypte(u"SPR"));
    info->SetMotDePasseEtendu(FEnvironnement.MotDePasseSPRDuService ? FEnvironnement.MotDePasseSPRDuService()
                                                                    : core::TypeMotDePasseCrypte{});
  }
  if (client) client->FStatutDemande = serverlink::TypeStatutConnection::DemandeInvite;
  SetEtat(E::EPS_LoginSaisi);
}

core::TypeMotDePasseCrypte LireMotDePasseSPRDuService() {
  auto parametres = core::TSingletonDictionnaireExtensions::GetExtension<app::IParametresServiceNTServeurHttp>(
      app::IParametresServiceNTServeurHttp::IID);
  core::TypeMotDePasseCrypte r = parametres ? parametres->GetMotDePasse() : core::TypeMotDePasseCrypte{};
  auto fichier = core::TSingletonDictionnaireExtensions::GetExtension<app::IFichierMDPSPRPourServiceNT>(
      app::IFichierMDPSPRPourServiceNT::IID);
  core::TypeMotDePasseCrypte lu{};
  if (fichier && fichier->Lire(lu)) {
    r = lu;
    if (parametres) parametres->SetMotDePasse(lu);
  }
  return r;
}

namespace {
struct TypeJumeau {
  const char16_t* MotErreur;
  const char16_t* PageErreur;
  const char16_t* Espace;
};

String PremierePage(const TypeJumeau& AJumeau, const String& AValeur, const String& AAdresse, const String& APort) {
  if (AValeur == u"Erreur Publication")
    return u"<HTML><BODY>Erreur pas de publication. <BR>Connexion impossible.</BODY></HTML>";
  if (AValeur == u"Erreur Alea") return u"<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>";
  if (AValeur == AJumeau.MotErreur) return AJumeau.PageErreur;
  String base = u"http://";
  const auto barre = AAdresse.find(u'/');
  if (barre != String::npos)
    base += AAdresse.substr(0, barre) + u":" + APort + u"/" + AAdresse.substr(barre + 1) + u"/";
  else
    base += AAdresse + u":" + APort + u"/";
  return u"<html>\r\n"
         u" <frameset  rows=\"0,*\" framespacing=\"0\" frameborder=\"0\">\r\n"
         u"  <frame name = \"" +
         AValeur + u"\" src=\"" + base +
         u"espaceent\" noresize marginwidth=\"0\" marginheight=\"0\" scrolling=\"no\" frameborder=\"0\">\r\n"
         u"  <frame name = \"ajax\" src=\"" +
         base + u"connexionent?espace=" + AJumeau.Espace +
         u"\" noresize marginwidth=\"0\" marginheight=\"0\" scrolling=\"yes\" frameborder=\"0\">\r\n"
         u" </frameset>\r\n"
         u"</html>\r\n";
}
}  // namespace

String PremierePageENTProfesseur(const String& AValeur, const String& AAdresse, const String& APort) {
  return PremierePage({u"Erreur Identifiant Professeur",
                       u"<HTML><BODY>Erreur Identification Professeur. <BR>Connexion impossible.</BODY></HTML>",
                       u"professeur"},
                      AValeur, AAdresse, APort);
}
String PremierePageENTParent(const String& AValeur, const String& AAdresse, const String& APort) {
  return PremierePage({u"Erreur Identification Responsable",
                       u"<HTML><BODY>Erreur Identifiant Responsable. <BR>Connexion impossible.</BODY></HTML>", u"parent"},
                      AValeur, AAdresse, APort);
}
String PremierePageENTEleve(const String& AValeur, const String& AAdresse, const String& APort) {
  return PremierePage({u"Erreur Identification Eleve",
                       u"<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>", u"eleve"},
                      AValeur, AAdresse, APort);
}

TypeServiceWebENT& ServiceWebENT() {
  static TypeServiceWebENT service;
  return service;
}

namespace {
// The contract with the port's address on the host the client named; a
// host that is not a plain name or address is not written into it.
class TTraitementWsdlENT : public webserver::TTraitementRequeteHttp {
 public:
  explicit TTraitementWsdlENT(std::function<String(core::StringView)> ADocument) : FDocument(std::move(ADocument)) {}
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool, webserver::TReponseHttp& AReponse) override {
    String hote = AConnexion.GetEntete(u"Host");
    const bool sur = !hote.empty() && hote.size() <= 255 &&
                     hote.find_first_not_of(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") ==
                         String::npos;
    if (!sur) hote = u"localhost";
    AReponse.Corps = FDocument(u"http://" + hote);
    AReponse.TypeMime = webserver::TTypesMIME::C_TextXml();
  }

 private:
  std::function<String(core::StringView)> FDocument;
};
}  // namespace

std::unique_ptr<webserver::TVlqWebService> CreerServiceWebENT(platform::BoucleEvenements& ABoucle) {
  const TypeServiceWebENT& installe = ServiceWebENT();
  webserver::TInvocateurSoap invocateur = installe.Invocateur;
  if (!invocateur)
    invocateur = [](webserver::TSvcWConnexion&, const webserver::TMessageSoap& AAppel, webserver::TMessageSoap&) {
      throw webserver::EFauteSoap("Op\xC3\xA9ration non disponible : " + platform::U8(AAppel.Operation), u"soap:Client");
    };
  webserver::TFabriqueConnexionSoap fabrique = installe.Fabrique;
  if (!fabrique) fabrique = [] { return std::make_unique<webserver::TSvcWConnexion>(); };
  auto service = std::make_unique<webserver::TVlqWebService>(std::make_unique<webserver::TKxServeurHttp>(&ABoucle),
                                                             std::move(invocateur), 0, u"", std::move(fabrique),
                                                             u"SvcWDocumentWSDL");
  if (installe.DocumentWsdl)
    service->Serveur().Aiguilleur().Lier(webserver::TypeGenreRequeteHttp::GRH_Get, u"/wsdl",
                                         std::make_shared<TTraitementWsdlENT>(installe.DocumentWsdl));
  return service;
}

}  // namespace linkmanager
