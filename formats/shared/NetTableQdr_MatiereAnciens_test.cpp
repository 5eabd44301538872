// The older layouts of subject groups, meta-subjects and subjects read from
// byte-exact fixtures, and the two converters of this product's old
// subjects: national codes linked once the base is read, and the teachers'
// preferred subject repaired after the subjects are read.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ProprietesPubliees.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiMatieres_test.h"
#include "formats/shared/NetTableQdr_Matiere.h"
#include "model/contracts/ServicesNuls.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Texte.h"

namespace formats::shared::matiere_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
using essai::TOctets;
namespace ms = model::shared;
namespace mc = model::contracts;
using O = ms::TypeOrigineCreationMetaMatiere;
using P = TypeProduitQuorvel;

using TMatieres = essai::TAvecSections<essai::TMatieresEssai>;

constexpr Integer kGris = 0xC0C0C0;

// A base whose tables keep the rows as read (no built-in rows made).
struct TBaseMatieres : TMatieres {
  TBaseMatieres(P AProduit, TypeVersion AVersion, bool ABrisquet = false) : TMatieres(AProduit, AVersion, ABrisquet) {
    for (const char16_t* t : {u"SURMATIERE", u"METAMATIERE", u"MATIERE"}) Table(t)->FGestionnaireArticlesInitiaux = {};
  }
  const ms::TypeMatiere* Matiere(Cardinal AIdent) { return Ligne(Base.Matieres, AIdent); }
  const ms::TypeMetaMatiere* Meta(Cardinal AIdent) { return Ligne(Base.Metas, AIdent); }
};

TEST(OldSubjectLayouts, RawSizesFollowTheirTables) {
  EXPECT_EQ((std::vector<Integer>{
                TailleBrute<TypeNetSurMatiereVLQAvant11_0_0>(), TailleBrute<TypeNetMetaMatiereBrisquetVLQAvant11_0_0>(),
                TailleBrute<TypeNetMetaMatiereVLQAvant11_0_0>(), TailleBrute<TypeNetMetaMatiereVLQAvant12_0_0>(),
                TailleBrute<TypeNetMetaMatiereZKTAvant17_0_0>(), TailleBrute<TypeNetMatiereZKTAvant1400>(),
                TailleBrute<TypeNetMatiereZKTAvant1500>(), TailleBrute<TypeNetMatiereZKTAvant1600>(),
                TailleBrute<TypeNetMatiereZKTAvant1700>(), TailleBrute<TypeNetMatiereBrisquetVLQAvant10_0_0>(),
                TailleBrute<TypeNetMatiereVLQAvant10_0_1>(), TailleBrute<TypeNetMatiereVLQAvant11_0_0>(),
                TailleBrute<TypeNetMatiereVLQAvant1200>()}),
            (std::vector<Integer>{20, 100, 92, 173, 173, 68, 64, 97, 0, 128, 124, 132, 250}));
  EXPECT_EQ(sizeof(TypeChaineCourte65), 132u);
}

TEST(OldSubjectLayouts, AnOldGroupLabelOfFifteenKeepsTwelve) {
  TBaseMatieres e(P::Tzq_VELMARE, TypeVersion(10, 9));
  const String libelle15 = u"Sciences exacte";
  ASSERT_EQ(libelle15.size(), 15u);
  auto s = e.Section(u"SURMATIERE");
  s.Ajouter(TEnregistrementAncien(20).Cardinal32(0, 3).Ansi(4, 16, libelle15));
  ASSERT_EQ(e.Lire(u"SURMATIERE", s.Octets(3)), u"");
  const auto* g = e.Ligne(e.Base.SurMatieres, 3);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Libelle.VersChaine(), libelle15.substr(0, 12));
}

// ---- meta-subjects ----

