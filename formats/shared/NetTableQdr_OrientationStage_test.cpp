// The guidance, exam and internship lists: registration, the current
// layouts written and read back, the older layouts read from byte-exact
// fixtures, and the built-in exam series and example opinions.
#include "formats/shared/NetTableQdr_OrientationStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <typeindex>
#include <utility>
#include <vector>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiDossiers_test.h"
#include "formats/shared/NetTableQdr_Option.h"
#include "platform/Texte.h"

namespace formats::shared::orientation_stage_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
namespace ms = model::shared;
namespace mc = model::contracts;
namespace mp = model::params;
using P = TypeProduitQuorvel;
using TListes = essai::TAvecSections<essai::TDossiersEssai>;

const char16_t* const kTables[] = {u"AVISORIENTATION", u"DOMAINEPROFESSIONNEL", u"EXAMENSCOLAIRE",
                                   u"FONCTIONENTREPRISE", u"ORIENTATION", u"SUJETDESTAGE"};

// Records the calls it gets; creates the series it is asked for.
class TServiceExamenEssai : public core::TObjetInterfacable, public virtual mc::IServiceExamenScolaire {
 public:
  explicit TServiceExamenEssai(ms::TXiExamenScolaire* ATable) : FTable(ATable) {}
  std::vector<int> Crees;
  std::vector<std::pair<Cardinal, int>> Origines;
  TRef<core::IResultat> Creer(mc::TypeOrigineCreationExamenScolaire AOrigine, const String& AAbreviation,
                              const String& ALibelleCourt, const String& ALibelleLong, const String& ALibelleOption,
                              Cardinal& ANumeroCree) override {
    Crees.push_back(static_cast<int>(AOrigine));
    ms::TypeExamenScolaire x;
    x.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(x.Ident);
    x.OrigineCreation = static_cast<core::Byte>(AOrigine);
    x.Abreviation = AAbreviation;
    x.LibelleCourt = ALibelleCourt;
    x.LibelleLong = ALibelleLong;
    x.LibelleOption = ALibelleOption;
    ANumeroCree = FTable->CreerArticle_Untyped(&x);
    return {};
  }
  TRef<core::IResultat> ModifierOrigineCreation(Cardinal ANumero, mc::TypeOrigineCreationExamenScolaire AOrigine) override {
    Origines.emplace_back(ANumero, static_cast<int>(AOrigine));
    ms::TypeExamenScolaire x = *FTable->Lire(ANumero);
    x.OrigineCreation = static_cast<core::Byte>(AOrigine);
    FTable->ModifierCS(ANumero, x);
    return {};
  }
  TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceExamenScolaire>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiExamenScolaire* FTable;
};

TEST(GuidanceListsRegistration, TheSixTablesAreRegisteredAndOpinionsOnlyByTheirTwoProducts) {
  TListes vlq(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  for (const char16_t* nom : kTables) {
    SCOPED_TRACE(platform::U8(nom));
    ASSERT_NE(vlq.Table(nom), nullptr);
    EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(vlq.Table(nom)), nullptr);
  }
  EXPECT_TRUE(vlq.Table(u"AVISORIENTATION")->VersionCreation().EgalA(TypeVersion(12), 4));
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxAvisOrientation*>(
                vlq.Table(u"AVISORIENTATION")->FGestionnaireArticlesInitiaux.Get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxExamenScolaire*>(
                vlq.Table(u"EXAMENSCOLAIRE")->FGestionnaireArticlesInitiaux.Get()),
            nullptr);
  TListes zkt(P::Tzq_ZKT, TypeVersion(16));
  ASSERT_NE(zkt.Table(u"AVISORIENTATION"), nullptr);
  EXPECT_TRUE(zkt.Table(u"AVISORIENTATION")->VersionCreation().EgalA(TypeVersion(0), 4));
  // Another writer's base: no stored form, so no manager either.
  TListes autre(P::Tzq_MARVIX, TypeVersion(12));
  EXPECT_EQ(autre.Table(u"AVISORIENTATION"), nullptr);
  EXPECT_EQ(InstancierAvisOrientation(autre.Net), nullptr);
  EXPECT_NE(autre.Table(u"EXAMENSCOLAIRE"), nullptr);
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : kTables) EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
}

