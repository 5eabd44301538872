#include "formats/shared/NetTableQdr_Etablissement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "formats/shared/EssaiDispositions_test.h"
#include "formats/shared/EssaiEtablissements_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_etablissement_test {
namespace {

using essai::TEtablissementsEssai;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;
using OGE = ms::TypeOrigineCreationGenreEtablissement;

// A manager whose built-in labels come from a small dictionary (the tests
// have none: every key would read as the empty text).
template <class G>
class TAvecTextes : public G {
 public:
  TAvecTextes(objectdb::TBaseXi* ABase, std::map<String, String> ATextes) : G(ABase), FTextes(std::move(ATextes)) {}
  String Texte(const String& ACle) const override {
    const auto it = FTextes.find(ACle);
    return it == FTextes.end() ? String() : it->second;
  }

 private:
  std::map<String, String> FTextes;
};

const std::map<String, String> kTextesGenres = {{u"WinGenreEtablissementCollege", u"Collège"},
                                               {u"WinGenreEtablissementLycee", u"Lycée"}};

void AttacherGenres(TEtablissementsEssai& e) {
  e.Table(u"GENREETABLISSEMENT")->FGestionnaireArticlesInitiaux =
      core::CreerRef<TAvecTextes<TGestionnaireArticlesInitiauxGenreEtablissement>>(&e.Base, kTextesGenres);
}

Cardinal Genre(TEtablissementsEssai& e, Cardinal AIdent, const String& ALibelle, OGE AOrigine = OGE::OCGE_Utilisateur) {
  ms::TypeGenreEtablissement g;
  g.Ident = AIdent;
  g.Libelle = ALibelle;
  g.OrigineCreation = AOrigine;
  return e.Base.Creer(e.Base.Genres, g);
}

TEST(EstablishmentLayouts, RawSizesAndWrittenRecords) {
  static_assert(TailleBrute<TypeNetContrat>() == 118 && TailleBrute<TypeNetDiscipline>() == 58);
  static_assert(TailleBrute<TypeNetGenreEtablissement>() == 57);
  TEtablissementsEssai e;
  auto& b = e.Base;
  ms::TypeContrat c;
  c.Ident = 3;
  c.Code = u"S";
  b.Creer(b.Contrats, c);
  ms::TypeDiscipline d;
  d.Ident = 4;
  d.Nom = u"L1300";
  d.Libelle = u"Mathématiques";
  b.Creer(b.Disciplines, d);
  Genre(e, 5, u"Collège");
  // Header, marker, then the record at its stored size.
  const std::pair<const char16_t*, size_t> tailles[] = {{u"CONTRAT", 118}, {u"DISCIPLINE", 58}, {u"GENREETABLISSEMENT", 57}};
  for (const auto& [nom, taille] : tailles)
    EXPECT_EQ(e.Ecrire(nom).size(), 8u + 4u + taille) << platform::U8(nom);
  // The discipline's label at its offset: after the marker and 26 bytes.
  const auto octets = e.Ecrire(u"DISCIPLINE");
  EXPECT_EQ(octets[8 + 4 + 26], 13);  // length of "Mathématiques"
  EXPECT_EQ(octets[8 + 4 + 28], 'M');
}

TEST(EstablishmentRegistration, LayoutsAndCreationVersionsByProduct) {
  const essai::TCasDisposition cas[] = {
      {P::Tzq_VELMARE, TypeVersion(12), u"DISCIPLINE", nullptr},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 0, 7), u"DISCIPLINE", u"TNetDisciplineVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(10, 9), u"DISCIPLINE", u"TNetDisciplineVLQAvant11_0_0"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99), u"DISCIPLINE", nullptr},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 9), u"DISCIPLINE", u"TNetDisciplineZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 9), u"CONTRAT", u"TNetContratZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99), u"CONTRAT", nullptr},
      {P::Tzq_VELMARE, TypeVersion(9), u"CONTRAT", nullptr},
      {P::Tzq_ZKT, TypeVersion(14), u"GENREETABLISSEMENT", u"TNetGenreEtablissementZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(15, 9), u"GENREETABLISSEMENT", u"TNetGenreEtablissementZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(16), u"GENREETABLISSEMENT", nullptr},
      {P::Tzq_MARVIX, TypeVersion(3), u"GENREETABLISSEMENT", nullptr},
  };
  essai::VerifierDispositions(cas);
  TEtablissementsEssai vlq;
  EXPECT_NE(dynamic_cast<TNetDiscipline*>(vlq.Table(u"DISCIPLINE")), nullptr);
  EXPECT_TRUE(vlq.Table(u"DISCIPLINE")->VersionCreation().EgalA(TypeVersion(9), 4));
  EXPECT_EQ(String(PositionRegistreQdr(u"DISCIPLINE")->Suffixe), u".DSP");
  TEtablissementsEssai zkt(P::Tzq_ZKT, TypeVersion(16));
  EXPECT_TRUE(zkt.Table(u"DISCIPLINE")->VersionCreation().EgalA(TypeVersion(0), 4));
}

