#include "formats/shared/NetTableQdr_Niveau.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <tuple>

#include "formats/shared/EssaiNiveaux_test.h"
#include "formats/shared/NetTableQdr_Contraintes.h"
#include "formats/shared/NetTableQdr_MEF.h"
#include "formats/shared/NetTableQdr_Option.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_niveau_test {
namespace {

using core::TypeVersion;
using essai::TNiveauxEssai;
using P = TypeProduitQuorvel;
using O = model::shared::TypeOrigineCreationNiveau;
namespace ms = model::shared;

constexpr Cardinal kMarqueur = 0x69547241;

// In reading order: the referenced tables first.
const char16_t* const kTables[] = {u"NIVEAU", u"CLASSEPREV", u"CONTRAINTESCLASSE", u"CONTRAINTESPROFESSEUR",
                                   u"LV1",    u"OPTION",     u"MEF",         u"ORIENTATION"};

// The levels' manager with the built-in labels as their keys' last part.
using TGestionnaireNiveau = essai::TAuxCles<TGestionnaireArticlesInitiauxNiveau>;

TEST(LevelTablesRegistration, CreationVersionsByWritingProduct) {
  struct Cas {
    const char16_t* nom;
    P produit;
    std::optional<TypeVersion> creation;  // none: not registered
  };
  const Cas cas[] = {
      {u"CLASSEPREV", P::Tzq_VELMARE, TypeVersion(12)},
      {u"CLASSEPREV", P::Tzq_ZKT, TypeVersion(0)},
      {u"CLASSEPREV", P::Tzq_MARVIX, std::nullopt},
      {u"CLASSEPREV", P::Tzq_Zq, std::nullopt},
      {u"NIVEAU", P::Tzq_VELMARE, TypeVersion(0)},
      {u"NIVEAU", P::Tzq_MARVIX, TypeVersion(0)},
      {u"CONTRAINTESCLASSE", P::Tzq_ZKT, TypeVersion(0)},
      {u"CONTRAINTESPROFESSEUR", P::Tzq_VELMARE, TypeVersion(0)},
      {u"LV1", P::Tzq_VELMARE, TypeVersion(0)},
      {u"OPTION", P::Tzq_ZKT, TypeVersion(0)},
      {u"MEF", P::Tzq_VELMARE, TypeVersion(0)},
      {u"ORIENTATION", P::Tzq_MARVIX, TypeVersion(0)},
  };
  for (const auto& c : cas) {
    TNiveauxEssai e(c.produit, TypeVersion(17));
    TNetXiQdr* t = e.Table(c.nom);
    ASSERT_EQ(t != nullptr, c.creation.has_value()) << platform::U8(c.nom) << " " << static_cast<int>(c.produit);
    if (t) {
      EXPECT_TRUE(t->VersionCreation().EgalA(*c.creation, 4)) << platform::U8(c.nom);
    }
  }
  // Own files for the tables born in multi-file bases, the base file for the others.
  const std::pair<const char16_t*, const char16_t*> suffixes[] = {
      {u"NIVEAU", u".NIV"}, {u"LV1", u".LV1"}, {u"OPTION", u".OPT"}, {u"MEF", u".MEF"}, {u"ORIENTATION", u".ORI"},
      {u"CLASSEPREV", nullptr}, {u"CONTRAINTESCLASSE", nullptr}, {u"CONTRAINTESPROFESSEUR", nullptr}};
  for (const auto& [nom, suffixe] : suffixes) {
    const TPositionRegistreQdr* p = PositionRegistreQdr(nom);
    ASSERT_NE(p, nullptr);
    if (suffixe) {
      EXPECT_EQ(String(p->Suffixe), suffixe);
    } else {
      EXPECT_EQ(p->Suffixe, nullptr) << platform::U8(nom);
    }
  }
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : kTables) EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0);
}

