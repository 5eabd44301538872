// The timetabling product's older layouts of the staff lists read from
// byte-exact fixtures, their selection, and the origin an old label names.
#include <gtest/gtest.h>

#include <typeindex>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_FonctionProf.h"
#include "formats/shared/NetTableQdr_Grade.h"
#include "formats/shared/NetTableQdr_ModaliteAffectation.h"
#include "formats/shared/NetTableQdr_ModaliteService.h"
#include "formats/shared/NetTableQdr_Statut.h"
#include "model/params/ParametresSelonPays.h"
#include "platform/Texte.h"

namespace formats::shared::liste_personnel_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using TListes = essai::TAvecSections<essai::TPersonnesEssai>;

class OldStaffListLayouts : public ::testing::Test {
 protected:
  void TearDown() override { model::params::TContexteInstallation::Courant().Reinitialiser(); }
};

TEST_F(OldStaffListLayouts, EachListSelectsItsLayoutOnFourNumbers) {
  struct Cas {
    const char16_t* table;
    TypeVersion version;
    std::type_index classe;
  };
  const Cas cas[] = {
      {u"GRADE", TypeVersion(14, 0, 98, 0), typeid(TNetGradeZKTAvant1500)},
      {u"GRADE", TypeVersion(14, 0, 99, 0), typeid(TNetGradeZKTAvant1600)},
      {u"GRADE", TypeVersion(16, 0, 0, 0), typeid(TNetGrade)},
      {u"FONCTIONPROF", TypeVersion(14, 0, 98, 9), typeid(TNetFonctionProfZKTAvant1500)},
      {u"FONCTIONPROF", TypeVersion(15, 9, 9, 9), typeid(TNetFonctionProfZKTAvant1600)},
      {u"FONCTIONPROF", TypeVersion(16, 0, 0, 0), typeid(TNetFonctionProf)},
      {u"MODALITEAFFECTATION", TypeVersion(14), typeid(TNetModaliteAffectationZKTAvant1500)},
      {u"MODALITEAFFECTATION", TypeVersion(15), typeid(TNetModaliteAffectationZKTAvant1600)},
      {u"MODALITESERVICE", TypeVersion(14, 0, 98, 0), typeid(TNetModaliteServiceZKTAvant1500)},
      {u"MODALITESERVICE", TypeVersion(14, 0, 99, 0), typeid(TNetModaliteServiceZKTAvant1600)},
      {u"STATUT", TypeVersion(14, 0, 98, 0), typeid(TNetStatutZKTAvant1500)},
      {u"STATUT", TypeVersion(14, 0, 99, 0), typeid(TNetStatutZKTAvant1600)},
      {u"STATUT", TypeVersion(16, 0, 0, 0), typeid(TNetStatut)},
  };
  for (const Cas& c : cas) {
    TListes e(P::Tzq_ZKT, c.version);
    auto* t = e.Table(c.table);
    ASSERT_NE(t, nullptr) << platform::U8(c.table);
    EXPECT_EQ(std::type_index(typeid(*t)), c.classe) << platform::U8(c.table) << " " << platform::U8(c.version.VersChaine());
  }
  // This product's bases of any age hold the current layouts.
  TListes vlq(P::Tzq_VELMARE, TypeVersion(9, 5));
  EXPECT_NE(dynamic_cast<TNetGrade*>(vlq.Table(u"GRADE")), nullptr);
  EXPECT_NE(dynamic_cast<TNetStatut*>(vlq.Table(u"STATUT")), nullptr);
}

