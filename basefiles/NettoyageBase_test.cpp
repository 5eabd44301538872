#include "basefiles/NettoyageBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/OptionsNettoyage.h"
#include "basefiles/EssaiNettoyage_test.h"
#include "core/Progression.h"
#include "core/Resultat.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "platform/Aleatoire.h"

namespace basefiles::nettoyage_base_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using core::Cardinal;
using core::TCardinalDynArray;
using essai_nettoyage::D;
using Opt = objectdb::TypeOptionOperationTableau;
using R = core::TRef<core::IResultat>;

// Every call of every double, in order; the call named Panne fails, with an
// error result or an exception.
struct TJournal {
  std::vector<std::string> Appels;
  std::string Panne;
  bool PanneParException = false;
  R Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (AAppel != Panne) return {};
    if (PanneParException) throw std::runtime_error("panne");
    return R(core::NouvelleErreur(u"refus"));
  }
};

template <class Nul, class I>
class TFaux : public core::TObjetInterfacable, public Nul {
 public:
  TFaux(TJournal& AJournal, const char* ANom) : core::TObjetInterfacable(true), J(AJournal), Nom(ANom) {}

 protected:
  R Noter(const char* AOperation) { return J.Noter(Nom + "." + AOperation); }
  R Noter(const char* AOperation, Cardinal ANumero) {
    return J.Noter(Nom + "." + AOperation + " " + std::to_string(ANumero));
  }
  R Noter(const char* AOperation, const TCardinalDynArray& ATableau, Opt AOption) {
    return J.Noter(Nom + "." + AOperation + " " + std::to_string(ATableau.size()) +
                   (AOption == Opt::OOT_ContinuerSiErreur ? " continuer" : " arreter"));
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return core::TObjetInterfacable::Offrir<I>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  TJournal& J;
  std::string Nom;
};

// clang-format off
#define FAUX(X)                                                    \
  struct TFaux##X final : TFaux<mc::TService##X##Nul, mc::IService##X> { \
    using TFaux::TFaux;
#define TABLEAU \
  R SupprimerTableau(const TCardinalDynArray& t, Opt o) override { return Noter("SupprimerTableau", t, o); }
#define UN \
  R Supprimer(Cardinal n) override { return Noter("Supprimer", n); }
#define TOUTES \
  R SupprimerToutes(Opt o) override { return Noter(o == Opt::OOT_ContinuerSiErreur ? "SupprimerToutes continuer" : "SupprimerToutes"); }
#define FIN };

FAUX(RelationPeriodeNotationClasse)
R ModifierNoteCloture(Cardinal n, bool b) override { return Noter(b ? "ModifierNoteCloture vrai" : "ModifierNoteCloture", n); }
R ModifierApprCloture(Cardinal n, bool b) override { return Noter(b ? "ModifierApprCloture vrai" : "ModifierApprCloture", n); }
R ModifierDateClotureVS(Cardinal n, core::TDateTime d) override { Dates[n] = d; return Noter("ModifierDateClotureVS", n); }
R ModifierDateReleve(Cardinal n, core::TDateTime d) override { Releves[n] = d; return Noter("ModifierDateReleve", n); }
R ModifierDateBulletin(Cardinal n, core::TDateTime d) override { Bulletins[n] = d; return Noter("ModifierDateBulletin", n); }
std::map<Cardinal, core::TDateTime> Dates, Releves, Bulletins;
FIN
FAUX(Devoir) TABLEAU FIN
FAUX(AbsenceEleve) TABLEAU FIN
FAUX(Retard) TABLEAU FIN
FAUX(Dispense) TABLEAU FIN
FAUX(PassageInfirmerie) UN FIN
FAUX(Punition) TOUTES FIN
FAUX(Sanction) TOUTES FIN
FAUX(Dossier) TABLEAU FIN
FAUX(Classe)
R Modifier(Cardinal n, const mc::TypeClasse& c, bool) override {
  Modifiees.push_back(reinterpret_cast<const as::TypeClasse&>(c));
  return Noter("Modifier", n);
}
std::vector<as::TypeClasse> Modifiees;
FIN
FAUX(Communication) TOUTES FIN
FAUX(LettreEnvoyee) TOUTES FIN
FAUX(SMSEnvoye)
R SupprimerTous(Opt o) override { return Noter(o == Opt::OOT_ContinuerSiErreur ? "SupprimerTous continuer" : "SupprimerTous"); }
FIN
FAUX(CahierDeTexte)
R SupprimerTableau(const TCardinalDynArray& t, bool f, Opt o) override {
  return Noter(f ? "SupprimerTableau avec fichiers" : "SupprimerTableau", t, o);
}
FIN
FAUX(AbsenceRessource) TABLEAU FIN
FAUX(MotifAbsenceRessource) TABLEAU FIN
FAUX(Stage) TABLEAU FIN
FAUX(OffreDeStage) TABLEAU FIN
FAUX(SessionDeStage) TABLEAU FIN
FAUX(RelationElevePilierDeCompetence) TABLEAU FIN
FAUX(Evaluation) TABLEAU FIN
FAUX(SuiviAbsenceRetard) TABLEAU FIN
FAUX(OrientationEleve) UN FIN
FAUX(Eleve)
TABLEAU
R Modifier(Cardinal n, const mc::TypeEleve& e, bool) override {
  Modifies.push_back(reinterpret_cast<const as::TypeEleve&>(e));
  return Noter("Modifier", n);
}
std::vector<as::TypeEleve> Modifies;
FIN
FAUX(RelationMatiereEleve)
UN
R Modifier(Cardinal n, const mc::TypeRelationMatiereEleve& r) override {
  const auto& l = reinterpret_cast<const as::TypeRelationMatiereEleve&>(r);
  return Noter(l.GenreAnnee == as::TypeGenreAnnee::IA_Precedente ? "Modifier precedente" : "Modifier", n);
}
R AjouterMatiereALEleve(Cardinal m, Cardinal e, Cardinal o, mc::TypeGenreAnnee g, bool, Cardinal&) override {
  return Noter((std::string("AjouterMatiereALEleve ") + std::to_string(m) + " " + std::to_string(e) + " " +
                std::to_string(o) + (static_cast<as::TypeGenreAnnee>(g) == as::TypeGenreAnnee::IA_Precedente ? " precedente" : " courante")).c_str());
}
FIN
FAUX(RelationGroupeEleve)
R SupprimerRelationGroupeEleve(Cardinal n, core::TDateTime, core::TDateTime) override {
  return Noter("SupprimerRelationGroupeEleve", n);
}
FIN
FAUX(RelationClasseEleve) UN FIN
FAUX(RelationEleveJeuCoefficient) TABLEAU FIN
FAUX(Appreciation) TABLEAU FIN
FAUX(RelationPeriodeNotationEleve) UN FIN
FAUX(AppreciationAnnuelle) UN FIN
FAUX(BasesProfesseurs)
R SupprimerTableauInfosBaseProf(const TCardinalDynArray& t, Opt o) override {
  return Noter("SupprimerTableauInfosBaseProf", t, o);
}
FIN
FAUX(Cours) TABLEAU FIN
FAUX(Service)
UN
R ModifierVolumeHoraire(Cardinal n, Cardinal v) override { return Noter(v ? "ModifierVolumeHoraire ?" : "ModifierVolumeHoraire", n); }
FIN
FAUX(JourFerie) UN FIN
FAUX(RelationEleveService) TABLEAU FIN
FAUX(Correspondance) TABLEAU FIN
FAUX(InformationBase) UN FIN
FAUX(AbsenceInternat) TABLEAU FIN
FAUX(AbsenceRepas) UN FIN
FAUX(InternetInfosDiverses) UN FIN
FAUX(InternetReponseQuest) TABLEAU FIN
FAUX(InternetRelationActualitePublic)
R SupprimerTableauRelations(const TCardinalDynArray& t, Opt o) override { return Noter("SupprimerTableauRelations", t, o); }
FIN
FAUX(StatsUtilisateurInternet) UN FIN
FAUX(StatsPageInternet) UN FIN
FAUX(InternetRepas) UN FIN
FAUX(InternetRelationRepasAliment) UN FIN
FAUX(InternetEvenement) TABLEAU FIN
FAUX(InternetRelationEvenementPublic)
R SupprimerTableauRelations(const TCardinalDynArray& t, Opt o) override { return Noter("SupprimerTableauRelations", t, o); }
FIN
FAUX(ParametresAnnee)
R AffecterPremiereDate(core::TDateTime d, bool a, bool b, bool c, bool e) override {
  Date = d;
  return Noter((std::string("AffecterPremiereDate") + (a ? " derniere" : "") + (b || c || e ? " ?" : "")).c_str());
}
core::TDateTime Date = 0;
FIN
FAUX(Historique) TABLEAU FIN

#undef FAUX
#undef TABLEAU
#undef UN
#undef TOUTES
#undef FIN
    // clang-format on

