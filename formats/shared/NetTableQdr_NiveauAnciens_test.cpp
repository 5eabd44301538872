// The older layouts of levels, planned classes, first languages, option
// sets and MEF read from byte-exact fixtures; the level-origin rule and the
// key step of this product's old MEF rows.
#include <gtest/gtest.h>

#include "core/ProprietesPubliees.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiNiveaux_test.h"
#include "formats/shared/NetTableQdr_MEF.h"
#include "formats/shared/NetTableQdr_Niveau.h"
#include "formats/shared/NetTableQdr_Option.h"
#include "platform/Texte.h"

namespace formats::shared::niveau_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
namespace ms = model::shared;
using ON = ms::TypeOrigineCreationNiveau;
using P = TypeProduitQuorvel;

using TNiveaux = essai::TAvecSections<essai::TNiveauxEssai>;

// A base whose tables keep the rows as read (no built-in rows made).
struct TBaseNiveaux : TNiveaux {
  TBaseNiveaux(P AProduit, TypeVersion AVersion) : TNiveaux(AProduit, AVersion) {
    for (const char16_t* t : {u"NIVEAU", u"CLASSEPREV"})
      if (auto* table = Table(t)) table->FGestionnaireArticlesInitiaux = {};
  }
};

TEST(OldLevelLayouts, RawSizesFollowTheirTables) {
  EXPECT_EQ((std::vector<Integer>{
                TailleBrute<TypeNetNiveauVLQAvant11_0_0>(), TailleBrute<TypeNetNiveauVLQAvant12_0_0>(),
                TailleBrute<TypeNetNiveauZKTAvant1500>(), TailleBrute<TypeNetNiveauZKTAvant1600>(),
                TailleBrute<TypeNetClassePrevZKTAvant1500>(), TailleBrute<TypeNetClassePrevZKTAvant1600>(),
                TailleBrute<TypeNetLV1VLQAvant11_0_0>(), TailleBrute<TypeNetOptionVLQAvant11_0_0>(),
                TailleBrute<TypeNetMEFZKTAvant1500>(), TailleBrute<TypeNetMEFZKTAvant1700>(),
                TailleBrute<TypeNetMEFVLQAvant10_0_1>(), TailleBrute<TypeNetMEFVLQAvant11_0_0>(),
                TailleBrute<TypeNetMEFVLQAvant12_0_0>()}),
            (std::vector<Integer>{276, 540, 16, 26, 28, 42, 20, 44, 100, 167, 60, 72, 138}));
}

// ---- levels ----

TEST(OldLevelLayouts, TheLevelOriginRuleComparesIgnoringCaseWith2ND) {
  const std::pair<const char16_t*, ON> cas[] = {
      {u"6EME", ON::OCN_Pre_6EME}, {u"5eme", ON::OCN_Pre_5EME},     {u"4EME", ON::OCN_Pre_4EME},
      {u"3ème", ON::OCN_Utilisateur}, {u"2nd", ON::OCN_Pre_2ND},   {u"2NDE", ON::OCN_Utilisateur},
      {u"1ERE", ON::OCN_Pre_1ERE}, {u"terminale", ON::OCN_Pre_TERMINALE}, {u"", ON::OCN_Utilisateur},
      {u"TERMINALES", ON::OCN_Utilisateur}};
  for (const auto& [libelle, origine] : cas)
    EXPECT_EQ(OrigineCreationNiveauDuLibelle(libelle), origine) << platform::U8(libelle);
}

