#include "webserver/ServeurHttp.h"

#include <strings.h>

#include <algorithm>

#include "platform/BoucleEvenements.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/HttpFichiers.h"
#include "platform/Syslog.h"
#include "platform/Texte.h"
#include "platform/ZlibCompression.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/HttpNavigateur.h"
#include "webserver/HttpOutils.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/TraitementRequeteHttp.h"
#include "webserver/TypesMIME.h"

namespace webserver {

using core::String;
using core::StringView;
namespace fs = std::filesystem;

// ---- paths ----

std::optional<fs::path> CheminSousRacine(const fs::path& ARacine, StringView ANom) {
  // A request's path is rooted: its leading separators name the root itself.
  const size_t debut = std::min(ANom.find_first_not_of(u"/\\"), ANom.size());
  return platform::CheminSousRacine(ARacine, ANom.substr(debut));
}

int TListeChemins::Parcourir(StringView ANom, std::string* AContenu, platform::InfosFichierHttp& AInfos,
                             std::shared_ptr<const platform::FichierOuvertHttp>* AOuvert, fs::path* ATrouve) const {
  // The checks of CheminSousRacine, whose path is built only for the file found.
  const StringView nom = ANom.substr(std::min(ANom.find_first_not_of(u"/\\"), ANom.size()));
  const std::string nomUtf8 = platform::U8(ANom);
  for (const auto& dossier : FDossiers) {
    if (!platform::NomSousRacine(nom)) return -1;
    const auto r = platform::LireFichierSousRacine(dossier, nomUtf8, AContenu, AInfos, AOuvert);
    if (r == platform::ResultatFichierHttp::Indisponible) throw EServeurSature();
    if (r == platform::ResultatFichierHttp::Refuse) return -1;
    if (r != platform::ResultatFichierHttp::Ok) continue;
    if (ATrouve) *ATrouve = platform::JoindreSousRacine(dossier, nom);
    return 1;
  }
  return 0;
}

std::optional<fs::path> TListeChemins::Chercher(StringView ANom, uint64_t* ATaille, int64_t* ADateNs) const {
  platform::InfosFichierHttp infos;
  fs::path chemin;
  if (Parcourir(ANom, nullptr, infos, nullptr, &chemin) != 1) return std::nullopt;
  if (ATaille) *ATaille = infos.Taille;
  if (ADateNs) *ADateNs = infos.DateNs;
  return chemin;
}

bool TListeChemins::Lire(StringView ANom, std::string& AContenu, fs::path* ATrouve, uint64_t* ATaille,
                         int64_t* ADateNs) const {
  platform::InfosFichierHttp infos;
  if (Parcourir(ANom, &AContenu, infos, nullptr, ATrouve) != 1) return false;
  if (ATaille) *ATaille = infos.Taille;
  if (ADateNs) *ADateNs = infos.DateNs;
  return true;
}

bool TListeChemins::Ouvrir(StringView ANom, TFichierLu& AFichier) const {
  if (Parcourir(ANom, &AFichier.Contenu, AFichier.Infos, &AFichier.Ouvert, &AFichier.Chemin) != 1) return false;
  AFichier.Taille = AFichier.Infos.Taille;
  AFichier.Date = AFichier.Infos.DateNs;
  return true;
}

// ---- connection ----

namespace {
String VersTexte(std::string_view s) { return platform::Utf8VersUtf16(s); }

bool EstAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Header and argument names are ASCII nearly always: they are compared in
// place, widened only when they are not. Widened, a name never has more
// units than bytes, so a shorter one is told apart by its size alone; an
// ASCII prefix widens unit for unit, so a difference there is final.
bool NomEgal(std::string_view a, StringView b) {
  if (a.size() < b.size()) return false;
  // Most names of a form differ from their first letter: told at once,
  // without reading the rest.
  if (!b.empty() && static_cast<unsigned char>(a[0]) < 0x80 && b[0] < 0x80) {
    char16_t x = static_cast<unsigned char>(a[0]), y = b[0];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
    if (x != y) return false;
  }
  if (a.size() == b.size()) {
    for (size_t i = 0; i < a.size(); ++i) {
      char16_t x = static_cast<unsigned char>(a[i]), y = b[i];
      if (x >= 0x80) return EgalSansCasseAscii(platform::Utf8VersUtf16(a), b);
      if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
      if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
      if (x != y) return false;
    }
    return true;
  }
  return !EstAscii(a) && EgalSansCasseAscii(platform::Utf8VersUtf16(a), b);
}

std::string_view EnteteOuVide(const platform::HttpRequete& r, std::string_view nom) {
  const std::string* v = r.Entete(nom);
  return v ? std::string_view(*v) : std::string_view();
}

}  // namespace

bool AUnSegmentParent(StringView chemin) { return platform::AUnComposantParent(chemin); }

TKxConnexionHttp::TKxConnexionHttp(TKxServeurHttp& AServeur, const platform::HttpRequete& ARequete)
    : FServeur(AServeur), FRequete(ARequete) {}

const String& TKxConnexionHttp::Texte(std::optional<String>& ATexte, std::string_view AOctets) const {
  if (!ATexte) ATexte = VersTexte(AOctets);
  return *ATexte;
}

const String& TKxConnexionHttp::Methode() const { return Texte(FMethode, FRequete.Methode); }
const String& TKxConnexionHttp::Params() const { return Texte(FParams, FRequeteBrute); }
const String& TKxConnexionHttp::UserAgent() const { return Texte(FUserAgent, EnteteOuVide(FRequete, "User-Agent")); }
const String& TKxConnexionHttp::Host() const { return Texte(FHost, EnteteOuVide(FRequete, "Host")); }
const String& TKxConnexionHttp::ContentType() const { return Texte(FContentType, EnteteOuVide(FRequete, "Content-Type")); }
const String& TKxConnexionHttp::GetPeerAddr() const { return Texte(FPeerAddr, FRequete.AdressePair); }

const String& TKxConnexionHttp::XForwardedFor() const {
  if (FXForwardedFor) return *FXForwardedFor;
  FXForwardedFor.emplace();
  for (const auto& e : FRequete.Entetes) {
    if (!NomEgal(e.Nom, u"X-Forwarded-For")) continue;
    if (!FXForwardedFor->empty()) *FXForwardedFor += u", ";
    *FXForwardedFor += VersTexte(e.Valeur);
  }
  return *FXForwardedFor;
}

bool TKxConnexionHttp::AUnXForwardedFor() const {
  if (FXForwardedFor) return !FXForwardedFor->empty();
  for (const auto& e : FRequete.Entetes)
    if (!e.Valeur.empty() && NomEgal(e.Nom, u"X-Forwarded-For")) return true;
  return false;
}

const String& TKxConnexionHttp::Nom() const {
  if (!FNom) FNom = GetPeerAddr() + u":" + platform::U16(std::to_string(FRequete.PortPair));
  return *FNom;
}

namespace {
// The path of a request target as UTF-8 bytes, its escapes decoded (into
// ADecode, only when it has some), and its raw query; null, or the reason
// the target is refused. On the bytes, as the body's limit is asked before
// the request is read: no byte of a longer UTF-8 sequence is ASCII, so they
// answer as the path's text.
const char16_t* LireCible(std::string_view cible, std::string_view& AChemin, std::string& ADecode,
                          std::string_view& requete) {
  // Absolute form ("http://host/path"): keep the path.
  if (cible.starts_with("http://") || cible.starts_with("https://")) {
    const size_t p = cible.find('/', cible.find("//") + 2);
    cible = p == std::string_view::npos ? std::string_view("/") : cible.substr(p);
  }
  if (cible.empty() || cible.front() != '/') return u"Cible de requete invalide";
  const size_t q = cible.find('?');
  requete = q == std::string_view::npos ? std::string_view() : cible.substr(q + 1);
  // A path without escapes is its own decoding.
  AChemin = cible.substr(0, q);
  if (AChemin.find('%') != std::string_view::npos) {
    if (!DecoderPourcent(AChemin, ADecode, false)) return u"Encodage invalide dans le chemin";
    AChemin = ADecode;
  }
  if (AChemin.find('\0') != std::string_view::npos) return u"Caractere nul dans le chemin";
  if (platform::AUnComposantParent(AChemin)) return u"Chemin refuse";
  return nullptr;
}

// The decoded path and the raw query of a request target; false with the
// reason when the target is refused.
bool AnalyserCible(std::string_view cible, String& chemin, std::string_view& requete, String& erreur) {
  std::string decode;
  std::string_view octets;
  if (const char16_t* refus = LireCible(cible, octets, decode, requete)) {
    erreur = refus;
    return false;
  }
  platform::Utf8VersUtf16Dans(octets, chemin);
  return true;
}
}  // namespace

namespace {
// Bytes [ADebut, ADebut + ATaille) of a body file; false when unreadable.
bool LireCorpsFichier(const platform::CorpsFichierHttp& AFichier, uint64_t ADebut, uint64_t ATaille,
                      std::string& AOctets) {
  AOctets.resize(static_cast<size_t>(ATaille));
  for (size_t lus = 0; lus < AOctets.size();) {
    const int64_t n = AFichier.Lire(ADebut + lus, AOctets.data() + lus, AOctets.size() - lus);
    if (n <= 0) return false;
    lus += static_cast<size_t>(n);
  }
  return true;
}

// A part of a body file, read in place: the file stays open while the
// stream lives.
class TFluxPartieFichier final : public core::TStream {
 public:
  TFluxPartieFichier(std::shared_ptr<const platform::CorpsFichierHttp> AFichier, uint64_t ADebut, uint64_t ATaille)
      : FFichier(std::move(AFichier)), FDebut(ADebut), FTaille(static_cast<int64_t>(ATaille)) {}
  int64_t Read(void* ABuffer, int64_t ACount) override {
    const int64_t n = FFichier->Lire(FDebut + static_cast<uint64_t>(FPosition), ABuffer,
                                     static_cast<size_t>(std::clamp<int64_t>(ACount, 0, FTaille - FPosition)));
    if (n > 0) FPosition += n;
    return std::max<int64_t>(n, 0);
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t AOffset, core::TOrigineFlux AOrigine) override {
    FPosition = std::min(core::NouvellePositionFlux(FPosition, FTaille, AOffset, AOrigine), FTaille);
    return FPosition;
  }
  int64_t GetSize() const override { return FTaille; }
  void SetSize(int64_t) override { throw core::EFluxEcriture("Flux en lecture seule"); }

