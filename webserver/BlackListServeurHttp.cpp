#include "webserver/BlackListServeurHttp.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <fstream>

#include "platform/Aleatoire.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webserver/HttpChaine.h"
#include "webserver/HttpOutils.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace webserver {

using core::String;
using core::StringView;

core::Integer ScoreEvenementAcces(typeEvenementAccesSurSite AEvenement) {
  using E = typeEvenementAccesSurSite;
  // Only a proof of the password earns anything back: an Identification
  // answers a challenge for any login, and an accepted page is had by any
  // open session, so neither may pay for a refusal.
  switch (AEvenement) {
    case E::E_A_AccesSurPagePriveRefuse: return 2;
    case E::E_A_IdentificationRefuse: return 3;
    case E::E_A_AuthentificationRefuse: return 3;
    case E::E_A_AccesSurPageBlackList: return 1;
    case E::E_A_AuthentificationAccepte: return -3;
    default: return 0;
  }
}

namespace {
constexpr core::TDateTime kMinute = 1.0 / 1440.0;

// The two halves of a 128-bit product folded together: every bit of each
// factor reaches the result.
uint64_t Plier(uint64_t a, uint64_t b) {
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(p) ^ static_cast<uint64_t>(p >> 64);
}

// Eight bytes as one word: four code units, or eight bytes of ASCII.
uint64_t Mot(const void* p) {
  uint64_t m;
  std::memcpy(&m, p, sizeof m);
  return m;
}

String Decimal(core::Integer v) { return platform::U16(std::to_string(v)); }
}  // namespace

TBlackListServeurHttp::HachageAdresse TBlackListServeurHttp::NouveauHachage() {
  HachageAdresse h;
  platform::OctetsAleatoires(h.Graine, sizeof h.Graine);
  return h;
}

TBlackListServeurHttp::TBlackListServeurHttp(TKxServeurHttp* AServeur)
    : FHachage(NouveauHachage()), FServeur(AServeur) {
  if (FServeur) FServeur->FBlackList = this;
}

TBlackListServeurHttp::~TBlackListServeurHttp() {
  if (FServeur && FServeur->FBlackList == this) FServeur->FBlackList = nullptr;
}

namespace {
// Four ASCII bytes as the word Mot reads from their four code units: an
// address the request brings in bytes is looked up without its text.
uint64_t MotOctets(const char* p) {
  static_assert(std::endian::native == std::endian::little, "Mot lays the first code unit in the low bits");
  uint32_t octets;
  std::memcpy(&octets, p, sizeof octets);
  uint64_t m = octets;
  m = (m | m << 16) & 0x0000FFFF0000FFFFull;
  return (m | m << 8) & 0x00FF00FF00FF00FFull;
}

template <typename C>
[[gnu::always_inline]] inline uint64_t MotDe(const C* p) {
  if constexpr (sizeof(C) == sizeof(char16_t))
    return Mot(p);
  else
    return MotOctets(p);
}

template <typename C>
[[gnu::always_inline]] inline uint64_t Unite(C c) {
  return static_cast<std::make_unsigned_t<C>>(c);
}

// Inlined, as the look-up below: each request's check comes through them.
// Four code units at a time, the last four read again over the ones before
// when the length is no multiple of four (the length is in the hash). Every
// word read is also or-ed into ATout, whose bits say what the units hold.
template <typename C>
[[gnu::always_inline]] inline uint64_t Hacher(const uint64_t (&AGraine)[2], const C* p, size_t n, uint64_t& ATout) {
  uint64_t h = AGraine[0] ^ n;
  if (n < 4) {
    uint64_t mot = 0;
    for (size_t i = 0; i < n; ++i) mot |= Unite(p[i]) << (16 * i);
    ATout |= mot;
    return Plier(Plier(h ^ mot, AGraine[1]), AGraine[0] | 1);
  }
  for (size_t i = 0; i + 4 < n; i += 4) {
    const uint64_t mot = MotDe(p + i);
    ATout |= mot;
    h = Plier(h ^ mot, AGraine[1]);
  }
  const uint64_t dernier = MotDe(p + n - 4);
  ATout |= dernier;
  h = Plier(h ^ dernier, AGraine[1]);
  return Plier(h, AGraine[0] | 1);
}

// Of the words Hacher or-ed: a unit out of ASCII.
constexpr uint64_t kHorsAscii = 0xFF80FF80FF80FF80ull;

// Eight bytes at a time, the last eight read again over the ones before.
[[gnu::always_inline]] inline bool Egales(std::string_view A, const char* B, size_t n) {
  if (n != A.size()) return false;
  if (n < 8) return std::memcmp(A.data(), B, n) == 0;
  uint64_t difference = Mot(A.data() + n - 8) ^ Mot(B + n - 8);
  for (size_t i = 0; i + 8 < n; i += 8) difference |= Mot(A.data() + i) ^ Mot(B + i);
  return difference == 0;
}

// As the hash reads them: the last word may overlap.
[[gnu::always_inline]] inline bool Egales(StringView A, const char16_t* B, size_t n) {
  if (n != A.size()) return false;
  if (n < 4) return A == StringView(B, n);
  uint64_t difference = Mot(A.data() + n - 4) ^ Mot(B + n - 4);
  for (size_t i = 0; i + 4 < n; i += 4) difference |= Mot(A.data() + i) ^ Mot(B + i);
  return difference == 0;
}
}  // namespace

