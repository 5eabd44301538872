// The simulated database server as a program:
//
//   serveurbd --dossier DIR [--base FILE] [--adresse A] [--port P] [--udp P] [--version a.b.c.d]
//             [--delai-trame MS] [--delai-login MS] [--non-logues N] [--base-utilisateurs 0|1]
//
// The delays and the cap set the frame deadline, the login deadline and the
// cap of connections not logged in (defaults: serverlink/ProtocoleLien.h);
// "--base-utilisateurs 0" answers the users-base fetch with an error.
// Without --base it serves the demo base, generated into DIR at first start
// (DIR/demo.vlq, its demo credentials beside it, mode 0600).
// It listens on 127.0.0.1 unless --adresse says otherwise, prints the paths
// of its link key and super-user password files (never their content) and
// its ports, then takes one command a line on its standard input:
//   deconnecter IDENT CAUSE [DELAI]   DeconnexionApplicatif with that cause (0 to 5)
//   version a.b.c.d                   the version it announces from then on
//   refuser                           the next login answers ConnexionRefusee
//   categorie LIBELLE                 creates a homework category as another
//                                     client would: committed and sent to all
//   arreter                           stops (as SIGINT and SIGTERM do)
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

#include "model/contracts/Contrats.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Texte.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace {

using tools::serveurbd::TParametresServeurSimule;
using tools::serveurbd::TServeurBaseDonneesSimule;

bool LireVersion(const std::string& ATexte, core::TypeVersion& AVersion) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  char p1 = 0, p2 = 0, p3 = 0;
  std::istringstream s(ATexte);
  if (!(s >> a >> p1 >> b >> p2 >> c >> p3 >> d) || p1 != '.' || p2 != '.' || p3 != '.') return false;
  AVersion = core::TypeVersion(a, b, c, d);
  return true;
}

int Usage() {
  std::cerr
      << "usage : serveurbd --dossier DIR [--base FICHIER] [--adresse A] [--port P] [--udp P] [--version a.b.c.d]\n"
         "                 [--delai-trame MS] [--delai-login MS] [--non-logues N] [--base-utilisateurs 0|1]\n";
  return 2;
}

void Commande(TServeurBaseDonneesSimule& AServeur, platform::BoucleEvenements& ABoucle, const std::string& ALigne) {
  std::istringstream s(ALigne);
  std::string mot;
  s >> mot;
  if (mot == "deconnecter") {
    int ident = 0, cause = 0;
    double delai = 0;
    if (!(s >> ident >> cause) || cause < 0 || cause > 5) {
      std::cout << "deconnecter IDENT CAUSE [DELAI]" << std::endl;
      return;
    }
    s >> delai;
    AServeur.Deconnecter(ident, static_cast<serverlink::TypeModeDeconnexionApplicatif>(cause), delai);
  } else if (mot == "version") {
    std::string v;
    core::TypeVersion version;
    if (s >> v && LireVersion(v, version)) AServeur.SetVersionAnnoncee(version);
    else std::cout << "version a.b.c.d" << std::endl;
  } else if (mot == "refuser") {
    AServeur.RefuserProchainLogin();
  } else if (mot == "categorie") {
    std::string libelle;
    std::getline(s >> std::ws, libelle);
    if (libelle.empty()) {
      std::cout << "categorie LIBELLE" << std::endl;
      return;
    }
    auto categories =
        model::contracts::Acceder<model::contracts::IServiceCategorieCahierDeTexte>(AServeur.ServicesBase());
    std::string erreur;
    const bool ok = AServeur.ModifierCommeAutreClient(
        [&] {
          core::Cardinal numero = 0;
          if (auto r = categories->Creer(platform::U16(libelle), numero)) throw core::EResultat(r);
        },
        erreur);
    std::cout << (ok ? "catégorie créée" : "échec : " + erreur) << std::endl;
  } else if (mot == "arreter") {
    ABoucle.Terminer();
  } else if (!mot.empty()) {
    std::cout << "commande inconnue : " << mot << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  TParametresServeurSimule p;
  p.PortTcp = 49200;
  p.PortUdp = 55000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string o = argv[i], v = argv[i + 1];
    if (o == "--dossier") p.Dossier = v;
    else if (o == "--base") p.FichierBase = v;
    else if (o == "--adresse") p.Adresse = p.AdresseUdp = v;
    else if (o == "--port") p.PortTcp = static_cast<uint16_t>(std::stoul(v));
    else if (o == "--udp") p.PortUdp = static_cast<uint16_t>(std::stoul(v));
    else if (o == "--delai-trame") p.Limites.DelaiTrame = std::chrono::milliseconds(std::stoul(v));
    else if (o == "--delai-login") p.Limites.DelaiLogin = std::chrono::milliseconds(std::stoul(v));
    else if (o == "--non-logues") p.Limites.NonLogueesMax = std::stoul(v);
    else if (o == "--base-utilisateurs" && (v == "0" || v == "1"))
      p.FournirBaseUtilisateurs = v == "1";
    else if (o == "--version") {
      if (!LireVersion(v, p.Version)) return Usage();
    } else return Usage();
  }
  if (argc % 2 == 0 || p.Dossier.empty()) return Usage();
  p.SurJournal = [](const std::string& l) { std::cerr << l << '\n'; };

  platform::BoucleEvenements boucle;
  TServeurBaseDonneesSimule serveur(boucle, p);
  std::string erreur;
  if (!serveur.Demarrer(erreur)) {
    std::cerr << erreur << '\n';
    return 1;
  }
  std::cout << "base : " << serveur.CheminBase().string() << '\n'
            << "clé du lien : " << serveur.CheminCleLien().string() << '\n'
            << "mot de passe du superviseur : " << serveur.CheminMotDePasse().string() << '\n'
            << "TCP " << serveur.PortTcp() << ", UDP " << serveur.PortUdp() << std::endl;
  boucle.GererSignauxArret();
  // Commands are read on the loop's thread, a line at a time when one is there.
  std::string tampon;
  boucle.DemarrerMinuteur(std::chrono::milliseconds(200), [&] {
    pollfd f{STDIN_FILENO, POLLIN, 0};
    while (::poll(&f, 1, 0) > 0 && (f.revents & POLLIN)) {
      char c[256];
      const ssize_t n = ::read(STDIN_FILENO, c, sizeof c);
      if (n <= 0) break;
      tampon.append(c, static_cast<size_t>(n));
      for (size_t fin; (fin = tampon.find('\n')) != std::string::npos; tampon.erase(0, fin + 1))
        Commande(serveur, boucle, tampon.substr(0, fin));
    }
  });
  boucle.Run();
  serveur.Arreter();
  return 0;
}