TEST(LevelTablesRegistration, LayoutChosenByProductAndVersion) {
  struct Cas {
    const char16_t* nom;
    P produit;
    TypeVersion version;
    const char16_t* ancien;  // nullptr: the current layout
  };
  const Cas cas[] = {
      {u"NIVEAU", P::Tzq_VELMARE, TypeVersion(10, 9), u"TNetNiveauVLQAvant11_0_0"},
      {u"NIVEAU", P::Tzq_VELMARE, TypeVersion(11, 5), u"TNetNiveauVLQAvant12_0_0"},
      {u"NIVEAU", P::Tzq_VELMARE, TypeVersion(12), nullptr},
      {u"NIVEAU", P::Tzq_ZKT, TypeVersion(14, 9), u"TNetNiveauZKTAvant1500"},
      {u"NIVEAU", P::Tzq_ZKT, TypeVersion(15, 5), u"TNetNiveauZKTAvant1600"},
      {u"NIVEAU", P::Tzq_ZKT, TypeVersion(16), nullptr},
      {u"NIVEAU", P::Tzq_MARVIX, TypeVersion(5), nullptr},
      {u"CLASSEPREV", P::Tzq_ZKT, TypeVersion(14, 0, 98, 9), u"TNetClassePrevZKTAvant1500"},
      {u"CLASSEPREV", P::Tzq_ZKT, TypeVersion(14, 0, 99), u"TNetClassePrevZKTAvant1600"},
      {u"CLASSEPREV", P::Tzq_ZKT, TypeVersion(15, 9), u"TNetClassePrevZKTAvant1600"},
      {u"CLASSEPREV", P::Tzq_ZKT, TypeVersion(16), nullptr},
      {u"CLASSEPREV", P::Tzq_VELMARE, TypeVersion(9), nullptr},
      {u"CONTRAINTESCLASSE", P::Tzq_VELMARE, TypeVersion(9), nullptr},
      {u"CONTRAINTESPROFESSEUR", P::Tzq_ZKT, TypeVersion(13), nullptr},
      {u"LV1", P::Tzq_VELMARE, TypeVersion(10, 99), u"TNetLV1VLQAvant11_0_0"},
      {u"LV1", P::Tzq_VELMARE, TypeVersion(11), nullptr},
      {u"LV1", P::Tzq_ZKT, TypeVersion(10), nullptr},
      {u"OPTION", P::Tzq_VELMARE, TypeVersion(10, 5), u"TNetOptionVLQAvant11_0_0"},
      {u"OPTION", P::Tzq_VELMARE, TypeVersion(11, 0, 0, 1), nullptr},
      {u"ORIENTATION", P::Tzq_VELMARE, TypeVersion(10, 9), u"TNetOrientationVLQAvant11_0_0"},
      {u"ORIENTATION", P::Tzq_VELMARE, TypeVersion(11), nullptr},
      {u"ORIENTATION", P::Tzq_ZKT, TypeVersion(10), nullptr},
      {u"MEF", P::Tzq_ZKT, TypeVersion(14, 0, 98), u"TNetMEFZKTAvant1500"},
      {u"MEF", P::Tzq_ZKT, TypeVersion(16, 5), u"TNetMEFZKTAvant1700"},
      {u"MEF", P::Tzq_ZKT, TypeVersion(17), nullptr},
      {u"MEF", P::Tzq_VELMARE, TypeVersion(10, 0, 0, 9), u"TNetMEFVLQAvant10_0_1"},
      {u"MEF", P::Tzq_VELMARE, TypeVersion(10, 5), u"TNetMEFVLQAvant11_0_0"},
      {u"MEF", P::Tzq_VELMARE, TypeVersion(11, 99), u"TNetMEFVLQAvant12_0_0"},
      {u"MEF", P::Tzq_VELMARE, TypeVersion(12), nullptr},
  };
  for (const auto& c : cas) {
    TNiveauxEssai e(c.produit, c.version);
    TNetXiQdr* t = e.Table(c.nom);
    ASSERT_NE(t, nullptr) << platform::U8(c.nom);
    // Every older layout is read by the class of its name.
    EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(t), nullptr) << platform::U8(c.nom);
    if (c.ancien) {
      EXPECT_EQ(String(t->ClasseType()->Nom), c.ancien);
    } else {
      EXPECT_EQ(String(t->ClasseType()->Nom).find(u"Avant"), String::npos)
          << platform::U8(c.nom) << " " << platform::U8(c.version.VersChaine());
    }
  }
}

TEST(LevelTablesRegistration, OlderLayoutsOfOneBaseReadAnEmptySection) {
  TNiveauxEssai e(P::Tzq_VELMARE, TypeVersion(10, 9));
  for (const char16_t* table : {u"ORIENTATION", u"MEF"})
    EXPECT_EQ(e.Lire(table, essai::TOctets().Cardinal32(0).Cardinal32(0).V), u"") << platform::U8(String(table));
  EXPECT_EQ(e.Base.MEF->NombreArticles(), 0);
}

// ---- levels ----