TEST(EstablishmentRegistration, EstablishmentsOnlyForTheTwoProductsAndAlwaysFieldByField) {
  for (P p : {P::Tzq_MARVIX, P::Tzq_Zq, P::Tzq_TEST, P::Tzq_NONASSIGNE}) {
    TEtablissementsEssai e(p, TypeVersion(17));
    EXPECT_EQ(e.Table(u"ETABLISSEMENT"), nullptr);
    EXPECT_EQ(e.Table(u"ETABLISSEMENTBASE"), nullptr);
    EXPECT_NE(e.Table(u"GENREETABLISSEMENT"), nullptr);
  }
  const std::pair<P, Cardinal> produits[] = {{P::Tzq_ZKT, 16}, {P::Tzq_VELMARE, 12}};
  for (const auto& [p, creation] : produits) {
    // Even in an older base the two tables are raised to their creation version.
    TEtablissementsEssai e(p, TypeVersion(10));
    for (const char16_t* nom : {u"ETABLISSEMENT", u"ETABLISSEMENTBASE"}) {
      TNetXiQdr* t = e.Table(nom);
      ASSERT_NE(t, nullptr) << platform::U8(nom);
      EXPECT_TRUE(t->VersionCreation().EgalA(TypeVersion(creation), 4));
      EXPECT_TRUE(t->InfosArticle().ChampsContigus);
      EXPECT_TRUE(t->InfosArticle().GestionCanaryArticle);
    }
  }
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom :
       {u"CONTRAT", u"DISCIPLINE", u"GENREETABLISSEMENT", u"ETABLISSEMENT", u"ETABLISSEMENTBASE"})
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
}

TEST(EstablishmentRegistration, OlderLayoutsAreReadNotRefused) {
  for (const auto& [produit, version] : {std::pair{P::Tzq_VELMARE, TypeVersion(11, 0, 0, 7)},
                                         std::pair{P::Tzq_ZKT, TypeVersion(14)}})
    for (const char16_t* nom : {u"CONTRAT", u"DISCIPLINE", u"GENREETABLISSEMENT"}) {
      TEtablissementsEssai e(produit, version);
      EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(e.Table(nom)), nullptr) << platform::U8(nom);
      EXPECT_EQ(e.Lire(nom, essai::TOctets().Cardinal32(0).Cardinal32(0).V), u"") << platform::U8(nom);
    }
}

// ---- establishments: enumerations in a Cardinal, references ----

std::vector<uint8_t> Etablissement(Cardinal AStatut, Cardinal AIdentZone) {
  essai::TOctets o;
  o.Cardinal32(9).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(9);
  o.Chaine("Lycée").Chaine("LYC").Chaine("LGT");
  o.Cardinal32(0).Cardinal32(0).Octet(0b101);  // contacts, kind, uses
  o.Chaine("0310001A").Chaine("Toulouse").Cardinal32(AIdentZone).Cardinal32(AStatut);
  return o.V;
}

