// The three appraisal tables: report-card appraisals, annual appraisals and
// ready-made texts, over the services base with their other targets.
#include "model/assessment/TableVlq_Appreciation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "model/assessment/EssaiServices_test.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"

namespace model::assessment::table_vlq_appreciation_test {
namespace {

using essai::Creer;
using essai::CreerAvecDefauts;
using essai::Message;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class TBaseAppreciations : public essai::TBaseServices {
 public:
  TBaseAppreciations() : TBaseServices(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    TBaseServices::InstancierTables();
    MetaMatieres = Ajouter(std::make_unique<model::shared::TXiMetaMatiere>(nullptr));
    Familles = Ajouter(std::make_unique<TXiFamilleGenerique>(Professeurs));
    Appreciations = Ajouter(std::make_unique<TXiAppreciation>(Classes, Eleves, Periodes, Services));
    Annuelles = Ajouter(std::make_unique<TXiAppreciationAnnuelle>(Eleves, MetaMatieres, Niveaux, Services));
    Generiques = Ajouter(std::make_unique<TXiAppreciationGenerique>(Familles, Professeurs));
  }
  model::shared::TXiMetaMatiere* MetaMatieres;
  TXiFamilleGenerique* Familles;
  TXiAppreciation* Appreciations;
  TXiAppreciationAnnuelle* Annuelles;
  TXiAppreciationGenerique* Generiques;
};

std::vector<String> References(const objectdb::TXiClientServeur_& ATable) {
  std::vector<String> r;
  for (const auto& ref : ATable.Referencements()) r.push_back(ref->ToString());
  return r;
}

class Appreciations : public ::testing::Test, protected essai::TLignesDeBase {
 protected:
  void SetUp() override {
    RemplirLignesDeBase(base);
    if (HasFatalFailure()) return;
    for (const char16_t* nom : {u"Durand", u"Martin"})
      eleve.push_back(CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) { e.Nom = nom; }));
    for (const char16_t* nom : {u"P1", u"P2"}) {
      TypePeriodeNotation p;
      p.Libelle = nom;
      p.Modifiable = true;
      periode.push_back(Creer(*base.Periodes, p));
    }
    for (Cardinal m : matiere)
      service.push_back(essai::CreerService(*base.Services, TypeGenreService::GS_Matiere, m, classe[0], 0, prof[0]));
    for (int i = 0; i < 2; ++i) niveau.push_back(Creer(*base.Niveaux, model::shared::TypeNiveau{}));
    for (int i = 0; i < 2; ++i) meta.push_back(Creer(*base.MetaMatieres, model::shared::TypeMetaMatiere{}));
    for (const char16_t* nom : {u"Conduite", u"Travail"}) {
      TypeFamilleGenerique f;
      f.Libelle = nom;
      famille.push_back(Creer(*base.Familles, f));
    }
    for (auto* v : {&eleve, &periode, &service, &niveau, &meta, &famille})
      for (Cardinal n : *v) ASSERT_NE(n, 0u);
  }
  Cardinal Appreciation(Cardinal AEleve, Cardinal AClasse, Cardinal AService, Cardinal APeriode, Cardinal ARang) {
    TypeAppreciation a;
    a.NumeroEleve = AEleve;
    a.NumeroClasse = AClasse;
    a.NumeroService = AService;
    a.NumeroPeriodeNotation = APeriode;
    a.Rang = ARang;
    a.Intitule = u"Bon trimestre";
    return Creer(*base.Appreciations, a);
  }
  Cardinal Annuelle(Cardinal AEleve, Cardinal ANiveau, Cardinal AMeta, Cardinal AService) {
    TypeAppreciationAnnuelle a;
    a.NumeroEleve = AEleve;
    a.NumeroNiveau = ANiveau;
    a.NumeroMetaMatiere = AMeta;
    a.NumeroService = AService;
    return Creer(*base.Annuelles, a);
  }
  Cardinal Generique(Cardinal AFamille, Cardinal AProf, const String& ALibelle) {
    TypeAppreciationGenerique g;
    g.NumeroFamilleGenerique = AFamille;
    g.NumeroProfesseur = AProf;
    g.Libelle = ALibelle;
    return Creer(*base.Generiques, g);
  }