// A level row of the current layout, in a section of one row.
std::vector<uint8_t> Niveau(Cardinal AIdent, const char* ALibelle, Cardinal AOrigineStockee,
                            uint8_t APublier = 0) {
  essai::TOctets o;
  o.Cardinal32(AIdent).Cardinal32(1).Cardinal32(kMarqueur).Cardinal32(AIdent);
  o.Chaine(ALibelle).Cardinal32(AOrigineStockee).Chaine("Texte").Octet(APublier);
  return o.V;
}

TEST(Levels, ALevelFoundByItsLabelTakesItsOriginInASearchOnlyLoad) {
  TNiveauxEssai e;
  auto service = core::CreerRef<essai::TServiceNiveauEssai>(e.Base.Niveaux);
  e.Base.Recenser<model::contracts::IServiceNiveau>(service);
  auto* t = e.Base.Niveaux;
  const Cardinal deuxieme = e.Base.Creer(t, ms::TypeNiveau{4, O::OCN_Utilisateur, u"2NDE", {}, false});
  // A user level labelled as the built-in 6EME, but 6EME already there by origin.
  const Cardinal sixieme = e.Base.Creer(t, ms::TypeNiveau{5, O::OCN_Pre_6EME, u"Sixième", {}, false});
  const Cardinal autre = e.Base.Creer(t, ms::TypeNiveau{6, O::OCN_Utilisateur, u"6EME", {}, false});
  TGestionnaireNiveau g(&e.Base);
  g.GererArticlesPreExistants(true);
  EXPECT_EQ(t->Lire(deuxieme)->OrigineCreation, O::OCN_Pre_2ND);
  EXPECT_EQ(t->Lire(sixieme)->OrigineCreation, O::OCN_Pre_6EME);
  EXPECT_EQ(t->Lire(autre)->OrigineCreation, O::OCN_Utilisateur);
  EXPECT_EQ(t->NombreArticles(), 3);
  EXPECT_TRUE(service->Libelles.empty());
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCN_Pre_2ND), deuxieme);
}

TEST(Levels, AFileLoadMakesTheMissingBuiltInLevelsInTheirOrder) {
  TNiveauxEssai e;
  auto service = core::CreerRef<essai::TServiceNiveauEssai>(e.Base.Niveaux);
  e.Base.Recenser<model::contracts::IServiceNiveau>(service);
  essai::AttacherAuxCles<TGestionnaireArticlesInitiauxNiveau>(e, u"NIVEAU");
  // One stored level, "terminale" of a user: found by its label, case ignored.
  EXPECT_EQ(e.Lire(u"NIVEAU", Niveau(1, "terminale", 0)), u"");
  auto* t = e.Base.Niveaux;
  EXPECT_EQ(service->Libelles,
            (std::vector<String>{u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE"}));
  ASSERT_EQ(t->NombreArticles(), 7);
  EXPECT_EQ(t->Lire(t->IdentEnNumero(1))->OrigineCreation, O::OCN_Pre_TERMINALE);
  for (core::Byte o = 1; o <= 7; ++o) EXPECT_NE(t->NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<O>(o)), 0u);
  // Once there, all are found by origin.
  e.Table(u"NIVEAU")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Libelles.size(), 6u);
}

TEST(Levels, AFailingServiceLeavesNoLevelAndStopsNothing) {
  struct TPanne : essai::TServiceNiveauEssai {
    using TServiceNiveauEssai::TServiceNiveauEssai;
    core::TRef<core::IResultat> Creer(const String&, Cardinal&) override { throw std::runtime_error("refus"); }
  };
  TNiveauxEssai e;
  e.Base.Recenser<model::contracts::IServiceNiveau>(core::CreerRef<TPanne>(e.Base.Niveaux));
  TGestionnaireNiveau g(&e.Base);
  EXPECT_NO_THROW(g.GererArticlesPreExistants(false));
  EXPECT_EQ(e.Base.Niveaux->NombreArticles(), 0);
}

TEST(Levels, OriginFromTheLowByteAndFlagFromAnyNonZeroByte) {
  TNiveauxEssai e;
  EXPECT_EQ(e.Lire(u"NIVEAU", Niveau(9, "Seconde pro", 0xABCD0205, 2)), u"");
  const auto* n = e.Base.Niveaux->Lire(e.Base.Niveaux->IdentEnNumero(9));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->OrigineCreation, O::OCN_Pre_2ND);
  EXPECT_EQ(n->Libelle, u"Seconde pro");
  EXPECT_EQ(n->TexteInformatif, u"Texte");
  EXPECT_TRUE(n->PublierTexteInformatif);
  // Written back as the origin's value.
  const auto octets = e.Ecrire(u"NIVEAU");
  auto attendu = Niveau(9, "Seconde pro", 5, 1);
  EXPECT_EQ(octets, attendu);
}

