#include "model/assessment/TableVlq_Filiere.h"

#include <gtest/gtest.h>

#include <map>

#include "model/assessment/EssaiTables_test.h"

namespace model::assessment::table_vlq_filiere_test {
namespace {

using G = TypeGenreFiliere;
using essai::Creer;

TypeFiliere Filiere(G AGenre, const String& ALibelle) {
  TypeFiliere f;
  f.Genre = AGenre;
  f.LibelleCourt = ALibelle;
  return f;
}

TEST(Filieres, TheNationalListHoldsFortyStreamsInItsOrderAndKinds) {
  const auto liste = FilieresNationales();
  ASSERT_EQ(liste.size(), 40u);
  std::map<G, int> parGenre;
  for (const auto& f : liste) ++parGenre[f.Genre];
  EXPECT_EQ(parGenre, (std::map<G, int>{{G::College, 6}, {G::Lycee, 19}, {G::Professionnel, 15}}));
  EXPECT_EQ(String(liste[0].LibelleCourt), u"6\u00E8me");
  EXPECT_EQ(liste[0].Genre, G::College);
  EXPECT_EQ(String(liste[8].LibelleCourt), u"1\u00E8re S");
  EXPECT_EQ(liste[8].Genre, G::Lycee);
  EXPECT_EQ(String(liste[37].LibelleCourt), u"4\u00E8me technologique");
  EXPECT_EQ(liste[37].Genre, G::Professionnel);
  EXPECT_EQ(String(liste.back().LibelleCourt), u"Autres niveaux de second cycle professionnel");
  // Kinds come in blocks, and every short label fits its field and can be
  // created next to the others.
  TXiFiliere filieres;
  for (size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) {
      EXPECT_LE(liste[i - 1].Genre, liste[i].Genre) << i;
    }
    EXPECT_LE(String(liste[i].LibelleCourt).size(), 80u) << i;
    EXPECT_NE(Creer(filieres, Filiere(liste[i].Genre, liste[i].LibelleCourt)), 0u) << i;
  }
  EXPECT_EQ(filieres.NumeroArticleDeGenreEtLibelleCourt(G::Lycee, u"1\u00E8re S"), 9u);
}

TEST(Filieres, KindAndShortLabelAreUniqueTogetherIgnoringCase) {
  TXiFiliere filieres;
  const Cardinal sixieme = Creer(filieres, Filiere(G::College, u"6\u00E8me"));
  ASSERT_NE(sixieme, 0u);
  const Cardinal autreGenre = Creer(filieres, Filiere(G::Professionnel, u"6\u00E8me"));
  EXPECT_NE(autreGenre, 0u) << "same label, another kind";
  EXPECT_EQ(Creer(filieres, Filiere(G::College, u"6\u00C8ME")), 0u);
  EXPECT_EQ(filieres.NombreArticles(), 2u);
  EXPECT_EQ(filieres.NumeroArticleDeGenreEtLibelleCourt(G::College, u"6\u00C8ME"), sixieme);
  EXPECT_EQ(filieres.NumeroArticleDeGenreEtLibelleCourt(G::Professionnel, u"6\u00E8me"), autreGenre);
  EXPECT_EQ(filieres.NumeroArticleDeGenreEtLibelleCourt(G::Lycee, u"6\u00E8me"), 0u);
}

TEST(Filieres, BuiltInStreamsAreProtectedUntilEmptiedAndNewOnesAreHidden) {
  TXiFiliere filieres;
  TypeFiliere f = Filiere(G::Lycee, u"Terminale S");
  f.Visible = true;
  filieres.InitialiserArticle(f);
  EXPECT_FALSE(f.Visible);
  EXPECT_TRUE(f.LibelleCourt.VersChaine().empty());

  const Cardinal ts = Creer(filieres, Filiere(G::Lycee, u"Terminale S"));
  const Cardinal perso = Creer(filieres, Filiere(G::Lycee, u"Terminale S bis"));
  filieres.AjouterPreExistants(ts);
  EXPECT_FALSE(filieres.EstModifiable(ts));
  EXPECT_FALSE(filieres.EstSupprimable(ts));
  EXPECT_TRUE(filieres.EstModifiable(perso) && filieres.EstSupprimable(perso));

  filieres.Vider();
  const Cardinal recharge = Creer(filieres, Filiere(G::Lycee, u"Terminale S"));
  EXPECT_EQ(recharge, ts);
  EXPECT_TRUE(filieres.EstModifiable(recharge) && filieres.EstSupprimable(recharge));
}

}  // namespace
}  // namespace model::assessment::table_vlq_filiere_test
