#include "model/queries/Requetes_VlqAutorisation.h"

#include <gtest/gtest.h>

#include <set>

#include "model/queries/EssaiRequetes_test.h"

namespace model::queries::requetes_vlq_autorisation_test {
namespace {

namespace s = model::shared;
using core::String;
using essai::TBaseRequetes;
using O = TypeGenreOngletInternet;
using s::TypeAutorisationProfesseur;

class Autorisations : public ::testing::Test {
 protected:
  Autorisations()
      : Classes(Base.Classes, Base.Niveaux, Base.Services, Base.Cours, Base.CoursProfesseurs, Base.Periodes, nullptr),
        Requetes(nullptr, Base.Profils, nullptr, Base.Professeurs, Base.Classes, &Classes, Base.Piliers) {}

  // A teacher of the given profile, and one of them with a service in the class.
  Cardinal ProfesseurDeProfil(void (*ARemplir)(TypeAutorisationProfesseur&)) {
    return Base.Professeur(u"P" + String(1, char16_t(u'A' + Base.Professeurs->NombreArticles())),
                           Base.Profil(u"Profil" + String(1, char16_t(u'A' + Base.Profils->NombreArticles())), ARemplir));
  }

  TBaseRequetes Base;
  TRequetesClasse Classes;
  TRequetesVlqAutorisation Requetes;
};

TEST_F(Autorisations, ATeacherWithoutProfileIsRefusedEverything) {
  // A base being filled holds teachers without a profile.
  Base.Professeurs->SetAutoriserTousReferencementsNuls(true);
  const Cardinal sansProfil = Base.Professeur(u"NoProfile", 0);
  ASSERT_NE(sansProfil, 0u);
  const Cardinal classe = Base.Classe(u"6A", 0, sansProfil);
  for (Cardinal p : {Cardinal{0}, sansProfil, Cardinal{999}}) {
    EXPECT_FALSE(Requetes.ProfesseurAutoriseAAccederOngletStage(p)) << p;
    EXPECT_FALSE(Requetes.ProfesseursAutoriseASaisir(p));
    EXPECT_FALSE(Requetes.LeProfesseurPeutSaisirLesCompetences(p));
    EXPECT_FALSE(Requetes.ProfesseurAutoriseAModifierStageDelaClasseNumero(p, classe));
    EXPECT_FALSE(Requetes.ProfesseurAutoriseAConsulterStageDelaClasseNumero(p, classe));
    // Grid entry is "no simplified entry": without a profile it is refused.
    EXPECT_FALSE(Requetes.LeProfesseurAutoriseASaisirSurGrille(p));
  }
  const Cardinal ouvert = ProfesseurDeProfil([](TypeAutorisationProfesseur&) {});
  EXPECT_TRUE(Requetes.LeProfesseurAutoriseASaisirSurGrille(ouvert)) << "simplified entry off";
  const Cardinal simplifie =
      ProfesseurDeProfil([](TypeAutorisationProfesseur& p) { p.AutInternet.AutAbsence.SaisieSimplifiee = true; });
  EXPECT_FALSE(Requetes.LeProfesseurAutoriseASaisirSurGrille(simplifie));
}

TEST_F(Autorisations, InternshipEntryAndConsultationByClass) {
  const Cardinal equipe = ProfesseurDeProfil([](TypeAutorisationProfesseur& p) {
    p.AutModeEnseignant.AutStage.LimiterSaisieEleves = true;  // SaisieStage itself off
    p.AutModeEnseignant.AutStage.ConsulterStage = true;
    p.AutModeEnseignant.AutStage.LimiterConsultEleves = true;
  });
  const Cardinal principal = ProfesseurDeProfil([](TypeAutorisationProfesseur& p) {
    p.AutModeEnseignant.AutStage.LimiterSaisieClasse = true;
  });
  const Cardinal libre = ProfesseurDeProfil([](TypeAutorisationProfesseur& p) {
    p.AutModeEnseignant.AutStage.SaisieStage = true;
    p.AutModeEnseignant.AutStage.ConsulterStage = true;
  });
  const Cardinal a = Base.Classe(u"6A", 0, principal), b = Base.Classe(u"6B");
  Base.Service(Base.Matiere(u"MATHS"), equipe, a);
  EXPECT_TRUE(Requetes.ProfesseurAutoriseAModifierStageDelaClasseNumero(equipe, a));
  EXPECT_FALSE(Requetes.ProfesseurAutoriseAModifierStageDelaClasseNumero(equipe, b));
  EXPECT_TRUE(Requetes.ProfesseurAutoriseAConsulterStageDelaClasseNumero(equipe, a));
  EXPECT_FALSE(Requetes.ProfesseurAutoriseAConsulterStageDelaClasseNumero(equipe, b));
  EXPECT_TRUE(Requetes.ProfesseurAutoriseAModifierStageDelaClasseNumero(principal, a));
  EXPECT_FALSE(Requetes.ProfesseurAutoriseAModifierStageDelaClasseNumero(principal, b));
  EXPECT_TRUE(Requetes.ProfesseurAutoriseAModifierStageDelaClasseNumero(libre, b));
  EXPECT_TRUE(Requetes.ProfesseurAutoriseAConsulterStageDelaClasseNumero(libre, b));
  EXPECT_TRUE(Requetes.ProfesseurAutoriseAAccederOngletStage(equipe));
  EXPECT_FALSE(Requetes.ProfesseurAutoriseAAccederOngletStage(principal));
}

TEST_F(Autorisations, PillarsAnswerByTheirKindInOrder) {
  using OP = s::TypeOrigineCreationPilier;
  const Cardinal b2i = Base.Pilier(u"INFCOM", OP::OCPIL_Utilisateur);  // user-made, coded like the built-in one
  const Cardinal perso = Base.Pilier(u"MINE", OP::OCPIL_Utilisateur);
  const Cardinal math = Base.Pilier(u"MATH", OP::OCPIL_MATH);
  ASSERT_TRUE(b2i && perso && math);
  const Cardinal prof = ProfesseurDeProfil([](TypeAutorisationProfesseur& p) {
    p.AutInternet.AutCompetence.SaisirCompetences = true;
    p.AutInternet.AutCompetence.SaisirPilier4 = true;
    p.AutInternet.AutCompetence.SaisirEvaluations = true;
  });
  EXPECT_TRUE(Requetes.LeProfesseurAAccesALaCompetencePilier(prof, b2i)) << "the B2I rule, not the custom one";
  EXPECT_FALSE(Requetes.LeProfesseurAAccesALaCompetencePilier(prof, perso));
  EXPECT_FALSE(Requetes.LeProfesseurAAccesALaCompetencePilier(prof, math));
  EXPECT_FALSE(Requetes.LeProfesseurAAccesALaCompetencePilier(prof, 0));
  EXPECT_FALSE(Requetes.LeProfesseurAAccesALaCompetencePilier(0, b2i));
  EXPECT_FALSE(Requetes.LeProfesseurAAccesALaCompetencePilier(prof, 999)) << "a pillar of no kind";
  EXPECT_TRUE(Requetes.LeProfesseurPeutSaisirLaCompetencePilier(prof, b2i));
  const Cardinal sansSaisie = ProfesseurDeProfil([](TypeAutorisationProfesseur& p) {
    p.AutInternet.AutCompetence.SaisirCompetences = true;
    p.AutInternet.AutCompetence.SaisirPilierPerso = true;
  });
  EXPECT_TRUE(Requetes.LeProfesseurAAccesALaCompetencePilier(sansSaisie, perso));
  EXPECT_FALSE(Requetes.LeProfesseurPeutSaisirLaCompetencePilier(sansSaisie, perso));
}

TEST_F(Autorisations, TabsOfTheRightsTableNeedAProfileOthersStayOpen) {
  const std::set<int> soumis{17, 20, 23, 27, 28, 29, 42, 45, 50, 51, 56, 62};
  for (int o = 0; o < s::kNombreGenresOngletInternet; ++o) {
    const O onglet = static_cast<O>(o);
    EXPECT_EQ(TRequetesAutorisation::EstUnOngletSoumisAAutorisation(onglet), soumis.count(o) == 1) << o;
    EXPECT_EQ(Requetes.LeProfesseurAAccesALOnglet(TNumeroProfil(0), onglet), soumis.count(o) == 0) << o;
    EXPECT_EQ(Requetes.LeProfesseurAAccesALOnglet(TNumeroProfil(555), onglet), soumis.count(o) == 0) << o;
  }
  // Each right opens its own tabs only; the homework-book tab opens with either of its two.
  const Cardinal saisieCdt = Base.Profil(u"CDT", [](TypeAutorisationProfesseur& p) {
    p.AutInternet.AutCahierDeTexte.SaisieCahierDeTexte = true;
  });
  const Cardinal b2i = Base.Profil(u"B2I", [](TypeAutorisationProfesseur& p) {
    p.AutInternet.AutCompetence.SaisirCompetences = true;
    p.AutInternet.AutCompetence.SaisirPilier4 = true;
  });
  struct Cas {
    Cardinal Profil;
    O Onglet;
    bool Ouvert;
  };
  for (const Cas& c : {Cas{saisieCdt, O::Onglet_CahierDeTexte, true}, Cas{saisieCdt, O::Onglet_Saisie_CahierDeTextes, true},
                       Cas{saisieCdt, O::Onglet_CahierDeTextesClasse, false}, Cas{saisieCdt, O::Onglet_Competences, false},
                       Cas{b2i, O::Onglet_B2I_ParEleve, true}, Cas{b2i, O::Onglet_B2I_ParPilier, true},
                       Cas{b2i, O::Onglet_Competences, true}, Cas{b2i, O::Onglet_Evaluation, false},
                       Cas{b2i, O::Onglet_CahierDeTexte, false}})
    EXPECT_EQ(Requetes.LeProfesseurAAccesALOnglet(TNumeroProfil(c.Profil), c.Onglet), c.Ouvert)
        << static_cast<int>(c.Onglet);
}

TEST_F(Autorisations, WebQueriesReadTheProfileNotATeacher) {
  const Cardinal profil = Base.Profil(u"Notes", [](TypeAutorisationProfesseur& p) { p.AutInternet.SaisieNotes = true; });
  // A teacher whose number equals the profile's names another profile.
  Base.Professeur(u"Other");
  EXPECT_TRUE(Requetes.LeProfesseurAAccesAuSaisieNotesSurLeClientLeger(TNumeroProfil(profil)));
  EXPECT_FALSE(Requetes.LeProfesseurAAccesAuSaisieNotesSurLeClientLeger(TNumeroProfil(0)));
  EXPECT_FALSE(Requetes.LeProfesseurAAccesAuStageDeToutesLesClassesSurLeClientLeger(TNumeroProfil(0)))
      << "a negated right fails closed too";
  EXPECT_TRUE(Requetes.LeProfesseurAAccesAuStageDeToutesLesClassesSurLeClientLeger(TNumeroProfil(profil)));
}

}  // namespace
}  // namespace model::queries::requetes_vlq_autorisation_test
