#include "webserver/BlackListServeurHttp.h"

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
  switch (AEvenement) {
    case E::E_A_AccesSurPagePriveRefuse: return 2;
    case E::E_A_IdentificationRefuse: return 3;
    case E::E_A_AuthentificationRefuse: return 3;
    case E::E_A_AccesSurPageBlackList: return 1;
    case E::E_A_AccesSurPagePriveAutorise: return -1;
    case E::E_A_IdentificationAccepte: return -3;
    case E::E_A_AuthentificationAccepte: return -3;
    default: return 0;
  }
}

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

bool TBlackListServeurHttp::EstPrivilegiee(StringView AAdresse) const {
  if (!FAdressesPrivilegiees.EstVide()) return FAdressesPrivilegiees.Contient(AAdresse);
  // No list set: the local machine, where the operator sits, is privileged.
  static const TListeAdresses boucleLocale = [] {
    TListeAdresses l;
    l.Ajouter(u"127.0.0.0/8");
    return l;
  }();
  return AAdresse == u"::1" || boucleLocale.Contient(AAdresse);
}

bool TBlackListServeurHttp::EnBlackList(StringView AAdresse) {
  if (EstPrivilegiee(AAdresse)) return false;
  if (FAdressesInterdites.Contient(AAdresse)) return true;
  auto it = FClients.find(String(AAdresse));
  if (it == FClients.end() || it->second.FinQuarantaine == 0) return false;
  if (platform::HorlogeCourante().Maintenant() < it->second.FinQuarantaine) return true;
  // Quarantine over: the client starts afresh.
  FClients.erase(it);
  FModifie = true;
  return false;
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(const TKxConnexionHttp& AClient,
                                                         typeEvenementAccesSurSite AEvenement) {
  AjouterEvenementSurBlackList(ExtraireAdresseAvecProxy(AClient), AEvenement);
}

void TBlackListServeurHttp::AjouterEvenementSurBlackList(StringView AAdresse, typeEvenementAccesSurSite AEvenement) {
  if (EstPrivilegiee(AAdresse)) return;
  const core::Integer delta = ScoreEvenementAcces(AEvenement);
  if (delta == 0) return;
  auto it = FClients.find(String(AAdresse));
  if (it == FClients.end()) {
    if (delta < 0) return;  // nothing to reward
    it = FClients.emplace(String(AAdresse), Client{}).first;
  }
  Client& c = it->second;
  const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  c.Score = std::max<core::Integer>(0, c.Score + delta);
  ++c.NbEvenements;
  c.Dernier = maintenant;
  if (FQuarantaineIPSuspecte && c.Score >= FSeuilQuarantaine && c.FinQuarantaine == 0) {
    // A quarantine of no time would let every password be tried.
    const core::Integer minutes = FDureeQuarantaineIPSuspecte > 0 ? FDureeQuarantaineIPSuspecte : kDureeQuarantaineParDefaut;
    c.FinQuarantaine = maintenant + minutes / 1440.0;
  }
  if (c.Score == 0 && c.FinQuarantaine == 0) FClients.erase(it);
  FModifie = true;
}

void TBlackListServeurHttp::EffacerLaBlacklist() {
  FClients.clear();
  FModifie = true;
}

core::Integer TBlackListServeurHttp::Score(StringView AAdresse) const {
  auto it = FClients.find(String(AAdresse));
  return it == FClients.end() ? 0 : it->second.Score;
}

String TBlackListServeurHttp::ComposerPageBlackListEnCours() const {
  String r = u"<HTML><BODY><TABLE border=\"1\"><TR><TH>Adresse</TH><TH>Score</TH><TH>Evenements</TH>"
             u"<TH>Dernier acces</TH><TH>Fin de quarantaine</TH></TR>";
  for (const auto& [adresse, c] : FClients) {
    r += u"<TR><TD>" + EchapperHtml(adresse) + u"</TD><TD>" + platform::U16(std::to_string(c.Score)) + u"</TD><TD>" +
         platform::U16(std::to_string(c.NbEvenements)) + u"</TD><TD>" + _THttpChaine::TDateTimeToString(true, c.Dernier) +
         u"</TD><TD>" + (c.FinQuarantaine ? _THttpChaine::TDateTimeToString(true, c.FinQuarantaine) : String()) +
         u"</TD></TR>";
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
  if (FJournal) {
    for (const auto& [adresse, c] : FClients)
      FJournal->Ecrire(adresse + u" score " + platform::U16(std::to_string(c.Score)) +
                       (c.FinQuarantaine ? u" quarantaine jusqu'a " + _THttpChaine::TDateTimeToString(true, c.FinQuarantaine)
                                         : String()));
    if (!ASessionsOuvertes.empty()) FJournal->Ecrire(ASessionsOuvertes);
  }
  FModifie = false;
}

void TBlackListServeurHttp::LireAdressesPrivilegiees() { FAdressesPrivilegiees.LireFichier(FDossier / "AdressesPrivilegiees.txt"); }

void TBlackListServeurHttp::LireAdressesProxy() {
  FAdressesProxy.LireFichier(FDossier / "listedeproxy.txt");
  if (!FServeur) return;
  FServeur->FAdressesProxy.LireFichier(FDossier / "listedeproxy.txt");
  TListeAdresses& confiance = FServeur->FAdressesProxy;
  std::ifstream f(FDossier / "AdresseXForwardedFor.txt");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (const size_t d = ligne.find('#'); d != std::string::npos) ligne.resize(d);
    confiance.AjouterTexte(platform::U16(ligne));
  }
}

void TBlackListServeurHttp::LireAdressesProxyCAsAutorisees() {
  FAdressesProxyCAS.LireFichier(FDossier / "AdressesProxyCASAutorisees.txt");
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