TEST(EstablishmentLayouts, StatusReadFromTheLowByteOfItsCardinal) {
  const std::pair<Cardinal, ms::TypeStatutEtablissement> cas[] = {{0x00000001u, ms::TypeStatutEtablissement::SE_Prive},
                                                                  {0xABCDEF01u, ms::TypeStatutEtablissement::SE_Prive},
                                                                  {0x01000000u, ms::TypeStatutEtablissement::SE_Public}};
  for (const auto& [stocke, attendu] : cas) {
    TEtablissementsEssai e;
    ASSERT_EQ(e.Lire(u"ETABLISSEMENT", Etablissement(stocke, 0)), u"");
    const auto* x = e.Base.Etablissements->Lire(e.Base.Etablissements->IdentEnNumero(9));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->Statut, attendu);
    EXPECT_EQ(x->NumeroRNE, u"0310001A");
    EXPECT_EQ(x->Utilisation, (ms::TypeUtilisationsEtablissement{ms::TypeUtilisationEtablissement::UE_Eleve,
                                                                  ms::TypeUtilisationEtablissement::UE_VSprof}));
    // Written back as a whole Cardinal: the upper bytes are gone.
    const auto octets = e.Ecrire(u"ETABLISSEMENT");
    const size_t fin = octets.size();
    EXPECT_EQ(octets[fin - 4], static_cast<uint8_t>(attendu));
    EXPECT_EQ(octets[fin - 1], 0);
  }
}

TEST(EstablishmentLayouts, MissingReferencesReadAsZeroAndKeepTheRow) {
  TEtablissementsEssai e;
  const String erreur = e.Lire(u"ETABLISSEMENT", Etablissement(0, 77));
  EXPECT_TRUE(TEtablissementsEssai::Contient(erreur, u"TXiZone")) << platform::U8(erreur);
  EXPECT_TRUE(TEtablissementsEssai::Contient(erreur, u"IDENT = 77")) << platform::U8(erreur);
  const Cardinal n = e.Base.Etablissements->IdentEnNumero(9);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(e.Base.Etablissements->Lire(n)->NumeroZone, 0u);
  // The establishment of the base requires its establishment; the rank
  // and the origin come from the low bytes of their Cardinals.
  essai::TOctets o;
  o.Cardinal32(4).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(4);
  o.Cardinal32(0x7700FF01).Octet(1).Octet(0, 8);  // rank, sensitive, date
  o.Chaine("0310001A").Cardinal32(2024).Cardinal32(0x00000102).Chaine("").Chaine("H1").Cardinal32(0);
  const String requis = e.Lire(u"ETABLISSEMENTBASE", o.V);
  EXPECT_TRUE(TEtablissementsEssai::Contient(requis, u"TXiEtablissement - IDENT = 0")) << platform::U8(requis);
  const auto* eb = e.Base.EtablissementsBase->Lire(e.Base.EtablissementsBase->IdentEnNumero(4));
  ASSERT_NE(eb, nullptr);
  EXPECT_EQ(eb->Rang, ms::TypeRangEtablissement::Et_Secondaire);
  EXPECT_EQ(eb->OrigineConstruction, ms::TypeOrigineConstruction::OC_STSWEB);
  EXPECT_TRUE(eb->Sensible);
  EXPECT_EQ(eb->AnneeScolaireSconet, 2024);
  EXPECT_EQ(eb->NumeroHebergement, u"H1");
  EXPECT_EQ(eb->NumeroEtablissement, 0u);
}

// ---- built-in rows ----

TEST(EstablishmentBuiltInRows, KindFoundByItsLabelTakesItsOriginWhenOnlySearching) {
  TEtablissementsEssai e;
  auto service = core::CreerRef<essai::TServiceGenreEtablissementEssai>(e.Base.Genres);
  e.Base.Recenser<mc::IServiceGenreEtablissement>(service);
  AttacherGenres(e);
  const Cardinal college = Genre(e, 1, u"Collège");
  e.Table(u"GENREETABLISSEMENT")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.Genres->Lire(college)->OrigineCreation, OGE::OCGE_Pre_College);
  EXPECT_TRUE(service->Demandes.empty());
  EXPECT_EQ(e.Base.Genres->NombreArticles(), 1);
  EXPECT_EQ(e.Base.Genres->NumeroArticleVide(), 0u);
}