    class TSourceFixe : public platform::SourceAleatoire {
 public:
  uint32_t Suivant(uint32_t ABorne) override {
    Borne = ABorne;
    return 4242;
  }
  static inline uint32_t Borne = 0;
};

class Nettoyage : public essai_nettoyage::TBaseAnnee {
 protected:
  void SetUp() override {
    TBaseAnnee::SetUp();
    app::TOptionsNettoyage::Reinitialiser();
#define SERVIR(X, NOM)                                                                    \
  {                                                                                       \
    auto f = core::CreerRef<TFaux##X>(J, NOM);                                            \
    Servir<mc::IService##X>(static_cast<mc::IService##X*>(f.Get()));                      \
    Faux.push_back(core::TRef<core::IInterface>(static_cast<mc::IService##X*>(f.Get()))); \
  }
    SERVIR(Devoir, "Devoir")
    SERVIR(AbsenceEleve, "AbsenceEleve") SERVIR(Retard, "Retard") SERVIR(Dispense, "Dispense") SERVIR(
        PassageInfirmerie, "PassageInfirmerie") SERVIR(Punition, "Punition") SERVIR(Sanction, "Sanction")
        SERVIR(Dossier, "Dossier") SERVIR(Communication, "Communication") SERVIR(LettreEnvoyee, "LettreEnvoyee") SERVIR(
            SMSEnvoye, "SMSEnvoye") SERVIR(CahierDeTexte, "CahierDeTexte") SERVIR(AbsenceRessource, "AbsenceRessource")
            SERVIR(MotifAbsenceRessource, "MotifAbsenceRessource") SERVIR(Stage, "Stage") SERVIR(
                OffreDeStage, "OffreDeStage") SERVIR(SessionDeStage, "SessionDeStage")
                SERVIR(RelationElevePilierDeCompetence, "ElevePilier") SERVIR(Evaluation, "Evaluation") SERVIR(
                    SuiviAbsenceRetard, "Suivi") SERVIR(OrientationEleve, "OrientationEleve")
                    SERVIR(RelationMatiereEleve, "MatiereEleve") SERVIR(RelationGroupeEleve, "GroupeEleve") SERVIR(
                        RelationClasseEleve, "ClasseEleve") SERVIR(RelationEleveJeuCoefficient, "EleveJeuCoefficient")
                        SERVIR(Appreciation, "Appreciation") SERVIR(RelationPeriodeNotationEleve, "PeriodeEleve")
                            SERVIR(AppreciationAnnuelle, "AppreciationAnnuelle") SERVIR(
                                BasesProfesseurs, "BasesProfesseurs") SERVIR(Cours, "Cours") SERVIR(Service, "Service")
                                SERVIR(JourFerie, "JourFerie") SERVIR(RelationEleveService, "EleveService") SERVIR(
                                    Correspondance, "Correspondance") SERVIR(InformationBase, "InformationBase")
                                    SERVIR(AbsenceInternat, "AbsenceInternat") SERVIR(AbsenceRepas, "AbsenceRepas")
                                        SERVIR(InternetInfosDiverses, "InfosDiverses")
                                            SERVIR(InternetReponseQuest, "ReponseQuest") SERVIR(
                                                InternetRelationActualitePublic, "ActualitePublic")
                                                SERVIR(StatsUtilisateurInternet, "StatsUtilisateur") SERVIR(
                                                    StatsPageInternet, "StatsPage") SERVIR(InternetRepas, "Repas")
                                                    SERVIR(InternetRelationRepasAliment, "RepasAliment")
                                                        SERVIR(InternetEvenement, "Evenement") SERVIR(
                                                            InternetRelationEvenementPublic, "EvenementPublic")
                                                            SERVIR(Historique, "Historique")
#undef SERVIR
                                                                Periodes =
                                                                    core::CreerRef<TFauxRelationPeriodeNotationClasse>(
                                                                        J, "PeriodeClasse");
    Servir<mc::IServiceRelationPeriodeNotationClasse>(
        static_cast<mc::IServiceRelationPeriodeNotationClasse*>(Periodes.Get()));
    Classes = core::CreerRef<TFauxClasse>(J, "Classe");
    Servir<mc::IServiceClasse>(static_cast<mc::IServiceClasse*>(Classes.Get()));
    Eleves = core::CreerRef<TFauxEleve>(J, "Eleve");
    Servir<mc::IServiceEleve>(static_cast<mc::IServiceEleve*>(Eleves.Get()));
    Annee = core::CreerRef<TFauxParametresAnnee>(J, "ParametresAnnee");
    Servir<mc::IServiceParametresAnnee>(static_cast<mc::IServiceParametresAnnee*>(Annee.Get()));
    platform::InstallerSourceAleatoire(std::make_unique<TSourceFixe>());
  }
  void TearDown() override {
    platform::InstallerSourceAleatoire(nullptr);
    app::TOptionsNettoyage::Reinitialiser();
    TBaseAnnee::TearDown();
  }
  template <class T>
  Cardinal Une(T* ATable) {
    return Ligne(ATable, [](auto&) {});
  }
  // One row in each table the cleaning empties.
  void RemplirTables() {
    Classe(u"3A");
    Une(Base->XiDevoir());
    Une(Base->XiAbsenceEleve());
    Une(Base->XiRetard());
    Une(Base->XiDispense());
    Une(Base->XiPassageInfirmerie());
    Une(Base->XiDossier());
    Une(Base->XiCahierDeTexte());
    Une(Base->XiAbsenceRessource());
    Une(Base->XiMotifAbsenceRessource());
    Une(Base->XiStage());
    Une(Base->XiOffreDeStage());
    Une(Base->XiSessionDeStage());
    Une(Base->XiRelationElevePilierDeCompetence());
    Une(Base->XiEvaluation());
    Ligne(Base->XiSuiviAbsenceRetard(),
          [](auto& s) { s.GenreSuivi = model::schoollife::TypeGenreSuivi::SuiviAdministratif; });
    Ligne(Base->XiSuiviAbsenceRetard(), [](auto& s) { s.GenreSuivi = model::schoollife::TypeGenreSuivi::SuiviRetard; });
    Une(Base->XiOrientationEleve());
    Eleve(u"Martin");
    Une(Base->XiAppreciation());
    Une(Base->XiRelationPeriodeNotationEleve());
    Une(Base->XiAppreciationAnnuelle());
    Une(Base->XiBasesProfesseurs());
    Une(Base->XiCours());
    Ligne(Base->XiService(), [](as::TypeService& s) {
      s.GenreService = as::TypeGenreService::GS_Matiere;
      s.IdentServicePere = s.Ident;
    });
    Une(Base->XiJourFerie());
    Une(Base->XiRelationEleveService());
    Une(Base->XiCorrespondance());
    Une(Base->XiInformationBase());
    Une(Base->XiAbsenceInternat());
    Une(Base->XiAbsenceRepas());
    Une(Base->XiInternetInfosDiverses());
    Une(Base->XiInternetReponseQuest());
    Une(Base->XiInternetRelationActualitePublic());
    Une(Base->XiStatsUtilisateurInternet());
    Une(Base->XiStatsPageInternet());
    Une(Base->XiInternetRepas());
    Une(Base->XiInternetRelationRepasAliment());
    Une(Base->XiInternetEvenement());
    Une(Base->XiInternetRelationEvenementPublic());
    Une(Base->XiRelationPeriodeNotationClasse());
  }
  app::TypeOptionsNettoyage& O() { return app::TOptionsNettoyage::Courantes(); }

  TJournal J;
  std::vector<core::TRef<core::IInterface>> Faux;
  core::TRef<TFauxRelationPeriodeNotationClasse> Periodes;
  core::TRef<TFauxClasse> Classes;
  core::TRef<TFauxEleve> Eleves;
  core::TRef<TFauxParametresAnnee> Annee;
};

// The calls in the order of the steps, with the students and the services deleted.
const std::vector<std::string> kOrdre = {
    "PeriodeClasse.ModifierNoteCloture 1",
    "PeriodeClasse.ModifierApprCloture 1",                 // 4
    "Devoir.SupprimerTableau 1 continuer",                 // 5
    "AbsenceEleve.SupprimerTableau 1 continuer",           // 6
    "Retard.SupprimerTableau 1 continuer",                 // 7
    "Dispense.SupprimerTableau 1 continuer",               // 8
    "PassageInfirmerie.Supprimer 1",                       // 9
    "Punition.SupprimerToutes continuer",                  // 10
    "Sanction.SupprimerToutes continuer",                  // 11
    "Dossier.SupprimerTableau 1 continuer",                // 12
    "Classe.Modifier 1",                                   // 13
    "Communication.SupprimerToutes continuer",             // 14
    "LettreEnvoyee.SupprimerToutes continuer",             // 15
    "SMSEnvoye.SupprimerTous continuer",                   // 16
    "CahierDeTexte.SupprimerTableau 1 continuer",          // 17
    "AbsenceRessource.SupprimerTableau 1 continuer",       // 18
    "MotifAbsenceRessource.SupprimerTableau 1 continuer",  //
    "Stage.SupprimerTableau 1 continuer",                  // 19
    "OffreDeStage.SupprimerTableau 1 continuer",           //
    "SessionDeStage.SupprimerTableau 1 continuer",         //
    "ElevePilier.SupprimerTableau 1 continuer",            // 20
    "Evaluation.SupprimerTableau 1 continuer",             //
    "Suivi.SupprimerTableau 1 continuer",                  // 21
    "OrientationEleve.Supprimer 1",                        // 22
    "Eleve.SupprimerTableau 1 continuer",                  // 23
    "Appreciation.SupprimerTableau 1 continuer",
    "PeriodeEleve.Supprimer 1",                                    // 24
    "AppreciationAnnuelle.Supprimer 1",                            // 25
    "BasesProfesseurs.SupprimerTableauInfosBaseProf 1 continuer",  // 26
    "Cours.SupprimerTableau 1 continuer",
    "Service.ModifierVolumeHoraire 1",            // 27
    "JourFerie.Supprimer 1",                      // 28
    "EleveService.SupprimerTableau 1 continuer",  // 29
    "Correspondance.SupprimerTableau 1 continuer",
    "InformationBase.Supprimer 1",  // 30
    "AbsenceInternat.SupprimerTableau 1 continuer",
    "AbsenceRepas.Supprimer 1",  //
    "Service.Supprimer 1",       // 31
    "InfosDiverses.Supprimer 1",
    "ReponseQuest.SupprimerTableau 1 continuer",  // 32
    "ActualitePublic.SupprimerTableauRelations 1 continuer",
    "StatsUtilisateur.Supprimer 1",
    "StatsPage.Supprimer 1",
    "Repas.Supprimer 1",
    "RepasAliment.Supprimer 1",
    "Evenement.SupprimerTableau 1 continuer",
    "EvenementPublic.SupprimerTableauRelations 1 continuer",
    "ParametresAnnee.AffecterPremiereDate derniere",  // 33
    "PeriodeClasse.ModifierDateClotureVS 1",          // 35
    "PeriodeClasse.ModifierDateReleve 1",
    "PeriodeClasse.ModifierDateBulletin 1",  // 36
};

TEST_F(Nettoyage, TheStepsCallTheirServicesInOrderWithArrayDeletionsGoingOnPastErrors) {
  RemplirTables();
  O().SuppressionEleve = true;
  O().SuppressionService = true;
  O().SuppressionSousService = true;
  O().PremierJourNouvelleAnnee = D(2023, 9, 1);
  EXPECT_TRUE(NettoyerBase());
  EXPECT_EQ(J.Appels, kOrdre);
  EXPECT_EQ(Annee->Date, D(2023, 9, 1));
  EXPECT_EQ(Base->ParametresPropriete()->IdentificateurBase(), 4242u);
  EXPECT_EQ(TSourceFixe::Borne, 65535u);
}

TEST_F(Nettoyage, AFirstDayNeverChosenIsTheProposedOneNotDayZero) {
  ASSERT_EQ(O().PremierJourNouvelleAnnee, 0);
  EXPECT_TRUE(NettoyerBase());
  EXPECT_EQ(Annee->Date, Premiere + 365);
}

TEST_F(Nettoyage, AFailureOrAnExceptionAtStep12DoesNotStopStep13) {
  RemplirTables();
  O().SuppressionEleve = true;
  for (const bool exception : {false, true}) {
    J.Appels.clear();
    J.Panne = "Dossier.SupprimerTableau 1 continuer";
    J.PanneParException = exception;
    EXPECT_TRUE(NettoyerBase());
    const auto panne = std::find(J.Appels.begin(), J.Appels.end(), J.Panne);
    ASSERT_NE(panne, J.Appels.end());
    ASSERT_NE(panne + 1, J.Appels.end());
    EXPECT_EQ(*(panne + 1), "Classe.Modifier 1") << exception;
    EXPECT_EQ(J.Appels.back(), "PeriodeClasse.ModifierDateBulletin 1");
  }
}

TEST_F(Nettoyage, StepThirteenClearsTheMainTeachersAndCouncilDatesOfEveryClassButTheEmptyOne) {
  const Cardinal c = Ligne(Base->XiClasse(), [](as::TypeClasse& k) {
    k.Nom = decltype(k.Nom)(u"3A");
    k.NumeroProfPrincipal = 3;
    k.NumeroProfPrincipal2 = 4;
    k.DatesConseil[1] = 45000;
  });
  EXPECT_TRUE(NettoyerBase());
  ASSERT_EQ(Classes->Modifiees.size(), 1u);
  EXPECT_EQ(Classes->Modifiees[0].NumeroProfPrincipal, 0u);
  EXPECT_EQ(Classes->Modifiees[0].NumeroProfPrincipal2, 0u);
  EXPECT_EQ(Classes->Modifiees[0].DatesConseil[1], 0);
  EXPECT_NE(std::find(J.Appels.begin(), J.Appels.end(), "Classe.Modifier " + std::to_string(c)), J.Appels.end());
}

TEST_F(Nettoyage, TheServicesStepDeletesRootServicesOrSubServicesOrNothing) {
  const Cardinal racine = Ligne(Base->XiService(), [](as::TypeService& s) {
    s.GenreService = as::TypeGenreService::GS_Matiere;
    s.IdentServicePere = s.Ident;
  });
  const Cardinal identRacine = Base->XiService()->Lire(racine)->Ident;
  const Cardinal sous = Ligne(Base->XiService(), [&](as::TypeService& s) {
    s.GenreService = as::TypeGenreService::GS_SousMatiere;
    s.IdentServicePere = identRacine;
  });
  const struct {
    bool Services, SousServices;
    std::vector<Cardinal> Supprimes;
    const char16_t* Cle;
  } cas[] = {{true, true, {racine}, u"VlqNettoyageServices"},
             {true, false, {racine}, u"VlqNettoyageServices"},
             {false, true, {sous}, u"VlqNettoyageSousServices"},
             {false, false, {}, nullptr}};
  for (const auto& c : cas) {
    O().SuppressionService = c.Services;
    O().SuppressionSousService = c.SousServices;
    J.Appels.clear();
    EXPECT_TRUE(NettoyerBase());
    std::vector<Cardinal> supprimes;
    for (const auto& a : J.Appels)
      if (a.rfind("Service.Supprimer ", 0) == 0) supprimes.push_back(std::stoul(a.substr(18)));
    EXPECT_EQ(supprimes, c.Supprimes) << c.Services << c.SousServices;
    EXPECT_EQ(TexteEtapeNettoyage(31), c.Cle ? core::Traduire(c.Cle) : core::String());
  }
}

TEST_F(Nettoyage, ThePeriodsClosingDateFollowsTheirNameAndTheirPublicationDatesTheirBounds) {
  const Cardinal classe = Classe(u"3A");
  // The built-in second trimester carries that name.
  const Cardinal t2 = Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre2);
  ASSERT_EQ(core::String(Base->XiPeriodeNotation()->Lire(t2)->Libelle), core::Traduire(u"VlqConstTrimestre2"));
  const Cardinal autre = Periode(u"Stage", D(2023, 4, 1), D(2023, 5, 1));
  const auto relation = [&](Cardinal APeriode) {
    return Ligne(Base->XiRelationPeriodeNotationClasse(), [&](as::TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = classe;
      r.NumeroPeriodeNotation = APeriode;
    });
  };
  const Cardinal r2 = relation(t2), rAutre = relation(autre);
  EXPECT_TRUE(NettoyerBase());
  EXPECT_EQ(Periodes->Dates[r2], Base->ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(
                                     model::params::TypePeriodeNotationOfficielle::SecondTrimestre));
  EXPECT_EQ(Periodes->Dates[r2], D(2023, 3, 15));
  EXPECT_EQ(Periodes->Dates[rAutre], 0);
  EXPECT_EQ(Periodes->Releves[rAutre], D(2023, 4, 1));
  EXPECT_EQ(Periodes->Bulletins[rAutre], D(2023, 5, 1));
}

class RelationsEleve : public Nettoyage, public ::testing::WithParamInterface<bool> {};

TEST_P(RelationsEleve, AKeptStudentPassesHisYearOnAndHisSubjectsMoveOrAreCopied) {
  O().SuppressionOptionEleve = GetParam();
  const Cardinal classe = Classe(u"3A");
  const Cardinal eleve = Ligne(Base->XiEleve(), [](as::TypeEleve& e) {
    e.Nom = decltype(e.Nom)(u"Martin");
    auto& i = e.InfoAnnees[as::TypeGenreAnnee::IA_Encours];
    i.NumeroMEF = 3;
    i.NumeroEtablissement = 4;
    i.Redoublant = true;
    i.DateDebutScolarite = 44000;
    i.DateFinScolarite = 45000;
  });
  const Cardinal appartenance = Appartenance(classe, eleve, Premiere, Derniere);
  const auto matiere = [&](as::TypeGenreAnnee AGenre, Cardinal AMatiere) {
    return Ligne(Base->XiRelationMatiereEleve(), [&](as::TypeRelationMatiereEleve& r) {
      r.GenreAnnee = AGenre;
      r.NumeroEleve = eleve;
      r.NumeroMatiere = AMatiere;
      r.Ordre = 2;
    });
  };
  const Cardinal ancienne = matiere(as::TypeGenreAnnee::IA_Precedente, 8);
  const Cardinal courante = matiere(as::TypeGenreAnnee::IA_Encours, 9);
  const Cardinal groupe = Ligne(Base->XiGroupe(), [](as::TypeGroupe& g) { g.Nom = decltype(g.Nom)(u"G1"); });
  const Cardinal dansGroupe = Ligne(Base->XiRelationGroupeEleve(), [&](as::TypeRelationGroupeEleve& r) {
    r.NumeroGroupe = groupe;
    r.NumeroEleve = eleve;
    r.DateDebut = Premiere;
    r.DateFin = Derniere;
  });
  Ligne(Base->XiRelationEleveJeuCoefficient(), [&](as::TypeRelationEleveJeuCoefficient& r) { r.NumeroEleve = eleve; });
  J.Appels.clear();
  NettoyerRelationsEleve(eleve);

  ASSERT_EQ(Eleves->Modifies.size(), 1u);
  const as::TypeEleve& e = Eleves->Modifies[0];
  EXPECT_EQ(core::String(e.ClasseAnneePrecedente), u"3A");
  const auto& p = e.InfoAnnees[as::TypeGenreAnnee::IA_Precedente];
  const auto& c = e.InfoAnnees[as::TypeGenreAnnee::IA_Encours];
  EXPECT_EQ(p.NumeroMEF, 3u);
  EXPECT_TRUE(p.Redoublant);
  EXPECT_EQ(p.DateFinScolarite, 45000);
  EXPECT_EQ(c.NumeroMEF, 0u);
  EXPECT_FALSE(c.Redoublant);
  EXPECT_EQ(c.DateDebutScolarite, 0);
  EXPECT_EQ(c.DateFinScolarite, 0);
  EXPECT_EQ(c.NumeroEtablissement, 4u);
  const std::string deplacer = GetParam()
                                   ? "MatiereEleve.Modifier precedente " + std::to_string(courante)
                                   : "MatiereEleve.AjouterMatiereALEleve 9 " + std::to_string(eleve) + " 2 precedente";
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{"Eleve.Modifier " + std::to_string(eleve),
                                      "MatiereEleve.Supprimer " + std::to_string(ancienne), deplacer,
                                      "GroupeEleve.SupprimerRelationGroupeEleve " + std::to_string(dansGroupe),
                                      "ClasseEleve.Supprimer " + std::to_string(appartenance),
                                      "EleveJeuCoefficient.SupprimerTableau 1 continuer"}));
}

