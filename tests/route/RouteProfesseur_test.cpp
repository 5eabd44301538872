// A teacher made on the web server, end to end: the web server (the
// program's application and link, in this process) creates a teacher and
// sets his web login and password through its remote proxy of the teachers'
// service, as its own code would; the database server runs the calls and
// broadcasts the rows back; the teacher then logs in to the teachers' space
// of that web server, and no journal, trace or output holds his password.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/ControleMotDePasse.h"
#include "core/Type_LoginCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "programs/shell/InstallationProgramme.h"
#include "tests/lien/BancLien.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_professeur_test {
namespace {

namespace fs = std::filesystem;
namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr char16_t kParametresProfesseur[] = u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>";
constexpr int kEspaceProfesseur = 1;

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// AMot (ASCII) in AOctets, case ignored, as UTF-8 or as UTF-16 of either order.
bool ContientSansCasse(const std::string& AOctets, const std::string& AMot) {
  auto bas = [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  std::string t(AOctets.size(), '\0');
  std::transform(AOctets.begin(), AOctets.end(), t.begin(), bas);
  std::string utf16le, utf16be;
  for (const char c : AMot) {
    utf16le += {bas(static_cast<unsigned char>(c)), '\0'};
    utf16be += {'\0', bas(static_cast<unsigned char>(c))};
  }
  return t.find(AMot) != std::string::npos || t.find(utf16le) != std::string::npos ||
         t.find(utf16be) != std::string::npos;
}

class RouteProfesseur : public TRouteEnProcessus {
 protected:
  RouteProfesseur() : TRouteEnProcessus("/tmp/route-prof-XXXXXX") {}

  static Cardinal NumeroDeNom(model::queries::TBaseXiVlq& ABase, const String& ANom, const String& APrenom) {
    return ABase.XiProfesseur()->NumeroArticleDeNomEtPrenom(ANom, APrenom);
  }

  // The journals and traces of both servers (the bases are left out: the
  // demo school's data holds words such as "secretariat").
  std::vector<fs::path> JournauxEtTraces() const {
    std::vector<fs::path> r;
    std::error_code ec;
    for (const auto& f : fs::recursive_directory_iterator(FDossier, ec)) {
      const std::string chemin = f.path().string(), nom = f.path().filename().string();
      const bool journal = chemin.find("/Journaux/") != std::string::npos || f.path().extension() == ".journal" ||
                           nom.find("race") != std::string::npos;
      if (journal && f.is_regular_file(ec)) r.push_back(f.path());
    }
    return r;
  }

  // The Idents of the web server's authentication rows among ANumeros.
  std::vector<Cardinal> IdentsAuthentifiants(std::initializer_list<Cardinal> ANumeros) const {
    std::vector<Cardinal> r;
    for (const Cardinal n : ANumeros)
      if (n != 0 && XiWeb()->XiAuthentifiant()->Existe(n)) r.push_back(XiWeb()->XiAuthentifiant()->Get(n).Ident);
    return r;
  }
  bool AucunAuthentifiantWeb(const std::vector<Cardinal>& AIdents) const {
    return std::none_of(AIdents.begin(), AIdents.end(),
                        [&](Cardinal i) { return XiWeb()->XiAuthentifiant()->IdentEnNumero(i) != 0; });
  }
};

TEST_F(RouteProfesseur, ATeacherMadeOnTheWebServerLogsInAndHisPasswordIsWrittenNowhere) {
  // The web server's list is the database server's: the call goes there.
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const core::TRef<mc::IServiceProfesseur> service = mc::Acceder<mc::IServiceProfesseur>(*liste);
  ASSERT_TRUE(service);
  Cardinal numero = 0;
  ASSERT_NO_THROW(service->Creer(u"Dupont", u"Jean", numero));
  ASSERT_NE(numero, 0u);
  ASSERT_NO_THROW(service->ModifierLoginInternet(numero, u" dupont "));
  ASSERT_NO_THROW(service->ModifierMotDePasseInternet(numero, u"secret", false));

  // The server made the rows; its broadcasts bring them to the web server,
  // under the server's Ident.
  const Cardinal surServeur = NumeroDeNom(XiServeur(), u"Dupont", u"Jean");
  ASSERT_NE(surServeur, 0u);
  const auto& profServeur = XiServeur().XiProfesseur()->Get(surServeur);
  const core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(u"DUPONT");
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal n = NumeroDeNom(*XiWeb(), u"Dupont", u"Jean");
        if (n == 0) return false;
        const auto& p = XiWeb()->XiProfesseur()->Get(n);
        return XiWeb()->XiAuthentifiant()->Existe(p.NumeroAuthentifiant) &&
               core::LoginsCryptesEgaux(XiWeb()->XiAuthentifiant()->Get(p.NumeroAuthentifiant).Login, login);
      },
      30s));
  const Cardinal surWeb = NumeroDeNom(*XiWeb(), u"Dupont", u"Jean");
  EXPECT_EQ(surWeb, numero) << "the number the call gave is the web server's own";
  const auto& profWeb = XiWeb()->XiProfesseur()->Get(surWeb);
  EXPECT_EQ(profWeb.Ident, profServeur.Ident);
  EXPECT_EQ(XiWeb()->XiAuthentifiant()->Get(profWeb.NumeroAuthentifiant).Ident,
            XiServeur().XiAuthentifiant()->Get(profServeur.NumeroAuthentifiant).Ident);
  EXPECT_TRUE(core::MotsDePasseCryptesEgaux(XiServeur().XiAuthentifiant()->Get(profServeur.NumeroAuthentifiant).MotDePasse,
                                            core::ChaineVersMotDePasseCrypte(u"SECRET")));

  // The login as he types it, in either case; a wrong password is refused.
  TAppel page, majuscules, minuscules, faux, inconnu;
  ASSERT_TRUE(Client([&] {
    page.Statut = Get(FBanc->PortHttp(), "/professeur.html").Statut;
    String challenge;
    TNavigateur a(FBanc->PortHttp(), kEspaceProfesseur);
    a.Appeler(u"FonctionParametres", kParametresProfesseur);
    a.Identifier(u"DUPONT", challenge);
    majuscules = a.Authentifier(challenge, u"secret");
    TNavigateur b(FBanc->PortHttp(), kEspaceProfesseur);
    b.Appeler(u"FonctionParametres", kParametresProfesseur);
    b.Identifier(u"dupont", challenge);
    minuscules = b.Authentifier(challenge, u"secret");
    TNavigateur c(FBanc->PortHttp(), kEspaceProfesseur);
    c.Appeler(u"FonctionParametres", kParametresProfesseur);
    c.Identifier(u"dupont", challenge);
    faux = c.Authentifier(challenge, u"secrets");
  }));
  EXPECT_EQ(page.Statut, 200);
  auto acces = [](const TAppel& A) {
    platform::DocumentXml d;
    d.Charger(A.Xml);
    const auto a = d.Racine().Enfant(u"Acces");
    return a.EstNul() ? String(u"aucun") : a.AttributOu(u"G", u"");
  };
  for (const TAppel* a : {&majuscules, &minuscules}) {
    EXPECT_EQ(acces(*a), u"aucun") << platform::U8(a->Xml);
    EXPECT_NE(Contenu(a->Xml, u"Cle"), u"") << platform::U8(a->Xml);
  }
  EXPECT_EQ(acces(faux), u"1") << platform::U8(faux.Xml);

  // Nothing either server wrote holds the password, in any case.
  FBanc->ArreterServeurWeb();
  FBanc->ArreterServeur();
  const std::string sortie = Sortie();  // before any failure below writes into it
  const auto fichiers = JournauxEtTraces();
  bool journauxWeb = false, journalServeur = false;
  for (const fs::path& f : fichiers) {
    journauxWeb = journauxWeb || f.string().find("/Journaux/") != std::string::npos;
    journalServeur = journalServeur || f.extension() == ".journal";
    EXPECT_FALSE(ContientSansCasse(Lire(f), "secret")) << f;
  }
  EXPECT_TRUE(journauxWeb) << "the web server's journals were read";
  EXPECT_TRUE(journalServeur) << "the database server's journal was read";
  EXPECT_FALSE(ContientSansCasse(sortie, "secret"));
}

