#include "formats/shared/NetTableQdr_VieScolaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "formats/shared/EssaiDispositions_test.h"
#include "formats/shared/EssaiEtablissements_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_vie_scolaire_test {
namespace {

using essai::TEtablissementsEssai;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;
using OZ = ms::TypeOrigineCreationZone;
using G = model::params::TypeGenreRepasEleve;

TEST(SchoolLifeLayouts, RawSizesOfTheCurrentRecords) {
  static_assert(TailleBrute<TypeNetZone>() == 47 && TailleBrute<TypeNetProvenance>() == 112);
  static_assert(TailleBrute<TypeNetMotifDeSortie>() == 114 && TailleBrute<TypeNetStatutEleve>() == 114);
  static_assert(TailleBrute<TypeNetRegimeSortie>() == 524 && TailleBrute<TypeNetControleDemiPension>() == 70);
  static_assert(TypeNetRegimeEleve::kTailleDeclaree == 18);
  // The row keeps the oldest record's aligned layout.
  static_assert(sizeof(ms::TypeControleDemiPension) == 80 && offsetof(ms::TypeControleDemiPension, Date) == 8 &&
                offsetof(ms::TypeControleDemiPension, NombreInscrits) == 28);
  TEtablissementsEssai e;
  ms::TypeZone z;
  z.Ident = 2;
  z.Libelle = u"Hors secteur";
  e.Base.Creer(e.Base.Zones, z);
  ms::TypeRegimeEleve r;
  r.Ident = 3;
  e.Base.Creer(e.Base.Regimes, r);
  EXPECT_EQ(e.Ecrire(u"ZONE").size(), 8u + 4u + 47u);
  EXPECT_EQ(e.Ecrire(u"REGIMEELEVE").size(), 8u + 4u + 18u);  // empty strings: their length only
}

// The current regime, field by field: each text its length then its
// characters, the meals' set one byte (bit 0 lunch), boarding one byte.
TEST(SchoolLifeLayouts, TheCurrentRegimeIsStoredAsTheseBytes) {
  essai::TOctets o;
  o.Cardinal32(3).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(3);
  o.Chaine("DP").Chaine("Demi-pensionnaire").Octet(1).Octet(1).Chaine("2");
  TEtablissementsEssai e;
  ASSERT_EQ(e.Lire(u"REGIMEELEVE", o.V), u"");
  const auto* r = e.Base.Regimes->Lire(e.Base.Regimes->IdentEnNumero(3));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->LibelleCourt + u"|" + r->LibelleLong + u"|" + r->CodeSconet, u"DP|Demi-pensionnaire|2");
  EXPECT_TRUE(r->GenreRegime == ms::TypeRepasEleve{G::RepasMidi});
  EXPECT_TRUE(r->Internat);
  EXPECT_EQ(e.Ecrire(u"REGIMEELEVE"), o.V);
}

TEST(SchoolLifeLayouts, ProvenanceCopiedByteForByte) {
  // Characters past each label's length come back as they were stored.
  essai::TOctets o;
  o.Cardinal32(7).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(7);
  o.ChaineCourte("College voisin", 40).ChaineCourte("CV", 10).ChaineCourte("A", 1);
  o.V[8 + 4 + 4 + 2 + 2 * 30] = 'x';   // inside the long label, past its length
  o.V[8 + 4 + 86 + 2 + 2 * 9] = 'y';   // the short label's last unit
  ASSERT_EQ(o.V.size(), 8u + 4u + 112u);
  TEtablissementsEssai e;
  ASSERT_EQ(e.Lire(u"PROVENANCE", o.V), u"");
  const auto* p = e.Base.Provenances->Lire(e.Base.Provenances->IdentEnNumero(7));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CodeSconet.VersChaine(), u"A");
  EXPECT_EQ(e.Ecrire(u"PROVENANCE"), o.V);
}