[[gnu::always_inline]] inline uint64_t TBlackListServeurHttp::HachageAdresse::operator()(StringView AAdresse) const {
  uint64_t tout = 0;
  return Hacher(Graine, AAdresse.data(), AAdresse.size(), tout);
}

template <typename C>
[[gnu::always_inline]] inline TBlackListServeurHttp::Client* TBlackListServeurHttp::Trouver(const C* AUnites,
                                                                                            size_t ANombre,
                                                                                            uint64_t AHachage) const {
  if (FIndex.empty()) return nullptr;
  const size_t masque = FIndex.size() - 1;
  for (size_t i = AHachage & masque;; i = (i + 1) & masque) {
    const Case& c = FIndex[i];
    if (!c.Entree) return nullptr;
    if (c.Hachage != AHachage) continue;
    if constexpr (sizeof(C) == sizeof(char16_t)) {
      if (Egales(c.Entree->Adresse, AUnites, ANombre)) return c.Entree;
    } else {
      // Octets is empty for a text out of ASCII: its length tells them apart.
      if (c.Entree->Adresse.size() == ANombre && Egales(c.Entree->Octets, AUnites, ANombre)) return c.Entree;
    }
  }
}

[[gnu::always_inline]] inline TBlackListServeurHttp::Client* TBlackListServeurHttp::Trouver(StringView AAdresse) const {
  return Trouver(AAdresse.data(), AAdresse.size(), FHachage(AAdresse));
}

void TBlackListServeurHttp::Indexer(Client& AClient) {
  const auto placer = [this](const Case& ACase) {
    const size_t masque = FIndex.size() - 1;
    size_t i = ACase.Hachage & masque;
    while (FIndex[i].Entree) i = (i + 1) & masque;
    FIndex[i] = ACase;
  };
  // The list holds it already.
  if (FRecence.size() * 2 > FIndex.size()) {
    std::vector<Case> avant(std::max<size_t>(16, FIndex.size() * 2));
    avant.swap(FIndex);
    for (const Case& c : avant)
      if (c.Entree) placer(c);
  }
  placer({AClient.Hachage, &AClient});
}

void TBlackListServeurHttp::Desindexer(const Client& AClient) {
  const size_t masque = FIndex.size() - 1;
  size_t libre = AClient.Hachage & masque;
  while (FIndex[libre].Entree != &AClient) libre = (libre + 1) & masque;
  // The slots after it, up to the first free one, move back over the hole
  // unless their own start lies after it: every entry stays reachable from
  // where its hash starts.
  for (size_t j = (libre + 1) & masque; FIndex[j].Entree; j = (j + 1) & masque) {
    const size_t debut = FIndex[j].Hachage & masque;
    const bool reste = libre <= j ? (libre < debut && debut <= j) : (libre < debut || debut <= j);
    if (reste) continue;
    FIndex[libre] = FIndex[j];
    libre = j;
  }
  FIndex[libre] = Case{};
}

