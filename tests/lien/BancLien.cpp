#include "tests/lien/BancLien.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "app/Application.h"
#include "app/Journaux.h"
#include "app/LigneDeCommande.h"
#include "app/ListeNetBases.h"
#include "app/ParametresApplication.h"
#include "app/ServeurHttpVelmare.h"
#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "core/DictionnaireExtensions.h"
#include "formats/product/NetBaseVlq.h"
#include "linkmanager/InstallationLien.h"
#include "platform/BoucleEvenements.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::lien {

namespace fs = std::filesystem;

namespace {
// Whether a listening socket can take the port on loopback now.
bool PortDisponible(uint16_t APort) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(APort);
  const bool libre = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return libre;
}

// The demo schools this process generated, one folder each, under the
// temporary folder; removed when it exits.
std::string PrefixeEcoles() { return "quorvel-ecole-" + std::to_string(::getpid()) + "-"; }
void EffacerEcolesDuProcessus() {
  std::error_code ec;
  const std::string prefixe = PrefixeEcoles();
  for (const auto& e : fs::directory_iterator(fs::temp_directory_path(ec), ec))
    if (e.path().filename().string().starts_with(prefixe)) fs::remove_all(e.path(), ec);
}

// Puts in ADossier the demo school that the simulated server generates at its
// first start there (same seed, size and day), generated once per process:
// most cases start a server on a fresh folder, and the school is most of what
// such a start costs under the sanitizers. A folder that has a base already
// keeps it; on any failure the server generates the school itself, as before.
void CopierEcoleDemo(const fs::path& ADossier, core::Cardinal AEleves) {
  std::error_code ec;
  if (fs::exists(ADossier / tools::serveurbd::kFichierBaseDemo, ec)) return;
  const auto jour = std::floor(platform::HorlogeCourante().Maintenant());
  const fs::path temporaire = fs::temp_directory_path(ec);
  if (ec) return;
  const fs::path ecole =
      temporaire / (PrefixeEcoles() + std::to_string(AEleves) + "-" + std::to_string(static_cast<long long>(jour)));
  if (!fs::exists(ecole / tools::serveurbd::kFichierBaseDemo, ec)) {
    bool premiere = true;
    for (const auto& e : fs::directory_iterator(temporaire, ec))
      if (e.path().filename().string().starts_with(PrefixeEcoles())) premiere = false;
    if (premiere) std::atexit(EffacerEcolesDuProcessus);
    const fs::path partielle = ecole.string() + ".partielle";
    fs::remove_all(partielle, ec);
    fs::remove_all(ecole, ec);
    fs::create_directories(partielle, ec);
    demobase::TOptionsDemo o;
    o.Graine = tools::serveurbd::kGraineDemo;
    o.NombreEleves = AEleves;
    o.Date = jour;
    o.Sortie = (partielle / tools::serveurbd::kFichierBaseDemo).string();
    try {
      demobase::EnregistrerBaseDemo(*demobase::GenererBaseDemo(o), o);
    } catch (const std::exception&) {
      fs::remove_all(partielle, ec);
      return;
    }
    fs::permissions(o.Sortie, fs::perms::owner_read | fs::perms::owner_write, ec);
    fs::rename(partielle, ecole, ec);
    if (ec) return;
  }
  fs::create_directories(ADossier, ec);
  fs::copy(ecole, ADossier, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
  if (ec) fs::remove(ADossier / tools::serveurbd::kFichierBaseDemo, ec);
}
}  // namespace

uint16_t PortLibre() {
  // Below the kernel's range of ephemeral ports: a port picked there and
  // closed can be handed to any client's connection before the server
  // binds it, which parallel tests do all the time. Processes start at
  // offsets of their own and step on, so two benches rarely try one port.
  int bas = 32768;
  if (std::ifstream plage("/proc/sys/net/ipv4/ip_local_port_range"); plage) plage >> bas;
  const int premier = 10000, dernier = std::max(premier + 1000, bas) - 1;
  const int etendue = dernier - premier + 1;
  static std::atomic<int> suivant{static_cast<int>((static_cast<unsigned>(::getpid()) * 7919u) % static_cast<unsigned>(etendue))};
  for (int essai = 0; essai < etendue; ++essai) {
    const uint16_t port = static_cast<uint16_t>(premier + suivant.fetch_add(1) % etendue);
    if (PortDisponible(port)) return port;
  }
  return 0;
}

