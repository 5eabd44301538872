// The exam information's accessors and the student-service relations' ones
// over a product base, with doubles of the two services that write the
// base as the real ones do.
#include "business/assessment/VlqInfosBrevetEleve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "core/ObjetInterfacable.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment::vlq_infos_brevet_eleve_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
namespace sh = model::shared;
using core::TRef;
using model::queries::essai::Ligne;
using GP = sh::TypeGenrePeriodeNotation;
using R = TRef<core::IResultat>;
using C = Cardinal;

[[noreturn]] void NonAttendu() { throw std::logic_error("operation not expected by this test"); }

class TFauxInfosBrevet : public core::TObjetInterfacable, public virtual mc::IServiceInfosBrevetEleve {
 public:
  explicit TFauxInfosBrevet(as::TXiInfosBrevetEleve& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  R Creer(C AEleve, C APilier, C& ACree) override {
    if (Refuser) throw std::runtime_error("refused");
    ACree = objectdb::CreerLigneNeuve(FTable, [&](as::TypeInfosBrevetEleve& i) {
      i.NumeroEleve = AEleve;
      i.NumeroRelationElevePilier = APilier;
    });
    return {};
  }
  R ModifierRelationElevePilier(C ANumero, C APilier) override {
    if (Refuser) throw std::runtime_error("refused");
    auto i = FTable.Get(ANumero);
    i.NumeroRelationElevePilier = APilier;
    FTable.ModifierCS(ANumero, i);
    return {};
  }
  R CreerSurModele(const mc::TypeInfosBrevetEleve&, C&) override { NonAttendu(); }
  R ModifierEvaluationA2LangueRegionale(C, C) override { NonAttendu(); }
  R ModifierAvisBrevet(C, mc::TypeAvisBrevet) override { NonAttendu(); }
  R ModifierAttestationSocleCommun(C, mc::TypeEvaluationCompetence) override { NonAttendu(); }
  R ModifierAttestationSocleCommunTableauInfosBrevet(const core::TCardinalDynArray&, mc::TypeEvaluationCompetence,
                                                     objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  R ModifierDateAttestationSocle(C, core::TDateTime) override { NonAttendu(); }
  R ModifierDateAttestationSocleTableauInfosBrevet(const core::TCardinalDynArray&, core::TDateTime,
                                                   objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  R Supprimer(C) override { NonAttendu(); }
  bool Refuser = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceInfosBrevetEleve>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  as::TXiInfosBrevetEleve& FTable;
};

class TFauxRelations : public core::TObjetInterfacable, public virtual mc::IServiceRelationEleveService {
 public:
  explicit TFauxRelations(as::TXiRelationEleveService& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  R Creer(C AEleve, C APeriodeService, C ABonus, C& ACree) override {
    Appels.push_back("Creer");
    ACree = objectdb::CreerLigneNeuve(FTable, [&](as::TypeRelationEleveService& r) {
      r.NumeroEleve = AEleve;
      r.NumeroRelationPeriodeNotationService = APeriodeService;
      r.Bonus = static_cast<core::Word>(ABonus);
    });
    return {};
  }
  R ModifierNumeroRelationPeriodeService(C ANumero, C APeriodeService) override {
    Appels.push_back("ModifierNumeroRelationPeriodeService");
    auto r = FTable.Get(ANumero);
    r.NumeroRelationPeriodeNotationService = APeriodeService;
    FTable.ModifierCS(ANumero, r);
    return {};
  }
  R Supprimer(C ANumero) override {
    Appels.push_back("Supprimer");
    FTable.DetruireCS(ANumero);
    return {};
  }
  R SupprimerTableau(const core::TCardinalDynArray& ANumeros, objectdb::TypeOptionOperationTableau) override {
    Appels.push_back("SupprimerTableau");
    for (C n : ANumeros) FTable.DetruireCS(n);
    return {};
  }
  R CreerSurModele(const mc::TypeRelationEleveService&, C&) override { NonAttendu(); }
  R ModifierBonus(C, C) override { NonAttendu(); }
  std::vector<std::string> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationEleveService>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  as::TXiRelationEleveService& FTable;
};

class TInfosBrevet : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    Recenser<mc::IServiceInfosBrevetEleve>(&Infos);
    Recenser<mc::IServiceRelationEleveService>(&Relations);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    TBaseVlq v;
    v.Eleves = Base->XiEleve();
    v.Services = Base->XiService();
    v.Matieres = Base->XiMatiere();
    v.PeriodesNotation = Base->XiPeriodeNotation();
    v.RelationsPeriodeNotationService = Base->XiRelationPeriodeNotationService();
    v.Proxies = &Liste;
    InstallerBaseVlq(v);
    const GP genres[] = {GP::pnTrimestre1, GP::pnTrimestre2, GP::pnTrimestre3,
                         GP::pnSemestre1,  GP::pnSemestre2,  GP::pnAnnuelle};
    for (int k = 0; k < 6; ++k) {
      Periode[k] = Ligne(Base->XiPeriodeNotation(),
                         [&](as::TypePeriodeNotation& p) { p.Libelle = u"P" + core::String(1, u'1' + k); });
      Base->XiPeriodeNotation()->DeclarerPeriodeStd(Periode[k], genres[k]);
    }
    PeriodeLibre = Ligne(Base->XiPeriodeNotation(), [](as::TypePeriodeNotation& p) { p.Libelle = u"Bac blanc"; });
    const Cardinal prof = Ligne(Base->XiProfesseur(), [](sh::TypeProfesseur& p) { p.Nom = u"MARTIN"; });
    const Cardinal matiere = Ligne(Base->XiMatiere(), [](sh::TypeMatiere& m) {
      m.Code = u"AN";
      m.Libelle = u"ANGLAIS LV1";
    });
    Service = Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.GenreService = as::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = matiere;
      s.NumeroProfesseur = prof;
    });
    for (const Cardinal p : Periode) PeriodeService(p);
    PeriodeService(PeriodeLibre);
  }
  void TearDown() override {
    InstallerBaseVlq({});
    model::queries::TContexteBaseCourante::Retirer(*Base);
    Liste.Vider();
    platform::ReinitialiserContexteProcessus();
  }
  template <class I>
  void Recenser(core::IInterface* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  Cardinal PeriodeService(Cardinal APeriode) {
    return Ligne(Base->XiRelationPeriodeNotationService(), [&](as::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = Service;
      r.NumeroPeriodeNotation = APeriode;
    });
  }
  Cardinal PeriodeDe(Cardinal ARelation) {
    const auto& r = Base->XiRelationEleveService()->Get(ARelation);
    return Base->XiRelationPeriodeNotationService()->Get(r.NumeroRelationPeriodeNotationService).NumeroPeriodeNotation;
  }
  Cardinal Eleve(const core::String& ANom) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) { e.Nom = ANom; });
  }
  Cardinal Infos1(Cardinal AEleve, Cardinal AEvaluation,
                  as::TypeAvisBrevet AAvis = as::TypeAvisBrevet::Avis_NonRempli) {
    return Ligne(Base->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) {
      i.NumeroEleve = AEleve;
      i.EvaluationA2LangueRegionale = AEvaluation;
      i.AvisBrevet = AAvis;
    });
  }
  // The student's relations, each as (standard period index, bonus).
  std::vector<std::pair<int, Cardinal>> RelationsDe(Cardinal AEleve) {
    std::vector<std::pair<int, Cardinal>> r;
    for (const Cardinal n : Base->XiRelationEleveService()->NumerosArticlesDEleveNumero(AEleve)) {
      const Cardinal p = PeriodeDe(n);
      int k = 0;
      while (k < 6 && Periode[k] != p) ++k;
      r.emplace_back(k, Base->XiRelationEleveService()->Get(n).Bonus);
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  bool Courante(Cardinal ARelation) { return Base->XiRelationEleveService()->AccederParNumero(ARelation); }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxInfosBrevet Infos{*Base->XiInfosBrevetEleve()};
  TFauxRelations Relations{*Base->XiRelationEleveService()};
  Cardinal Periode[6]{}, PeriodeLibre = 0, Service = 0;
};

TEST_F(TInfosBrevet, AStudentWithoutRowHasNoOpinionNoEvaluationAndNoLanguage) {
  const Cardinal e = Eleve(u"DURAND");
  ASSERT_TRUE(Base->XiEleve()->AccederParNumero(e));
  EXPECT_EQ(AvisBrevetDeLEleveCourant(), as::TypeAvisBrevet::Avis_NonRempli);
  EXPECT_EQ(TInfosBrevetEleve::GetArticleNumero(e), 0u);
  EXPECT_EQ(TInfosBrevetEleve::EvaluationA2LangueRegionaleDEleve(e), 0u);
  EXPECT_EQ(TInfosBrevetEleve::StrLibelleMatiereLVEDEleve(e), u"");
  core::String texte = u"avant";
  TInfosBrevetEleve::StrEvaluationA2LangueRegionaleDEleve(e, texte);
  EXPECT_EQ(texte, u"avant") << "no value leaves the text";
  EXPECT_FALSE(ChercherInfosBrevetDeLEleve(e));
  EXPECT_EQ(TexteAvisBrevet(as::TypeAvisBrevet::Avis_NonRempli, false), u"");
}

TEST_F(TInfosBrevet, TheEvaluationsReadAsTextAndTheirDistinctValuesKeepTheirOrder) {
  const struct {
    Cardinal valeur;
    const char16_t* texte;
  } cas[] = {{2, u"Non valid\u00E9"}, {1, u"Valid\u00E9"}, {3, u"Absent"}, {4, u"avant"}, {0, u"avant"}};
  for (const auto& c : cas) {
    const Cardinal e = Eleve(u"ELEVE" + core::String(1, static_cast<char16_t>(u'0' + c.valeur)));
    Infos1(e, c.valeur);
    core::String texte = u"avant";
    TInfosBrevetEleve::StrEvaluationA2LangueRegionaleDEleve(e, texte);
    EXPECT_EQ(texte, c.texte) << c.valeur;
  }
  const Cardinal a = Eleve(u"A"), b = Eleve(u"B"), c = Eleve(u"C"), d = Eleve(u"D");
  Infos1(a, 1);
  Infos1(b, 3);
  Infos1(c, 1);
  Infos1(d, 0, as::TypeAvisBrevet::Avis_Favorable);
  TCardinalDynArray valeurs{9, 9};
  TInfosBrevetEleve::EvaluationA2LangueRegionaleDeTableauEleves({a, b, c, d}, valeurs);
  EXPECT_EQ(valeurs, (TCardinalDynArray{1, 3, 0}));
  TInfosBrevetEleve::EvaluationA2LangueRegionaleDeTableauEleves({}, valeurs);
  EXPECT_TRUE(valeurs.empty());
  ASSERT_TRUE(Base->XiEleve()->AccederParNumero(d));
  EXPECT_EQ(AvisBrevetDeLEleveCourant(), as::TypeAvisBrevet::Avis_Favorable);
}

TEST_F(TInfosBrevet, ACreationPutsTheTableOnTheNewRowAndAFailureSaysFalse) {
  const Cardinal e = Eleve(u"DURAND");
  ASSERT_TRUE(CreerInfosBrevetEleve(e, 0));
  const Cardinal n = Base->XiInfosBrevetEleve()->NumArticleCourant;
  EXPECT_EQ(Base->XiInfosBrevetEleve()->Get(n).NumeroEleve, e);
  EXPECT_EQ(TInfosBrevetEleve::GetArticleNumero(e), n);
  Base->XiInfosBrevetEleve()->AccederParNumero(0);
  EXPECT_TRUE(ChercherInfosBrevetDeLEleve(e));
  EXPECT_EQ(Base->XiInfosBrevetEleve()->NumArticleCourant, n);
  Infos.Refuser = true;
  EXPECT_FALSE(ModifierRelationElevePilierInfosBrevet(n, 0));
  EXPECT_FALSE(CreerInfosBrevetEleve(Eleve(u"AUTRE"), 0));
  Infos.Refuser = false;
  Liste.Vider();
  EXPECT_FALSE(CreerInfosBrevetEleve(Eleve(u"TROISIEME"), 0)) << "no service";
}

TEST_F(TInfosBrevet, TheYearTowardsTrimestersBecomesThreeRelationsWithTheSameBonus) {
  const Cardinal e = Eleve(u"DURAND");
  ASSERT_TRUE(CreerRelationEleveServicePourPeriode(e, Service, Periode[5], 2 * 256));
  ConvertirPeriodeRelationEleveServiceCourante(TypeConversionPeriodeRelation::VersTrimestres);
  EXPECT_EQ(RelationsDe(e), (std::vector<std::pair<int, Cardinal>>{{0, 512}, {1, 512}, {2, 512}}));
}

TEST_F(TInfosBrevet, EachStandardPeriodConvertsByItsRow) {
  using M = TypeConversionPeriodeRelation;
  using V = std::vector<int>;
  const struct {
    M mode;
    int periode;
    V apres;  // the standard periods the student ends with
  } cas[] = {{M::VersTrimestres, 3, {0}},       {M::VersTrimestres, 4, {1, 2}}, {M::VersTrimestres, 0, {0}},
             {M::VersSemestres, 0, {3}},        {M::VersSemestres, 1, {4}},     {M::VersSemestres, 2, {}},
             {M::VersSemestres, 5, {3, 4}},     {M::VersSemestres, 3, {3}},     {M::VersAnnee, 0, {5}},
             {M::VersAnnee, 3, {5}},            {M::VersAnnee, 1, {}},          {M::VersAnnee, 2, {}},
             {M::VersAnnee, 4, {}},             {M::VersAnnee, 5, {5}},         {static_cast<M>(7), 5, {5}}};
  int k = 0;
  for (const auto& c : cas) {
    const Cardinal e = Eleve(u"E" + core::String(1, u'A' + k++));
    ASSERT_TRUE(CreerRelationEleveServicePourPeriode(e, Service, Periode[c.periode], 3));
    ConvertirPeriodeRelationEleveServiceCourante(c.mode);
    V apres;
    for (const auto& [p, bonus] : RelationsDe(e)) {
      apres.push_back(p);
      EXPECT_EQ(bonus, 3u);
    }
    EXPECT_EQ(apres, c.apres) << "case " << k;
  }
}

TEST_F(TInfosBrevet, AUserPeriodAndAMissingSettingChangeNothing) {
  const Cardinal e = Eleve(u"DURAND");
  ASSERT_TRUE(CreerRelationEleveServicePourPeriode(e, Service, PeriodeLibre, 1));
  const Cardinal n = Base->XiRelationEleveService()->NumArticleCourant;
  Relations.Appels.clear();
  ConvertirPeriodeRelationEleveServiceCourante(TypeConversionPeriodeRelation::VersAnnee);
  EXPECT_TRUE(Relations.Appels.empty());
  EXPECT_TRUE(Base->XiRelationEleveService()->Existe(n));
  const Cardinal sansReglage = Ligne(Base->XiPeriodeNotation(), [](as::TypePeriodeNotation& p) { p.Libelle = u"X"; });
  EXPECT_FALSE(CreerRelationEleveServicePourPeriode(e, Service, sansReglage, 1));
  EXPECT_TRUE(Relations.Appels.empty()) << "no settings, no call";
}

TEST_F(TInfosBrevet, TheStudentsRelationsAreWalkedAndTheCursorComesBack) {
  const Cardinal e = Eleve(u"DURAND"), autre = Eleve(u"MARTIN");
  ASSERT_TRUE(CreerRelationEleveServicePourPeriode(e, Service, Periode[0], 1));
  const Cardinal r1 = Base->XiRelationEleveService()->NumArticleCourant;
  ASSERT_TRUE(CreerRelationEleveServicePourPeriode(autre, Service, Periode[0], 1));
  const Cardinal r2 = Base->XiRelationEleveService()->NumArticleCourant;
  ASSERT_TRUE(CreerRelationEleveServicePourPeriode(e, Service, Periode[1], 1));
  const Cardinal r3 = Base->XiRelationEleveService()->NumArticleCourant;
  ASSERT_TRUE(Base->XiEleve()->AccederParNumero(e));
  ASSERT_TRUE(Courante(r2));
  TCardinalDynArray vus;
  EXPECT_FALSE(ParcourirRelationsEleveServiceDeLEleveCourant([&] {
    vus.push_back(Base->XiRelationEleveService()->NumArticleCourant);
    return false;
  }));
  std::sort(vus.begin(), vus.end());
  EXPECT_EQ(vus, (TCardinalDynArray{r1, r3}));
  EXPECT_EQ(Base->XiRelationEleveService()->NumArticleCourant, r2);
  EXPECT_TRUE(ParcourirRelationsEleveServiceDeLEleveCourant([] { return true; })) << "the first true stops";

  ASSERT_TRUE(Courante(r1));
  EXPECT_TRUE(ModifierRelationPeriodeServiceDeRelationCourante(
      Base->XiRelationPeriodeNotationService()->NumeroRelationPourPeriodeNotationEtService(Periode[2], Service)));
  EXPECT_EQ(PeriodeDe(r1), Periode[2]);
  Relations.Appels.clear();
  EXPECT_TRUE(SupprimerRelationsEleveService({}));
  EXPECT_TRUE(Relations.Appels.empty()) << "an empty list calls nothing";
  EXPECT_TRUE(SupprimerRelationsEleveService({r1, r2}));
  ASSERT_TRUE(Courante(r3));
  EXPECT_TRUE(SupprimerRelationEleveServiceCourante());
  EXPECT_EQ(Base->XiRelationEleveService()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace business::assessment::vlq_infos_brevet_eleve_test
