// Pillar kinds and texts, and a student's pillars as the exam counts them,
// over a product base registered as the current one.
#include "business/assessment/VlqPilierDeCompetence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment::pilierdecompetence_test {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
using model::queries::essai::Ligne;
using sh::TypeEvaluationCompetence;
using G = TypePilierDeCompetenceEnGenre;
using V = TCardinalDynArray;

class Piliers : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    model::queries::TContexteBaseCourante::Recenser(*Base);
    // Created out of their order, so that the pillars' order is the Ordre
    // field's.
    Autonomie = Pilier(u"AUTOINI", 7);
    Francais = Pilier(u"LANGFRANC", 1);
    Langue = Pilier(u"LVE-A2", 2);
    Maths = Pilier(u"MATH", 3);
    B2I = Pilier(u"INFCOM", 4);
    Humanisme = Pilier(u"HUMAN", 5);
    Civique = Pilier(u"CIVIQ", 6);
    Perso = Pilier(u"THEATRE", 8, u"Expression théâtrale");
    Palier = Ligne(Base->XiPalier(), [](sh::TypePalier& p) {
      p.Libelle = u"Palier 3";
      p.Code = u"P3";
      p.Ordre = 3;
    });
    Eleve = Ligne(Base->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"DUPONT"; });
    Anglais = Service(u"AGL1");
    Allemand = Service(u"ALL1");
  }
  void TearDown() override {
    model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::ReinitialiserContexteProcessus();
  }
  Cardinal Service(const String& ACode) {
    const Cardinal matiere = Ligne(Base->XiMatiere(), [&](sh::TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
    });
    const Cardinal prof = Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) { p.Nom = ACode; });
    return Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.GenreService = as::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = matiere;
      s.NumeroProfesseur = prof;
    });
  }
  Cardinal Pilier(const String& ACode, core::Integer AOrdre, const String& ALibelle = u"") {
    return Ligne(Base->XiPilierDeCompetence(), [&](sh::TypePilierDeCompetence& p) {
      p.Code = ACode;
      p.Ordre = AOrdre;
      p.Libelle = ALibelle.empty() ? ACode : ALibelle;
    });
  }
  Cardinal Relation(Cardinal APilier, TypeEvaluationCompetence AEvaluation, Cardinal AService = 0,
                    Cardinal APalier = 0) {
    return Ligne(Base->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& r) {
      r.NumeroEleve = Eleve;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier ? APalier : Palier;
      r.NumeroService = AService;
      r.Evaluation = AEvaluation;
    });
  }
  void LangueDuBrevet(Cardinal ARelation) {
    Ligne(Base->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) {
      i.NumeroEleve = Eleve;
      i.NumeroRelationElevePilier = ARelation;
    });
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Francais = 0, Langue = 0, Maths = 0, B2I = 0, Humanisme = 0, Civique = 0, Autonomie = 0, Perso = 0;
  Cardinal Palier = 0, Eleve = 0, Anglais = 0, Allemand = 0;
};

TEST_F(Piliers, KindsOfTheSpecialPillarsAndOfTheOthers) {
  const struct {
    Cardinal Pilier;
    G Genre;
  } cas[] = {{Francais, G::PC_Languefrancaise},
             {Langue, G::PC_Languevivanteetrangere},
             {Maths, G::PC_Mathematiqueetculturescientique},
             {B2I, G::PC_Informationetcommunication},
             {Humanisme, G::PC_Culturehumaniste},
             {Civique, G::PC_Socialeetcivique},
             {Autonomie, G::PC_Autonomieetinitiative},
             {Perso, G::PC_CompetencesPersonnalisees},
             {Perso + 40, G::PC_CompetencesPersonnalisees},
             {0, G::PC_CompetencesPersonnalisees}};
  for (const auto& c : cas)
    EXPECT_EQ(TPilierDeCompetence::GetTypePilierDeCompetence(c.Pilier), c.Genre) << "pillar " << c.Pilier;
}

TEST_F(Piliers, AttestationTexts) {
  EXPECT_EQ(TPilierDeCompetence::StrLibelleAttestation(B2I),
            u"Compétence 4 - La maitrise des techniques usuelles de "
            u"l'information et de la communication (B2i)");
  EXPECT_EQ(TPilierDeCompetence::StrLibelleAttestation(Langue),
            u"Compétence 2 - La pratique d'une langue vivante étrangère (niveau A2)");
  EXPECT_EQ(TPilierDeCompetence::StrLibelleAttestation(Autonomie), u"Compétence 7 - L'autonomie et initiative");
  EXPECT_EQ(TPilierDeCompetence::StrLibelleAttestation(Perso), u"Expression théâtrale");
  EXPECT_EQ(TPilierDeCompetence::StrLibelleAttestation(Perso + 40), u"");
  EXPECT_EQ(TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(7), u"Compétences personnalisées");
  EXPECT_EQ(TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(G::PC_Languefrancaise),
            u"La maîtrise de la langue française");
  EXPECT_EQ(TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(8), u"");
}

