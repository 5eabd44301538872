// Internships over the current base: the period texts, the session used by
// a class, the follow-ups' colour and comment, and the load-time removal of
// archived students' internships.
#include "business/people/VlqStage.h"

#include <gtest/gtest.h>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EssaiStages_test.h"
#include "business/people/VlqSessionDeStage.h"
#include "business/people/VlqSuiviStage.h"
#include "business/people/VlqTypeDeStage.h"
#include "model/contracts/ServicesNuls.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"

namespace business::people::essai::vlq_stage_test {
namespace {

namespace mc = model::contracts;

class Stages : public TFixtureStages {};

TEST_F(Stages, ThePeriodOfAnInterruptedInternshipEndsWithTheInterruptionWhenAsked) {
  const Cardinal e = Eleve(u"Durand");
  const Cardinal interrompu = Stage(e, [](sl::TypeStage& s) {
    s.DateDebut = D(2027, 2, 1);
    s.DateFin = D(2027, 2, 12);
    s.Etat = TypeEtatStage::ST_Interrompu;
    s.DateInterruption = D(2027, 2, 5);
  });
  const String du = core::Traduire(u"VlqConstDu"), au = core::Traduire(u"VlqConstAu");
  EXPECT_EQ(TChaineStage::StrPeriode(interrompu, false, false), du + u" 01/02 " + au + u" 12/02");
  EXPECT_EQ(TChaineStage::StrPeriode(interrompu, true, true),
            du + u" 01/02/27 " + au + u" 12/02/27 (Interrompu le 05/02/27)");
  const Cardinal enCours = Stage(e, [](sl::TypeStage& s) {
    s.DateDebut = D(2027, 3, 1);
    s.Etat = TypeEtatStage::ST_EnCours;
  });
  EXPECT_EQ(TChaineStage::StrPeriode(enCours, false, true), du + u" 01/03 " + au + u" ") << "no end date, no tail";
  EXPECT_EQ(TChaineStage::StrDateFin(enCours, false), u"");
  EXPECT_THROW(TChaineStage::StrPeriode(999, false, false), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(TChaineStage::StrEtat(interrompu), core::Traduire(u"VlqGestionDuStageInterrompu"));
  EXPECT_EQ(TSessionDeStage::StrPeriode(session, true), du + u" 01/02/27 " + au + u" 12/02/27");
}

TEST_F(Stages, AClassUsesASessionOnlyThroughStudentsPlacedWhileMembers) {
  const Cardinal a = Classe(u"3A"), b = Classe(u"3B");
  const Cardinal e1 = Eleve(u"Martin"), e2 = Eleve(u"Petit");
  Appartenance(a, e1, kPremiere, D(2027, 1, 15));
  Appartenance(b, e1, D(2027, 1, 16), kDerniere);
  Appartenance(a, e2, kPremiere, kDerniere);
  Stage(e1);
  EXPECT_TRUE(TStage::SessionDeStageEtClasseUtilisee(session, b));
  EXPECT_FALSE(TStage::SessionDeStageEtClasseUtilisee(session, a)) << "placed while in another class";
  Stage(e2);
  EXPECT_TRUE(TStage::SessionDeStageEtClasseUtilisee(session, a));
  EXPECT_THROW(TStage::SessionDeStageEtClasseUtilisee(999, a), objectdb::EExceptionArticleInexistant);
}

TEST_F(Stages, OnlyInterruptedInternshipsLeaveAStudentWithoutOne) {
  const Cardinal e = Eleve(u"Durand");
  EXPECT_FALSE(TStage::LEleveAAuMoinsUnStageNonInterrompu(e));
  Stage(e, [](sl::TypeStage& s) { s.Etat = TypeEtatStage::ST_Interrompu; });
  EXPECT_FALSE(TStage::LEleveAAuMoinsUnStageNonInterrompu(e));
  Stage(e, [](sl::TypeStage& s) { s.Etat = TypeEtatStage::ST_Termine; });
  EXPECT_TRUE(TStage::LEleveAAuMoinsUnStageNonInterrompu(e));
  EXPECT_EQ(TStage::GetNumeroTypeDeStageDArticle(999), 0u);
  EXPECT_TRUE(TSessionDeStage::ArticleReference(session));
  EXPECT_TRUE(TTypeDeStage::ArticleReference(type));
}

TEST_F(Stages, AFollowUpWithoutEventIsWhiteAndALetterWithoutCommentReadsAsSent) {
  EXPECT_EQ(TSuiviStage::GetCouleur(0), kCouleurBlanche);
  const Cardinal courrier = Ligne(Base->XiObjetDossier(), [](model::shared::TypeObjetDossier& o) {
    o.Libelle = u"Courrier";
    o.Couleur = 255;
  });
  Base->XiObjetDossier()->SetNumeroEnvoiCourrierStage(courrier);
  const Cardinal stage = Stage(Eleve(u"Durand"));
  const auto suivi = [&](Cardinal ALettre, const String& ACommentaire) {
    return Ligne(Base->XiSuiviStage(), [&](sl::TypeSuiviStage& s) {
      s.NumeroStage = stage;
      s.NumeroObjetDossier = courrier;
      s.NumeroLettreType = ALettre;
      s.Commentaire = ACommentaire;
    });
  };
  const Cardinal libre = suivi(kLettreTypeLibre, u""), commente = suivi(kLettreTypeLibre, u"Relance");
  EXPECT_EQ(TSuiviStage::GetCouleur(libre), 255);
  EXPECT_EQ(TChaineSuiviStage::StrCommentaire(libre), core::Traduire(u"VlqSuiviStageCourrierLibreEnvoye"));
  EXPECT_EQ(TChaineSuiviStage::StrCommentaire(commente), u"Relance");
  EXPECT_EQ(TChaineSuiviStage::StrEvenement(libre), u"Courrier");
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Deletes the internships as the database server would.
class TServiceStagesEssai : public core::TObjetInterfacable, public virtual mc::TServiceStageNul {
 public:
  explicit TServiceStagesEssai(sl::TXiStage* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                               objectdb::TypeOptionOperationTableau) override {
    Appels.push_back(ATableau);
    for (const Cardinal n : ATableau) Table->DetruireArticle(n);
    return {};
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceStage>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  sl::TXiStage* Table;
  std::vector<core::TCardinalDynArray> Appels;
};
#pragma GCC diagnostic pop

class CorrectionStages : public TFixtureStages {
 protected:
  void SetUp() override {
    TFixtureStages::SetUp();
    Service = core::CreerRef<TServiceStagesEssai>(Base->XiStage());
    Proxies = std::make_unique<business::assessment::essai::TListeUnService<mc::IServiceStage>>(
        static_cast<core::IInterface*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies->Liste);
    const Cardinal present = Eleve(u"Present"), archive = Eleve(u"Archive");
    auto e = Base->XiEleve()->Get(archive);
    e.Historique = true;
    Base->XiEleve()->ModifierArticle(archive, e);
    garde = Stage(present);
    supprime = Stage(archive);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureStages::TearDown();
  }
  void Corriger(const core::TypeVersion& AVersion, bool AEnConversion) {
    auto chargement = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq");
    if (AEnConversion) chargement.Convertir();
    TTraitementStage::TraitementApresChargementBase(AVersion, chargement);
  }
  core::TRef<TServiceStagesEssai> Service;
  std::unique_ptr<business::assessment::essai::TListeUnService<mc::IServiceStage>> Proxies;
  Cardinal garde = 0, supprime = 0;
};

TEST_F(CorrectionStages, ARecentBaseNotConvertedKeepsEveryInternship) {
  for (const auto& v : {core::TypeVersion(11, 0, 0, 9), core::TypeVersion(12, 0, 0, 1)}) Corriger(v, false);
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_EQ(Base->XiStage()->NombreArticles(), 2u);
}

TEST_F(CorrectionStages, AnOlderOrConvertedBaseLosesTheArchivedStudentsInternships) {
  Corriger(core::TypeVersion(11, 0, 0, 8), false);
  ASSERT_EQ(Service->Appels.size(), 1u);
  EXPECT_EQ(Service->Appels[0], core::TCardinalDynArray{supprime});
  EXPECT_TRUE(Base->XiStage()->Existe(garde));
  Corriger(core::TypeVersion(12, 0, 0, 1), true);
  EXPECT_EQ(Service->Appels.size(), 1u) << "nothing left to remove: no call";
}

}  // namespace
}  // namespace business::people::essai::vlq_stage_test
