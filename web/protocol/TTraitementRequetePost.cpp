#include "web/protocol/TTraitementRequetePost.h"

#include <algorithm>
#include <optional>

#include "core/CryptageInternet.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "core/Type_MotDePasseCrypte.h"
#include "web/protocol/Objet_AnalyseRequeteXML.h"
#include "web/protocol/Objet_SessionErreur.h"
#include "web/protocol/Objet_SessionPageCommune.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"
#include "web/protocol/ParametresENT.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol {

using core::String;
using core::StringView;
using webserver::TKxConnexionHttp;
using webserver::TReponseHttp;
using E = TypeHttpErreurRequete;

namespace {

core::Integer PourJournal(uint64_t ASession) {
  return static_cast<core::Integer>(std::min<uint64_t>(ASession, 0x7FFFFFFF));
}

}  // namespace

webserver::TBlackListServeurHttp* TTraitementRequeteRozozUva::BlackList(TKxConnexionHttp& AClient) {
  if (AClient.Serveur().FBlackList) return AClient.Serveur().FBlackList;
  return webserver::TVlqHttpBlackListServeurHttp::Instance();
}

void TTraitementRequeteRozozUva::CompterOrdreRefuse(TKxConnexionHttp& AClient) {
  if (auto* liste = BlackList(AClient))
    liste->AjouterEvenementSurBlackList(AClient, webserver::typeEvenementAccesSurSite::E_A_AccesSurPagePriveRefuse);
}

String TTraitementRequeteRozozUva::ErreurRequete(E AErreur) const {
  return FContexte.SessionErreur ? FContexte.SessionErreur->RenvoyerErreur(AErreur) : Objet_SessionErreur().RenvoyerErreur(AErreur);
}

bool TTraitementRequeteRozozUva::VerifierBlackList(TKxConnexionHttp& AClient, TReponseHttp& AReponse) {
  auto* liste = BlackList(AClient);
  if (!liste || !liste->EnBlackList(AClient)) return true;
  const bool post = AClient.Genre() == webserver::TypeGenreRequeteHttp::GRH_Post;
  if (liste->EstUnAccesParProxy(AClient)) {
    AClient.EcrireDansLogEvenements(0, u"0", u"", core::Traduire(u"EcnPrincipalServeurHttpEstUnProxyLog"));
    AReponse.Corps = post ? ErreurRequete(E::HttpErreurRequete_AccesProxy)
                          : String(u"Vous accédez au site en utilisant un proxy public interdit par le serveur!");
  } else {
    AClient.EcrireDansLogEvenements(0, u"0", u"", core::Traduire(u"EcnPrincipalServeurHttpEnBlackListLog"));
    AReponse.Corps = post ? ErreurRequete(E::HttpErreurRequete_BlackList) : String(u"Votre adresse IP est provisoirement suspendue!");
  }
  return false;
}

bool TTraitementRequeteRozozUva::SitePublie() {
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  return gestion && gestion->GetSitePublie();
}

bool TTraitementRequeteRozozUva::EspacePublie(webserver::TypeGenreEspace AGenre) {
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  return gestion && gestion->EspacePublie(AGenre);
}

bool TTraitementRequeteRozozUva::RelaisCASCrypte(TKxConnexionHttp& AClient, StringView AParametresCAS) {
  if (AParametresCAS.empty()) return false;
  auto* liste = BlackList(AClient);
  const auto parametres = ObtenirGestionParametresENT();
  return liste && parametres && liste->EstUneAdresseProxyCasAutorisee(AClient) && !parametres->GetDesactivationCryptageCAS();
}

String TTraitementRequeteRozozUva::CrypterPourRelaisCAS(StringView ACorps) {
  const auto parametres = ObtenirGestionParametresENT();
  if (!parametres) return String(ACorps);
  return core::TCryptageInternet::FluxCrypteStringUtf8(ACorps, core::MotDePasseCrypteVersChaine(parametres->GetMotDePasseCAS()));
}

