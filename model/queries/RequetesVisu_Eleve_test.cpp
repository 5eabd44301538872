#include "model/queries/RequetesVisu_Eleve.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/queries/EssaiVisu_test.h"
#include "model/queries/RequetesVisu_CahierDeTexte.h"
#include "model/queries/RequetesVisu_Classe.h"
#include "model/queries/RequetesVisu_Devoir.h"
#include "model/queries/RequetesVisu_ServiceNotation.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/Horloge.h"

namespace model::queries::requetes_visu_eleve_test {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
using as::TypeEtatAttestation;
using essai::Ligne;
using M = TypeModeNomEtPrenom;

as::TypeEleve Eleve(const String& ANom, const String& APrenom, const String& APrenom2 = u"",
                    const String& APrenom3 = u"") {
  as::TypeEleve e;
  e.Nom = ANom;
  e.Prenom = APrenom;
  e.Prenom2 = APrenom2;
  e.Prenom3 = APrenom3;
  return e;
}

String Nom(const as::TypeEleve& AEleve, M AMode) { return TRequetesVisuEleve::StrNomEtPrenomSelonMode(AEleve, AMode); }

TEST(StudentDisplay, FirstGivenNameKeepsTypedCapitalsAtItsStartAndAfterHyphens) {
  const struct {
    const char16_t* Prenom;
    const char16_t* Premier;
  } cas[] = {
      {u"JEAN-PIERRE MARIE", u"Jean-Pierre"},
      {u"LI NA", u"Li na"},            // a blank before the fourth character stays
      {u"ÉLODIE ANNE", u"Élodie"},
      {u"marie-ÈVE", u"marie-Ève"},
      {u"ANNE", u"Anne"},
      {u"", u""},
  };
  for (const auto& c : cas) EXPECT_EQ(TRequetesVisuEleve::StrPremierPrenom(Eleve(u"X", c.Prenom)), c.Premier);
}

TEST(StudentDisplay, LayoutsKeepTheTextsAsStored) {
  const as::TypeEleve e = Eleve(u"MARTIN", u"JEAN-PIERRE MARIE", u"PAUL ANDRE", u"LUC");
  const struct {
    M Mode;
    const char16_t* Texte;
  } cas[] = {
      {M::MNP_Nom, u"MARTIN"},
      {M::MNP_Prenom, u"JEAN-PIERRE MARIE"},
      {M::MNP_Nom_Prenom, u"MARTIN Jean-Pierre"},
      {M::MNP_Nom_IPrenom, u"MARTIN J."},
      {M::MNP_INom_IPrenom, u"MJ"},
      {M::MNP_IPrenom_Nom, u"J. MARTIN"},
      {M::MNP_Prenom_Nom, u"Jean-Pierre MARTIN"},
      {M::MNP_1er_Prenom, u"JEAN-PIERRE"},
      {M::MNP_2eme_Prenom, u"ANDRE"},
      {M::MNP_3eme_Prenom, u"LUC"},
      {M::MNP_Prenoms, u"JEAN-PIERRE MARIE PAUL ANDRE LUC"},
      {M::MNP_Nom_Prenoms, u"MARTIN JEAN-PIERRE MARIE PAUL ANDRE LUC"},
  };
  for (const auto& c : cas) EXPECT_EQ(Nom(e, c.Mode), c.Texte) << static_cast<int>(c.Mode);
  for (M civ : {M::MNP_Civ_Nom, M::MNP_Civ_Nom_Prenom, M::MNP_Civ_Nom_IPrenom, M::MNP_Civ_IPrenom_Nom,
                M::MNP_Civ_Prenom_Nom, M::MNP_Civ_Nom_Prenoms, static_cast<M>(18)})
    EXPECT_EQ(Nom(e, civ), u"") << static_cast<int>(civ);

  const as::TypeEleve sansPrenom = Eleve(u"MARTIN ", u"", u"PAUL");
  for (M m : {M::MNP_Nom_Prenom, M::MNP_Nom_IPrenom, M::MNP_IPrenom_Nom, M::MNP_Prenom_Nom})
    EXPECT_EQ(Nom(sansPrenom, m), u"MARTIN ") << static_cast<int>(m);  // not trimmed
  EXPECT_EQ(Nom(sansPrenom, M::MNP_INom_IPrenom), u"M.");
  EXPECT_EQ(Nom(sansPrenom, M::MNP_Prenoms), u" PAUL");
  EXPECT_EQ(Nom(Eleve(u"X", u"  ANNE MARIE "), M::MNP_1er_Prenom), u"ANNE");
}

class StudentRows : public essai::TBaseVisu {};

TEST_F(StudentRows, CertificatesOriginAndRecipientInterface) {
  const Cardinal origine = Ligne(Base->XiProvenance(), [](sh::TypeProvenance& p) { p.LibelleLong = u"Collège Voltaire"; });
  // The students' index is unique on name and first name.
  const auto eleve = [&](TypeEtatAttestation A1, TypeEtatAttestation A2, const String& APrenom) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = u"DURAND";
      e.Prenom = APrenom;
      e.ASSR1 = A1;
      e.ASSR2 = A2;
      e.NumeroProvenance = origine;
    });
  };
  using E = TypeEtatAttestation;
  const Cardinal seul2 = eleve(E::ATT_NonDelivree, E::ATT_Delivree, u"ANNE");
  const Cardinal deux = eleve(E::ATT_Delivree, E::ATT_Delivree, u"MARC");
  const Cardinal seul1 = eleve(E::ATT_Delivree, E::ATT_NonRempli, u"LEA");
  const Cardinal aucune = eleve(E::ATT_NonRempli, E::ATT_NonDelivree, u"PAUL");
  TRequetesVisuEleve& v = *Base->RequetesVisuEleve();
  EXPECT_EQ(v.StrListeASSR(seul2), u"ASSR 2");
  EXPECT_EQ(v.StrListeASSR(deux), u"ASSR 1 et 2");
  EXPECT_EQ(v.StrListeASSR(seul1), u"ASSR 1");
  EXPECT_EQ(v.StrListeASSR(aucune), u"Aucune");
  EXPECT_EQ(v.StrListeASSR(aucune + 100), u"Aucune");
  EXPECT_EQ(v.StrASSR1(seul1), u"Délivrée");
  EXPECT_EQ(v.StrASSR1(seul2), u"Non délivrée");
  EXPECT_EQ(v.StrASSR1(aucune), u"Non renseigné");
  EXPECT_EQ(v.StrASSR1(aucune + 100), u"");
  EXPECT_EQ(v.StrPSC1(seul1), u"Non renseigné");
  EXPECT_EQ(v.StrProvenance(seul1), u"Collège Voltaire");
  EXPECT_EQ(v.StrProvenance(aucune + 100), u"");

  core::TRef<IRequetesVisuIndividuMessage> i = core::Interroger<IRequetesVisuIndividuMessage>(&v);
  ASSERT_TRUE(i);
  EXPECT_EQ(i->StrNomEtPrenom(seul1, M::MNP_Nom_Prenom), u"DURAND Lea");
  EXPECT_EQ(i->StrNomEtPrenom(seul1, M::MNP_Civ_Nom), u"");
  EXPECT_EQ(i->StrCivilite(seul1), u"");
  EXPECT_EQ(i->StrNomEtPrenom(aucune + 100, M::MNP_Nom), u"");
}

