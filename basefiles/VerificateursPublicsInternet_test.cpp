// The audience verifiers of news items and agenda events over a
// client-server base: what each deletes, and when a load runs them.
#include "basefiles/VerificateursPublicsInternet.h"

#include <gtest/gtest.h>

#include "basefiles/EssaiBasefiles_test.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "objectdb/ChargementBase.h"
#include "platform/Texte.h"

namespace basefiles::verificateurspublicsinternet_test {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
using model::queries::essai::Ligne;
using GP = sh::TypeGenreInternetPublic;
using core::TypeVersion;

class VerificateursPublics : public ::testing::Test {
 protected:
  VerificateursPublics() {
    Parent1 = Ligne(Xi->XiResponsable(), [](sh::TypeResponsable& r) { r.Nom = u"DURAND"; });
    Parent2 = Ligne(Xi->XiResponsable(), [](sh::TypeResponsable& r) { r.Nom = u"PETIT"; });
    Classe = Ligne(Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3A"; });
    Professeur = Ligne(Xi->XiProfesseur(), [](sh::TypeProfesseur& p) { p.Nom = u"MARTIN"; });
    Item = Ligne(Xi->XiInternetInfosDiverses(), [](sl::TypeInternetInfosDiverses& i) {
      i.Titre = u"Sortie";
      i.NumeroCategorie = 1;
    });
    Evenement = Ligne(Xi->XiInternetEvenement(), [](sh::TypeInternetEvenement& e) { e.Titre = u"Kermesse"; });
  }
  Cardinal Actualite(Cardinal AItem, GP AGenre, Cardinal APublic) {
    return Ligne(Xi->XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& r) {
      r.NumeroInternetActualite = AItem;
      r.GenrePublic = AGenre;
      r.NumeroPublic = APublic;
    });
  }
  Cardinal EvenementPublic(Cardinal AEvenement, GP AGenre, Cardinal APublic) {
    return Ligne(Xi->XiInternetRelationEvenementPublic(), [&](sl::TypeInternetRelationEvenementPublic& r) {
      r.NumeroInternetEvenement = AEvenement;
      r.GenrePublic = AGenre;
      r.NumeroPublic = APublic;
    });
  }
  bool Actualites(const TypeVersion& AVersion = TypeVersion(11, 0, 0, 7)) {
    return TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(AVersion, *B->Net);
  }
  bool Evenements(const TypeVersion& AVersion = TypeVersion(11, 0, 0, 7)) {
    return TVerificateurInternetRelationEvenementPublic::TraitementApresChargementBase(AVersion, *B->Net);
  }