  TBaseAppreciations base;
  std::vector<Cardinal> eleve, periode, service, niveau, meta, famille;
};

TEST_F(Appreciations, IndexesAndReferencesComeInTheirOrder) {
  const TXiAppreciation& a = *base.Appreciations;
  EXPECT_EQ(a.IndexComparaison(2), a.IndexParEleveClasseServicePeriodeNotationEtRang());
  EXPECT_EQ(a.IndexComparaison(3), a.IndexParService());
  EXPECT_EQ(a.IndexComparaison(4), a.IndexParEleveEtService());
  EXPECT_EQ(a.IndexComparaison(5), a.IndexParPeriodeNotation());
  EXPECT_EQ(a.IndexComparaison(6), a.IndexParClassePeriodeNotationEtRang());
  EXPECT_THAT(References(a), ElementsAre(u"TXiAppreciation : NumeroClasse -> TXiClasse",
                                         u"TXiAppreciation : (null_ok) NumeroEleve -> TXiEleve",
                                         u"TXiAppreciation : (null_ok) NumeroPeriodeNotation -> TXiPeriodeNotation",
                                         u"TXiAppreciation : (null_ok) NumeroService -> TXiService"));
  const TXiAppreciationAnnuelle& y = *base.Annuelles;
  EXPECT_EQ(y.IndexComparaison(2), y.IndexParEleveNiveauMetaMatiereEtService());
  EXPECT_EQ(y.IndexComparaison(3), y.IndexParEleveNiveauEtMetaMatiere());
  EXPECT_EQ(y.IndexComparaison(4), y.IndexParService());
  EXPECT_EQ(y.IndexComparaison(5), y.IndexParEleveServiceEtMetaMatiere());
  EXPECT_THAT(References(y), ElementsAre(u"TXiAppreciationAnnuelle : NumeroEleve -> TXiEleve",
                                         u"TXiAppreciationAnnuelle : (null_ok) NumeroMetaMatiere -> TXiMetaMatiere",
                                         u"TXiAppreciationAnnuelle : NumeroNiveau -> TXiNiveau",
                                         u"TXiAppreciationAnnuelle : (null_ok) NumeroService -> TXiService"));
  const TXiAppreciationGenerique& g = *base.Generiques;
  EXPECT_EQ(g.IndexComparaison(2), g.IndexParFamilleProfesseurEtLibelle());
  EXPECT_THAT(References(g),
              ElementsAre(u"TXiAppreciationGenerique : NumeroFamilleGenerique -> TXiFamilleGenerique",
                          u"TXiAppreciationGenerique : (null_ok) NumeroProfesseur -> TXiProfesseur"));
}

TEST_F(Appreciations, AClassAppraisalAndAStudentsOfTheSamePlaceAreTwoRows) {
  const Cardinal classe0 = Appreciation(0, classe[0], service[0], periode[0], 1);
  const Cardinal eleve0 = Appreciation(eleve[0], classe[0], service[0], periode[0], 1);
  ASSERT_NE(classe0, 0u);
  ASSERT_NE(eleve0, 0u);
  EXPECT_NE(classe0, eleve0);
  EXPECT_EQ(base.Appreciations->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(0, classe[0], service[0],
                                                                                       periode[0], 1),
            classe0);
  EXPECT_EQ(base.Appreciations->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(eleve[0], classe[0], service[0],
                                                                                       periode[0], 1),
            eleve0);
  EXPECT_EQ(base.Appreciations->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(eleve[0], classe[0], service[0],
                                                                                       periode[0], 2),
            0u);
  // The same five values again: refused.
  EXPECT_EQ(Appreciation(eleve[0], classe[0], service[0], periode[0], 1), 0u);
  EXPECT_EQ(base.Appreciations->NombreArticles(), 2u);
}

