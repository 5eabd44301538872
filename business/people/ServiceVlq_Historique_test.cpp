// The history business object and the annual appraisals' moves, on a whole
// product base: doubles of the two services carry out the changes on the
// local tables, as the database server would, and note each call.
#include "business/assessment/ServiceVlq_Historique.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/ServiceVlq_AppreciationAnnuelle.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqProfesseur.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/ServicesNuls.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"

namespace business::people::service_vlq_historique_test {
namespace {

namespace as = model::assessment;
namespace ba = business::assessment;
namespace mc = model::contracts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using R = core::TRef<core::IResultat>;
constexpr Cardinal kTous = ba::kToutesLesAnneesHistorique;

class THistoriquesEssai : public core::TObjetInterfacable, public mc::TServiceHistoriqueNul {
 public:
  explicit THistoriquesEssai(as::TXiHistorique* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  as::TXiHistorique* Table;
  std::vector<std::string> Appels;
  R ModifierNumeroNiveau(Cardinal ANumero, Cardinal ANiveau) override {
    return Changer("ModifierNumeroNiveau", ANumero, [&](as::TypeHistorique& h) { h.NumeroNiveau = ANiveau; });
  }
  R ModifierNumeroEleve(Cardinal ANumero, mc::TypeGenreEleveHistorique AGenre, Cardinal AEleve) override {
    return Changer("ModifierNumeroEleve", ANumero, [&](as::TypeHistorique& h) {
      h.GenreEleveHistorique = static_cast<as::TypeGenreEleveHistorique>(AGenre);
      h.NumeroEleve = AEleve;
    });
  }
  R SupprimerTableau(const core::TCardinalDynArray& ATableau, objectdb::TypeOptionOperationTableau) override {
    Appels.push_back("SupprimerTableau " + std::to_string(ATableau.size()));
    return {};
  }

 private:
  template <class F>
  R Changer(const char* AOperation, Cardinal ANumero, F AChamp) {
    Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
    auto h = Table->Get(ANumero);
    AChamp(h);
    Table->ModifierArticle(ANumero, h);
    return {};
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceHistorique>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TAppreciationsEssai : public core::TObjetInterfacable, public mc::TServiceAppreciationAnnuelleNul {
 public:
  explicit TAppreciationsEssai(as::TXiAppreciationAnnuelle* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  as::TXiAppreciationAnnuelle* Table;
  std::vector<std::string> Appels;
  R Modifier(Cardinal ANumero, const mc::TypeAppreciationAnnuelle& A) override {
    Appels.push_back("Modifier " + std::to_string(ANumero));
    Table->ModifierArticle(ANumero, reinterpret_cast<const as::TypeAppreciationAnnuelle&>(A));
    return {};
  }

 private:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceAppreciationAnnuelle>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class Historiques : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    proxies.Ajouter<mc::IServiceHistorique>(static_cast<mc::IServiceHistorique*>(service.Get()));
    proxies.Ajouter<mc::IServiceAppreciationAnnuelle>(static_cast<mc::IServiceAppreciationAnnuelle*>(appreciations.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &proxies.Liste);
    AffecterRangBaseCourante(0);  // the current base's view takes the list
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  as::TXiHistorique& H() { return *Base->XiHistorique(); }
  Cardinal Meta(const char16_t* ALibelle) {
    return essai::Ligne(Base->XiMetaMatiere(),
                        [&](model::shared::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  }
  Cardinal Prof(const char16_t* ANom) {
    return essai::Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(ANom); });
  }
  // A father row (APere 0) or a son of APere.
  Cardinal Rangee(Cardinal AEleve, Cardinal AAnnee, Cardinal APere = 0, Cardinal AMeta = 0, Cardinal AProf = 0,
                  Cardinal AClasse = 0) {
    const Cardinal pere = APere ? H().Get(APere).Ident : 0;
    return essai::Ligne(&H(), [&](as::TypeHistorique& h) {
      h.EstPere = APere == 0;
      h.IdentHistoriquePere = pere;
      h.Annee = AAnnee;
      h.NumeroEleve = AEleve;
      h.NumeroMetaMatiere = AMeta;
      h.NumeroProfesseur = AProf;
      h.NumeroClasse = AClasse;
    });
  }
  // The rows a walk visits, each as current row.
  template <class W>
  std::vector<Cardinal> Visites(W AParcours) {
    std::vector<Cardinal> r;
    AParcours([&] {
      r.push_back(H().NumArticleCourant);
      return false;
    });
    return r;
  }

  core::TRef<THistoriquesEssai> service = core::CreerRef<THistoriquesEssai>(Base->XiHistorique());
  core::TRef<TAppreciationsEssai> appreciations = core::CreerRef<TAppreciationsEssai>(Base->XiAppreciationAnnuelle());
  essai::TProxiesEssai proxies;
};

TEST_F(Historiques, TheSchoolYearTextsAndTheLatestYearOfAStudent) {
  const Cardinal e = Eleve(u"A"), suivant = Eleve(u"B"), sansLigne = Eleve(u"C");
  Rangee(e, 2007);
  const Cardinal l2009 = Rangee(e, 2009);
  Rangee(suivant, 2011);
  String texte;
  H().AccederParNumero(l2009);
  ba::StrAnneeScolaireHistoriqueCourant(texte);
  EXPECT_EQ(texte, u"2009 - 2010");
  H().AccederParNumero(0);
  ba::StrAnneeScolaireHistoriqueDeLEleve(e, texte);
  EXPECT_EQ(texte, u"2009 - 2010");
  EXPECT_EQ(H().NumArticleCourant, 0u) << "the cursor comes back";
  ba::StrAnneeScolaireHistoriqueDeLEleve(sansLigne, texte);
  EXPECT_EQ(texte, u"");
  // No row of his own: the next student's in the index is not his.
  ba::StrAnneeScolaireHistoriqueDeLEleve(e + 100, texte);
  EXPECT_EQ(texte, u"");
  EXPECT_EQ(ba::AnneeDeLaDate(essai::D(2009, 9, 1)), 2009u);
}

TEST_F(Historiques, YearsAreCountedOnceAndAnEmptyDeletionCallsNothing) {
  for (const char16_t* n : {u"A", u"B", u"C"}) Rangee(Eleve(n), 2009);
  const Cardinal d = Eleve(u"D");
  const Cardinal p = Rangee(d, 2010);
  Rangee(d, 2011, p, Meta(u"MATHS"));  // a son's year does not count
  EXPECT_EQ(ba::NombreDAnneesDHistorique(), 2u);
  EXPECT_TRUE(ba::SupprimerHistoriques({}));
  EXPECT_THAT(service->Appels, IsEmpty());
  EXPECT_TRUE(ba::SupprimerHistoriques({p}));
  EXPECT_THAT(service->Appels, ElementsAre("SupprimerTableau 1"));
}

TEST_F(Historiques, TheWalksOfAStudentATeacherAndAMetaSubjectStopAndGiveTheCursorBack) {
  const Cardinal e = Eleve(u"A"), prof = Prof(u"MARTIN");
  const Cardinal maths = Meta(u"MATHS"), francais = Meta(u"FRANCAIS");
  const Cardinal p2009 = Rangee(e, 2009), p2010 = Rangee(e, 2010, 0, 0, prof);
  const Cardinal sansProfPere = Rangee(e, 2009, p2009, maths, prof);
  const Cardinal avecProfPere = Rangee(e, 2010, p2010, francais, prof);
  H().AccederParNumero(p2009);
  Base->XiEleve()->AccederParNumero(e);
  EXPECT_EQ(Visites([](auto f) { return ba::ParcourirHistoriqueDeLEleveCourant(f, kTous, false); }),
            (std::vector<Cardinal>{p2009, p2010}))
      << "the index orders by teacher (none first) before the year";
  EXPECT_EQ(H().NumArticleCourant, p2009);
  Base->XiProfesseur()->AccederParNumero(prof);
  // Without sons, a son whose father has no teacher still passes.
  EXPECT_EQ(Visites([](auto f) { return ba::ParcourirHistoriqueDuProfesseurCourant(f, kTous, false); }),
            (std::vector<Cardinal>{sansProfPere, p2010}));
  EXPECT_EQ(Visites([](auto f) { return ba::ParcourirHistoriqueDuProfesseurCourant(f, 2010, true); }),
            (std::vector<Cardinal>{p2010, avecProfPere}));
  Base->XiMetaMatiere()->AccederParNumero(maths);
  EXPECT_TRUE(ba::ExisteHistoriqueDeLaMetaMatiereCourante());
  Base->XiMetaMatiere()->AccederParNumero(Meta(u"ANGLAIS"));
  EXPECT_FALSE(ba::ExisteHistoriqueDeLaMetaMatiereCourante());
  int visites = 0;
  EXPECT_TRUE(ba::ParcourirHistoriques(
      [&] {
        ++visites;
        return true;
      },
      kTous, true));
  EXPECT_EQ(visites, 1) << "the first callback answering true stops the walk";
  EXPECT_EQ(H().NumArticleCourant, p2009);
  H().AccederParNumero(sansProfPere);
  EXPECT_EQ(ba::NumeroProfesseurDuPereDeLHistoriqueCourant(), 0u);
  H().AccederParNumero(avecProfPere);
  EXPECT_EQ(ba::NumeroProfesseurDuPereDeLHistoriqueCourant(), prof);
  EXPECT_EQ(H().NumArticleCourant, avecProfPere);
  EXPECT_TRUE(ba::AccederAuPereDeLHistoriqueCourant());
  EXPECT_EQ(H().NumArticleCourant, p2010);
}

TEST_F(Historiques, TheClassWalkNeverVisitsAPastClassOfTheSameNumber) {
  const Cardinal e = Eleve(u"A");
  const Cardinal classe = Classe(u"3A");
  Cardinal passee = 0;
  while (passee < classe)
    passee = essai::Ligne(Base->XiClasseHistorique(), [](model::shared::TypeClasseHistorique& c) { c.Nom = u"4B"; });
  ASSERT_EQ(passee, classe);
  const Cardinal courante = Rangee(e, 2010, 0, 0, 0, classe);
  essai::Ligne(&H(), [&](as::TypeHistorique& h) {
    h.EstPere = true;
    h.Annee = 2009;
    h.NumeroEleve = e;
    h.GenreClasseHistorique = as::TypeGenreClasseHistorique::CH_ClasseHistorique;
    h.NumeroClasse = passee;
  });
  EXPECT_EQ(Visites([&](auto f) { return ba::ParcourirHistoriqueDeLaClasse(classe, f, true, kTous); }),
            (std::vector<Cardinal>{courante}));
  EXPECT_EQ(Visites([&](auto f) { return ba::ParcourirHistoriqueDeLaClasse(classe, f, true, 2009); }),
            (std::vector<Cardinal>{}));
}

TEST_F(Historiques, AClassLevelAndAStudentsRowsMoveEachThroughTheService) {
  const Cardinal e = Eleve(u"A"), nouveau = Eleve(u"B");
  const Cardinal classe = Classe(u"3A");
  const Cardinal niveau = essai::Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"3E"; });
  const Cardinal pere = Rangee(e, 2009, 0, 0, 0, classe);
  const Cardinal fils = Rangee(e, 2009, pere, Meta(u"MATHS"), 0, classe);
  ba::ChangerNiveauHistoriqueDeLaClasse(classe, niveau);
  EXPECT_EQ(H().Get(pere).NumeroNiveau, niveau);
  EXPECT_EQ(H().Get(fils).NumeroNiveau, niveau);
  ba::ReaffecterHistoriqueDeLEleve(e, nouveau);
  EXPECT_EQ(H().Get(pere).NumeroEleve, nouveau);
  EXPECT_EQ(H().Get(fils).NumeroEleve, nouveau);
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, e) << "left on the old student";
}

TEST_F(Historiques, AnnualAppraisalsMoveWithTheirClassesStudentsAndNothingMovesToLevelZero) {
  const Cardinal classe = Classe(u"3A"), autreClasse = Classe(u"3B");
  const Cardinal dedans = Eleve(u"A"), dehors = Eleve(u"B");
  Appartenance(classe, dedans, essai::kPremiere, essai::kDerniere);
  Appartenance(autreClasse, dehors, essai::kPremiere, essai::kDerniere);
  const Cardinal n3 = essai::Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"3E"; });
  const Cardinal n4 = essai::Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"4E"; });
  const Cardinal maths = Meta(u"MATHS");
  const auto appreciation = [&](Cardinal AEleve) {
    return essai::Ligne(Base->XiAppreciationAnnuelle(), [&](as::TypeAppreciationAnnuelle& a) {
      a.NumeroEleve = AEleve;
      a.NumeroNiveau = n3;
      a.NumeroMetaMatiere = maths;
    });
  };
  const Cardinal a = appreciation(dedans), b = appreciation(dehors);
  ba::ChangerNiveauAppreciationsAnnuellesDeLaClasse(classe, n3, 0);
  EXPECT_THAT(appreciations->Appels, IsEmpty());
  ba::ChangerNiveauAppreciationsAnnuellesDeLaClasse(classe, n3, n4);
  EXPECT_THAT(appreciations->Appels, ElementsAre("Modifier " + std::to_string(a)));
  EXPECT_EQ(Base->XiAppreciationAnnuelle()->Get(a).NumeroNiveau, n4);
  EXPECT_EQ(Base->XiAppreciationAnnuelle()->Get(b).NumeroNiveau, n3);
  Base->XiEleve()->AccederParNumero(dedans);
  EXPECT_TRUE(ba::ChercherAppreciationAnnuelle(maths, n4));
  EXPECT_EQ(Base->XiAppreciationAnnuelle()->NumArticleCourant, a);
  EXPECT_FALSE(ba::ChercherAppreciationAnnuelle(maths, n3));
  EXPECT_TRUE(ba::ExisteAppreciationAnnuelleDeLaMetaMatiere(maths));
}