TEST(OldLevelLayouts, OldLevelsOfEachLayout) {
  const String texte = u"Classe de terminale : baccalauréat en fin d'année.";
  struct Cas {
    P produit;
    TypeVersion version;
    TEnregistrementAncien enregistrement;
    bool avecTexte;
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 9),
       TEnregistrementAncien(276).Cardinal32(0, 6).Ansi(4, 11, u"terminale").Octet(15, 1).Ansi(16, 256, texte)
           .Octet(272, 1),
       true},
      {P::Tzq_VELMARE, TypeVersion(11, 5),
       TEnregistrementAncien(540).Cardinal32(0, 6).ChaineCourte(4, 10, u"terminale").Octet(26, 1)
           .ChaineCourte(27, 255, texte).Octet(539, 1),
       true},
      {P::Tzq_ZKT, TypeVersion(14, 9), TEnregistrementAncien(16).Cardinal32(0, 6).Ansi(4, 12, u"terminale"), false},
      {P::Tzq_ZKT, TypeVersion(15, 5), TEnregistrementAncien(26).Cardinal32(0, 6).ChaineCourte(4, 10, u"terminale"),
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TBaseNiveaux e(c.produit, c.version);
    auto s = e.Section(u"NIVEAU");
    s.Ajouter(c.enregistrement);
    ASSERT_EQ(e.Lire(u"NIVEAU", s.Octets(6)), u"");
    const auto* n = e.Ligne(e.Base.Niveaux, 6);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Libelle, u"terminale");
    EXPECT_EQ(n->OrigineCreation, ON::OCN_Pre_TERMINALE);
    EXPECT_EQ(n->TexteInformatif, c.avecTexte ? texte : String());
    EXPECT_EQ(n->PublierTexteInformatif, c.avecTexte);
  }
}

TEST(OldLevelLayouts, AnOld2NDEGetsItsOriginFromTheBuiltInLevels) {
  TNiveaux e(P::Tzq_VELMARE, TypeVersion(11, 5));
  auto service = core::CreerRef<essai::TServiceNiveauEssai>(e.Base.Niveaux);
  e.Base.Recenser<model::contracts::IServiceNiveau>(service);
  essai::AttacherAuxCles<TGestionnaireArticlesInitiauxNiveau>(e, u"NIVEAU");
  auto s = e.Section(u"NIVEAU");
  s.Ajouter(TEnregistrementAncien(540).Cardinal32(0, 2).ChaineCourte(4, 10, u"2NDE").Octet(26, 0)
                .ChaineCourte(27, 255, u"").Octet(539, 0));
  auto* net = dynamic_cast<TNetNiveauVLQAvant12_0_0*>(e.Table(u"NIVEAU"));
  ASSERT_NE(net, nullptr);
  // As converted, before the built-in levels' step.
  TypeNetNiveauVLQAvant12_0_0 stocke;
  stocke.Ident = 2;
  stocke.Libelle = u"2NDE";
  TypeNiveau converti;
  ASSERT_FALSE(net->DeserialiserArticle(stocke, converti, TypeNetCommande::C));
  EXPECT_EQ(converti.OrigineCreation, ON::OCN_Utilisateur);
  ASSERT_EQ(e.Lire(u"NIVEAU", s.Octets(2)), u"");
  const auto* n = e.Ligne(e.Base.Niveaux, 2);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->OrigineCreation, ON::OCN_Pre_2ND);
  for (const String& l : service->Libelles) EXPECT_NE(l, u"2NDE");
}

TEST(OldLevelLayouts, OnlyThisProductsLevelsSkipADeletion) {
  TBaseNiveaux vlq(P::Tzq_VELMARE, TypeVersion(10, 9));
  auto* ancien = dynamic_cast<TNetNiveauVLQAvant11_0_0*>(vlq.Table(u"NIVEAU"));
  ASSERT_NE(ancien, nullptr);
  TypeNetNiveauVLQAvant11_0_0 n11;
  n11.Ident = 3;
  n11.Libelle = u"3EME";
  TypeNiveau x;
  EXPECT_FALSE(ancien->DeserialiserArticle(n11, x, TypeNetCommande::S));
  EXPECT_EQ(x.Ident, 0u);
  EXPECT_EQ(x.Libelle, u"");
  TBaseNiveaux zkt(P::Tzq_ZKT, TypeVersion(14, 9));
  auto* zkt15 = dynamic_cast<TNetNiveauZKTAvant1500*>(zkt.Table(u"NIVEAU"));
  ASSERT_NE(zkt15, nullptr);
  TypeNetNiveauZKTAvant1500 n15;
  n15.Ident = 3;
  n15.Libelle = u"3EME";
  TypeNiveau y;
  EXPECT_FALSE(zkt15->DeserialiserArticle(n15, y, TypeNetCommande::S));
  EXPECT_EQ(y.Ident, 3u);
  EXPECT_EQ(y.OrigineCreation, ON::OCN_Pre_3EME);
}

