#include "print/graphs/InfosImpression.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/queries/EssaiLigne_test.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "print/graphs/EssaiGraphes_test.h"
#include "print/graphs/RapportJq.h"

namespace print::graphs::infos_impression_test {

using business::people::TypeGenreDestinataire;
using model::queries::essai::Ligne;
using model::queries::TBaseXiVlq;

TDateTime D(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

using essai::kDerniere;
using essai::kFinT1;
using essai::kPremiere;

using essai::TModuleFrancais;

using essai::TJournalEssai;

// A product base at rank 0, current, with its year, its trimester and
// semester ends and its six built-in periods (rows 1 to 6); two classes and
// a student in 6A until the first trimester's end, then in 6B.
class InfosImpression : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    essai::PreparerAnnee(*Base);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    ClasseA = Classe(u"6A");
    ClasseB = Classe(u"6B");
    Eleve = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) {
      e.Nom = u" MARTIN";
      e.Prenom = u"Paul ";
      e.InfoNaissance.Date = D(1999, 5, 12);
    });
    Appartenance(ClasseA, Eleve, kPremiere, kFinT1);
    Appartenance(ClasseB, Eleve, kFinT1 + 1, kDerniere);
  }
  void TearDown() override {
    model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::ReinitialiserContexteProcessus();
    business::assessment::InstallerBaseVlq({});
  }
  Cardinal Classe(const String& ANom) {
    return Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) { c.Nom = decltype(c.Nom)(ANom); });
  }
  void Appartenance(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    Ligne(Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }

  // The first trimester's calculation period ends the day before the end
  // date the year holds for it.
  static TDateTime FinT1() { return kFinT1 - 1; }

  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
  Cardinal ClasseA = 0, ClasseB = 0, Eleve = 0;
};

TEST_F(InfosImpression, AStudentOfTheFirstTrimesterGetsItsDatesAndHisClassOverThem) {
  const auto calcul = business::people::PeriodeCalculDePeriodeNotation(1);
  ASSERT_EQ(calcul.DateDebutNotation, kPremiere);
  ASSERT_EQ(calcul.DateFinNotation, FinT1());
  TypeInfosImpression infos;
  infos.FDestinataire.Genre = TypeGenreDestinataire::GD_Responsable;
  infos.FDestinataire.Nom = u"X";
  InitialiserInfosImpression(infos, Eleve, 0, TypeChoixNotation::ParPeriode, 1, 0, 0);
  EXPECT_EQ(infos.FNumeroEleve, Eleve);
  EXPECT_EQ(infos.FNumeroPeriode, 1u);
  EXPECT_EQ(infos.FChoixNotation, TypeChoixNotation::ParPeriode);
  EXPECT_EQ(infos.FDateDebut, kPremiere);
  EXPECT_EQ(infos.FDateFin, FinT1());
  EXPECT_EQ(infos.FNumeroClasse, ClasseA);
  EXPECT_EQ(infos.FDestinataire.Genre, TypeGenreDestinataire::GD_Aucun);
  EXPECT_EQ(infos.FDestinataire.Nom.VersChaine(), u"");
}

TEST_F(InfosImpression, GivenDatesOrClassAreKeptAndOtherChoicesTakeNoPeriodDates) {
  const struct {
    TypeChoixNotation Choix;
    Cardinal Classe;
    TDateTime Debut, Fin;
    TDateTime DebutAttendu, FinAttendue;
    Cardinal ClasseAttendue;
  } cas[] = {
      {TypeChoixNotation::NotationParDefaut, 0, 0, 0, kPremiere, FinT1(), ClasseA},
      {TypeChoixNotation::ParPeriode, 0, D(2011, 1, 3), D(2011, 2, 28), D(2011, 1, 3), D(2011, 2, 28), ClasseB},
      {TypeChoixNotation::EntreDates, 0, 0, 0, 0, 0, 0},
      {TypeChoixNotation::ParPeriode, ClasseB, 0, 0, kPremiere, FinT1(), ClasseB},
  };
  for (const auto& c : cas) {
    TypeInfosImpression infos;
    InitialiserInfosImpression(infos, Eleve, c.Classe, c.Choix, 1, c.Debut, c.Fin);
    EXPECT_EQ(infos.FDateDebut, c.DebutAttendu);
    EXPECT_EQ(infos.FDateFin, c.FinAttendue);
    EXPECT_EQ(infos.FNumeroClasse, c.ClasseAttendue) << static_cast<int>(c.Choix);
  }
}

