// Meal absences: the service's creation and deletion with their follow-ups
// and the day's half-board counts, the state setters that touch neither, a
// refused creation that leaves nothing; the business routines that switch a
// meal's states for the current student, and those that plan or give back
// the meals an absence covers, over the real service.
#include "services/product/ImplServiceVlq_AbsenceRepas.h"

#include <gmock/gmock.h>

#include "business/people/ServiceVlq_AbsenceRepas.h"
#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_SMSType.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/GrilleEssai_test.h"

namespace services::product::essai::impl_service_vlq_absence_repas_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace bp = business::people;
using model::params::TypeGenreRepasEleve;
using model::queries::essai::Ligne;
using sh::TypeEtatAbsenceRepas;
using sh::TypeSetEtatAbsenceRepas;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using E = TypeEtatAbsenceRepas;
using R = TypeGenreRepasEleve;
using Etats = TypeSetEtatAbsenceRepas;
using OOT = objectdb::TypeOptionOperationTableau;

// 20 places a day, the morning ending with place 9 (lunch at 10), every day
// open; the year starts on Monday 6 September 2010.
class AbsencesRepas : public ::testing::Test {
 protected:
  static constexpr core::TDateTime kLundi = 40427;
  static constexpr Cardinal kPpj = 20, kMatin = 10;

  AbsencesRepas() {
    platform::ReinitialiserContexteProcessus();
    C.Persister(C.Base->XiAbsenceRepas(), u"AbsenceRepas");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiControleDemiPension(), u"ControleDemiPension");
    C.Base->SetListeProxies(&C.Liste);
    shared::essai::GrilleVingtPlaces(*C.Base->ParametresGrille(), {true, true, true, true, true, true, true});
    C.Base->ParametresGrille()->SetDemiPensionDebutFin(8, kMatin);
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 300, true);
    C.Base->ParametresConfiguration()->SetActivationGestionDemiPension(R::RepasSoir, true);
    C.Creer<TServiceSuiviAbsenceRetard>();
    S = &C.Creer<TServiceAbsenceRepas>();
    // The half-board check's service writes the counts it is given.
    Faux.Recenser<mc::IServiceControleDemiPension>().Reaction = [this](const std::string& AOp, void* const* A) {
      auto& t = *C.Base->XiControleDemiPension();
      sh::TypeControleDemiPension c = t.Get(*static_cast<Cardinal*>(A[1]));
      const Cardinal nombre = *static_cast<Cardinal*>(A[2]);
      const auto repas = static_cast<size_t>(*static_cast<core::Byte*>(A[3]));
      if (AOp == "ModifierNombreRepasAPreparerDemiPension") c.NombreRepasAPreparer[repas] = nombre;
      if (AOp == "ModifierNombreRepasServisDemiPension") c.NombreRepasServis[repas] = nombre;
      t.ModifierCS(*static_cast<Cardinal*>(A[1]), c);
    };
    Horloge(kLundi - 30);
    DemiPensionnaire = Eleve({R::RepasMidi});
    Interne = Eleve({R::RepasMidi, R::RepasSoir});
  }
  ~AbsencesRepas() override {
    Courante.reset();
    C.Liste.Vider();
    C.Base->SetListeProxies(nullptr);
    platform::ReinitialiserContexteProcessus();
  }

  void Horloge(core::TDateTime AMaintenant) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AMaintenant));
  }
  // A student of that regime eating its meals on every day but Sunday
  // (weekday 6 from Monday).
  Cardinal Eleve(std::initializer_list<R> ARepas) {
    const sh::TypeRepasEleve repas(ARepas);
    const Cardinal regime = Ligne(C.Base->XiRegimeEleve(), [&](sh::TypeRegimeEleve& r) {
      r.LibelleCourt = String(1, static_cast<char16_t>(u'A' + ++FRegimes));
      r.LibelleLong = r.LibelleCourt;
      r.GenreRegime = repas;
    });
    return Ligne(C.Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = u"ELEVE" + String(1, static_cast<char16_t>(u'A' + FRegimes));
      e.InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime = regime;
      for (size_t j = 0; j < 6; ++j) e.RegimeHebdomadaire[j] = repas;
    });
  }
  // The day's check: 100 registered, to prepare and served for both meals.
  Cardinal Controle(core::TDateTime ADate, bool AMidiVerrouille = false, Cardinal AAPreparer = 100) {
    return Ligne(C.Base->XiControleDemiPension(), [&](sh::TypeControleDemiPension& c) {
      c.Date = ADate;
      c.Verrouille[0] = AMidiVerrouille;
      for (size_t m = 0; m < 2; ++m) {
        c.NombreInscrits[m] = 100;
        c.NombreRepasAPreparer[m] = AAPreparer;
        c.NombreRepasServis[m] = 100;
      }
    });
  }
  sh::TypeControleDemiPension Compte(Cardinal AControle) { return C.Base->XiControleDemiPension()->Get(AControle); }
  Cardinal LigneDe(Cardinal AEleve, core::TDateTime ADate) {
    return C.Base->XiAbsenceRepas()->NumeroArticleDEleveEtDateRepas(AEleve, ADate);
  }
  Etats EtatsDe(Cardinal AEleve, core::TDateTime ADate, R ARepas) {
    const Cardinal n = LigneDe(AEleve, ADate);
    return n ? C.Base->XiAbsenceRepas()->Get(n).GenreAbsenceRepas[ARepas] : Etats{};
  }
  Cardinal Creer(Cardinal AEleve, core::TDateTime ADate, R ARepas, Etats AEtats) {
    Cardinal n = 0;
    EXPECT_TRUE(
        core::essai::SansErreur(S->Creer(AEleve, ADate, static_cast<mc::TypeGenreRepasEleve>(ARepas), AEtats, n)));
    return n;
  }
  size_t Suivis(Cardinal ARepas) {
    return C.Base->XiSuiviAbsenceRetard()
        ->NumerosArticlesDElementNumeroEtGenre(ARepas, sl::TypeGenreSuivi::SuiviAbsenceRepas)
        .size();
  }
  // The business routines read the base of the current rank: this one.
  void Positionner(Cardinal AEleve) {
    if (!Courante) Courante = std::make_unique<TBaseCouranteDuService>(C.Base.get());
    C.Base->XiEleve()->AccederParNumero(AEleve);
  }
  void Basculer(Cardinal AEleve, R ARepas, E AEtat, core::TDateTime ADate) {
    Positionner(AEleve);
    bp::BasculerEtatRepasEleveCourant(ARepas, AEtat, ADate);
  }
  // Annual places of the day i of the year (0 for its Monday).
  static Cardinal Place(Cardinal AJour, Cardinal APlace) { return AJour * kPpj + APlace; }
  void Marquer(Cardinal AEleve, Cardinal ADebut, Cardinal AFin, bool AMarquer = true) {
    Positionner(AEleve);
    bp::MarquerRepasDeLAbsence(AEleve, ADebut, AFin, AMarquer);
  }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TServiceAbsenceRepas* S = nullptr;
  std::unique_ptr<TBaseCouranteDuService> Courante;
  Cardinal DemiPensionnaire = 0, Interne = 0;

 private:
  int FRegimes = 0;
};