TEST_F(OldStaffListLayouts, OldLabelsNameTheirOriginCaseIgnoredAccentsCounted) {
  struct Cas {
    model::params::TypePays pays;
    const char16_t* libelle;
    int grade, service, affectation, statut, fonction;
  };
  const Cas cas[] = {
      {0, u"agrege", 2, 0, 0, 0, 0},
      {0, u"agrégé", 0, 0, 0, 0, 0},
      {0, u"Pegc", 1, 0, 0, 0, 0},
      {0, u"AE ", 0, 0, 0, 0, 0},
      {0, u"TMPS PLEIN", 0, 1, 0, 0, 0},
      {1, u"TMPS PLEIN", 0, 0, 0, 0, 0},
      {1, u"tempo pieno", 0, 1, 0, 0, 0},
      {0, u"mi-tmps", 0, 3, 0, 0, 0},
      {1, u"Tmps Part", 0, 2, 0, 0, 0},
      {0, u"poste def", 0, 0, 1, 0, 0},
      {1, u"POSTE DEF", 0, 0, 0, 0, 0},
      {1, u"post. def.", 0, 0, 1, 0, 0},
      {1, u"Remplaceme", 0, 0, 2, 0, 0},
      {0, u"définitif", 0, 0, 0, 2, 0},
      {0, u"Definitif", 0, 0, 0, 0, 0},
      {0, u"PROVISOIRE", 0, 0, 0, 1, 0},
      {1, u"Définitif", 0, 0, 0, 0, 0},
      {1, u"titolare", 0, 0, 0, 2, 0},
      {1, u"Provvisorio", 0, 0, 0, 1, 0},
      {6, u"Definitive", 0, 0, 0, 2, 0},
      {6, u"temporary", 0, 0, 0, 1, 0},
      {6, u"Provisoire", 0, 0, 0, 0, 0},
      {0, u"enseignt", 0, 0, 0, 0, 1},
      {0, u"Surveill.", 0, 0, 0, 0, 3},
      {0, u"assist etr", 0, 0, 0, 0, 6},
      {0, u"Document", 0, 0, 0, 0, 5},
      {0, u"", 0, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    model::params::TContexteInstallation::Courant().SetPaysDeLInstallation(c.pays);
    const String l = c.libelle;
    EXPECT_EQ((std::vector<int>{int(OrigineCreationGradeDuLibelle(l)), int(OrigineCreationModaliteServiceDuLibelle(l)),
                                int(OrigineCreationModaliteAffectationDuLibelle(l)),
                                int(OrigineCreationStatutDuLibelle(l)), int(OrigineCreationFonctionProfDuLibelle(l))}),
              (std::vector<int>{c.grade, c.service, c.affectation, c.statut, c.fonction}))
        << int(c.pays) << " '" << platform::U8(l) << "'";
  }
}

// One fixture per layout of the label-only lists: the label lands, an ANSI
// one cut to 25 characters, and the origin follows it.
TEST_F(OldStaffListLayouts, OldLabelOnlyRowsOfBothLayoutsReadTheirLabelAndItsOrigin) {
  const String long27 = u"Professeur agrégé hors cla";
  const String long27b = long27 + u"s";
  ASSERT_EQ(long27b.size(), 27u);
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, const String&);
  };
  const Cas cas[] = {
      {TypeVersion(14, 0, 98, 0),
       [](Cardinal i, const String& l) { return TEnregistrementAncien(32).Cardinal32(0, i).Ansi(4, 28, l); }},
      {TypeVersion(15, 9),
       [](Cardinal i, const String& l) { return TEnregistrementAncien(56).Cardinal32(0, i).ChaineCourte(4, 25, l.substr(0, 25)); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TListes e(P::Tzq_ZKT, c.version);
    const auto lire = [&](const char16_t* ATable, const char16_t* ALibelle) {
      auto s = e.Section(ATable);
      s.Ajouter(c.ligne(7, ALibelle)).Ajouter(c.ligne(9, long27b));
      e.Table(ATable)->FGestionnaireArticlesInitiaux = {};  // the rows as read
      EXPECT_EQ(e.Lire(ATable, s.Octets(9)), u"") << platform::U8(ATable);
    };
    lire(u"GRADE", u"Agrege");
    lire(u"FONCTIONPROF", u"EDUCATION");
    lire(u"MODALITEAFFECTATION", u"remplaceme");
    lire(u"MODALITESERVICE", u"TMPS PART");
    ASSERT_NE(e.Ligne(e.Base.Grades, 7), nullptr);
    EXPECT_EQ(e.Ligne(e.Base.Grades, 7)->Libelle.VersChaine(), u"Agrege");
    EXPECT_EQ(e.Ligne(e.Base.Grades, 7)->OrigineCreation, ms::TypeOrigineCreationGrade::OCG_Pre_AGREGE);
    EXPECT_EQ(e.Ligne(e.Base.Grades, 9)->Libelle.VersChaine(), long27b.substr(0, 25));
    EXPECT_EQ(e.Ligne(e.Base.Grades, 9)->OrigineCreation, ms::TypeOrigineCreationGrade::OCG_Utilisateur);
    EXPECT_EQ(e.Ligne(e.Base.FonctionsProf, 7)->OrigineCreation, ms::TypeOrigineCreationFonctionProf::OCFP_Pre_Education);
    EXPECT_EQ(e.Ligne(e.Base.FonctionsProf, 9)->Libelle.VersChaine(), long27b.substr(0, 25));
    EXPECT_EQ(e.Ligne(e.Base.ModalitesAffectation, 7)->OrigineCreation,
              ms::TypeOrigineCreationModaliteAffectation::OCMA_Pre_Remplacement);
    EXPECT_EQ(e.Ligne(e.Base.ModalitesService, 7)->Libelle.VersChaine(), u"TMPS PART");
    EXPECT_EQ(e.Ligne(e.Base.ModalitesService, 7)->OrigineCreation, ms::TypeOrigineCreationModaliteService::OCMS_Pre_TempsPartage);
  }
}

TEST_F(OldStaffListLayouts, OldStatusesOfBothLayoutsKeepTheirStatusAndDropDefaut) {
  using S = ms::TypeStatutProfesseur;
  using O = ms::TypeOrigineCreationStatutProfesseur;
  const String libelle50 = String(u"Titulaire sur zone de remplacement académique ") + u"1234";
  ASSERT_EQ(libelle50.size(), 50u);
  {
    TListes e(P::Tzq_ZKT, TypeVersion(14, 0, 98, 0));
    auto s = e.Section(u"STATUT");
    // Libelle at 4 (51), Statut at 55, Defaut at 56; 57 to 59 filler.
    s.Ajouter(TEnregistrementAncien(60).Cardinal32(0, 3).Ansi(4, 51, u"Provisoire").Octet(55, 1).Octet(56, 1))
        .Ajouter(TEnregistrementAncien(60).Cardinal32(0, 4).Ansi(4, 51, libelle50, 51).Octet(55, 2).Octet(56, 0));
    e.Table(u"STATUT")->FGestionnaireArticlesInitiaux = {};
    ASSERT_EQ(e.Lire(u"STATUT", s.Octets(4)), u"");
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 3)->Libelle.VersChaine(), u"Provisoire");
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 3)->Statut, S::STP_Provisoire);
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 3)->OrigineCreation, O::OCST_Pre_Provisoire);
    // A length byte of 51 keeps the 50 stored characters, not the status byte.
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 4)->Libelle.VersChaine(), libelle50);
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 4)->Statut, S::STP_Aucun);
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 4)->OrigineCreation, O::OCST_Utilisateur);
  }
  {
    TListes e(P::Tzq_ZKT, TypeVersion(15));
    auto s = e.Section(u"STATUT");
    s.Ajouter(TEnregistrementAncien(108).Cardinal32(0, 5).ChaineCourte(4, 50, libelle50).Octet(106, 1).Octet(107, 1))
        .Ajouter(TEnregistrementAncien(108).Cardinal32(0, 6).ChaineCourte(4, 50, u"DÉFINITIF").Octet(106, 0).Octet(107, 0));
    e.Table(u"STATUT")->FGestionnaireArticlesInitiaux = {};
    ASSERT_EQ(e.Lire(u"STATUT", s.Octets(6)), u"");
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 5)->Libelle.VersChaine(), libelle50);
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 5)->Statut, S::STP_Provisoire);
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 6)->Statut, S::STP_Definitif);
    EXPECT_EQ(e.Ligne(e.Base.Statuts, 6)->OrigineCreation, O::OCST_Pre_Definitif);
  }
}

TEST_F(OldStaffListLayouts, ADamagedLabelLengthRefusesTheRowAndKeepsTheOthers) {
  TListes e(P::Tzq_ZKT, TypeVersion(14));
  auto s = e.Section(u"GRADE");
  s.Ajouter(TEnregistrementAncien(32).Cardinal32(0, 1).Ansi(4, 28, u"PEGC"))
      .Ajouter(TEnregistrementAncien(32).Cardinal32(0, 2).Ansi(4, 28, u"AE", 200));
  e.Table(u"GRADE")->FGestionnaireArticlesInitiaux = {};
  const String erreur = e.Lire(u"GRADE", s.Octets(2));
  EXPECT_TRUE(essai::TPersonnesEssai::Contient(erreur, u"200")) << platform::U8(erreur);
  ASSERT_NE(e.Ligne(e.Base.Grades, 1), nullptr);
  EXPECT_EQ(e.Ligne(e.Base.Grades, 1)->OrigineCreation, ms::TypeOrigineCreationGrade::OCG_Pre_PEGC);
  EXPECT_EQ(e.Ligne(e.Base.Grades, 2), nullptr);
}

}  // namespace
}  // namespace formats::shared::liste_personnel_anciens_test