TBancLien::TBancLien(fs::path ADossier, fs::path ASource, core::Cardinal AElevesDemo)
    : FDossier(std::move(ADossier)), FSource(std::move(ASource)), FElevesDemo(AElevesDemo) {
  fs::create_directories(FDossier);
}

TBancLien::~TBancLien() {
  ArreterServeurWeb();
  ArreterServeur();
  // What the two left queued (closing sockets) runs before the loop is reset.
  auto& boucle = platform::BouclePrincipale();
  for (int i = 0; i < 20; ++i) boucle.Tour(false);
  boucle.Reinitialiser();
}

bool TBancLien::DemarrerServeur(std::string& AErreur) {
  tools::serveurbd::TParametresServeurSimule p;
  p.Dossier = FDossier / "serveur";
  p.ElevesDemo = FElevesDemo;
  CopierEcoleDemo(p.Dossier, p.ElevesDemo);
  p.PortTcp = FPortServeur;
  p.AdresseUdp.clear();  // the address is known: no discovery
  // Its journal lines, kept in its folder for the tests that read them.
  p.SurJournal = [fichier = p.Dossier / "serveur.journal"](const std::string& ALigne) {
    std::ofstream(fichier, std::ios::app) << ALigne << '\n';
  };
  FServeur = std::make_unique<tools::serveurbd::TServeurBaseDonneesSimule>(platform::BouclePrincipale(), p);
  if (!FServeur->Demarrer(AErreur)) {
    FServeur.reset();
    return false;
  }
  FPortServeur = FServeur->PortTcp();
  return true;
}

void TBancLien::ArreterServeur() {
  if (!FServeur) return;
  FServeur->Arreter();
  FServeur.reset();
}

core::String TBancLien::MotDePasseSuperviseur() const {
  std::string contenu;
  platform::LireFichier(FDossier / "serveur" / tools::serveurbd::kFichierMotDePasseSuperviseur, contenu);
  while (!contenu.empty() && (contenu.back() == '\n' || contenu.back() == '\r')) contenu.pop_back();
  return platform::U16(contenu);
}