// --- the service

TEST_F(AbsencesRepas, ACreationMakesAFollowUpOnlyForAMealNotTakenAndValidated) {
  struct Cas {
    Etats Etats_;
    size_t Suivis_;
  };
  core::TDateTime date = kLundi + 1;
  for (const Cas& c : {Cas{{E::EAR_Effective, E::EAR_Validee}, 1}, Cas{{E::EAR_Prevue}, 0},
                       Cas{{E::EAR_Effective}, 0}, Cas{{E::EAR_Validee}, 0}}) {
    const Cardinal n = Creer(DemiPensionnaire, date, R::RepasMidi, c.Etats_);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Suivis(n), c.Suivis_) << date;
    EXPECT_EQ(EtatsDe(DemiPensionnaire, date, R::RepasMidi), c.Etats_);
    EXPECT_TRUE(EtatsDe(DemiPensionnaire, date, R::RepasSoir).EstVide());
    date += 1;
  }
}

TEST_F(AbsencesRepas, APlannedCreationTakesAMealToPrepareFromAnUnlockedCheckOnly) {
  const Cardinal ouvert = Controle(kLundi + 1), verrouille = Controle(kLundi + 2, true);
  Creer(DemiPensionnaire, kLundi + 1, R::RepasMidi, {E::EAR_Prevue});
  Creer(DemiPensionnaire, kLundi + 2, R::RepasMidi, {E::EAR_Prevue});
  EXPECT_EQ(Compte(ouvert).NombreRepasAPreparer[0], 99u);
  EXPECT_EQ(Compte(ouvert).NombreRepasAPreparer[1], 100u);
  EXPECT_EQ(Compte(ouvert).NombreRepasServis[0], 100u);
  EXPECT_EQ(Compte(verrouille).NombreRepasAPreparer[0], 100u);
}

