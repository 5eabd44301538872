#include "formats/shared/NetTableQdr_Medical.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiDossiers_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_medical_test {
namespace {

using essai::TDossiersEssai;
using essai::TOctets;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;
using O = ms::TypeOrigineCreationInfoMedicale;
using G = ms::TypeGenreInfoMedicale;
constexpr Cardinal kMarqueur = 0x69547241;

const char16_t* const kTables[] = {u"ACTEMEDICAL", u"DOSSIERMEDICAL", u"INFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"};

TOctets& Date(TOctets& AOctets, double ADate) {
  uint8_t b[8];
  std::memcpy(b, &ADate, 8);
  return AOctets.Ajouter(std::vector<uint8_t>(b, b + 8));
}

TEST(MedicalLayouts, RawSizesAndDeclaredSizes) {
  static_assert(sizeof(TypeNetActeMedical) == 86 && sizeof(TypeNetRelationDossierInfoMedical) == 20);
  EXPECT_EQ(TailleBrute<TypeNetActeMedical>(), 86);
  EXPECT_EQ(TailleBrute<TypeNetRelationDossierInfoMedical>(), 20);
  EXPECT_EQ(TailleBrute<TypeNetInfoMedicale>(), 0);
  EXPECT_EQ(TailleBrute<TypeNetDossierMedical>(), 0);
  static_assert(TypeNetInfoMedicale::kTailleDeclaree == 17 && TypeNetDossierMedical::kTailleDeclaree == 21);
  const auto attente = PositionsEnAttenteQdr();
  TDossiersEssai e;
  for (const char16_t* nom : kTables) {
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
    ASSERT_NE(e.Table(nom), nullptr);
    EXPECT_TRUE(e.Table(nom)->VersionCreation().EgalA(TypeVersion(10), 4)) << platform::U8(nom);
  }
}

TEST(MedicalLayouts, AnActIsCopiedByteForByte) {
  TOctets o;
  o.Cardinal32(3).Cardinal32(1).Cardinal32(kMarqueur).Cardinal32(3).ChaineCourte("Pansement", 40);
  o.V[8 + 4 + 4 + 2 + 2 * 20] = 'z';  // past the label's length
  ASSERT_EQ(o.V.size(), 8u + 4u + 86u);
  TDossiersEssai e;
  ASSERT_EQ(e.Lire(u"ACTEMEDICAL", o.V), u"");
  auto* t = e.Base.XiActeMedical();
  const auto* a = t->Lire(t->IdentEnNumero(3));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Libelle.VersChaine(), u"Pansement");
  EXPECT_EQ(e.Ecrire(u"ACTEMEDICAL"), o.V);
}

TEST(MedicalLayouts, ALinkNeedsBothItsFileAndItsItem) {
  struct Cas {
    Cardinal dossier, info;
    const char16_t* table;  // the table the error names, nullptr: no error
    const char16_t* ident;
  };
  const Cas cas[] = {{21, 22, nullptr, nullptr},
                     {0, 22, u"TXiDossierMedical", u"IDENT = 0"},
                     {77, 22, u"TXiDossierMedical", u"IDENT = 77"},
                     {21, 0, u"TXiInfoMedicale", u"IDENT = 0"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.dossier) + "/" + std::to_string(c.info));
    TDossiersEssai e;
    ms::TypeDossierMedical d;
    d.Ident = 21;
    const Cardinal dossier = e.Base.Creer(e.Base.XiDossierMedical(), d);
    ms::TypeInfoMedicale i;
    i.Ident = 22;
    i.Libelle = u"Kiwi";
    i.TypeInfo = G::IFM_Allergie;
    const Cardinal info = e.Base.Creer(e.Base.XiInfoMedicale(), i);
    TOctets o;
    o.Cardinal32(5).Cardinal32(1).Cardinal32(kMarqueur).Cardinal32(5).Cardinal32(c.dossier).Cardinal32(c.info);
    Date(o, 46100.5);
    const String erreur = e.Lire(u"RELATIONDOSSIERINFOMEDICAL", o.V);
    auto* t = e.Base.XiRelationDossierInfoMedical();
    const auto* r = t->Lire(t->IdentEnNumero(5));
    ASSERT_NE(r, nullptr) << "kept";
    EXPECT_EQ(r->DateRappel, 46100.5);
    if (!c.table) {
      EXPECT_EQ(erreur, u"");
      EXPECT_EQ(r->NumeroDossierMedical, dossier);
      EXPECT_EQ(r->NumeroInfoMedicale, info);
      EXPECT_EQ(e.Ecrire(u"RELATIONDOSSIERINFOMEDICAL"), o.V);
      continue;
    }
    EXPECT_TRUE(TDossiersEssai::Contient(erreur, c.table)) << platform::U8(erreur);
    EXPECT_TRUE(TDossiersEssai::Contient(erreur, c.ident)) << platform::U8(erreur);
  }
}

