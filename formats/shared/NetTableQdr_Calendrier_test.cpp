#include "formats/shared/NetTableQdr_Calendrier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "core/EssaiResultat_test.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiCalendriers_test.h"
#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetBaseQdr.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_calendrier_test {
namespace {

using essai::TBaseCalendriers;
using essai::TNetBaseCalendriers;
using core::TypeVersion;
using model::shared::TypeModeleCalendrier;
using model::shared::TXiAHE;
using model::shared::TXiAlternance;
using model::shared::TXiCalendrier;
using model::shared::TXiPeriodeCalendrier;
using model::shared::TXiRelationAlternancePeriodeCalendrierCalendrier;
using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using OR = TypeOrigineCreationRAPCC;
using P = TypeProduitQuorvel;
constexpr auto C = TypeNetCommande::C;

TEST(CalendarFormats, TheTimetablingProductsOldBasesPickTheirLayouts) {
  struct Cas {
    P produit;
    TypeVersion version;
    String ahe, alternance, calendrier, periode, lien;
  };
  const Cas cas[] = {
      {P::Tzq_ZKT, TypeVersion(13, 0, 1, 9), u"TNetAHEZKTAvant1302", u"TNetAlternanceZKTAvant1500",
       u"TNetCalendrierZKTAvant1500", u"TNetPeriodeCalendrierZKTAvant1500",
       u"TNetRelationAlternancePeriodeCalendrierZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 9), u"TNetAHEZKTAvant1500", u"TNetAlternanceZKTAvant1500",
       u"TNetCalendrierZKTAvant1500", u"TNetPeriodeCalendrierZKTAvant1500",
       u"TNetRelationAlternancePeriodeCalendrierZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), u"TNetAHE", u"TNetAlternanceZKTAvant1600", u"TNetCalendrier",
       u"TNetPeriodeCalendrierZKTAvant1600", u"TNetRelationAlternancePeriodeCalendrierZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 99, 0), u"TNetAHE", u"TNetAlternance", u"TNetCalendrier",
       u"TNetPeriodeCalendrierZKTAvant1600", u"TNetRelationAlternancePeriodeCalendrierZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(16), u"TNetAHE", u"TNetAlternance", u"TNetCalendrier", u"TNetPeriodeCalendrier",
       u"TNetRelationAlternancePeriodeCalendrierCalendrier"},
      // Any other product reads the current layouts whatever its version.
      {P::Tzq_VELMARE, TypeVersion(9), u"TNetAHE", u"TNetAlternance", u"TNetCalendrier", u"TNetPeriodeCalendrier",
       u"TNetRelationAlternancePeriodeCalendrierCalendrier"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.version.NoVersion << "." << c.version.NoRelease);
    EXPECT_EQ(ClasseNetAHE(c.produit, c.version)->Nom, c.ahe);
    EXPECT_EQ(ClasseNetAlternance(c.produit, c.version)->Nom, c.alternance);
    EXPECT_EQ(ClasseNetCalendrier(c.produit, c.version)->Nom, c.calendrier);
    EXPECT_EQ(ClasseNetPeriodeCalendrier(c.produit, c.version)->Nom, c.periode);
    EXPECT_EQ(ClasseNetRelationAlternancePeriodeCalendrierCalendrier(c.produit, c.version)->Nom, c.lien);
  }
}

TEST(CalendarFormats, RawSizesAndTheRegistryPositions) {
  const Integer tailles[] = {TailleBrute<TypeNetAHE>(),
                             TailleBrute<TypeNetAHEZKTAvant1500>(),
                             TailleBrute<TypeNetAHEZKTAvant1302>(),
                             TailleBrute<TypeNetAlternance>(),
                             TailleBrute<TypeNetAlternanceZKTAvant1500>(),
                             TailleBrute<TypeNetAlternanceZKTAvant1600>(),
                             TailleBrute<TypeNetCalendrier>(),
                             TailleBrute<TypeNetCalendrierZKTAvant1500>(),
                             TailleBrute<TypeNetPeriodeCalendrier>(),
                             TailleBrute<TypeNetPeriodeCalendrierZKTAvant1600>(),
                             TailleBrute<TypeNetPeriodeCalendrierZKTAvant1500>(),
                             TailleBrute<TypeNetRelationAlternancePeriodeCalendrierCalendrier>(),
                             TailleBrute<TypeNetRelationAlternancePeriodeCalendrierZKTAvant1600>()};
  EXPECT_EQ(std::vector<Integer>(std::begin(tailles), std::end(tailles)),
            (std::vector<Integer>{120, 64, 64, 26, 20, 25, 61, 36, 128, 127, 76, 17, 16}));
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom :
       {u"AHE", u"ALTERNANCE", u"CALENDRIER", u"PERIODECALENDRIER", u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"}) {
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
    EXPECT_EQ(PositionRegistreQdr(nom)->Suffixe, nullptr);
  }
}

class CalendarFormatsInABase : public ::testing::Test {
 protected:
  void TearDown() override { model::params::TContexteInstallation::Courant().Reinitialiser(); }
  template <class T>
  T* Ouvrir(P AProduit, const TypeVersion& AVersion, const char16_t* ANom) {
    Net.Ouvrir(AProduit, AVersion);
    T* t = Net.Table<T>(ANom);
    EXPECT_NE(t, nullptr);
    return t;
  }
  TBaseCalendriers Base;
  TNetBaseCalendriers Net{Base};
};

template <class S>
S Depuis(const essai::TOctets& AOctets) {
  S s;
  EXPECT_EQ(AOctets.V.size(), sizeof(S));
  std::memcpy(&s, AOctets.V.data(), sizeof(S));
  return s;
}
// An old ANSI string of width W.
void Ansi(essai::TOctets& o, const char* s, size_t W) {
  const size_t n = std::strlen(s);
  o.Octet(static_cast<uint8_t>(n));
  for (size_t i = 0; i + 1 < W; ++i) o.Octet(i < n ? static_cast<uint8_t>(s[i]) : 0);
}

TEST_F(CalendarFormatsInABase, CurrentLayoutsRoundTripAtTheirOffsets) {
  auto* net = Ouvrir<TNetPeriodeCalendrier>(P::Tzq_VELMARE, TypeVersion(12), u"PERIODECALENDRIER");
  ASSERT_NE(net, nullptr);
  TypePeriodeCalendrier p;
  p.Ident = 7;
  p.OrigineCreation = OP::OCPC_Expl_Hebdo;
  p.Libelle = u"Trimestre 1";
  p.DomainePeriode.InclurePlage(1, 13);
  p.Abreviation = u"T1";
  p.LibelleRacine = u"Trimestre 1";
  p.Couleur = 26316;
  p.EstCloturee = true;
  TypeNetPeriodeCalendrier n;
  EXPECT_EQ(net->SerialiserArticle(p, n, C, 1), nullptr);
  const auto* octets = reinterpret_cast<const uint8_t*>(&n);
  EXPECT_EQ(octets[4], 4);
  EXPECT_EQ(octets[5], 11);
  EXPECT_EQ(octets[57], 0xFE);  // weeks 1..7
  EXPECT_EQ(octets[127], 1);
  TypePeriodeCalendrier relu;
  EXPECT_EQ(net->DeserialiserArticle(n, relu, C), nullptr);
  EXPECT_EQ(relu.Libelle.VersChaine(), u"Trimestre 1");
  EXPECT_EQ(relu.DomainePeriode, p.DomainePeriode);
  EXPECT_EQ(relu.OrigineCreation, p.OrigineCreation);
  EXPECT_EQ(relu.Couleur, 26316);
  EXPECT_TRUE(relu.EstCloturee);

  auto* alt = Net.Table<TNetAlternance>(u"ALTERNANCE");
  ASSERT_NE(alt, nullptr);
  TypeAlternance a;
  a.Ident = 3;
  a.OrigineCreation = OA::OCA_Pre_Q;
  a.Code = u"Q";
  a.Numerateur = 18;
  a.ChoixFrequence = {model::shared::TypeFrequencePlace::QZ1, model::shared::TypeFrequencePlace::QZ2};
  a.DomaineAlternance = core::TypeDomaine::Plein();
  TypeNetAlternance na;
  EXPECT_EQ(alt->SerialiserArticle(a, na, C, 1), nullptr);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&na)[17], 6);
  TypeAlternance ra;
  ASSERT_TRUE(core::essai::SansErreur(alt->DeserialiserArticle(na, ra, C)));
  EXPECT_EQ(ra.ChoixFrequence, a.ChoixFrequence);
  EXPECT_EQ(ra.OrigineCreation, OA::OCA_Pre_Q);
  EXPECT_EQ(ra.Numerateur, 18u);
  EXPECT_EQ(ra.DomaineAlternance, a.DomaineAlternance);

  auto* cal = Net.Table<TNetCalendrier>(u"CALENDRIER");
  ASSERT_NE(cal, nullptr);
  TypeCalendrier c;
  c.Ident = 2;
  c.Libelle = u"Semestres";
  c.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
  c.Rang = 4;
  TypeNetCalendrier nc;
  ASSERT_TRUE(core::essai::SansErreur(cal->SerialiserArticle(c, nc, C, 1)));
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&nc)[56], 2);
  TypeCalendrier rc;
  ASSERT_TRUE(core::essai::SansErreur(cal->DeserialiserArticle(nc, rc, C)));
  EXPECT_EQ(rc.Libelle.VersChaine(), u"Semestres");
  EXPECT_EQ(rc.ModeleCalendrier, TypeModeleCalendrier::Hebdomadaire);
  EXPECT_EQ(rc.Rang, 4u);
}

