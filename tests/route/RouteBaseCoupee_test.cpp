// A power cut inside the append of one command: the simulated database
// server's base file, cut short at its end, still loads without its last
// command, the cut bytes are kept beside it, and the web server program
// started as README's run command does serves the school from it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_base_coupee_test {
namespace {

namespace fs = std::filesystem;
using core::Cardinal;
using core::String;
using Octets = std::string;

Octets Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
void Ecrire(const fs::path& AChemin, const Octets& AOctets) {
  std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AOctets;
}
int32_t Entier(const Octets& AOctets, size_t APosition) {
  int32_t v = 0;
  std::memcpy(&v, AOctets.data() + APosition, 4);
  return v;
}

// Whole CMD records from ADebut to the end.
bool CommandesEntieres(const Octets& AOctets, size_t ADebut) {
  size_t p = ADebut;
  while (p + 11 <= AOctets.size() && AOctets.compare(p, 7, std::string("\3\0\0\0CMD", 7)) == 0)
    p += 11 + static_cast<size_t>(Entier(AOctets, p + 7));
  return p == AOctets.size();
}

bool EleveDeNom(model::queries::TBaseXiVlq& ABase, const String& ANom) {
  auto& eleves = *ABase.XiEleve();
  for (const Cardinal n : eleves.NumerosArticles())
    if (eleves.Get(n).Nom == ANom) return true;
  return false;
}

class RouteBaseCoupee : public TRouteProgramme {};

TEST_F(RouteBaseCoupee, ABaseFileCutInsideItsLastCommandLoadsWithoutIt) {
  if (IsSkipped()) return;
  // One command appended by another client: a new student.
  const fs::path base = FBanc->Serveur().CheminBase();
  const size_t avant = Lire(base).size();
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        auto& eleves = *FBanc->Serveur().Base().XiEleve();
        model::assessment::TypeEleve e;
        eleves.InitialiserArticle(e);
        e.Ident = eleves.GetIdentValide();
        e.Nom = u"COUPURE";
        e.Prenom = u"Lise";
        eleves.CreerCS(e);
      },
      erreur))
      << erreur;
  FBanc.reset();
  const Octets entier = Lire(base);
  // The append's records: "CMD", a size, the command; the last one is cut.
  size_t derniere = avant;
  for (size_t p = avant; p < entier.size(); p += 11 + static_cast<size_t>(Entier(entier, p + 7))) {
    ASSERT_EQ(entier.compare(p, 7, std::string("\3\0\0\0CMD", 7)), 0) << p;
    derniere = p;
  }
  ASSERT_GT(entier.size() - derniere, 300u) << "the student's command is the last and larger than every cut";

  const char* source = std::getenv("QUORVEL_SOURCE");
  const char* programme = std::getenv("QUORVEL_SERVEURHTTP");
  // The server's folder with its base file as given, the program's folders new.
  const auto dossierAvec = [&](const std::string& ANom, const Octets& ABase) {
    const fs::path dossier = FDossier / ANom;
    fs::create_directories(dossier);
    fs::copy(FDossier / "serveur", dossier / "serveur", fs::copy_options::recursive);
    Ecrire(dossier / "serveur" / base.filename(), ABase);
    return dossier;
  };

  // Damage before the last command is no torn write: the server does not
  // start, and says where the command it cannot read starts.
  {
    size_t avantDerniere = entier.find(std::string("\3\0\0\0CMD", 7));
    ASSERT_NE(avantDerniere, std::string::npos);
    for (size_t p = avantDerniere; p < derniere; p += 11 + static_cast<size_t>(Entier(entier, p + 7)))
      avantDerniere = p;
    ASSERT_LT(avantDerniere, derniere);
    Octets abimee = entier;
    const int32_t taille = Entier(entier, avantDerniere + 7) + 2;
    std::memcpy(abimee.data() + avantDerniere + 7, &taille, 4);
    TBancRoute banc(dossierAvec("abimee", abimee), source, programme);
    EXPECT_FALSE(banc.Demarrer(erreur));
    EXPECT_NE(erreur.find("Commande illisible à l'octet " + std::to_string(avantDerniere) + " du fichier"),
              std::string::npos)
        << erreur;
  }

  for (const size_t coupe : {1u, 7u, 300u}) {
    SCOPED_TRACE(coupe);
    const Octets coupee = entier.substr(0, entier.size() - coupe);
    const fs::path dossier = dossierAvec("coupe-" + std::to_string(coupe), coupee);
    const fs::path copie = dossier / "serveur" / base.filename();

    TBancRoute banc(dossier, source, programme);
    ASSERT_TRUE(banc.Demarrer(erreur)) << erreur;
    EXPECT_FALSE(EleveDeNom(banc.Serveur().Base(), u"COUPURE"));
    // The file ends after its last whole command (the server then appends
    // its own), and the cut bytes are beside it.
    const Octets lu = Lire(copie);
    EXPECT_TRUE(lu.compare(0, derniere, entier, 0, derniere) == 0 && CommandesEntieres(lu, derniere));
    EXPECT_TRUE(Lire(copie.string() + ".queue-coupee") == coupee.substr(derniere));
    const std::string journal = Lire(dossier / "serveur" / "serveur.journal");
    EXPECT_NE(
        journal.find("dernière commande incomplète retirée du fichier (" + std::to_string(coupee.size() - derniere) +
                     " octets à partir de l'octet " + std::to_string(derniere) + ")"),
        std::string::npos)
        << journal;

    // The program serves the school the base holds.
    const TCompteDemo parent = banc.Compte("parent");
    TAppel vacances;
    ASSERT_TRUE(banc.Client([&] {
      TNavigateur n(banc.PortHttp(), 2);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
      String challenge;
      n.Identifier(parent.Login, challenge);
      n.Authentifier(challenge, parent.MotDePasse);
      vacances = n.Appeler(u"PageVacances", u"<PageVacances/>");
    }));
    EXPECT_EQ(vacances.Statut, 200);
    EXPECT_TRUE(vacances.Xml.starts_with(u"<PageVacancesReponse") ||
                vacances.Xml.find(u"<PageVacancesReponse") != String::npos)
        << platform::U8(vacances.Brut.substr(0, 120));
  }
}

}  // namespace
}  // namespace tests::route::route_base_coupee_test
