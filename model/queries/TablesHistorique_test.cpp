// The multi-year history, the base information and the teacher-edition
// bases, in a whole product base (the history's kinds name tables of both
// the product and the shared base).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/Xi.h"

namespace model::queries::essai::tables_historique_test {
namespace {

namespace as = model::assessment;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using core::Cardinal;
using GC = as::TypeGenreClasseHistorique;
using GE = as::TypeGenreEleveHistorique;
constexpr Cardinal kTous = as::TXiHistorique::kToutesLesAnnees;

class Historique : public TBaseVisu {
 protected:
  as::TXiHistorique& H() { return *Base->XiHistorique(); }
  Cardinal Eleve(const char16_t* ANom) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) { e.Nom = ANom; });
  }
  Cardinal Classe(const char16_t* ANom) {
    return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) { c.Nom = decltype(c.Nom)(ANom); });
  }
  Cardinal MetaMatiere(const char16_t* ALibelle) {
    return Ligne(Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  }
  Cardinal ClassePassee(const char16_t* ANom) {
    return Ligne(Base->XiClasseHistorique(), [&](model::shared::TypeClasseHistorique& c) { c.Nom = ANom; });
  }
  // A father row (or a son of APere) of a current student.
  Cardinal Rangee(Cardinal AEleve, Cardinal AAnnee, Cardinal APere = 0, Cardinal AClasse = 0,
                  GC AGenreClasse = GC::CH_Classe, Cardinal AMatiere = 0) {
    const Cardinal identPere = APere ? H().Get(APere).Ident : 0;
    return Ligne(&H(), [&](as::TypeHistorique& h) {
      h.EstPere = APere == 0;
      h.IdentHistoriquePere = identPere;
      h.Annee = AAnnee;
      h.NumeroEleve = AEleve;
      h.NumeroClasse = AClasse;
      h.GenreClasseHistorique = AGenreClasse;
      h.NumeroMetaMatiere = AMatiere;
    });
  }
};

TEST_F(Historique, AStudentsRowsComeLatestYearFirstAndTheYearAndFatherTestsFilterThem) {
  const Cardinal e = Eleve(u"DURAND"), autre = Eleve(u"MARTIN");
  const Cardinal p2008 = Rangee(e, 2008), p2010 = Rangee(e, 2010), p2009 = Rangee(e, 2009);
  const Cardinal fils = Rangee(e, 2010, p2010, 0, GC::CH_Classe, MetaMatiere(u"MATHS"));
  const Cardinal deLAutre = Rangee(autre, 2010);
  EXPECT_THAT(H().NumerosHistoriqueDeEleveNumero(GE::EH_Eleve, e, kTous, false), ElementsAre(p2010, p2009, p2008));
  EXPECT_THAT(H().NumerosHistoriqueDeEleveNumero(GE::EH_Eleve, e, 2010, true), ElementsAre(p2010, fils));
  EXPECT_THAT(H().NumerosHistoriqueDeEleveNumero(GE::EH_Eleve, e, 2011, true), IsEmpty());
  EXPECT_THAT(H().NumerosHistoriqueDeEleveNumero(GE::EH_EleveHistorique, e, kTous, true), IsEmpty())
      << "a former student of the same number is another student";
  EXPECT_THAT(H().NumerosArticlesDEleveNumeroEtGenre(e, GE::EH_Eleve), ElementsAre(p2010, fils, p2009, p2008));
  EXPECT_THAT(H().NumerosHistoriqueSelonAnnee(2010, false), UnorderedElementsAre(p2010, deLAutre));
}

TEST_F(Historique, APastClassAndACurrentClassOfOneNumberNeverMeet) {
  const Cardinal e = Eleve(u"DURAND");
  // The same article number in both tables.
  Cardinal courante = Classe(u"3A"), passee = ClassePassee(u"4B");
  while (passee < courante) passee = ClassePassee(u"4C");
  while (courante < passee) courante = Classe(u"3B");
  ASSERT_EQ(passee, courante);
  const Cardinal c = Rangee(e, 2009, 0, courante, GC::CH_Classe);
  const Cardinal p = Rangee(e, 2008, 0, passee, GC::CH_ClasseHistorique);
  EXPECT_THAT(H().NumerosHistoriqueDeClasseNumero(GC::CH_Classe, courante, kTous, true), ElementsAre(c));
  EXPECT_THAT(H().NumerosHistoriqueDeClasseNumero(GC::CH_ClasseHistorique, passee, kTous, true), ElementsAre(p));
  EXPECT_THAT(H().NumerosArticlesDeClasseNumeroEtGenre(passee, GC::CH_ClasseHistorique), ElementsAre(p));
}