// Deleted through the web server, a teacher takes every login with him.
TEST_F(RouteProfesseur, ATeacherDeletedThroughTheWebServerNoLongerLogsInAndLeavesNoLoginRow) {
  const auto service = mc::Acceder<mc::IServiceProfesseur>(*XiWeb()->ListeProxies());
  Cardinal numero = 0;
  ASSERT_NO_THROW(service->Creer(u"Durand", u"Anne", numero));
  ASSERT_NO_THROW(service->ModifierLoginInternet(numero, u"durand"));
  ASSERT_NO_THROW(service->ModifierMotDePasseInternet(numero, u"secret", false));
  // A CAS login too, given as a row: the record crosses the link.
  model::shared::TypeAuthentifiant cas;
  cas.GenreAuthentifiant = model::shared::TypeGenreAuthentifiant::GAut_CAS;
  cas.Login = core::ChaineVersLoginCrypte(u"ANNE.DURAND");
  ASSERT_NO_THROW(service->ModifierAuthentifiantCAS(numero, reinterpret_cast<const mc::TypeAuthentifiant&>(cas), false));
  const core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(u"DURAND");
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal n = NumeroDeNom(*XiWeb(), u"Durand", u"Anne");
        if (n == 0) return false;
        const auto& p = XiWeb()->XiProfesseur()->Get(n);
        const auto* a = XiWeb()->XiAuthentifiant();
        return a->Existe(p.NumeroAuthentifiant) && core::LoginsCryptesEgaux(a->Get(p.NumeroAuthentifiant).Login, login) &&
               a->Existe(p.NumeroAuthentifiantCAS) && core::LoginsCryptesEgaux(a->Get(p.NumeroAuthentifiantCAS).Login, cas.Login);
      },
      30s));
  const auto& p = XiWeb()->XiProfesseur()->Get(NumeroDeNom(*XiWeb(), u"Durand", u"Anne"));
  const std::vector<Cardinal> idents = IdentsAuthentifiants(
      {p.NumeroAuthentifiant, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantBrisquet, p.NumeroAuthentifiantCAS});
  ASSERT_EQ(idents.size(), 4u);
  EXPECT_EQ(Acces(Connecter(kEspaceProfesseur, u"durand", u"secret")), u"aucun");

  ASSERT_NO_THROW(service->Supprimer(numero));
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return NumeroDeNom(*XiWeb(), u"Durand", u"Anne") == 0 && AucunAuthentifiantWeb(idents); }, 30s))
      << "the web server's base still holds him or one of his logins";
  EXPECT_EQ(NumeroDeNom(XiServeur(), u"Durand", u"Anne"), 0u);
  EXPECT_EQ(Acces(Connecter(kEspaceProfesseur, u"durand", u"secret")), u"1");
}

