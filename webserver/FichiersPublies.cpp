#include "webserver/FichiersPublies.h"

#include <fstream>

#include "platform/Crypto.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/HttpOutils.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "platform/Hexa.h"

namespace webserver {

using core::String;
using core::StringView;
namespace fs = std::filesystem;

std::string Md5FichierHex(const fs::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  if (!f) return {};
  platform::Condensat md5(platform::Condensat::Algorithme::Md5);
  char bloc[65536];
  while (f) {
    f.read(bloc, sizeof bloc);
    if (f.gcount() > 0) md5.Ajouter(bloc, static_cast<size_t>(f.gcount()));
  }
  const auto empreinte = md5.Terminer();
  return platform::EnHexa(empreinte.data(), empreinte.size());
}

TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp(StringView aNomFichier, StringView aUrl,
                                                                         core::Integer aTaille, StringView aCheckSum)
    : Taille(aTaille), CheckSum(aCheckSum) {
  String nom(aNomFichier);
  for (auto& c : nom)
    if (c == u'/') c = u'\\';
  Nom = (!nom.empty() && nom[0] == u'\\') ? nom : u"\\" + nom;
  const size_t point = Nom.rfind(u'.');
  const size_t barre = Nom.rfind(u'\\');
  if (point != String::npos && (barre == String::npos || point > barre)) Extension = MinusculeAscii(Nom.substr(point));
  String url = aUrl.empty() ? String(aNomFichier) : String(aUrl);
  for (auto& c : url)
    if (c == u'\\') c = u'/';
  Url = MinusculeAscii(url);
}

std::optional<fs::path> TInfosPublicationFichierServeurHttp::Chercher(const TKxServeurHttp& AServeur) const {
  return AServeur.ListeChemins.Chercher(Nom);
}

core::Integer TInfosPublicationFichierServeurHttp::VerifierMd5(const TKxServeurHttp& AServeur) const {
  uint64_t taille = 0;
  int64_t date = 0;
  if (CheckSum.empty() || FCache) {
    // Size and date come from the look-up itself.
    const auto chemin = AServeur.ListeChemins.Chercher(Nom, &taille, &date);
    if (!chemin) return 1;
    if (CheckSum.empty()) return 0;
    if (FCache->Chemin == *chemin && FCache->Infos.Taille == taille && FCache->Infos.DateNs == date)
      return EgalSansCasseAscii(platform::U16(FCache->Md5), CheckSum) ? 0 : 2;
  }
  // Not seen yet, or changed: one look-up that reads the bytes to digest.
  TFichierLu f;
  if (!AServeur.ListeChemins.Ouvrir(Nom, f)) return 1;
  return VerifierFichier(f);
}

core::Integer TInfosPublicationFichierServeurHttp::VerifierContenu(const fs::path& AChemin,
                                                                   const platform::InfosFichierHttp& AInfos,
                                                                   std::string_view AContenu) const {
  if (CheckSum.empty()) return 0;
  if (!FCache || !FCache->Sure || FCache->Chemin != AChemin || !FCache->Infos.MemeVersion(AInfos)) {
    const auto empreinte = platform::Md5(AContenu);
    FCache = Cache{AChemin, AInfos, !AInfos.Recente(), platform::EnHexa(empreinte.data(), empreinte.size())};
  }
  return EgalSansCasseAscii(platform::U16(FCache->Md5), CheckSum) ? 0 : 2;
}

// A large file is sent from its descriptor without being read, so the check
// must not read it either: the digest of its version, kept from an earlier
// read, stands for its bytes while the version (device, inode, size, times)
// stays the same, and the transport sends the last byte only if it still
// does. A version the cache does not hold is read and served as read.
core::Integer TInfosPublicationFichierServeurHttp::VerifierFichier(TFichierLu& AFichier) const {
  if (CheckSum.empty()) return 0;
  if (AFichier.Ouvert) {
    if (FCache && FCache->Sure && FCache->Chemin == AFichier.Chemin && FCache->Infos.MemeVersion(AFichier.Infos))
      return EgalSansCasseAscii(platform::U16(FCache->Md5), CheckSum) ? 0 : 2;
    const bool lu = AFichier.Ouvert->Lire(AFichier.Contenu);
    AFichier.Ouvert.reset();
    if (!lu) return 2;  // changed while read: not the version looked up
  }
  return VerifierContenu(AFichier.Chemin, AFichier.Infos, AFichier.Contenu);
}

TInfosPublicationFichierEspaces::TInfosPublicationFichierEspaces(StringView aNomFichier, StringView aUrl,
                                                                 core::Integer aTaille, StringView aCheckSum,
                                                                 core::Integer aRang, StringView aMedia,
                                                                 StringView aProgression,
                                                                 const TypeGenresEspace& aGenresEspace)
    : TInfosPublicationFichierServeurHttp(aNomFichier, aUrl, aTaille, aCheckSum),
      Rang(aRang),
      Media(aMedia),
      Progression(aProgression),
      GenresEspace(aGenresEspace) {}

bool TInfosPublicationFichierEspaces::EstUnFichierJsCssDeLEspace(TypeGenreEspace AEspace) const {
  return (Extension == u".css" || Extension == u".js") && GenresEspace.Contient(AEspace);
}

void TListeFichiersEspaces::Ajouter(TInfosPublicationFichierEspaces* AInfos) {
  auto it = FElements.begin();
  while (it != FElements.end() && (*it)->Rang <= AInfos->Rang) ++it;
  FElements.insert(it, AInfos);
}

TListeFichiersEspaces _THttpDeclarationsFichiersEspaces::FichiersEspaces(TKxServeurHttp& AServeur) {
  TListeFichiersEspaces liste;
  for (const auto& f : AServeur.Aiguilleur().FichiersPublies())
    if (auto* e = dynamic_cast<TInfosPublicationFichierEspaces*>(f.get())) liste.Ajouter(e);
  return liste;
}

void _THttpDeclarationsFichiersEspaces::GetFichiersAlteres(TKxServeurHttp& AServeur, String& AManquants,
                                                           String& AAlteres) {
  AManquants.clear();
  AAlteres.clear();
  auto joindre = [](String& liste, const String& nom) {
    if (!liste.empty()) liste += u", ";
    liste += nom;
  };
  for (auto* f : FichiersEspaces(AServeur)) {
    switch (f->VerifierMd5(AServeur)) {
      case 1: joindre(AManquants, f->Nom); break;
      case 2: joindre(AAlteres, f->Nom); break;
      default: break;
    }
  }
}

namespace {
// A JavaScript string literal in double quotes.
String LitteralJs(StringView s) {
  String r = u"\"";
  for (char16_t c : s) {
    if (c == u'"' || c == u'\\') { r.push_back(u'\\'); r.push_back(c); }
    else if (c == u'<') r += u"\\x3C";
    else if (c == u'\n') r += u"\\n";
    else if (c == u'\r') r += u"\\r";
    else r.push_back(c);
  }
  return r + u"\"";
}
}  // namespace

// Layout: one script block with the loading settings, then per file (rank
// order) the announcement to the loading indicator when its progression is
// not "false", then its link or script element. Lines end with CR LF.
String _THttpDeclarationsFichiersEspaces::ComposeCssEtScriptDEspace(TKxServeurHttp& AServeur, TypeGenreEspace AEspace,
                                                                    StringView AVeuillezPatienter,
                                                                    StringView AChargementSources,
                                                                    StringView AParametres) {
  String corps;
  core::Integer annonces = 0;
  for (auto* f : FichiersEspaces(AServeur)) {
    if (!f->EstUnFichierJsCssDeLEspace(AEspace)) continue;
    if (f->Progression != u"false") {
      ++annonces;
      corps += u"<script type=\"text/javascript\">ChargementFichierSource(" + LitteralJs(f->Url) + u");</script>\r\n";
    }
    if (f->Extension == u".css") {
      corps += u"<link rel=\"stylesheet\" type=\"text/css\" href=\"" + EchapperHtml(f->Url) + u"\"";
      if (!f->Media.empty()) corps += u" media=\"" + EchapperHtml(f->Media) + u"\"";
      corps += u"/>\r\n";
    } else {
      corps += u"<script type=\"text/javascript\" src=\"" + EchapperHtml(f->Url) + u"\"></script>\r\n";
    }
  }
  String tete = u"<script type=\"text/javascript\">\r\n";
  tete += u"var GModeOptimise = true;\r\n";
  tete += u"var GNbFichiersSources = " + platform::U16(std::to_string(annonces + 1)) + u";\r\n";
  tete += u"var GTraductionsVeuillezPatienter = " + LitteralJs(AVeuillezPatienter) + u";\r\n";
  tete += u"var GTraductionsChargementSources = " + LitteralJs(AChargementSources) + u";\r\n";
  tete += u"var GTraductionsParametres = " + LitteralJs(AParametres) + u";\r\n";
  tete += u"</script>\r\n";
  return tete + corps;
}

namespace {
String AttributOuEnfant(const platform::NoeudXml& n, StringView nom) {
  if (auto a = n.Attribut(nom)) return *a;
  return n.Enfant(nom).Texte();
}

TypeGenresEspace LireEspaces(StringView texte) {
  TypeGenresEspace r;
  int valeur = -1;
  for (size_t i = 0; i <= texte.size(); ++i) {
    if (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9') {
      valeur = (valeur < 0 ? 0 : valeur * 10) + (texte[i] - u'0');
      if (valeur > 100) valeur = 100;
      continue;
    }
    if (valeur >= 0 && valeur <= 13) r.Inclure(static_cast<TypeGenreEspace>(valeur));
    valeur = -1;
  }
  return r;
}
}  // namespace

core::Integer _THttpDeclarationsFichiersEspaces::LireDeclarations(TKxServeurHttp& AServeur, StringView ANomFichier,
                                                                  const fs::path& ADossierProgramme) {
  const auto chemin = CheminSousRacine(ADossierProgramme, ANomFichier);
  if (!chemin) return 0;
  platform::DocumentXml doc;
  if (!doc.ChargerFichier(*chemin).Ok) return 0;
  const auto racine = doc.Racine();
  for (const auto& c : racine.Enfants(u"chemin")) {
    const fs::path dossier = platform::U8(c.Texte());
    AServeur.ListeChemins.Add(dossier.is_absolute() ? dossier : ADossierProgramme / dossier);
  }
  core::Integer declares = 0;
  for (const auto& d : racine.Enfants(u"declaration")) {
    const String nom = AttributOuEnfant(d, u"nom").empty() ? d.Texte() : AttributOuEnfant(d, u"nom");
    const auto fichier = AServeur.ListeChemins.Chercher(nom);
    if (!fichier) continue;
    platform::DocumentXml sous;
    if (!sous.ChargerFichier(*fichier).Ok) continue;
    for (const auto& f : sous.Racine().SelectionnerNoeuds(u"//fichier")) {
      if (AttributOuEnfant(f, u"commande") == u"regrouper") continue;
      const String nomFichier = AttributOuEnfant(f, u"nom");
      if (nomFichier.empty()) continue;
      core::Integer taille = 0;
      if (const auto trouve = AServeur.ListeChemins.Chercher(nomFichier)) {
        std::error_code ec;
        taille = static_cast<core::Integer>(fs::file_size(*trouve, ec));
      }
      AServeur.Aiguilleur().AjouterFichierPublie(std::make_unique<TInfosPublicationFichierEspaces>(
          nomFichier, u"", taille, u"", ++AServeur.FNumeroDeclaration, AttributOuEnfant(f, u"media"),
          AttributOuEnfant(f, u"progression"), LireEspaces(AttributOuEnfant(f, u"espace"))));
      ++declares;
    }
  }
  return declares;
}

bool TTraitementRequeteFichierPublie::Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  if (!TTraitementRequeteHttp::Verifier(AConnexion, AReponse)) return false;
  if (AConnexion.Serveur().FDesactiverFiltreFichiers) return true;
  if (AConnexion.Serveur().Aiguilleur().ChercherFichierPublie(AConnexion.FPath)) return true;
  AReponse.NotFound();
  return false;
}

void TTraitementRequeteFichierPublie::ComposerReponse(TKxConnexionHttp& AConnexion, bool, TReponseHttp& AReponse) {
  auto& serveur = AConnexion.Serveur();
  const bool filtre = !serveur.FDesactiverFiltreFichiers;
  if (const auto* infos = serveur.Aiguilleur().ChercherFichierPublie(AConnexion.FPath)) {
    TFichierLu f;
    if (serveur.ListeChemins.Ouvrir(infos->Nom, f) && (!filtre || infos->VerifierFichier(f) == 0)) {
      RemplirReponseFichier(std::move(f), AReponse);
      RepondreNonModifie(AConnexion, AReponse);
      return;
    }
  }
  if (!filtre && ChargerFichierDansReponse(serveur.ListeChemins, AConnexion.FPath, AReponse)) {
    RepondreNonModifie(AConnexion, AReponse);
    return;
  }
  AReponse.NotFound();
}

}  // namespace webserver
