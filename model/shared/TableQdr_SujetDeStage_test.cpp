#include "model/shared/TableQdr_SujetDeStage.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"

namespace model::shared::table_qdr_sujet_de_stage_test {
namespace {

using essai::Creer;

TEST(SujetDeStage, TheAccentFlagFindsALabelWrittenOtherwise) {
  TXiSujetDeStage t;
  const Cardinal elec = Creer(t, TypeSujetDeStage{0, u"Électricité générale"});
  const Cardinal vente = Creer(t, TypeSujetDeStage{0, u"Vente"});
  const struct {
    const char16_t* demande;
    bool aux;
    Cardinal attendu;
  } cas[] = {
      {u"Électricité générale", false, elec},  // the index's own comparison
      {u"électricité GÉNÉRALE", false, elec},  // case ignored, accents kept
      {u"Electricite generale", false, 0},     // accents count without the flag
      {u"Electricite generale", true, elec},
      {u"ELECTRICITE GENERALE", true, elec},
      {u"  electricite generale  ", true, elec},
      {u"vente", true, vente},
      {u"Zzz", true, 0},                        // sorts after every stored label
      {u"Electricite", true, 0},                 // the first row after it is not equal
  };
  for (const auto& c : cas)
    EXPECT_EQ(t.TrouverNumeroDeLibelle(c.demande, c.aux), c.attendu)
        << std::string(c.demande, c.demande + String(c.demande).size()) << " / " << c.aux;
  EXPECT_EQ(t.NumeroArticleDeLibelle(TypeChaineCourte255(u"VENTE")), vente);
}

TEST(SujetDeStage, ALabelIsCutToItsCapacityAndUnique) {
  TXiSujetDeStage t;
  const String long_(300, u'a');
  const Cardinal n = Creer(t, TypeSujetDeStage{0, long_});
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t.Get(n).Libelle.VersChaine(), String(255, u'a'));
  EXPECT_EQ(t.TrouverNumeroDeLibelle(long_, false), n) << "the request is cut as the row was";
  EXPECT_EQ(Creer(t, TypeSujetDeStage{0, u"A" + String(254, u'a')}), 0u)
      << "a second row with the same label, case ignored";
  EXPECT_EQ(t.NombreArticles(), 1u);
}

TEST(ListesDeStage, DomainsAndFunctionsByLabelAndName) {
  TXiDomaineProfessionnel domaines;
  const Cardinal bat = Creer(domaines, TypeDomaineProfessionnel{0, u"Bâtiment"});
  EXPECT_EQ(domaines.NumeroArticleDeLibelle(TypeChaineCourte45(u"BÂTIMENT")), bat);
  EXPECT_EQ(domaines.LibelleDeNumero(bat), u"Bâtiment");
  EXPECT_EQ(domaines.LibelleDeNumero(0), u"");
  EXPECT_EQ(domaines.LibelleDeNumero(bat + 1), u"");
  EXPECT_EQ(Creer(domaines, TypeDomaineProfessionnel{0, u"bâtiment"}), 0u);

  TXiFonctionEntreprise fonctions;
  const String trente(30, u'g');
  const Cardinal gerant = Creer(fonctions, TypeFonctionEntreprise{0, trente});
  EXPECT_EQ(fonctions.NumeroArticleDeNom(trente + u"ERANT"), gerant) << "looked up by its first 30 units";
  EXPECT_EQ(fonctions.NumeroArticleDeNom(String(29, u'g')), 0u);
}

}  // namespace
}  // namespace model::shared::table_qdr_sujet_de_stage_test