// A staff member made through the web server logs in to the staff space
// with the login he was given, and no more once deleted.
TEST_F(RouteProfesseur, AStaffMemberMadeThroughTheWebServerLogsInToTheStaffSpaceUntilDeleted) {
  constexpr int kEspacePersonnel = 13;
  const auto service = mc::Acceder<mc::IServicePersonnel>(*XiWeb()->ListeProxies());
  ASSERT_TRUE(service);
  Cardinal numero = 0;
  ASSERT_NO_THROW(Reussi(service->Creer(u"Martin", u"Paul", numero)));
  ASSERT_NE(numero, 0u);
  model::shared::TypeAuthentifiant a;
  a.Login = core::ChaineVersLoginCrypte(u"PMARTIN");
  a.MotDePasse = core::ChaineVersMotDePasseCrypte(u"SECRET");
  // The contract's view of the model's row.
  ASSERT_NO_THROW(Reussi(service->ModifierAuthentifiant(numero, reinterpret_cast<const mc::TypeAuthentifiant&>(a), false)));
  auto* personnels = XiWeb()->XiPersonnel();
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal n = personnels->NumeroArticleParLogin(a.Login);
        return n != 0 && personnels->Get(n).Nom == u"Martin";
      },
      30s));
  const auto& p = personnels->Get(personnels->NumeroArticleParLogin(a.Login));
  const std::vector<Cardinal> idents = IdentsAuthentifiants({p.NumeroAuthentifiant, p.NumeroAuthentifiantCAS});
  ASSERT_FALSE(idents.empty());
  const TAppel admis = Connecter(kEspacePersonnel, u"pmartin", u"secret");
  EXPECT_EQ(Acces(admis), u"aucun") << platform::U8(admis.Xml);
  EXPECT_NE(Contenu(admis.Xml, u"Cle"), u"") << platform::U8(admis.Xml);

  ASSERT_NO_THROW(Reussi(service->Supprimer(numero)));
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return personnels->NumeroArticleParLogin(a.Login) == 0 && AucunAuthentifiantWeb(idents); }, 30s));
  EXPECT_EQ(Acces(Connecter(kEspacePersonnel, u"pmartin", u"secret")), u"1");
}

}  // namespace
}  // namespace tests::route::route_professeur_test