TEST(GuidanceListsRegistration, OlderLayoutsOfThisProductAreReadByTheirClasses) {
  struct Cas {
    TypeVersion version;
    const char16_t* table;
    std::type_index classe;
  };
  const Cas cas[] = {
      {TypeVersion(10, 9), u"DOMAINEPROFESSIONNEL", typeid(TNetDomaineProfessionnelVLQAvant11_0_0)},
      {TypeVersion(11), u"DOMAINEPROFESSIONNEL", typeid(TNetDomaineProfessionnel)},
      {TypeVersion(10, 5), u"EXAMENSCOLAIRE", typeid(TNetExamenScolaireVLQAvant11_0_0)},
      {TypeVersion(11, 9, 9, 9), u"EXAMENSCOLAIRE", typeid(TNetExamenScolaireVLQAvant12_0_0)},
      {TypeVersion(12), u"EXAMENSCOLAIRE", typeid(TNetExamenScolaire)},
      {TypeVersion(10, 9), u"ORIENTATION", typeid(TNetOrientationVLQAvant11_0_0)},
      {TypeVersion(11), u"ORIENTATION", typeid(TNetOrientation)},
      {TypeVersion(10, 9), u"SUJETDESTAGE", typeid(TNetSujetDeStageVLQAvant11_0_0)},
      {TypeVersion(10, 9), u"FONCTIONENTREPRISE", typeid(TNetFonctionEntreprise)},
  };
  for (const Cas& c : cas) {
    TListes e(P::Tzq_VELMARE, c.version);
    auto* t = e.Table(c.table);
    ASSERT_NE(t, nullptr) << platform::U8(c.table);
    EXPECT_EQ(std::type_index(typeid(*t)), c.classe) << platform::U8(c.table) << " " << platform::U8(c.version.VersChaine());
  }
  // The timetabling product's bases hold the current layouts at any version.
  TListes zkt(P::Tzq_ZKT, TypeVersion(9));
  EXPECT_NE(dynamic_cast<TNetExamenScolaire*>(zkt.Table(u"EXAMENSCOLAIRE")), nullptr);
}

TEST(GuidanceListsLayouts, EachTableWrittenThenReadGivesTheSameRowsAndTheSameBytes) {
  TListes e;
  e.Base.Creer(e.Base.XiAvisOrientation(), ms::TypeAvisOrientation{3, u"Avis tr\u00E8s favorable pour la seconde"});
  e.Base.Creer(e.Base.XiDomaineProfessionnel(), ms::TypeDomaineProfessionnel{4, String(45, u'\u00E9')});
  ms::TypeExamenScolaire x;
  x.Ident = 5;
  x.OrigineCreation = 7;
  x.Abreviation = String(20, u'A');
  x.LibelleCourt = String(50, u'C');
  x.LibelleLong = String(80, u'L');
  x.LibelleOption = String(50, u'O');
  e.Base.Creer(e.Base.XiExamenScolaire(), x);
  e.Base.Creer(e.Base.XiFonctionEntreprise(), ms::TypeFonctionEntreprise{6, String(30, u'f')});
  e.Base.Creer(e.Base.XiOrientation(), ms::TypeOrientation{7, u"Seconde GT", ms::TypeCycle::CycleLong});
  e.Base.Creer(e.Base.XiSujetDeStage(), ms::TypeSujetDeStage{8, String(255, u's')});
  for (const char16_t* nom : kTables) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = e.Ecrire(nom);
    TListes relu;
    relu.Table(nom)->FGestionnaireArticlesInitiaux = {};
    ASSERT_EQ(relu.Lire(nom, octets), u"");
    EXPECT_EQ(relu.Ecrire(nom), octets);
  }
  TListes relu;
  for (const char16_t* nom : kTables) {
    relu.Table(nom)->FGestionnaireArticlesInitiaux = {};
    ASSERT_EQ(relu.Lire(nom, e.Ecrire(nom)), u"");
  }
  EXPECT_EQ(relu.Ligne(relu.Base.XiAvisOrientation(), 3)->Libelle, u"Avis tr\u00E8s favorable pour la seconde");
  EXPECT_EQ(relu.Ligne(relu.Base.XiDomaineProfessionnel(), 4)->Libelle.VersChaine(), String(45, u'\u00E9'));
  const auto* lu = relu.Ligne(relu.Base.XiExamenScolaire(), 5);
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->OrigineCreation, 7);
  EXPECT_EQ(lu->Abreviation.VersChaine(), String(20, u'A'));
  EXPECT_EQ(lu->LibelleCourt.VersChaine(), String(50, u'C'));
  EXPECT_EQ(lu->LibelleLong.VersChaine(), String(80, u'L'));
  EXPECT_EQ(lu->LibelleOption.VersChaine(), String(50, u'O'));
  EXPECT_EQ(relu.Ligne(relu.Base.XiFonctionEntreprise(), 6)->Nom.VersChaine(), String(30, u'f'));
  EXPECT_EQ(relu.Ligne(relu.Base.XiOrientation(), 7)->Cycle, ms::TypeCycle::CycleLong);
  EXPECT_EQ(relu.Ligne(relu.Base.XiSujetDeStage(), 8)->Libelle.VersChaine(), String(255, u's'));
}