TEST(Levels, ALevelThatComesWithADeletionIsNeitherConvertedNorWritten) {
  TNiveauxEssai e;
  auto* net = dynamic_cast<TNetNiveau*>(e.Table(u"NIVEAU"));
  ASSERT_NE(net, nullptr);
  TypeNetNiveau stocke;
  stocke.Ident = 12;
  stocke.Libelle = u"Nouveau";
  stocke.OrigineCreation = 3;
  const ms::TypeNiveau avant{7, O::OCN_Pre_1ERE, u"1ERE", u"Info", true};
  ms::TypeNiveau n = avant;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, n, TypeNetCommande::S));
  EXPECT_EQ(n.Ident, avant.Ident);
  EXPECT_EQ(n.Libelle, avant.Libelle);
  EXPECT_EQ(n.OrigineCreation, avant.OrigineCreation);
  TypeNetNiveau ecrit;
  EXPECT_FALSE(net->SerialiserArticle(avant, ecrit, TypeNetCommande::S, 1));
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_TRUE(ecrit.Libelle.empty());
  EXPECT_EQ(ecrit.OrigineCreation, 0u);
  EXPECT_TRUE(ecrit.TexteInformatif.empty());
  // Any other command converts and writes.
  for (TypeNetCommande c : {TypeNetCommande::C, TypeNetCommande::M}) {
    n = avant;
    EXPECT_FALSE(net->DeserialiserArticle(stocke, n, c));
    EXPECT_EQ(n.Libelle, u"Nouveau");
    EXPECT_EQ(n.OrigineCreation, O::OCN_Pre_4EME);
    EXPECT_FALSE(net->SerialiserArticle(avant, ecrit, c, 1));
    EXPECT_EQ(ecrit.Libelle, u"1ERE");
  }
}

// ---- planned classes ----

std::vector<uint8_t> ClassePrev(Cardinal AIdent, const char* ANom, Cardinal AIdentNiveau) {
  essai::TOctets o;
  o.Cardinal32(AIdent).Cardinal32(1).Cardinal32(kMarqueur).Cardinal32(AIdent);
  o.Chaine(ANom).Cardinal32(AIdentNiveau);
  return o.V;
}

TEST(PlannedClasses, TheLevelReferenceAllowsZeroAndReportsAMissingLevel) {
  TNiveauxEssai e;
  const Cardinal niveau = e.Base.Creer(e.Base.Niveaux, ms::TypeNiveau{30, O::OCN_Utilisateur, u"BTS", {}, false});
  EXPECT_EQ(e.Lire(u"CLASSEPREV", ClassePrev(2, "3A", 30)), u"");
  EXPECT_EQ(e.Base.ClassesPrev->Lire(e.Base.ClassesPrev->IdentEnNumero(2))->NumeroNiveau, niveau);
  TNiveauxEssai zero;
  EXPECT_EQ(zero.Lire(u"CLASSEPREV", ClassePrev(2, "3A", 0)), u"");
  TNiveauxEssai manquant;
  const String erreur = manquant.Lire(u"CLASSEPREV", ClassePrev(2, "3A", 31));
  EXPECT_TRUE(TNiveauxEssai::Contient(erreur, u"IDENT = 31")) << platform::U8(erreur);
  EXPECT_TRUE(TNiveauxEssai::Contient(erreur, u"TXiNiveau")) << platform::U8(erreur);
  const Cardinal n = manquant.Base.ClassesPrev->IdentEnNumero(2);
  ASSERT_NE(n, 0u);  // the row is kept
  EXPECT_EQ(manquant.Base.ClassesPrev->Lire(n)->NumeroNiveau, 0u);
}