String TBlackListServeurHttp::ExtraireAdresseAvecProxy(const TKxConnexionHttp& AClient) const {
  return AClient.GetAdresseClient();
}

bool TBlackListServeurHttp::EstUnAccesParProxy(const TKxConnexionHttp& AClient) const {
  return FAdressesProxy.Contient(AClient.GetPeerAddr());
}

bool TBlackListServeurHttp::EstUneAdresseProxyCasAutorisee(const TKxConnexionHttp& AClient) const {
  return FAdressesProxyCAS.Contient(AClient.GetPeerAddr());
}

bool TBlackListServeurHttp::EnBlackList(const TKxConnexionHttp& AClient) {
  if (!AClient.Serveur().FAdressesProxy.EstVide() && AClient.PairEstProxyDeConfiance())
    return EnBlackList(ExtraireAdresseAvecProxy(AClient));
  // A client reached directly is its peer. Its address, which the system
  // writes in ASCII, is looked up in the request's bytes, with no text made
  // of them, unless a forbidden list or a quarantine is to be asked.
  const std::string& pair = AClient.Requete().AdressePair;
  if (FAdressesInterdites.EstVide()) {
    if (std::string_view(pair) == "127.0.0.1") return false;
    uint64_t tout = 0;
    const uint64_t h = Hacher(FHachage.Graine, pair.data(), pair.size(), tout);
    if ((tout & kHorsAscii) == 0) {
      const Client* c = Trouver(pair.data(), pair.size(), h);
      if (!c || c->FinQuarantaine == 0) return false;
    }
  }
  return EnBlackList(StringView(AClient.GetPeerAddr()));
}

namespace {
bool Blanc(char16_t c, bool ADroite) {
  return c <= u' ' && (c == u' ' || c == u'\t' || c == u'\r' || (ADroite && c == u'\n'));
}

// False for nearly every other address a request brings, at once: loopback
// is "::1", or a dotted quad of 127/8, which starts so once its blanks are
// skipped.
[[gnu::always_inline]] inline bool PeutEtreBoucleLocale(StringView AAdresse) {
  const size_t n = AAdresse.size();
  return n == 3 || (n >= 4 && (Mot(AAdresse.data()) == Mot(u"127.") || Blanc(AAdresse[0], false)));
}

// The operator's own address, nearly always: "127.0.0.1" in three words.
[[gnu::always_inline]] inline bool EstBoucleLocaleUsuelle(StringView AAdresse) {
  const char16_t* p = AAdresse.data();
  return AAdresse.size() == 9 && Mot(p) == Mot(u"127.") && Mot(p + 4) == Mot(u"0.0.") && p[8] == u'1';
}
}  // namespace

bool TBlackListServeurHttp::EstBoucleLocale(StringView AAdresse) {
  if (EstBoucleLocaleUsuelle(AAdresse)) return true;
  if (!PeutEtreBoucleLocale(AAdresse)) return false;
  const char16_t* p = AAdresse.data();
  const size_t n = AAdresse.size();
  if (n == 3) return AAdresse == u"::1";
  size_t i = 0;
  while (i < n && Blanc(p[i], false)) ++i;
  if (n - i < 4 || Mot(p + i) != Mot(u"127.")) return false;
  i += 4;
  // Then the three other parts as TIPAddress::TryParse reads them (one to
  // three digits, up to 255), then blanks only: read here, where each of the
  // operator's requests comes, without the parser's trimming and returns.
  for (int partie = 0; partie < 3; ++partie) {
    unsigned octet = 0, chiffres = 0;
    for (unsigned chiffre; i < n && (chiffre = unsigned(p[i]) - u'0') <= 9; ++i) {
      if (++chiffres > 3) return false;
      octet = octet * 10 + chiffre;
    }
    if (chiffres == 0 || octet > 255) return false;
    if (partie < 2 && (i == n || p[i++] != u'.')) return false;
  }
  while (i < n && Blanc(p[i], true)) ++i;
  return i == n;
}

bool TBlackListServeurHttp::EstPrivilegiee(StringView AAdresse) const {
  if (!FAdressesPrivilegiees.EstVide()) return FAdressesPrivilegiees.Contient(AAdresse);
  // No list set: the local machine, where the operator sits, is privileged.
  return EstBoucleLocale(AAdresse);
}

