#include "model/shared/TableQdr_EtablissementBase.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "objectdb/BaseXi.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::shared::table_qdr_etablissement_base_test {
namespace {

using essai::Message;

// The base-establishment table and the establishment table it points to,
// wired as the base wires them, so that the reference is declared.
class TBaseEtablissements : public objectdb::TBaseXi {
 public:
  TBaseEtablissements() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Departements = Ajouter(std::make_unique<TXiDepartement>());
    Pays = Ajouter(std::make_unique<TXiPays>());
    Villes = Ajouter(std::make_unique<TXiVille>(Departements));
    Coordonnees = Ajouter(std::make_unique<TXiCoordonnees>(Departements, Pays, Villes));
    Genres = Ajouter(std::make_unique<TXiGenreEtablissement>());
    Zones = Ajouter(std::make_unique<TXiZone>());
    Etablissements = Ajouter(std::make_unique<TXiEtablissement>(Coordonnees, Genres, Zones));
    EtablissementsBase = Ajouter(std::make_unique<TXiEtablissementBase>(Etablissements));
  }
  TXiDepartement* Departements;
  TXiPays* Pays;
  TXiVille* Villes;
  TXiCoordonnees* Coordonnees;
  TXiGenreEtablissement* Genres;
  TXiZone* Zones;
  TXiEtablissement* Etablissements;
  TXiEtablissementBase* EtablissementsBase;
};

class EtablissementsBase : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeEtablissement e;
    e.Ident = base.Etablissements->GetIdentValide();
    e.Nom = u"Collège Jean Moulin";
    etablissement = base.Etablissements->CreerCS(e);
  }
  Cardinal Creer(TypeRangEtablissement rang, Cardinal numeroEtablissement) {
    TypeEtablissementBase r;
    t.InitialiserArticle(r);
    r.Ident = t.GetIdentValide();
    r.Rang = rang;
    r.NumeroEtablissement = numeroEtablissement;
    return objectdb::essai::CreeOuRefusee(t, r);
  }
  Cardinal Creer(TypeRangEtablissement rang) { return Creer(rang, etablissement); }

  TBaseEtablissements base;
  TXiEtablissementBase& t = *base.EtablissementsBase;
  Cardinal etablissement = 0;
};

TEST_F(EtablissementsBase, ANewRowIsANewBaseNotSensitiveAndMustNameAnEstablishment) {
  EXPECT_EQ(t.IndexComparaison(2), t.IndexparRangEtablissement());
  TypeEtablissementBase r;
  r.Sensible = true;
  r.OrigineConstruction = TypeOrigineConstruction::OC_GEP;
  r.NumeroRNESconet = u"0690001A";
  t.InitialiserArticle(r);
  EXPECT_FALSE(r.Sensible);
  EXPECT_EQ(r.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
  EXPECT_TRUE(r.NumeroRNESconet.empty()) << "cleared first";
  for (Cardinal numero : {Cardinal{0}, Cardinal{999}})
    EXPECT_EQ(Message([&] { Creer(TypeRangEtablissement::Et_Principal, numero); }),
              u"Erreur de référencement : TXiEtablissementBase : NumeroEtablissement -> TXiEtablissement");
  EXPECT_EQ(t.NombreArticles(), 0u);
}

TEST_F(EtablissementsBase, OneEstablishmentPerRankAndTheNamedEstablishmentStays) {
  const Cardinal principal = Creer(TypeRangEtablissement::Et_Principal);
  ASSERT_NE(principal, 0u);
  EXPECT_EQ(Creer(TypeRangEtablissement::Et_Principal), 0u) << "a second one of the rank";
  const Cardinal secondaire = Creer(TypeRangEtablissement::Et_Secondaire);
  EXPECT_EQ(t.NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Secondaire), secondaire);
  EXPECT_EQ(t.NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Transitoire), 0u);
  EXPECT_EQ(t.NumerosArticlesDEtablissementNumero(etablissement), (TCardinalDynArray{principal, secondaire}));
  EXPECT_EQ(Message([&] { base.Etablissements->DetruireCS(etablissement); }),
            u"Tentative de suppression d'un article référencé");
}

TEST_F(EtablissementsBase, ThePrincipalIsTheLowestRankPresentAndIsNotDeletable) {
  EXPECT_EQ(t.NumeroPrincipal(), 0u) << "empty table";
  const Cardinal transitoire = Creer(TypeRangEtablissement::Et_Transitoire);
  const Cardinal secondaire = Creer(TypeRangEtablissement::Et_Secondaire);
  EXPECT_EQ(t.NumeroPrincipal(), secondaire);
  EXPECT_FALSE(t.EstSupprimable(secondaire));
  EXPECT_TRUE(t.EstSupprimable(transitoire));
  const Cardinal principal = Creer(TypeRangEtablissement::Et_Principal);
  EXPECT_EQ(t.NumeroPrincipal(), principal);
  EXPECT_FALSE(t.EstSupprimable(principal));
  EXPECT_TRUE(t.EstSupprimable(secondaire));
  EXPECT_TRUE(t.EstModifiable(principal));
  EXPECT_NO_THROW(t.DetruireCS(principal)) << "the table's own writes do not ask";
  EXPECT_EQ(t.NumeroPrincipal(), secondaire);
}

}  // namespace
}  // namespace model::shared::table_qdr_etablissement_base_test