// Whole sections written and read back, field by field (this product) and
// raw (the timetabling product's 15.9 bases, before the typed records).
TEST(CalendarFormatsSections, CurrentTablesRoundTrip) {
  for (const auto& [produit, version] : {std::pair{P::Tzq_VELMARE, TypeVersion(12)}, std::pair{P::Tzq_ZKT, TypeVersion(16)}}) {
    TBaseCalendriers source;
    TypePeriodeCalendrier p;
    p.Ident = 3;
    p.OrigineCreation = OP::OCPC_Pre_AnneeComplete;
    p.Libelle = u"  Année Complète";
    p.DomainePeriode = core::TypeDomaine::Plein();
    p.Abreviation = u"AC";
    p.LibelleRacine = u"AC";
    p.Couleur = 26316;
    source.Ligne(source.Periodes, p);
    TypeAlternance a;
    a.Ident = 4;
    a.OrigineCreation = OA::OCA_Pre_Q1;
    a.Code = u"Q1";
    a.Numerateur = 18;
    a.ChoixFrequence = {model::shared::TypeFrequencePlace::QZ1};
    source.Ligne(source.Alternances, a);
    TNetBaseCalendriers netSource(source);
    netSource.Ouvrir(produit, version);

    TBaseCalendriers cible;
    TNetBaseCalendriers netCible(cible);
    netCible.Ouvrir(produit, version);
    for (const char16_t* nom : {u"ALTERNANCE", u"PERIODECALENDRIER"}) {
      auto f = essai::Formateur();
      netSource.Table<TNetXiQdr>(nom)->SerialiserTout(f.get(), core::TFSComplet::Format());
      core::TMemoryStream flux(essai::Octets(*f));
      auto g = essai::Formateur(&flux);
      netCible.Table<TNetXiQdr>(nom)->DeserialiserTout(g.get(), core::TFSComplet::Format());
    }
    ASSERT_EQ(cible.Periodes->NombreArticles(), 1u);
    const TypePeriodeCalendrier q = cible.Periodes->Get(cible.Periodes->IdentEnNumero(3));
    EXPECT_EQ(q.Libelle.VersChaine(), u"  Année Complète");
    EXPECT_EQ(q.LibelleRacine.VersChaine(), u"AC");
    EXPECT_EQ(q.Abreviation.VersChaine(), u"AC");
    EXPECT_EQ(q.OrigineCreation, OP::OCPC_Pre_AnneeComplete);
    EXPECT_EQ(q.DomainePeriode, core::TypeDomaine::Plein());
    EXPECT_EQ(q.Couleur, 26316);
    ASSERT_EQ(cible.Alternances->NombreArticles(), 1u);
    const TypeAlternance b = cible.Alternances->Get(cible.Alternances->IdentEnNumero(4));
    EXPECT_EQ(b.Code.VersChaine(), u"Q1");
    EXPECT_EQ(b.OrigineCreation, OA::OCA_Pre_Q1);
    EXPECT_EQ(b.Numerateur, 18u);
    EXPECT_EQ(b.ChoixFrequence, a.ChoixFrequence);
  }
}

// A 15.0 base of the timetabling product keeps its records field by field,
// without markers: its alternations, periods and links read from their
// sections.
TEST(CalendarFormatsSections, AFifteenBaseReadsItsOldRecordsFieldByField) {
  using essai::TEnregistrementAncien;
  TBaseCalendriers base;
  TNetBaseCalendriers net(base);
  net.Ouvrir(P::Tzq_ZKT, TypeVersion(15, 0, 5, 0));
  const auto lire = [&](const char16_t* ANom, const TEnregistrementAncien& AEnregistrement) {
    auto* t = net.Table<TNetXiQdr>(ANom);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->GetInfosArticle().ChampsContigus);
    EXPECT_FALSE(t->GetInfosArticle().GestionCanaryArticle);
    core::TMemoryStream flux(essai::TSectionAncienne(t->GetInfosArticle()).Ajouter(AEnregistrement).Octets(40));
    auto f = essai::Formateur(&flux);
    t->DeserialiserTout(f.get(), core::TFSComplet::Format());
  };
  TEnregistrementAncien alternance(25);
  alternance.Cardinal32(0, 10).ChaineCourte(4, 3, u"").Cardinal32(12, 0).Octet(16, 1);
  for (size_t i = 0; i < 8; ++i) alternance.Octet(17 + i, 0);
  lire(u"ALTERNANCE", alternance);
  TEnregistrementAncien periode(127);
  periode.Cardinal32(0, 20).ChaineCourte(4, 25, u"Année").ChaineCourte(64, 2, u"AC");
  periode.ChaineCourte(70, 25, u"  Année Complète").Cardinal32(122, 7).Octet(126, 1);
  for (size_t i = 0; i < 8; ++i) periode.Octet(56 + i, i == 0 ? 0xFE : i < 6 ? 0xFF : i == 6 ? 0x1F : 0);
  lire(u"PERIODECALENDRIER", periode);
  lire(u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
       TEnregistrementAncien(16).Cardinal32(0, 30).Cardinal32(4, 10).Cardinal32(8, 20).Cardinal32(12, 0));
  const TypeAlternance* a = base.Alternances->Lire(base.Alternances->IdentEnNumero(10));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ((std::tuple(a->Code.VersChaine(), a->OrigineCreation)), (std::tuple(String(), OA::OCA_Vide)));
  const TypePeriodeCalendrier* p = base.Periodes->Lire(base.Periodes->IdentEnNumero(20));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ((std::tuple(p->Libelle.VersChaine(), p->Abreviation.VersChaine(), p->LibelleRacine.VersChaine(),
                        p->DomainePeriode, p->Couleur, p->EstCloturee, p->OrigineCreation)),
            (std::tuple(String(u"Année"), String(u"AC"), String(u"  Année Complète"), core::TypeDomaine::Plein(), 7,
                        true, OP::OCPC_Pre_AnneeComplete)));
  const auto* l = base.Liens->Lire(base.Liens->IdentEnNumero(30));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ((std::tuple(l->NumeroAlternance, l->NumeroPeriodeCalendrier, l->NumeroCalendrier, l->OrigineCreation)),
            (std::tuple(base.Alternances->IdentEnNumero(10), base.Periodes->IdentEnNumero(20), 0u, OR::OCRAPCC_Vide)));
}