TEST(EstablishmentBuiltInRows, KindsMadeFromAFileAndFoundByOriginAfterwards) {
  TEtablissementsEssai e;
  auto service = core::CreerRef<essai::TServiceGenreEtablissementEssai>(e.Base.Genres);
  e.Base.Recenser<mc::IServiceGenreEtablissement>(service);
  AttacherGenres(e);
  // A lycée renamed by the user is still the built-in one.
  Genre(e, 1, u"Lycée général", OGE::OCGE_Pre_Lycee);
  e.Table(u"GENREETABLISSEMENT")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Demandes, (std::vector<String>{u"", u"Collège"}));
  auto* t = e.Base.Genres;
  const Cardinal vide = t->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(t->Lire(vide)->OrigineCreation, OGE::OCGE_Vide);
  EXPECT_NE(t->NumeroArticleDOrigineCreationSaufUtilisateur(OGE::OCGE_Pre_College), 0u);
  e.Table(u"GENREETABLISSEMENT")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Demandes.size(), 2u);
  EXPECT_EQ(t->NombreArticles(), 3);
}

TEST(EstablishmentBuiltInRows, UntranslatedKindsLeaveTheEmptyKindAlone) {
  TEtablissementsEssai e;
  const Cardinal vide = Genre(e, 1, u"", OGE::OCGE_Vide);
  // The real manager: no dictionary in the tests, so both keys read empty.
  e.Table(u"GENREETABLISSEMENT")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.Genres->Lire(vide)->OrigineCreation, OGE::OCGE_Vide);
  EXPECT_EQ(e.Base.Genres->NumeroArticleVide(), vide);
}

TEST(EstablishmentBuiltInRows, EmptyContractFoundOrMadeOutsideASearch) {
  TEtablissementsEssai e;
  auto service = core::CreerRef<essai::TServiceContratEssai>(e.Base.Contrats);
  e.Base.Recenser<mc::IServiceContrat>(service);
  e.Table(u"CONTRAT")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.Contrats->NumeroArticleVide(), 0u);
  EXPECT_TRUE(service->Demandes.empty());
  e.Table(u"CONTRAT")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Demandes, std::vector<String>{u""});
  const Cardinal vide = e.Base.Contrats->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_FALSE(e.Base.Contrats->EstSupprimable(vide));
  e.Table(u"CONTRAT")->GererArticlesInitiaux(true);
  EXPECT_EQ(e.Base.Contrats->NumeroArticleVide(), vide);
  EXPECT_EQ(service->Demandes.size(), 1u);
}

TEST(EstablishmentBuiltInRows, ExampleEstablishmentOfTheBaseOnlyInAnEmptyTableOpenedFromAFile) {
  for (bool chercher : {true, false}) {
    TEtablissementsEssai e;
    auto service = core::CreerRef<essai::TServiceEtablissementBaseEssai>(e.Base.EtablissementsBase);
    e.Base.Recenser<mc::IServiceEtablissementBase>(service);
    e.Table(u"ETABLISSEMENTBASE")->GererArticlesInitiaux(chercher);
    auto* t = e.Base.EtablissementsBase;
    if (chercher) {
      EXPECT_EQ(t->NombreArticles(), 0);
      continue;
    }
    ASSERT_EQ(t->NombreArticles(), 1);
    EXPECT_EQ(service->Demandes, std::vector<String>{u"QUORVEL|"});
    EXPECT_NE(t->NumeroArticleDeRangEtablissement(ms::TypeRangEtablissement::Et_Principal), 0u);
    // A table that held rows after reading gets none.
    e.Table(u"ETABLISSEMENTBASE")->GererArticlesInitiaux(false);
    EXPECT_EQ(t->NombreArticles(), 1);
  }
}

// ---- round trip ----