TEST(OldSubjectLayouts, OldMetaSubjectsOfEachLayout) {
  const String long50 = u"Langues et cultures de l'Antiquité, latin et grec";
  ASSERT_EQ(long50.size(), 49u);
  struct Cas {
    TypeVersion version;
    bool brisquet;
    TEnregistrementAncien enregistrement;
    bool ordreLu;
  };
  const Cas cas[] = {
      {TypeVersion(10, 5), false,
       TEnregistrementAncien(92).Cardinal32(0, 7).Ansi(4, 31, u"Latin").Ansi(35, 51, long50).Octet(86, 1)
           .Cardinal32(88, 0x123456),
       false},
      {TypeVersion(10, 5), true,
       TEnregistrementAncien(100).Cardinal32(0, 7).Ansi(4, 31, u"Latin").Ansi(35, 51, long50).Octet(86, 1)
           .Cardinal32(88, 0x123456).Cardinal32(92, 5).Octet(96, 0),
       true},
      {TypeVersion(11, 5), false,
       TEnregistrementAncien(173).Cardinal32(0, 7).ChaineCourte(4, 30, u"Latin").ChaineCourte(66, 50, long50)
           .Octet(168, 1).Cardinal32(169, 0x123456),
       false},
      // The timetabling layout carries the origin itself.
      {TypeVersion(16, 9), false,
       TEnregistrementAncien(173).Cardinal32(0, 7).Octet(4, 11).ChaineCourte(5, 30, u"Latin")
           .ChaineCourte(67, 50, long50).Cardinal32(169, 0x123456),
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()) + (c.brisquet ? " teacher edition" : ""));
    TBaseMatieres e(c.version.NoVersion == 16 ? P::Tzq_ZKT : P::Tzq_VELMARE, c.version, c.brisquet);
    auto s = e.Section(u"METAMATIERE");
    s.Ajouter(c.enregistrement);
    ASSERT_EQ(e.Lire(u"METAMATIERE", s.Octets(7)), u"");
    const auto* m = e.Meta(7);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Libelle.VersChaine(), u"Latin");
    EXPECT_EQ(m->LibelleLong.VersChaine(), long50);
    EXPECT_EQ(m->CouleurMeta, 0x123456);
    EXPECT_EQ(m->OrigineCreation, O::OCMM_Pre_Latin);
    EXPECT_EQ(m->NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(m->Ordre, c.ordreLu ? 5u : 0xFFFFFFFFu);
    EXPECT_EQ(m->EstAffichee, !c.ordreLu);
  }
}

TEST(OldSubjectLayouts, AnOldMetaSubjectTakesABuiltInOriginOnlyWhenItMayBeDeleted) {
  struct Cas {
    const char16_t* libelle;
    uint8_t supprimable;
    O origine;
  };
  const Cas cas[] = {{u"Latin", 1, O::OCMM_Pre_Latin},         {u"Latin", 0, O::OCMM_Utilisateur},
                     {u"mathematiques", 1, O::OCMM_Pre_Mathematiques}, {u"Mathématiques", 1, O::OCMM_Utilisateur},
                     {u"LV2", 2, O::OCMM_Pre_LV2},             {u"Latin grec", 1, O::OCMM_Utilisateur}};
  TBaseMatieres e(P::Tzq_VELMARE, TypeVersion(11, 5));
  auto s = e.Section(u"METAMATIERE");
  Cardinal ident = 0;
  for (const Cas& c : cas)
    s.Ajouter(TEnregistrementAncien(173).Cardinal32(0, ++ident).ChaineCourte(4, 30, c.libelle).ChaineCourte(66, 50, u"")
                  .Octet(168, c.supprimable).Cardinal32(169, 0));
  ASSERT_EQ(e.Lire(u"METAMATIERE", s.Octets(ident)), u"");
  ident = 0;
  for (const Cas& c : cas) {
    const auto* m = e.Meta(++ident);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->OrigineCreation, c.origine) << platform::U8(c.libelle) << " " << int(c.supprimable);
  }
}

TEST(OldSubjectLayouts, TheTeacherEditionSkipsAMetaSubjectThatComesWithADeletion) {
  TBaseMatieres e(P::Tzq_VELMARE, TypeVersion(10, 5), true);
  auto* net = dynamic_cast<TNetMetaMatiereBrisquetVLQAvant11_0_0*>(e.Table(u"METAMATIERE"));
  ASSERT_NE(net, nullptr);
  TypeNetMetaMatiereBrisquetVLQAvant11_0_0 stocke;
  stocke.Ident = 9;
  stocke.Libelle = u"Latin";
  stocke.Supprimable = true;
  TypeMetaMatiere m;
  e.Base.Metas->InitialiserArticle(m);
  const TypeMetaMatiere avant = m;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, m, TypeNetCommande::S));
  EXPECT_EQ(m.Ident, avant.Ident);
  EXPECT_EQ(m.Libelle.VersChaine(), u"");
  EXPECT_EQ(m.OrigineCreation, avant.OrigineCreation);
}

// ---- subjects ----

// The meta-subjects and disciplines the fixtures name.
struct TBaseMatieresReferencees : TBaseMatieres {
  TBaseMatieresReferencees(P AProduit, TypeVersion AVersion, bool ABrisquet = false)
      : TBaseMatieres(AProduit, AVersion, ABrisquet) {
    LV1 = Base.Meta(20, u"LV1", O::OCMM_Pre_LV1);
    Histoire = Base.Meta(21, u"HISTOIRE-GEOGRAPHIE", O::OCMM_Pre_HistoireGeographie);
    Vide = Base.Discipline(31, u"");
    Lettres = Base.Discipline(30, u"L0201");
  }
  Cardinal LV1 = 0, Histoire = 0, Vide = 0, Lettres = 0;
};