  std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> B = essai::BaseClientServeur();
  model::queries::TBaseXiVlq* Xi = B->Xi.get();
  Cardinal Parent1 = 0, Parent2 = 0, Classe = 0, Professeur = 0, Item = 0, Evenement = 0;
};

TEST_F(VerificateursPublics, ADeletedParentLeavesTheNewsButNotTheEvents) {
  const Cardinal aParent1 = Actualite(Item, GP::InternetPublic_Parent, Parent1);
  const Cardinal aParent2 = Actualite(Item, GP::InternetPublic_Parent, Parent2);
  const Cardinal aClasse = Actualite(Item, GP::InternetPublic_Classe, Classe);
  const Cardinal eParent1 = EvenementPublic(Evenement, GP::InternetPublic_Parent, Parent1);
  const Cardinal eClasse = EvenementPublic(Evenement, GP::InternetPublic_Classe, Classe);
  const Cardinal eProfesseur = EvenementPublic(Evenement, GP::InternetPublic_Professeur, Professeur);
  ASSERT_TRUE(Xi->XiResponsable()->DetruireArticle(Parent1));
  ASSERT_TRUE(Xi->XiProfesseur()->DetruireArticle(Professeur));

  EXPECT_FALSE(Actualites()) << "a relation was found wrong";
  auto* actualites = Xi->XiInternetRelationActualitePublic();
  EXPECT_FALSE(actualites->Existe(aParent1));
  EXPECT_TRUE(actualites->Existe(aParent2));
  EXPECT_TRUE(actualites->Existe(aClasse));

  EXPECT_FALSE(Evenements());
  auto* evenements = Xi->XiInternetRelationEvenementPublic();
  EXPECT_TRUE(evenements->Existe(eParent1)) << "a parent's event audience is not checked";
  EXPECT_TRUE(evenements->Existe(eClasse));
  EXPECT_FALSE(evenements->Existe(eProfesseur)) << "a teacher's is";

  // A second run finds nothing left.
  EXPECT_TRUE(Actualites());
  EXPECT_TRUE(Evenements());
}

TEST_F(VerificateursPublics, ARelationOfADeletedItemGoesEvenWithItsAudience) {
  const Cardinal autreItem = Ligne(Xi->XiInternetInfosDiverses(), [](sl::TypeInternetInfosDiverses& i) {
    i.Titre = u"Rentrée";
    i.NumeroCategorie = 1;
  });
  const Cardinal garde = Actualite(Item, GP::InternetPublic_Classe, Classe);
  const Cardinal perdue = Actualite(autreItem, GP::InternetPublic_Classe, Classe);
  const Cardinal autreEvenement =
      Ligne(Xi->XiInternetEvenement(), [](sh::TypeInternetEvenement& e) { e.Titre = u"Bal"; });
  const Cardinal eGarde = EvenementPublic(Evenement, GP::InternetPublic_Classe, Classe);
  const Cardinal ePerdue = EvenementPublic(autreEvenement, GP::InternetPublic_Parent, Parent1);
  ASSERT_TRUE(Xi->XiInternetInfosDiverses()->DetruireArticle(autreItem));
  ASSERT_TRUE(Xi->XiInternetEvenement()->DetruireArticle(autreEvenement));

  EXPECT_FALSE(Actualites());
  EXPECT_FALSE(Evenements());
  EXPECT_TRUE(Xi->XiInternetRelationActualitePublic()->Existe(garde));
  EXPECT_FALSE(Xi->XiInternetRelationActualitePublic()->Existe(perdue));
  EXPECT_TRUE(Xi->XiInternetRelationEvenementPublic()->Existe(eGarde));
  EXPECT_FALSE(Xi->XiInternetRelationEvenementPublic()->Existe(ePerdue));
}

TEST_F(VerificateursPublics, OnlyAnOlderBaseOrAConversionIsChecked) {
  const Cardinal a = Actualite(Item, GP::InternetPublic_Parent, Parent1);
  const Cardinal e = EvenementPublic(Evenement, GP::InternetPublic_Classe, Classe);
  ASSERT_TRUE(Xi->XiResponsable()->DetruireArticle(Parent1));
  ASSERT_TRUE(Xi->XiClasse()->DetruireArticle(Classe));
  for (const TypeVersion& v : {TypeVersion(11, 0, 0, 8), TypeVersion(11, 0, 1, 0), TypeVersion(12)}) {
    EXPECT_TRUE(Actualites(v)) << platform::U8(v.VersChaine());
    EXPECT_TRUE(Evenements(v)) << platform::U8(v.VersChaine());
  }
  EXPECT_TRUE(Xi->XiInternetRelationActualitePublic()->Existe(a));
  EXPECT_TRUE(Xi->XiInternetRelationEvenementPublic()->Existe(e));

  auto conversion = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir();
  const objectdb::TNetBase::TChargementEnCours enCours(*B->Net, conversion);
  EXPECT_FALSE(Actualites(TypeVersion(12)));
  EXPECT_FALSE(Evenements(TypeVersion(12)));
  EXPECT_FALSE(Xi->XiInternetRelationActualitePublic()->Existe(a));
  EXPECT_FALSE(Xi->XiInternetRelationEvenementPublic()->Existe(e));
}

TEST_F(VerificateursPublics, TheTableVerifierReportsWithoutCorrectingItemThenAudience) {
  Actualite(Item, GP::InternetPublic_Classe, Classe);
  const Cardinal deuxFautes = Actualite(Item + 7, GP::InternetPublic_Eleve, 99);
  ASSERT_LT(deuxFautes, 10u);
  std::unique_ptr<TVerificateurInternetRelationActualitePublic, core::TLibereur> v(
      core::Creer<TVerificateurInternetRelationActualitePublic>(Xi, Xi->XiInternetRelationActualitePublic()));
  ASSERT_EQ(v->NombreVerifications(), 2u);
  core::TOptionsVerification trace(core::TypeOptionsVerification({core::TypeOptionVerification::OV_AvecTrace}));
  const auto erreur = v->Verifier(&trace);
  ASSERT_TRUE(erreur);
  const core::String table = Xi->XiInternetRelationActualitePublic()->ClassName();
  const core::String suffixe =
      u" (Table " + table + u" ArticleNumero " + core::String(1, char16_t(u'0' + deuxFautes)) + u")";
  EXPECT_EQ(erreur->GetMessage(),
            u"NumeroInternetActualite incorrect" + suffixe + u"\r\nNumeroPublic incorrect" + suffixe);
  EXPECT_TRUE(Xi->XiInternetRelationActualitePublic()->Existe(deuxFautes));
}

}  // namespace
}  // namespace basefiles::verificateurspublicsinternet_test