TEST(MedicalLayouts, OneRowOfEachTableRoundTrips) {
  TDossiersEssai source;
  auto& b = source.Base;
  ms::TypeActeMedical a;
  a.Ident = 31;
  a.Libelle = u"Soins l\u00E9gers";
  b.Creer(b.XiActeMedical(), a);
  ms::TypeDossierMedical d;
  d.Ident = 32;
  d.NomMedecin = u"Dr Lef\u00E8vre";
  d.TelephoneMedecin = u"01 23 45 67 89";
  d.HospitatlisationAutorise = true;
  d.Commentaire = u"Asthme";
  d.CommentaireParent = u"Inhalateur dans le cartable";
  b.Creer(b.XiDossierMedical(), d);
  ms::TypeInfoMedicale i;
  i.Ident = 33;
  i.OrigineCreation = O::OCIFM_Pre_Allergene_Gluten;
  i.Libelle = u"Gluten";
  i.TypeInfo = G::IFM_Allergie;
  i.Alimentaire = true;
  b.Creer(b.XiInfoMedicale(), i);
  ms::TypeRelationDossierInfoMedical l;
  l.Ident = 34;
  l.NumeroDossierMedical = b.XiDossierMedical()->IdentEnNumero(32);
  l.NumeroInfoMedicale = b.XiInfoMedicale()->IdentEnNumero(33);
  l.DateRappel = 46200;
  b.Creer(b.XiRelationDossierInfoMedical(), l);

  TDossiersEssai lue;
  for (const char16_t* nom : kTables) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = source.Ecrire(nom);
    EXPECT_EQ(lue.Lire(nom, octets), u"");
    EXPECT_EQ(lue.Ecrire(nom), octets);
  }
  auto& r = lue.Base;
  const auto ligne = [](auto* t, Cardinal AIdent) { return t->Lire(t->IdentEnNumero(AIdent)); };
  ASSERT_NE(ligne(r.XiActeMedical(), 31), nullptr);
  EXPECT_EQ(ligne(r.XiActeMedical(), 31)->Libelle.VersChaine(), u"Soins l\u00E9gers");
  const auto* ld = ligne(r.XiDossierMedical(), 32);
  ASSERT_NE(ld, nullptr);
  EXPECT_EQ(ld->NomMedecin + u"|" + ld->TelephoneMedecin + u"|" + ld->Commentaire + u"|" + ld->CommentaireParent,
            u"Dr Lef\u00E8vre|01 23 45 67 89|Asthme|Inhalateur dans le cartable");
  EXPECT_TRUE(ld->HospitatlisationAutorise);
  const auto* li = ligne(r.XiInfoMedicale(), 33);
  ASSERT_NE(li, nullptr);
  EXPECT_EQ(li->OrigineCreation, O::OCIFM_Pre_Allergene_Gluten);
  EXPECT_EQ(li->Libelle, u"Gluten");
  EXPECT_EQ(li->TypeInfo, G::IFM_Allergie);
  EXPECT_TRUE(li->Alimentaire);
  const auto* ll = ligne(r.XiRelationDossierInfoMedical(), 34);
  ASSERT_NE(ll, nullptr);
  EXPECT_EQ(r.XiDossierMedical()->NumeroEnIdent(ll->NumeroDossierMedical), 32u);
  EXPECT_EQ(r.XiInfoMedicale()->NumeroEnIdent(ll->NumeroInfoMedicale), 33u);
  EXPECT_EQ(ll->DateRappel, 46200.0);
}