TEST(PlannedClasses, TheEmptyPlannedClassIsFoundMadeOrLeftAtZero) {
  struct Cas {
    bool existe;
    bool chercherSeulement;
    bool attenduUne;
    int creations;
  };
  for (const Cas c : {Cas{true, true, true, 0}, Cas{true, false, true, 0}, Cas{false, false, true, 1},
                      Cas{false, true, false, 0}}) {
    TNiveauxEssai e;
    auto service = core::CreerRef<essai::TServiceClassePrevEssai>(e.Base.ClassesPrev);
    e.Base.Recenser<model::contracts::IServiceClassePrev>(service);
    auto* t = e.Base.ClassesPrev;
    e.Base.Creer(t, ms::TypeClassePrev{3, u"4B", 0});
    const Cardinal vide = c.existe ? e.Base.Creer(t, ms::TypeClassePrev{4, u"", 0}) : 0;
    e.Table(u"CLASSEPREV")->GererArticlesInitiaux(c.chercherSeulement);
    EXPECT_EQ(service->Creations, c.creations);
    if (!c.attenduUne) {
      EXPECT_EQ(t->NumeroArticleVide(), 0u);
      continue;
    }
    ASSERT_NE(t->NumeroArticleVide(), 0u);
    if (vide) {
      EXPECT_EQ(t->NumeroArticleVide(), vide);
    }
    EXPECT_TRUE(t->Lire(t->NumeroArticleVide())->Nom.empty());
  }
}

TEST(PlannedClasses, NoServiceOrAFailingOneLeavesZero) {
  struct TPanne : essai::TServiceClassePrevEssai {
    using TServiceClassePrevEssai::TServiceClassePrevEssai;
    void Creer(const String&, Cardinal&) override { throw std::runtime_error("refus"); }
  };
  TNiveauxEssai sansService;
  EXPECT_NO_THROW(sansService.Table(u"CLASSEPREV")->GererArticlesInitiaux(false));
  EXPECT_EQ(sansService.Base.ClassesPrev->NumeroArticleVide(), 0u);
  TNiveauxEssai e;
  e.Base.Recenser<model::contracts::IServiceClassePrev>(core::CreerRef<TPanne>(e.Base.ClassesPrev));
  EXPECT_NO_THROW(e.Table(u"CLASSEPREV")->GererArticlesInitiaux(false));
  EXPECT_EQ(e.Base.ClassesPrev->NumeroArticleVide(), 0u);
  EXPECT_EQ(e.Base.ClassesPrev->NombreArticles(), 0);
}

// ---- constraints, first languages, options ----

TEST(ClassStructureLayouts, PackedRecordsAreTheirFieldByFieldBytes) {
  static_assert(TailleBrute<TypeNetContraintesClasse>() == 42 && TailleBrute<TypeNetContraintesProfesseur>() == 50);
  static_assert(TailleBrute<TypeNetLV1>() == 30 && TailleBrute<TypeNetOption>() == 82);
  static_assert(TypeNetNiveau::kTailleDeclaree == 17 && TypeNetClassePrev::kTailleDeclaree == 12 &&
                TypeNetMEF::kTailleDeclaree == 41);
  TNiveauxEssai e;
  auto& b = e.Base;
  ms::TypeContraintesClasse cc;
  cc.Ident = 40;
  cc.TravailEnDemiJournee = true;
  cc.MaxHeuresParJour = 0x01020304;
  cc.NombreHeuresEcourteesAuPlusTard = 0x0A0B0C0D;
  cc.JoursConcernesDemiPension = ms::TypeJoursSemaine{0, 2, 6};
  b.Creer(b.ContraintesClasse, cc);
  ms::TypeContraintesProfesseur cp;
  cp.Ident = 41;
  cp.JoursLibresGarantis = 7;
  cp.DemiJoursLibresGarantis = 9;
  cp.JoursConcernesDemiPension = ms::TypeJoursSemaine{1};
  b.Creer(b.ContraintesProfesseur, cp);
  // The bytes after the header and marker are exactly the packed record.
  const auto classe = e.Ecrire(u"CONTRAINTESCLASSE");
  ASSERT_EQ(classe.size(), 12u + 42u);
  TypeNetContraintesClasse brut;
  std::memcpy(&brut, classe.data() + 12, 42);
  EXPECT_EQ(Cardinal(brut.Ident), 40u);
  EXPECT_EQ(classe[12 + 4], 1);
  EXPECT_EQ(Cardinal(brut.MaxHeuresParJour), 0x01020304u);
  EXPECT_EQ(classe[12 + 5], 0x04);
  EXPECT_EQ(Cardinal(brut.NombreHeuresEcourteesAuPlusTard), 0x0A0B0C0Du);
  EXPECT_EQ(classe[12 + 41], 0x45);  // days 0, 2 and 6
  const auto prof = e.Ecrire(u"CONTRAINTESPROFESSEUR");
  ASSERT_EQ(prof.size(), 12u + 50u);
  EXPECT_EQ(prof[12 + 25], 7);
  EXPECT_EQ(prof[12 + 29], 9);
  EXPECT_EQ(prof[12 + 49], 0x02);
}