TEST(OldSubjectLayouts, OlderTimetablingSubjectsKeepNoLongLabelNorMetaSubject) {
  const String libelle32 = u"Mathématiques et sciences appliq";
  ASSERT_EQ(libelle32.size(), 32u);
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien enregistrement;
    String libelle;
  };
  const Cas cas[] = {
      {TypeVersion(13, 9),
       TEnregistrementAncien(68).Cardinal32(0, 4).Ansi(4, 7, u"MATHS").Ansi(11, 33, libelle32).Cardinal32(44, 0x00FF00)
           .Cardinal32(48, 9).Cardinal32(52, 30).Cardinal32(56, 77).Cardinal32(60, 24).Octet(64, 1),
       libelle32},
      {TypeVersion(14, 0, 98, 1),
       TEnregistrementAncien(64).Cardinal32(0, 4).Ansi(4, 7, u"MATHS").Ansi(11, 33, libelle32).Cardinal32(44, 0x00FF00)
           .Cardinal32(48, 9).Cardinal32(52, 30).Cardinal32(56, 24).Octet(60, 1),
       libelle32},
      // Both ends of the 97-byte layout: raw, then field by field.
      {TypeVersion(14, 0, 99, 0),
       TEnregistrementAncien(97).Cardinal32(0, 4).ChaineCourte(4, 6, u"MATHS").ChaineCourte(18, 30, u"Mathématiques")
           .Cardinal32(80, 0x00FF00).Cardinal32(84, 9).Cardinal32(88, 30).Cardinal32(92, 24).Octet(96, 1),
       u"Mathématiques"},
      {TypeVersion(15, 0, 99, 2),
       TEnregistrementAncien(97).Cardinal32(0, 4).ChaineCourte(4, 6, u"MATHS").ChaineCourte(18, 30, u"Mathématiques")
           .Cardinal32(80, 0x00FF00).Cardinal32(84, 9).Cardinal32(88, 30).Cardinal32(92, 24).Octet(96, 1),
       u"Mathématiques"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TBaseMatieresReferencees e(P::Tzq_ZKT, c.version);
    auto s = e.Section(u"MATIERE");
    s.Ajouter(c.enregistrement);
    ASSERT_EQ(e.Lire(u"MATIERE", s.Octets(4)), u"");
    const auto* m = e.Matiere(4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Code, u"MATHS");
    EXPECT_EQ(m->Libelle, c.libelle);
    EXPECT_EQ(m->LibelleLong, u"");
    EXPECT_EQ(m->CouleurMatiere, 0x00FF00);
    EXPECT_EQ(m->EffectifParGroupe, 24u);
    EXPECT_EQ(m->NumeroDiscipline, e.Lettres);
    EXPECT_EQ(m->NumeroMetaMatiere, 0u);
    EXPECT_FALSE(m->EstLVE);
    EXPECT_FALSE(m->EstSpecialite);
    EXPECT_EQ(m->ValeurTriMatiere, -2147483647);
  }
}

TEST(OldSubjectLayouts, TheOldEmptyDisciplineReadsAsNoneAndAZeroIdentIsReported) {
  TBaseMatieresReferencees e(P::Tzq_ZKT, TypeVersion(14, 0, 98, 1));
  const auto matiere = [](Cardinal AIdent, Cardinal ADiscipline) {
    return TEnregistrementAncien(64).Cardinal32(0, AIdent).Ansi(4, 7, u"M" + platform::U16(std::to_string(AIdent)))
        .Ansi(11, 33, u"Sujet").Cardinal32(44, 0).Cardinal32(48, 0).Cardinal32(52, ADiscipline).Cardinal32(56, 1)
        .Octet(60, 0);
  };
  auto s = e.Section(u"MATIERE");
  s.Ajouter(matiere(5, 31)).Ajouter(matiere(6, 0));
  const String erreur = e.Lire(u"MATIERE", s.Octets(6));
  ASSERT_NE(e.Matiere(5), nullptr);
  ASSERT_NE(e.Matiere(6), nullptr);
  EXPECT_EQ(e.Matiere(5)->NumeroDiscipline, 0u);
  EXPECT_EQ(e.Matiere(6)->NumeroDiscipline, 0u);
  // One conversion error, the zero ident's.
  EXPECT_FALSE(erreur.empty());
  EXPECT_TRUE(essai::TPersonnesEssai::Contient(erreur, u"DISCIPLINE") ||
              essai::TPersonnesEssai::Contient(erreur, u"Discipline"))
      << platform::U8(erreur);
  TBaseMatieresReferencees seul(P::Tzq_ZKT, TypeVersion(14, 0, 98, 1));
  auto s2 = seul.Section(u"MATIERE");
  s2.Ajouter(matiere(5, 31));
  EXPECT_EQ(seul.Lire(u"MATIERE", s2.Octets(5)), u"");
}

