#include "webserver/TraitementRequeteHttp.h"

#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "platform/Texte.h"
#include "webserver/HttpOutils.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"

namespace webserver {

using core::String;

bool TTraitementRequeteHttp::Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  if (FPlages.EstVide()) return true;
  // Through a trusted proxy the peer is the proxy, whoever its client is:
  // only the forwarded client counts then.
  if (FPlages.Contient(AConnexion.GetAdresseClient())) return true;
  AReponse.Forbidden();
  return false;
}

void TTraitementRequeteHttp::ComposerPageMessage(TReponseHttp& AReponse, core::StringView ATitre,
                                                 core::StringView AMessage) {
  AReponse.TypeMime = TTypesMIME::C_TextHtml();
  AReponse.Corps = String(ATitre) + u"<BR>" + String(AMessage);
}

bool TTraitementRequeteHttp::VerifierEtComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre,
                                                       TReponseHttp& AReponse) {
  if (!Verifier(AConnexion, AReponse)) return false;
  ComposerReponse(AConnexion, AParametre, AReponse);
  return true;
}

TFiltrePrefixe::TFiltrePrefixe(core::StringView APrefixe) : FPrefixe(MinusculeAscii(APrefixe)) {}

bool ChargerFichierDansReponse(const TListeChemins& AChemins, core::StringView ANom, TReponseHttp& AReponse) {
  TFichierLu f;
  if (!AChemins.Ouvrir(ANom, f)) return false;
  RemplirReponseFichier(std::move(f), AReponse);
  return true;
}

namespace {
// What std::filesystem::path::extension() gives, without splitting the path:
// from the file name's last dot, none for a name that starts with its only
// dot, nor for "." and "..".
std::string Extension(const std::filesystem::path& AChemin) {
  const std::string& s = AChemin.native();
  const size_t barre = s.rfind('/');
  const std::string_view nom = std::string_view(s).substr(barre == std::string::npos ? 0 : barre + 1);
  if (nom == "." || nom == "..") return {};
  const size_t point = nom.rfind('.');
  return point == std::string_view::npos || point == 0 ? std::string() : std::string(nom.substr(point));
}

// "\"size-date\"" in lower-case hexadecimal.
std::string Etiquette(uint64_t ATaille, int64_t ADate) {
  char b[16];
  std::string r = "\"";
  r.append(b, std::to_chars(b, b + sizeof b, ATaille, 16).ptr);
  r += '-';
  r.append(b, std::to_chars(b, b + sizeof b, static_cast<uint64_t>(ADate), 16).ptr);
  r += '"';
  return r;
}
}  // namespace

TDeriveFichier DeriverFichier(const std::filesystem::path& AChemin, uint64_t ATaille, int64_t ADateNs) {
  TDeriveFichier d;
  d.TypeMime = TTypesMIME::DepuisExtension(platform::U16(Extension(AChemin)));
  d.Compressible = TTypesMIME::EstCompressible(d.TypeMime);
  // The validators change with the file's size or date, as the cache key does.
  d.DerniereModification = platform::U16(DateHttp(ADateNs / 1000000000));
  d.Etiquette = platform::U16(Etiquette(ATaille, ADateNs));
  return d;
}

const TDeriveFichier& DeriverFichierGarde(const std::string& ACle, const std::filesystem::path& AChemin, uint64_t ATaille,
                                          int64_t ADateNs) {
  thread_local std::unordered_map<std::string, TDeriveFichier> garde;
  if (auto it = garde.find(ACle); it != garde.end()) return it->second;
  if (garde.size() >= 4096) garde.clear();  // files served change: the table is emptied, never grows without end
  return garde.emplace(ACle, DeriverFichier(AChemin, ATaille, ADateNs)).first->second;
}