INSTANTIATE_TEST_SUITE_P(AvecEtSansOptions, RelationsEleve, ::testing::Bool());

TEST_F(Nettoyage, EachStepWithATextShowsItInTheWaitingWindow) {
  std::vector<core::String> textes;
  struct TAttente : core::TKxMerePatienceSansEcran {
    std::vector<core::String>* Textes;
    TAttente(const core::String& ATitre, std::vector<core::String>* ATextes)
        : core::TKxMerePatienceSansEcran(ATitre, {}), Textes(ATextes) {}
    void SetTexteInfo(const core::String& ATexte) override { Textes->push_back(ATexte); }
  };
  core::String titre;
  core::InstallerFabriqueProgression([&](const core::String& ATitre, const core::TKxPatienceOptions&) {
    if (titre.empty()) titre = ATitre;
    return core::TRef<core::IProgression>(core::CreerRef<TAttente>(ATitre, &textes));
  });
  EXPECT_TRUE(NettoyerBase());
  core::InstallerFabriqueProgression(nullptr);
  EXPECT_EQ(titre, core::Traduire(u"VlqConstTraitementEnCours"));
  ASSERT_EQ(textes.size(), 29u);  // steps 3 to 32 but 31, which shows nothing without its options
  EXPECT_EQ(textes.front(), core::Traduire(u"VlqNettoyageArchivageDesMoyennes"));
  EXPECT_EQ(textes[17], u"Suppression des comp\u00E9tences");
  EXPECT_EQ(textes[20], core::Traduire(u"VlqNettoyageRelationsEleve"));
  EXPECT_EQ(textes.back(), core::Traduire(u"VlqNettoyageInternetCategorie"));
}

TEST_F(Nettoyage, WithoutACurrentBaseNothingIsCalledAndTheAnswerIsFalse) {
  RemplirTables();
  business::people::AffecterRangBaseCourante(7);
  EXPECT_FALSE(NettoyerBase());
  EXPECT_TRUE(J.Appels.empty());
}

}  // namespace
}  // namespace basefiles::nettoyage_base_test