TEST(ClassStructureLayouts, ConstraintFlagsAndDaysReadFromTheirBytes) {
  TNiveauxEssai e;
  auto* net = dynamic_cast<TNetContraintesProfesseur*>(e.Table(u"CONTRAINTESPROFESSEUR"));
  ASSERT_NE(net, nullptr);
  TypeNetContraintesProfesseur n;
  n.Ident = 3;
  const uint8_t deux = 2;
  std::memcpy(&n.TravailEnDemiJournee, &deux, 1);  // a damaged flag byte
  n.JoursConcernesDemiPension = 0xFF;              // bit 7 names no day
  n.NombreHeuresEcourteesAuPlusTot = 5;
  ms::TypeContraintesProfesseur x;
  EXPECT_FALSE(net->DeserialiserArticle(n, x, TypeNetCommande::C));
  EXPECT_TRUE(x.TravailEnDemiJournee);
  EXPECT_EQ(x.JoursConcernesDemiPension, ms::TypeJoursSemaine::Plein());
  EXPECT_EQ(x.NombreHeuresEcourteesAuPlusTot, 5u);
}

TEST(ClassStructureLayouts, FirstLanguagesAndOptionsSkipDeletions) {
  TNiveauxEssai e;
  auto* lv1 = dynamic_cast<TNetLV1*>(e.Table(u"LV1"));
  auto* options = dynamic_cast<TNetOption*>(e.Table(u"OPTION"));
  ASSERT_NE(lv1, nullptr);
  ASSERT_NE(options, nullptr);
  TypeNetLV1 nl;
  nl.Ident = 5;
  nl.Libelle = u"Allemand";
  ms::TypeLV1 l;
  l.Ident = 8;
  l.Libelle = u"Anglais";
  EXPECT_FALSE(lv1->DeserialiserArticle(nl, l, TypeNetCommande::S));
  EXPECT_EQ(l.Libelle.VersChaine(), u"Anglais");
  TypeNetLV1 ecritL;
  EXPECT_FALSE(lv1->SerialiserArticle(l, ecritL, TypeNetCommande::S, 1));
  EXPECT_EQ(ecritL.Ident, 0u);
  EXPECT_FALSE(lv1->DeserialiserArticle(nl, l, TypeNetCommande::M));
  EXPECT_EQ(l.Libelle.VersChaine(), u"Allemand");
  TypeNetOption no;
  no.Ident = 6;
  no.Option3 = u"Latin";
  ms::TypeOption o;
  o.Option3 = u"Grec";
  EXPECT_FALSE(options->DeserialiserArticle(no, o, TypeNetCommande::S));
  EXPECT_EQ(o.Option3.VersChaine(), u"Grec");
  TypeNetOption ecritO;
  EXPECT_FALSE(options->SerialiserArticle(o, ecritO, TypeNetCommande::S, 1));
  EXPECT_EQ(ecritO.Option3.VersChaine(), u"");
  EXPECT_FALSE(options->DeserialiserArticle(no, o, TypeNetCommande::C));
  EXPECT_EQ(o.Option3.VersChaine(), u"Latin");
  EXPECT_EQ(o.Ident, 6u);
}

TEST(ClassStructureLayouts, ADestinationKeepsItsLabelAndCycleAndSkipsDeletions) {
  TNiveauxEssai e;
  auto* orientations = dynamic_cast<TNetOrientation*>(e.Table(u"ORIENTATION"));
  ASSERT_NE(orientations, nullptr);
  ms::TypeOrientation o;
  o.Ident = 9;
  o.Libelle = u"2NDE PRO";
  o.Cycle = ms::TypeCycle::CycleCourt;
  TypeNetOrientation n;
  EXPECT_FALSE(orientations->SerialiserArticle(o, n, TypeNetCommande::C, 1));
  const auto* octets = reinterpret_cast<const uint8_t*>(&n);
  EXPECT_EQ(octets[30], 1u) << "the cycle is the last byte";
  ms::TypeOrientation lu;
  EXPECT_FALSE(orientations->DeserialiserArticle(n, lu, TypeNetCommande::S));
  EXPECT_EQ(lu.Ident, 0u) << "a deletion converts nothing";
  EXPECT_FALSE(orientations->DeserialiserArticle(n, lu, TypeNetCommande::C));
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.Libelle.VersChaine(), u"2NDE PRO");
  EXPECT_EQ(lu.Cycle, ms::TypeCycle::CycleCourt);
}