TEST(SchoolLifeLayouts, CanteenCountsLandInTheirMealSlots) {
  essai::TOctets o;
  o.Cardinal32(5).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(5);
  o.Octet(0, 8).Octet(0, 8).Octet(0).Octet(2);  // date, time, locks: lunch no, dinner (any non-zero) yes
  for (Cardinal c = 1; c <= 12; ++c) o.Cardinal32(c * 10 + (c % 2 ? 1 : 2));
  TEtablissementsEssai e;
  ASSERT_EQ(e.Lire(u"CONTROLEDEMIPENSION", o.V), u"");
  const auto* c = e.Base.Controles->Lire(e.Base.Controles->IdentEnNumero(5));
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->Verrouille[0]);
  EXPECT_TRUE(c->Verrouille[1]);
  EXPECT_EQ(c->NombreInscrits[0], 11u);
  EXPECT_EQ(c->NombreInscrits[1], 22u);
  EXPECT_EQ(c->NombreRepasServisSup[0], 111u);
  EXPECT_EQ(c->NombreRepasServisSup[1], 122u);
  auto attendu = o.V;
  attendu[8 + 4 + 21] = 1;  // the lock is written as a Boolean
  EXPECT_EQ(e.Ecrire(u"CONTROLEDEMIPENSION"), attendu);
}

TEST(SchoolLifeLayouts, ZoneDeletionReadsNothingAndWritesTheClearedRecord) {
  TEtablissementsEssai e;
  auto* net = dynamic_cast<TNetZone*>(e.Table(u"ZONE"));
  ASSERT_NE(net, nullptr);
  TypeNetZone stocke;
  stocke.Ident = 8;
  stocke.OrigineCreation = OZ::OCZ_Pre_Etranger;
  stocke.Libelle = ms::TypeChaineCourte20(u"Étranger");
  ms::TypeZone z;
  z.Ident = 3;
  z.Libelle = u"Académie";
  const ms::TypeZone avant = z;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, z, TypeNetCommande::S));
  EXPECT_EQ(std::memcmp(&z, &avant, sizeof z), 0);
  core::TConteneurParametre* conteneur = net->CreerConteneurNetArticle();
  std::memset(conteneur->AdresseValeur(), 0xAB, sizeof(TypeNetZone));
  EXPECT_FALSE(net->SerialiserArticle_(&z, conteneur, TypeNetCommande::S, 1));
  const TypeNetZone vide{};
  EXPECT_EQ(std::memcmp(conteneur->AdresseValeur(), &vide, sizeof vide), 0);
  // Under a modification both steps copy the three fields.
  EXPECT_FALSE(net->SerialiserArticle_(&z, conteneur, TypeNetCommande::M, 1));
  EXPECT_EQ(conteneur->Valeur<TypeNetZone>().Ident, 3u);
  EXPECT_FALSE(net->DeserialiserArticle(stocke, z, TypeNetCommande::M));
  EXPECT_EQ(z.OrigineCreation, OZ::OCZ_Pre_Etranger);
  EXPECT_EQ(z.Libelle.VersChaine(), u"Étranger");
  net->DetruireConteneurNetArticle(conteneur);
}