TEST(OldLevelLayouts, OldPlannedClassesReadTheirNameAndLevel) {
  const String nom19 = u"Terminale générale";
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*classe)(Cardinal, const String&, Cardinal);
  };
  const Cas cas[] = {
      {TypeVersion(14, 0, 98, 9),
       [](Cardinal i, const String& n, Cardinal niveau) {
         return TEnregistrementAncien(28).Cardinal32(0, i).Ansi(4, 20, n).Cardinal32(24, niveau);
       }},
      {TypeVersion(15, 9),
       [](Cardinal i, const String& n, Cardinal niveau) {
         return TEnregistrementAncien(42).Cardinal32(0, i).ChaineCourte(4, 16, n.substr(0, 16)).Cardinal32(38, niveau);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TBaseNiveaux e(P::Tzq_ZKT, c.version);
    ms::TypeNiveau niveau;
    niveau.Ident = 12;
    niveau.Libelle = u"TERMINALE";
    e.Base.Niveaux->SetCompteurIdent(12);
    const Cardinal terminale = e.Base.Niveaux->CreerArticle_Untyped(&niveau);
    auto s = e.Section(u"CLASSEPREV");
    s.Ajouter(c.classe(4, nom19, 12)).Ajouter(c.classe(5, u"", 0));
    ASSERT_EQ(e.Lire(u"CLASSEPREV", s.Octets(5)), u"");
    const auto* p = e.Ligne(e.Base.ClassesPrev, 4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Nom, c.version.NoVersion == 14 ? nom19 : nom19.substr(0, 16));
    EXPECT_EQ(p->NumeroNiveau, terminale);
    ASSERT_NE(e.Ligne(e.Base.ClassesPrev, 5), nullptr);
    EXPECT_EQ(e.Ligne(e.Base.ClassesPrev, 5)->NumeroNiveau, 0u);
  }
}

// ---- first languages and option sets ----

TEST(OldLevelLayouts, OldLanguageAndOptionLabelsKeepTwelve) {
  TBaseNiveaux e(P::Tzq_VELMARE, TypeVersion(10, 5));
  const String lv15 = u"Anglais renforc";
  ASSERT_EQ(lv15.size(), 15u);
  auto s = e.Section(u"LV1");
  s.Ajouter(TEnregistrementAncien(20).Cardinal32(0, 2).Ansi(4, 16, lv15));
  ASSERT_EQ(e.Lire(u"LV1", s.Octets(2)), u"");
  ASSERT_NE(e.Ligne(e.Base.LV1, 2), nullptr);
  EXPECT_EQ(e.Ligne(e.Base.LV1, 2)->Libelle.VersChaine(), lv15.substr(0, 12));
  const String option13 = u"Latin-Grec LC";
  ASSERT_EQ(option13.size(), 13u);
  auto o = e.Section(u"OPTION");
  o.Ajouter(TEnregistrementAncien(44).Cardinal32(0, 3).Ansi(4, 13, u"Allemand").Ansi(17, 13, u"Section euro")
                .Ansi(30, 14, option13));
  ASSERT_EQ(e.Lire(u"OPTION", o.Octets(3)), u"");
  const auto* x = e.Ligne(e.Base.Options, 3);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->Option1.VersChaine(), u"Allemand");
  EXPECT_EQ(x->Option2.VersChaine(), u"Section euro");
  EXPECT_EQ(x->Option3.VersChaine(), option13.substr(0, 12));
  // Both skip a deletion.
  auto* lv1 = dynamic_cast<TNetLV1VLQAvant11_0_0*>(e.Table(u"LV1"));
  auto* option = dynamic_cast<TNetOptionVLQAvant11_0_0*>(e.Table(u"OPTION"));
  ASSERT_NE(lv1, nullptr);
  ASSERT_NE(option, nullptr);
  TypeNetLV1VLQAvant11_0_0 nl;
  nl.Ident = 4;
  nl.Libelle = u"Espagnol";
  TypeLV1 l;
  EXPECT_FALSE(lv1->DeserialiserArticle(nl, l, TypeNetCommande::S));
  EXPECT_EQ(l.Ident, 0u);
  TypeNetOptionVLQAvant11_0_0 no;
  no.Ident = 4;
  no.Option1 = u"Grec";
  TypeOption op;
  EXPECT_FALSE(option->DeserialiserArticle(no, op, TypeNetCommande::S));
  EXPECT_EQ(op.Ident, 0u);
  EXPECT_EQ(op.Option1.VersChaine(), u"");
}

