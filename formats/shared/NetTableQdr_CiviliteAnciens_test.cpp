// The older layouts of the civility, profession, situation, relation and
// kinship lists read from byte-exact fixtures.
#include <gtest/gtest.h>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Civilite.h"
#include "platform/Texte.h"

namespace formats::shared::civilite_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
using essai::TPersonnesEssai;
namespace ms = model::shared;
using O = ms::TypeOrigineCreationCivilite;
using P = TypeProduitQuorvel;

using TListes = essai::TAvecSections<TPersonnesEssai>;

TEST(OldPersonListLayouts, RawSizesFollowTheirTables) {
  EXPECT_EQ((std::vector<Integer>{
                TailleBrute<TypeNetCiviliteVLQAvant11_0_0>(), TailleBrute<TypeNetCiviliteVLQAvant12_0_0>(),
                TailleBrute<TypeNetCiviliteZKTAvant1500>(), TailleBrute<TypeNetCiviliteZKTAvant1600>(),
                TailleBrute<TypeNetProfessionVLQAvant11_0_0>(), TailleBrute<TypeNetProfessionZKTAvant1500>(),
                TailleBrute<TypeNetProfessionZKTAvant1600>(), TailleBrute<TypeNetSituationZKTAvant1500>(),
                TailleBrute<TypeNetSituationZKTAvant1600>(), TailleBrute<TypeNetSituationVLQAvant10_0_0>(),
                TailleBrute<TypeNetSituationVLQAvant11_0_0>(), TailleBrute<TypeNetSituationVLQAvant12_0_0>(),
                TailleBrute<TypeNetRelationProfessionSituationVLQAvant11_0_0>(),
                TailleBrute<TypeNetRelationProfessionSituationZKTAvant1500>(),
                TailleBrute<TypeNetLienParenteZKTAvant1500>(), TailleBrute<TypeNetLienParenteVLQAvant11_0_0>()}),
            (std::vector<Integer>{28, 46, 12, 16, 60, 60, 114, 60, 114, 52, 60, 112, 12, 12, 60, 60}));
}

TEST(OldPersonListLayouts, OldCivilitiesTakeTheOriginTheirNameGivesForTheirProduct) {
  struct Cas {
    P produit;
    TypeVersion version;
    TEnregistrementAncien (*civilite)(Cardinal, const char16_t*);
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 5),
       [](Cardinal i, const char16_t* n) { return TEnregistrementAncien(28).Cardinal32(0, i).Ansi(4, 24, n); }},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0),
       [](Cardinal i, const char16_t* n) { return TEnregistrementAncien(46).Cardinal32(0, i).ChaineCourte(4, 20, n); }},
      {P::Tzq_ZKT, TypeVersion(14),
       [](Cardinal i, const char16_t* n) { return TEnregistrementAncien(12).Cardinal32(0, i).Ansi(4, 8, n); }},
      {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0),
       [](Cardinal i, const char16_t* n) { return TEnregistrementAncien(16).Cardinal32(0, i).ChaineCourte(4, 5, n); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TListes e(c.produit, c.version);
    const bool vlq = c.produit == P::Tzq_VELMARE;
    // The couple's form is this product's "M. et Mme", the timetabling one's "M,Mme".
    const char16_t* couple = vlq ? u"M. et Mme" : u"M,Mme";
    const char16_t* autreCouple = vlq ? u"M,Mme" : u"M&Mme";
    auto s = e.Section(u"CIVILITE");
    s.Ajouter(c.civilite(1, u"Mme")).Ajouter(c.civilite(2, couple)).Ajouter(c.civilite(3, autreCouple));
    s.Ajouter(c.civilite(4, u"Dr"));
    e.Table(u"CIVILITE")->FGestionnaireArticlesInitiaux = {};  // the rows as read
    ASSERT_EQ(e.Lire(u"CIVILITE", s.Octets(4)), u"");
    const auto* mme = e.Ligne(e.Base.Civilites, 1);
    ASSERT_NE(mme, nullptr);
    EXPECT_EQ(mme->Nom, u"Mme");
    EXPECT_EQ(mme->OrigineCreation, O::OCC_Pre_Madame);
    EXPECT_EQ(e.Ligne(e.Base.Civilites, 2)->Nom, couple);
    EXPECT_EQ(e.Ligne(e.Base.Civilites, 2)->OrigineCreation, O::OCC_Pre_MonsieurMadame);
    EXPECT_EQ(e.Ligne(e.Base.Civilites, 3)->OrigineCreation, O::OCC_Utilisateur);
    EXPECT_EQ(e.Ligne(e.Base.Civilites, 4)->OrigineCreation, O::OCC_Utilisateur);
  }
}