TEST(SchoolLifeRegistration, LayoutsChosenByProductAndVersion) {
  const essai::TCasDisposition cas[] = {
      {P::Tzq_VELMARE, TypeVersion(11, 9), u"ZONE", u"TNetZoneVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(10, 5), u"ZONE", u"TNetZoneVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(12), u"ZONE", nullptr},
      {P::Tzq_ZKT, TypeVersion(9), u"ZONE", nullptr},
      {P::Tzq_VELMARE, TypeVersion(9, 9), u"REGIMEELEVE", u"TNetRegimeEleveVLQAvant10_0_0"},
      {P::Tzq_VELMARE, TypeVersion(10), u"REGIMEELEVE", u"TNetRegimeEleveVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 0, 3), u"REGIMEELEVE", u"TNetRegimeEleveVLQAvant12_0_0"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 50), u"REGIMEELEVE", u"TNetRegimeZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(15), u"REGIMEELEVE", u"TNetRegimeZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(16), u"REGIMEELEVE", nullptr},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"REGIMESORTIE", u"TNetRegimeSortieZKTAvant1500"},
      {P::Tzq_VELMARE, TypeVersion(9), u"REGIMESORTIE", nullptr},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"PROVENANCE", u"TNetProvenanceAvantMarvix"},
      {P::Tzq_VELMARE, TypeVersion(10, 9), u"PROVENANCE", u"TNetProvenanceAvantMarvix"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"MOTIFDESORTIE", u"TNetMotifSortieZKTAvant1500"},
      {P::Tzq_VELMARE, TypeVersion(10, 9), u"STATUTELEVE", u"TNetStatutEleveAvantMarvix"},
      {P::Tzq_VELMARE, TypeVersion(10, 9), u"CONTROLEDEMIPENSION", u"TNetControleDemiPensionVLQAvant11_0_0"},
      {P::Tzq_ZKT, TypeVersion(10), u"CONTROLEDEMIPENSION", nullptr},
  };
  essai::VerifierDispositions(cas);
  // A base of the shared school-database product: every current layout.
  TEtablissementsEssai marvix(P::Tzq_MARVIX, TypeVersion(1));
  for (const char16_t* nom : {u"CONTROLEDEMIPENSION", u"ZONE", u"MOTIFDESORTIE", u"PROVENANCE", u"REGIMEELEVE",
                              u"REGIMESORTIE", u"STATUTELEVE"}) {
    ASSERT_NE(marvix.Table(nom), nullptr) << platform::U8(nom);
    EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(marvix.Table(nom)), nullptr) << platform::U8(nom);
  }
  EXPECT_TRUE(ReglesFormatZone(true).front().Classe == String(u"TNetZoneBrisquetVLQAvant11_0_0"));
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : {u"CONTROLEDEMIPENSION", u"ZONE", u"MOTIFDESORTIE", u"PROVENANCE", u"REGIMEELEVE",
                              u"REGIMESORTIE", u"STATUTELEVE"})
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
}

// ---- built-in rows ----

TEST(SchoolLifeBuiltInRows, UserZoneOfTheBuiltInLabelTakesItsOriginInAStreamedBase) {
  TEtablissementsEssai e;
  auto service = core::CreerRef<essai::TServiceZoneEssai>(e.Base.Zones);
  e.Base.Recenser<mc::IServiceZone>(service);
  essai::AttacherAuxCles<TGestionnaireArticlesInitiauxZone>(e, u"ZONE");
  // Rows as a stream would have left them (reading here would run the file-mode step).
  for (const auto& [ident, libelle] : {std::pair<Cardinal, const char16_t*>{3, u"VlqZonePUAcademie"}, {4, u"Autre"}}) {
    ms::TypeZone z;
    z.Ident = ident;
    z.Libelle = libelle;
    e.Base.Creer(e.Base.Zones, z);
  }
  e.Table(u"ZONE")->GererArticlesInitiaux(true);
  auto* t = e.Base.Zones;
  EXPECT_EQ(t->Lire(t->IdentEnNumero(3))->OrigineCreation, OZ::OCZ_Pre_PUAcademie);
  EXPECT_EQ(t->Lire(t->IdentEnNumero(4))->OrigineCreation, OZ::OCZ_Utilisateur);
  EXPECT_TRUE(service->Demandes.empty());
  EXPECT_EQ(t->NombreArticles(), 2);
  // From a file the five others are made, in the built-in order.
  e.Table(u"ZONE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Demandes, (std::vector<String>{u"VlqZonePRAcademie", u"VlqZonePREtranger", u"VlqZonePUSecteur",
                                                    u"VlqZonePUHorsSecteur", u"VlqZonePUHorsAcademi"}));  // cut to 20
  EXPECT_NE(t->NumeroArticleDOrigineCreationSaufUtilisateur(OZ::OCZ_Pre_PUHorsAcademie), 0u);
  EXPECT_EQ(t->NombreArticles(), 7);
}

TEST(SchoolLifeBuiltInRows, UntranslatedZonesTakeNoRow) {
  TEtablissementsEssai e;
  ms::TypeZone z;
  z.Ident = 1;
  const Cardinal vide = e.Base.Creer(e.Base.Zones, z);  // a user zone of empty label
  e.Table(u"ZONE")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.Zones->Lire(vide)->OrigineCreation, OZ::OCZ_Utilisateur);
}