TEST_F(Historiques, AnArchivedStudentsClassIsThatOfHisLatestHistoryYear) {
  const Cardinal e = Eleve(u"A"), sansLigne = Eleve(u"B");
  const Cardinal passee =
      essai::Ligne(Base->XiClasseHistorique(), [](model::shared::TypeClasseHistorique& c) { c.Nom = u"4B"; });
  essai::Ligne(&H(), [&](as::TypeHistorique& h) {
    h.EstPere = true;
    h.Annee = 2009;
    h.NumeroEleve = e;
    h.GenreClasseHistorique = as::TypeGenreClasseHistorique::CH_ClasseHistorique;
    h.NumeroClasse = passee;
  });
  Rangee(e, 2008, 0, 0, 0, Classe(u"5C"));
  for (const Cardinal n : {e, sansLigne}) {
    auto x = Base->XiEleve()->Get(n);
    x.Historique = true;
    Base->XiEleve()->ModifierArticle(n, x);
  }
  EXPECT_EQ(StrClasseEleve(e, essai::kPremiere, essai::kDerniere), u"4B") << "2009, of a past year";
  EXPECT_EQ(StrClasseEleve(sansLigne, essai::kPremiere, essai::kDerniere), u"");
}

TEST_F(Historiques, WhetherAStudentOrATeacherHasHistoryRows) {
  const Cardinal fils = Eleve(u"A"), pere = Eleve(u"B"), sans = Eleve(u"C");
  const Cardinal ligne = Rangee(pere, 2009);
  Rangee(fils, 2010, ligne);
  const Cardinal profFils = Prof(u"P"), profPere = Prof(u"Q"), profSans = Prof(u"R"), passe = Prof(u"S");
  Rangee(0, 2011, 0, 0, profPere);
  Rangee(0, 2011, Rangee(0, 2011), 0, profFils);
  // A past teacher's row under the number of a teacher of the base is not his.
  const Cardinal ancien = Rangee(0, 2012, 0, 0, passe);
  auto h = H().Get(ancien);
  h.GenreProfesseurHistorique = as::TypeGenreProfesseurHistorique::PH_ProfesseurHistorique;
  H().ModifierArticle(ancien, h);
  struct Cas {
    Cardinal Numero;
    bool Attendu;
  };
  for (const Cas& c : {Cas{pere, true}, Cas{fils, true}, Cas{sans, false}, Cas{0, false}, Cas{9999, false}})
    EXPECT_EQ(TEleve::LEleveEstArchiveDansLHistorique(c.Numero), c.Attendu) << c.Numero;
  for (const Cas& c : {Cas{profPere, true}, Cas{profFils, true}, Cas{profSans, false}, Cas{passe, false},
                       Cas{0, false}, Cas{9999, false}})
    EXPECT_EQ(TProfesseur::LeProfesseurADesDonneesDansLHistorique(c.Numero), c.Attendu) << c.Numero;
  // The teachers' cursor is left where it was.
  Base->XiProfesseur()->AccederParNumero(profSans);
  EXPECT_TRUE(TProfesseur::LeProfesseurADesDonneesDansLHistorique(profPere));
  EXPECT_EQ(Base->XiProfesseur()->NumArticleCourant, profSans);
  // Once his only row goes, he has none.
  const Cardinal rangeeDeR = Rangee(0, 2013, 0, 0, profSans);
  EXPECT_TRUE(TProfesseur::LeProfesseurADesDonneesDansLHistorique(profSans));
  H().DetruireArticle(rangeeDeR);
  EXPECT_FALSE(TProfesseur::LeProfesseurADesDonneesDansLHistorique(profSans));
}

