#include "model/shared/TableQdr_StatsPageInternet.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"

namespace model::shared::table_qdr_stats_page_internet_test {
namespace {

using essai::Creer;
using O = TypeGenreOngletInternet;
// Two spaces, as the web server numbers them.
enum class E : Byte { Espace_Professeur = 1, Espace_Parent = 2 };

TypeStatsPageInternet Ligne(O AOnglet, E AEspace, TDateTime ADate) {
  TypeStatsPageInternet s;
  s.Onglet = AOnglet;
  s.Espace = static_cast<Byte>(AEspace);
  s.Date = ADate;
  s.NombreDAcces = 3;
  return s;
}

TEST(StatsPageInternet, OneRowPerTabSpaceAndDayFoundByItsStoredDate) {
  TXiStatsPageInternet t;
  const TDateTime jour = 46000;
  const Cardinal n = Creer(t, Ligne(O::Onglet_General_VieEtablissement, E::Espace_Professeur, jour));
  const Cardinal autreEspace = Creer(t, Ligne(O::Onglet_General_VieEtablissement, E::Espace_Parent, jour));
  const Cardinal lendemain = Creer(t, Ligne(O::Onglet_General_VieEtablissement, E::Espace_Professeur, jour + 1));
  const struct {
    O onglet;
    E espace;
    TDateTime date;
    Cardinal attendu;
  } cas[] = {
      {O::Onglet_General_VieEtablissement, E::Espace_Professeur, jour, n},
      {O::Onglet_General_VieEtablissement, E::Espace_Parent, jour, autreEspace},
      {O::Onglet_General_VieEtablissement, E::Espace_Professeur, jour + 1, lendemain},
      {O::Onglet_General_VieEtablissement, E::Espace_Professeur, jour + 0.5, 0},  // a time of day
      {O::Onglet_General_Racine, E::Espace_Professeur, jour, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(t.NumeroArticleDOngletEspaceEtDate(c.onglet, static_cast<Byte>(c.espace), c.date), c.attendu) << c.date;
  EXPECT_EQ(Creer(t, Ligne(O::Onglet_General_VieEtablissement, E::Espace_Professeur, jour)), 0u);
  EXPECT_EQ(t.NombreArticles(), 3u) << "the second row of that tab, space and day was refused";
  EXPECT_EQ(t.Get(n).NombreDAcces, 3u);
}

}  // namespace
}  // namespace model::shared::table_qdr_stats_page_internet_test