TEST_F(CalendarFormatsInABase, OldCalendarsRenumberTheirModel) {
  auto* net = Ouvrir<TNetCalendrierZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"CALENDRIER");
  ASSERT_NE(net, nullptr);
  const struct {
    uint8_t octet;
    TypeModeleCalendrier modele;
  } cas[] = {{0, TypeModeleCalendrier::Trimestriel},
             {1, TypeModeleCalendrier::Semestriel},
             {2, TypeModeleCalendrier::Personnalise}};
  for (const auto& c : cas) {
    essai::TOctets o;
    o.Cardinal32(5);
    Ansi(o, "Année", 26);
    o.Octet(c.octet).Octet(0).Cardinal32(3);
    TypeCalendrier x;
    EXPECT_EQ(net->DeserialiserArticle(Depuis<TypeNetCalendrierZKTAvant1500>(o), x, C), nullptr);
    EXPECT_EQ(x.ModeleCalendrier, c.modele) << int(c.octet);
    EXPECT_EQ(x.Rang, 3u);
    EXPECT_EQ(x.Ident, 5u);
  }
  TypeCalendrier x;
  EXPECT_NE(net->SerialiserArticle(x, *std::make_unique<TypeNetCalendrierZKTAvant1500>(), C, 1), nullptr)
      << "old layouts are read only";
}

TEST_F(CalendarFormatsInABase, OldAlternationsWidenTheirWeeksAndTakeTheirOriginFromTheCode) {
  auto* net = Ouvrir<TNetAlternanceZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14, 0, 98, 9), u"ALTERNANCE");
  ASSERT_NE(net, nullptr);
  essai::TOctets o;
  o.Cardinal32(9);
  Ansi(o, "q1", 4);
  o.Cardinal32(18).Octet(2).Octet(0xFE).Octet(0xFF, 5).Octet(0x1F);
  TypeAlternance x;
  ASSERT_TRUE(core::essai::SansErreur(net->DeserialiserArticle(Depuis<TypeNetAlternanceZKTAvant1500>(o), x, C)));
  EXPECT_EQ(x.Code.VersChaine(), u"q1");
  EXPECT_EQ(x.OrigineCreation, OA::OCA_Pre_Q1);
  EXPECT_EQ(x.DomaineAlternance, core::TypeDomaine::Plein());
  EXPECT_EQ(x.DomaineAlternance.FEmpty, 0);
  EXPECT_EQ(x.ChoixFrequence, model::shared::TypeChoixFrequencePlace{model::shared::TypeFrequencePlace::QZ1});
}