// ---- MEF ----

TEST(OldMEFLayouts, TimetablingMEFTakeEveryField) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien enregistrement;
  };
  const Cas cas[] = {
      {TypeVersion(14, 0, 98),
       TEnregistrementAncien(100).Cardinal32(0, 8).Ansi(4, 12, u"21110010110").Ansi(16, 7, u"2GT").Ansi(23, 6, u"2GT1")
           .Ansi(29, 7, u"2NDE").Ansi(36, 44, u"Seconde générale et technologique").Cardinal32(80, 12)
           .Cardinal32(84, 0).Cardinal32(88, 35).Cardinal32(92, 140).Octet(96, 1)},
      {TypeVersion(16, 5),
       TEnregistrementAncien(167).Cardinal32(0, 8).ChaineCourte(4, 11, u"21110010110").ChaineCourte(28, 6, u"2GT")
           .ChaineCourte(42, 5, u"2GT1").ChaineCourte(54, 6, u"2NDE")
           .ChaineCourte(68, 40, u"Seconde générale et technologique").Cardinal32(150, 12).Cardinal32(154, 0)
           .Cardinal32(158, 35).Cardinal32(162, 140).Octet(166, 1)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TBaseNiveaux e(P::Tzq_ZKT, c.version);
    ms::TypeNiveau niveau;
    niveau.Ident = 12;
    niveau.Libelle = u"2NDE";
    e.Base.Niveaux->SetCompteurIdent(12);
    const Cardinal seconde = e.Base.Niveaux->CreerArticle_Untyped(&niveau);
    auto s = e.Section(u"MEF");
    s.Ajouter(c.enregistrement);
    ASSERT_EQ(e.Lire(u"MEF", s.Octets(8)), u"");
    const auto* m = e.Ligne(e.Base.MEF, 8);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Matricule, u"21110010110");
    EXPECT_EQ(m->Code, u"2GT");
    EXPECT_EQ(m->Code2, u"2GT1");
    EXPECT_EQ(m->Libelle, u"2NDE");
    EXPECT_EQ(m->LibelleLong, u"Seconde générale et technologique");
    EXPECT_EQ(m->NumeroNiveau, seconde);
    EXPECT_EQ(m->NumeroMEFGEP, 0u);
    EXPECT_EQ(m->EffectifParClasse, 35u);
    EXPECT_EQ(m->EffectifMEF, 140u);
    EXPECT_TRUE(m->CreationManuelle);
  }
}

TEST(OldMEFLayouts, ThisProductsMEFTakeTheirCodesLongLabelAndMatricule) {
  const String long41 = u"Première générale, enseignements de spéc.";
  ASSERT_EQ(long41.size(), 41u);
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien enregistrement;
    String libelleLong, matricule;
  };
  const Cas cas[] = {
      {TypeVersion(10, 0, 0, 9),
       TEnregistrementAncien(60).Cardinal32(0, 9).Ansi(4, 7, u"1G").Ansi(11, 7, u"1GEN").Ansi(18, 42, long41), long41,
       u""},
      {TypeVersion(10, 5),
       TEnregistrementAncien(72).Cardinal32(0, 9).Ansi(4, 7, u"1G").Ansi(11, 7, u"1GEN").Ansi(18, 41, long41.substr(0, 40))
           .Ansi(59, 13, u"20111010110"),
       long41.substr(0, 40), u"20111010110"},
      {TypeVersion(11, 5),
       TEnregistrementAncien(138).Cardinal32(0, 9).ChaineCourte(4, 6, u"1G").ChaineCourte(18, 6, u"1GEN")
           .ChaineCourte(32, 40, long41.substr(0, 40)).ChaineCourte(114, 11, u"20111010110"),
       long41.substr(0, 40), u"20111010110"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TBaseNiveaux e(P::Tzq_VELMARE, c.version);
    e.Base.Previsionnel->SetNombreElevesParClasseParDefaut(33);
    auto s = e.Section(u"MEF");
    s.Ajouter(c.enregistrement);
    ASSERT_EQ(e.Lire(u"MEF", s.Octets(9)), u"");
    const auto* m = e.Ligne(e.Base.MEF, 9);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Code, u"1G");
    EXPECT_EQ(m->Code2, u"1GEN");
    EXPECT_EQ(m->Libelle, u"");
    EXPECT_EQ(m->LibelleLong, c.libelleLong);
    EXPECT_EQ(m->Matricule, c.matricule);
    EXPECT_EQ(m->NumeroNiveau, 0u);
    EXPECT_EQ(m->EffectifParClasse, 33u);
    EXPECT_EQ(m->EffectifMEF, 0u);
    EXPECT_FALSE(m->CreationManuelle);
    EXPECT_EQ(e.Net.GetConvertisseurs()->Translater(kTranslateurMEFAvant12, 9), 9u);
  }
}

