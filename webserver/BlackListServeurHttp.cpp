#include "webserver/BlackListServeurHttp.h"

#include <algorithm>
#include <cmath>
#include <fstream>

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

String Decimal(core::Integer v) { return platform::U16(std::to_string(v)); }
}  // namespace

TBlackListServeurHttp::TBlackListServeurHttp(TKxServeurHttp* AServeur) : FServeur(AServeur) {
  if (FServeur) FServeur->FBlackList = this;
}

TBlackListServeurHttp::~TBlackListServeurHttp() {
  if (FServeur && FServeur->FBlackList == this) FServeur->FBlackList = nullptr;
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
  return EnBlackList(ExtraireAdresseAvecProxy(AClient));
}

bool TBlackListServeurHttp::EstBoucleLocale(StringView AAdresse) {
  constexpr StringView kBoucleV6 = u"::1", kBoucleV4 = u"127.";
  if (AAdresse == kBoucleV6) return true;
  // A dotted quad of 127/8 starts so once its blanks are skipped: any other
  // address, nearly every one a request brings, is settled unparsed.
  size_t debut = 0;
  while (debut < AAdresse.size() && (AAdresse[debut] == u' ' || AAdresse[debut] == u'\t' || AAdresse[debut] == u'\r'))
    ++debut;
  if (AAdresse.size() - debut < kBoucleV4.size()) return false;
  for (size_t i = 0; i < kBoucleV4.size(); ++i)
    if (AAdresse[debut + i] != kBoucleV4[i]) return false;
  const auto a = TIPAddress::TryParse(AAdresse);
  return a && (a->Valeur() >> 24) == 127;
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

void TBlackListServeurHttp::Vu(TClients::iterator AClient, core::TDateTime AMaintenant) {
  AClient->second.Dernier = AMaintenant;
  FRecence.splice(FRecence.end(), FRecence, AClient->second.Rang);
}

void TBlackListServeurHttp::NoterChangement(const String& AAdresse, bool AJournalise) {
  FChangees.try_emplace(AAdresse, AJournalise);
  FModifie = true;
}

void TBlackListServeurHttp::Retirer(TClients::iterator AClient) {
  // An address the journal never showed leaves nothing to write.
  if (const auto c = FChangees.find(AClient->first); c != FChangees.end() && !c->second)
    FChangees.erase(c);
  else if (AClient->second.Journalise)
    NoterChangement(AClient->first, true);
  FRecence.erase(AClient->second.Rang);
  FClients.erase(AClient);
  FModifie = true;
}

bool TBlackListServeurHttp::EnBlackList(StringView AAdresse) {
  if (Exempte(AAdresse)) return false;
  if (FAdressesInterdites.Contient(AAdresse)) return true;
  auto it = FClients.find(AAdresse);
  if (it == FClients.end() || it->second.FinQuarantaine == 0) return false;
  return platform::HorlogeCourante().Maintenant() < it->second.FinQuarantaine;
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(const TKxConnexionHttp& AClient,
                                                         typeEvenementAccesSurSite AEvenement) {
  AjouterEvenementSurBlackList(ExtraireAdresseAvecProxy(AClient), AEvenement);
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(StringView AAdresse, typeEvenementAccesSurSite AEvenement) {
  if (Exempte(AAdresse)) return;
  const core::Integer delta = ScoreEvenementAcces(AEvenement);
  if (delta == 0) return;
  const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  // The least recently seen are the likeliest to have decayed to nothing:
  // a look at two of them at each event keeps the list lean without a scan.
  for (int i = 0; i < 2 && !FRecence.empty(); ++i) {
    const auto plusAncien = FRecence.front();
    Decroitre(plusAncien->second, maintenant);
    if (!Expire(plusAncien->second, maintenant)) break;
    Retirer(plusAncien);
  }
  auto it = FClients.find(AAdresse);
  if (it == FClients.end()) {
    if (delta < 0) return;  // nothing to reward
    while (FClients.size() >= std::max<size_t>(FNombreMaxClients, 1)) Retirer(FRecence.front());
    it = FClients.emplace(String(AAdresse), Client{}).first;
    it->second.DebutDecroissance = maintenant;
    it->second.Rang = FRecence.insert(FRecence.end(), it);
  }
  Client& c = it->second;
  Decroitre(c, maintenant);
  if (delta < 0) {
    // One reward per decay period: a login of one's own, repeated, must not pay
    // for the guesses made between.
    if (c.DerniereRecompense != 0 && maintenant - c.DerniereRecompense < PeriodeDecroissance()) return;
    c.DerniereRecompense = maintenant;
  }
  NoterChangement(it->first, c.Journalise);
  c.Score = std::max<core::Integer>(0, c.Score + delta);
  ++c.NbEvenements;
  Vu(it, maintenant);
  if (c.FinQuarantaine != 0 && c.FinQuarantaine <= maintenant) c.FinQuarantaine = 0;
  if (FQuarantaineIPSuspecte && c.Score >= FSeuilQuarantaine && c.FinQuarantaine == 0)
    c.FinQuarantaine = maintenant + DureeQuarantaine();
  if (Expire(c, maintenant)) Retirer(it);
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
  for (const auto& [adresse, c] : FClients) {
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