// The walk of a student's services reads the brevet set's hiding setting
// when it runs, not when the base became current.
TEST_F(Historiques, TheArtsHistoryServicesFollowTheBrevetSetsHidingSetting) {
  const Cardinal classe = Classe(u"3A"), e = Eleve(u"A");
  Appartenance(classe, e, essai::kPremiere, essai::kDerniere);
  const Cardinal maths = Meta(u"MATHS"), arts = Meta(u"HDA");
  auto m = Base->XiMetaMatiere()->Get(arts);
  m.OrigineCreation = model::shared::TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts;
  Base->XiMetaMatiere()->ModifierArticle(arts, m);
  const auto service = [&](Cardinal AMeta) {
    const Cardinal matiere = essai::Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& x) {
      x.Libelle = AMeta == arts ? u"HDA" : u"MATHS";
      x.NumeroMetaMatiere = AMeta;
    });
    return essai::Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.SetEstService(true);
      s.NumeroClasse = classe;
      s.NumeroMatiere = matiere;
    });
  };
  const Cardinal sMaths = service(maths), sArts = service(arts);
  const auto services = [&](bool ASans) {
    std::vector<Cardinal> r;
    Base->XiEleve()->AccederParNumero(e);
    ba::ParcourirServicesDeLEleveCourant(
        [&] {
          r.push_back(Base->XiService()->NumArticleCourant);
          return false;
        },
        ASans, essai::kPremiere, essai::kDerniere);
    return r;
  };
  ASSERT_NE(Base->ParametresBrevet(), nullptr);
  EXPECT_EQ(services(true), (std::vector<Cardinal>{sMaths, sArts}));
  Base->ParametresBrevet()->SetMasquerMatiereHistoireDesArts(true);
  EXPECT_EQ(services(true), (std::vector<Cardinal>{sMaths}));
  EXPECT_EQ(services(false), (std::vector<Cardinal>{sMaths, sArts}));
  Base->ParametresBrevet()->SetMasquerMatiereHistoireDesArts(false);
  EXPECT_EQ(services(true), (std::vector<Cardinal>{sMaths, sArts}));
}

TEST_F(Historiques, TheExamTexts) {
  const Cardinal x = essai::Ligne(Base->XiExamenScolaire(), [](model::shared::TypeExamenScolaire& e) {
    e.Abreviation = decltype(e.Abreviation)(u"DNB");
    e.LibelleCourt = decltype(e.LibelleCourt)(u"Brevet");
    e.LibelleLong = decltype(e.LibelleLong)(u"Diplome national du brevet");
  });
  Base->XiExamenScolaire()->AccederParNumero(x);
  String texte;
  ba::StrAbreviationExamenScolaireCourant(texte);
  EXPECT_EQ(texte, u"DNB");
  ba::StrSerieExamenScolaire(true, texte);
  EXPECT_EQ(texte, core::Traduire(u"VlqExamenScolaireSerie") + u" Brevet");
  ba::StrSerieExamenScolaire(false, texte);
  EXPECT_EQ(texte, core::Traduire(u"VlqExamenScolaireSerie") + u" Diplome national du brevet");
}

}  // namespace
}  // namespace business::people::service_vlq_historique_test
