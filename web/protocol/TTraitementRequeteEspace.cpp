#include "web/protocol/TTraitementRequeteEspace.h"

#include <charconv>
#include <map>

#include "core/Traduction.h"
#include "platform/ContexteProcessus.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "web/protocol/GenreEspace.h"
#include "web/protocol/ParametresENT.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/FichiersPublies.h"
#include "webserver/HttpNavigateur.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"

namespace web::protocol {

using core::String;
using core::StringView;
using webserver::TKxConnexionHttp;
using webserver::TReponseHttp;
using E = TypeGenreEspace;

namespace {

constexpr StringView kFinLigne = u"\r\n";

String Decimal(uint64_t AValeur) { return platform::U16(std::to_string(AValeur)); }

// A text inside a single-quoted script string that sits in an attribute:
// anything but letters, digits and a few inert signs goes as \uXXXX, so
// that neither the attribute nor the string can be closed from inside.
String EchapperChaineScript(StringView ATexte) {
  String r;
  for (char16_t c : ATexte) {
    const bool sur = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                     c == u' ' || c == u'.' || c == u',' || c == u'-' || c == u'_' || c == u':' || c == u'/' ||
                     c == u'=' || c == u'+' || c >= 0x80;
    if (sur && c != 0x2028 && c != 0x2029) {
      r.push_back(c);
      continue;
    }
    r += u"\\u";
    for (int d = 12; d >= 0; d -= 4) r.push_back(platform::ChiffreHexa(c >> d, true));
  }
  return r;
}

bool ActiverCAS() {
  const auto p = ObtenirGestionParametresENT();
  return p && p->GetActivationCAS();
}

webserver::TBlackListServeurHttp* ListeNoire(TKxConnexionHttp& AClient) {
  if (AClient.Serveur().FBlackList) return AClient.Serveur().FBlackList;
  return webserver::TVlqHttpBlackListServeurHttp::Instance();
}

bool EstProxyCASAutorise(TKxConnexionHttp& AClient) {
  auto* liste = ListeNoire(AClient);
  return liste && liste->EstUneAdresseProxyCasAutorisee(AClient);
}

bool LireBooleen(StringView ATexte) {
  return ATexte == u"1" || ATexte == u"true" || ATexte == u"True" || ATexte == u"TRUE";
}

core::Cardinal LireJeton(StringView ATexte) {
  const std::string t = platform::U8(ATexte);
  core::Cardinal n = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
  return erreur == std::errc() && fin == t.data() + t.size() ? n : 0;
}

bool Option(const std::function<bool()>& AOption) { return AOption && AOption(); }

// The page's dictionary texts, read once per language: each lookup folds its
// key through the collator, and that was a third of a page's cost.
struct TypeTextesPage {
  core::THandleModule Module = 0;
  bool Lu = false;
  // By the key literal's address: the same key from two places is read twice, harmlessly.
  std::map<const char16_t*, String> Textes;
};

const String& Texte(const char16_t* ACle) {
  static platform::EtatProcessus<TypeTextesPage> etat("webclient.TextesPageEspace");
  auto& t = *etat;
  core::TDictionnaire* d = core::TDictionnaire::Acceder();
  const core::THandleModule module = d->Module();
  core::TDictionnaire::Liberer();
  if (!t.Lu || module != t.Module) {
    t.Textes.clear();
    t.Module = module;
    t.Lu = true;
  }
  auto it = t.Textes.find(ACle);
  if (it == t.Textes.end()) it = t.Textes.emplace(ACle, core::Traduire(String(ACle))).first;
  return it->second;
}

}  // namespace

String ComposerPageEspace(const TypeContextePagesEspace& AContexte, TKxConnexionHttp& AClient, bool AEntreeENT,
                          core::Cardinal AJeton, TypeGenreEspace AGenreEspace, bool ARelaisCAS) {
  const bool mobile = EstEspaceMobile(AGenreEspace);
  const bool doctype = Option(AContexte.AvecDoctypeMobile);
  const bool xhtml = mobile || doctype;
  const StringView fermer = xhtml ? u" /" : u"";
  String p;
  p.reserve(2048);
  auto ligne = [&p](StringView ATexte) {
    p += ATexte;
    p += kFinLigne;
  };
  auto meta = [&](StringView AAttribut, StringView ANom, StringView AContenu) {
    for (StringView morceau : {StringView(u"  <meta "), AAttribut, StringView(u"=\""), ANom,
                               StringView(u"\" content=\""), AContenu, StringView(u"\""), fermer, StringView(u">")})
      p += morceau;
    p += kFinLigne;
  };

  if (xhtml)
    ligne(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
          u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
  else
    ligne(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  if (mobile) {
    ligne(u"<html lang=\"fr\"");
    ligne(u" xmlns=\"http://www.w3.org/1999/xhtml\">");
  } else {
    ligne(u"<html lang=\"fr\">");
  }
  ligne(u" <head>");
  const String etablissement = webserver::HtmlEchappe(AContexte.NomEtablissement ? AContexte.NomEtablissement() : String());
  ligne(u"  <title>" + Remplacer(Texte(u"VlqHttpDonnees.MetaTitre"), u"%etablissement", etablissement) +
        u"</title>");
  meta(u"http-equiv", u"Content-Type", u"text/html; charset=UTF-8");
  meta(u"http-equiv", u"expires", u"0");
  meta(u"http-equiv", u"pragma", u"no-cache");
  meta(u"http-equiv", u"cache-control", u"no-cache");
  meta(u"name", u"description", Texte(u"VlqHttpDonnees.MetaDescription"));
  meta(u"name", u"keywords", Texte(u"VlqHttpDonnees.MetaKeywords"));
  meta(u"name", u"robots", u"index");
  if (mobile) meta(u"name", u"viewport", u"initial-scale=1.0, maximum-scale=1.0, width=device-width");
  ligne(u"  <link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"images/favicon.ico\"" + String(fermer) + u">");
  p += webserver::_THttpDeclarationsFichiersEspaces::ComposeCssEtScriptDEspace(
      AClient.Serveur(), AGenreEspace, Texte(u"VlqHttp.DetailMessageAttente.VeuillezPatienter"),
      Texte(u"VlqHttp.DetailMessageAttente.ChargementSources"),
      Texte(u"VlqHttp.DetailMessageAttente.Parametres"));
  ligne(u"  <script type=\"text/javascript\">");
  ligne(String(u"   var GAvecDoctype=") + (doctype ? u"1" : u"0") + u";");
  ligne(u"   function afficherErreur (aMessage) { alert (aMessage); }");
  ligne(u"   function controlerErreur () { try {Start} catch (e) { afficherErreur (\"Erreur sur le chargement de la page\"); } }");
  if (AGenreEspace == E::Espace_Commun)
    ligne(u"   function ControlerDelimiteurFinUrl(AGenreEspace, AENT) { var lUrl = window.location.href; "
          u"Start (AGenreEspace, AENT); }");
  ligne(u" </script>");
  ligne(u" </head>");

  const String version = AContexte.Version ? AContexte.Version() : String();
  if (AGenreEspace != E::Espace_Commun) {
    // The token's text only for an allowed CAS relay, and only while valid.
    String texteJeton;
    if (AJeton != 0 && EstProxyCASAutorise(AClient) && AContexte.TexteDuJeton) texteJeton = AContexte.TexteDuJeton(AJeton);
    ligne(u" <body class=\"Scroll PageConnexion\" onunload=\"surDechargement ()\" onload=\"controlerErreur (); Start (" +
          Decimal(static_cast<uint64_t>(AGenreEspace)) + u"," + (AEntreeENT ? u"true" : u"false") + u", " +
          (ARelaisCAS ? u"true" : u"false") + u",0," + Decimal(AJeton) + u",'" + EchapperChaineScript(texteJeton) +
          u"')\">");
    ligne(u"  <noscript><div style=\"position:absolute; top:100px;\" class=\"Texte12 Gras Espace\">" +
          Texte(u"VlqHttpDonnees.JavascriptNonActive") + u"</div></noscript>");
    ligne(u"  <div id=\"impression\" style=\"position:absolute; z-index:1100;\"></div>");
    const core::Cardinal debug = AContexte.FenetreDebug ? AContexte.FenetreDebug() : 0;
    if (debug == 1 || debug == 2) ligne(u"  <div id=\"fenetre_Debug\" style=\"position:absolute; z-index:1100;\"></div>");
    ligne(u"  <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display:none;\">"
          u"<table class=\"Table\"><tr><td></td></tr></table></div>");
    ligne(u"  <div id=\"xiti\" style=\"position:absolute; left:0px; top:0px; width:1px; height:1px;\"></div>");
    ligne(u"  <div id=\"div\" class=\"NePasImprimer\" style=\"height:100%;\"></div>");
    if (Option(AContexte.Debug)) ligne(u"  <div id=\"debug\" class=\"Debug\" style=\"display:none;\"></div>");
    ligne(u"  <a style=\"display:none;\" target=\"_blank\" href=\"" + Texte(u"VlqHttpDonnees.LienSiteQuorvel") +
          u"\">" + Remplacer(Texte(u"VlqHttpDonnees.TitrePourLien"), u"%version", version) + u"</a>");
  } else {
    ligne(String(u" <body class=\"Scroll PageAccueil\" onload=\"ControlerDelimiteurFinUrl (0, false, ") +
          (AEntreeENT ? u"true" : u"false") + u")\">");
    ligne(u"  <noscript><div style=\"position:relative; top:100px;\"><div>" +
          Texte(u"VlqHttpDonnees.JavascriptNonActive") + u"</div></div></noscript>");
    ligne(u"  <div id=\"div\" style=\"height:100%;\"></div>");
    ligne(u"  <a style=\"display:none;\" href=\"" + webserver::HtmlEchappe(AContexte.SiteEditeur) + u"\">Quorvel</a>");
  }
  ligne(u" </body>");
  ligne(u"</html>");
  return p;
}

// ---- space pages

TTraitementRequeteEspace::TTraitementRequeteEspace(TypeContextePagesEspace AContexte, TypeGenreEspace AGenreEspace,
                                                   core::Integer AIndice, String AParametre)
    : TTraitementRequeteRozozUva(AContexte.Client),
      FPages(std::move(AContexte)),
      FGenreEspace(AGenreEspace),
      FIndice(AIndice),
      FParametre(std::move(AParametre)) {}

bool TTraitementRequeteEspace::Verifier(TKxConnexionHttp& c, TReponseHttp& r) {
  // A space page is only read: other methods are refused, not served the page.
  return webserver::VerifierMethodeGetOuHead(c, r) && TTraitementRequeteHttp::Verifier(c, r) &&
         VerifierBlackList(c, r) && VerifierArretUrgence(c, r) && VerifierModeExclusif(c, r) &&
         VerifierPublication(c, r) && VerifierNavigateur(c, r) && VerifierAccesENT(c, r);
}

void TTraitementRequeteEspace::PageMessage(TReponseHttp& AReponse, const char16_t* ACle) {
  const String cle(ACle);
  ComposerPageMessage(AReponse, core::Traduire(cle + u".Titre"), core::Traduire(cle + u".Message"));
}

bool TTraitementRequeteEspace::VerifierArretUrgence(TKxConnexionHttp&, TReponseHttp& AReponse) {
  if (!Option(FPages.ArretUrgence)) return true;
  PageMessage(AReponse, u"VlqHttp.Erreur.FichiersModifies");
  return false;
}

bool TTraitementRequeteEspace::VerifierModeExclusif(TKxConnexionHttp&, TReponseHttp& AReponse) {
  if (!Option(FContexte.ModeExclusif)) return true;
  PageMessage(AReponse, u"VlqHttp.Erreur.ModeExclusif");
  return false;
}

bool TTraitementRequeteEspace::VerifierPublication(TKxConnexionHttp&, TReponseHttp& AReponse) {
  if (SitePublie() && EspacePublie(FGenreEspace)) return true;
  PageMessage(AReponse, u"VlqHttp.Erreur.NonPublie");
  return false;
}

bool TTraitementRequeteEspace::VerifierNavigateur(TKxConnexionHttp& AClient, TReponseHttp& AReponse) {
  if (!Option(FPages.ControleNavigateur)) return true;
  const core::Integer espace = EstEspaceMobile(FGenreEspace) ? 9 : 0;
  if (webserver::_THttpNavigateur::GetNiveauCompatibilite(AClient.UserAgent(), espace) !=
          webserver::TypeNiveauCompatibilite::Incompatible ||
      AClient.GetArgument(u"FD") == u"1")
    return true;
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  AReponse.Corps = THttpNavigateur::ComposeNavigateursCompatibles(FPages, AClient.UserAgent(), FGenreEspace, AClient.FPath);
  AClient.EcrireDansLogEvenements(0, u"0", u"", u"Navigateur incompatible");
  return false;
}

bool TTraitementRequeteEspace::VerifierAccesENT(TKxConnexionHttp& AClient, TReponseHttp& AReponse) {
  const auto parametres = ObtenirGestionParametresENT();
  if (!parametres || !parametres->GetActivationCAS() || parametres->GetAutorisesAccesDirectAuxEspaces()) return true;
  if (EstProxyCASAutorise(AClient) && !AClient.GetArgument(u"jeton").empty()) return true;
  PageMessage(AReponse, u"VlqHttp.Erreur.NonPublie");
  return false;
}

void TTraitementRequeteEspace::ComposerPageMessage(TReponseHttp& AReponse, StringView ATitre, StringView AMessage) {
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  AReponse.Corps =
      u"<html><head><style type=\"text/css\">"
      u".titre {font-family: Verdana, Arial; font-size: 14px; font-weight: bold; text-transform: none; padding: 3px;}"
      u" .message {font-family: Verdana, Arial; font-size: 12px; text-transform: none; padding: 3px;}"
      u"</style></head><body bgcolor=\"white\" leftmargin=\"5\" topmargin=\"5\" marginwidth=\"5\" marginheight=\"5\">"
      u"<table><tr><td class=\"titre\">" +
      String(ATitre) + u"</td></tr><tr><td class=\"message\"><BR>" + String(AMessage) +
      u"</td></tr></table></body></html>";
}

void TTraitementRequeteEspace::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  const bool relais = LireBooleen(AClient.GetArgument(u"mode_CAS")) && ActiverCAS() && EstProxyCASAutorise(AClient);
  const core::Cardinal jeton = LireJeton(AClient.GetArgument(u"jeton"));
  AReponse.NonCachableEtendu();
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  AReponse.Corps = ComposerPageEspace(FPages, AClient, false, jeton, FGenreEspace, relais);
}

// ---- home page

TTraitementRequetePageCommune::TTraitementRequetePageCommune(TypeContextePagesEspace AContexte)
    : TTraitementRequeteEspace(std::move(AContexte), E::Espace_Commun, 0, u"") {}

void TTraitementRequetePageCommune::ComposerReponse(TKxConnexionHttp& AClient, bool AParametre, TReponseHttp& AReponse) {
  core::Integer publies = 0;
  E seul = E::Espace_Commun;
  for (core::Integer rang = 1; rang <= NombreEspaces(); ++rang)
    if (EspacePublie(EspaceDeRang(rang))) {
      ++publies;
      seul = EspaceDeRang(rang);
    }
  if (publies == 0) {
    PageMessage(AReponse, u"VlqHttp.Erreur.NonPublie");
    return;
  }
  if (publies == 1) {
    AReponse.NonCachableEtendu();
    AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
    AReponse.Corps = String(u"<html>\r\n<body onload=\"window.location += '") + PageDEspace(seul) +
                     u"'\">\r\n </body>\r\n</html>\r\n";
    return;
  }
  TTraitementRequeteEspace::ComposerReponse(AClient, AParametre, AReponse);
}

// ---- telephone frame, upload form, incompatible browsers

void TTraitementRequetePageMobile::ComposerReponse(TKxConnexionHttp&, bool, TReponseHttp& AReponse) {
  const String page = u"mobile." + PageDEspace(FGenreEspace);
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  AReponse.Corps =
      u"<html><body style=\"margin:5px;\" onload=\"ActualiserUrl ();\">"
      u"<div style=\"position:relative; left:40px; background-image:url(images/TelephonePortable.png);"
      u" background-repeat:no-repeat; width:280px; height:489px; padding-top:44px; padding-left:29px;\">"
      u"<iframe src=\"" +
      page +
      u"\" style=\"border:none;\" width=\"217\" height=\"346\" scrolling=\"auto\" frameborder=\"0\""
      u" name=\"EcranPortable\"></iframe></div>"
      u"<div style=\"font-family:Verdana; font-size:10px; font-weight:bold; border:1px solid #C3BA67; padding:5px;\">"
      u"Pour accéder à l'Espace Mobile à partir de votre téléphone,<br>"
      u"saississez l'adresse suivante dans son navigateur :<p><a id=\"url\" href=\"" +
      page +
      u"\"></a></div>"
      u"<script type=\"text/javascript\">function ActualiserUrl () { var l = document.getElementById ('url');"
      u" l.innerHTML = l.href; }</script></body></html>";
}

void TTraitementRequetePageMicrosoft::ComposerReponse(TKxConnexionHttp&, bool, TReponseHttp& AReponse) {
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  AReponse.Corps =
      u"<form id=\"000\" target=\"iframe_upload_fichier_111\" action=\"uploadfichier\" method=\"post\""
      u" enctype=\"multipart/form-data\">"
      u"<iframe id=\"iframe_upload_fichier_222\" name=\"iframe_upload_fichier_333\" style=\"display:none;\""
      u" onload=\"toto.SurEvenementOnLoad(111);\"></iframe>"
      u"<input type=\"file\" id=\"fichier111\" name=\"fichier\" size=\"45\" value=\"fichier\""
      u" onChange=\"OnChange (VariableOnChange);\">"
      u"<input type=\"submit\" name=\"ok\" value=\"Connexion\" alt=\"Envoyer\" class=\"form-button\">"
      u"<input type=\"hidden\" id=\"000111\" name=\"NumeroDeSession\">"
      u"<input type=\"hidden\" id=\"333111\" name=\"NumeroOrdreCommunication\">"
      u"</form>";
}

void TTraitementRequeteNavigateurIncompatible::ComposerReponse(TKxConnexionHttp& AClient, bool, TReponseHttp& AReponse) {
  AReponse.TypeMime = webserver::TTypesMIME::C_TextHtml();
  AReponse.Corps = THttpNavigateur::ComposeNavigateursCompatibles(FPages, AClient.UserAgent(), E::Espace_Commun, u"");
}

// ---- routes

void LierPagesEspace(webserver::TAiguilleurHttp& A, const TypeContextePagesEspace& C) {
  using webserver::TypeGenreRequeteHttp;
  const auto get = TypeGenreRequeteHttp::GRH_Get;
  A.Lier(get, u"/", std::make_shared<TTraitementRequetePageCommune>(C));
  struct Page {
    const char16_t* Url;
    E Genre;
    const char16_t* Parametre;
  };
  static constexpr Page kPages[] = {
      {u"/professeur.html", E::Espace_Professeur, u"PublierProfesseur"},
      {u"/parent.html", E::Espace_Parent, u"PublierParent"},
      {u"/eleve.html", E::Espace_Eleve, u"PublierEleve"},
      {u"/entreprise.html", E::Espace_Entreprise, u"PublierEntreprise"},
      {u"/academie.html", E::Espace_Academie, u"PublierAcademie"},
      {u"/viescolaire.html", E::Espace_Etablissement, u"PublierEtablissement"},
      {u"/mobile.eleve.html", E::Mobile_Eleve, u"PublierMobileEleve"},
      {u"/mobile.parent.html", E::Mobile_Parent, u"PublierMobileParent"},
      {u"/mobile.professeur.html", E::Mobile_Professeur, u"PublierMobileProfesseur"},
  };
  core::Integer indice = 0;
  for (const auto& p : kPages)
    A.Lier(get, p.Url, std::make_shared<TTraitementRequeteEspace>(C, p.Genre, ++indice, p.Parametre));
  A.Lier(get, u"/testmobileeleve.html", std::make_shared<TTraitementRequetePageMobile>(C.Client, E::Espace_Eleve));
  A.Lier(get, u"/testmobileparent.html", std::make_shared<TTraitementRequetePageMobile>(C.Client, E::Espace_Parent));
  A.Lier(get, u"/testmobileprofesseur.html", std::make_shared<TTraitementRequetePageMobile>(C.Client, E::Espace_Professeur));
  A.Lier(get, u"/navigateurnoncompatible.html", std::make_shared<TTraitementRequeteNavigateurIncompatible>(C));
  A.Lier(get, u"/pagemicrosoft", std::make_shared<TTraitementRequetePageMicrosoft>(C.Client));
}

}  // namespace web::protocol