// A current opinion, field by field: its ident, then its label's length and
// characters.
TEST(GuidanceListsLayouts, TheCurrentOpinionIsStoredAsTheseBytes) {
  essai::TOctets o;
  o.Cardinal32(3).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(3).Chaine("Avis favorable");
  TListes e;
  e.Table(u"AVISORIENTATION")->FGestionnaireArticlesInitiaux = {};
  ASSERT_EQ(e.Lire(u"AVISORIENTATION", o.V), u"");
  ASSERT_NE(e.Ligne(e.Base.XiAvisOrientation(), 3), nullptr);
  EXPECT_EQ(e.Ligne(e.Base.XiAvisOrientation(), 3)->Libelle, u"Avis favorable");
  EXPECT_EQ(e.Ecrire(u"AVISORIENTATION"), o.V);
}

TEST(GuidanceListsLayouts, OldExamSeriesTakeTheOriginOfTheirTrimmedTextsCaseIgnored) {
  EXPECT_EQ(OrigineCreationExamenScolaireAncien(u"sp", u"professionnelle LV1 sans option"), 6);
  EXPECT_EQ(OrigineCreationExamenScolaireAncien(u" SP ", u"PROFESSIONNELLE LV1 SANS OPTION "), 6);
  EXPECT_EQ(OrigineCreationExamenScolaireAncien(u"sp", u"professionnelle Sciences Physiques sans option"), 7);
  EXPECT_EQ(OrigineCreationExamenScolaireAncien(u"sp", u"professionnelle LV2 sans option"), 0);
  EXPECT_EQ(OrigineCreationExamenScolaireAncien(u"SC DP6",
                                                u"coll\u00E8ge, option d\u00E9couverte professionnelle, option facultative Histoire des Arts"),
            20);
  EXPECT_EQ(OrigineCreationExamenScolaireAncien(u"", u""), 0);
}

// Abreviation at 4 (42), LibelleCourt at 46 (102), LibelleLong at 148
// (162), LibelleOption at 310 (102).
TEnregistrementAncien Serie412(Cardinal AIdent, const String& AAbreviation, const String& ALibelleLong) {
  return TEnregistrementAncien(412).Cardinal32(0, AIdent).ChaineCourte(4, 20, AAbreviation)
      .ChaineCourte(46, 50, u"professionnelle sans option").ChaineCourte(148, 80, ALibelleLong)
      .ChaineCourte(310, 50, u"Candidat inscrit en LV1");
}
// Abreviation at 4 (21), LibelleCourt at 25 (51), LibelleLong at 76 (81),
// LibelleOption at 157 (51).
TEnregistrementAncien Serie208(Cardinal AIdent, const String& AAbreviation, const String& ALibelleLong) {
  return TEnregistrementAncien(208).Cardinal32(0, AIdent).Ansi(4, 21, AAbreviation)
      .Ansi(25, 51, u"professionnelle sans option").Ansi(76, 81, ALibelleLong).Ansi(157, 51, u"Candidat inscrit en LV1");
}

TEST(GuidanceListsLayouts, OldExamSeriesOfBothLayoutsAndTheMissingSeriesMadeOnAFileLoad) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*serie)(Cardinal, const String&, const String&);
  };
  const Cas cas[] = {{TypeVersion(11, 5), &Serie412}, {TypeVersion(10, 5), &Serie208}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    {
      TListes e(P::Tzq_VELMARE, c.version);
      auto s = e.Section(u"EXAMENSCOLAIRE");
      s.Ajouter(c.serie(1, u"sp", u"professionnelle LV1 sans option"));
      e.Table(u"EXAMENSCOLAIRE")->FGestionnaireArticlesInitiaux = {};
      ASSERT_EQ(e.Lire(u"EXAMENSCOLAIRE", s.Octets(1)), u"");
      const auto* x = e.Ligne(e.Base.XiExamenScolaire(), 1);
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->OrigineCreation, 6);
      EXPECT_EQ(x->Abreviation.VersChaine(), u"sp");
      EXPECT_EQ(x->LibelleCourt.VersChaine(), u"professionnelle sans option");
      EXPECT_EQ(x->LibelleOption.VersChaine(), u"Candidat inscrit en LV1");
    }
    // Another long label: a user's series; the file load then makes series 6.
    TListes e(P::Tzq_VELMARE, c.version);
    auto service = core::CreerRef<TServiceExamenEssai>(e.Base.XiExamenScolaire());
    e.Base.Recenser<mc::IServiceExamenScolaire>(service);
    auto s = e.Section(u"EXAMENSCOLAIRE");
    s.Ajouter(c.serie(1, u"sp", u"professionnelle LV1"));
    ASSERT_EQ(e.Lire(u"EXAMENSCOLAIRE", s.Octets(1)), u"");
    auto* t = e.Base.XiExamenScolaire();
    EXPECT_EQ(e.Ligne(t, 1)->OrigineCreation, 0);
    EXPECT_FALSE(t->EstPreExistant(t->IdentEnNumero(1)));
    EXPECT_EQ(service->Crees.size(), mp::kNombreSeriesBrevet);
    ASSERT_GE(service->Crees.size(), 6u);
    EXPECT_EQ(service->Crees[5], 6);
    for (Cardinal n : *t) {
      if (t->Lire(n)->OrigineCreation != 0) EXPECT_TRUE(t->EstPreExistant(n));
    }
  }
}