bool TBlackListServeurHttp::Exempte(StringView AAdresse) const {
  // An empty privileged list names loopback alone, already let through.
  return EstBoucleLocale(AAdresse) || (!FAdressesPrivilegiees.EstVide() && FAdressesPrivilegiees.Contient(AAdresse));
}

core::TDateTime TBlackListServeurHttp::DureeQuarantaine() const {
  // A quarantine of no time would let every password be tried.
  return (FDureeQuarantaineIPSuspecte > 0 ? FDureeQuarantaineIPSuspecte : kDureeQuarantaineParDefaut) * kMinute;
}

core::TDateTime TBlackListServeurHttp::PeriodeDecroissance() const {
  // Halved at each quarantine length, but never faster than the default's:
  // under a one-minute quarantine, three wrong passwords a minute would
  // otherwise never add up.
  return std::max(DureeQuarantaine(), kDureeQuarantaineParDefaut * kMinute);
}

void TBlackListServeurHttp::Decroitre(Client& AClient, core::TDateTime AMaintenant) const {
  const core::TDateTime periode = PeriodeDecroissance();
  const core::TDateTime ecoule = AMaintenant - AClient.DebutDecroissance;
  if (ecoule < periode) return;
  const double moities = std::floor(ecoule / periode);
  AClient.Score = moities >= 31 ? 0 : AClient.Score >> static_cast<int>(moities);
  AClient.DebutDecroissance += moities * periode;
}

bool TBlackListServeurHttp::Expire(const Client& AClient, core::TDateTime AMaintenant) const {
  // An entry is kept while its last reward counts: forgotten, the next
  // login would be rewarded again.
  return AClient.Score == 0 && AClient.FinQuarantaine <= AMaintenant &&
         AMaintenant - AClient.DerniereRecompense >= PeriodeDecroissance();
}

void TBlackListServeurHttp::Vu(Client& AClient, core::TDateTime AMaintenant) {
  AClient.Dernier = AMaintenant;
  FRecence.splice(FRecence.end(), FRecence, AClient.Rang);
}

void TBlackListServeurHttp::NoterChangement(const String& AAdresse, bool AJournalise) {
  FChangees.try_emplace(AAdresse, AJournalise);
  FModifie = true;
}

void TBlackListServeurHttp::Retirer(Client& AClient) {
  // An address the journal never showed leaves nothing to write.
  if (const auto c = FChangees.find(AClient.Adresse); c != FChangees.end() && !c->second)
    FChangees.erase(c);
  else if (AClient.Journalise)
    NoterChangement(AClient.Adresse, true);
  Desindexer(AClient);
  FRecence.erase(AClient.Rang);
  FModifie = true;
}