TEST(SchoolLifeBuiltInRows, ExitRegimeKeepsZeroAsItsEmptyRowAfterASearchWithoutIt) {
  TEtablissementsEssai e;
  auto service = core::CreerRef<essai::TServiceRegimeSortieEssai>(e.Base.RegimesSortie);
  e.Base.Recenser<mc::IServiceRegimeSortie>(service);
  ms::TypeRegimeSortie r;
  r.Ident = 2;
  r.Code = u"LIB";
  const Cardinal libre = e.Base.Creer(e.Base.RegimesSortie, r);
  e.Base.RegimesSortie->SetNumeroArticleVide(libre);  // left from an earlier load
  e.Table(u"REGIMESORTIE")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.RegimesSortie->NumeroArticleVide(), 0u);
  EXPECT_TRUE(service->Demandes.empty());
  EXPECT_TRUE(e.Base.RegimesSortie->EstSupprimable(libre));
  e.Table(u"REGIMESORTIE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Demandes, std::vector<String>{u"|"});
  const Cardinal vide = e.Base.RegimesSortie->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_FALSE(e.Base.RegimesSortie->EstSupprimable(vide));
}

TEST(SchoolLifeBuiltInRows, ExampleRegimesOnlyInAnEmptyTable) {
  TEtablissementsEssai e;
  auto service = core::CreerRef<essai::TServiceRegimeEleveEssai>(e.Base.Regimes);
  e.Base.Recenser<mc::IServiceRegimeEleve>(service);
  essai::AttacherAuxCles<TGestionnaireArticlesInitiauxRegimeEleve>(e, u"REGIMEELEVE");
  e.Table(u"REGIMEELEVE")->GererArticlesInitiaux(true);
  EXPECT_TRUE(service->Demandes.empty());
  e.Table(u"REGIMEELEVE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Demandes, (std::vector<String>{u"VlqRegimeEleveDemiPensionnaire", u"VlqRegimeEleveExterne",
                                                    u"VlqRegimeEleveInterne"}));
  auto* t = e.Base.Regimes;
  const auto* interne = t->Lire(t->NumeroArticleDeLibelleLong(u"VlqRegimeEleveInterne"));
  ASSERT_NE(interne, nullptr);
  EXPECT_EQ(interne->GenreRegime, (ms::TypeRepasEleve{G::RepasMidi, G::RepasSoir}));
  EXPECT_TRUE(interne->Internat);
  EXPECT_EQ(t->Lire(t->NumeroArticleDeLibelleLong(u"VlqRegimeEleveDemiPensionnaire"))->GenreRegime,
            ms::TypeRepasEleve{G::RepasMidi});
  // The table now holds rows: nothing more is made.
  e.Table(u"REGIMEELEVE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Demandes.size(), 3u);
}

// ---- round trip ----