// The old domains and internship subjects read from their bytes: the label
// at 4, the bytes past it (0xA5 in the fixtures) not read.
TEST(GuidanceListsLayouts, OldDomainsAndSubjectsReadTheirLabelAtItsOffset) {
  TListes e(P::Tzq_VELMARE, TypeVersion(10, 9));
  const String long47 = u"Domaine professionnel au libellé de 47 lettres.";
  ASSERT_EQ(long47.size(), 47u);
  auto d = e.Section(u"DOMAINEPROFESSIONNEL");
  d.Ajouter(TEnregistrementAncien(52).Cardinal32(0, 3).Ansi(4, 48, long47));
  d.Ajouter(TEnregistrementAncien(52).Cardinal32(0, 4).Ansi(4, 48, u"Santé"));
  ASSERT_EQ(e.Lire(u"DOMAINEPROFESSIONNEL", d.Octets(4)), u"");
  EXPECT_EQ(e.Ligne(e.Base.XiDomaineProfessionnel(), 3)->Libelle.VersChaine(), long47.substr(0, 45));
  EXPECT_EQ(e.Ligne(e.Base.XiDomaineProfessionnel(), 4)->Libelle.VersChaine(), u"Santé");
  auto s = e.Section(u"SUJETDESTAGE");
  s.Ajouter(TEnregistrementAncien(260).Cardinal32(0, 5).Ansi(4, 256, String(255, u's')));
  s.Ajouter(TEnregistrementAncien(260).Cardinal32(0, 6).Ansi(4, 256, u"Découverte de l'entreprise"));
  ASSERT_EQ(e.Lire(u"SUJETDESTAGE", s.Octets(6)), u"");
  EXPECT_EQ(e.Ligne(e.Base.XiSujetDeStage(), 5)->Libelle.VersChaine(), String(255, u's'));
  EXPECT_EQ(e.Ligne(e.Base.XiSujetDeStage(), 6)->Libelle.VersChaine(), u"Découverte de l'entreprise");
}

TEST(GuidanceListsBuiltInRows, AStreamLoadMakesNoOpinionNorSeriesAndRecordsNothingMissing) {
  TListes e;
  auto service = core::CreerRef<TServiceExamenEssai>(e.Base.XiExamenScolaire());
  e.Base.Recenser<mc::IServiceExamenScolaire>(service);
  auto* t = e.Base.XiExamenScolaire();
  // Series 6 by its texts (origin 0), series 9 by its origin.
  ms::TypeExamenScolaire sp;
  sp.Ident = 1;
  sp.Abreviation = u"SP";
  sp.LibelleLong = u"professionnelle LV1 sans option ";
  const Cardinal six = e.Base.Creer(t, sp);
  ms::TypeExamenScolaire st;
  st.Ident = 2;
  st.OrigineCreation = 9;
  st.Abreviation = u"autre";
  const Cardinal neuf = e.Base.Creer(t, st);
  e.Table(u"AVISORIENTATION")->GererArticlesInitiaux(true);
  e.Table(u"EXAMENSCOLAIRE")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.XiAvisOrientation()->NombreArticles(), 0);
  EXPECT_TRUE(service->Crees.empty());
  EXPECT_TRUE(service->Origines.empty());
  EXPECT_EQ(t->NombreArticles(), 2);
  EXPECT_TRUE(t->EstPreExistant(six));
  EXPECT_EQ(t->Lire(six)->OrigineCreation, 0) << "only searched";
  EXPECT_TRUE(t->EstPreExistant(neuf));
  // From a file: series 6 takes its origin, the eighteen others are made.
  e.Table(u"EXAMENSCOLAIRE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Origines, (std::vector<std::pair<Cardinal, int>>{{six, 6}}));
  EXPECT_EQ(service->Crees.size(), 18u);
  EXPECT_EQ(t->NombreArticles(), 20);
}