TEST(OldSubjectLayouts, TimetablingSubjectsBefore17ReadFieldByFieldWithoutSpecialty) {
  TBaseMatieresReferencees e(P::Tzq_ZKT, TypeVersion(16, 5));
  ASSERT_TRUE(e.Table(u"MATIERE")->GetInfosArticle().ChampsContigus);
  const auto enregistrement = [](Cardinal AIdent, Cardinal AMeta) {
    return TOctets()
        .Cardinal32(AIdent)
        .Chaine("ANG")
        .Chaine("Anglais")
        .Chaine("Anglais LV1")
        .Cardinal32(0x0000FF)
        .Cardinal32(28)
        .Cardinal32(AMeta)
        .Cardinal32(30)
        .V;
  };
  TOctets o;
  o.Cardinal32(8).Cardinal32(2);
  for (const auto& [ident, meta] : {std::pair<Cardinal, Cardinal>{7, 20}, {8, 0}})
    o.Cardinal32(objectdb::kTagArticleEcrit).Ajouter(enregistrement(ident, meta));
  ASSERT_EQ(e.Lire(u"MATIERE", o.V), u"");
  const auto* m = e.Matiere(7);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Code, u"ANG");
  EXPECT_EQ(m->Libelle, u"Anglais");
  EXPECT_EQ(m->LibelleLong, u"Anglais LV1");
  EXPECT_EQ(m->CouleurMatiere, 0x0000FF);
  EXPECT_EQ(m->EffectifParGroupe, 28u);
  EXPECT_EQ(m->NumeroMetaMatiere, e.LV1);
  EXPECT_EQ(m->NumeroDiscipline, e.Lettres);
  EXPECT_TRUE(m->EstLVE);
  EXPECT_FALSE(m->EstSpecialite);
  // A subject without meta-subject is accepted in this layout.
  ASSERT_NE(e.Matiere(8), nullptr);
  EXPECT_EQ(e.Matiere(8)->NumeroMetaMatiere, 0u);
  EXPECT_FALSE(e.Matiere(8)->EstLVE);
}

TEST(OldSubjectLayouts, AProductSubjectBefore10_0_1LosesItsLongLabelAndTakesTheGrey) {
  TBaseMatieresReferencees e(P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5));
  auto s = e.Section(u"MATIERE");
  s.Ajouter(TEnregistrementAncien(124).Cardinal32(0, 4).Ansi(4, 17, u"ANG").Ansi(21, 31, u"Anglais")
                .Ansi(52, 68, u"Anglais première langue").Cardinal32(120, 20))
      .Trou(124);
  ASSERT_EQ(e.Lire(u"MATIERE", s.Octets(4)), u"");
  const auto* m = e.Matiere(4);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Code, u"ANG");
  EXPECT_EQ(m->Libelle, u"Anglais");
  EXPECT_EQ(m->LibelleLong, u"");
  EXPECT_EQ(m->CouleurMatiere, kGris);
  EXPECT_EQ(m->NumeroMetaMatiere, e.LV1);
  EXPECT_TRUE(m->EstLVE);
  EXPECT_EQ(m->NumeroDiscipline, 0u);
  EXPECT_EQ(e.Base.Matieres->NombreArticles(), 1);
}

TEST(OldSubjectLayouts, ATeacherEditionSubjectKeepsItsLongLabelAndSortValue) {
  const String long65 = u"Histoire et géographie, éducation morale et civique, cycle quatre";
  ASSERT_EQ(long65.size(), 65u);
  for (const TypeVersion& v : {TypeVersion(10, 0, 0, 5), TypeVersion(10, 5)}) {
    SCOPED_TRACE(platform::U8(v.VersChaine()));
    TBaseMatieresReferencees e(P::Tzq_VELMARE, v, true);
    auto s = e.Section(u"MATIERE");
    // EstExtrait is not read: the row stays not extracted.
    s.Ajouter(TEnregistrementAncien(128).Cardinal32(0, 4).Ansi(4, 17, u"HG").Ansi(21, 31, u"Histoire-géographie")
                  .Ansi(52, 66, long65).Octet(118, 1).Cardinal32(120, static_cast<Cardinal>(-42)).Cardinal32(124, 21));
    ASSERT_EQ(e.Lire(u"MATIERE", s.Octets(4)), u"");
    const auto* m = e.Matiere(4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Code, u"HG");
    EXPECT_EQ(m->Libelle, u"Histoire-géographie");
    EXPECT_EQ(m->LibelleLong, long65);
    EXPECT_EQ(m->ValeurTriMatiere, -42);
    EXPECT_FALSE(m->EstExtraite);
    EXPECT_EQ(m->NumeroMetaMatiere, e.Histoire);
    EXPECT_FALSE(m->EstLVE);
    EXPECT_EQ(m->CouleurMatiere, kGris);
  }
}