TEST_F(Piliers, WithoutACurrentBaseEverythingIsEmpty) {
  model::queries::TContexteBaseCourante::Retirer(*Base);
  Relation(B2I, TypeEvaluationCompetence::TEC_Acquis);
  EXPECT_EQ(TPilierDeCompetence::GetTypePilierDeCompetence(B2I), G::PC_CompetencesPersonnalisees);
  EXPECT_EQ(TPilierDeCompetence::StrLibelleAttestation(B2I), u"");
  EXPECT_TRUE(TRelationElevePilierDeCompetence::ListeDesPiliersAcquisDEleveNumero(Eleve).empty());
  EXPECT_TRUE(TRelationElevePilierDeCompetence::GetListeDesPiliersDElevePourBrevet(Eleve).empty());
}

TEST_F(Piliers, EvaluatedAndAcquiredPillarsOneEntryPerRelation) {
  Relation(Maths, TypeEvaluationCompetence::TEC_Acquis);
  Relation(Francais, TypeEvaluationCompetence::TEC_NonAcquis);
  Relation(B2I, TypeEvaluationCompetence::TEC_NonRempli);
  Relation(Humanisme, TypeEvaluationCompetence::TEC_NonEvalue);
  Relation(Civique, TypeEvaluationCompetence::TEC_Absent);
  Relation(Langue, TypeEvaluationCompetence::TEC_Acquis, Anglais);
  Relation(Langue, TypeEvaluationCompetence::TEC_Acquis, Allemand);
  // In the relations' index order: by pillar number within the student.
  V evalues{Francais, Langue, Langue, Maths, Civique};
  std::sort(evalues.begin(), evalues.end());
  V acquis{Langue, Langue, Maths};
  std::sort(acquis.begin(), acquis.end());
  EXPECT_EQ(TRelationElevePilierDeCompetence::ListeDesPiliersEvaluesDEleveNumero(Eleve), evalues);
  EXPECT_EQ(TRelationElevePilierDeCompetence::ListeDesPiliersAcquisDEleveNumero(Eleve), acquis);
  EXPECT_TRUE(TRelationElevePilierDeCompetence::ListeDesPiliersEvaluesDEleveNumero(0).empty());
}

TEST_F(Piliers, ExamListsFollowThePillarsOrderAndCountTheLanguageByRelation) {
  const Cardinal palier4 = Ligne(Base->XiPalier(), [](sh::TypePalier& p) {
    p.Libelle = u"Palier 4";
    p.Code = u"P4";
    p.Ordre = 4;
  });
  Relation(Autonomie, TypeEvaluationCompetence::TEC_Acquis);
  Relation(Maths, TypeEvaluationCompetence::TEC_NonAcquis);
  Relation(Perso, TypeEvaluationCompetence::TEC_Acquis);
  const Cardinal anglais = Relation(Langue, TypeEvaluationCompetence::TEC_Acquis, Anglais);
  Relation(Langue, TypeEvaluationCompetence::TEC_NonRempli, Anglais, palier4);
  Relation(Langue, TypeEvaluationCompetence::TEC_Acquis, Allemand);
  // No language service named: the pillar once.
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetListeDesPiliersDElevePourBrevet(Eleve),
            (V{Langue, Maths, Autonomie, Perso}));
  // The exam names the English service: once per relation of that service.
  LangueDuBrevet(anglais);
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetListeDesPiliersDElevePourBrevet(Eleve),
            (V{Langue, Langue, Maths, Autonomie, Perso}));
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetNombreDesPilierDElevePourBrevet(Eleve), 5u);
  // The language pillar is acquired through one relation: its English
  // relations all count, whatever their own evaluation.
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetListeDesPiliersAcquisDElevePourBrevet(Eleve),
            (V{Langue, Langue, Autonomie, Perso}));
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetNombreDesPilierAcquisDElevePourBrevet(Eleve), 4u);
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetNombreDesPilierEvaluesDElevePourBrevet(Eleve), 5u);
  EXPECT_TRUE(TRelationElevePilierDeCompetence::GetListeDesPiliersDElevePourBrevet(0).empty());
}

TEST_F(Piliers, TheLanguagePillarNeedsARelationOfTheNamedService) {
  Relation(Maths, TypeEvaluationCompetence::TEC_Acquis);
  Relation(Langue, TypeEvaluationCompetence::TEC_Acquis, Allemand);
  // The exam names a relation of another student, of the English service.
  const Cardinal autre = Ligne(Base->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"MARTIN"; });
  const Cardinal anglaisDeLAutre =
      Ligne(Base->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& r) {
        r.NumeroEleve = autre;
        r.NumeroPilierDeCompetence = Langue;
        r.NumeroPalier = Palier;
        r.NumeroService = Anglais;
      });
  LangueDuBrevet(anglaisDeLAutre);
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetListeDesPiliersDElevePourBrevet(Eleve), V{Maths})
      << "the language pillar is among his pillars, but none of his relations "
         "is of that service";
  EXPECT_EQ(TRelationElevePilierDeCompetence::GetListeDesPiliersDElevePourBrevet(autre), (V{Langue}));
}

}  // namespace
}  // namespace business::assessment::pilierdecompetence_test