// A 60-byte list row of ANSI texts.
TEnregistrementAncien Liste60(Cardinal AIdent, const String& ALong, const String& ACourt, const String& ACode) {
  return TEnregistrementAncien(60).Cardinal32(0, AIdent).Ansi(4, 41, ALong).Ansi(45, 11, ACourt).Ansi(56, 4, ACode);
}
// A list row of short strings of 40, 10 and ACapaciteCode.
TEnregistrementAncien ListeCourte(size_t ATaille, int ACapaciteCode, Cardinal AIdent, const String& ALong,
                                  const String& ACourt, const String& ACode) {
  return TEnregistrementAncien(ATaille).Cardinal32(0, AIdent).ChaineCourte(4, 40, ALong).ChaineCourte(86, 10, ACourt)
      .ChaineCourte(108, ACapaciteCode, ACode);
}

TEST(OldPersonListLayouts, OldProfessionsKeepTwoCodeCharactersAndOldKinshipsOne) {
  const String long40 = u"Profession au libellé de quarante lettre";
  ASSERT_EQ(long40.size(), 40u);
  for (const auto& [produit, version] : {std::pair{P::Tzq_VELMARE, TypeVersion(10, 5)},
                                         std::pair{P::Tzq_ZKT, TypeVersion(14, 0, 98, 0)}}) {
    SCOPED_TRACE(platform::U8(version.VersChaine()));
    TListes e(produit, version);
    auto p = e.Section(u"PROFESSION");
    p.Ajouter(Liste60(3, long40, u"Enseignant", u"ABC")).Trou(60).Ajouter(Liste60(4, u"Sans", u"", u""));
    ASSERT_EQ(e.Lire(u"PROFESSION", p.Octets(4)), u"");
    const auto* prof = e.Ligne(e.Base.Professions, 3);
    ASSERT_NE(prof, nullptr);
    EXPECT_EQ(prof->LibelleLong.VersChaine(), long40);
    EXPECT_EQ(prof->LibelleCourt.VersChaine(), u"Enseignant");
    EXPECT_EQ(prof->CodeSconet.VersChaine(), u"AB");
    EXPECT_EQ(e.Ligne(e.Base.Professions, 4)->CodeSconet.VersChaine(), u"");
    auto l = e.Section(u"LIENPARENTE");
    l.Ajouter(Liste60(5, u"Grand-mère", u"GM", u"XYZ"));
    ASSERT_EQ(e.Lire(u"LIENPARENTE", l.Octets(5)), u"");
    const auto* lien = e.Ligne(e.Base.LiensParente, 5);
    ASSERT_NE(lien, nullptr);
    EXPECT_EQ(lien->LibelleLong.VersChaine(), u"Grand-mère");
    EXPECT_EQ(lien->LibelleCourt.VersChaine(), u"GM");
    EXPECT_EQ(lien->CodeSconet.VersChaine(), u"X");
  }
}