TEST_F(InfosImpression, AStudentOrPeriodNoLongerInTheBaseIsJournalledAndLeavesNoClassAndNoDates) {
  TJournalEssai journal;
  TypeInfosImpression infos;
  InitialiserInfosImpression(infos, 999, 0, TypeChoixNotation::ParPeriode, 77, 0, 0);
  EXPECT_EQ(journal.Details, (std::vector<String>{u"P\u00E9riode 77 absent de la base", u"El\u00E8ve 999 absent de la base"}));
  EXPECT_EQ(infos.FNumeroEleve, 999u);
  EXPECT_EQ(infos.FNumeroClasse, 0u);
  EXPECT_EQ(infos.FDateDebut, 0);
  EXPECT_EQ(infos.FDateFin, 0);
  EXPECT_EQ(LibellePeriodeInfosImpression(infos), u"");
  EXPECT_EQ(NomDocumentInfosImpression(infos, false, true, u" - "), u"");
}

TEST_F(InfosImpression, ThePeriodLabelFollowsTheNotationChoice) {
  TModuleFrancais francais;
  if (!francais.Charge) GTEST_SKIP() << "QUORVEL_SOURCE is not set";
  ASSERT_EQ(core::Traduire(u"VlqConstAu"), u"au");
  const struct {
    TypeChoixNotation Choix;
    Cardinal Periode;
    const char16_t* Texte;
  } cas[] = {
      {TypeChoixNotation::TousLesDevoirs, 0, u"Tous les devoirs"},
      {TypeChoixNotation::AnneeComplete, 0, u"Ann\u00E9e compl\u00E8te"},
      {TypeChoixNotation::EntreDates, 0, u"03/01/2011 au 28/02/2011"},
      {TypeChoixNotation::ParPeriode, 77, u""},
      {TypeChoixNotation::NotationParDefaut, 0, u""},
      {static_cast<TypeChoixNotation>(9), 1, u""},
  };
  for (const auto& c : cas) {
    TypeInfosImpression infos;
    infos.FChoixNotation = c.Choix;
    infos.FNumeroPeriode = c.Periode;
    infos.FDateDebut = D(2011, 1, 3);
    infos.FDateFin = D(2011, 2, 28);
    EXPECT_EQ(LibellePeriodeInfosImpression(infos), c.Texte) << static_cast<int>(c.Choix);
  }
  TypeInfosImpression periode;
  periode.FChoixNotation = TypeChoixNotation::ParPeriode;
  periode.FNumeroPeriode = 1;
  EXPECT_EQ(LibellePeriodeInfosImpression(periode), business::people::TPeriodeNotation::StrLibelle(1));
  EXPECT_FALSE(LibellePeriodeInfosImpression(periode).empty());
}

