#include "model/queries/RequetesVisu_Competence.h"

#include <gtest/gtest.h>

#include "core/ChainesRessources.h"
#include "model/queries/EssaiCompetencesVlq_test.h"
#include "model/queries/RequetesVisu_Evaluation.h"
#include "model/queries/RequetesVisu_Professeur.h"

namespace model::queries::requetes_visu_competence_test {
namespace {

using essai::Jour;
using essai::TEC;
using model::assessment::TypeEtatAttestation;
using objectdb::TCardinalDynArray;
using V = TRequetesVisuCompetence;

// The national-exam codes have no text of the program's own: the tests give them one.
[[maybe_unused]] const bool kCodesNotanet = core::DeclarerTexteParDefaut(u"VlqConstMS", u"<MS>") &&
                                            core::DeclarerTexteParDefaut(u"VlqConstME", u"<ME>") &&
                                            core::DeclarerTexteParDefaut(u"VlqConstAB", u"<AB>") &&
                                            core::DeclarerTexteParDefaut(u"VlqConstMN", u"<MN>");

TEST(CompetenceValueTexts, NotFilledIsLabelledOnlyWhenAsked) {
  struct Cas {
    TEC Valeur;
    bool Avec;
    const char16_t* Attendu;
    const char16_t* Notanet;
  };
  for (const Cas c : {Cas{TEC::TEC_NonRempli, false, u"", u""}, Cas{TEC::TEC_NonRempli, true, u"Aucune \u00E9valuation", u""},
                      Cas{TEC::TEC_Acquis, false, u"Acquis", u"<MS>"}, Cas{TEC::TEC_NonAcquis, false, u"Non acquis", u"<ME>"},
                      Cas{TEC::TEC_Absent, true, u"Absent", u"<AB>"}, Cas{TEC::TEC_NonEvalue, false, u"Non \u00E9valu\u00E9", u"<MN>"},
                      Cas{TEC::TEC_DebutAcquisition, false, u"D\u00E9but d'acquisition", u""},
                      Cas{TEC::TEC_PresqueAcquis, false, u"Presque acquis", u""}}) {
    EXPECT_EQ(V::StrEvaluationCompetence(c.Valeur, c.Avec), c.Attendu);
    EXPECT_EQ(V::StrEvaluationBrevet(c.Valeur, c.Avec), c.Attendu);
    EXPECT_EQ(V::StrEvaluationCompetenceNOTANET(c.Valeur), c.Notanet);
  }
  EXPECT_EQ(V::StrEvaluationAttestation(TypeEtatAttestation::ATT_NonRempli, false), u"");
  EXPECT_EQ(V::StrEvaluationAttestation(TypeEtatAttestation::ATT_NonRempli, true), u"Non renseign\u00E9");
  EXPECT_EQ(V::StrEvaluationAttestation(TypeEtatAttestation::ATT_Delivree, false), u"D\u00E9livr\u00E9e");
  EXPECT_EQ(V::StrEvaluationAttestation(TypeEtatAttestation::ATT_NonDelivree, false), u"Non d\u00E9livr\u00E9e");
}

TEST(CompetenceDates, AnUnsetDateIsEmptyAndAnotherTakesThePattern) {
  const TDateTime d = Jour(2027, 3, 5);
  EXPECT_EQ(StrDateRenseignee(0, u""), u"");
  EXPECT_EQ(StrDateRenseignee(-3, u""), u"");
  EXPECT_EQ(StrDateRenseignee(d, u"yyyy"), u"2027");
}

TEST(CompetenceTexts, PiecesJoinWithoutLeadingSeparator) {
  struct Cas {
    std::vector<const char16_t*> Pieces;
    const char16_t* Attendu;
  };
  for (const Cas& c : {Cas{{u"a", u"b"}, u"a; b"}, Cas{{u"", u"a"}, u"a"}, Cas{{u"a", u"", u"b"}, u"a; ; b"},
                       Cas{{u"a", u""}, u"a; "}, Cas{{u"", u""}, u""}, Cas{{}, u""}}) {
    String r;
    for (const char16_t* p : c.Pieces) AjouterPiece(r, u"; ", p);
    EXPECT_EQ(r, c.Attendu);
  }
  EXPECT_EQ(TexteSansRetourChariot(u"a\r\nb\r\n\r\nc\n", true), u"a b  c\n");
  EXPECT_EQ(TexteSansRetourChariot(u"a\r\nb", false), u"a\r\nb");
}

class CompetenceFramework : public ::testing::Test {
 protected:
  CompetenceFramework() {
    P1 = B.Palier(u"P1");
    P3 = B.Palier(u"P3");
    A2 = B.Palier(u"A2", u"Niveau A2");
    Francais = B.Pilier(u"LANGFRANC", u"Fran\u00E7ais");
    B2I = B.Pilier(u"INFCOM");
    Lve = B.Pilier(u"LVE-A2");
    Perso = B.Pilier(u"Projet", u"Court");
  }
  V& Q() { return *B.Base->RequetesVisuCompetence(); }