TEST(CalendarFormatsOrigins, AlternationsByCountryCodeAndNumerator) {
  const struct {
    const char16_t* code;
    Cardinal numerateur;
    model::params::TypePays pays;
    OA origine;
  } cas[] = {
      {u"q1", 0, 0, OA::OCA_Pre_Q1},          {u"q1", 0, 1, OA::OCA_Pre_Q1},    {u"q1", 0, 6, OA::OCA_Pre_Q1},
      {u"q1", 0, 4, OA::OCA_Utilisateur},     {u"A", 0, 4, OA::OCA_Pre_Q1},     {u"A", 0, 0, OA::OCA_Utilisateur},
      {u"", 0, 0, OA::OCA_Vide},              {u"S", 0, 1, OA::OCA_Pre_H},      {u"h", 0, 0, OA::OCA_Pre_H},
      {u"t23", 0, 3, OA::OCA_PreSiTrim_T23},  {u"QD2", 0, 1, OA::OCA_PreSiSem_S2}, {u"W1", 0, 6, OA::OCA_PreSiSem_S1},
      {u"S1", 0, 4, OA::OCA_PreSiSem_S1},     {u"F7", 0, 0, OA::OCA_Expl_Hebdo}, {u"F7", 1, 0, OA::OCA_Utilisateur},
      {u"f7", 0, 0, OA::OCA_Utilisateur},     {u"7", 0, 0, OA::OCA_Utilisateur}, {u"7", 1, 0, OA::OCA_Expl_Hebdo},
      {u"F52", 0, 0, OA::OCA_Expl_Hebdo},     {u"F53", 0, 0, OA::OCA_Utilisateur}, {u"53", 1, 0, OA::OCA_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineCreationAlternanceDuCode(c.code, c.numerateur, c.pays), c.origine)
        << platform::U8(c.code) << " " << c.numerateur << " country " << int(c.pays);
}

TEST(CalendarFormatsOrigins, PeriodsByRootLabel) {
  const struct {
    const char16_t* libelle;
    model::params::TypePays pays;
    OP origine;
  } cas[] = {
      {u"  année complète", 0, OP::OCPC_Pre_AnneeComplete},
      {u"Année Complète", 0, OP::OCPC_Utilisateur},
      {u"trimestre 2", 0, OP::OCPC_Expl_Trimestriel},
      {u"Trimester 3", 4, OP::OCPC_Expl_Trimestriel},
      {u"Term 1", 6, OP::OCPC_Expl_Trimestriel},
      {u"Term 1", 0, OP::OCPC_Utilisateur},
      {u"Quadrimestre 1", 1, OP::OCPC_Expl_Semestriel},
      {u"Semestre 2", 4, OP::OCPC_Expl_Semestriel},
      {u"Semester 2", 6, OP::OCPC_Expl_Semestriel},
      {u"f", 0, OP::OCPC_Expl_Hebdo},
      {u"12", 0, OP::OCPC_Expl_Hebdo},
      {u"012", 0, OP::OCPC_Utilisateur},
      {u"53", 0, OP::OCPC_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineCreationPeriodeDuLibelleRacine(c.libelle, c.pays), c.origine) << platform::U8(c.libelle);
}

TEST_F(CalendarFormatsInABase, OldLinksConvertTheirReferencesAndTakeTheirOriginFromTheLinkedRows) {
  auto* net = Ouvrir<TNetRelationAlternancePeriodeCalendrierZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15, 0, 99, 0),
                                                                          u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  ASSERT_NE(net, nullptr);
  TypeAlternance vide;
  vide.Ident = 10;
  vide.OrigineCreation = OA::OCA_Vide;
  const Cardinal nVide = Base.Ligne(Base.Alternances, vide);
  TypePeriodeCalendrier annee;
  annee.Ident = 20;
  annee.OrigineCreation = OP::OCPC_Pre_AnneeComplete;
  annee.DomainePeriode = core::TypeDomaine::Plein();
  const Cardinal nAnnee = Base.Ligne(Base.Periodes, annee);
  TypeCalendrier cal;
  cal.Ident = 30;
  cal.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  const Cardinal nCal = Base.Ligne(Base.Calendriers, cal);

  const struct {
    Cardinal alternance, periode, calendrier;
    OR origine;
    bool erreur;
    Cardinal numeroCalendrier;
  } cas[] = {
      {10, 20, 0, OR::OCRAPCC_Vide, false, 0},
      {10, 20, 30, OR::OCRAPCC_Pre_AltVidePeAnnuelle, false, nCal},
      // A calendar ident naming no row is an error; so is a period of 0.
      {10, 20, 31, OR::OCRAPCC_Vide, true, 0},
      {10, 0, 0, OR::OCRAPCC_Utilisateur, true, 0},
  };
  for (const auto& c : cas) {
    TypeNetRelationAlternancePeriodeCalendrierZKTAvant1600 n;
    n.Ident = 1;
    n.IdentAlternance = c.alternance;
    n.IdentPeriode = c.periode;
    n.IdentCalendrier = c.calendrier;
    TypeRelationAlternancePeriodeCalendrierCalendrier x;
    const TRef<core::IErreur> e = net->DeserialiserArticle(n, x, C);
    SCOPED_TRACE(c.calendrier);
    EXPECT_EQ(e != nullptr, c.erreur);
    EXPECT_EQ(x.NumeroAlternance, nVide);
    EXPECT_EQ(x.NumeroPeriodeCalendrier, c.periode ? nAnnee : 0);
    EXPECT_EQ(x.NumeroCalendrier, c.numeroCalendrier);
    EXPECT_EQ(x.OrigineCreation, c.origine);
  }
}

// The old layouts read from their bytes: each field at its offset, the
// fillers and the unused bytes of the ANSI texts (0xA5) not read.
TEST_F(CalendarFormatsInABase, OldLayoutsReadEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  // The record of table ANom of class Net made of AEnregistrement's bytes,
  // read into X in a base of the timetabling product at AVersion.
  const auto lire = [](TBaseCalendriers& ABase, const TypeVersion& AVersion, const char16_t* ANom,
                       const TEnregistrementAncien& AEnregistrement, auto* ANetClasse, auto& X) {
    using Net = std::remove_pointer_t<decltype(ANetClasse)>;
    TNetBaseCalendriers net(ABase);
    net.Ouvrir(P::Tzq_ZKT, AVersion);
    auto* t = net.Table<Net>(ANom);
    ASSERT_NE(t, nullptr) << platform::U8(ANom);
    typename Net::TypeNetArticle n;
    ASSERT_EQ(AEnregistrement.Octets().size(), sizeof n) << platform::U8(ANom);
    std::memcpy(static_cast<void*>(&n), AEnregistrement.Octets().data(), sizeof n);
    EXPECT_TRUE(core::essai::SansErreur(t->DeserialiserArticle(n, X, C))) << platform::U8(ANom);
  };
  const TypeVersion v1301(13, 0, 1, 9), v1400(14, 0, 98, 9), v1500(14, 0, 99, 0);
  {
    TBaseCalendriers b;
    TypeAHE x;
    lire(b, v1301, u"AHE",
         TEnregistrementAncien(64)
             .Cardinal32(0, 2)
             .Ansi(4, 4, u"ABC")
             .Ansi(8, 11, u"Académie")
             .Ansi(19, 41, u"Académie de Lyon")
             .Octet(60, 1)
             .Octet(61, 2),
         static_cast<TNetAHEZKTAvant1302*>(nullptr), x);
    EXPECT_EQ((std::tuple(x.Ident, x.Code.VersChaine(), x.Libelle.VersChaine(), x.LibelleLong.VersChaine(), x.Genre,
                          x.DepuisGEP)),
              (std::tuple(2u, String(u"ABC"), String(u"Académie"), String(u"Académie de Lyon"),
                          model::shared::TypeGenreAHE::Academie, true)));
  }
  {
    TBaseCalendriers b;
    TypeAHE x;
    lire(b, v1400, u"AHE",
         TEnregistrementAncien(64)
             .Cardinal32(0, 3)
             .Ansi(4, 5, u"0691")
             .Ansi(9, 11, u"Lycée")
             .Ansi(20, 41, u"Lycée du Parc")
             .Octet(61, 0)
             .Octet(62, 0),
         static_cast<TNetAHEZKTAvant1500*>(nullptr), x);
    EXPECT_EQ((std::tuple(x.Ident, x.Code.VersChaine(), x.Libelle.VersChaine(), x.LibelleLong.VersChaine(), x.Genre,
                          x.DepuisGEP)),
              (std::tuple(3u, String(u"0691"), String(u"Lycée"), String(u"Lycée du Parc"),
                          model::shared::TypeGenreAHE::Etablissement, false)));
  }
  {
    TBaseCalendriers b;
    TypeAlternance x;
    lire(b, v1301, u"ALTERNANCE",
         TEnregistrementAncien(20)
             .Cardinal32(0, 4)
             .Ansi(4, 4, u"F12")
             .Cardinal32(8, 0)
             .Octet(12, 2)
             .Octet(13, 0x06)
             .Octet(14, 0)
             .Octet(15, 0)
             .Octet(16, 0)
             .Octet(17, 0)
             .Octet(18, 0)
             .Octet(19, 0x10),
         static_cast<TNetAlternanceZKTAvant1500*>(nullptr), x);
    EXPECT_EQ((std::tuple(x.Ident, x.Code.VersChaine(), x.Numerateur, x.OrigineCreation,
                          x.DomaineAlternance.VersChaine(), x.DomaineAlternance.FEmpty)),
              (std::tuple(4u, String(u"F12"), 0u, OA::OCA_Expl_Hebdo, String(u"[1..2,52]"), Byte(0))));
    EXPECT_EQ(x.ChoixFrequence, model::shared::TypeChoixFrequencePlace{model::shared::TypeFrequencePlace::QZ1});
  }
  {
    TBaseCalendriers b;
    TypeAlternance x;
    TEnregistrementAncien e(25);
    e.Cardinal32(0, 5).ChaineCourte(4, 3, u"T2").Cardinal32(12, 12).Octet(16, 4);
    for (size_t i = 0; i < 8; ++i) e.Octet(17 + i, i == 1 ? 0x0F : 0);
    lire(b, v1500, u"ALTERNANCE", e, static_cast<TNetAlternanceZKTAvant1600*>(nullptr), x);
    EXPECT_EQ(
        (std::tuple(x.Ident, x.Code.VersChaine(), x.Numerateur, x.OrigineCreation, x.DomaineAlternance.VersChaine())),
        (std::tuple(5u, String(u"T2"), 12u, OA::OCA_PreSiTrim_T2, String(u"[8..11]"))));
  }
  {
    TBaseCalendriers b;
    TypeCalendrier x;
    lire(b, v1301, u"CALENDRIER",
         TEnregistrementAncien(36).Cardinal32(0, 6).Ansi(4, 26, u"Trimestres").Octet(30, 2).Cardinal32(32, 9),
         static_cast<TNetCalendrierZKTAvant1500*>(nullptr), x);
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle.VersChaine(), x.ModeleCalendrier, x.Rang)),
              (std::tuple(6u, String(u"Trimestres"), TypeModeleCalendrier::Personnalise, 9u)));
  }
  {
    TBaseCalendriers b;
    TypePeriodeCalendrier x;
    TEnregistrementAncien e(76);
    e.Cardinal32(0, 7).Ansi(4, 26, u"Semestre 2").Ansi(37, 3, u"S2").Ansi(40, 28, u"Semestre 2");
    for (size_t i = 0; i < 7; ++i) e.Octet(30 + i, i == 6 ? 0x1F : 0);
    e.Cardinal32(68, 255).Octet(72, 3);
    lire(b, v1301, u"PERIODECALENDRIER", e, static_cast<TNetPeriodeCalendrierZKTAvant1500*>(nullptr), x);
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle.VersChaine(), x.DomainePeriode.VersChaine(), x.Abreviation.VersChaine(),
                          x.LibelleRacine.VersChaine(), x.Couleur, x.EstCloturee, x.OrigineCreation)),
              (std::tuple(7u, String(u"Semestre 2"), String(u"[48..52]"), String(u"S2"), String(u"Semestre 2"), 255,
                          true, OP::OCPC_Expl_Semestriel)));
  }
  {
    TBaseCalendriers b;
    TypePeriodeCalendrier x;
    TEnregistrementAncien e(127);
    e.Cardinal32(0, 8)
        .ChaineCourte(4, 25, u"Année")
        .ChaineCourte(64, 2, u"AC")
        .ChaineCourte(70, 25, u"  Année Complète");
    for (size_t i = 0; i < 8; ++i) e.Octet(56 + i, i == 0 ? 0x02 : 0);
    e.Cardinal32(122, 26316).Octet(126, 0);
    lire(b, v1500, u"PERIODECALENDRIER", e, static_cast<TNetPeriodeCalendrierZKTAvant1600*>(nullptr), x);
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle.VersChaine(), x.DomainePeriode.VersChaine(), x.Abreviation.VersChaine(),
                          x.LibelleRacine.VersChaine(), x.Couleur, x.EstCloturee, x.OrigineCreation)),
              (std::tuple(8u, String(u"Année"), String(u"[1]"), String(u"AC"), String(u"  Année Complète"), 26316,
                          false, OP::OCPC_Pre_AnneeComplete)));
  }
  {
    TBaseCalendriers b;
    TypeAlternance a;
    a.Ident = 10;
    a.OrigineCreation = OA::OCA_Vide;
    const Cardinal nA = b.Ligne(b.Alternances, a);
    TypePeriodeCalendrier p;
    p.Ident = 20;
    p.OrigineCreation = OP::OCPC_Expl_Trimestriel;
    const Cardinal nP = b.Ligne(b.Periodes, p);
    TypeCalendrier c;
    c.Ident = 30;
    c.ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
    const Cardinal nC = b.Ligne(b.Calendriers, c);
    TypeRelationAlternancePeriodeCalendrierCalendrier x;
    lire(b, v1301, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
         TEnregistrementAncien(16).Cardinal32(0, 9).Cardinal32(4, 10).Cardinal32(8, 20).Cardinal32(12, 30),
         static_cast<TNetRelationAlternancePeriodeCalendrierZKTAvant1600*>(nullptr), x);
    EXPECT_EQ(
        (std::tuple(x.Ident, x.NumeroAlternance, x.NumeroPeriodeCalendrier, x.NumeroCalendrier, x.OrigineCreation)),
        (std::tuple(9u, nA, nP, nC, OR::OCRAPCC_Expl_Trimestrielles)));
  }
}

