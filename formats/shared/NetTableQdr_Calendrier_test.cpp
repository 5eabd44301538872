#include "formats/shared/NetTableQdr_Calendrier.h"

#include <gtest/gtest.h>

#include <cstring>

#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetBaseQdr.h"
#include "platform/Texte.h"

namespace formats::shared {
namespace {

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

class TBaseCalendriers : public objectdb::TBaseXi {
 public:
  TBaseCalendriers() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    AHE = Ajouter(std::make_unique<TXiAHE>());
    Alternances = Ajouter(std::make_unique<TXiAlternance>());
    Calendriers = Ajouter(std::make_unique<TXiCalendrier>());
    Periodes = Ajouter(std::make_unique<TXiPeriodeCalendrier>());
    Liens = Ajouter(std::make_unique<TXiRelationAlternancePeriodeCalendrierCalendrier>(Alternances, Calendriers,
                                                                                        Periodes));
  }
  template <class T, class R>
  Cardinal Ligne(T* ATable, R ALigne) {
    if (ALigne.Ident > ATable->CompteurIdent()) ATable->SetCompteurIdent(ALigne.Ident);
    return ATable->CreerArticle_Untyped(&ALigne);
  }
  TXiAHE* AHE = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiPeriodeCalendrier* Periodes = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Liens = nullptr;
};

// A single-file stored base over it, at a product and version, with the
// five tables registered through their layout selection.
class TNetBaseCalendriers : public objectdb::TNetBaseMonoFichier {
 public:
  explicit TNetBaseCalendriers(TBaseCalendriers& ABaseXi)
      : objectdb::TNetBaseMonoFichier(
            +[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
            core::CreerRef<essai::TListeFormatsEssai>()) {
    SetVersionEcriture(TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABaseXi);
  }
  ~TNetBaseCalendriers() override { SetBaseXi(nullptr); }
  void Ouvrir(P AProduit, const TypeVersion& AVersion) {
    SetProduitLu(AProduit);
    SetVersion(AVersion, true);
  }
  template <class T>
  T* Table(const String& ANom) {
    return dynamic_cast<T*>(GetNetDonneeDuNom(ANom));
  }

 protected:
  void DeclarerNetDonnees() override {
    const P p = GetProduitLu();
    const TypeVersion v = GetVersion();
    const auto enregistrer = [&](TypeClasseNetXi c, std::type_index t, const char16_t* nom) {
      EnregistrerNetXi(*this, c, t, nom, GetSuffixe(), TypeVersion());
    };
    enregistrer(ClasseNetAHE(p, v), typeid(TXiAHE), u"AHE");
    enregistrer(ClasseNetAlternance(p, v), typeid(TXiAlternance), u"ALTERNANCE");
    enregistrer(ClasseNetCalendrier(p, v), typeid(TXiCalendrier), u"CALENDRIER");
    enregistrer(ClasseNetPeriodeCalendrier(p, v), typeid(TXiPeriodeCalendrier), u"PERIODECALENDRIER");
    enregistrer(ClasseNetRelationAlternancePeriodeCalendrierCalendrier(p, v),
                typeid(TXiRelationAlternancePeriodeCalendrierCalendrier),
                u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  }
};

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
  alt->DeserialiserArticle(na, ra, C);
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
  cal->SerialiserArticle(c, nc, C, 1);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&nc)[56], 2);
  TypeCalendrier rc;
  cal->DeserialiserArticle(nc, rc, C);
  EXPECT_EQ(rc.Libelle.VersChaine(), u"Semestres");
  EXPECT_EQ(rc.ModeleCalendrier, TypeModeleCalendrier::Hebdomadaire);
  EXPECT_EQ(rc.Rang, 4u);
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
  net->DeserialiserArticle(Depuis<TypeNetAlternanceZKTAvant1500>(o), x, C);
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
  EXPECT_EQ(n.IdentAlternance, 11u);
  EXPECT_EQ(n.IdentPeriode, 21u);
  EXPECT_EQ(n.IdentCalendrier, 0u);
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
  net->DeserialiserArticle(Depuis<TypeNetPeriodeCalendrierZKTAvant1500>(o), x, C);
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
  ahe->DeserialiserArticle(Depuis<TypeNetAHEZKTAvant1302>(a), y, C);
  EXPECT_EQ(y.Code.VersChaine(), u"ABC");
  EXPECT_EQ(y.LibelleLong.VersChaine(), u"Long");
  EXPECT_EQ(y.Genre, model::shared::TypeGenreAHE::Academie);
  EXPECT_TRUE(y.DepuisGEP);
}

}  // namespace
}  // namespace formats::shared