TEST(OldMEFLayouts, ALaterRowOfTheSameCodesTranslatesToTheFirst) {
  TBaseNiveaux e(P::Tzq_VELMARE, TypeVersion(11, 5));
  const auto mef = [](Cardinal AIdent, const String& ACode, const String& ACode2) {
    return TEnregistrementAncien(138).Cardinal32(0, AIdent).ChaineCourte(4, 6, ACode).ChaineCourte(18, 6, ACode2)
        .ChaineCourte(32, 40, u"Seconde").ChaineCourte(114, 11, u"");
  };
  auto s = e.Section(u"MEF");
  s.Ajouter(mef(40, u"2GT", u"2GT1")).Ajouter(mef(41, u"2GT", u"2GT2")).Ajouter(mef(57, u"2GT", u"2GT1"));
  ASSERT_EQ(e.Lire(u"MEF", s.Octets(57)), u"");
  EXPECT_EQ(e.Base.MEF->NombreArticles(), 2);
  EXPECT_NE(e.Ligne(e.Base.MEF, 40), nullptr);
  EXPECT_NE(e.Ligne(e.Base.MEF, 41), nullptr);
  EXPECT_EQ(e.Base.MEF->IdentEnNumero(57), 0u);
  core::TDictionnaireConvertisseurs* d = e.Net.GetConvertisseurs();
  EXPECT_EQ(d->Translater(kTranslateurMEFAvant12, 57), 40u);
  EXPECT_EQ(d->Translater(kTranslateurMEFAvant12, 41), 41u);
  // Another table's stored MEF 57, translated, names the kept row.
  TRef<core::IErreur> erreur;
  EXPECT_EQ(IdentEnNumeroDeserialisation(e.Base.MEF, d->Translater(kTranslateurMEFAvant12, 57), true, nullptr, erreur),
            e.Base.MEF->IdentEnNumero(40));
  EXPECT_FALSE(erreur);
}

TEST(OldMEFLayouts, AMEFThatComesWithADeletionBefore11IsNeitherConvertedNorTranslated) {
  TBaseNiveaux e(P::Tzq_VELMARE, TypeVersion(10, 5));
  auto* net = dynamic_cast<TNetMEFVLQAvant11_0_0*>(e.Table(u"MEF"));
  ASSERT_NE(net, nullptr);
  TypeNetMEFVLQAvant11_0_0 stocke;
  stocke.Ident = 12;
  stocke.Code = u"3E";
  TypeMEF x;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, x, TypeNetCommande::S));
  EXPECT_EQ(x.Ident, 0u);
  EXPECT_EQ(x.Code, u"");
  EXPECT_EQ(e.Net.GetConvertisseurs()->Translater(kTranslateurMEFAvant12, 12), 0u);
}

TEST(OldMEFLayouts, TheTranslatorLivesOnlyInThisProductsBasesBefore12) {
  const struct {
    P produit;
    TypeVersion version;
    bool present;
  } cas[] = {{P::Tzq_VELMARE, TypeVersion(11, 99), true},
             {P::Tzq_VELMARE, TypeVersion(10, 0, 0, 9), true},
             {P::Tzq_ZKT, TypeVersion(16, 5), false}};
  for (const auto& c : cas) {
    TBaseNiveaux e(c.produit, c.version);
    core::TDictionnaireConvertisseurs* d = e.Net.GetConvertisseurs();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ContainsKey(kTranslateurMEFAvant12), c.present) << platform::U8(c.version.VersChaine());
  }
}

}  // namespace
}  // namespace formats::shared::niveau_anciens_test