  essai::TBaseCompetencesVlq B;
  Cardinal P1, P3, A2, Francais, B2I, Lve, Perso;
};

TEST_F(CompetenceFramework, LabelsOfPaliersAndPillars) {
  EXPECT_EQ(Q().StrLibelleDePalier(A2, true), u"Niveau A2");
  EXPECT_EQ(Q().StrLibelleDePalier(A2, false), u"Palier A2");
  EXPECT_EQ(Q().StrLibelleDePalier(P3, true), u"Palier P3");
  EXPECT_EQ(Q().StrLibelleDePalier(0, true), u"");
  EXPECT_EQ(Q().StrLibelleCourtDePilier(Francais), u"Fran\u00E7ais");
  EXPECT_EQ(Q().StrLibelleCourtDePilier(Perso), u"Pilier Projet");
  EXPECT_EQ(Q().StrLibelleCourtDePilier(0), u"");
  EXPECT_EQ(Q().StrCodeDePilier(B2I), u"INFCOM");
  EXPECT_EQ(Q().StrLibelleCourtPilierDeRelationPalierPilier(B.PalierPilier(P3, Perso)), u"Pilier Projet");
  EXPECT_EQ(Q().StrLibellePalierDeRelationPalierPilier(B.PalierPilier(A2, Lve)), u"Niveau A2");
  EXPECT_EQ(Q().StrLibellePalierDeRelationPalierPilier(B.PalierPilier(A2, Francais)), u"Palier A2");
  EXPECT_EQ(Q().StrLibellePalierDeRelationPalierPilier(0), u"");
  EXPECT_EQ(Q().StrLibellesPilierDeLaListe({0, Francais, 0, B2I}), u"Pilier LANGFRANC, , Pilier INFCOM");
}

TEST_F(CompetenceFramework, CodesOfElementsCompetencesAndSubItems) {
  B.PalierPilier(P3, Francais, true);
  B.PalierPilier(P3, Perso, false);
  const Cardinal eFr = B.Element(Francais, P3, 1, u"FR-1");
  const Cardinal ePerso = B.Element(Perso, P3, 2, u"PERSO-2");
  EXPECT_EQ(Q().StrCodeDElementPilierDeCompetence(eFr), u"FR-1");
  EXPECT_EQ(Q().StrCodeDElementPilierDeCompetence(ePerso), u"");
  // No palier-pillar row at all.
  EXPECT_EQ(Q().StrCodeDElementPilierDeCompetence(B.Element(Francais, P1, 1, u"FR-P1")), u"");

  EXPECT_EQ(Q().StrCodeDeCompetence(B.Competence(eFr, 2)), u"F1.2");
  EXPECT_EQ(Q().StrCodeDeCompetence(B.Competence(ePerso, 3)), u"2.3");
  EXPECT_EQ(Q().StrCodeDeCompetence(999), u"");
  EXPECT_EQ(Q().StrLibelleDElementPilierDeCompetence(eFr), B.Base->XiElementPilierDeCompetence()->Lire(eFr)->Libelle);
  EXPECT_EQ(Q().StrLibelleDElementPilierDeCompetence(0), u"");

  const Cardinal maths = B.Pilier(u"MATH");
  const Cardinal cMaths = B.Competence(B.Element(maths, P3, 1), 2);
  const Cardinal sMaths = B.SousItem(cMaths, 4);
  EXPECT_EQ(Q().StrCodeDeSousItem(P3, sMaths), u"M1.2.4");
  const Cardinal cB2I = B.Competence(B.Element(B2I, P3, 3), 1);
  const Cardinal sB2I = B.SousItem(cB2I, 2, false, u"C.3.1");
  EXPECT_EQ(Q().StrCodeDeSousItem(P3, sB2I), u"C.3.1");
  EXPECT_EQ(Q().StrCodeDeSousItem(P1, sB2I), u"C3.1.2");
  EXPECT_EQ(Q().StrCodeDeSousItem(P3, B.SousItem(0, 1)), u"");
  EXPECT_EQ(Q().StrCodeDeSousItem(P3, 999), u"");
}

TEST_F(CompetenceFramework, ClassesStudentsAndValidations) {
  const Cardinal classe = B.Classe(u"3A");
  B.ClassePilier(classe, Francais, P3);
  B.ClassePilier(classe, Lve, A2);
  EXPECT_EQ(Q().StrCompetencesDeClasse(classe, u" / "), u"Pilier LANGFRANC (Palier P3) / Pilier LVE-A2 (Niveau A2)");
  EXPECT_EQ(Q().StrCompetencesDeClasse(0, u" / "), u"");

  const Cardinal e = B.Eleve(u"E");
  const Cardinal v = B.Validation(e, Francais, P3, 0, TEC::TEC_NonRempli, 0, u"Bien\r\nvu");
  EXPECT_EQ(Q().StrEvaluationDeRelationElevePilier(v, true, false), u"Aucune \u00E9valuation");
  EXPECT_EQ(Q().StrEvaluationDeRelationElevePilier(v, false, false), u"");
  EXPECT_EQ(Q().StrEvaluationDeRelationElevePilier(0, true, true), u"");
  EXPECT_EQ(Q().StrObservationDeRelationElevePilier(v, true), u"Bien vu");
  EXPECT_EQ(Q().StrObservationDeRelationElevePilier(v, false), u"Bien\r\nvu");
  const Cardinal el = B.Element(Francais, P3, 1);
  const Cardinal re = B.ResultatElement(e, el, v, TEC::TEC_Acquis, Jour(2027, 3, 5));
  const Cardinal rc = B.ResultatCompetence(e, B.Competence(el, 1), v, TEC::TEC_NonAcquis);
  EXPECT_EQ(Q().StrEvaluationDeRelationEleveElementPilier(re, false), u"Acquis");
  EXPECT_EQ(Q().StrEvaluationDeRelationEleveCompetence(rc, false), u"Non acquis");
  EXPECT_EQ(Q().StrDateDeRelationEleveElementPilier(re, u""), u"05/03/27");
  EXPECT_EQ(Q().StrDateDeRelationEleveElementPilier(re, u"dd/mm/yyyy"), u"05/03/2027");
  EXPECT_EQ(Q().StrDateDeRelationEleveCompetence(rc, u""), u"");
  EXPECT_EQ(Q().StrDateDeRelationEleveCompetence(0, u""), u"");
}

TEST_F(CompetenceFramework, LanguageSubjectsOfAStudent) {
  const Cardinal classe = B.Classe(u"3A");
  const Cardinal dupont = B.Professeur(u"DUPONT", u"Jean");
  const Cardinal anglais = B.Service(B.Matiere(u"Anglais"), classe, 0, dupont);
  const Cardinal espagnol = B.Service(B.Matiere(u"Espagnol"), classe);
  const Cardinal e = B.Eleve(u"E");
  B.Validation(e, Lve, P3);
  B.Validation(e, Lve, P3, anglais);
  B.Validation(e, Lve, A2, espagnol);
  B.Validation(e, Lve, A2, anglais);
  EXPECT_EQ(Q().StrMatieresDesServicesLVEDEleve(e, false, u", "), u"Anglais, Espagnol");
  EXPECT_EQ(Q().StrMatieresDesServicesLVEDEleve(e, true, u", "), u"Anglais (Jean DUPONT), Espagnol ()");
  EXPECT_EQ(Q().StrMatieresDesServicesLVEDEleve(B.Eleve(u"Sans"), true, u", "), u"");
}

TEST_F(CompetenceFramework, CountsOverAClassOrTheClassesOfALevel) {
  const Cardinal n3 = B.Niveau(u"3e");
  const Cardinal a = B.Classe(u"3A", n3), b = B.Classe(u"3B", n3), c = B.Classe(u"3C", n3);
  B.ClassePilier(a, Francais, P3);
  B.ClassePilier(b, Lve, P3);
  const Cardinal e1 = B.Eleve(u"E1"), e2 = B.Eleve(u"E2"), e3 = B.Eleve(u"E3"), e4 = B.Eleve(u"E4");
  B.DansLaClasse(e2, a, Jour(2026, 9, 1), Jour(2026, 12, 31));
  B.DansLaClasse(e1, a, Jour(2027, 1, 1), Jour(2027, 6, 30));
  B.DansLaClasse(e2, b, Jour(2027, 1, 1), Jour(2027, 6, 30));
  B.DansLaClasse(e3, b, Jour(2026, 9, 1), Jour(2027, 6, 30));
  B.DansLaClasse(e4, c, Jour(2026, 9, 1), Jour(2027, 6, 30));
  EXPECT_EQ(Q().GetElevesParClasseOUPalierEtNiveau(P3, n3, 0), (TCardinalDynArray{e1, e2, e3}));
  EXPECT_EQ(Q().GetElevesParClasseOUPalierEtNiveau(P3, n3, c), (TCardinalDynArray{e4}));

  auto& eleves = *B.Base->XiEleve();
  for (const Cardinal e : {e1, e2}) {
    model::assessment::TypeEleve r = *eleves.Lire(e);
    r.ASSR1 = TypeEtatAttestation::ATT_Delivree;
    eleves.ModifierCS(e, r);
  }
  EXPECT_EQ(Q().NombreEvaluationAttestationsDeClasse(u"ASSR1", P3, n3, 0, TypeEtatAttestation::ATT_Delivree), 2u);
  EXPECT_EQ(Q().NombreEvaluationAttestationsDeClasse(u"assr1", P3, n3, 0, TypeEtatAttestation::ATT_Delivree), 0u);
  EXPECT_EQ(Q().StrNombreEvalNonEvalueesDeAttestationEtClasse(u"ASSR1", P3, n3, 0), u"1");
  EXPECT_EQ(Q().StrNombreEvalAcquisesDeAttestationEtClasse(u"PSC1", P3, n3, 0), u"0");
  EXPECT_EQ(Q().StrNombreEvalNonAcquisesDeAttestationEtClasse(u"ASSR2", P3, n3, a), u"0");

  const Integer ordreFr = B.Base->XiPilierDeCompetence()->Lire(Francais)->Ordre;
  const Integer ordreLve = B.Base->XiPilierDeCompetence()->Lire(Lve)->Ordre;
  B.Validation(e1, Francais, P3, 0, TEC::TEC_Acquis);
  B.Validation(e2, Francais, P3, 0, TEC::TEC_Absent);
  B.Validation(e3, Francais, P3, 0, TEC::TEC_NonEvalue);
  B.Validation(e1, Francais, P1, 0, TEC::TEC_Acquis);  // another palier
  // The language pillar reads the brevet's row, not its own.
  const Cardinal lv = B.Validation(e3, Lve, P3, 0, TEC::TEC_NonAcquis);
  const Cardinal brevet = B.Validation(e3, Lve, A2, 0, TEC::TEC_Acquis);
  B.InfosBrevet(e3, brevet);
  B.Validation(e2, Lve, P3, 0, TEC::TEC_Acquis);  // no brevet row: not counted
  (void)lv;
  EXPECT_EQ(Q().StrNombreEvalAcquisesDePilierPalierEtClasse(P3, n3, 0, ordreFr), u"1");
  EXPECT_EQ(Q().StrNombreEvalNonEvalueesDePilierPalierEtClasse(P3, n3, 0, ordreFr), u"2");
  EXPECT_EQ(Q().StrNombreEvalNonAcquisesDePilierPalierEtClasse(P3, n3, 0, ordreFr), u"0");
  EXPECT_EQ(Q().StrNombreEvalAcquisesDePilierPalierEtClasse(P3, n3, 0, ordreLve), u"1");
  EXPECT_EQ(Q().StrNombreEvalNonAcquisesDePilierPalierEtClasse(P3, n3, 0, ordreLve), u"0");
}

class EvaluationTexts : public ::testing::Test {
 protected:
  EvaluationTexts() {
    Classe = B.Classe(u"3A");
    Dupont = B.Professeur(u"DUPONT", u"Jean");
    Service = B.Service(B.Matiere(u"Maths"), Classe, 0, Dupont);
    const Cardinal pilier = B.Pilier(u"MATH"), palier = B.Palier(u"P3");
    Competence = B.Competence(B.Element(pilier, palier, 1), 1);
  }
  TRequetesVisuEvaluation& Q() { return *B.Base->RequetesVisuEvaluation(); }