TEST(OldSubjectLayouts, ASubjectBefore11WithALabelAndNoMetaSubjectStaysWithTheError) {
  TBaseMatieresReferencees e(P::Tzq_VELMARE, TypeVersion(10, 5));
  const auto matiere = [](Cardinal AIdent, const String& ACode, const String& ALibelle) {
    return TEnregistrementAncien(132).Cardinal32(0, AIdent).Ansi(4, 17, ACode).Ansi(21, 31, ALibelle)
        .Ansi(52, 68, u"").Cardinal32(120, 0).Ansi(124, 8, u"");
  };
  auto s = e.Section(u"MATIERE");
  s.Ajouter(matiere(4, u"ANG", u"Anglais")).Ajouter(matiere(5, u"", u""));
  const String erreur = e.Lire(u"MATIERE", s.Octets(5));
  EXPECT_FALSE(erreur.empty());
  ASSERT_NE(e.Matiere(4), nullptr);
  EXPECT_EQ(e.Matiere(4)->NumeroMetaMatiere, 0u);
  // The empty subject needs none.
  ASSERT_NE(e.Matiere(5), nullptr);
  TBaseMatieresReferencees vide(P::Tzq_VELMARE, TypeVersion(10, 5));
  auto s2 = vide.Section(u"MATIERE");
  s2.Ajouter(matiere(5, u"", u""));
  EXPECT_EQ(vide.Lire(u"MATIERE", s2.Octets(5)), u"");
}

TEST(OldSubjectLayouts, TheLayoutBefore12ReadsItsFieldsAtTheirOffsets) {
  const String long65 = u"Anglais, première langue vivante étrangère étudiée depuis le CM1.";
  ASSERT_EQ(long65.size(), 65u);
  TBaseMatieresReferencees e(P::Tzq_VELMARE, TypeVersion(11, 2));
  auto s = e.Section(u"MATIERE");
  s.Ajouter(TEnregistrementAncien(250).Cardinal32(0, 4).ChaineCourte(4, 16, u"ANGLAIS").ChaineCourte(38, 30, u"Anglais")
                .ChaineCourte(100, 65, long65).Cardinal32(232, 20).ChaineCourte(236, 6, u"030201"));
  // Under C, a subject without meta-subject is accepted silently.
  s.Ajouter(TEnregistrementAncien(250).Cardinal32(0, 5).ChaineCourte(4, 16, u"ATELIER").ChaineCourte(38, 30, u"Atelier")
                .ChaineCourte(100, 65, u"").Cardinal32(232, 0).ChaineCourte(236, 6, u""));
  ASSERT_EQ(e.Lire(u"MATIERE", s.Octets(5)), u"");
  const auto* m = e.Matiere(4);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Code, u"ANGLAIS");
  EXPECT_EQ(m->Libelle, u"Anglais");
  EXPECT_EQ(m->LibelleLong, long65);
  EXPECT_EQ(m->NumeroMetaMatiere, e.LV1);
  EXPECT_TRUE(m->EstLVE);
  EXPECT_EQ(m->CouleurMatiere, kGris);
  ASSERT_NE(e.Matiere(5), nullptr);
  EXPECT_EQ(e.Matiere(5)->NumeroMetaMatiere, 0u);
  auto* codes = ConvertisseurEnregistre<TConvertisseurMatiereVLQAvantMarvix>(e.Table(u"MATIERE"));
  ASSERT_NE(codes, nullptr);
  EXPECT_EQ(codes->GetCode(4), u"030201");
  EXPECT_EQ(codes->GetCode(5), u"");
  // Under any other command, the meta-subject is required.
  auto* net = dynamic_cast<TNetMatiereVLQAvant1200*>(e.Table(u"MATIERE"));
  ASSERT_NE(net, nullptr);
  TypeNetMatiereVLQAvant1200 stocke;
  stocke.Ident = 6;
  stocke.Libelle = u"Atelier";
  TypeMatiere x;
  e.Base.Matieres->InitialiserArticle(x);
  EXPECT_TRUE(net->DeserialiserArticle(stocke, x, TypeNetCommande::M));
}

TEST(OldSubjectLayouts, TheLayoutBefore11HandsItsNationalCodeToTheConverter) {
  TBaseMatieresReferencees e(P::Tzq_VELMARE, TypeVersion(10, 5));
  auto s = e.Section(u"MATIERE");
  s.Ajouter(TEnregistrementAncien(132).Cardinal32(0, 4).Ansi(4, 17, u"ANGLAIS").Ansi(21, 31, u"Anglais")
                .Ansi(52, 68, u"Anglais LV1").Cardinal32(120, 20).Ansi(124, 8, u"0302010"));
  ASSERT_EQ(e.Lire(u"MATIERE", s.Octets(4)), u"");
  const auto* m = e.Matiere(4);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->LibelleLong, u"Anglais LV1");
  EXPECT_EQ(m->NumeroMetaMatiere, e.LV1);
  auto* codes = ConvertisseurEnregistre<TConvertisseurMatiereVLQAvantMarvix>(e.Table(u"MATIERE"));
  ASSERT_NE(codes, nullptr);
  EXPECT_EQ(codes->GetCode(4), u"0302010");
}