TEST_F(Historique, AClassesYearsComeOnceEachAscendingFromItsFatherRows) {
  const Cardinal classe = Classe(u"3A");
  for (const char16_t* nom : {u"A", u"B", u"C"}) Rangee(Eleve(nom), 2009, 0, classe);
  const Cardinal d = Eleve(u"D");
  const Cardinal p2010 = Rangee(d, 2010, 0, classe);
  Rangee(d, 2011, p2010, classe, GC::CH_Classe, MetaMatiere(u"MATHS"));  // a son: its year is not the class's
  EXPECT_THAT(H().AnneesHistoriqueDeClasseNumero(GC::CH_Classe, classe), ElementsAre(2009u, 2010u));
  EXPECT_THAT(H().NumerosHistoriqueDeClasseNumero(GC::CH_Classe, classe, 2010, false), ElementsAre(p2010));
}

TEST_F(Historique, SonsOfAFatherComeByIdentAndAFatherTheyNameStays) {
  const Cardinal e = Eleve(u"DURAND");
  const Cardinal pere = Rangee(e, 2009), seul = Rangee(e, 2008);
  const Cardinal maths = MetaMatiere(u"MATHS");
  const Cardinal f2 = Rangee(e, 2009, pere, 0, GC::CH_Classe, MetaMatiere(u"FRANCAIS"));
  const Cardinal f1 = Rangee(e, 2009, pere, 0, GC::CH_Classe, maths);
  ASSERT_NE(f1, 0u);
  as::TypeHistorique double_ = H().Get(f1);
  double_.Ident = H().GetIdentValide();
  EXPECT_THROW(H().CreerCS(double_), core::EResultat) << "the unique index refuses a second row of the same ten keys";
  EXPECT_THAT(H().NumerosHistoriquesFilsDHistoriqueNumero(pere), ElementsAre(f2, f1)) << "by Ident";
  EXPECT_THAT(H().NumerosHistoriquesFilsDHistoriqueNumero(seul), IsEmpty());
  EXPECT_THROW(H().NumerosHistoriquesFilsDHistoriqueNumero(999), objectdb::EExceptionArticleInexistant);
  EXPECT_ANY_THROW(H().DetruireCS(pere)) << "a son still names it";
  EXPECT_TRUE(H().Existe(pere));
  H().DetruireCS(f1);
  H().DetruireCS(f2);
  H().DetruireCS(pere);
  EXPECT_FALSE(H().Existe(pere));
}

TEST_F(Historique, ARowWithoutStudentOrWithAMissingClassIsRefused) {
  as::TypeHistorique h;
  H().InitialiserArticle(h);
  h.EstPere = true;
  EXPECT_THROW(H().CreerCS(h), objectdb::EExceptionReferencementInvalide);
  h.NumeroEleve = Eleve(u"DURAND");
  h.GenreClasseHistorique = GC::CH_ClasseHistorique;
  h.NumeroClasse = Classe(u"3A");  // a current class, not a past one
  EXPECT_THROW(H().CreerCS(h), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(H().NombreArticles(), 0);
}

TEST_F(TBaseVisu, TheBuildDateIsTheLatestAndZeroForAnEmptyTable) {
  auto& t = *Base->XiInformationBase();
  EXPECT_EQ(t.GetDateConstruction(), 0);
  for (const double d : {40000.0, 41000.5, 41000.5, 39000.0})
    Ligne(&t, [&](as::TypeInformationBase& i) {
      i.Date = d;
      i.ProvenanceInfo = d == 39000.0 ? as::TypeGenreProvenance::DepuisStsWeb : as::TypeGenreProvenance::DepuisGEP;
    });
  EXPECT_EQ(t.GetDateConstruction(), 41000.5);
}

TEST_F(TBaseVisu, ATeachersBasesComeInArticleOrderAndTheExportDateKeysThem) {
  auto& t = *Base->XiBasesProfesseurs();
  const Cardinal prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"MARTIN"; });
  std::vector<Cardinal> n;
  for (Cardinal g = 3; g >= 1; --g)
    n.push_back(Ligne(&t, [&](as::TypeBasesProfesseurs& b) {
      b.NumeroProfesseur = prof;
      b.NoGeneration = g;
      b.InfosRecuperees[as::TypeGenreImportExport::ExportBaseProfesseur].Date = 40000 + g;
    }));
  EXPECT_THAT(t.NumerosArticlesDeProfesseurNumero(prof), ElementsAre(n[0], n[1], n[2]));
  EXPECT_EQ(t.NumeroArticleDeProfesseurNoGenerationEtInfosRecuperees(prof, 2, 40002), n[1]);
  EXPECT_EQ(t.NumeroArticleDeProfesseurNoGenerationEtInfosRecuperees(prof, 2, 40003), 0u);
  as::TypeBasesProfesseurs sansProfesseur;
  t.InitialiserArticle(sansProfesseur);
  EXPECT_THROW(t.CreerCS(sansProfesseur), objectdb::EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace model::queries::essai::tables_historique_test
