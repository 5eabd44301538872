#include "webserver/BlackListServeurHttp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// Four code units as one word.
uint64_t Mot(const char16_t* p) {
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
    : FClients(0, NouveauHachage()), FServeur(AServeur) {
  if (FServeur) FServeur->FBlackList = this;
}

TBlackListServeurHttp::~TBlackListServeurHttp() {
  if (FServeur && FServeur->FBlackList == this) FServeur->FBlackList = nullptr;
}

size_t TBlackListServeurHttp::HachageAdresse::operator()(StringView AAdresse) const {
  // Four code units at a time, the last four read again over the ones before
  // when the length is no multiple of four (the length is in the hash).
  const char16_t* p = AAdresse.data();
  const size_t n = AAdresse.size();
  uint64_t h = Graine[0] ^ n;
  if (n < 4) {
    uint64_t mot = 0;
    for (size_t i = 0; i < n; ++i) mot |= static_cast<uint64_t>(p[i]) << (16 * i);
    return Plier(Plier(h ^ mot, Graine[1]), Graine[0] | 1);
  }
  for (size_t i = 0; i + 4 < n; i += 4) h = Plier(h ^ Mot(p + i), Graine[1]);
  h = Plier(h ^ Mot(p + n - 4), Graine[1]);
  return Plier(h, Graine[0] | 1);
}

bool TBlackListServeurHttp::EgaliteAdresse::operator()(StringView A, StringView B) const noexcept {
  const size_t n = A.size();
  if (n != B.size()) return false;
  if (n < 4) return A == B;
  // Word by word, as the hash reads them: the last word may overlap.
  uint64_t difference = Mot(A.data() + n - 4) ^ Mot(B.data() + n - 4);
  for (size_t i = 0; i + 4 < n; i += 4) difference |= Mot(A.data() + i) ^ Mot(B.data() + i);
  return difference == 0;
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
  // A client reached directly is its peer, looked at where it lies: no copy.
  if (!AClient.PairEstProxyDeConfiance()) return EnBlackList(StringView(AClient.GetPeerAddr()));
  return EnBlackList(ExtraireAdresseAvecProxy(AClient));
}

bool TBlackListServeurHttp::EstBoucleLocale(StringView AAdresse) {
  if (AAdresse == u"::1") return true;
  const char16_t* p = AAdresse.data();
  const size_t n = AAdresse.size();
  const auto blanc = [](char16_t c, bool ADroite) {
    return c <= u' ' && (c == u' ' || c == u'\t' || c == u'\r' || (ADroite && c == u'\n'));
  };
  size_t i = 0;
  while (i < n && blanc(p[i], false)) ++i;
  // A dotted quad of 127/8 starts so once its blanks are skipped: any other
  // address, nearly every one a request brings, is settled by one word.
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
  while (i < n && blanc(p[i], true)) ++i;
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

void TBlackListServeurHttp::Vu(TEntree& AClient, core::TDateTime AMaintenant) {
  AClient.second.Dernier = AMaintenant;
  FRecence.splice(FRecence.end(), FRecence, AClient.second.Rang);
}

void TBlackListServeurHttp::NoterChangement(const String& AAdresse, bool AJournalise) {
  FChangees.try_emplace(AAdresse, AJournalise);
  FModifie = true;
}

void TBlackListServeurHttp::Retirer(TEntree& AClient) {
  // An address the journal never showed leaves nothing to write.
  if (const auto c = FChangees.find(AClient.first); c != FChangees.end() && !c->second)
    FChangees.erase(c);
  else if (AClient.second.Journalise)
    NoterChangement(AClient.first, true);
  FRecence.erase(AClient.second.Rang);
  FClients.erase(FClients.find(AClient.first));
  FModifie = true;
}

bool TBlackListServeurHttp::EnBlackList(StringView AAdresse) {
  if (EstBoucleLocale(AAdresse)) return false;
  if (!FAdressesPrivilegiees.EstVide() || !FAdressesInterdites.EstVide()) {
    // Read once for both lists, and not at all while both are empty.
    const auto ip = TIPAddress::TryParse(AAdresse);
    if (ip && FAdressesPrivilegiees.Contient(*ip)) return false;
    if (ip && FAdressesInterdites.Contient(*ip)) return true;
  }
  const auto it = FClients.find(AAdresse);
  if (it == FClients.end() || it->second.FinQuarantaine == 0) return false;
  return platform::HorlogeCourante().Maintenant() < it->second.FinQuarantaine;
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
    TEntree& plusAncien = *FRecence.front();
    Decroitre(plusAncien.second, maintenant);
    if (!Expire(plusAncien.second, maintenant)) break;
    Retirer(plusAncien);
  }
  auto it = FClients.find(AAdresse);
  if (it == FClients.end()) {
    if (delta < 0) return;  // nothing to reward
    while (FClients.size() >= std::max<size_t>(FNombreMaxClients, 1)) Retirer(*FRecence.front());
    it = FClients.emplace(String(AAdresse), Client{}).first;
    it->second.DebutDecroissance = maintenant;
    it->second.Rang = FRecence.insert(FRecence.end(), &*it);
  }
  TEntree& entree = *it;
  Client& c = entree.second;
  Decroitre(c, maintenant);
  if (delta < 0) {
    // One reward per decay period: a login of one's own, repeated, must not pay
    // for the guesses made between.
    if (c.DerniereRecompense != 0 && maintenant - c.DerniereRecompense < PeriodeDecroissance()) return;
    c.DerniereRecompense = maintenant;
  }
  NoterChangement(entree.first, c.Journalise);
  c.Score = std::max<core::Integer>(0, c.Score + delta);
  ++c.NbEvenements;
  Vu(entree, maintenant);
  if (c.FinQuarantaine != 0 && c.FinQuarantaine <= maintenant) c.FinQuarantaine = 0;
  if (FQuarantaineIPSuspecte && c.Score >= FSeuilQuarantaine && c.FinQuarantaine == 0)
    c.FinQuarantaine = maintenant + DureeQuarantaine();
  if (Expire(c, maintenant)) Retirer(entree);
}

void TBlackListServeurHttp::EffacerLaBlacklist() {
  FClients.clear();
  FRecence.clear();
  FChangees.clear();
  FVidee = true;
  FModifie = true;
}

core::Integer TBlackListServeurHttp::Score(StringView AAdresse) const {
  auto it = FClients.find(AAdresse);
  if (it == FClients.end()) return 0;
  Client c = it->second;
  Decroitre(c, platform::HorlogeCourante().Maintenant());
  return c.Score;
}

String TBlackListServeurHttp::ComposerPageBlackListEnCours() const {
  String r = u"<HTML><BODY><TABLE border=\"1\"><TR><TH>Adresse</TH><TH>Score</TH><TH>Evenements</TH>"
             u"<TH>Dernier acces</TH><TH>Fin de quarantaine</TH></TR>";
  // In the order of the addresses' texts, as the page always gave them.
  std::vector<const TEntree*> entrees;
  entrees.reserve(FClients.size());
  for (const auto& e : FClients) entrees.push_back(&e);
  std::sort(entrees.begin(), entrees.end(), [](const TEntree* a, const TEntree* b) { return a->first < b->first; });
  for (const TEntree* e : entrees) {
    const auto& [adresse, c] = *e;
    r += u"<TR><TD>" + EchapperHtml(adresse) + u"</TD><TD>" + Decimal(Score(adresse)) + u"</TD><TD>" +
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
    const auto it = FClients.find(adresse);
    if (it == FClients.end()) {
      if (FJournal) FJournal->Ecrire(adresse + u" retiree");
      continue;
    }
    it->second.Journalise = true;
    const Client& c = it->second;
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