TEST(OldSubjectLayouts, TheConverterOfNationalCodesLivesOnlyInThisProductsBasesBefore12) {
  const struct {
    P produit;
    TypeVersion version;
    bool present;
  } cas[] = {{P::Tzq_VELMARE, TypeVersion(11, 2), true},
             {P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5), true},
             {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0), false},
             {P::Tzq_ZKT, TypeVersion(16, 5), false}};
  for (const auto& c : cas) {
    TBaseMatieres e(c.produit, c.version);
    EXPECT_EQ(ConvertisseurEnregistre<TConvertisseurMatiereVLQAvantMarvix>(e.Table(u"MATIERE")) != nullptr, c.present)
        << platform::U8(c.version.VersChaine());
    EXPECT_EQ(ConvertisseurEnregistre<TConvertisseurMatierePasEncoreLueVlqAvant12>(e.Table(u"MATIERE")) != nullptr,
              c.present)
        << platform::U8(c.version.VersChaine());
  }
}

// ---- national codes ----

// The 99 candidates of a code.
std::vector<String> Candidats(const String& ACode) {
  std::vector<String> r;
  for (int rang = 0; rang < kNombreCodesCandidatsMatiereGEP; ++rang) r.push_back(CodeCandidatMatiereGEP(ACode, rang));
  return r;
}

TEST(NationalSubjectCodes, NinetyNineCandidatesFromTheSubjectsCode) {
  const auto longs = Candidats(u"ANGLAIS");
  ASSERT_EQ(longs.size(), 99u);
  EXPECT_EQ(longs[0], u"ANGLAI");
  EXPECT_EQ(longs[1], u"ANGL0");
  EXPECT_EQ(longs[3], u"ANGL2");
  EXPECT_EQ(longs[98], u"ANGL97");
  const auto courts = Candidats(u"EP");
  ASSERT_EQ(courts.size(), 99u);
  EXPECT_EQ(courts[0], u"EP");
  EXPECT_EQ(courts[1], u"EP0");
  EXPECT_EQ(courts[98], u"EP97");
}

// Imported subjects made from the model asked, in the imported table.
class TServiceMatiereGEPEssai : public core::TObjetInterfacable, public mc::TServiceMatiereGEPNul {
 public:
  explicit TServiceMatiereGEPEssai(ms::TXiMatiereGEP* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeMatiereGEP& AModele, Cardinal& ANumeroCree) override {
    ms::TypeMatiereGEP m = reinterpret_cast<const ms::TypeMatiereGEP&>(AModele);
    Modeles.push_back(m);
    ANumeroCree = essai::TBaseXiMatieres::Creer(FTable, m);
  }
  std::vector<ms::TypeMatiereGEP> Modeles;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceMatiereGEP>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiMatiereGEP* FTable;
};

// Keeps every link asked; raises for the subject of number Refus.
class TServiceRelationMatiereGEPEssai : public core::TObjetInterfacable, public mc::TServiceRelationMatiereMatiereGEPNul {
 public:
  struct TLien {
    Cardinal Matiere, MatiereGEP;
    String Code, Matricule;
  };
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroMatiereGEP, const String& ACode, const String& AMatricule,
             Cardinal& ANumeroCree) override {
    if (ANumeroMatiere == Refus) throw std::runtime_error("refus");
    Liens.push_back({ANumeroMatiere, ANumeroMatiereGEP, ACode, AMatricule});
    ANumeroCree = static_cast<Cardinal>(Liens.size());
  }
  std::vector<TLien> Liens;
  Cardinal Refus = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationMatiereMatiereGEP>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// A base of this product at 11.2.0.0 with a principal establishment, the