// The current file, field by field: each text its length then its
// characters, the hospitalisation flag one byte.
TEST(MedicalLayouts, TheCurrentFileIsStoredAsTheseBytes) {
  TOctets o;
  o.Cardinal32(32).Cardinal32(1);
  o.Cardinal32(kMarqueur).Cardinal32(32).Chaine("Dr Martin").Chaine("01 23 45").Octet(1).Chaine("Asthme").Chaine("");
  TDossiersEssai e;
  ASSERT_EQ(e.Lire(u"DOSSIERMEDICAL", o.V), u"");
  auto* t = e.Base.XiDossierMedical();
  const auto* d = t->Lire(t->IdentEnNumero(32));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->NomMedecin + u"|" + d->TelephoneMedecin + u"|" + d->Commentaire + u"|" + d->CommentaireParent,
            u"Dr Martin|01 23 45|Asthme|");
  EXPECT_TRUE(d->HospitatlisationAutorise);
  EXPECT_EQ(e.Ecrire(u"DOSSIERMEDICAL"), o.V);
}

TEST(MedicalLayouts, AnItemsKindIsTheLowByteOfItsStoredCardinal) {
  TOctets o;
  o.Cardinal32(8).Cardinal32(1);
  o.Cardinal32(kMarqueur).Cardinal32(8).Cardinal32(0x5510).Chaine("Pollens").Cardinal32(0xFF01).Octet(0);
  TDossiersEssai e;
  ASSERT_EQ(e.Lire(u"INFOMEDICALE", o.V), u"");
  auto* t = e.Base.XiInfoMedicale();
  const auto* i = t->Lire(t->IdentEnNumero(8));
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->OrigineCreation, O::OCIFM_Pre_Allergene_Pollens);
  EXPECT_EQ(i->TypeInfo, G::IFM_Allergie);
  EXPECT_FALSE(i->Alimentaire);
  TOctets attendu;
  attendu.Cardinal32(8).Cardinal32(1);
  attendu.Cardinal32(kMarqueur).Cardinal32(8).Cardinal32(0x10).Chaine("Pollens").Cardinal32(1).Octet(0);
  EXPECT_EQ(e.Ecrire(u"INFOMEDICALE"), attendu.V);
}