// The current layouts as written, every byte: what the older programs and
// the timetabling product read back.
TEST_F(CalendarFormatsInABase, CurrentLayoutsWriteEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  const auto ecrire = [&](const char16_t* ANom, const auto& X, auto* ANetClasse) {
    using Net = std::remove_pointer_t<decltype(ANetClasse)>;
    auto* t = this->Net.Table<Net>(ANom);
    EXPECT_NE(t, nullptr) << platform::U8(ANom);
    typename Net::TypeNetArticle n;
    if (t) EXPECT_TRUE(core::essai::SansErreur(t->SerialiserArticle(X, n, C, 1))) << platform::U8(ANom);
    const auto* o = reinterpret_cast<const uint8_t*>(&n);
    return std::vector<uint8_t>(o, o + sizeof n);
  };
  const core::TypeDomaine semaines = [] {
    core::TypeDomaine d;
    d.InclurePlage(2, 13);
    return d;
  }();
  TypeAHE ahe;
  ahe.Ident = 2;
  ahe.Code = u"0691";
  ahe.Libelle = u"Lycée";
  ahe.LibelleLong = u"Lycée du Parc";
  ahe.Genre = model::shared::TypeGenreAHE::Academie;
  ahe.DepuisGEP = true;
  EXPECT_EQ(ecrire(u"AHE", ahe, static_cast<TNetAHE*>(nullptr)), TEnregistrementAncien(120)
                                                                     .Cardinal32(0, 2)
                                                                     .ChaineCourte(4, 4, u"0691")
                                                                     .ChaineCourte(14, 10, u"Lycée")
                                                                     .ChaineCourte(36, 40, u"Lycée du Parc")
                                                                     .Octet(118, 1)
                                                                     .Octet(119, 1)
                                                                     .Octets());
  TypeAlternance a;
  a.Ident = 3;
  a.OrigineCreation = OA::OCA_Pre_Q;
  a.Code = u"Q";
  a.Numerateur = 18;
  a.ChoixFrequence = {model::shared::TypeFrequencePlace::QZ1, model::shared::TypeFrequencePlace::QZ2};
  a.DomaineAlternance = semaines;
  EXPECT_EQ(ecrire(u"ALTERNANCE", a, static_cast<TNetAlternance*>(nullptr)),
            TEnregistrementAncien(26)
                .Cardinal32(0, 3)
                .Octet(4, static_cast<uint8_t>(OA::OCA_Pre_Q))
                .ChaineCourte(5, 3, u"Q")
                .Cardinal32(13, 18)
                .Octet(17, 6)
                .Bloc(18, &semaines, 8)
                .Octets());
  TypeCalendrier c;
  c.Ident = 4;
  c.Libelle = u"Semestres";
  c.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
  c.Rang = 5;
  EXPECT_EQ(ecrire(u"CALENDRIER", c, static_cast<TNetCalendrier*>(nullptr)), TEnregistrementAncien(61)
                                                                                 .Cardinal32(0, 4)
                                                                                 .ChaineCourte(4, 25, u"Semestres")
                                                                                 .Octet(56, 2)
                                                                                 .Cardinal32(57, 5)
                                                                                 .Octets());
  TypePeriodeCalendrier p;
  p.Ident = 7;
  p.OrigineCreation = OP::OCPC_Expl_Trimestriel;
  p.Libelle = u"Trimestre 1";
  p.DomainePeriode = semaines;
  p.Abreviation = u"T1";
  p.LibelleRacine = u"Trimestre 1";
  p.Couleur = -2;
  p.EstCloturee = true;
  EXPECT_EQ(ecrire(u"PERIODECALENDRIER", p, static_cast<TNetPeriodeCalendrier*>(nullptr)),
            TEnregistrementAncien(128)
                .Cardinal32(0, 7)
                .Octet(4, static_cast<uint8_t>(OP::OCPC_Expl_Trimestriel))
                .ChaineCourte(5, 25, u"Trimestre 1")
                .Bloc(57, &semaines, 8)
                .ChaineCourte(65, 2, u"T1")
                .ChaineCourte(71, 25, u"Trimestre 1")
                .Cardinal32(123, static_cast<Cardinal>(-2))
                .Octet(127, 1)
                .Octets());
  TypeAlternance la;
  la.Ident = 11;
  TypePeriodeCalendrier lp;
  lp.Ident = 21;
  TypeCalendrier lc;
  lc.Ident = 31;
  TypeRelationAlternancePeriodeCalendrierCalendrier l;
  l.Ident = 9;
  l.OrigineCreation = OR::OCRAPCC_Expl_Hebdo;
  l.NumeroAlternance = Base.Ligne(Base.Alternances, la);
  l.NumeroPeriodeCalendrier = Base.Ligne(Base.Periodes, lp);
  l.NumeroCalendrier = Base.Ligne(Base.Calendriers, lc);
  EXPECT_EQ(ecrire(u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", l,
                   static_cast<TNetRelationAlternancePeriodeCalendrierCalendrier*>(nullptr)),
            TEnregistrementAncien(17)
                .Cardinal32(0, 9)
                .Octet(4, static_cast<uint8_t>(OR::OCRAPCC_Expl_Hebdo))
                .Cardinal32(5, 11)
                .Cardinal32(9, 21)
                .Cardinal32(13, 31)
                .Octets());
}