void RemplirReponseFichier(TFichierLu AFichier, TReponseHttp& AReponse) {
  const auto& chemin = AFichier.Chemin;
  const uint64_t taille = AFichier.Taille;
  const int64_t date = AFichier.Date;
  AReponse.Statut = 200;
  AReponse.CorpsStream.reset();
  AReponse.CorpsOctets = std::move(AFichier.Contenu);
  AReponse.CorpsFichier = std::move(AFichier.Ouvert);
  AReponse.CleCache = chemin.string() + "|" + std::to_string(taille) + "|" + std::to_string(date);
  const TDeriveFichier& d = DeriverFichierGarde(AReponse.CleCache, chemin, taille, date);
  AReponse.TypeMime = d.TypeMime;
  AReponse.Compressible = d.Compressible;
  AReponse.Entetes.reserve(AReponse.Entetes.size() + 2);
  AReponse.AjouterEntete(u"Last-Modified", d.DerniereModification);
  AReponse.AjouterEntete(u"ETag", d.Etiquette);
}

namespace {
const String* EnteteReponse(const TReponseHttp& r, core::StringView nom) {
  for (const auto& [n, v] : r.Entetes)
    if (n == nom) return &v;
  return nullptr;
}

// If-None-Match: "*" or a list of tags, weak ones compared as strong (a
// GET may use the weak comparison).
bool EtiquetteCitee(std::string_view liste, std::string_view etiquette) {
  while (!liste.empty()) {
    const size_t virgule = liste.find(',');
    std::string_view e = liste.substr(0, virgule);
    liste = virgule == std::string_view::npos ? std::string_view() : liste.substr(virgule + 1);
    while (!e.empty() && (e.front() == ' ' || e.front() == '\t')) e.remove_prefix(1);
    while (!e.empty() && (e.back() == ' ' || e.back() == '\t')) e.remove_suffix(1);
    if (e.starts_with("W/")) e.remove_prefix(2);
    if (e == "*" || e == etiquette) return true;
  }
  return false;
}
}  // namespace

bool RepondreNonModifie(const TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  if (AReponse.Statut != 200) return false;
  const auto& requete = AConnexion.Requete();
  const String* etiquette = EnteteReponse(AReponse, u"ETag");
  const String* date = EnteteReponse(AReponse, u"Last-Modified");
  bool nonModifie = false;
  if (const std::string* inm = requete.Entete("If-None-Match")) {
    nonModifie = etiquette && EtiquetteCitee(*inm, platform::U8(*etiquette));
  } else if (const std::string* ims = requete.Entete("If-Modified-Since"); ims && date) {
    const auto depuis = LireDateHttp(*ims);
    const auto fichier = LireDateHttp(platform::U8(*date));
    nonModifie = depuis && fichier && *fichier <= *depuis;
  }
  if (!nonModifie) return false;
  AReponse.Statut = 304;
  AReponse.CorpsOctets.reset();
  AReponse.CorpsFichier.reset();
  AReponse.CorpsStream.reset();
  AReponse.Corps.clear();
  AReponse.CleCache.clear();
  return true;
}

bool VerifierMethodeGetOuHead(const TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  const std::string& methode = AConnexion.Requete().Methode;
  if (methode == "GET" || methode == "HEAD") return true;
  AReponse.Statut = 405;
  AReponse.AjouterEntete(u"Allow", u"GET, HEAD");
  AReponse.Corps = u"<HTML><BODY>405 Method Not Allowed</BODY></HTML>";
  return false;
}

void TTraitementRequeteFichier::ComposerReponse(TKxConnexionHttp& AConnexion, bool, TReponseHttp& AReponse) {
  if (!VerifierMethodeGetOuHead(AConnexion, AReponse)) return;
  String chemin = AConnexion.FPath;
  if (chemin.empty() || chemin.back() == u'/') chemin += u"index.html";
  if (!ChargerFichierDansReponse(AConnexion.Serveur().ListeChemins, chemin, AReponse)) return AReponse.NotFound();
  RepondreNonModifie(AConnexion, AReponse);
}

}  // namespace webserver
