#include "web/session/GestionnaireInstallGadgets.h"

#include <string>

#include "core/BoiteMessage.h"
#include "core/Traduction.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "platform/Zip.h"
#include "web/session/RessourcesGadgets.h"
#include "web/protocol/CryptageParametres.h"

namespace web::session {

namespace {

using core::String;
using core::StringView;
using platform::NoeudXml;

String Texte(NoeudXml APere, StringView AEnfant) { return APere.Enfant(AEnfant).Texte(); }

// The author element as both manifests write it.
void LireAuteur(NoeudXml AAuteur, TObjetAuthorManifeste& A) {
  A.FName = AAuteur.AttributOu(u"name", u"");
  const NoeudXml info = AAuteur.Enfant(u"info");
  A.FInfoURL = info.AttributOu(u"url", u"");
  A.FInfoText = info.AttributOu(u"text", u"");
  A.FLogo = AAuteur.Enfant(u"logo").AttributOu(u"src", u"");
}

TObjetManifeste LireManifesteParDefaut(NoeudXml ARacine) {
  TObjetManifeste m;
  m.FName = Texte(ARacine, u"name");
  m.FNamespace = Texte(ARacine, u"namespace");
  m.FVersion = Texte(ARacine, u"version");
  LireAuteur(ARacine.Enfant(u"author"), m.FAuthor);
  m.FCopyright = Texte(ARacine, u"copyright");
  m.FDescription = Texte(ARacine, u"description");
  m.FIcon = ARacine.Enfant(u"icon").AttributOu(u"src", u"");
  return m;
}

// A template's "Manifeste": what it holds overrides the default.
void SurchargerManifeste(NoeudXml AManifeste, TObjetManifeste& M) {
  for (const NoeudXml e : AManifeste.Enfants()) {
    const String nom = e.Nom();
    if (nom == u"name") M.FName = e.Texte();
    else if (nom == u"version") M.FVersion = e.Texte();
    else if (nom == u"description") M.FDescription = e.Texte();
    else if (nom == u"icon") M.FIcon = e.AttributOu(u"src", u"");
    else if (nom == u"PageHtmlPrincipale") M.FPageHTMLPrincipale = e.Texte();
    else if (nom == u"author") LireAuteur(e, M.FAuthor);
  }
}

void AjouterImport(std::vector<TObjetImport>& AImports, const String& ASource, const String& ADestination) {
  for (const TObjetImport& i : AImports)
    if (i.FSource == ASource && i.FDestination == ADestination) return;
  if (AImports.size() >= TGestionnaireInstallGadgets::kMaxImports)
    throw EInstallGadget("a gadget template imports more than 100 files");
  AImports.push_back({ADestination, ASource});
}

bool FinitPar(StringView ATexte, StringView AFin) {
  return ATexte.size() >= AFin.size() && ATexte.substr(ATexte.size() - AFin.size()) == AFin;
}

NoeudXml CreerScript(NoeudXml AHead, StringView ASource) {
  NoeudXml s = AHead.AjouterEnfant(u"script");
  s.FixerAttribut(u"src", ASource);
  s.FixerAttribut(u"language", u"Javascript");
  s.FixerTexte(u"");  // written with its end tag
  return s;
}

std::vector<uint8_t> Octets(std::string_view A) { return {A.begin(), A.end()}; }

TypeGenreEspace EspaceDuMot(StringView AMot) {
  using E = TypeGenreEspace;
  if (AMot == u"Professeur") return E::Espace_Professeur;
  if (AMot == u"Parent") return E::Espace_Parent;
  if (AMot == u"Eleve") return E::Espace_Eleve;
  if (AMot == u"Entreprise") return E::Espace_Entreprise;
  if (AMot == u"Academie") return E::Espace_Academie;
  return E::Espace_Commun;
}

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// ---- manifest, pages and script

NoeudXml TXmlDonneesGadgets::CreerManifeste_Auteur(NoeudXml APere, StringView ANom, StringView AInfoURL,
                                                   StringView AInfoText, StringView ALogo) {
  NoeudXml auteur = APere.AjouterEnfant(u"author");
  auteur.FixerAttribut(u"name", ANom);
  NoeudXml info = auteur.AjouterEnfant(u"info");
  info.FixerAttribut(u"url", AInfoURL);
  info.FixerAttribut(u"text", AInfoText);
  auteur.AjouterEnfant(u"logo").FixerAttribut(u"src", ALogo);
  return auteur;
}

NoeudXml TXmlDonneesGadgets::CreerManifeste_Icon(NoeudXml APere, StringView ASrc) {
  NoeudXml icones = APere.AjouterEnfant(u"icons");
  icones.AjouterEnfant(u"icon").FixerAttribut(u"src", ASrc);
  return icones;
}

NoeudXml TXmlDonneesGadgets::CreerManifeste_Host(NoeudXml APere, StringView ASrc) {
  NoeudXml hotes = APere.AjouterEnfant(u"hosts");
  NoeudXml hote = hotes.AjouterEnfant(u"host");
  hote.FixerAttribut(u"name", u"sidebar");
  NoeudXml base = hote.AjouterEnfant(u"base");
  base.FixerAttribut(u"type", u"HTML");
  base.FixerAttribut(u"apiVersion", u"1.0.0");
  base.FixerAttribut(u"src", ASrc);
  hote.AjouterEnfant(u"permissions").FixerTexte(u"Full");
  hote.AjouterEnfant(u"platform").FixerAttribut(u"minPlatformVersion", u"0.3");
  return hotes;
}

std::string EnAsciiAvecReferences(std::string_view AUtf8) {
  std::string r;
  r.reserve(AUtf8.size());
  char16_t haut = 0;  // surrogate halves are joined back into one reference
  for (const char16_t c : platform::U16(AUtf8)) {
    if (c < 0x80) {
      r.push_back(static_cast<char>(c));
    } else if (c >= 0xD800 && c < 0xDC00) {
      haut = c;
    } else {
      uint32_t point = c;
      if (c >= 0xDC00 && c < 0xE000 && haut) point = 0x10000 + ((haut - 0xD800u) << 10) + (c - 0xDC00u);
      haut = 0;
      r += "&#" + std::to_string(point) + ";";
    }
  }
  return r;
}

std::string TObjetParametresInstallGadget::GenererFichierManifeste(StringView ANomUtilisateur,
                                                                   StringView AVersionCourte) const {
  platform::DocumentXml d;
  NoeudXml racine = d.CreerRacine(u"gadget");
  racine.AjouterEnfant(u"name").FixerTexte(FManifeste.FName + u" de " + String(ANomUtilisateur));
  racine.AjouterEnfant(u"namespace").FixerTexte(FManifeste.FNamespace);
  racine.AjouterEnfant(u"version").FixerTexte(FManifeste.FVersion);
  TXmlDonneesGadgets::CreerManifeste_Auteur(racine, FManifeste.FAuthor.FName, FManifeste.FAuthor.FInfoURL,
                                            FManifeste.FAuthor.FInfoText, FManifeste.FAuthor.FLogo);
  racine.AjouterEnfant(u"copyright").FixerTexte(u"\u00A9 " + String(AVersionCourte));
  racine.AjouterEnfant(u"description").FixerTexte(FManifeste.FDescription);
  TXmlDonneesGadgets::CreerManifeste_Icon(racine, FManifeste.FIcon);
  TXmlDonneesGadgets::CreerManifeste_Host(racine, FManifeste.FPageHTMLPrincipale);
  std::string xml = d.EnTexteUtf8(false, true);
  static constexpr std::string_view kUtf8 = "encoding=\"UTF-8\"";
  if (const size_t p = xml.find(kUtf8); p != std::string::npos) xml.replace(p, kUtf8.size(), "encoding=\"us-ascii\"");
  return EnAsciiAvecReferences(xml);
}

std::string TObjetParametresInstallGadget::GenererPageHTML(size_t APage) const {
  const TObjetPageHTML& page = HTML.at(APage);
  platform::DocumentXml d;
  NoeudXml html = d.CreerRacine(u"html");
  NoeudXml head = html.AjouterEnfant(u"head");
  NoeudXml meta = head.AjouterEnfant(u"meta");
  meta.FixerAttribut(u"http-equiv", u"Content-Type");
  meta.FixerAttribut(u"content", u"text/html; charset=UTF-8");
  head.AjouterEnfant(u"title").FixerTexte(page.FTitre);
  CreerScript(head, u"js/ParametresSysteme.js");
  for (const String& destination : page.Import) {
    if (FinitPar(destination, u".js")) {
      CreerScript(head, destination);
    } else if (FinitPar(destination, u".css")) {
      NoeudXml lien = head.AjouterEnfant(u"link");
      lien.FixerAttribut(u"href", destination);
      lien.FixerAttribut(u"rel", u"stylesheet");
      lien.FixerAttribut(u"type", u"text/css");
    }
  }
  NoeudXml body = html.AjouterEnfant(u"body");
  if (!page.FMethodeDemarrage.empty()) body.FixerAttribut(u"onload", page.FMethodeDemarrage + u"()");
  if (!page.FClasseStyle.empty()) body.FixerAttribut(u"class", page.FClasseStyle);
  return html.EnTexteUtf8(true);
}

String EchapperChaineJavaScript(StringView ATexte) {
  String r;
  r.reserve(ATexte.size());
  for (const char16_t c : ATexte) {
    switch (c) {
      case u'\\': r += u"\\\\"; break;
      case u'\'': r += u"\\'"; break;
      case u'"': r += u"\\\""; break;
      case u'\n': r += u"\\n"; break;
      case u'\r': r += u"\\r"; break;
      case u'\t': r += u"\\t"; break;
      default:
        // Controls, markup brackets and the two line separators as \uXXXX.
        if (c < 0x20 || c == u'<' || c == u'>' || c == u'&' || c == 0x2028 || c == 0x2029 || c == 0x7F) {
          r += u"\\u";
          for (int s = 12; s >= 0; s -= 4) r.push_back(platform::ChiffreHexa(c >> s, true));
        } else {
          r.push_back(c);
        }
    }
  }
  return r;
}

bool HoteGadgetValide(StringView AHote) {
  if (AHote.empty() || AHote.size() > 261) return false;
  StringView nom = AHote;
  StringView port;
  if (nom.front() == u'[') {
    const size_t fin = nom.find(u']');
    if (fin == StringView::npos || fin < 3) return false;
    for (const char16_t c : nom.substr(1, fin - 1))
      if (!(EstChiffre(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u':' || c == u'.'))
        return false;
    const StringView reste = nom.substr(fin + 1);
    if (!reste.empty()) {
      if (reste.front() != u':') return false;
      port = reste.substr(1);
      if (port.empty()) return false;
    }
  } else {
    if (const size_t p = nom.find(u':'); p != StringView::npos) {
      port = nom.substr(p + 1);
      nom = nom.substr(0, p);
      if (port.empty()) return false;
    }
    if (nom.empty() || nom.size() > 253) return false;
    size_t longueurEtiquette = 0;
    for (size_t i = 0; i < nom.size(); ++i) {
      const char16_t c = nom[i];
      if (c == u'.') {
        if (longueurEtiquette == 0) return false;
        longueurEtiquette = 0;
        continue;
      }
      const bool lettre = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
      if (!(lettre || EstChiffre(c) || (c == u'-' && longueurEtiquette > 0 && i + 1 < nom.size() && nom[i + 1] != u'.')))
        return false;
      if (++longueurEtiquette > 63) return false;
    }
    if (longueurEtiquette == 0) return false;
  }
  if (!port.empty()) {
    if (port.size() > 5) return false;
    uint32_t n = 0;
    for (const char16_t c : port) {
      if (!EstChiffre(c)) return false;
      n = n * 10 + (c - u'0');
    }
    if (n == 0 || n > 65535) return false;
  }
  return true;
}

std::string GenererParametresSysteme(const TypeParametresSystemeGadget& P, StringView ACleGadget,
                                     StringView AVersionCourte) {
  const auto code = [&](uint64_t ANombre) {
    return EchapperChaineJavaScript(web::protocol::CrypterParametreGadget(platform::U16(std::to_string(ANombre)), ACleGadget));
  };
  const auto nombre = [](core::Integer A) { return static_cast<uint64_t>(static_cast<core::Cardinal>(A)); };
  const String lignes[] = {
      u"function ObjetParametresSysteme(){",
      u"this.URL = '" + EchapperChaineJavaScript(P.Hote) + u"';",
      u"this.GenreGadget = \"" + code(nombre(P.GenreGadget)) + u"\";",
      u"this.NumeroUtilisateur = \"" + code(P.IdentUtilisateur) + u"\";",
      u"this.GenreEspace = \"" + code(nombre(P.GenreEspace)) + u"\";",
      u"this.PrenomUtilisateur = '" + EchapperChaineJavaScript(P.NomUtilisateur) + u"';",
      u"this.VersionApplication = '" + EchapperChaineJavaScript(AVersionCourte) + u"';",
      u"}",
  };
  String r;
  for (const String& l : lignes) {
    if (!r.empty()) r += u"\r\n";
    r += l;
  }
  return platform::U8(r);
}

// ---- the packages

TGestionnaireInstallGadgets::TGestionnaireInstallGadgets(String ACleGadget, TVersionCourteGadget AVersionCourte,
                                                         TLecteurRessourceGadget ARessources)
    : FCleGadget(std::move(ACleGadget)),
      FVersionCourte(std::move(AVersionCourte)),
      FRessources(ARessources ? std::move(ARessources) : TLecteurRessourceGadget(&RessourceGadget)) {}

std::string_view TGestionnaireInstallGadgets::Ressource(StringView ANom) const {
  const auto r = FRessources(ANom);
  if (!r) throw EInstallGadget("the program holds no gadget resource named " + platform::U8(ANom));
  return *r;
}

void TGestionnaireInstallGadgets::DeclarationInstallGadgets() {
  std::vector<std::unique_ptr<TObjetRequeteInstallGadget>> requetes;
  bool lue = false;
  if (const auto liste = FRessources(u"ListeFichiersInstallGadgets")) {
    platform::DocumentXml d;
    const NoeudXml racine = d.ChargerUtf8(*liste).Ok ? d.Racine() : NoeudXml();
    lue = !racine.EstNul();
    for (const NoeudXml f : racine.Enfants()) {
      if (requetes.size() >= kMaxPaquets) {
        lue = false;
        break;
      }
      auto r = std::make_unique<TObjetRequeteInstallGadget>();
      r->FNumero = static_cast<core::Cardinal>(requetes.size() + 1);
      r->FGadget = Texte(f, u"numero") == u"Gadget_InfosDuJour_Eleves" ? TypeHttpGadget::HttpGadget_InfosDuJour_Eleves
                                                                        : TypeHttpGadget::HttpGadget_CahierDeTextes_Eleves;
      r->FEspace = EspaceDuMot(Texte(f, u"espace"));
      r->FFichierAssocie = Texte(f, u"description");
      requetes.push_back(std::move(r));
    }
  }
  if (!lue) {
    FRequetes.clear();
    core::AfficherBoiteMessage(true,
                               core::Traduire(u"VlqConstFichiersManquants") + u"\n" +
                                   core::Traduire(u"VlqConstReinstallation"),
                               String(), core::TZkTMsgDlgType::MDTAlerte, 8);
    return;
  }
  FRequetes = std::move(requetes);
  FManifesteParDefaut = {};
  if (const auto manifeste = FRessources(u"ManifesteDefault")) {
    platform::DocumentXml d;
    if (d.ChargerUtf8(*manifeste).Ok) FManifesteParDefaut = LireManifesteParDefaut(d.Racine());
  }
}

void TGestionnaireInstallGadgets::ChargerModele(TObjetRequeteInstallGadget& ARequete) {
  auto p = std::make_unique<TObjetParametresInstallGadget>();
  const TObjetManifeste& m = FManifesteParDefaut;
  p->FManifeste.FName = m.FName;
  p->FManifeste.FNamespace = m.FNamespace;
  p->FManifeste.FVersion = m.FVersion;
  p->FManifeste.FAuthor = m.FAuthor;
  p->FManifeste.FCopyright = m.FCopyright;
  p->FManifeste.FDescription = m.FDescription;
  platform::DocumentXml d;
  const auto lu = d.ChargerUtf8(Ressource(ARequete.FFichierAssocie));
  if (!lu.Ok) throw EInstallGadget("the gadget template " + platform::U8(ARequete.FFichierAssocie) + " is not XML");
  for (const NoeudXml e : d.Racine().Enfants()) {
    const String nom = e.Nom();
    if (nom == u"Manifeste") {
      SurchargerManifeste(e, p->FManifeste);
    } else if (nom == u"Html") {
      if (p->HTML.size() >= kMaxPages) throw EInstallGadget("a gadget template has more than 30 pages");
      TObjetPageHTML& page = p->HTML.emplace_back();
      page.FNom = Texte(e, u"Nom");
      page.FTitre = Texte(e, u"Titre");
      page.FMethodeDemarrage = Texte(e, u"MethodeDemarrage");
      page.FClasseStyle = Texte(e, u"ClassBody");
      for (const NoeudXml i : e.Enfant(u"Import").Enfants()) {
        const String source = i.AttributOu(u"src", u"");
        const String destination = i.AttributOu(u"destination", u"");
        bool connue = false;
        for (const String& x : page.Import) connue = connue || x == destination;
        if (!connue) {
          if (page.Import.size() >= kMaxImports) throw EInstallGadget("a gadget page imports more than 100 files");
          page.Import.push_back(destination);
        }
        AjouterImport(p->Import, source, destination);
      }
    } else if (nom == u"Import") {
      for (const NoeudXml i : e.Enfants()) {
        const auto source = i.Attribut(u"src");
        if (!source) continue;
        AjouterImport(p->Import, *source, i.AttributOu(u"destination", u""));
      }
    }
  }
  ARequete.FParametres = std::move(p);
}

const TObjetParametresInstallGadget& TGestionnaireInstallGadgets::Parametres(size_t APosition) {
  TObjetRequeteInstallGadget& r = *FRequetes.at(APosition);
  if (!r.FParametres) ChargerModele(r);
  return *r.FParametres;
}

std::optional<std::string> TGestionnaireInstallGadgets::GenererFichierGadget(StringView ANomCompletUtilisateur,
                                                                             core::Cardinal AIdentUtilisateur,
                                                                             TypeGenreEspace AGenreEspace,
                                                                             core::Integer AGenreGadget, StringView AHote) {
  if (!HoteGadgetValide(AHote)) return std::nullopt;
  const String version = FVersionCourte ? FVersionCourte() : String();
  std::string raison;
  auto archive = platform::ArchiveZipEcriture::CreerEnMemoire(&raison);
  if (!archive) throw EInstallGadget("no gadget archive: " + raison);
  const auto ajouter = [&](const String& ANom, std::vector<uint8_t> AOctets) {
    if (!archive->AjouterDonnees(platform::U8(ANom), std::move(AOctets)))
      throw EInstallGadget("the gadget archive refuses the entry " + platform::U8(ANom));
  };
  TypeParametresSystemeGadget systeme;
  systeme.IdentUtilisateur = AIdentUtilisateur;
  systeme.NomUtilisateur = String(ANomCompletUtilisateur);
  systeme.Hote = String(AHote);
  systeme.GenreGadget = AGenreGadget;
  systeme.GenreEspace = static_cast<core::Integer>(AGenreEspace);
  for (size_t k = 0; k < FRequetes.size(); ++k) {
    if (static_cast<core::Integer>(FRequetes[k]->FGadget) != AGenreGadget) continue;
    const TObjetParametresInstallGadget& p = Parametres(k);
    // Every resource is looked up before the first entry: a template naming
    // one the program lacks builds nothing.
    std::vector<std::string_view> contenus;
    contenus.reserve(p.Import.size());
    for (const TObjetImport& i : p.Import) contenus.push_back(Ressource(i.FSource));
    ajouter(u"gadget.xml", Octets(p.GenererFichierManifeste(ANomCompletUtilisateur, version)));
    for (size_t page = 0; page < p.HTML.size(); ++page) ajouter(p.HTML[page].FNom, Octets(p.GenererPageHTML(page)));
    ajouter(u"js/ParametresSysteme.js", Octets(GenererParametresSysteme(systeme, FCleGadget, version)));
    for (size_t i = 0; i < p.Import.size(); ++i) ajouter(p.Import[i].FDestination, Octets(contenus[i]));
  }
  auto octets = archive->FermerEnMemoire();
  if (!octets) throw EInstallGadget("the gadget archive could not be closed");
  return octets;
}

String TGestionnaireInstallGadgets::NommerFichierInstallGadget(core::Integer AGenreGadget, StringView ANomUtilisateur) {
  if (AGenreGadget == 0) return u"Telechargements\\CahierDeTextes_" + String(ANomUtilisateur);
  if (AGenreGadget == 1) return u"Telechargements\\InfosDuJour_" + String(ANomUtilisateur);
  return String(ANomUtilisateur);
}

String TGestionnaireInstallGadgets::GetVersionRecent(core::Integer AGenreGadget) {
  for (size_t k = FRequetes.size(); k-- > 0;)
    if (static_cast<core::Integer>(FRequetes[k]->FGadget) == AGenreGadget) return Parametres(k).FManifeste.FVersion;
  return {};
}

}  // namespace web::session