TEST(SchoolLifeRoundTrip, EveryTableReadsBackTheRowsItWrote) {
  TEtablissementsEssai source;
  auto& b = source.Base;
  ms::TypeControleDemiPension c;
  c.Ident = 1;
  c.Date = 46010;
  c.Heure = 0.5;
  c.Verrouille[1] = true;
  c.NombreInscrits[0] = 300;
  c.NombreRepasServisSup[1] = 4;
  b.Creer(b.Controles, c);
  ms::TypeZone z;
  z.Ident = 2;
  z.OrigineCreation = OZ::OCZ_Pre_PUSecteur;
  z.Libelle = u"PU Secteur";
  b.Creer(b.Zones, z);
  ms::TypeMotifDeSortie m;
  m.Ident = 3;
  m.LibelleLong = u"Déménagement";
  m.LibelleCourt = u"DEM";
  m.CodeSconet = u"12";
  b.Creer(b.Motifs, m);
  ms::TypeProvenance p;
  p.Ident = 4;
  p.LibelleLong = u"Collège du secteur";
  p.CodeSconet = u"S";
  b.Creer(b.Provenances, p);
  ms::TypeRegimeEleve r;
  r.Ident = 5;
  r.LibelleCourt = u"DP";
  r.LibelleLong = u"Demi-pensionnaire quatre jours";
  r.GenreRegime = {G::RepasMidi};
  r.CodeSconet = u"29";
  b.Creer(b.Regimes, r);
  ms::TypeRegimeSortie rs;
  rs.Ident = 6;
  rs.Code = u"A";
  rs.Description = u"Sortie libre entre les cours";
  b.Creer(b.RegimesSortie, rs);
  ms::TypeStatutEleve s;
  s.Ident = 7;
  s.LibelleLong = u"Scolaire";
  s.CodeSconet = u"ST";
  b.Creer(b.StatutsEleve, s);

  TEtablissementsEssai lue;
  for (const char16_t* nom : {u"CONTROLEDEMIPENSION", u"ZONE", u"MOTIFDESORTIE", u"PROVENANCE", u"REGIMEELEVE",
                              u"REGIMESORTIE", u"STATUTELEVE"}) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = source.Ecrire(nom);
    EXPECT_EQ(lue.Lire(nom, octets), u"");
    EXPECT_EQ(lue.Ecrire(nom), octets);
  }
  auto& l = lue.Base;
  const auto memes = [](const auto* a, const auto* b) { return a && b && std::memcmp(a, b, sizeof *a) == 0; };
  // The canteen row has padding between its fields: compared field by field.
  const auto memeControle = [](const ms::TypeControleDemiPension* a, const ms::TypeControleDemiPension* b) {
    const auto tableaux = [](const auto& x, const auto& y) { return std::equal(std::begin(x), std::end(x), std::begin(y)); };
    return a && b && a->Ident == b->Ident && a->Date == b->Date && a->Heure == b->Heure &&
           tableaux(a->Verrouille, b->Verrouille) && tableaux(a->NombreInscrits, b->NombreInscrits) &&
           tableaux(a->NombreAbsentsPrevus, b->NombreAbsentsPrevus) &&
           tableaux(a->NombreRepasAPreparer, b->NombreRepasAPreparer) &&
           tableaux(a->NombreRepasAPreparerSup, b->NombreRepasAPreparerSup) &&
           tableaux(a->NombreRepasServis, b->NombreRepasServis) &&
           tableaux(a->NombreRepasServisSup, b->NombreRepasServisSup);
  };
  EXPECT_TRUE(memeControle(l.Controles->Lire(l.Controles->IdentEnNumero(1)),
                           b.Controles->Lire(b.Controles->IdentEnNumero(1))));
  EXPECT_EQ(l.Controles->NumeroArticleDeDate(46010), l.Controles->IdentEnNumero(1)) << "the check read is found by its date";
  EXPECT_TRUE(memes(l.Motifs->Lire(l.Motifs->IdentEnNumero(3)), b.Motifs->Lire(b.Motifs->IdentEnNumero(3))));
  EXPECT_TRUE(memes(l.RegimesSortie->Lire(l.RegimesSortie->IdentEnNumero(6)),
                    b.RegimesSortie->Lire(b.RegimesSortie->IdentEnNumero(6))));
  const auto* lz = l.Zones->Lire(l.Zones->IdentEnNumero(2));
  ASSERT_NE(lz, nullptr);
  EXPECT_EQ(lz->OrigineCreation, OZ::OCZ_Pre_PUSecteur);
  EXPECT_EQ(lz->Libelle.VersChaine(), u"PU Secteur");
  const auto* lr = l.Regimes->Lire(l.Regimes->IdentEnNumero(5));
  ASSERT_NE(lr, nullptr);
  EXPECT_EQ(lr->LibelleLong, r.LibelleLong);
  EXPECT_EQ(lr->LibelleCourt, u"DP");
  EXPECT_EQ(lr->GenreRegime, r.GenreRegime);
  EXPECT_EQ(lr->CodeSconet, u"29");
  EXPECT_EQ(l.StatutsEleve->Lire(l.StatutsEleve->IdentEnNumero(7))->CodeSconet.VersChaine(), u"ST");
  EXPECT_EQ(l.Provenances->Lire(l.Provenances->IdentEnNumero(4))->LibelleLong.VersChaine(), u"Collège du secteur");
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_vie_scolaire_test