TEST(EstablishmentRoundTrip, EveryTableReadsBackTheRowsItWrote) {
  const auto references = [](essai::TBaseXiEtablissements& b) {
    ms::TypeCoordonnees c;
    c.Ident = 40;
    c.Adresse1 = u"1 place du Capitole";
    b.Creer(b.Coordonnees, c);
    ms::TypeDisciplineGEP g;
    g.Ident = 41;
    g.Nom = u"L1300";
    b.Creer(b.DisciplinesGEP, g);
    ms::TypeZone z;
    z.Ident = 42;
    z.Libelle = u"Secteur";
    b.Creer(b.Zones, z);
  };
  TEtablissementsEssai source;
  auto& b = source.Base;
  references(b);
  ms::TypeContrat c;
  c.Ident = 1;
  c.Code = u"P";
  c.CodeGestion = u"30";
  c.LabelCourt = u"Privé";
  c.LabelLong = u"Privé sous contrat d'association";
  b.Creer(b.Contrats, c);
  ms::TypeDiscipline d;
  d.Ident = 2;
  d.Nom = u"L0422";
  d.NumeroDisciplineGEP = b.DisciplinesGEP->IdentEnNumero(41);
  d.Libelle = u"Lettres modernes";
  b.Creer(b.Disciplines, d);
  const Cardinal genre = Genre(source, 3, u"Lycée agricole", OGE::OCGE_Pre_Lycee);
  ms::TypeEtablissement x;
  x.Ident = 4;
  x.Nom = u"Lycée Pierre-Paul Riquet";
  x.Abreviation = u"PPR";
  x.Sigle = u"LGT";
  x.Utilisation = {ms::TypeUtilisationEtablissement::UE_Accueil};
  x.NumeroCoordonnees = b.Coordonnees->IdentEnNumero(40);
  x.NumeroGenreEtablissement = genre;
  x.NumeroRNE = u"0311234Z";
  x.Academie = u"Toulouse";
  x.NumeroZone = b.Zones->IdentEnNumero(42);
  x.Statut = ms::TypeStatutEtablissement::SE_Prive;
  const Cardinal etab = b.Creer(b.Etablissements, x);
  ms::TypeEtablissementBase eb;
  eb.Ident = 5;
  eb.Rang = ms::TypeRangEtablissement::Et_Transitoire;
  eb.NumeroEtablissement = etab;
  eb.Sensible = true;
  eb.DateFichiersSconet = 45500.5;
  eb.NumeroRNESconet = u"0311234Z";
  eb.AnneeScolaireSconet = 2025;
  eb.OrigineConstruction = ms::TypeOrigineConstruction::OC_GEP;
  eb.CheminExportationVelmare = u"C:\\Export\\Vélmare";
  eb.NumeroHebergement = u"H-12";
  b.Creer(b.EtablissementsBase, eb);

  TEtablissementsEssai lue;
  references(lue.Base);
  for (const char16_t* nom :
       {u"CONTRAT", u"DISCIPLINE", u"GENREETABLISSEMENT", u"ETABLISSEMENT", u"ETABLISSEMENTBASE"}) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = source.Ecrire(nom);
    EXPECT_EQ(lue.Lire(nom, octets), u"");
    EXPECT_EQ(lue.Ecrire(nom), octets);
  }
  auto& l = lue.Base;
  const auto* lc = l.Contrats->Lire(l.Contrats->IdentEnNumero(1));
  ASSERT_NE(lc, nullptr);
  EXPECT_EQ(std::memcmp(lc, b.Contrats->Lire(b.Contrats->IdentEnNumero(1)), sizeof *lc), 0);
  EXPECT_EQ(l.DisciplinesGEP->NumeroEnIdent(l.Disciplines->Lire(l.Disciplines->IdentEnNumero(2))->NumeroDisciplineGEP),
            41u);
  const auto* lx = l.Etablissements->Lire(l.Etablissements->IdentEnNumero(4));
  ASSERT_NE(lx, nullptr);
  EXPECT_EQ(lx->Nom, x.Nom);
  EXPECT_EQ(lx->Utilisation, x.Utilisation);
  EXPECT_EQ(lx->Statut, x.Statut);
  EXPECT_EQ(l.Coordonnees->NumeroEnIdent(lx->NumeroCoordonnees), 40u);
  EXPECT_EQ(l.Genres->NumeroEnIdent(lx->NumeroGenreEtablissement), 3u);
  EXPECT_EQ(l.Zones->NumeroEnIdent(lx->NumeroZone), 42u);
  const auto* leb = l.EtablissementsBase->Lire(l.EtablissementsBase->IdentEnNumero(5));
  ASSERT_NE(leb, nullptr);
  EXPECT_EQ(leb->Rang, eb.Rang);
  EXPECT_EQ(leb->OrigineConstruction, eb.OrigineConstruction);
  EXPECT_EQ(leb->DateFichiersSconet, eb.DateFichiersSconet);
  EXPECT_EQ(leb->CheminExportationVelmare, eb.CheminExportationVelmare);
  EXPECT_EQ(l.Etablissements->NumeroEnIdent(leb->NumeroEtablissement), 4u);
  EXPECT_EQ(l.Genres->Lire(l.Genres->IdentEnNumero(3))->OrigineCreation, OGE::OCGE_Pre_Lycee);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_etablissement_test