TEST_F(StudentRows, ServiceClassAndAssignmentTexts) {
  const Cardinal maths = Ligne(Base->XiMatiere(), [](sh::TypeMatiere& m) {
    m.Code = u"MATHS";
    m.Libelle = u" Mathématiques ";
  });
  const Cardinal algebre = Ligne(Base->XiSousMatiere(), [&](as::TypeSousMatiere& s) {
    s.NumeroMatiereMere = maths;
    s.Libelle = u"Algèbre ";
  });
  const auto service = [&](as::TypeGenreService AGenre, Cardinal AMatiere) {
    return Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.GenreService = AGenre;
      s.NumeroMatiere = AMatiere;
    });
  };
  const Cardinal sMaths = service(as::TypeGenreService::GS_Matiere, maths);
  const Cardinal sAlgebre = service(as::TypeGenreService::GS_SousMatiere, algebre);
  TRequetesVisuServiceNotation& v = *Base->RequetesVisuServiceNotation();
  EXPECT_EQ(v.StrMatiere(sMaths), u"Mathématiques");
  EXPECT_EQ(v.StrMatiere(sAlgebre), u"Algèbre");
  EXPECT_EQ(v.StrMatiere(0), u"");
  EXPECT_EQ(v.StrInfosMatiereEtProfesseur(sMaths, u" - ", M::MNP_Nom), u"Mathématiques -");
  EXPECT_EQ(v.StrInfosMatiereEtProfesseur(sMaths, u" | x ", M::MNP_Nom), u"Mathématiques | x");

  const Cardinal classe = Ligne(Base->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3A"; });
  EXPECT_EQ(Base->RequetesVisuClasse()->StrNom(classe), u"3A");
  EXPECT_EQ(Base->RequetesVisuClasse()->StrNom(classe + 100), u"");
  const Cardinal devoir = Ligne(Base->XiDevoir(), [&](as::TypeDevoir& d) {
    d.Commentaire = u"  Contrôle 1 ";
    d.NumeroService = sMaths;
  });
  EXPECT_EQ(Base->RequetesVisuDevoir()->Commentaire(devoir), u"Contrôle 1");
  EXPECT_EQ(Base->RequetesVisuDevoir()->Commentaire(devoir + 100), u"");
}