TEST(GuidanceListsBuiltInRows, AFileLoadAddsTheMissingExampleOpinions) {
  TListes e;
  e.Base.Creer(e.Base.XiAvisOrientation(), ms::TypeAvisOrientation{1, ms::LibellesAvisOrientationExemples()[1]});
  e.Table(u"AVISORIENTATION")->GererArticlesInitiaux(false);
  auto* t = e.Base.XiAvisOrientation();
  EXPECT_EQ(t->NombreArticles(), 6);
  for (const String& l : ms::LibellesAvisOrientationExemples()) EXPECT_NE(t->NumeroArticleDeLibelle(l), 0u);
}

TEST(GuidanceListsLayouts, OldProfessionalFieldsSubjectsAndDestinationsConvertTheirTexts) {
  TListes e(P::Tzq_VELMARE, TypeVersion(10, 5));
  const String long47 = u"Agriculture, sylviculture, p\u00EAche et aquaculture";
  ASSERT_EQ(long47.size(), 47u);
  {
    auto s = e.Section(u"DOMAINEPROFESSIONNEL");
    // Libelle at 4 (48).
    s.Ajouter(TEnregistrementAncien(52).Cardinal32(0, 3).Ansi(4, 48, long47));
    ASSERT_EQ(e.Lire(u"DOMAINEPROFESSIONNEL", s.Octets(3)), u"");
    EXPECT_EQ(e.Ligne(e.Base.XiDomaineProfessionnel(), 3)->Libelle.VersChaine(), long47.substr(0, 45));
  }
  {
    auto s = e.Section(u"SUJETDESTAGE");
    // Libelle at 4 (256).
    const String sujet(255, u'\u00E0');
    s.Ajouter(TEnregistrementAncien(260).Cardinal32(0, 4).Ansi(4, 256, sujet));
    ASSERT_EQ(e.Lire(u"SUJETDESTAGE", s.Octets(4)), u"");
    EXPECT_EQ(e.Ligne(e.Base.XiSujetDeStage(), 4)->Libelle.VersChaine(), sujet);
  }
  {
    auto s = e.Section(u"ORIENTATION");
    // Libelle at 4 (13), Cycle at 17, 18-19 filler.
    s.Ajouter(TEnregistrementAncien(20).Cardinal32(0, 5).Ansi(4, 13, u"BEP vente").Octet(17, 1));
    ASSERT_EQ(e.Lire(u"ORIENTATION", s.Octets(5)), u"");
    const auto* o = e.Ligne(e.Base.XiOrientation(), 5);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Libelle.VersChaine(), u"BEP vente");
    EXPECT_EQ(o->Cycle, ms::TypeCycle::CycleCourt);
  }
}

TEST(GuidanceListsLayouts, AnOldDestinationComingWithADeletionConvertsNothing) {
  TListes e(P::Tzq_VELMARE, TypeVersion(10, 5));
  auto* net = dynamic_cast<TNetOrientationVLQAvant11_0_0*>(e.Table(u"ORIENTATION"));
  ASSERT_NE(net, nullptr);
  const auto octets = TEnregistrementAncien(20).Cardinal32(0, 5).Ansi(4, 13, u"CAP").Octet(17, 2).Octets();
  TypeNetOrientationVLQAvant11_0_0 stocke;
  std::memcpy(&stocke, octets.data(), sizeof stocke);
  ms::TypeOrientation o;
  o.Ident = 9;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, o, TypeNetCommande::S));
  EXPECT_EQ(o.Ident, 9u);
  EXPECT_EQ(o.Libelle.VersChaine(), u"");
  EXPECT_EQ(o.Cycle, ms::TypeCycle::CycleIndetermine);
  // The current layout writes nothing for a deletion either.
  TListes courant;
  auto* cur = dynamic_cast<TNetOrientation*>(courant.Table(u"ORIENTATION"));
  ASSERT_NE(cur, nullptr);
  TypeNetOrientation n;
  const ms::TypeOrientation ligne{4, u"CAP", ms::TypeCycle::CycleCourt};
  EXPECT_FALSE(cur->SerialiserArticle(ligne, n, TypeNetCommande::S, 1));
  EXPECT_EQ(n.Ident, 0u);
  EXPECT_EQ(n.Libelle.VersChaine(), u"");
}

}  // namespace
}  // namespace formats::shared::orientation_stage_test
