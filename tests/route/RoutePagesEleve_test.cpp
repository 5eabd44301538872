// A child's account and medical pages, end to end: the web server publishes
// the parents' tabs of the child's account and medical information through
// its remote proxy of the publication service; the demo parent logs in and
// reads his child's medical information, then his child's account (whose
// password the web server has just set, shown), and names a student who is
// not his child. The program runs with its debug
// captures and test recordings on: none of them, nor any journal, holds the
// child's clear password.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/OptionsApplicationServeurHttp.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/CaptureDebug.h"

namespace tests::route::route_pages_eleve_test {
namespace {

namespace fs = std::filesystem;
namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;
using namespace std::chrono_literals;

constexpr int kEspaceParent = 2;

class RoutePagesEleve : public TRouteEnProcessus {
 protected:
  RoutePagesEleve() : TRouteEnProcessus("/tmp/route-pages-eleve-XXXXXX") {}

  void SetUp() override {
    TRouteEnProcessus::SetUp();
    if (HasFatalFailure()) return;
    auto& options = app::OptionsApplicationServeurHttp();
    options.Debug = true;
    options.TestServeurHTTP_Enregistrement = true;
  }
  void TearDown() override {
    app::ReinitialiserOptionsApplicationServeurHttp();
    TRouteEnProcessus::TearDown();
  }