// services of imported subjects and of their links, and subjects read
// through the layout before 12 with their national codes.
struct TBaseCodesNationaux : TBaseMatieresReferencees {
  TBaseCodesNationaux() : TBaseMatieresReferencees(P::Tzq_VELMARE, TypeVersion(11, 2)) {
    auto* etablissements = Base.GetTable<ms::TXiEtablissementBase>();
    ms::TypeEtablissementBase principal;
    etablissements->InitialiserArticle(principal);
    principal.Ident = 1;
    principal.Rang = ms::TypeRangEtablissement::Et_Principal;
    Principal = essai::TBaseXiMatieres::Creer(etablissements, principal);
    ms::TypeEtablissementBase autre = principal;
    autre.Ident = 2;
    autre.Rang = ms::TypeRangEtablissement::Et_Secondaire;
    Autre = essai::TBaseXiMatieres::Creer(etablissements, autre);
    Geps = Base.GetTable<ms::TXiMatiereGEP>();
    ServiceGEP = core::CreerRef<TServiceMatiereGEPEssai>(Geps);
    Base.Recenser<mc::IServiceMatiereGEP>(ServiceGEP);
    Relations = core::CreerRef<TServiceRelationMatiereGEPEssai>();
    Base.Recenser<mc::IServiceRelationMatiereMatiereGEP>(Relations);
  }
  Cardinal Gep(const String& ACode, const String& AMatricule, Cardinal AEtablissement = 0) {
    ms::TypeMatiereGEP g;
    Geps->InitialiserArticle(g);
    g.Code = ACode;
    g.Matricule = AMatricule;
    g.NumeroEtablissementBase = AEtablissement ? AEtablissement : Principal;
    return essai::TBaseXiMatieres::Creer(Geps, g);
  }
  void Ajouter(Cardinal AIdent, const String& ACode, const String& ALibelle, const String& ACodeSconet) {
    FSection.Ajouter(TEnregistrementAncien(250).Cardinal32(0, AIdent).ChaineCourte(4, 16, ACode)
                         .ChaineCourte(38, 30, ALibelle).ChaineCourte(100, 65, u"").Cardinal32(232, 20)
                         .ChaineCourte(236, 6, ACodeSconet));
    FDernier = AIdent;
  }
  // Reads the subjects, then runs the pass after the whole base is read.
  void Lire() { ASSERT_EQ(TBaseMatieresReferencees::Lire(u"MATIERE", FSection.Octets(FDernier)), u""); }
  void Convertir() { Net.GetConvertisseurs()->TraiterPostLecture(); }
  void LireEtConvertir() {
    Lire();
    Convertir();
  }
  Cardinal NumeroMatiere(Cardinal AIdent) { return Base.Matieres->IdentEnNumero(AIdent); }

  Cardinal Principal = 0, Autre = 0;
  ms::TXiMatiereGEP* Geps = nullptr;
  TRef<TServiceMatiereGEPEssai> ServiceGEP;
  TRef<TServiceRelationMatiereGEPEssai> Relations;

 private:
  essai::TSectionAncienne FSection{Table(u"MATIERE")->GetInfosArticle()};
  Cardinal FDernier = 0;
};

TEST(NationalSubjectCodes, AMissingImportedSubjectIsMadeUnderTheFirstFreeCandidateAndLinked) {
  TBaseCodesNationaux e;
  e.Gep(u"ANGLAI", u"999001");
  e.Gep(u"ANGL0", u"999002");
  e.Gep(u"ANGL1", u"999003");
  e.Gep(u"ANGL2", u"999004", e.Autre);  // another establishment's code is free here
  e.Ajouter(4, u"ANGLAIS", u"Anglais", u"030201");
  e.LireEtConvertir();
  ASSERT_EQ(e.ServiceGEP->Modeles.size(), 1u);
  const ms::TypeMatiereGEP& cree = e.ServiceGEP->Modeles[0];
  EXPECT_EQ(cree.Matricule.VersChaine(), u"030201");
  EXPECT_EQ(cree.Code.VersChaine(), u"ANGL2");
  EXPECT_EQ(cree.Libelle.VersChaine(), u"Anglais");
  EXPECT_EQ(cree.NumeroEtablissementBase, e.Principal);
  ASSERT_EQ(e.Relations->Liens.size(), 1u);
  const auto& lien = e.Relations->Liens[0];
  EXPECT_EQ(lien.Matiere, e.NumeroMatiere(4));
  EXPECT_EQ(lien.MatiereGEP, e.Geps->NumeroArticleDEtablissementBaseEtCode(e.Principal, core::TypeChaineCourte6(u"ANGL2")));
  EXPECT_EQ(lien.Code, u"ANGL2");
  EXPECT_EQ(lien.Matricule, u"030201");
}

TEST(NationalSubjectCodes, AnImportedSubjectOfThatMatriculeIsLinkedWithItsCode) {
  TBaseCodesNationaux e;
  const Cardinal existant = e.Gep(u"ANG", u"030201");
  e.Ajouter(4, u"ANGLAIS", u"Anglais", u"030201");
  e.Ajouter(5, u"ESP", u"Espagnol", u"");  // no code: no link attempted
  e.LireEtConvertir();
  EXPECT_TRUE(e.ServiceGEP->Modeles.empty());
  ASSERT_EQ(e.Relations->Liens.size(), 1u);
  EXPECT_EQ(e.Relations->Liens[0].Matiere, e.NumeroMatiere(4));
  EXPECT_EQ(e.Relations->Liens[0].MatiereGEP, existant);
  EXPECT_EQ(e.Relations->Liens[0].Code, u"ANG");
  EXPECT_EQ(e.Relations->Liens[0].Matricule, u"030201");
}

