#include "print/graphs/GrapheResultat.h"

#include <gtest/gtest.h>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/CadreObjetsVlq.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/params/Proprietes.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/ContexteProcessus.h"

namespace print::graphs::graphe_resultat_test {

TEST(OptionsGrapheResultat, AFreshOneIsTheRadarOfAStudentWithTheScale) {
  TOptionsGrapheResultat o;
  EXPECT_EQ(o.FGrapheImp, TypeImpGrapheResultat::impAraignee);
  EXPECT_EQ(o.FGenreDonneesImp, TypeImpGrapheGenreDonnees::grapheEleve);
  EXPECT_TRUE(o.FAvecBareme);
  EXPECT_TRUE(o.FEstGrapheComparaison);
  EXPECT_FALSE(o.FEstTitreNominatif);
  EXPECT_FALSE(o.FAvecLignePiedMatiere);
  EXPECT_FALSE(o.FAvecServicesNonVisible);
  ASSERT_NE(o.FOptionsMultiImprimableBulletin, nullptr);
  EXPECT_FALSE(o.FOptionsMultiImprimableBulletin->FOrigineBulletin);
  // What it inherits from the graph and list options.
  EXPECT_EQ(o.FNbGraphesMaxParPage, 1);
  EXPECT_TRUE(o.FAvecTitre);
  EXPECT_FALSE(o.FAutoriserSautPageAnticipe);
  EXPECT_EQ(o.FTitre, u"");
  EXPECT_EQ(o.FRenduTitre.FMargeTitre.FVals[1], 0.5);
  EXPECT_EQ(o.FGonflageMargeTexteHorizontal, 0.2);
  EXPECT_EQ(o.FGonflageMargeTexteVertical, 0.2);
}

TEST(OptionsGrapheResultat, AMissingKeyKeepsItsValueAndWrittenKeysAreReadBack) {
  TOptionsGrapheResultat o;
  model::params::TProprietes sansCles;
  sansCles.Affecter(u"EstGrapheComparaison", false);
  o.LireProps(sansCles);
  EXPECT_FALSE(o.FEstTitreNominatif);
  EXPECT_FALSE(o.FEstGrapheComparaison);
  EXPECT_TRUE(o.FAvecTitre);

  TOptionsGrapheResultat ecrite;
  ecrite.FEstTitreNominatif = true;
  ecrite.FAvecLignePiedMatiere = true;
  ecrite.FAvecTitre = false;
  ecrite.FAutoriserSautPageAnticipe = true;
  ecrite.FTitre = u"Mon titre";
  ecrite.FGrapheImp = TypeImpGrapheResultat::impHistogrammeEcart;  // not stored
  model::params::TProprietes arbre;
  ecrite.EcrireProps(arbre);
  EXPECT_EQ(arbre.Get(u"TitrePage.Titre", String()), u"Mon titre");
  TOptionsGrapheResultat lue;
  lue.LireProps(arbre);
  EXPECT_TRUE(lue.FEstTitreNominatif);
  EXPECT_TRUE(lue.FAvecLignePiedMatiere);
  EXPECT_TRUE(lue.FEstGrapheComparaison);
  EXPECT_FALSE(lue.FAvecTitre);
  EXPECT_TRUE(lue.FAutoriserSautPageAnticipe);
  EXPECT_EQ(lue.FTitre, u"Mon titre");
  EXPECT_EQ(lue.FGrapheImp, TypeImpGrapheResultat::impAraignee);
}

TEST(OptionsGrapheResultat, EachKindOfGraphHasItsTitle) {
  const struct {
    TypeImpGrapheResultat Graphe;
    const char16_t* Titre;
  } cas[] = {
      {TypeImpGrapheResultat::impAraignee, u"Profil"},
      {TypeImpGrapheResultat::impHistogrammeMoyennes, u"Histogramme des moyennes"},
      {TypeImpGrapheResultat::impHistogrammeEcart, u"Ecart des moyennes"},
      {TypeImpGrapheResultat::impHistogrammeEvolution, u"Evolution annuelle"},
      {static_cast<TypeImpGrapheResultat>(7), u""},
  };
  TOptionsGrapheResultat o;
  for (const auto& c : cas) {
    o.FTitre = u"avant";
    o.InitTitre(c.Graphe);
    EXPECT_EQ(o.FTitre, c.Titre);
  }
}

TEST(GrapheResultat, TheScaleRunsFromZeroToTheBasesServiceScale) {
  platform::ContexteProcessusRestaure contexte;
  {
    TGrapheResultat sansBase;
    EXPECT_EQ(sansBase.Bareme().Max, 0);
  }
  auto base = model::queries::TBaseXiVlq::Creer(0);
  model::queries::TContexteBaseCourante::Recenser(*base);
  business::people::AffecterRangBaseCourante(0);
  for (const auto& [bareme, max] : {std::pair{20u << 8, 20.0}, std::pair{(10u << 8) + 128, 10.0}}) {
    base->ParametresNotation()->SetBaremeServiceNotation(bareme);
    TGrapheResultat g;
    EXPECT_EQ(g.Bareme().Max, max);
    EXPECT_EQ(g.Bareme().Min, 0);
    EXPECT_FALSE(g.CourantDemandeSautDePage());
  }
  TGrapheResultat g;
  g.SetBareme(8, 2);
  EXPECT_EQ(g.Bareme().Max, 8);
  EXPECT_EQ(g.Bareme().Min, 2);
  g.FForcerSautDePage = true;
  EXPECT_TRUE(g.CourantDemandeSautDePage());
  model::queries::TContexteBaseCourante::Retirer(*base);
  business::assessment::InstallerBaseVlq({});
}

TEST(GrapheServive, APrintListGivesItsStudentsOrClassesInOrder) {
  TListeInfosImpression liste;
  for (const auto& [eleve, classe] : {std::pair{5u, 1u}, std::pair{7u, 1u}, std::pair{0u, 3u}}) {
    TypeInfosImpression infos;
    infos.FNumeroEleve = eleve;
    infos.FNumeroClasse = classe;
    liste.Ajouter(infos);
  }
  core::TypeTableauIndices table;
  TGrapheServive::RemplirTableIndiceAvecListeCardinal(liste, table);
  EXPECT_EQ(table.NombreElements, 0u);  // no storage: nothing appended
  core::InitialiserTableauIndices(table);
  core::AjouterIndiceTableauNonTrie(table, 9);
  TGrapheServive::RemplirTableIndiceAvecListeCardinal(liste, table);
  EXPECT_EQ(core::TableauIndicesVersTableau(table), (std::vector<Cardinal>{9, 5, 7, 3}));
}

}  // namespace print::graphs::graphe_resultat_test
