// The web publication's services end to end: the program, run against the
// simulated database server and the demo school, writes news items, their
// audiences, answer lists and menus through its remote proxies; the
// database server runs the calls and their cascades and broadcasts the rows
// back, under the web server's own article numbers.
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/shared/TableQdr_InternetListeReponse.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/Type_InternetPublic.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_services_internet_test {
namespace {

namespace mc = model::contracts;
namespace sh = model::shared;
using core::Cardinal;
using core::String;
using core::essai::SansErreur;
using OOT = objectdb::TypeOptionOperationTableau;
using namespace std::chrono_literals;

mc::TypeGenreInternetPublic Genre(sh::TypeGenreInternetPublic AGenre) {
  return static_cast<mc::TypeGenreInternetPublic>(static_cast<core::Byte>(AGenre));
}

class RouteServicesInternet : public TRouteEnProcessus {
 protected:
  RouteServicesInternet() : TRouteEnProcessus("/tmp/route-internet-XXXXXX") {}

  template <class F>
  bool Attendre(F APresent) {
    return FBanc->Pomper(APresent, 30s);
  }
  // A news item of a new category, with no answer list unless given.
  Cardinal Actualite(const String& ATitre, Cardinal AListe = 0) {
    auto* xi = XiWeb();
    Cardinal categorie = 0, actualite = 0;
    EXPECT_TRUE(SansErreur(
        Service<mc::IServiceInternetCategorie>()->Creer(u"Cat\u00E9gorie " + ATitre, true, true, false, categorie)));
    EXPECT_TRUE(Attendre([&] { return categorie && xi->XiInternetCategorie()->Existe(categorie); }));
    EXPECT_TRUE(SansErreur(Service<mc::IServiceInternetInfosDiverses>()->Creer(
        categorie, AListe, ATitre, u"", u"La direction", mc::TypeGenreReponseInternetInfosDiverses{}, 1.0, 2.0, 3.0,
        true, u"", 0, actualite)));
    EXPECT_TRUE(Attendre([&] { return actualite && xi->XiInternetInfosDiverses()->Existe(actualite); }));
    return actualite;
  }
};

TEST_F(RouteServicesInternet, ANewsItemAndItsAudienceComeBackAndGoTogether) {
  auto* xi = XiWeb();
  const auto classes = xi->XiClasse()->NumerosArticles();
  const auto parents = xi->XiResponsable()->NumerosArticles();
  ASSERT_FALSE(classes.empty() || parents.size() < 2) << "the demo base has classes and parents";
  const Cardinal actualite = Actualite(u"Sortie au mus\u00E9e");
  ASSERT_NE(actualite, 0u);

  const auto publics = Service<mc::IServiceInternetRelationActualitePublic>();
  ASSERT_TRUE(publics);
  Cardinal classe = 0;
  ASSERT_TRUE(SansErreur(publics->AjouterPublicAActualite(Genre(sh::TypeGenreInternetPublic::InternetPublic_Classe),
                                                          classes.back(), actualite, classe)));
  ASSERT_TRUE(SansErreur(publics->AjouterTableauPublicsAActualite(Genre(sh::TypeGenreInternetPublic::InternetPublic_Parent),
                                                                  {parents[0], parents[1]}, actualite,
                                                                  OOT::OOT_AnnulerSiErreur)));
  auto& relations = *xi->XiInternetRelationActualitePublic();
  ASSERT_TRUE(Attendre([&] { return relations.NumerosArticlesDInternetActualiteNumero(actualite).size() == 3; }));
  ASSERT_TRUE(relations.Existe(classe));
  EXPECT_EQ(relations.Get(classe).NumeroPublic, classes.back()) << "numbers are the web server's own";
  EXPECT_EQ(relations.NumeroArticleDInternetActualiteEtPublic(actualite, sh::TypeGenreInternetPublic::InternetPublic_Parent,
                                                              parents[1]) != 0,
            true);

  ASSERT_TRUE(SansErreur(Service<mc::IServiceInternetInfosDiverses>()->Supprimer(actualite)));
  ASSERT_TRUE(Attendre([&] { return !xi->XiInternetInfosDiverses()->Existe(actualite); }));
  EXPECT_TRUE(Attendre([&] { return relations.NumerosArticlesDInternetActualiteNumero(actualite).empty(); }));
  EXPECT_FALSE(XiServeur().XiInternetInfosDiverses()->NumeroArticleDeTitre(u"Sortie au mus\u00E9e"));
  EXPECT_TRUE(xi->XiClasse()->Existe(classes.back())) << "the class stays";
}

TEST_F(RouteServicesInternet, AnAnswerListsAndAMealsDeletionsTakeTheirRowsOnly) {
  auto* xi = XiWeb();
  Cardinal liste = 0, oui = 0, non = 0;
  ASSERT_TRUE(SansErreur(Service<mc::IServiceInternetEnumere>()->Creer(u"Oui ou non", false, liste)));
  ASSERT_TRUE(Attendre([&] { return liste && xi->XiInternetEnumere()->Existe(liste); }));
  const auto reponses = Service<mc::IServiceInternetListeReponse>();
  ASSERT_TRUE(SansErreur(reponses->Creer(liste, 1, u"Oui", oui)));
  ASSERT_TRUE(SansErreur(reponses->Creer(liste, 2, u"Non", non)));
  const Cardinal actualite = Actualite(u"Voyage", liste);
  ASSERT_TRUE(Attendre([&] { return xi->XiInternetListeReponse()->NumerosArticlesDEnumereNumero(liste).size() == 2; }));
  ASSERT_EQ(xi->XiInternetInfosDiverses()->Get(actualite).NumeroEnumere, liste);

  ASSERT_TRUE(SansErreur(Service<mc::IServiceInternetEnumere>()->Supprimer(liste)));
  ASSERT_TRUE(Attendre([&] { return !xi->XiInternetEnumere()->Existe(liste); }));
  EXPECT_TRUE(Attendre([&] { return xi->XiInternetInfosDiverses()->Get(actualite).NumeroEnumere == 0; }));
  EXPECT_FALSE(xi->XiInternetListeReponse()->Existe(oui));
  EXPECT_FALSE(xi->XiInternetListeReponse()->Existe(non));

  Cardinal repas = 0;
  core::TCardinalDynArray aliments;
  ASSERT_TRUE(SansErreur(Service<mc::IServiceInternetRepas>()->Creer(46000.0, u"D\u00E9jeuner", true, repas)));
  for (const char16_t* nom : {u"Carottes r\u00E2p\u00E9es", u"Poisson pan\u00E9"}) {
    Cardinal n = 0;
    ASSERT_TRUE(SansErreur(Service<mc::IServiceInternetAliment>()->Creer(nom, mc::TypeGenrePlat{}, n)));
    aliments.push_back(n);
  }
  ASSERT_TRUE(Attendre([&] {
    return repas && xi->XiInternetRepas()->Existe(repas) && xi->XiInternetAliment()->Existe(aliments[0]) &&
           xi->XiInternetAliment()->Existe(aliments[1]);
  }));
  ASSERT_TRUE(SansErreur(Service<mc::IServiceInternetRelationRepasAliment>()->AjouterTableauRelationAlimentAuRepas(
      aliments, repas, OOT::OOT_AnnulerSiErreur)));
  auto& liens = *xi->XiInternetRelationRepasAliment();
  ASSERT_TRUE(Attendre([&] { return liens.NumerosArticlesDInternetRepasNumero(repas).size() == 2; }));

  ASSERT_TRUE(SansErreur(Service<mc::IServiceInternetRepas>()->Supprimer(repas)));
  ASSERT_TRUE(Attendre([&] { return !xi->XiInternetRepas()->Existe(repas); }));
  EXPECT_TRUE(Attendre([&] { return liens.NumerosArticlesDInternetRepasNumero(repas).empty(); }));
  EXPECT_TRUE(xi->XiInternetAliment()->Existe(aliments[0]) && xi->XiInternetAliment()->Existe(aliments[1]))
      << "the foods stay";
}

}  // namespace
}  // namespace tests::route::route_services_internet_test