  // The Idents of the allergies of the student's medical file.
  std::set<String> Allergies(Cardinal AEleve) const {
    std::set<String> r;
    auto* infos = XiWeb()->XiInfoMedicale();
    auto* liens = XiWeb()->XiRelationDossierInfoMedical();
    const Cardinal dossier = XiWeb()->XiEleve()->Get(AEleve).NumeroDossierMedical;
    if (dossier == 0) return r;
    for (const Cardinal i : liens->NumerosInfosMedicalesDeDossierMedicalNumero(dossier))
      if (infos->Get(i).TypeInfo == model::shared::TypeGenreInfoMedicale::IFM_Allergie)
        r.insert(platform::U16(std::to_string(infos->NumeroEnIdent(i))));
    return r;
  }
  String Requete(const String& AFonction, Cardinal AEleve) const {
    return u"<" + AFonction + u"><Eleve N=\"" + platform::U16(std::to_string(XiWeb()->XiEleve()->NumeroEnIdent(AEleve))) +
           u"\"/></" + AFonction + u">";
  }
  // Every file under the folder, by path.
  static std::map<fs::path, std::string> Fichiers(const fs::path& ADossier) {
    std::map<fs::path, std::string> r;
    std::error_code ec;
    for (const auto& f : fs::recursive_directory_iterator(ADossier, ec)) {
      if (!f.is_regular_file(ec)) continue;
      std::ifstream flux(f.path(), std::ios::binary);
      r[f.path()] = std::string(std::istreambuf_iterator<char>(flux), {});
    }
    return r;
  }
};

TEST_F(RoutePagesEleve, TheDemoParentReadsHisChildsAllergiesAndAccountAndNothingElse) {
  PublierOngletParent(O::Onglet_InfoMedicale);
  PublierOngletParent(O::Onglet_CompteEleve);
  if (HasFatalFailure()) return;
  // Named copies, not a structured binding: the lambda below captures them.
  const TCompteDemo identifiants = CompteDemo("parent");
  const auto login = identifiants.Login, motDePasse = identifiants.MotDePasse;
  ASSERT_FALSE(login.empty());
  const Cardinal parent = XiWeb()->RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(login));
  ASSERT_NE(parent, 0u);
  // His child with allergies in the medical file, and a student who is not his.
  Cardinal enfant = 0, autre = 0;
  std::set<Cardinal> enfants;
  auto* liens = XiWeb()->XiRelationEleveResponsable();
  for (const Cardinal r : liens->NumerosArticles()) {
    const auto& l = liens->Get(r);
    if (l.NumeroResponsable != parent || !l.AccesEspaceParents) continue;
    enfants.insert(l.NumeroEleve);
    if (!enfant && !Allergies(l.NumeroEleve).empty()) enfant = l.NumeroEleve;
  }
  ASSERT_NE(enfant, 0u) << "the demo parent has a child whose medical file lists an allergy";
  for (const Cardinal e : XiWeb()->XiEleve()->NumerosArticles())
    if (!enfants.count(e) && !XiWeb()->XiEleve()->Get(e).Historique) {
      autre = e;
      break;
    }
  ASSERT_NE(autre, 0u);
  // The demo hides every student's password: this child's is given anew, shown.
  const String motDePasseEnfant = u"ZQ8WV3RK";
  const auto eleves = mc::Acceder<mc::IServiceEleve>(*XiWeb()->ListeProxies());
  ASSERT_TRUE(eleves);
  ASSERT_NO_THROW(Reussi(eleves->ModifierMotDePasse(
      enfant, core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(motDePasseEnfant)), false)));
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const auto& e = XiWeb()->XiEleve()->Get(enfant);
        return !e.MasquerMDP && core::MotDePasseCrypteVersChaine(e.MotDePasse) == motDePasseEnfant;
      },
      30s));
  const fs::path journaux = web::protocol::RacineCaptureDebug().parent_path();
  ASSERT_FALSE(journaux.empty()) << "the program installed its captures";

  TAppel medical, etranger, compte;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    medical = n.Appeler(u"PageInfoMedicales", Requete(u"PageInfoMedicales", enfant));
    etranger = n.Appeler(u"PageInfoMedicales", Requete(u"PageInfoMedicales", autre));
    compte = n.Appeler(u"PageCompteEleve", Requete(u"PageCompteEleve", enfant));
  }));

  {
    platform::DocumentXml d;
    d.Charger(medical.Xml);
    ASSERT_EQ(d.Racine().Nom(), u"PageInfoMedicalesReponse") << platform::U8(medical.Xml.substr(0, 300));
    std::set<String> actives;
    size_t toutes = 0;
    for (const auto& a : d.Racine().Enfant(u"Allergies").Enfants(u"Allergie")) {
      ++toutes;
      if (a.Enfant(u"Actif").Texte() == u"true") actives.insert(a.AttributOu(u"N", u""));
    }
    EXPECT_EQ(actives, Allergies(enfant)) << platform::U8(medical.Xml);
    EXPECT_GT(toutes, actives.size()) << "every allergy of the base is listed";
  }
  {
    platform::DocumentXml d;
    d.Charger(etranger.Xml);
    std::vector<String> noms;
    for (const auto& n : d.Racine().Enfants()) noms.push_back(n.Nom());
    EXPECT_EQ(noms, std::vector<String>{u"Chrono"}) << platform::U8(etranger.Xml);
  }
  EXPECT_EQ(Contenu(compte.Xml, u"MotDePasse"), motDePasseEnfant) << "the page hands it to the parent";

  // No journal, capture or recording holds the clear password; the account
  // page's captures mask both values.
  FBanc->ArreterServeurWeb();
  const std::string clair = platform::U8(motDePasseEnfant);
  size_t capturesCompte = 0;
  for (const auto& [chemin, contenu] : Fichiers(journaux)) {
    EXPECT_EQ(contenu.find(clair), std::string::npos) << chemin;
    if (chemin.filename().string().find("PageCompteEleveReponse") == std::string::npos) continue;
    ++capturesCompte;
    EXPECT_NE(contenu.find(">***</Identifiant>"), std::string::npos) << contenu;
    EXPECT_NE(contenu.find(">***</MotDePasse>"), std::string::npos) << contenu;
  }
  EXPECT_EQ(capturesCompte, 1u) << "the account page's answer was captured";
}

}  // namespace
}  // namespace tests::route::route_pages_eleve_test