bool TBlackListServeurHttp::EnBlackList(StringView AAdresse) {
  if (EstBoucleLocaleUsuelle(AAdresse)) return false;
  bool refuse = !FAdressesInterdites.EstVide() && FAdressesInterdites.Contient(AAdresse);
  if (!refuse) {
    // Loopback, never scored, is not found here.
    const Client* c = Trouver(AAdresse);
    refuse = c && c->FinQuarantaine != 0 && platform::HorlogeCourante().Maintenant() < c->FinQuarantaine;
  }
  // Loopback and the privileged addresses are never refused, forbidden or
  // quarantined before the operator listed them: asked only of an address
  // about to be refused, so that no other is read for those lists.
  return refuse && !Exempte(AAdresse);
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(const TKxConnexionHttp& AClient,
                                                         typeEvenementAccesSurSite AEvenement) {
  // Most events of a request score nothing: settled before any address.
  if (ScoreEvenementAcces(AEvenement) == 0) return;
  if (!AClient.PairEstProxyDeConfiance())
    return AjouterEvenementSurBlackList(StringView(AClient.GetPeerAddr()), AEvenement);
  AjouterEvenementSurBlackList(ExtraireAdresseAvecProxy(AClient), AEvenement);
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(StringView AAdresse, typeEvenementAccesSurSite AEvenement) {
  const core::Integer delta = ScoreEvenementAcces(AEvenement);
  if (delta == 0 || Exempte(AAdresse)) return;
  const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  // The least recently seen are the likeliest to have decayed to nothing:
  // a look at two of them at each event keeps the list lean without a scan.
  for (int i = 0; i < 2 && !FRecence.empty(); ++i) {
    Client& plusAncien = FRecence.front();
    Decroitre(plusAncien, maintenant);
    if (!Expire(plusAncien, maintenant)) break;
    Retirer(plusAncien);
  }
  Client* trouve = Trouver(AAdresse);
  if (!trouve) {
    if (delta < 0) return;  // nothing to reward
    while (FRecence.size() >= std::max<size_t>(FNombreMaxClients, 1)) Retirer(FRecence.front());
    const auto rang = FRecence.emplace(FRecence.end());
    trouve = &*rang;
    trouve->Adresse = String(AAdresse);
    uint64_t tout = 0;
    trouve->Hachage = Hacher(FHachage.Graine, AAdresse.data(), AAdresse.size(), tout);
    if ((tout & kHorsAscii) == 0) trouve->Octets = platform::U8(AAdresse);
    trouve->DebutDecroissance = maintenant;
    trouve->Rang = rang;
    Indexer(*trouve);
  }
  Client& c = *trouve;
  Decroitre(c, maintenant);
  if (delta < 0) {
    // One reward per decay period: a login of one's own, repeated, must not pay
    // for the guesses made between.
    if (c.DerniereRecompense != 0 && maintenant - c.DerniereRecompense < PeriodeDecroissance()) return;
    c.DerniereRecompense = maintenant;
  }
  NoterChangement(c.Adresse, c.Journalise);
  c.Score = std::max<core::Integer>(0, c.Score + delta);
  ++c.NbEvenements;
  Vu(c, maintenant);
  if (c.FinQuarantaine != 0 && c.FinQuarantaine <= maintenant) c.FinQuarantaine = 0;
  if (FQuarantaineIPSuspecte && c.Score >= FSeuilQuarantaine && c.FinQuarantaine == 0)
    c.FinQuarantaine = maintenant + DureeQuarantaine();
  if (Expire(c, maintenant)) Retirer(c);
}

void TBlackListServeurHttp::EffacerLaBlacklist() {
  FRecence.clear();
  FIndex.clear();
  FChangees.clear();
  FVidee = true;
  FModifie = true;
}

core::Integer TBlackListServeurHttp::Score(StringView AAdresse) const {
  const Client* trouve = Trouver(AAdresse);
  if (!trouve) return 0;
  Client c;  // the decay alone, on a copy: the entry stays as it is
  c.Score = trouve->Score;
  c.DebutDecroissance = trouve->DebutDecroissance;
  Decroitre(c, platform::HorlogeCourante().Maintenant());
  return c.Score;
}

String TBlackListServeurHttp::ComposerPageBlackListEnCours() const {
  String r = u"<HTML><BODY><TABLE border=\"1\"><TR><TH>Adresse</TH><TH>Score</TH><TH>Evenements</TH>"
             u"<TH>Dernier acces</TH><TH>Fin de quarantaine</TH></TR>";
  // In the order of the addresses' texts, as the page always gave them.
  std::vector<const Client*> clients;
  clients.reserve(FRecence.size());
  for (const Client& c : FRecence) clients.push_back(&c);
  std::sort(clients.begin(), clients.end(), [](const Client* a, const Client* b) { return a->Adresse < b->Adresse; });
  for (const Client* e : clients) {
    const Client& c = *e;
    r += u"<TR><TD>" + EchapperHtml(c.Adresse) + u"</TD><TD>" + Decimal(Score(c.Adresse)) + u"</TD><TD>" +
         Decimal(c.NbEvenements) + u"</TD><TD>" + _THttpChaine::TDateTimeToString(true, c.Dernier) + u"</TD><TD>" +
         (c.FinQuarantaine ? _THttpChaine::TDateTimeToString(true, c.FinQuarantaine) : String()) + u"</TD></TR>";
  }
  return r + u"</TABLE></BODY></HTML>";
}

void TBlackListServeurHttp::ComposerPageBlackList(TReponseHttp& AReponse) const {
  AReponse.Statut = 403;
  AReponse.Corps =
      u"<HTML><BODY>Acces refuse<BR>Votre adresse est temporairement bloquee suite a des erreurs "
      u"d'identification repetees.</BODY></HTML>";
  AReponse.NonCachableEtendu();
}

bool TBlackListServeurHttp::NecessaireEnregistrerEvenementSurDisque() const {
  constexpr core::TDateTime kIntervalleEcriture = 60.0 / 86400.0;
  return FModifie &&
         (FDerniereEcriture == 0 || platform::HorlogeCourante().Maintenant() - FDerniereEcriture >= kIntervalleEcriture);
}

void TBlackListServeurHttp::EnregistrementEvenementSurDisque(StringView ASessionsOuvertes) {
  FDerniereEcriture = platform::HorlogeCourante().Maintenant();
  std::vector<String> adresses;
  adresses.reserve(FChangees.size());
  for (const auto& [adresse, journalise] : FChangees) adresses.push_back(adresse);
  std::sort(adresses.begin(), adresses.end());
  if (FJournal && FVidee) FJournal->Ecrire(u"liste videe");
  for (const auto& adresse : adresses) {
    Client* const trouve = Trouver(adresse);
    if (!trouve) {
      if (FJournal) FJournal->Ecrire(adresse + u" retiree");
      continue;
    }
    trouve->Journalise = true;
    const Client& c = *trouve;
    if (FJournal)
      FJournal->Ecrire(adresse + u" score " + Decimal(c.Score) +
                       (c.FinQuarantaine
                            ? u" quarantaine jusqu'a " + _THttpChaine::TDateTimeToString(true, c.FinQuarantaine)
                            : String()));
  }
  if (FJournal && !ASessionsOuvertes.empty()) FJournal->Ecrire(ASessionsOuvertes);
  FChangees.clear();
  FVidee = false;
  FModifie = false;
}

bool TBlackListServeurHttp::Lu(const String& AErreur) const {
  if (AErreur.empty()) return true;
  if (FSignalerAnomalie)
    FSignalerAnomalie(AErreur);
  else if (FJournal)
    FJournal->Ecrire(AErreur);
  return false;
}

void TBlackListServeurHttp::LireAdressesPrivilegiees() {
  Lu(FAdressesPrivilegiees.LireFichier(FDossier / "AdressesPrivilegiees.txt"));
}

void TBlackListServeurHttp::LireAdressesProxy() {
  const std::filesystem::path fichierProxy = FDossier / "listedeproxy.txt";
  if (!Lu(FAdressesProxy.LireFichier(fichierProxy)) || !FServeur) return;
  // The server believes both files; with either unreadable it keeps the
  // addresses it believed before.
  TListeAdresses confiance, forwardedFor;
  if (!Lu(forwardedFor.LireFichier(FDossier / "AdresseXForwardedFor.txt")) || !Lu(confiance.LireFichier(fichierProxy)))
    return;
  confiance.AjouterListe(forwardedFor);
  FServeur->FAdressesProxy = std::move(confiance);
}

void TBlackListServeurHttp::LireAdressesProxyCAsAutorisees() {
  Lu(FAdressesProxyCAS.LireFichier(FDossier / "AdressesProxyCASAutorisees.txt"));
  if (FGetIPProxyCASAutorisees)
    for (const auto& ip : FGetIPProxyCASAutorisees()) FAdressesProxyCAS.Ajouter(ip);
}

namespace {
// The product's list, released at each reset of the process context.
std::unique_ptr<TVlqHttpBlackListServeurHttp>& GProduit() {
  static std::unique_ptr<TVlqHttpBlackListServeurHttp> p;
  static const platform::EnregistrementEtat enregistrement("webserver.BlackListProduit", [] { p.reset(); });
  return p;
}
}  // namespace

TVlqHttpBlackListServeurHttp* TVlqHttpBlackListServeurHttp::Instance() { return GProduit().get(); }
TVlqHttpBlackListServeurHttp& TVlqHttpBlackListServeurHttp::Creer(TKxServeurHttp* AServeur) {
  GProduit() = std::make_unique<TVlqHttpBlackListServeurHttp>(AServeur);
  return *GProduit();
}
void TVlqHttpBlackListServeurHttp::Liberer() { GProduit().reset(); }

}  // namespace webserver