TEST(NationalSubjectCodes, NinetyNineTakenCandidatesCreateNothingAndTheNextSubjectIsHandled) {
  TBaseCodesNationaux e;
  Cardinal matricule = 900000;
  for (const String& code : Candidats(u"ANGLAIS"))
    e.Gep(code, platform::U16(std::to_string(++matricule)));
  e.Ajouter(4, u"ANGLAIS", u"Anglais", u"030201");
  e.Ajouter(5, u"ESP", u"Espagnol", u"030301");
  e.LireEtConvertir();
  ASSERT_EQ(e.ServiceGEP->Modeles.size(), 1u);
  EXPECT_EQ(e.ServiceGEP->Modeles[0].Code.VersChaine(), u"ESP");
  ASSERT_EQ(e.Relations->Liens.size(), 1u);
  EXPECT_EQ(e.Relations->Liens[0].Matiere, e.NumeroMatiere(5));
}

TEST(NationalSubjectCodes, AFailingLinkLeavesTheOtherSubjectsLinked) {
  TBaseCodesNationaux e;
  e.Ajouter(4, u"ANGLAIS", u"Anglais", u"030201");
  e.Ajouter(5, u"ESP", u"Espagnol", u"030301");
  e.Lire();
  e.Relations->Refus = e.NumeroMatiere(4);
  e.Convertir();
  ASSERT_EQ(e.Relations->Liens.size(), 1u);
  EXPECT_EQ(e.Relations->Liens[0].Matiere, e.NumeroMatiere(5));
  EXPECT_EQ(e.Relations->Liens[0].Code, u"ESP");
}

// ---- teachers' preferred subject ----

TEST(SubjectsNotYetRead, AfterTheSubjectsEveryTeacherPrefersTheEmptySubject) {
  TBaseMatieresReferencees e(P::Tzq_VELMARE, TypeVersion(11, 2));
  auto* professeurs = e.Base.GetTable<ms::TXiProfesseur>();
  ASSERT_TRUE(professeurs->AutoriserTousReferencementsNuls());
  // Stored teachers of these bases carry no subject the table knows yet.
  for (Cardinal ident : {1u, 2u}) {
    ms::TypeProfesseur p;
    professeurs->InitialiserArticle(p);
    p.Ident = ident;
    p.Nom = u"Martin";
    p.Prenom = ident == 1 ? u"Anne" : u"Paul";
    p.NumeroMatierePref = 0;
    essai::TBaseXiMatieres::Creer(professeurs, p);
  }
  auto s = e.Section(u"MATIERE");
  s.Ajouter(TEnregistrementAncien(250).Cardinal32(0, 3).ChaineCourte(4, 16, u"").ChaineCourte(38, 30, u"")
                .ChaineCourte(100, 65, u"").Cardinal32(232, 0).ChaineCourte(236, 6, u""));
  e.Table(u"MATIERE")->FGestionnaireArticlesInitiaux = core::CreerRef<TGestionnaireArticlesInitiauxMatiere>(&e.Base);
  ASSERT_EQ(e.Lire(u"MATIERE", s.Octets(3)), u"");
  ASSERT_EQ(professeurs->NombreArticles(), 2);
  const Cardinal vide = e.Base.Matieres->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(vide, e.Base.Matieres->IdentEnNumero(3));
  for (Cardinal n : professeurs->NumerosArticles()) EXPECT_EQ(professeurs->Lire(n)->NumeroMatierePref, vide);
}

// No empty subject to prefer: a teacher keeps his null subject, yet null
// references are refused again once the subjects are read.
TEST(SubjectsNotYetRead, WithoutAnEmptySubjectNullReferencesAreRefusedAgainAfterTheSubjects) {
  TBaseMatieresReferencees e(P::Tzq_VELMARE, TypeVersion(11, 2));
  auto* professeurs = e.Base.GetTable<ms::TXiProfesseur>();
  ASSERT_TRUE(professeurs->AutoriserTousReferencementsNuls());
  ms::TypeProfesseur p;
  professeurs->InitialiserArticle(p);
  p.Ident = 1;
  p.Nom = u"Martin";
  p.NumeroMatierePref = 0;
  essai::TBaseXiMatieres::Creer(professeurs, p);
  auto s = e.Section(u"MATIERE");
  s.Ajouter(TEnregistrementAncien(250)
                .Cardinal32(0, 3)
                .ChaineCourte(4, 16, u"Anglais")
                .ChaineCourte(38, 30, u"")
                .ChaineCourte(100, 65, u"")
                .Cardinal32(232, 0)
                .ChaineCourte(236, 6, u""));
  ASSERT_EQ(e.Lire(u"MATIERE", s.Octets(3)), u"");
  ASSERT_EQ(e.Base.Matieres->NumeroArticleVide(), 0u);
  EXPECT_FALSE(professeurs->AutoriserTousReferencementsNuls());
  ASSERT_EQ(professeurs->NombreArticles(), 1);
  EXPECT_EQ(professeurs->Lire(professeurs->NumerosArticles()[0])->NumeroMatierePref, 0u);
  p.Ident = 2;
  p.Nom = u"Durand";
  EXPECT_THROW(professeurs->CreerCS(p), objectdb::EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace formats::shared::matiere_anciens_test