// Monday to Friday open, 10 places a day; week 1 starts Monday 6 September 2010.
TEST_F(StudentRows, LessonDateOfADiaryEntry) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2010, 3, 15)));
  model::params::TParametresGrille grille;
  model::params::TParametresAnnee annee(&grille);
  grille.Initialiser();
  grille.InitialiserJoursOuvres({true, true, true, true, true, false, false});
  grille.InitialiserSequencesParJour(5);
  annee.SetDossierVacances(std::filesystem::temp_directory_path() / "visu_cdt_sans_vacances");
  annee.Initialiser();
  const TJoursFeries* sansFeries = nullptr;
  TRequetesPlaces places(&annee, &grille, sansFeries);
  TRequetesVisuCahierDeTexte v(Base->XiCahierDeTexte(), Base->XiCategorieCahierDeTexte(), Base->XiCours(),
                               Base->XiPersonnel(), &places, Base->RequetesVisuPersonnel());
  ASSERT_EQ(grille.PlacesParJour(), 10u);

  const Cardinal mardi = Ligne(Base->XiCours(), [](as::TypeCours& c) { c.Place = 10; });  // Tuesday's first place
  const auto entree = [&](std::initializer_list<core::Integer> ASemaines, Cardinal APersonnel = 0) {
    return Ligne(Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& e) {
      e.NumeroCours = mardi;
      e.NumeroPersonnel = APersonnel;
      for (core::Integer s : ASemaines) e.Domaine.Inclure(s);
    });
  };
  const Cardinal civ = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u"M."; });
  const Cardinal cpe = Ligne(Base->XiPersonnel(), [&](sh::TypePersonnel& p) {
    p.Nom = u"ROUX";
    p.Prenom = u"Jean";
    p.NumeroCivilite = civ;
  });
  const Cardinal semaine3 = entree({5, 3}, cpe);
  EXPECT_EQ(v.DateCours(semaine3), platform::EncoderDate(2010, 9, 21));
  EXPECT_EQ(v.DateCours(semaine3 + 100), 0);
  // No week: no date rather than one far past the year.
  EXPECT_EQ(v.DateCours(entree({})), 0);
  const Cardinal sansCours = Ligne(Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& e) {
    e.NumeroCours = mardi + 100;
    e.Domaine.Inclure(3);
  });
  EXPECT_EQ(v.DateCours(sansCours), 0);
  EXPECT_EQ(v.StrVisaNomPersonnel(semaine3), u"M. ROUX");
  EXPECT_EQ(v.StrVisaNomPersonnel(semaine3 + 100), u"");
  platform::InstallerHorloge(nullptr);
}

}  // namespace
}  // namespace model::queries::requetes_visu_eleve_test