TEST_F(CalendarFormatsInABase, CurrentLinksWriteIdentsBack) {
  auto* net = Ouvrir<TNetRelationAlternancePeriodeCalendrierCalendrier>(
      P::Tzq_ZKT, TypeVersion(16), u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  ASSERT_NE(net, nullptr);
  TypeAlternance a;
  a.Ident = 11;
  const Cardinal nA = Base.Ligne(Base.Alternances, a);
  TypePeriodeCalendrier p;
  p.Ident = 21;
  const Cardinal nP = Base.Ligne(Base.Periodes, p);
  TypeRelationAlternancePeriodeCalendrierCalendrier l;
  l.Ident = 4;
  l.OrigineCreation = OR::OCRAPCC_Expl_Hebdo;
  l.NumeroAlternance = nA;
  l.NumeroPeriodeCalendrier = nP;
  TypeNetRelationAlternancePeriodeCalendrierCalendrier n;
  EXPECT_EQ(net->SerialiserArticle(l, n, C, 1), nullptr);
  // Copied out of the packed record before comparing.
  const Cardinal identAlternance = n.IdentAlternance, identPeriode = n.IdentPeriode,
                 identCalendrier = n.IdentCalendrier;
  EXPECT_EQ(identAlternance, 11u);
  EXPECT_EQ(identPeriode, 21u);
  EXPECT_EQ(identCalendrier, 0u);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&n)[4], 7);
  TypeRelationAlternancePeriodeCalendrierCalendrier relu;
  EXPECT_EQ(net->DeserialiserArticle(n, relu, C), nullptr);
  EXPECT_EQ(relu.NumeroAlternance, nA);
  EXPECT_EQ(relu.NumeroPeriodeCalendrier, nP);
  EXPECT_EQ(relu.OrigineCreation, OR::OCRAPCC_Expl_Hebdo);
}