bool TTraitementRequeteRozozUva::BlocConformeAuFormulaire(TKxConnexionHttp& AClient, StringView ASession,
                                                         StringView ANumeroOrdre) const {
  const TypeBlocSecurise bloc = LireBlocSecurise(AClient);
  if (!bloc.Present || !FContexte.Table || bloc.Session != LireNumeroSession(ASession)) return false;
  // The scripts send the same text twice: it reads as the same number.
  if (bloc.NumeroOrdre == ANumeroOrdre) return true;
  return FContexte.Table->LireNumeroOrdrePourLaSession(bloc.Session, bloc.NumeroOrdre) ==
         FContexte.Table->LireNumeroOrdrePourLaSession(bloc.Session, ANumeroOrdre);
}

// ---- function calls ----

bool TTraitementRequeteAppelFonction::Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  if (!TTraitementRequeteHttp::Verifier(AConnexion, AReponse) || !VerifierBlackList(AConnexion, AReponse)) return false;
  if (FContexte.ModeExclusif && FContexte.ModeExclusif()) {
    AReponse.Corps = ErreurRequete(E::HttpErreurRequete_ModeExclusif);
    return false;
  }
  // A slot in use is checked for the space it was opened in, not for what
  // the form now says.
  auto espace = static_cast<webserver::TypeGenreEspace>(
      std::min<uint64_t>(LireNumeroSession(AConnexion.GetArgument(u"espace")), 255));
  if (FContexte.Table)
    if (const auto ouverte = FContexte.Table->EspaceSessionOuverte(LireNumeroSession(AConnexion.GetArgument(u"session"))))
      espace = *ouverte;
  if (!SitePublie() || !EspacePublie(espace)) {
    AReponse.Corps = ErreurRequete(E::HttpErreurRequete_Publication);
    return false;
  }
  return true;
}

void TTraitementRequeteAppelFonction::ComposerReponse(TKxConnexionHttp& c, bool, TReponseHttp& AReponse) {
  auto* liste = BlackList(c);
  if (liste && FContexte.Table && liste->NecessaireEnregistrerEvenementSurDisque())
    liste->EnregistrementEvenementSurDisque(FContexte.Table->RenvoyerListeDesSessionsHTML());
  const String sessionTexte = c.GetArgument(u"session");
  const String cryptage = c.GetArgument(u"cryptage");
  const String parametre = c.GetArgument(u"parametre");
  const String ordre = c.GetArgument(u"numeroordrecommunication");
  const String fonction = c.GetArgument(u"nomdefonction");
  const String idSaisie = c.GetArgument(u"IDSaisie");
  const String parametresCAS = c.GetArgument(u"parametresCAS");
  const uint64_t session = LireNumeroSession(sessionTexte);
  const bool relais = RelaisCASCrypte(c, parametresCAS);
  // The line of the call received stands only when nothing replaces it: each
  // way out below ends by writing its own, so it is written only when an
  // exception comes first, not built on every call to be overwritten.
  String corps;
  try {
    if (!BlocConformeAuFormulaire(c, sessionTexte, ordre) || !FContexte.Table) {
      CompterOrdreRefuse(c);
      corps = ErreurRequete(E::HttpErreurRequete_PageExpiree_2);
      c.EcrireDansLogEvenements(PourJournal(session), ordre, NomErreurRequete(E::HttpErreurRequete_PageExpiree_2),
                                fonction);
    } else if (fonction == u"PageCommune") {
      corps = FContexte.PageCommune ? FContexte.PageCommune->RenvoyerPageCommune(parametre) : String();
      c.EcrireDansLogEvenements(FContexte.Table->RenvoyerNumeroDerniereSessionConsultePourLog(), u"0", u"", fonction);
    } else {
      TypeAppelFonction appel;
      appel.NumeroSession = session;
      appel.NomFonction = fonction;
      appel.Parametre = parametre;
      appel.Cryptage = cryptage;
      appel.IdSaisie = idSaisie;
      appel.IdentifiantCAS = parametresCAS;
      appel.AvecCAS = !parametresCAS.empty();
      // The space page's first call must name the space whose publication was checked.
      const uint64_t espace = LireNumeroSession(c.GetArgument(u"espace"));
      if (espace <= static_cast<uint64_t>(webserver::TypeGenreEspace::Espace_Etablissement))
        appel.EspaceFormulaire = static_cast<webserver::TypeGenreEspace>(espace);
      // A copy: the call rewrites its order number, the line of the call received keeps it.
      appel.NumeroOrdre = ordre;
      FContexte.Table->Execute(c, appel);
      c.EcrireDansLogEvenements(FContexte.Table->RenvoyerNumeroDerniereSessionConsultePourLog(), appel.NumeroOrdre,
                                NomErreurRequete(appel.Erreur), fonction);
      corps = std::move(appel.Reponse);
    }
  } catch (...) {
    c.EcrireDansLogEvenements(PourJournal(session), ordre, u"", fonction);
    throw;
  }
  AReponse.Corps = relais ? CrypterPourRelaisCAS(corps) : std::move(corps);
  if (FContexte.ReveillerSaisies) FContexte.ReveillerSaisies();
}