TEST_F(AbsencesRepas, TheStateSettersLeaveTheCheckAndTheFollowUpsAlone) {
  const Cardinal controle = Controle(kLundi + 1);
  const Cardinal n = Creer(DemiPensionnaire, kLundi + 1, R::RepasMidi, {E::EAR_Prevue, E::EAR_Effective});
  const sh::TypeControleDemiPension avant = Compte(controle);
  ASSERT_TRUE(core::essai::SansErreur(
      S->ModifierGenreRepas(n, mc::TypeGenreRepasEleve(0), static_cast<mc::TypeEtatAbsenceRepas>(E::EAR_Validee))));
  EXPECT_EQ(EtatsDe(DemiPensionnaire, kLundi + 1, R::RepasMidi), Etats{E::EAR_Validee});
  const Etats soir{E::EAR_Prevue};
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierGenresRepas(n, mc::TypeGenreRepasEleve(1), soir)));
  EXPECT_EQ(EtatsDe(DemiPensionnaire, kLundi + 1, R::RepasSoir), soir);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[0], avant.NombreRepasAPreparer[0]);
  EXPECT_EQ(Compte(controle).NombreRepasServis[0], avant.NombreRepasServis[0]);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[1], avant.NombreRepasAPreparer[1]);
  EXPECT_EQ(Suivis(n), 0u);
}

TEST_F(AbsencesRepas, ADeletionGivesBothMealsBackAndTakesItsFollowUps) {
  const Cardinal controle = Controle(kLundi + 1);
  const Cardinal n = Creer(Interne, kLundi + 1, R::RepasMidi, {E::EAR_Prevue, E::EAR_Effective, E::EAR_Validee});
  const Etats soir{E::EAR_Effective};
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierGenresRepas(n, mc::TypeGenreRepasEleve(1), soir)));
  ASSERT_EQ(Suivis(n), 1u);
  ASSERT_EQ(Compte(controle).NombreRepasAPreparer[0], 99u);
  ASSERT_EQ(Compte(controle).NombreRepasServis[0], 99u);
  EXPECT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiAbsenceRepas()->Existe(n));
  EXPECT_EQ(Suivis(n), 0u);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[0], 100u);
  EXPECT_EQ(Compte(controle).NombreRepasServis[0], 100u);
  // The dinner was not taken: its served meal comes back too.
  EXPECT_EQ(Compte(controle).NombreRepasServis[1], 101u);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[1], 100u);
}

TEST_F(AbsencesRepas, ARefusedCreationLeavesNoRowNoFollowUpAndTheCountsAsTheyWere) {
  const Cardinal controle = Controle(kLundi + 1);
  const Cardinal existant = Creer(DemiPensionnaire, kLundi + 1, R::RepasSoir, {E::EAR_Prevue});
  const size_t lignes = C.Base->XiAbsenceRepas()->NombreArticles();
  Cardinal n = 99;
  // A missing student, then a second row of the same student and day.
  for (const Cardinal eleve : {Interne + 50, DemiPensionnaire}) {
    const Etats etats{E::EAR_Prevue, E::EAR_Effective, E::EAR_Validee};
    EXPECT_ANY_THROW(
        core::IgnorerResultat(S->Creer(eleve, kLundi + 1, mc::TypeGenreRepasEleve(0), etats, n), u"it raises"));
  }
  EXPECT_EQ(C.Base->XiAbsenceRepas()->NombreArticles(), lignes);
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 0u);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[0], 100u);
  EXPECT_EQ(EtatsDe(DemiPensionnaire, kLundi + 1, R::RepasSoir), Etats{E::EAR_Prevue});
  EXPECT_TRUE(C.Base->XiAbsenceRepas()->Existe(existant));
}