// The old layouts read from their bytes: each field at its offset, the
// fillers between them (0xA5 in the fixtures) not read.
TEST(MedicalLayouts, OldLayoutsReadEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  constexpr auto C = TypeNetCommande::C;
  // The table of ANom in a base of AVersion, as its class Net, and the
  // stored record of Net made of ALigne's bytes.
  const auto lire = [](const TypeVersion& AVersion, const char16_t* ANom, const TEnregistrementAncien& ALigne,
                       auto& AStocke, auto& X, auto* ANet) {
    TDossiersEssai e(P::Tzq_VELMARE, AVersion);
    ms::TypeDossierMedical d;
    d.Ident = 21;
    const Cardinal dossier = e.Base.Creer(e.Base.XiDossierMedical(), d);
    ms::TypeInfoMedicale i;
    i.Ident = 22;
    const Cardinal info = e.Base.Creer(e.Base.XiInfoMedicale(), i);
    auto* t = dynamic_cast<decltype(ANet)>(e.Table(ANom));
    EXPECT_NE(t, nullptr) << platform::U8(ANom);
    if (!t) return std::pair(dossier, info);
    EXPECT_EQ(ALigne.Octets().size(), sizeof AStocke);
    std::memcpy(static_cast<void*>(&AStocke), ALigne.Octets().data(), sizeof AStocke);
    EXPECT_EQ(t->DeserialiserArticle(AStocke, X, C), nullptr) << platform::U8(ANom);
    return std::pair(dossier, info);
  };
  {
    TypeNetActeMedicalVLQAvant11_0_0 n;
    ms::TypeActeMedical x;
    lire(TypeVersion(10, 9), u"ACTEMEDICAL", TEnregistrementAncien(48).Cardinal32(0, 3).Ansi(4, 44, u"Pansement"), n, x,
         static_cast<TNetActeMedicalVLQAvant11_0_0*>(nullptr));
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle.VersChaine())), (std::tuple(3u, String(u"Pansement"))));
  }
  {
    TypeNetDossierMedicalVLQAvant12_0_0 n;
    ms::TypeDossierMedical x;
    lire(TypeVersion(11, 5), u"DOSSIERMEDICAL",
         TEnregistrementAncien(157)
             .Cardinal32(0, 5)
             .ChaineCourte(4, 50, u"Dr Martin")
             .ChaineCourte(106, 20, u"0102030405")
             .Octet(148, 2)
             .Cardinal32(149, 0)
             .Cardinal32(153, 0),
         n, x, static_cast<TNetDossierMedicalVLQAvant12_0_0*>(nullptr));
    EXPECT_EQ((std::tuple(x.Ident, x.NomMedecin, x.TelephoneMedecin, x.HospitatlisationAutorise, x.Commentaire,
                          x.CommentaireParent)),
              (std::tuple(5u, String(u"Dr Martin"), String(u"0102030405"), true, String(), String())));
  }
  {
    TypeNetDossierMedicalVLQAvant11_0_0 n;
    ms::TypeDossierMedical x;
    lire(TypeVersion(10, 9), u"DOSSIERMEDICAL",
         TEnregistrementAncien(88)
             .Cardinal32(0, 6)
             .Ansi(4, 51, u"Dr Durand")
             .Ansi(55, 21, u"0607")
             .Octet(76, 1)
             .Cardinal32(80, 0)
             .Cardinal32(84, 0),
         n, x, static_cast<TNetDossierMedicalVLQAvant11_0_0*>(nullptr));
    EXPECT_EQ((std::tuple(x.Ident, x.NomMedecin, x.TelephoneMedecin, x.HospitatlisationAutorise)),
              (std::tuple(6u, String(u"Dr Durand"), String(u"0607"), true)));
  }
  {
    TypeNetInfoMedicaleVLQAvant12_0_0 n;
    ms::TypeInfoMedicale x;
    lire(TypeVersion(11, 5), u"INFOMEDICALE",
         TEnregistrementAncien(108)
             .Cardinal32(0, 7)
             .ChaineCourte(4, 50, u"BCG")
             .Octet(106, static_cast<uint8_t>(G::IFM_Vaccination))
             .Octet(107, 1),
         n, x, static_cast<TNetInfoMedicaleVLQAvant12_0_0*>(nullptr));
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle, x.TypeInfo, x.Alimentaire, x.OrigineCreation)),
              (std::tuple(7u, String(u"BCG"), G::IFM_Vaccination, true, O::OCIFM_Pre_Vaccin_BCG)));
  }
  {
    TypeNetInfoMedicaleVLQAvant11_0_0 n;
    ms::TypeInfoMedicale x;
    lire(TypeVersion(10, 9), u"INFOMEDICALE",
         TEnregistrementAncien(60)
             .Cardinal32(0, 8)
             .Ansi(4, 51, u"Arachide")
             .Octet(55, static_cast<uint8_t>(G::IFM_Allergie))
             .Octet(56, 0),
         n, x, static_cast<TNetInfoMedicaleVLQAvant11_0_0*>(nullptr));
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle, x.TypeInfo, x.Alimentaire, x.OrigineCreation)),
              (std::tuple(8u, String(u"Arachide"), G::IFM_Allergie, false, O::OCIFM_Pre_Allergene_Arachide)));
  }
  {
    const double rappel = 46100.5;
    TypeNetRelationDossierInfoMedicalVLQAvant11_0_0 n;
    ms::TypeRelationDossierInfoMedical x;
    const auto [dossier, info] =
        lire(TypeVersion(10, 9), u"RELATIONDOSSIERINFOMEDICAL",
             TEnregistrementAncien(24).Cardinal32(0, 9).Cardinal32(4, 21).Cardinal32(8, 22).Bloc(16, &rappel, 8), n, x,
             static_cast<TNetRelationDossierInfoMedicalVLQAvant11_0_0*>(nullptr));
    EXPECT_EQ((std::tuple(x.Ident, x.NumeroDossierMedical, x.NumeroInfoMedicale, x.DateRappel)),
              (std::tuple(9u, dossier, info, rappel)));
  }
}