TEST_F(InfosImpression, TheDocumentNameIsTheStudentsKeyThenTheRecipientAndThePeriod) {
  TModuleFrancais francais;
  TypeInfosImpression infos;
  InitialiserInfosImpression(infos, Eleve, 0, TypeChoixNotation::EntreDates, 0, D(2011, 1, 3), D(2011, 2, 28));
  const String cle = u"MARTIN Paul 12/05/1999";
  EXPECT_EQ(TCleUnique::StrEleve(Eleve, u" "), cle);
  EXPECT_EQ(NomDocumentInfosImpression(infos, false, false, u" - "), cle);
  // An empty recipient still gives the separator and a blank.
  EXPECT_EQ(NomDocumentInfosImpression(infos, true, false, u" - "), cle + u" -  ");
  infos.FDestinataire.Nom = u"DURAND";
  infos.FDestinataire.Prenom = u"Anne";
  EXPECT_EQ(NomDocumentInfosImpression(infos, true, false, u" - "), cle + u" - DURAND Anne");
  infos.FDestinataire.Genre = TypeGenreDestinataire::GD_Etablissement;
  EXPECT_EQ(NomDocumentInfosImpression(infos, true, false, u" - "), cle + u" - \u00C9tablissement");
  EXPECT_EQ(NomDocumentInfosImpression(infos, true, true, u" - "),
            cle + u" - \u00C9tablissement - " + LibellePeriodeInfosImpression(infos));
  // A class: its name, and no recipient.
  TypeInfosImpression classe;
  InitialiserInfosImpression(classe, 0, ClasseB, TypeChoixNotation::TousLesDevoirs, 0, 0, 0);
  EXPECT_EQ(NomDocumentInfosImpression(classe, true, false, u" - "), u"6B");
}

TEST_F(InfosImpression, AStudentWithoutBirthDateIsKeyedByHisTrimmedNameAlone) {
  const Cardinal sansDate = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) {
    e.Nom = u" DUPONT";
    e.Prenom = u"Léa  ";
  });
  EXPECT_EQ(TCleUnique::StrEleve(sansDate, u" / "), u"DUPONT L\u00E9a");
}

TEST_F(InfosImpression, ATeachersKeyIsHisNameAndFirstNameWithoutCivility) {
  const Cardinal civilite = Ligne(Base->XiCivilite(), [](model::shared::TypeCivilite& c) { c.Nom = u"M."; });
  const Cardinal prof = Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
    p.Nom = u" BERNARD";
    p.Prenom = u"Luc ";
    p.NumeroCivilite = civilite;
  });
  EXPECT_EQ(TCleUnique::StrProfesseur(prof, u" / "), u"BERNARD Luc");
  EXPECT_EQ(TCleUnique::StrProfesseur(999, u" / "), u"");
}

TEST_F(InfosImpression, TheReportsHeaderNamesTheBasesMainEstablishment) {
  const Cardinal etablissement =
      Ligne(Base->XiEtablissement(), [](model::shared::TypeEtablissement& e) { e.Nom = u"Coll\u00E8ge Jean Moulin"; });
  Ligne(Base->XiEtablissementBase(), [&](model::shared::TypeEtablissementBase& e) {
    e.NumeroEtablissement = etablissement;
  });
  TRapportJq rapport;
  EXPECT_EQ(rapport.Options().FEnteteGauche, u"Coll\u00E8ge Jean Moulin");
}

TEST(ListeInfosImpression, RecordsAreCopiedInAndOutAndAWrongPositionRaises) {
  TSourceImprimableEleveClasse source;
  TListeInfosImpression& liste = source.ListeInfosEleveClasse();
  EXPECT_EQ(liste.Count(), 0);
  TypeInfosImpression infos;
  infos.FNumeroEleve = 4;
  liste.Ajouter(infos);
  infos.FNumeroEleve = 5;
  liste.Ajouter(infos);
  EXPECT_EQ(liste.GetItem(0).FNumeroEleve, 4u);
  EXPECT_EQ(liste.GetItem(-1).FNumeroEleve, 5u);
  EXPECT_THROW(liste.GetItem(2), core::ERangeError);
  const TListeInfosImpression copie = liste;
  liste.Vider();
  EXPECT_EQ(copie.Count(), 2);
  EXPECT_EQ(liste.Count(), 0);
  TOptionsMultiImprimableBulletin options;
  EXPECT_FALSE(options.FOrigineBulletin);
  EXPECT_FALSE(options.FUnDocParPeriode);
  EXPECT_EQ(options.FOrientation, 0);
}

}  // namespace print::graphs::infos_impression_test