TEST_F(AbsencesRepas, AFailingFollowUpUndoesTheCreationAndAFailingCascadeTheDeletion) {
  const Cardinal controle = Controle(kLundi + 1);
  const Cardinal garde = Creer(DemiPensionnaire, kLundi + 1, R::RepasMidi, {E::EAR_Prevue, E::EAR_Effective});
  Faux.Recenser<mc::IServiceSuiviAbsenceRetard>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("suivi refusé");
  };
  const Etats etats{E::EAR_Prevue, E::EAR_Effective, E::EAR_Validee};
  Cardinal n = 0;
  EXPECT_EQ(Message([&] {
              core::IgnorerResultat(S->Creer(Interne, kLundi + 1, mc::TypeGenreRepasEleve(0), etats, n), u"it raises");
            }),
            "suivi refusé");
  EXPECT_EQ(LigneDe(Interne, kLundi + 1), 0u);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[0], 99u);
  // The deletion's follow-up cascade fails: the row and its counts stay.
  const Etats valide{E::EAR_Validee};
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierGenresRepas(garde, mc::TypeGenreRepasEleve(1), valide)));
  C.Base->XiSuiviAbsenceRetard()->SetAutoriserTousReferencementsNuls(true);
  Ligne(C.Base->XiSuiviAbsenceRetard(), [&](sl::TypeSuiviAbsenceRetard& s) {
    s.GenreSuivi = sl::TypeGenreSuivi::SuiviAbsenceRepas;
    s.NumeroElement = garde;
  });
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(garde), u"it raises"); }), "suivi refusé");
  EXPECT_TRUE(C.Base->XiAbsenceRepas()->Existe(garde));
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[0], 99u);
  EXPECT_EQ(Compte(controle).NombreRepasServis[0], 99u);
}

TEST_F(AbsencesRepas, TheArrayCreationRecordsItsOutcomesUnderTheStudents) {
  const TCardinalDynArray eleves = {DemiPensionnaire, Interne + 50, Interne};
  const Etats etats{E::EAR_Prevue};
  const TRef<core::IResultat> r =
      S->CreerPourTableauEleves(eleves, kLundi + 3, mc::TypeGenreRepasEleve(0),
                                etats, OOT::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_NE(LigneDe(DemiPensionnaire, kLundi + 3), 0u);
  EXPECT_NE(LigneDe(Interne, kLundi + 3), 0u);
  EXPECT_EQ(C.Base->XiAbsenceRepas()->NombreArticles(), 2u);
}

// --- switching a meal's states

TEST_F(AbsencesRepas, PlanningALunchTwiceComesBackToNoRow) {
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  EXPECT_EQ(EtatsDe(DemiPensionnaire, kLundi + 1, R::RepasMidi), (Etats{E::EAR_Prevue, E::EAR_Effective}));
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  EXPECT_EQ(LigneDe(DemiPensionnaire, kLundi + 1), 0u);
  // With a dinner state the row stays, its lunch emptied.
  Basculer(Interne, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  Basculer(Interne, R::RepasSoir, E::EAR_Effective, kLundi + 1);
  Basculer(Interne, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  ASSERT_NE(LigneDe(Interne, kLundi + 1), 0u);
  EXPECT_TRUE(EtatsDe(Interne, kLundi + 1, R::RepasMidi).EstVide());
  EXPECT_EQ(EtatsDe(Interne, kLundi + 1, R::RepasSoir), Etats{E::EAR_Effective});
}

TEST_F(AbsencesRepas, ValidatingALunchPlansItWhileAheadAndOnlyMarksItNotTakenOncePast) {
  struct Cas {
    core::TDateTime Maintenant;
    Etats Attendu;
  };
  const core::TDateTime jour = kLundi + 7;
  for (const Cas& c : {Cas{kLundi - 3, {E::EAR_Prevue, E::EAR_Effective, E::EAR_Validee}},
                       // The fixture's grid has no hour labels, so any time of a day
                       // reads as its last place: the day before is still ahead.
                       Cas{jour - 1 + 0.5, {E::EAR_Prevue, E::EAR_Effective, E::EAR_Validee}},
                       Cas{jour + 0.9, {E::EAR_Effective, E::EAR_Validee}},
                       Cas{jour + 3, {E::EAR_Effective, E::EAR_Validee}}}) {
    Horloge(c.Maintenant);
    Positionner(DemiPensionnaire);
    EXPECT_EQ(bp::EtatRepasApresBascule(R::RepasMidi, E::EAR_Validee, jour), c.Attendu) << c.Maintenant;
  }
  Horloge(jour + 3);
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Validee, jour);
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Effective, jour);
  // Not taken is gone, and its validation with it.
  EXPECT_EQ(LigneDe(DemiPensionnaire, jour), 0u);
}

TEST_F(AbsencesRepas, ALockedLunchCannotBePlannedButItsServedCountFollowsItsEffectiveState) {
  const Cardinal controle = Controle(kLundi + 1, true);
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  EXPECT_EQ(LigneDe(DemiPensionnaire, kLundi + 1), 0u);
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Effective, kLundi + 1);
  EXPECT_EQ(EtatsDe(DemiPensionnaire, kLundi + 1, R::RepasMidi), Etats{E::EAR_Effective});
  EXPECT_EQ(Compte(controle).NombreRepasServis[0], 99u);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[0], 100u);
}