TEST_F(CalendarFormatsInABase, OldPeriodsAndAHECodesConvertTheirTexts) {
  model::params::TContexteInstallation::Courant().SetPaysDeLInstallation(4);
  auto* net = Ouvrir<TNetPeriodeCalendrierZKTAvant1500>(P::Tzq_ZKT, TypeVersion(13), u"PERIODECALENDRIER");
  ASSERT_NE(net, nullptr);
  essai::TOctets o;
  o.Cardinal32(8);
  Ansi(o, "Trim\xe8stre", 26);
  o.Octet(0x0E).Octet(0, 6);
  Ansi(o, "T1", 3);
  Ansi(o, "Trimester 1", 28);
  o.Cardinal32(26316).Octet(1).Octet(0, 3);
  TypePeriodeCalendrier x;
  ASSERT_TRUE(core::essai::SansErreur(net->DeserialiserArticle(Depuis<TypeNetPeriodeCalendrierZKTAvant1500>(o), x, C)));
  EXPECT_EQ(x.Libelle.VersChaine(), u"Trimèstre");
  EXPECT_EQ(x.DomainePeriode.VersChaine(), u"[1..3]");
  EXPECT_EQ(x.Abreviation.VersChaine(), u"T1");
  EXPECT_EQ(x.OrigineCreation, OP::OCPC_Expl_Trimestriel);
  EXPECT_EQ(x.Couleur, 26316);
  EXPECT_TRUE(x.EstCloturee);

  auto* ahe = Net.Table<TNetAHEZKTAvant1302>(u"AHE");
  ASSERT_NE(ahe, nullptr);
  essai::TOctets a;
  a.Cardinal32(2);
  Ansi(a, "ABC", 4);
  Ansi(a, "Court", 11);
  Ansi(a, "Long", 41);
  a.Octet(1).Octet(1).Octet(0, 2);
  TypeAHE y;
  ASSERT_TRUE(core::essai::SansErreur(ahe->DeserialiserArticle(Depuis<TypeNetAHEZKTAvant1302>(a), y, C)));
  EXPECT_EQ(y.Code.VersChaine(), u"ABC");
  EXPECT_EQ(y.LibelleLong.VersChaine(), u"Long");
  EXPECT_EQ(y.Genre, model::shared::TypeGenreAHE::Academie);
  EXPECT_TRUE(y.DepuisGEP);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_calendrier_test

namespace formats::shared::net_table_qdr_calendrier_test {
namespace {

namespace mc = model::contracts;
using essai::TBaseCalendriers;
using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using OR = TypeOrigineCreationRAPCC;
using model::shared::TXiAlternance;

// Fakes of the three data services: creation writes the row in the table,
// as the server's service would, or fails when asked to.
class TAlternancesEssai : public core::TObjetInterfacable, public virtual mc::IServiceAlternance {
 public:
  TAlternancesEssai(TBaseCalendriers& ABase, bool AEchoue)
      : core::TObjetInterfacable(true), FBase(ABase), FEchoue(AEchoue) {}
  void Creer(mc::TypeOrigineCreationAlternance AOrigine, const core::String& ACode, core::Cardinal ANumerateur,
             const model::shared::TypeChoixFrequencePlace& AChoixFrequence, const core::TypeDomaine& ADomaine,
             core::Cardinal& ANumeroCree) override {
    TypeAlternance a;
    a.OrigineCreation = static_cast<OA>(AOrigine);
    a.Code = ACode;
    a.Numerateur = ANumerateur;
    a.ChoixFrequence = AChoixFrequence;
    a.DomaineAlternance = ADomaine;
    Demandes.push_back(a);
    if (FEchoue) throw std::runtime_error("refused");
    a.Ident = FBase.Alternances->GetIdentValide();
    ANumeroCree = FBase.Alternances->CreerCS(a);
  }
  void CreerSurModele(const TypeAlternance&, core::Cardinal&) override {}
  void ModifierCode(core::Cardinal, const core::String&) override {}
  void ModifierNumerateur(core::Cardinal, core::Cardinal) override {}
  void ModifierChoixFrequence(core::Cardinal, const model::shared::TypeChoixFrequencePlace&) override {}
  void ModifierDomaineAlternance(core::Cardinal, const core::TypeDomaine&) override {}
  void SupprimerpourCalendrierhebdoInutilisees() override {}
  void Supprimer(core::Cardinal) override {}
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                               objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<TypeAlternance> Demandes;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceAlternance>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  TBaseCalendriers& FBase;
  bool FEchoue;
};

class TPeriodesEssai : public core::TObjetInterfacable, public virtual mc::IServicePeriodeCalendrier {
 public:
  TPeriodesEssai(TBaseCalendriers& ABase, bool AEchoue) : core::TObjetInterfacable(true), FBase(ABase), FEchoue(AEchoue) {}
  void Creer(mc::TypeOrigineCreationPeriodeCalendrier AOrigine, const core::String& ALibelle,
             const core::TypeDomaine& ADomaine, core::Cardinal ANumeroCalendrier, core::Cardinal& ANumeroCree) override {
    ++Appels;
    if (FEchoue) throw std::runtime_error("refused");
    EXPECT_EQ(ANumeroCalendrier, 0u);
    TypePeriodeCalendrier p;
    p.Ident = FBase.Periodes->GetIdentValide();
    p.OrigineCreation = static_cast<OP>(AOrigine);
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomaine;
    ANumeroCree = FBase.Periodes->CreerCS(p);
  }
  void CreerSurModele(const mc::TypePeriodeCalendrier&, core::Cardinal&) override {}
  void ModifierOrigineCreation(core::Cardinal, mc::TypeOrigineCreationPeriodeCalendrier) override {}
  void ModifierLibelle(core::Cardinal, const core::String&) override {}
  void ModifierDomaine(core::Cardinal, const core::TypeDomaine&) override {}
  void ModifierAlternance(core::Cardinal, core::Cardinal) override {}
  void ModifierAbreviation(core::Cardinal, const core::String&) override {}
  void ModifierLibelleRacine(core::Cardinal, const core::String&) override {}
  void ModifierCouleur(core::Cardinal, core::Integer) override {}
  void ModifierEstCloturee(core::Cardinal, bool) override {}
  core::TRef<core::IResultat> ModifierEstClotureeTableau(const core::TCardinalDynArray&, bool,
                                                         objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void DetacherDesAutresCalendriers(core::Cardinal, core::Cardinal) override {}
  void MettreAJourHebdoSelonFrequence(core::Cardinal) override {}
  void ActualiserCouleurSurModificationCouleurFrequence(core::Cardinal, const core::TypeDomaine&, core::Integer,
                                                        core::Integer) override {}
  void ModifierDomaineAvecModificationAlternances(core::Cardinal, const core::TypeDomaine&) override {}
  core::TRef<core::IResultat> ActualiserCouleurSurModificationCouleurFrequenceTableau(
      const core::TCardinalDynArray&, const core::TypeDomaine&, core::Integer, core::Integer,
      objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void CreerPourCalendrier(mc::TypeModeleCalendrier, core::Cardinal, core::TDateTime, core::TDateTime,
                           const core::TDomaineDynArray&) override {}
  void MettreAJourSurModificationAnneeScolaireEnCours(core::Integer, core::Integer, core::Integer, core::TDateTime,
                                                      core::TDateTime, const core::TDomaineDynArray&) override {}
  void MettreAJourSurChangementAnneeScolaire(bool, core::Cardinal, core::Cardinal, core::TDateTime, core::TDateTime,
                                             const core::TDomaineDynArray&) override {}
  void Supprimer(core::Cardinal) override {}
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                               objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  int Appels = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServicePeriodeCalendrier>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  TBaseCalendriers& FBase;
  bool FEchoue;
};

class TLiensEssai : public core::TObjetInterfacable,
                    public virtual mc::IServiceRelationAlternancePeriodeCalendrierCalendrier {
 public:
  explicit TLiensEssai(TBaseCalendriers& ABase) : core::TObjetInterfacable(true), FBase(ABase) {}
  void Creer(mc::TypeOrigineCreationRAPCC AOrigine, core::Cardinal ANumeroAlternance,
             core::Cardinal ANumeroPeriodeCalendrier, core::Cardinal ANumeroCalendrier,
             core::Cardinal& ANumeroCree) override {
    TypeRelationAlternancePeriodeCalendrierCalendrier l;
    l.Ident = FBase.Liens->GetIdentValide();
    l.OrigineCreation = static_cast<OR>(AOrigine);
    l.NumeroAlternance = ANumeroAlternance;
    l.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    l.NumeroCalendrier = ANumeroCalendrier;
    ANumeroCree = FBase.Liens->CreerCS(l);
  }
  void CreerAnnuellesCalendrier(core::Cardinal ANumeroCalendrier) override { Annuelles.push_back(ANumeroCalendrier); }
  void CreerSurModele(const mc::TypeRelationAlternancePeriodeCalendrierCalendrier&, core::Cardinal&) override {}
  void ModifierPeriodeCalendrier(core::Cardinal, core::Cardinal) override {}
  core::TRef<core::IResultat> ModifierPeriodeCalendrierTableau(const core::TCardinalDynArray&, core::Cardinal,
                                                               objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void DetacherPeriodeCalendrierDuCalendrier(core::Cardinal, core::Cardinal) override {}
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(core::Cardinal, core::Cardinal,
                                                                  core::Cardinal) override {}
  void Supprimer(core::Cardinal) override {}
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                               objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<core::Cardinal> Annuelles;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  TBaseCalendriers& FBase;
};

class BuiltInRows : public ::testing::Test {
 protected:
  ~BuiltInRows() override { objectdb::TBaseXi::SetListeProxies(Base, nullptr); }
  template <class I, class S>
  void Recenser(const core::TRef<S>& AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(AService.Get())));
    Liste->SetProxy(I::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy.Get()));
    objectdb::TBaseXi::SetListeProxies(Base, Liste.get());
  }
  // The alternation service, registered.
  core::TRef<TAlternancesEssai> RecenserAlternances(bool AEchoue = false) {
    auto service = core::CreerRef<TAlternancesEssai>(Base, AEchoue);
    Recenser<mc::IServiceAlternance>(service);
    return service;
  }
  TBaseCalendriers Base;
  std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> Liste{
      core::Creer<objectdb::TListeProxiesServicesInvocables>()};
};

TEST(BuiltInAlternations, NumeratorsFollowTheYearsWeeks) {
  const struct {
    Cardinal semaines, h, q;
  } cas[] = {{35, 35, 18}, {36, 36, 18}, {0, 0, 0}};
  for (const auto& c : cas) {
    const auto lignes = AlternancesStandard(c.semaines);
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0].OrigineCreation, OA::OCA_Vide);
    EXPECT_EQ(lignes[0].Numerateur, 0u);
    EXPECT_TRUE(lignes[0].DomaineAlternance.EstVide());
    EXPECT_EQ(lignes[1].Code.VersChaine(), u"H");
    EXPECT_EQ(lignes[1].Numerateur, c.h);
    EXPECT_EQ(lignes[1].DomaineAlternance, core::TypeDomaine::Plein());
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(lignes[i].Numerateur, c.q) << c.semaines << " " << i;
    EXPECT_EQ(lignes[2].ChoixFrequence,
              (model::shared::TypeChoixFrequencePlace{model::shared::TypeFrequencePlace::QZ1,
                                                      model::shared::TypeFrequencePlace::QZ2}));
    EXPECT_EQ(lignes[4].Code.VersChaine(), u"Q2");
  }
}

TEST_F(BuiltInRows, AlternationsAreFoundOrCreatedThroughTheirServiceAndRegistered) {
  Base.ParametresAnnee()->SetNombreSemaines(35);
  TGestionnaireArticlesInitiauxAlternance g(&Base);
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(Base.Alternances->NombreArticles(), 0u) << "no service";
  EXPECT_EQ(Base.Alternances->NumeroArticleVide(), 0u);

  auto service = RecenserAlternances();
  g.GererArticlesPreExistants(true);
  EXPECT_TRUE(service->Demandes.empty()) << "search only";
  EXPECT_EQ(Base.Alternances->NombreArticles(), 0u);
  EXPECT_EQ(Base.Alternances->NumeroAlternanceH(), 0u);

  g.GererArticlesPreExistants(false);
  const struct {
    OA origine;
    const char16_t* code;
    Cardinal numerateur;
    bool annee;
  } attendues[] = {{OA::OCA_Vide, u"", 0, false},
                   {OA::OCA_Pre_H, u"H", 35, true},
                   {OA::OCA_Pre_Q, u"Q", 18, true},
                   {OA::OCA_Pre_Q1, u"Q1", 18, true},
                   {OA::OCA_Pre_Q2, u"Q2", 18, true}};
  ASSERT_EQ(service->Demandes.size(), std::size(attendues));
  for (size_t i = 0; i < std::size(attendues); ++i) {
    const TypeAlternance& d = service->Demandes[i];
    EXPECT_EQ(d.OrigineCreation, attendues[i].origine) << i;
    EXPECT_EQ(d.Code.VersChaine(), attendues[i].code) << i;
    EXPECT_EQ(d.Numerateur, attendues[i].numerateur) << i;
    EXPECT_EQ(d.DomaineAlternance, attendues[i].annee ? core::TypeDomaine::Plein() : core::TypeDomaine::Vide()) << i;
  }
  EXPECT_EQ(service->Demandes[3].ChoixFrequence,
            model::shared::TypeChoixFrequencePlace{model::shared::TypeFrequencePlace::QZ1});
  EXPECT_EQ(Base.Alternances->NombreArticles(), 5u);
  const Cardinal q1 = Base.Alternances->NumeroAlternanceQ1();
  ASSERT_NE(q1, 0u);
  EXPECT_EQ(Base.Alternances->Get(q1).OrigineCreation, OA::OCA_Pre_Q1);
  EXPECT_FALSE(Base.Alternances->EstSupprimable(q1));
  EXPECT_EQ(Base.Alternances->Get(Base.Alternances->NumeroArticleVide()).OrigineCreation, OA::OCA_Vide);
  // A second run finds them.
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(service->Demandes.size(), 5u);
  EXPECT_EQ(Base.Alternances->NombreArticles(), 5u);
  EXPECT_EQ(Base.Alternances->NumeroAlternanceQ1(), q1);
}

TEST_F(BuiltInRows, AFailingAlternationServiceLeavesTheBuiltInNumbersAtZero) {
  auto service = RecenserAlternances(true);
  TGestionnaireArticlesInitiauxAlternance(&Base).GererArticlesPreExistants(false);
  EXPECT_EQ(service->Demandes.size(), 5u);
  EXPECT_EQ(Base.Alternances->NombreArticles(), 0u);
  EXPECT_EQ(Base.Alternances->NumeroArticleVide(), 0u);
  EXPECT_EQ(Base.Alternances->NumeroAlternanceH(), 0u);
  EXPECT_EQ(Base.Alternances->NumeroAlternanceQ1(), 0u);
}

// Reading the stored table runs its manager: the built-in row the file
// holds is found, the four others are made by the service.
TEST_F(BuiltInRows, ReadingStoredAlternationsMakesOnlyTheMissingBuiltInOnes) {
  TNetBaseCalendriers net(Base);
  net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  auto* table = net.Table<TNetXiQdr>(u"ALTERNANCE");
  ASSERT_NE(table, nullptr);
  table->FGestionnaireArticlesInitiaux = core::CreerRef<TGestionnaireArticlesInitiauxAlternance>(&Base);
  TypeAlternance h = AlternancesStandard(36)[1];
  h.Ident = 4;
  Base.Ligne(Base.Alternances, h);
  auto ecriture = essai::Formateur();
  table->SerialiserTout(ecriture.get(), core::TFSComplet::Format());
  const std::vector<uint8_t> octets = essai::Octets(*ecriture);
  Base.Alternances->Vider();

  auto service = RecenserAlternances();
  core::TMemoryStream flux(octets);
  auto lecture = essai::Formateur(&flux);
  table->DeserialiserTout(lecture.get(), core::TFSComplet::Format());
  ASSERT_EQ(service->Demandes.size(), 4u);
  for (const TypeAlternance& d : service->Demandes) EXPECT_NE(d.OrigineCreation, OA::OCA_Pre_H);
  EXPECT_EQ(Base.Alternances->NombreArticles(), 5u);
  const Cardinal nh = Base.Alternances->NumeroAlternanceH();
  ASSERT_NE(nh, 0u);
  EXPECT_EQ(Base.Alternances->Get(nh).Ident, 4u);
  EXPECT_NE(Base.Alternances->NumeroAlternanceQ2(), 0u);
}

TEST_F(BuiltInRows, TheWholeYearPeriodThroughItsService) {
  TGestionnaireArticlesInitiauxPeriodeCalendrier g(&Base);
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(Base.Periodes->NumeroAnneeComplete(), 0u) << "no service";

  auto service = core::CreerRef<TPeriodesEssai>(Base, false);
  Recenser<mc::IServicePeriodeCalendrier>(service);
  g.GererArticlesPreExistants(true);
  EXPECT_EQ(service->Appels, 0) << "search only";
  EXPECT_EQ(Base.Periodes->NumeroAnneeComplete(), 0u);
  g.GererArticlesPreExistants(false);
  const Cardinal annee = Base.Periodes->NumeroAnneeComplete();
  ASSERT_NE(annee, 0u);
  const TypePeriodeCalendrier p = Base.Periodes->Get(annee);
  EXPECT_EQ(p.Libelle.VersChaine(), u"  Année Complète");
  EXPECT_EQ(p.DomainePeriode, core::TypeDomaine::Plein());
  EXPECT_EQ(p.OrigineCreation, OP::OCPC_Pre_AnneeComplete);
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(service->Appels, 1) << "found the second time";
}

TEST_F(BuiltInRows, AFailingServiceLeavesNoWholeYearPeriod) {
  auto service = core::CreerRef<TPeriodesEssai>(Base, true);
  Recenser<mc::IServicePeriodeCalendrier>(service);
  Base.Periodes->_Affecter_NumeroAnneeComplete(9);
  TGestionnaireArticlesInitiauxPeriodeCalendrier(&Base).GererArticlesPreExistants(false);
  EXPECT_EQ(service->Appels, 1);
  EXPECT_EQ(Base.Periodes->NumeroAnneeComplete(), 0u);
}

TEST_F(BuiltInRows, TheEmptyLinkAndTheAnnualLinks) {
  RecenserAlternances();
  TGestionnaireArticlesInitiauxAlternance(&Base).GererArticlesPreExistants(false);
  auto periodes = core::CreerRef<TPeriodesEssai>(Base, false);
  Recenser<mc::IServicePeriodeCalendrier>(periodes);
  TGestionnaireArticlesInitiauxPeriodeCalendrier(&Base).GererArticlesPreExistants(false);
  auto liens = core::CreerRef<TLiensEssai>(Base);
  Recenser<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(liens);

  TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier g(&Base);
  g.GererArticleVide(true);
  g.GererArticlesPreExistants(true);
  EXPECT_EQ(Base.Liens->NombreArticles(), 0u);
  EXPECT_EQ(Base.Liens->NumeroArticleVide(), 0u);
  EXPECT_TRUE(liens->Annuelles.empty());

  g.GererArticleVide(false);
  g.GererArticlesPreExistants(false);
  const Cardinal vide = Base.Liens->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  const auto l = Base.Liens->Get(vide);
  EXPECT_EQ(l.OrigineCreation, OR::OCRAPCC_Vide);
  EXPECT_EQ(l.NumeroAlternance, Base.Alternances->NumeroArticleVide());
  EXPECT_EQ(l.NumeroPeriodeCalendrier, Base.Periodes->NumeroAnneeComplete());
  EXPECT_EQ(l.NumeroCalendrier, 0u);
  EXPECT_EQ(liens->Annuelles, std::vector<core::Cardinal>{0});
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_calendrier_test