TEST_F(Appreciations, AReportCardAppraisalNeedsItsClassAndItsNamedRows) {
  EXPECT_EQ(Message([&] { Appreciation(eleve[0], 0, 0, 0, 1); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiAppreciation : NumeroClasse -> TXiClasse");
  EXPECT_EQ(Message([&] { Appreciation(0, classe[0], 0, periode[1] + 7, 1); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiAppreciation : (null_ok) NumeroPeriodeNotation -> "
            u"TXiPeriodeNotation");
  // Overall, about no student, in no period: allowed.
  ASSERT_NE(Appreciation(0, classe[0], 0, 0, 1), 0u);
  ASSERT_NE(Appreciation(eleve[1], classe[0], 0, periode[1], 1), 0u);
  EXPECT_EQ(Message([&] { base.Periodes->DetruireCS(periode[1]); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_EQ(Message([&] { base.Eleves->DetruireCS(eleve[1]); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

TEST_F(Appreciations, ReportCardListsFollowTheirIndexes) {
  const Cardinal a = Appreciation(eleve[0], classe[0], service[1], periode[1], 2);
  const Cardinal b = Appreciation(eleve[0], classe[0], service[0], periode[1], 1);
  const Cardinal c = Appreciation(0, classe[0], service[1], periode[0], 3);
  const Cardinal d = Appreciation(eleve[1], classe[1], 0, periode[0], 1);
  const Cardinal e = Appreciation(eleve[0], classe[1], 0, 0, 1);
  for (Cardinal n : {a, b, c, d, e}) ASSERT_NE(n, 0u);
  TXiAppreciation& t = *base.Appreciations;
  // By period, then rank.
  EXPECT_THAT(t.NumerosArticlesDeClasseNumero(classe[0]), ElementsAre(c, b, a));
  EXPECT_THAT(t.NumerosArticlesDeClasseNumero(classe[1]), ElementsAre(e, d));
  // By service.
  EXPECT_THAT(t.NumerosArticlesDEleveNumero(eleve[0]), ElementsAre(e, b, a));
  EXPECT_THAT(t.NumerosArticlesDEleveNumero(0), ElementsAre(c));
  EXPECT_THAT(t.NumerosArticlesDePeriodeNotationNumero(periode[0]), ElementsAre(c, d));
  EXPECT_THAT(t.NumerosArticlesDePeriodeNotationNumero(0), ElementsAre(e));
  EXPECT_THAT(t.NumerosArticlesDeServiceNumero(service[1]), ElementsAre(a, c));
  EXPECT_THAT(t.NumerosArticlesDeServiceNumero(0), ElementsAre(d, e));
  EXPECT_TRUE(t.NumerosArticlesDeServiceNumero(service[1] + 50).empty());
}

TEST_F(Appreciations, AnnualAppraisalsAreUniquePerStudentLevelMetaSubjectAndService) {
  const Cardinal a = Annuelle(eleve[0], niveau[0], meta[0], service[0]);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(Annuelle(eleve[0], niveau[0], meta[0], service[0]), 0u);
  const Cardinal b = Annuelle(eleve[0], niveau[0], meta[0], 0);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(base.Annuelles->NumeroArticleDEleveNiveauMetaMatiereEtService(eleve[0], niveau[0], meta[0], service[0]), a);
  EXPECT_EQ(base.Annuelles->NumeroArticleDEleveNiveauMetaMatiereEtService(eleve[0], niveau[0], meta[0], 0), b);
  EXPECT_EQ(base.Annuelles->NumeroArticleDEleveNiveauMetaMatiereEtService(eleve[0], niveau[1], meta[0], 0), 0u);
  EXPECT_EQ(Message([&] { Annuelle(eleve[1], 0, 0, 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiAppreciationAnnuelle : NumeroNiveau -> TXiNiveau");
  EXPECT_EQ(Message([&] { Annuelle(0, niveau[0], 0, 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiAppreciationAnnuelle : NumeroEleve -> TXiEleve");
}

TEST_F(Appreciations, AnnualListsByIndexAndInArticleOrder) {
  const Cardinal a = Annuelle(eleve[0], niveau[1], 0, service[1]);
  const Cardinal b = Annuelle(eleve[0], niveau[0], meta[1], service[0]);
  const Cardinal c = Annuelle(eleve[1], niveau[0], 0, 0);
  const Cardinal d = Annuelle(eleve[0], niveau[0], meta[0], service[0]);
  const Cardinal e = Annuelle(eleve[1], niveau[1], 0, service[0]);
  for (Cardinal n : {a, b, c, d, e}) ASSERT_NE(n, 0u);
  // A freed number is taken again: article order is not creation order.
  ASSERT_NO_THROW(base.Annuelles->DetruireCS(b));
  const Cardinal f = Annuelle(eleve[1], niveau[1], 0, 0);
  ASSERT_EQ(f, b);
  TXiAppreciationAnnuelle& t = *base.Annuelles;
  EXPECT_THAT(t.NumerosArticlesDeMetaMatiereNumero(0), ElementsAre(a, f, c, e));
  EXPECT_THAT(t.NumerosArticlesDeMetaMatiereNumero(meta[0]), ElementsAre(d));
  EXPECT_THAT(t.NumerosArticlesDeNiveauNumero(niveau[1]), ElementsAre(a, f, e));
  // By service, then meta-subject.
  EXPECT_THAT(t.NumerosArticlesDEleveNumero(eleve[0]), ElementsAre(d, a));
  EXPECT_THAT(t.NumerosArticlesDEleveNumero(eleve[1]), ElementsAre(f, c, e));
  EXPECT_THAT(t.NumerosArticlesDeServiceNumero(service[0]), ElementsAre(d, e));
}

TEST_F(Appreciations, ACommonTextAndATeachersMayShareFamilyAndWording) {
  const Cardinal commun = Generique(famille[0], 0, u"Bon travail");
  const Cardinal perso = Generique(famille[0], prof[0], u"Bon travail");
  ASSERT_NE(commun, 0u);
  ASSERT_NE(perso, 0u);
  EXPECT_NE(commun, perso);
  EXPECT_EQ(Generique(famille[0], prof[0], u"Bon travail"), 0u);
  EXPECT_EQ(base.Generiques->NumeroArticleDeFamilleProfesseurEtLibelle(famille[0], 0, u"Bon travail"), commun);
  EXPECT_EQ(base.Generiques->NumeroArticleDeFamilleProfesseurEtLibelle(famille[0], prof[0], u"Bon travail"), perso);
  EXPECT_EQ(base.Generiques->NumeroArticleDeFamilleProfesseurEtLibelle(famille[1], 0, u"Bon travail"), 0u);
  EXPECT_EQ(Message([&] { Generique(0, 0, u"Sans famille"); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiAppreciationGenerique : NumeroFamilleGenerique -> "
            u"TXiFamilleGenerique");
  EXPECT_EQ(Message([&] { base.Familles->DetruireCS(famille[0]); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

TEST_F(Appreciations, TextsListByFamilyInIndexOrderAndByTeacherInArticleOrder) {
  const Cardinal a = Generique(famille[0], 0, u"Tr\u00E8s bien");
  const Cardinal b = Generique(famille[0], prof[1], u"Assez bien");
  const Cardinal c = Generique(famille[1], 0, u"Peut mieux faire");
  const Cardinal d = Generique(famille[0], 0, u"Excellent");
  const Cardinal e = Generique(famille[0], prof[0], u"Passable");
  for (Cardinal n : {a, b, c, d, e}) ASSERT_NE(n, 0u);
  ASSERT_NO_THROW(base.Generiques->DetruireCS(a));
  const Cardinal f = Generique(famille[1], 0, u"Attention");
  ASSERT_EQ(f, a);
  TXiAppreciationGenerique& t = *base.Generiques;
  // Every common text, in ascending article number: not the index's order.
  EXPECT_THAT(t.NumerosArticlesDeProfesseurNumero(0), ElementsAre(f, c, d));
  EXPECT_THAT(t.NumerosArticlesDeProfesseurNumero(prof[0]), ElementsAre(e));
  // By owner, then wording.
  const std::vector<Cardinal> prof0 = prof[0] < prof[1] ? std::vector<Cardinal>{d, e, b} : std::vector{d, b, e};
  EXPECT_THAT(t.NumerosArticlesDeFamilleGeneriqueNumero(famille[0]), ElementsAreArray(prof0));
  EXPECT_THAT(t.NumerosArticlesDeFamilleGeneriqueNumero(famille[1]), ElementsAre(f, c));
}

}  // namespace
}  // namespace model::assessment::table_vlq_appreciation_test