 private:
  std::shared_ptr<const platform::CorpsFichierHttp> FFichier;
  uint64_t FDebut;
  int64_t FTaille;
  int64_t FPosition = 0;
};
}  // namespace

void TKxConnexionHttp::Analyser() {
  std::string_view& requete = FRequeteBrute;
  String refus;
  if (!AnalyserCible(FRequete.Cible, FPath, requete, refus)) throw EServeurHttp(refus);
  if (!AnalyserUrlEncode(requete, FQuery)) throw EServeurHttp(u"Encodage invalide dans les parametres");
  const platform::CorpsFichierHttp* fichier = FRequete.CorpsFichier.get();
  if (FRequete.Methode != "POST" || (FRequete.Corps.empty() && !fichier)) return;
  const std::string* type = FRequete.Entete("Content-Type");
  if (!type) return;
  if (strncasecmp(type->c_str(), "multipart/form-data", 19) == 0) {
    std::string erreur;
    if (fichier ? !AnalyserMultipart(*fichier, BoundaryMultipart(*type), FParties, erreur)
                : !AnalyserMultipart(FRequete.Corps, BoundaryMultipart(*type), FParties, erreur))
      throw EServeurHttp(u"Formulaire invalide : " + VersTexte(erreur));
  } else if (strncasecmp(type->c_str(), "application/x-www-form-urlencoded", 33) == 0) {
    // A form sent to a file is read back whole: only its route's limit bounds it.
    std::string lu;
    if (fichier && !LireCorpsFichier(*fichier, 0, fichier->Taille(), lu)) throw EServeurHttp(u"Formulaire illisible");
    if (!AnalyserUrlEncode(fichier ? std::string_view(lu) : std::string_view(FRequete.Corps), FFormulaire))
      throw EServeurHttp(u"Encodage invalide dans le formulaire");
  }
}

String TKxConnexionHttp::GetArgument(StringView ANom) const {
  for (const auto& [nom, valeur] : FQuery)
    if (NomEgal(nom, ANom)) return VersTexte(valeur);
  if (const auto* partie = GetPartie(ANom)) return VersTexte(partie->Donnees);
  for (const auto& [nom, valeur] : FFormulaire)
    if (NomEgal(nom, ANom)) return VersTexte(valeur);
  return {};
}

const TPartieFormulaire* TKxConnexionHttp::GetPartie(StringView ANom) const {
  for (const auto& p : FParties)
    if (NomEgal(p.Nom, ANom)) return &p;
  return nullptr;
}

std::unique_ptr<core::TStream> TKxConnexionHttp::GetArgumentFlux(StringView ANom) const {
  const auto* partie = GetPartie(ANom);
  if (partie && partie->EnFichier && FRequete.CorpsFichier)
    return std::make_unique<TFluxPartieFichier>(FRequete.CorpsFichier, partie->Debut, partie->Taille);
  auto flux = std::make_unique<core::TMemoryStream>();
  if (partie) flux->Write(partie->Donnees.data(), static_cast<int64_t>(partie->Donnees.size()));
  flux->SetPosition(0);
  return flux;
}

bool TKxConnexionHttp::PairEstProxyDeConfiance() const {
  return !FServeur.FAdressesProxy.EstVide() && FServeur.FAdressesProxy.Contient(GetPeerAddr());
}

// Each proxy appends the address it was reached from, so only the entries
// right of the last trusted proxy were written by proxies we trust; the
// client writes whatever it likes on the left. The list is walked from the
// right and the first address that is not a trusted proxy is the client. An
// entry that is no address stops the walk at the hop that reported it.
String TKxConnexionHttp::GetAdresseClient() const {
  if (!AUnXForwardedFor() || !PairEstProxyDeConfiance()) return GetPeerAddr();
  const String& liste = XForwardedFor();
  String client = GetPeerAddr();
  size_t fin = liste.size();
  for (;;) {
    const size_t virgule = liste.rfind(u',', fin == 0 ? 0 : fin - 1);
    const size_t debut = virgule == String::npos ? 0 : virgule + 1;
    String entree = liste.substr(debut, fin - debut);
    while (!entree.empty() && (entree.front() == u' ' || entree.front() == u'\t')) entree.erase(0, 1);
    while (!entree.empty() && (entree.back() == u' ' || entree.back() == u'\t')) entree.pop_back();
    const auto a = TIPAddress::TryParse(entree);
    if (!a) return client;
    client = a->EnTexte();
    if (!FServeur.FAdressesProxy.Contient(*a) || virgule == String::npos) return client;
    fin = virgule;
  }
}

std::string TKxConnexionHttp::AdresseClientUtf8() const {
  if (!AUnXForwardedFor() || !PairEstProxyDeConfiance()) return FRequete.AdressePair;
  return platform::U8(GetAdresseClient());
}

String TKxConnexionHttp::GetEntete(StringView ANom) const {
  const auto* v = FRequete.Entete(platform::U8(ANom));
  return v ? VersTexte(*v) : String();
}

void TKxConnexionHttp::EcrireDansLogEvenements(core::Integer ASession, StringView AOrdre, StringView AErreur,
                                               StringView AMessage) {
  const TypeUserAgent& ua = FServeur.UserAgentDuSuivi(UserAgent());
  String ligne = platform::U16(std::to_string(ASession));
  auto ajouter = [&ligne](char16_t separateur, StringView texte) {
    ligne.push_back(separateur);
    ligne.append(texte);
  };
  ajouter(u'_', AOrdre);
  ajouter(u' ', _THttpNavigateur::NomSysteme(ua.NomSysteme));
  if (!ua.VersionSysteme.empty()) ajouter(u' ', ua.VersionSysteme);
  ajouter(u' ', _THttpNavigateur::NomNavigateur(ua.NomNavigateur));
  if (!ua.VersionNavigateur.empty()) ajouter(u' ', ua.VersionNavigateur);
  ajouter(u' ', AMessage);
  if (ua.NomNavigateur == TypeGenreNomNavigateur::Inconnu || ua.NomSysteme == TypeGenreNomSysteme::Inconnu)
    ajouter(u' ', UserAgent());
  if (!AErreur.empty()) ajouter(u' ', AErreur);
  FLigneSuivi = std::move(ligne);
}

// ---- server ----

const TypeUserAgent& TKxServeurHttp::UserAgentDuSuivi(StringView ATexte) {
  if (!FUserAgentSuiviLu || FUserAgentSuivi.UserAgentString != ATexte) {
    FUserAgentSuivi = _THttpNavigateur::GetUserAgent(ATexte);
    FUserAgentSuiviLu = true;
  }
  return FUserAgentSuivi;
}

EServeurHttp::EServeurHttp(String AMessage) : std::runtime_error(platform::U8(AMessage)), FMessage(std::move(AMessage)) {}

TKxServeurHttp::TKxServeurHttp(platform::BoucleEvenements* ABoucle)
    : FBoucle(ABoucle ? *ABoucle : platform::BouclePrincipale()), FAiguilleur(std::make_unique<TAiguilleurHttp>()) {}

TKxServeurHttp::~TKxServeurHttp() { Arreter(); }

void TKxServeurHttp::Demarrer(StringView AAdresse, core::Word APort) {
  Arreter();
  FEcouteur = std::make_unique<platform::HttpEcouteur>(
      FBoucle.Contexte(), FLimites,
      [this](const platform::HttpRequete& r, platform::HttpReponse& s) { Traiter(r, s); });
  FEcouteur->SurConnexionRefusee([this] { SignalerSaturation(u"Nombre maximal de connexions atteint"); });
  FEcouteur->SurLimiteCorps(
      [this](std::string_view m, std::string_view c, std::optional<uint64_t> l) { return LimiteCorps(m, c, l); });
  FEcouteur->SetDossierCorps(FDossierCorpsEnFichier.string());
  // Behind a trusted proxy every client has its address: it gets no share.
  FEcouteur->SurAdresseSansPart(
      [this](const std::string& a) { return !FAdressesProxy.EstVide() && FAdressesProxy.Contient(platform::U16(a)); });
  std::string erreur;
  if (!FEcouteur->Demarrer(platform::U8(AAdresse), APort, erreur)) {
    FEcouteur.reset();
    throw EServeurHttp(platform::U16(erreur));
  }
}

void TKxServeurHttp::Arreter() {
  if (FEcouteur) FEcouteur->Arreter();
  FEcouteur.reset();
}

platform::HttpCorpsPermis TKxServeurHttp::LimiteCorps(std::string_view AMethode, std::string_view ACible,
                                                      std::optional<uint64_t> ALongueur) const {
  if (AMethode != "POST") return kTailleCorpsSansRoute;
  // Most POSTs are small calls: the same answer whatever their session.
  const size_t petit = std::min(FPetitCorpsEnMemoire, FLimites.TailleCorps);
  if (ALongueur && *ALongueur <= petit && !FCheminCorpsEnMemoire.empty() && ACible.starts_with(FCheminCorpsEnMemoire))
    return petit;
  // Asked of every POST: decided on the target's bytes, without the path's
  // text, which the request makes once it is read.
  std::string decode;
  std::string_view chemin, requete;
  if (LireCible(ACible, chemin, decode, requete)) return kTailleCorpsSansRoute;
  if (FLimiteCorpsPost) {
    if (const auto permis = FLimiteCorpsPost(chemin, ALongueur))
      return {std::min(permis->Limite, FLimites.TailleCorps), permis->EnFichier};
  } else if (FSurEvenementPostSurCommunicationAvecServeur) {
    // A hook may send the request to another route: the server's limit then.
    return FLimites.TailleCorps;
  }
  const TTraitementRequeteHttp* t =
      FAiguilleur->Aiguiller(TypeGenreRequeteHttp::GRH_Post, MinusculeAscii(platform::Utf8VersUtf16(chemin)));
  return t && t->PrendCorps() ? FLimites.TailleCorps : kTailleCorpsSansRoute;
}

void TKxServeurHttp::Drainer(uint32_t ADelaiMs, std::function<void()> AFin) {
  if (!FEcouteur) return AFin();
  FEcouteur->Drainer(ADelaiMs, std::move(AFin));
}

bool TKxServeurHttp::Actif() const { return FEcouteur && FEcouteur->Actif(); }
core::Word TKxServeurHttp::Port() const { return FEcouteur ? FEcouteur->Port() : 0; }

namespace {
// The routes are bound in lower case; a path that already is (most are) is
// routed as it is, without a lower-cased copy.
StringView CheminEnMinuscules(StringView AChemin, String& ACopie) {
  for (const char16_t ch : AChemin)
    if (ch >= u'A' && ch <= u'Z') {
      ACopie = MinusculeAscii(AChemin);
      return ACopie;
    }
  return AChemin;
}
}  // namespace

void TKxServeurHttp::Router(TKxConnexionHttp& c, TReponseHttp& r) {
  if (c.Genre() == TypeGenreRequeteHttp::GRH_Post) {
    if (FSurEvenementPostSurCommunicationAvecServeur) FSurEvenementPostSurCommunicationAvecServeur(c, c.FPath);
  } else {
    if (FSurEvenementSurCommunicationAvecServeurFiltreChemin) FSurEvenementSurCommunicationAvecServeurFiltreChemin(c, c.FPath);
    if (FSurEvenementGetSurCommunicationAvecServeur && MinusculeAscii(c.FPath).find(u"cheminsecurise") != String::npos)
      FSurEvenementGetSurCommunicationAvecServeur(c, c.FPath, c.GetArgument(u"Session"));
  }
  String minuscules;
  TTraitementRequeteHttp* t = FAiguilleur->Aiguiller(c.Genre(), CheminEnMinuscules(c.FPath, minuscules));
  if (!t) return r.NotFound();
  t->VerifierEtComposerReponse(c, false, r);
}

namespace {
// q=0 refuses a coding; anything else accepts it.
bool Accepte(const std::string& acceptEncoding, std::string_view codage) {
  size_t i = 0;
  while (i < acceptEncoding.size()) {
    size_t fin = acceptEncoding.find(',', i);
    if (fin == std::string::npos) fin = acceptEncoding.size();
    std::string_view element(acceptEncoding.data() + i, fin - i);
    while (!element.empty() && element.front() == ' ') element.remove_prefix(1);
    const size_t pv = element.find(';');
    std::string_view nom = element.substr(0, pv);
    while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
    if (nom.size() == codage.size() && strncasecmp(nom.data(), codage.data(), nom.size()) == 0) {
      if (pv == std::string_view::npos) return true;
      const size_t q = element.find("q=", pv);
      if (q == std::string_view::npos) return true;
      const std::string valeur(element.substr(q + 2));
      return std::strtod(valeur.c_str(), nullptr) > 0;
    }
    i = fin + 1;
  }
  return false;
}
}  // namespace

void TKxServeurHttp::Compresser(platform::FormatZlib AFormat, const std::string& ACle, platform::HttpReponse& ASortie) {
  const bool gzip = AFormat == platform::FormatZlib::Gzip;
  // A file's body is compressed once, at the best level; others fast.
  const std::string cle = ACle.empty() ? std::string() : (gzip ? "g" : "d") + ACle;
  std::string compresse;
  if (auto it = cle.empty() ? FCacheCompression.end() : FCacheCompression.find(cle); it != FCacheCompression.end()) {
    compresse = it->second;
  } else {
    // A file left open is read only now; one that changed since its check
    // goes uncompressed from its descriptor, which the transport checks.
    std::string lu;
    if (ASortie.Fichier && !ASortie.Fichier->Lire(lu)) return;
    if (!platform::CompresserZlib(ASortie.Fichier ? lu : ASortie.Corps, AFormat, compresse, cle.empty() ? 1 : 9)) return;
    if (!cle.empty()) {
      if (FTailleCacheCompression + compresse.size() > 32u * 1024 * 1024) {
        FCacheCompression.clear();
        FTailleCacheCompression = 0;
      }
      FTailleCacheCompression += compresse.size();
      FCacheCompression.emplace(cle, compresse);
    }
  }
  if (compresse.size() >= (ASortie.Fichier ? ASortie.Fichier->Infos().Taille : ASortie.Corps.size())) return;
  ASortie.Fichier.reset();
  ASortie.Corps = std::move(compresse);
  ASortie.Ajouter("Content-Encoding", gzip ? "gzip" : "deflate");
}

namespace {
// The request journal's line, built once in UTF-8 from the request's bytes:
// widening them to UTF-16 and narrowing the line again cost more than the
// rest of the journal's work. The stored form stays as it always was: the
// method, the target and the follow-up line are escaped here, then the whole
// line once more by the journal, so a backslash of a target is stored as four.
std::string LigneJournal(const TKxConnexionHttp* c, const platform::HttpRequete& req, core::Integer statut) {
  std::string ligne = TexteUtf8(c ? c->AdresseClientUtf8() : req.AdressePair);
  ligne += ' ';
  AjouterEchappeJournal(TexteUtf8(req.Methode), ligne);
  ligne += ' ';
  AjouterEchappeJournal(TexteUtf8(req.Cible), ligne);
  ligne += ' ';
  ligne += std::to_string(statut);
  if (c && !c->LigneSuivi().empty()) {
    ligne += ' ';
    AjouterEchappeJournal(platform::U8(c->LigneSuivi()), ligne);
  }
  return ligne;
}
}  // namespace

void TKxServeurHttp::Repondre(TKxConnexionHttp* c, const platform::HttpRequete& req, TReponseHttp& r,
                              platform::HttpReponse& s) {
  s.Statut = r.Statut;
  if (FGestionKeepAlive == TypeGestionKeepAlive::MKA_ForcerDeconnexion) s.Fermer = true;
  if (FGestionKeepAlive == TypeGestionKeepAlive::MKA_ForcerKeepAlive) s.Garder = true;
  bool texte = false;
  // Ours, the handler's, then at most a coding and Vary: one allocation.
  s.Entetes.reserve(s.Entetes.size() + r.Entetes.size() + 4);
  s.Ajouter("Content-Type", TypeContenuUtf8Garde(r.TypeMime, texte));
  // The declared type is the one to use: a browser never guesses a script
  // or a page out of a served file.
  s.Ajouter("X-Content-Type-Options", "nosniff");
  for (const auto& [nom, valeur] : r.Entetes) s.Ajouter(platform::U8(nom), platform::U8(valeur));
  // A file's bytes are moved, not copied, unless a hook still reads the answer.
  if (r.CorpsOctets && !r.CorpsStream && !FSurRequeteTerminee) {
    s.Corps = std::move(*r.CorpsOctets);
  } else if (!r.CorpsOctets && !r.CorpsStream) {
    // Over the storage the transport handed in.
    s.Corps.clear();
    platform::AjouterUtf16VersUtf8(r.Corps, s.Corps);
  } else {
    s.Corps = r.CorpsUtf8();
  }
  s.Fichier = r.CorpsFichier;
  const uint64_t taille = s.Fichier ? s.Fichier->Infos().Taille : s.Corps.size();
  if (FCompression && r.Compressible && texte && taille >= FTailleMinCompression) {
    if (const std::string* ae = req.Entete("Accept-Encoding")) {
      std::optional<platform::FormatZlib> format;
      if (Accepte(*ae, "gzip")) format = platform::FormatZlib::Gzip;
      else if (Accepte(*ae, "deflate")) format = platform::FormatZlib::Deflate;
      if (format) Compresser(*format, r.CleCache, s);
    }
    s.Ajouter("Vary", "Accept-Encoding");
  }
  if (FJournal) FJournal->EcrireUtf8(LigneJournal(c, req, r.Statut));
  if (c && FSurRequeteTerminee) FSurRequeteTerminee(*c, r);
  GarderStockage(c, r);
}

void TKxServeurHttp::SignalerSaturation(StringView ACause) {
  const uint64_t maintenant = platform::HorlogeCourante().TicksMs();
  if (FAvisSatureDonne && maintenant - FDernierAvisSatureMs < 1000) return;
  FAvisSatureDonne = true;
  FDernierAvisSatureMs = maintenant;
  const String texte = String(ACause) + u" (port " + platform::U16(std::to_string(Port())) + u")";
  platform::EcrireSyslog(platform::NiveauSyslog::Avertissement, u"Serveur HTTP", u"Serveur sature", texte);
  if (FJournal) FJournal->Ecrire(u"Serveur sature : " + texte);
}

// A request's path, its query's list and its answer's type are written over
// the storage of the last ones: without it, they cost four allocations of a
// small answer's seven. A handler that turns the loop, serving another request
// meanwhile, only makes that one allocate.
void TKxServeurHttp::GarderStockage(TKxConnexionHttp* c, TReponseHttp& r) {
  constexpr size_t kGarde = 256;
  // Moved, not swapped: the kept ones were handed out empty, and a move
  // takes a plainer path than a swap.
  if (r.TypeMime.capacity() <= kGarde) FTypeLibre = std::move(r.TypeMime);
  if (!c) return;
  if (c->FPath.capacity() <= kGarde) FCheminLibre = std::move(c->FPath);
  if (c->FQuery.capacity() <= kGarde / 16) FRequeteLibre = std::move(c->FQuery);
}

void TKxServeurHttp::Traiter(const platform::HttpRequete& ARequete, platform::HttpReponse& AReponse) {
  TKxConnexionHttp c(*this, ARequete);
  c.FPath = std::move(FCheminLibre);
  c.FPath.clear();
  c.FQuery = std::move(FRequeteLibre);
  c.FQuery.clear();
  TReponseHttp r(std::move(FTypeLibre));
  try {
    c.Analyser();
  } catch (const EServeurHttp& e) {
    r.Statut = 400;
    r.Corps = u"<HTML><BODY>400 Bad Request<BR>" + EchapperHtml(e.Message()) + u"</BODY></HTML>";
    AReponse.Fermer = true;
    return Repondre(&c, ARequete, r, AReponse);
  }
  if (FBlackList && FBlackList->EnBlackList(c)) {
    FBlackList->AjouterEvenementSurBlackList(c, typeEvenementAccesSurSite::E_A_AccesSurPageBlackList);
    if (!FSurRequeteEnBlackList || !FSurRequeteEnBlackList(c, r)) FBlackList->ComposerPageBlackList(r);
    return Repondre(&c, ARequete, r, AReponse);
  }
  try {
    Router(c, r);
  } catch (const EServeurSature& e) {
    r = TReponseHttp();
    r.Statut = 503;
    r.AjouterEntete(u"Retry-After", u"5");
    r.Corps = u"<HTML><BODY>503 Service Unavailable</BODY></HTML>";
    SignalerSaturation(u"Descripteurs ou memoire epuises");
  } catch (const std::exception& e) {
    r = TReponseHttp();
    r.Statut = 500;
    r.Corps = u"<HTML><BODY>500 Internal Server Error</BODY></HTML>";
    c.EcrireDansLogEvenements(0, u"0", u"Exception : " + platform::U16(e.what()), u"");
  } catch (...) {
    r = TReponseHttp();
    r.Statut = 500;
    r.Corps = u"<HTML><BODY>500 Internal Server Error</BODY></HTML>";
  }
  Repondre(&c, ARequete, r, AReponse);
}

}  // namespace webserver