TEST(MedicalRegistration, OlderLayoutsOfTheRoadProductAreReadByTheirClasses) {
  struct Cas {
    TypeVersion version;
    const char16_t* anciens[4];  // per table, nullptr: the current layout
  };
  const Cas cas[] = {
      {TypeVersion(12), {nullptr, nullptr, nullptr, nullptr}},
      {TypeVersion(11, 5), {nullptr, u"TNetDossierMedicalVLQAvant12_0_0", u"TNetInfoMedicaleVLQAvant12_0_0", nullptr}},
      {TypeVersion(10, 9),
       {u"TNetActeMedicalVLQAvant11_0_0", u"TNetDossierMedicalVLQAvant11_0_0", u"TNetInfoMedicaleVLQAvant11_0_0",
        u"TNetRelationDossierInfoMedicalVLQAvant11_0_0"}},
  };
  for (const auto& c : cas) {
    TDossiersEssai e(P::Tzq_VELMARE, c.version);
    for (size_t i = 0; i < std::size(kTables); ++i) {
      SCOPED_TRACE(platform::U8(String(kTables[i]) + u" " + c.version.VersChaine()));
      auto* t = e.Table(kTables[i]);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(t), nullptr);
      const String classe = t->ClasseType()->Nom;
      if (c.anciens[i]) {
        EXPECT_EQ(classe, c.anciens[i]);
      } else {
        EXPECT_EQ(classe.find(u"Avant"), String::npos) << platform::U8(classe);
      }
      // An empty old section reads without error.
      EXPECT_EQ(e.Lire(kTables[i], TOctets().Cardinal32(0).Cardinal32(0).V), u"");
    }
  }
  TDossiersEssai zkt(P::Tzq_ZKT, TypeVersion(10));
  for (const char16_t* nom : kTables) EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(zkt.Table(nom)), nullptr);
}

// ---- built-in items ----

class MedicalBuiltInItems : public ::testing::Test {
 protected:
  void SetUp() override { E.Base.Recenser<mc::IServiceInfoMedicale>(Service); }
  ms::TXiInfoMedicale& T() { return *E.Base.XiInfoMedicale(); }
  Cardinal Info(Cardinal AIdent, G AType, const String& ALibelle, O AOrigine = O::OCIFM_Utilisateur) {
    ms::TypeInfoMedicale i;
    i.Ident = AIdent;
    i.TypeInfo = AType;
    i.Libelle = ALibelle;
    i.OrigineCreation = AOrigine;
    return E.Base.Creer(&T(), i);
  }
  void Charger(bool AChercherSeulement) { E.Table(u"INFOMEDICALE")->GererArticlesInitiaux(AChercherSeulement); }

  TDossiersEssai E;
  TRef<essai::TServiceInfoMedicaleEssai> Service = core::CreerRef<essai::TServiceInfoMedicaleEssai>(E.Base.XiInfoMedicale());
};