TEST(OldPersonListLayouts, TimetablingProfessionsOf15TakeTheirCodeGEPAsTheNationalCode) {
  TListes e(P::Tzq_ZKT, TypeVersion(15, 0, 50, 0));
  auto s = e.Section(u"PROFESSION");
  s.Ajouter(ListeCourte(114, 2, 7, u"Agriculteur", u"Agri", u"10"));
  ASSERT_EQ(e.Lire(u"PROFESSION", s.Octets(7)), u"");
  const auto* p = e.Ligne(e.Base.Professions, 7);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->LibelleLong.VersChaine(), u"Agriculteur");
  EXPECT_EQ(p->LibelleCourt.VersChaine(), u"Agri");
  EXPECT_EQ(p->CodeSconet.VersChaine(), u"10");
}

TEST(OldPersonListLayouts, OldSituationsOfEveryLayoutReadTheirThreeTexts) {
  struct Cas {
    P produit;
    TypeVersion version;
    TEnregistrementAncien enregistrement;
    const char16_t *libelleLong, *libelleCourt, *code;
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(9, 9),
       TEnregistrementAncien(52).Cardinal32(0, 6).Ansi(4, 5, u"CHOM").Ansi(9, 43, u"Au chômage depuis longtemps"),
       u"Au chômage depuis longtemps", u"CHOM", u""},
      {P::Tzq_VELMARE, TypeVersion(10, 5), Liste60(6, u"Retraité", u"Retr", u"RET"), u"Retraité", u"Retr", u"RET"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 0), Liste60(6, u"Salarié", u"Sal", u"1"), u"Salarié", u"Sal", u"1"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0), ListeCourte(112, 1, 6, u"Étudiant", u"Etu", u"E"), u"Étudiant",
       u"Etu", u"E"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), ListeCourte(114, 2, 6, u"Sans emploi", u"SE", u"20"), u"Sans emploi",
       u"SE", u"20"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TListes e(c.produit, c.version);
    auto s = e.Section(u"SITUATION");
    s.Ajouter(c.enregistrement);
    ASSERT_EQ(e.Lire(u"SITUATION", s.Octets(6)), u"");
    const auto* x = e.Ligne(e.Base.Situations, 6);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->LibelleLong, c.libelleLong);
    EXPECT_EQ(x->LibelleCourt, c.libelleCourt);
    EXPECT_EQ(x->CodeSconet, c.code);
  }
}

TEST(OldPersonListLayouts, OldRelationsConvertBothReferences) {
  for (const auto& [produit, version] : {std::pair{P::Tzq_VELMARE, TypeVersion(10, 5)},
                                         std::pair{P::Tzq_ZKT, TypeVersion(14)}}) {
    SCOPED_TRACE(platform::U8(version.VersChaine()));
    TListes e(produit, version);
    ms::TypeProfession p;
    p.Ident = 40;
    const Cardinal profession = e.Base.Creer(e.Base.Professions, p);
    ms::TypeSituation si;
    si.Ident = 50;
    const Cardinal situation = e.Base.Creer(e.Base.Situations, si);
    auto s = e.Section(u"RELATIONPROFESSIONSITUATION");
    s.Ajouter(TEnregistrementAncien(12).Cardinal32(0, 1).Cardinal32(4, 40).Cardinal32(8, 50));
    s.Ajouter(TEnregistrementAncien(12).Cardinal32(0, 2).Cardinal32(4, 40).Cardinal32(8, 99));
    const String erreur = e.Lire(u"RELATIONPROFESSIONSITUATION", s.Octets(2));
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"TXiSituation")) << platform::U8(erreur);
    const auto* r1 = e.Ligne(e.Base.RelationsProfessionSituation, 1);
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(std::pair(r1->NumeroProfession, r1->NumeroSituation), std::pair(profession, situation));
    const auto* r2 = e.Ligne(e.Base.RelationsProfessionSituation, 2);
    ASSERT_NE(r2, nullptr);  // kept, without its situation
    EXPECT_EQ(std::pair(r2->NumeroProfession, r2->NumeroSituation), std::pair(profession, 0u));
  }
}

}  // namespace
}  // namespace formats::shared::civilite_anciens_test