// ---- MEF ----

std::vector<uint8_t> MEF(Cardinal AIdentNiveau, Cardinal AIdentMEFGEP) {
  essai::TOctets o;
  o.Cardinal32(80).Cardinal32(1).Cardinal32(kMarqueur).Cardinal32(80);
  o.Chaine("M1").Chaine("C1").Chaine("C2").Chaine("3G").Chaine("3e générale");
  o.Cardinal32(AIdentNiveau).Cardinal32(AIdentMEFGEP).Cardinal32(28).Cardinal32(112).Octet(1);
  return o.V;
}

TEST(Mef, ReferencesAllowZeroAndStoredCountsOverTheDefault) {
  TNiveauxEssai e;
  e.Base.Previsionnel->SetNombreElevesParClasseParDefaut(35);
  EXPECT_EQ(e.Lire(u"MEF", MEF(0, 0)), u"");
  const auto* m = e.Base.MEF->Lire(e.Base.MEF->IdentEnNumero(80));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->LibelleLong, u"3e générale");
  EXPECT_EQ(m->EffectifParClasse, 28u);
  EXPECT_EQ(m->EffectifMEF, 112u);
  EXPECT_TRUE(m->CreationManuelle);
  EXPECT_EQ(m->NumeroNiveau, 0u);
  TNiveauxEssai manquant;
  const String erreur = manquant.Lire(u"MEF", MEF(0, 61));
  EXPECT_TRUE(TNiveauxEssai::Contient(erreur, u"IDENT = 61")) << platform::U8(erreur);
  EXPECT_TRUE(TNiveauxEssai::Contient(erreur, u"TXiMEFGEP")) << platform::U8(erreur);
  ASSERT_NE(manquant.Base.MEF->IdentEnNumero(80), 0u);
}

// ---- round trip ----

// The rows that none of the tables above stores: the same idents in every base.
void CreerReferences(essai::TBaseXiNiveaux& b) {
  ms::TypeMEFGEP g;
  g.Ident = 61;
  g.Code = u"1001";
  b.Creer(b.MEFGEP, g);
}

void CreerLignes(essai::TBaseXiNiveaux& b) {
  const Cardinal niveau =
      b.Creer(b.Niveaux, ms::TypeNiveau{20, O::OCN_Pre_3EME, u"3EME", u"Brevet en juin\r\nà préparer", true});
  b.Creer(b.Niveaux, ms::TypeNiveau{21, O::OCN_Utilisateur, u"Prépa", {}, false});
  b.Creer(b.ClassesPrev, ms::TypeClassePrev{22, u"3ème B", niveau});
  b.Creer(b.ClassesPrev, ms::TypeClassePrev{23, u"", 0});
  ms::TypeContraintesClasse cc;
  cc.Ident = 24;
  cc.TravailEnDemiJournee = true;
  cc.MaxHeuresMatin = 4;
  cc.MaxApresMidisTravailles = 3;
  cc.JoursEcourtesAuPlusTotGarantis = 2;
  cc.JoursConcernesDemiPension = ms::TypeJoursSemaine{0, 1, 3, 4};
  b.Creer(b.ContraintesClasse, cc);
  ms::TypeContraintesProfesseur cp;
  cp.Ident = 25;
  cp.MaxHeuresParJour = 6;
  cp.JoursLibresGarantis = 1;
  cp.DemiJoursLibresGarantis = 2;
  cp.NombreHeuresEcourteesAuPlusTard = 0xFFFFFFFF;
  cp.JoursConcernesDemiPension = ms::TypeJoursSemaine{2};
  b.Creer(b.ContraintesProfesseur, cp);
  ms::TypeLV1 l;
  l.Ident = 26;
  l.Libelle = u"Néerlandais";
  b.Creer(b.LV1, l);
  ms::TypeOption o;
  o.Ident = 27;
  o.Option1 = u"Latin";
  o.Option2 = u"Section euro";
  b.Creer(b.Options, o);
  ms::TypeMEF m;
  m.Ident = 28;
  m.Matricule = u"10010012110";
  m.Code = u"3G";
  m.Code2 = u"3GEN";
  m.Libelle = u"3EME";
  m.LibelleLong = u"3ème générale";
  m.NumeroNiveau = niveau;
  m.NumeroMEFGEP = b.MEFGEP->IdentEnNumero(61);
  m.EffectifParClasse = 30;
  m.EffectifMEF = 90;
  m.CreationManuelle = true;
  b.Creer(b.MEF, m);
}