bool TBancLien::DemarrerServeurWeb(std::string& AErreur) {
  if (!FServeur) {
    AErreur = "le serveur de base de données n'est pas démarré";
    return false;
  }
  const fs::path programme = FDossier / "programme";
  std::error_code ec;
  fs::create_directories(programme, ec);
  fs::copy(FSource / "web" / "protocol" / "wwwroot", programme / "wwwroot",
           fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
  if (ec) {
    AErreur = "fichiers du client web : " + ec.message();
    return false;
  }
  fs::create_directories(FDossier / "conf");
  // As an installed service finds them: the server's address, port and key
  // file; the published site on a free port.
  std::ofstream(FichierParametres())
      << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>" << PortLibre()
      << "</PORT></PARAMETRESPUBLICATION>"
         "<PARAMETRESSERVICENT><ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR><PORTTCPSERVEUR>"
      << FPortServeur << "</PORTTCPSERVEUR><FICHIERCLELIEN>" << FServeur->CheminCleLien().string()
      << "</FICHIERCLELIEN></PARAMETRESSERVICENT></CONFIGURATION>";
  // What "-install -sprpass" leaves for the service.
  auto echange = core::CreerRef<app::TFichierMDPSPRPourServiceNT>(FichierEchange());
  FMotDePasseEchange = core::ChaineVersMotDePasseCrypte(MotDePasseSuperviseur());
  if (!echange->Ecrire(FMotDePasseEchange, AErreur)) return false;

  app::TypeEnvironnementApplication e;
  e.Executable = programme / "serveurhttp";
  e.RepertoireProgramme = programme;
  e.RepertoireDonnees = FDossier / "donnees";
  e.RepertoireConfiguration = FDossier / "conf";
  e.FichierParametres = FichierParametres();
  e.FichierRegistreMachine = FDossier / "racine" / "registre";
  e.RacineSysteme = FDossier / "racine";
  e.AvecSyslog = false;
  e.AdresseService = u"127.0.0.1";
  FApplication = std::make_unique<app::TApplicationServeurHttp>(e, app::TCmdLine(FArguments), platform::BouclePrincipale(),
                                                                app::FabriqueServeurHttpVelmare());
  if (FInstallation) {
    FInstallee = FInstallation(*FApplication);
  } else {
    FApplication->FEnregistrementsExtensions.push_back(basefiles::InstallerBaseServeurHttp);
    linkmanager::InstallerLienServeur(*FApplication);
  }
  if (FApplication->TraiterLigneDeCommande() >= 0) {
    AErreur = platform::U8(FApplication->MessageSortie());
    return false;
  }
  FApplication->Initialize();
  FApplication->LancerApplication();
  if (!Gestion()) {
    AErreur = "le lien au serveur n'est pas install\xC3\xA9 :\n" + Trace();
    return false;
  }
  return true;
}

void TBancLien::ArreterServeurWeb() {
  if (!FApplication) return;
  FApplication->Finalize();
  FInstallee.reset();
  FApplication.reset();
  app::TCustomJournal::LibererJournaux();
}

bool TBancLien::Pomper(const std::function<bool()>& AFait, std::chrono::milliseconds ADelai) {
  auto& boucle = platform::BouclePrincipale();
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  // A short timer keeps a blocking turn from outliving the deadline.
  const auto reveil = boucle.DemarrerMinuteur(std::chrono::milliseconds(10), [] {});
  bool fait = AFait();
  while (!fait && std::chrono::steady_clock::now() < fin) {
    boucle.Tour(true);
    fait = AFait();
  }
  boucle.ArreterMinuteur(reveil);
  return fait;
}

linkmanager::IGestionServeurHttp* TBancLien::Gestion() const {
  if (!FApplication) return nullptr;
  return core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionServeurHttp>(
             linkmanager::IGestionServeurHttp::IID)
      .Get();
}

linkmanager::TypeEtatVelmareServeurHttp TBancLien::Etat() const {
  auto* g = Gestion();
  return g ? g->GetEtat() : linkmanager::TypeEtatVelmareServeurHttp::EPS_DeconnecteDuServeur;
}

formats::product::TNetBaseVlq* TBancLien::BaseWeb() const {
  if (!FApplication || !app::GetListeNetBases().NetBaseChargee(0)) return nullptr;
  return dynamic_cast<formats::product::TNetBaseVlq*>(app::GetListeNetBases().GetNetBase(0));
}

bool TBancLien::HttpDemarre() const { return FApplication && FApplication->ServeurHttp() && FApplication->ServeurHttp()->Started(); }

uint16_t TBancLien::PortHttp() const { return HttpDemarre() ? FApplication->ServeurHttp()->Port() : 0; }

std::string TBancLien::Trace() const {
  if (!FApplication) return {};
  app::TCustomJournal::ViderTampons();
  std::string t;
  platform::LireFichier(FApplication->TraceApplication().CheminCourant(), t);
  return t;
}

std::vector<std::string> TBancLien::ChangementsEtat() const {
  static const std::regex changement("Changement d'\xC3\xA9tat \\(([^)]*)\\)");
  const std::string t = Trace();
  std::vector<std::string> r;
  for (auto i = std::sregex_iterator(t.begin(), t.end(), changement); i != std::sregex_iterator(); ++i)
    r.push_back((*i)[1]);
  return r;
}

}  // namespace tests::lien