TEST_F(AbsencesRepas, PlanningIsRefusedForAMealWhoseHalfBoardManagementIsOff) {
  C.Base->ParametresConfiguration()->SetActivationGestionDemiPension(R::RepasSoir, false);
  Basculer(Interne, R::RepasSoir, E::EAR_Prevue, kLundi + 1);
  EXPECT_EQ(LigneDe(Interne, kLundi + 1), 0u);
  Basculer(Interne, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  EXPECT_NE(LigneDe(Interne, kLundi + 1), 0u);
}

TEST_F(AbsencesRepas, TheMealsToPrepareNeverGoBelowZero) {
  const Cardinal controle = Controle(kLundi + 1, false, 0);
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  ASSERT_NE(LigneDe(DemiPensionnaire, kLundi + 1), 0u);
  EXPECT_EQ(Compte(controle).NombreRepasAPreparer[0], 0u);
  EXPECT_EQ(Compte(controle).NombreRepasServis[0], 99u);
}

// --- the meals of an absence

TEST_F(AbsencesRepas, AMorningAbsenceMarksTheLunchOnlyWhenItCoversTheLastMorningPlace) {
  struct Cas {
    const char* Nom;
    Cardinal Eleve_;
    Cardinal Jour;  // of the year
    Cardinal Debut, Fin;
    bool Marque;
  };
  const Cas cas[] = {
      {"couvre la fin du matin", DemiPensionnaire, 1, 2, kMatin - 1, true},
      {"finit avant", DemiPensionnaire, 2, 2, kMatin - 2, false},
      {"commence après", DemiPensionnaire, 3, kMatin, 15, false},
      {"dimanche sans repas", DemiPensionnaire, 6, 2, kMatin - 1, false},
      {"interne", Interne, 1, 0, kMatin, true},
  };
  for (const Cas& c : cas) {
    Marquer(c.Eleve_, Place(c.Jour, c.Debut), Place(c.Jour, c.Fin));
    EXPECT_EQ(EtatsDe(c.Eleve_, kLundi + c.Jour, R::RepasMidi).Contient(E::EAR_Prevue), c.Marque) << c.Nom;
    EXPECT_TRUE(EtatsDe(c.Eleve_, kLundi + c.Jour, R::RepasSoir).EstVide()) << c.Nom;
  }
}

TEST_F(AbsencesRepas, AThreeDayAbsenceMarksADinnerOnlyOnItsLastDayEndingAtTheDaysLastPlace) {
  Marquer(Interne, Place(1, 12), Place(3, kPpj - 1));
  EXPECT_TRUE(EtatsDe(Interne, kLundi + 1, R::RepasSoir).EstVide());
  EXPECT_TRUE(EtatsDe(Interne, kLundi + 2, R::RepasSoir).EstVide());
  EXPECT_EQ(EtatsDe(Interne, kLundi + 3, R::RepasSoir), (Etats{E::EAR_Prevue, E::EAR_Effective}));
  // The lunches of the second and third days, not of the first (begun after noon).
  EXPECT_TRUE(EtatsDe(Interne, kLundi + 1, R::RepasMidi).EstVide());
  EXPECT_TRUE(EtatsDe(Interne, kLundi + 2, R::RepasMidi).Contient(E::EAR_Prevue));
  EXPECT_TRUE(EtatsDe(Interne, kLundi + 3, R::RepasMidi).Contient(E::EAR_Prevue));
  // Ending one place earlier: no dinner at all.
  Marquer(Interne, Place(8, 12), Place(10, kPpj - 2));
  for (Cardinal j = 8; j <= 10; ++j) EXPECT_TRUE(EtatsDe(Interne, kLundi + j, R::RepasSoir).EstVide()) << j;
}

TEST_F(AbsencesRepas, MarkingAfterTheLunchTimeLeavesTheLunchAsItWas) {
  const core::TDateTime jour = kLundi + 7;
  Horloge(jour + 0.9);
  Marquer(DemiPensionnaire, Place(7, 0), Place(7, kMatin - 1));
  EXPECT_EQ(LigneDe(DemiPensionnaire, jour), 0u);
  // Unmarking gives back even a meal whose time has passed.
  Horloge(kLundi - 30);
  Marquer(DemiPensionnaire, Place(7, 0), Place(7, kMatin - 1));
  ASSERT_TRUE(EtatsDe(DemiPensionnaire, jour, R::RepasMidi).Contient(E::EAR_Prevue));
  Horloge(jour + 0.9);
  Marquer(DemiPensionnaire, Place(7, 0), Place(7, kMatin - 1), false);
  EXPECT_EQ(LigneDe(DemiPensionnaire, jour), 0u);
}

TEST_F(AbsencesRepas, AMealAlreadyPlannedStaysPlannedWhenAnAbsenceCoveringItIsMarked) {
  Basculer(DemiPensionnaire, R::RepasMidi, E::EAR_Prevue, kLundi + 1);
  Marquer(DemiPensionnaire, Place(1, 0), Place(1, kMatin));
  EXPECT_EQ(EtatsDe(DemiPensionnaire, kLundi + 1, R::RepasMidi), (Etats{E::EAR_Prevue, E::EAR_Effective}));
  Marquer(DemiPensionnaire, Place(1, 0), Place(1, kMatin), false);
  EXPECT_EQ(LigneDe(DemiPensionnaire, kLundi + 1), 0u);
  // Unmarking a meal that is not planned changes nothing.
  Marquer(DemiPensionnaire, Place(1, 0), Place(1, kMatin), false);
  EXPECT_EQ(LigneDe(DemiPensionnaire, kLundi + 1), 0u);
}

TEST_F(AbsencesRepas, ALockedLunchIsNeitherMarkedNorGivenBack) {
  Controle(kLundi + 2, true);
  Marquer(DemiPensionnaire, Place(2, 0), Place(2, kMatin));
  EXPECT_EQ(LigneDe(DemiPensionnaire, kLundi + 2), 0u);
}

// --- walks and counts

TEST_F(AbsencesRepas, TheCurrentStudentsRowsAreWalkedAndCountedByDate) {
  for (const Cardinal j : {1u, 3u, 9u}) Creer(Interne, kLundi + j, R::RepasMidi, {E::EAR_Effective, E::EAR_Validee});
  const Etats valide{E::EAR_Validee};
  ASSERT_TRUE(core::essai::SansErreur(
      S->ModifierGenresRepas(LigneDe(Interne, kLundi + 3), mc::TypeGenreRepasEleve(1), valide)));
  Creer(DemiPensionnaire, kLundi + 3, R::RepasMidi, {E::EAR_Validee});
  Positionner(Interne);
  EXPECT_EQ(bp::NombreRepasValidesEleveCourant(kLundi + 1, kLundi + 3), 3u);
  EXPECT_EQ(bp::NombreRepasValidesEleveCourant(kLundi + 4, kLundi + 8), 0u);
  std::vector<core::TDateTime> dates;
  const Cardinal avant = C.Base->XiAbsenceRepas()->NumArticleCourant;
  bp::ParcourirAbsencesRepasEleveCourantEntre(
      [&] {
        dates.push_back(C.Base->XiAbsenceRepas()->ArticleCourant.DateRepas);
        EXPECT_TRUE(bp::AbsenceRepasCouranteEntreLesDates(kLundi + 2, kLundi + 9));
        return false;
      },
      Place(2, 0), Place(9, 0));
  EXPECT_EQ(dates, (std::vector<core::TDateTime>{kLundi + 3, kLundi + 9}));
  EXPECT_EQ(C.Base->XiAbsenceRepas()->NumArticleCourant, avant);
  dates.clear();
  bp::ParcourirAbsencesRepasEleveCourant([&] {
    dates.push_back(C.Base->XiAbsenceRepas()->ArticleCourant.DateRepas);
    return false;
  });
  EXPECT_THAT(dates, SizeIs(3));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_absence_repas_test