// Every field of a row, article numbers included (both bases number alike).
auto Champs(const ms::TypeNiveau& n) {
  return std::tuple(n.Ident, n.OrigineCreation, n.Libelle, n.TexteInformatif, n.PublierTexteInformatif);
}
auto Champs(const ms::TypeClassePrev& c) { return std::tuple(c.Ident, c.Nom, c.NumeroNiveau); }
template <class C>
auto ChampsContraintes(const C& c) {
  return std::tuple(c.Ident, c.TravailEnDemiJournee, c.MaxHeuresParJour, c.MaxHeuresMatin, c.MaxHeuresApresMidi,
                    c.MaxMatinsTravailles, c.MaxApresMidisTravailles, c.JoursEcourtesAuPlusTotGarantis,
                    c.NombreHeuresEcourteesAuPlusTot, c.JoursEcourtesAuPlusTardGarantis,
                    c.NombreHeuresEcourteesAuPlusTard, c.JoursConcernesDemiPension);
}
auto Champs(const ms::TypeContraintesClasse& c) { return ChampsContraintes(c); }
auto Champs(const ms::TypeContraintesProfesseur& c) {
  return std::tuple_cat(ChampsContraintes(c), std::tuple(c.JoursLibresGarantis, c.DemiJoursLibresGarantis));
}
auto Champs(const ms::TypeLV1& l) { return std::tuple(l.Ident, l.Libelle.VersChaine()); }
auto Champs(const ms::TypeOption& o) {
  return std::tuple(o.Ident, o.Option1.VersChaine(), o.Option2.VersChaine(), o.Option3.VersChaine());
}
auto Champs(const ms::TypeMEF& m) {
  return std::tuple(m.Ident, m.Matricule, m.Code, m.Code2, m.Libelle, m.LibelleLong, m.NumeroNiveau, m.NumeroMEFGEP,
                    m.EffectifParClasse, m.EffectifMEF, m.CreationManuelle);
}

template <class Xi>
void ComparerTables(Xi* ASource, Xi* ALue) {
  ASSERT_EQ(ASource->NombreArticles(), ALue->NombreArticles());
  for (Cardinal n = 1; n <= static_cast<Cardinal>(ASource->NombreArticles()); ++n) {
    const auto* a = ASource->Lire(n);
    ASSERT_NE(a, nullptr);
    const auto* b = ALue->Lire(ALue->IdentEnNumero(a->Ident));
    ASSERT_NE(b, nullptr) << a->Ident;
    EXPECT_TRUE(Champs(*a) == Champs(*b)) << a->Ident;
  }
}

TEST(LevelTablesRoundTrip, EveryTableReadsBackTheRowsItWrote) {
  TNiveauxEssai source;
  CreerReferences(source.Base);
  CreerLignes(source.Base);
  TNiveauxEssai lue;
  CreerReferences(lue.Base);
  for (const char16_t* nom : kTables) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = source.Ecrire(nom);
    EXPECT_EQ(lue.Lire(nom, octets), u"");
    // Same idents, same references: the same bytes again.
    EXPECT_EQ(lue.Ecrire(nom), octets);
  }
  auto& s = source.Base;
  auto& l = lue.Base;
  ComparerTables(s.Niveaux, l.Niveaux);
  ComparerTables(s.ClassesPrev, l.ClassesPrev);
  ComparerTables(s.ContraintesClasse, l.ContraintesClasse);
  ComparerTables(s.ContraintesProfesseur, l.ContraintesProfesseur);
  ComparerTables(s.LV1, l.LV1);
  ComparerTables(s.Options, l.Options);
  ComparerTables(s.MEF, l.MEF);
  const auto* m = l.MEF->Lire(l.MEF->IdentEnNumero(28));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(l.Niveaux->NumeroEnIdent(m->NumeroNiveau), 20u);
  EXPECT_EQ(l.MEFGEP->NumeroEnIdent(m->NumeroMEFGEP), 61u);
  const auto* c = l.ClassesPrev->Lire(l.ClassesPrev->IdentEnNumero(22));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(l.Niveaux->NumeroEnIdent(c->NumeroNiveau), 20u);
  // The empty planned class read from the file is the table's empty row.
  EXPECT_EQ(l.ClassesPrev->NumeroArticleVide(), l.ClassesPrev->IdentEnNumero(23));
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_niveau_test
