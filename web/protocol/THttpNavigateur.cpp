#include "web/protocol/THttpNavigateur.h"

#include "core/Traduction.h"
#include "web/protocol/GenreEspace.h"
#include "webserver/HttpNavigateur.h"

namespace web::protocol {

using core::String;
using core::StringView;
using webserver::_THttpNavigateur;
using N = webserver::TypeGenreNomNavigateur;
using S = webserver::TypeGenreNomSysteme;
using webserver::TypeNiveauCompatibilite;

namespace {

struct Rangee {
  core::Integer Espace;
  S Systeme;
  N Navigateur;
  const char16_t* Version;
  bool Afficher;
  bool AvecLien;
  const char16_t* Commentaire;
};

constexpr Rangee kNavigateurs[] = {
    {0, S::Windows, N::Explorer, u"6", true, true, u""},
    {0, S::Windows, N::Firefox, u"2", true, true, u""},
    {0, S::Windows, N::Chrome, u"1", true, true, u""},
    {0, S::Windows, N::Safari, u"3.2", true, false, u""},
    {0, S::Mac, N::Firefox, u"2", true, true, u""},
    {0, S::Mac, N::Camino, u"1.5", true, true, u"à partir de Mac OS 10.2"},
    {0, S::Mac, N::Safari, u"3.2", true, true, u""},
    {0, S::Mac, N::Chrome, u"5", true, true, u""},
    {0, S::Linux, N::Firefox, u"2", true, true, u""},
    {0, S::Linux, N::Iceweasel, u"2", false, false, u""},
    {0, S::Linux, N::Chrome, u"5", true, true, u""},
    {0, S::Android, N::Safari, u"3.1", true, false, u""},
    {9, S::Windows, N::Explorer, u"6", true, true, u""},
    {9, S::Windows, N::Firefox, u"2", true, true, u""},
    {9, S::Windows, N::Chrome, u"1", true, true, u""},
    {9, S::Windows, N::Safari, u"3.2", true, false, u""},
    {9, S::Windows, N::Opera, u"9.51", true, true, u""},
    {9, S::Mac, N::Safari, u"3.1", true, true, u""},
    {9, S::Android, N::Safari, u"3.1", true, false, u""},
};

const String& Lien(const TypeLiensNavigateurs& L, N ANavigateur) {
  static const String vide;
  switch (ANavigateur) {
    case N::Explorer: return L.Explorer;
    case N::Firefox: return L.Firefox;
    case N::Chrome: return L.Chrome;
    case N::Safari: return L.Safari;
    case N::Camino: return L.Camino;
    case N::Opera: return L.Opera;
    default: return vide;
  }
}


}  // namespace

String Remplacer(String ATexte, StringView AMotif, StringView AValeur) {
  if (AMotif.empty()) return ATexte;
  for (size_t p = ATexte.find(AMotif); p != String::npos; p = ATexte.find(AMotif, p + AValeur.size()))
    ATexte.replace(p, AMotif.size(), AValeur);
  return ATexte;
}

void THttpNavigateur::InitialisationNavigateurCompatibilite(const TypeLiensNavigateurs& ALiens) {
  _THttpNavigateur::ViderNavigateursCompatibilite();
  for (const auto& r : kNavigateurs)
    _THttpNavigateur::AjouterNavigateurCompatibilite(r.Espace, r.Systeme, r.Afficher, r.Commentaire,
                                                     r.AvecLien ? StringView(Lien(ALiens, r.Navigateur)) : StringView(),
                                                     r.Version, TypeNiveauCompatibilite::Compatible, r.Navigateur);
}

String THttpNavigateur::ComposeNavigateursCompatibles(const TypeContextePagesEspace& AContexte, StringView AUserAgent,
                                                      TypeGenreEspace AGenreEspace, StringView APath) {
  using E = TypeGenreEspace;
  const bool mobile = EstEspaceMobile(AGenreEspace);
  const E bureau = EspaceNonMobile(AGenreEspace);
  String fond = u"white", texte = u"black";
  if (bureau != E::Espace_Commun && AContexte.CouleursEspace) {
    auto [f, t] = AContexte.CouleursEspace(bureau);
    if (!f.empty()) fond = webserver::HtmlEchappe(f);
    if (!t.empty()) texte = webserver::HtmlEchappe(t);
  }
  const String titre = LibelleEspace(AGenreEspace, true);
  const String etablissement =
      webserver::HtmlEchappe(AContexte.NomEtablissement ? AContexte.NomEtablissement() : String());
  const auto ua = _THttpNavigateur::GetUserAgent(AUserAgent);
  const String liste = _THttpNavigateur::ComposeLigneNavigateurCompatible(
      static_cast<core::Integer>(AGenreEspace), ua.NomSysteme, _THttpNavigateur::NomSysteme(ua.NomSysteme),
      TypeNiveauCompatibilite::Compatible);

  String p;
  p += u"<html><head><title>" + Remplacer(core::Traduire(u"VlqHttpDonnees.MetaTitre"), u"%etablissement", etablissement) +
       u"</title>";
  p += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">";
  p += u"<meta name=\"description\" content=\"" + core::Traduire(u"VlqHttpDonnees.MetaDescription") + u"\">";
  p += u"<meta name=\"keywords\" content=\"" + core::Traduire(u"VlqHttpDonnees.MetaKeywords") + u"\">";
  if (mobile) p += u"<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, width=device-width\">";
  p += u"<style type=\"text/css\">body, td {font-family: Verdana, Arial;} a {color: black;}"
       u" .Texte20 {font-size: 20px; color: " + texte + u";} .Texte13 {font-size: 13px; color: " + texte +
       u";} .Texte12 {font-size: 12px; color: " + texte + u";} .Gras {font-weight: bold;}</style></head>";
  p += u"<body bgcolor=\"white\"><table width=\"100%\" height=\"100%\">";
  if (!mobile)
    p += u"<tr><td class=\"Texte20 Gras\">" + titre + u"</td><td class=\"Texte20 Gras\" align=\"right\">" + etablissement +
         u"</td></tr><tr><td colspan=\"2\" class=\"Texte13\">" + core::Traduire(u"VlqHttpDonnees.PageDescription") +
         u"</td></tr>";
  p += u"<tr><td colspan=\"2\" class=\"Texte12\" style=\"background-color: " + fond + u";\">";
  if (!liste.empty())
    p += u"Votre navigateur est incompatible avec ce site,<br>utilisez un des navigateurs de la liste ci-dessous :" + liste;
  else
    p += u"Votre navigateur est incompatible avec ce site.";
  if (!mobile && AGenreEspace <= E::Espace_Eleve && !APath.empty() && APath != u"/" &&
      _THttpNavigateur::GetNiveauCompatibilite(AUserAgent, 9) != TypeNiveauCompatibilite::Incompatible &&
      TTraitementRequeteRozozUva::EspacePublie(EspaceMobileCorrespondant(AGenreEspace)))
    p += u"<p>Votre navigateur est compatible avec <a href=\"" +
         webserver::HtmlEchappe(Remplacer(String(APath), u"/", u"/mobile.")) + u"\">le site mobile</a>.</p>";
  if (TTraitementRequeteRozozUva::EspacePublie(AGenreEspace)) {
    const String page = AGenreEspace == E::Espace_Commun ? String(u"./") : PageDEspace(bureau);
    const String mobilePage = mobile ? u"mobile." + page : page;
    p += u"<p>Accéder tout de même à&nbsp;<a href=\"" + mobilePage + u"?FD=1\">" +
         (AGenreEspace == E::Espace_Commun ? String(u"la page d'accueil") : u"l'" + titre) + u"</a></p>";
  }
  p += u"</td></tr>";
  if (!mobile) {
    const String version = AContexte.Version ? AContexte.Version() : String();
    p += u"<tr><td colspan=\"2\"><a href=\"" + core::Traduire(u"VlqHttpDonnees.LienSiteQuorvel") + u"\" target=\"_blank\">" +
         Remplacer(core::Traduire(u"VlqHttpDonnees.TitrePourLien"), u"%version", version) + u"</a></td></tr>";
  }
  p += u"</table></body></html>";
  return p;
}

}  // namespace web::protocol