// ---- refused calls ----

void TTraitementRequeteErreurSurPost::ComposerReponse(TKxConnexionHttp& c, bool, TReponseHttp& AReponse) {
  CompterOrdreRefuse(c);
  const String corps = ErreurRequete(E::HttpErreurRequete_PageExpiree_2);
  c.EcrireDansLogEvenements(0, u"0", NomErreurRequete(E::HttpErreurRequete_PageExpiree_2), c.GetArgument(u"nomdefonction"));
  // Enciphered for the relay only when it is one: from any address the CAS
  // password would cipher a known text for whoever asks.
  AReponse.Corps = RelaisCASCrypte(c, c.GetArgument(u"parametresCAS")) ? CrypterPourRelaisCAS(corps) : corps;
}

// ---- uploads ----

void TTraitementRequeteUploadFichier::ComposerReponse(TKxConnexionHttp& c, bool, TReponseHttp& AReponse) {
  const String nomFichier = c.GetArgument(u"NomFichier");
  const String sessionTexte = c.GetArgument(u"NumeroDeSession");
  String ordre = c.GetArgument(u"NumeroOrdreCommunication");
  const String idFichier = c.GetArgument(u"IDFichier");
  const String idSaisie = c.GetArgument(u"IDSaisie");
  const String parametresCAS = c.GetArgument(u"parametresCAS");
  std::unique_ptr<core::TStream> fichier = c.GetArgumentFlux(u"fichier");
  auto* liste = BlackList(c);
  if (liste && !parametresCAS.empty() && liste->EstUneAdresseProxyCasAutorisee(c))
    if (const auto parametres = ObtenirGestionParametresENT())
      ordre = core::TCryptageInternet::FluxDecrypteString(ordre, core::MotDePasseCrypteVersChaine(parametres->GetMotDePasseCAS()));
  const uint64_t session = LireNumeroSession(sessionTexte);
  if (session == 0) return;
  if (!FContexte.Table || !BlocConformeAuFormulaire(c, sessionTexte, ordre)) {
    CompterOrdreRefuse(c);
    c.EcrireDansLogEvenements(PourJournal(session), ordre, NomErreurRequete(E::HttpErreurRequete_PageExpiree_2), u"Upload");
    AReponse.Corps = ErreurRequete(E::HttpErreurRequete_PageExpiree_2);
    return;
  }
  TypeAppelFonction appel;
  appel.NumeroSession = session;
  appel.NomFonction = u"VerificationCoheranceFichiers";
  appel.Parametre = nomFichier;
  appel.Cryptage = u"HEXA";
  appel.IdentifiantCAS = parametresCAS;
  appel.AvecCAS = !parametresCAS.empty();
  appel.NumeroOrdre = std::move(ordre);
  FContexte.Table->Execute(c, appel);
  const E erreur = appel.Erreur;
  c.EcrireDansLogEvenements(PourJournal(session), appel.NumeroOrdre, u"", u"Upload md5=" + core::TCryptageInternet::HashageMd5Stream(*fichier));
  if (fichier->GetSize() > kTailleMaxFichierUpload) fichier = std::make_unique<core::TMemoryStream>();
  // Only a call the session accepted attaches, under that session's identity.
  const core::Integer identite = FContexte.Table->IdentSessionDeNumero(session);
  if (erreur == E::HttpErreurRequete_Aucune && identite != 0 && FContexte.Attache)
    FContexte.Attache->AjouterStream(static_cast<core::Cardinal>(session), identite, idSaisie, idFichier, std::move(fichier));
  AReponse.Corps = std::move(appel.Reponse);
}

}  // namespace web::protocol