  essai::TBaseCompetencesVlq B;
  Cardinal Classe, Dupont, Service, Competence;
};

TEST_F(EvaluationTexts, AcquiredCountIsEmptyWithoutResults) {
  const Cardinal ev = B.Evaluation(Service, Jour(2027, 3, 5));
  EXPECT_EQ(Q().StrNbAcquisRelationsEvaluationEleveDEvaluation(ev), u"");
  const Cardinal i1 = B.Item(ev, B.SousItem(Competence, 1));
  const Cardinal i2 = B.Item(ev, 0, Competence);
  const Cardinal e1 = B.Eleve(u"E1"), e2 = B.Eleve(u"E2");
  B.Resultat(i1, e1, TEC::TEC_NonAcquis);
  B.Resultat(i2, e1, TEC::TEC_NonRempli);
  EXPECT_EQ(Q().StrNbAcquisRelationsEvaluationEleveDEvaluation(ev), u"0");
  B.Resultat(i1, e2, TEC::TEC_Acquis);
  const Cardinal r = B.Resultat(i2, e2, TEC::TEC_Acquis);
  EXPECT_EQ(Q().StrNbAcquisRelationsEvaluationEleveDEvaluation(ev), u"2");
  EXPECT_EQ(Q().StrEvaluationDeRelationEvaluationEleve(r, false), u"Acquis");
  EXPECT_EQ(Q().StrEvaluationDeRelationEvaluationEleve(999, true), u"");
  EXPECT_EQ(Q().StrDateDeRelationEvaluationEleve(r, u""), u"");
  const Cardinal observe = objectdb::CreerLigneNeuve(
      *B.Base->XiRelationEvaluationEleve(), [&](model::assessment::TypeRelationEvaluationEleve& x) {
        x.NumeroRelationEvaluationSousItem = i1;
        x.NumeroEleve = B.Eleve(u"E3");
        x.Observation = u"Vu\r\nen classe";
        x.DateEvaluation = Jour(2027, 3, 6);
      });
  EXPECT_EQ(Q().StrObservationDeRelationEvaluationEleve(observe, true), u"Vu en classe");
  EXPECT_EQ(Q().StrObservationDeRelationEvaluationEleve(observe, false), u"Vu\r\nen classe");
  EXPECT_EQ(Q().StrDateDeRelationEvaluationEleve(observe, u"dd/mm/yyyy"), u"06/03/2027");
  EXPECT_EQ(Q().StrObservationDeRelationEvaluationEleve(0, true), u"");
}

TEST_F(EvaluationTexts, FullLabelHeadsWithTheDateEvenWhenZero) {
  const Cardinal ev = B.Evaluation(Service, 0, u"Contr\u00F4le\r\nfinal");
  const String professeur =
      B.Base->RequetesVisuProfesseur()->StrNomEtPrenom(Dupont, TypeModeNomEtPrenom::MNP_Nom_IPrenom);
  ASSERT_FALSE(professeur.empty());
  EXPECT_EQ(Q().StrLibelleServiceDEvaluation(ev), u"Maths - " + professeur);
  EXPECT_EQ(Q().StrLibelleCompletDEvaluation(ev, true), u"30/12/99 - Maths - " + professeur + u" - Contr\u00F4le final");
  EXPECT_EQ(Q().StrLibelleCompletDEvaluation(ev, false),
            u"30/12/99 - Maths - " + professeur + u" - Contr\u00F4le\r\nfinal");
  EXPECT_EQ(Q().StrDateDEvaluation(ev, u""), u"");
  EXPECT_EQ(Q().StrLibelleDEvaluation(ev, true), u"Contr\u00F4le final");
  EXPECT_EQ(Q().StrDescriptifDEvaluation(ev, true), u"");
  EXPECT_EQ(Q().StrDescriptifDEvaluation(0, true), u"");
  EXPECT_EQ(Q().StrLibelleCompletDEvaluation(0, true), u"");
  EXPECT_EQ(Q().StrLibelleServiceDEvaluation(999), u"");
  const Cardinal datee = B.Evaluation(Service, Jour(2027, 3, 5));
  EXPECT_EQ(Q().StrDateDEvaluation(datee, u""), u"05/03/27");
  EXPECT_EQ(Q().StrDateDEvaluation(datee, u"d mmm"), u"5 mars");
}

}  // namespace
}  // namespace model::queries::requetes_visu_competence_test