TEST_F(MedicalBuiltInItems, AFileLoadMakesTheTwentyThreeProtectedItems) {
  Charger(false);
  ASSERT_EQ(Service->Demandes.size(), 23u);
  EXPECT_EQ(Service->Demandes.front(), u"Creer T\u00E9tanos");
  EXPECT_EQ(Service->Demandes.back(), u"Creer V\u00E9g\u00E9tarien");
  for (int o = 1; o <= ms::kNombreInfosMedicalesPreExistantes; ++o) {
    const Cardinal n = T().NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<O>(o));
    ASSERT_NE(n, 0u) << o;
    EXPECT_FALSE(T().EstSupprimable(n)) << o;
    EXPECT_FALSE(T().EstModifiable(n)) << o;
    const auto attendu = ms::InfoMedicalePreExistante(static_cast<O>(o));
    EXPECT_EQ(T().Lire(n)->TypeInfo, attendu.TypeInfo) << o;
    EXPECT_EQ(T().Lire(n)->Alimentaire, attendu.Alimentaire) << o;
  }
  const auto* arachide = T().Lire(T().NumeroArticleDOrigineCreationSaufUtilisateur(O::OCIFM_Pre_Allergene_Arachide));
  EXPECT_TRUE(arachide->Alimentaire);
  Service->Demandes.clear();
  Charger(false);
  EXPECT_TRUE(Service->Demandes.empty()) << "found by origin";
}

TEST_F(MedicalBuiltInItems, AUsersItemOfTheSameKindAndLabelTakesTheOrigin) {
  const Cardinal bcg = Info(1, G::IFM_Vaccination, u"bcg");
  const Cardinal lait = Info(2, G::IFM_Restriction, u"Lait");  // another kind: not adopted
  Charger(false);
  EXPECT_EQ(T().NumeroArticleDOrigineCreationSaufUtilisateur(O::OCIFM_Pre_Vaccin_BCG), bcg);
  EXPECT_EQ(T().Lire(bcg)->Libelle, u"bcg");
  EXPECT_FALSE(T().EstSupprimable(bcg));
  EXPECT_EQ(T().Lire(lait)->OrigineCreation, O::OCIFM_Utilisateur);
  EXPECT_TRUE(T().EstSupprimable(lait));
  EXPECT_EQ(T().NombreArticles(), 24u);
}

TEST_F(MedicalBuiltInItems, AStreamWithoutOriginFiveCreatesNothingAndProtectsOnlyWhatItFound) {
  for (int o = 1; o <= ms::kNombreInfosMedicalesPreExistantes; ++o) {
    if (o == 5) continue;
    const auto i = ms::InfoMedicalePreExistante(static_cast<O>(o));
    Info(static_cast<Cardinal>(o), i.TypeInfo, i.Libelle, static_cast<O>(o));
  }
  const Cardinal dtpolio = Info(50, G::IFM_Vaccination, u"DTPolio");
  Charger(true);
  EXPECT_TRUE(Service->Demandes.empty());
  EXPECT_EQ(T().NombreArticles(), 23u);
  EXPECT_EQ(T().Lire(dtpolio)->OrigineCreation, O::OCIFM_Utilisateur) << "searching only adopts nothing";
  EXPECT_TRUE(T().EstSupprimable(dtpolio));
  EXPECT_FALSE(T().EstSupprimable(T().NumeroArticleDOrigineCreationSaufUtilisateur(O::OCIFM_Pre_Vaccin_ROR)));
}

TEST_F(MedicalBuiltInItems, ARefusedCreationCountsAsNoneAndTheOthersCarryOn) {
  Service->Refus = {u"ROR", u"Hal\u00E2l"};
  Charger(false);
  EXPECT_EQ(Service->Demandes.size(), 23u);
  EXPECT_EQ(T().NombreArticles(), 21u);
  EXPECT_EQ(T().NumeroArticleDOrigineCreationSaufUtilisateur(O::OCIFM_Pre_Vaccin_ROR), 0u);
  EXPECT_NE(T().NumeroArticleDOrigineCreationSaufUtilisateur(O::OCIFM_Pre_Vaccin_DTPolio), 0u);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_medical_test
