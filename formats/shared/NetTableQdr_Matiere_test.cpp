#include "formats/shared/NetTableQdr_Matiere.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "formats/shared/EssaiMatieres_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_matiere_test {
namespace {

using core::TypeVersion;
using essai::TMatieresEssai;
using essai::TOctets;
using essai::TPersonnesEssai;
using O = TypeOrigineCreationMetaMatiere;
using P = TypeProduitQuorvel;
namespace ms = model::shared;
namespace mc = model::contracts;

constexpr Cardinal kArticleEcrit = 0x69547241;

TEST(SubjectTablesRegistration, CurrentLayoutsByProductAndVersion) {
  EXPECT_EQ(TailleBrute<TypeNetSurMatiere>(), 30);
  EXPECT_EQ(TailleBrute<TypeNetMetaMatiere>(), 177);
  EXPECT_EQ(TailleBrute<TypeNetMatiere>(), 0);  // strings: field by field only
  struct Cas {
    const char16_t* table;
    P produit;
    TypeVersion version;
    bool brisquet;
    const char16_t* ancien;  // nullptr: the current layout
  };
  const Cas cas[] = {
      {u"SURMATIERE", P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9), false, u"TNetSurMatiereVLQAvant11_0_0"},
      {u"SURMATIERE", P::Tzq_VELMARE, TypeVersion(11), false, nullptr},
      {u"SURMATIERE", P::Tzq_ZKT, TypeVersion(5), false, nullptr},
      {u"METAMATIERE", P::Tzq_VELMARE, TypeVersion(10, 5), true, u"TNetMetaMatiereBrisquetVLQAvant11_0_0"},
      {u"METAMATIERE", P::Tzq_VELMARE, TypeVersion(10, 5), false, u"TNetMetaMatiereVLQAvant11_0_0"},
      {u"METAMATIERE", P::Tzq_VELMARE, TypeVersion(11, 5), true, u"TNetMetaMatiereVLQAvant12_0_0"},
      {u"METAMATIERE", P::Tzq_VELMARE, TypeVersion(12), false, nullptr},
      {u"METAMATIERE", P::Tzq_ZKT, TypeVersion(16, 9, 9), false, u"TNetMetaMatiereZKTAvant17_0_0"},
      {u"METAMATIERE", P::Tzq_ZKT, TypeVersion(17, 0, 0, 0), false, nullptr},
      {u"METAMATIERE", P::Tzq_MARVIX, TypeVersion(1), false, nullptr},
      {u"MATIERE", P::Tzq_ZKT, TypeVersion(13, 9), false, u"TNetMatiereZKTAvant1400"},
      {u"MATIERE", P::Tzq_ZKT, TypeVersion(14, 0, 98, 1), false, u"TNetMatiereZKTAvant1500"},
      {u"MATIERE", P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), false, u"TNetMatiereZKTAvant1600"},
      {u"MATIERE", P::Tzq_ZKT, TypeVersion(15, 0, 99, 2), false, u"TNetMatiereZKTAvant1600"},
      {u"MATIERE", P::Tzq_ZKT, TypeVersion(15, 0, 99, 3), false, u"TNetMatiereZKTAvant1700"},
      {u"MATIERE", P::Tzq_ZKT, TypeVersion(16, 5), false, u"TNetMatiereZKTAvant1700"},
      {u"MATIERE", P::Tzq_ZKT, TypeVersion(17), false, nullptr},
      {u"MATIERE", P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5), true, u"TNetMatiereBrisquetVLQAvant10_0_0"},
      {u"MATIERE", P::Tzq_VELMARE, TypeVersion(10, 5), true, u"TNetMatiereBrisquetVLQAvant10_0_0"},
      {u"MATIERE", P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5), false, u"TNetMatiereVLQAvant10_0_1"},
      {u"MATIERE", P::Tzq_VELMARE, TypeVersion(10, 0, 1), false, u"TNetMatiereVLQAvant11_0_0"},
      {u"MATIERE", P::Tzq_VELMARE, TypeVersion(11, 2), true, u"TNetMatiereVLQAvant1200"},
      {u"MATIERE", P::Tzq_VELMARE, TypeVersion(12), true, nullptr},
      {u"MATIERE", P::Tzq_MARVIX, TypeVersion(3), false, nullptr},
  };
  for (const Cas& c : cas) {
    TMatieresEssai e(c.produit, c.version, c.brisquet);
    TNetXiQdr* t = e.Table(c.table);
    ASSERT_NE(t, nullptr) << platform::U8(c.table);
    EXPECT_TRUE(t->VersionCreation().EgalA(TypeVersion(), 4));
    // Every older layout of these tables is read by the class of its name.
    EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(t), nullptr) << platform::U8(c.table);
    if (c.ancien)
      EXPECT_EQ(t->ClasseType()->Nom, c.ancien);
    else
      EXPECT_EQ(String(t->ClasseType()->Nom).find(u"Avant"), String::npos)
          << platform::U8(c.table) << " " << platform::U8(c.version.VersChaine());
  }
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : {u"SURMATIERE", u"METAMATIERE", u"MATIERE"})
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
}

TEST(SubjectTablesRegistration, AnEmptyOlderSectionReadsNoRowAndNoError) {
  TMatieresEssai e(P::Tzq_VELMARE, TypeVersion(11, 2));
  e.Table(u"MATIERE")->FGestionnaireArticlesInitiaux = {};  // the rows as read
  EXPECT_EQ(e.Lire(u"MATIERE", TOctets().Cardinal32(0).Cardinal32(0).V), u"");
  EXPECT_EQ(e.Base.Matieres->NombreArticles(), 0);
}

// The record of a meta-subject, 177 bytes.
TOctets& MetaStockee(TOctets& o, Cardinal AIdent, uint8_t AOrigine, const char* ALibelle, const char* ALibelleLong,
                     Cardinal ACouleur, Cardinal APilier) {
  return o.Cardinal32(kArticleEcrit)
      .Cardinal32(AIdent)
      .Octet(AOrigine)
      .ChaineCourte(ALibelle, 30)
      .ChaineCourte(ALibelleLong, 50)
      .Cardinal32(ACouleur)
      .Cardinal32(APilier);
}

TEST(MetaSubjectLayout, RawRecordReadsWithTheInitialOrderAndShownFlag) {
  TMatieresEssai e;
  const Cardinal pilier = e.Base.Pilier(40, u"AUTOINI");
  TOctets o;
  o.Cardinal32(8).Cardinal32(2);
  MetaStockee(o, 7, 11, "LATIN", "OPTION FACULTATIVE", 0x123456, 40);
  ASSERT_EQ(o.V.size(), 8u + 4u + 177u);
  MetaStockee(o, 8, 0, "Atelier", "", 5, 99);  // a pillar that is gone
  const String erreur = e.Lire(u"METAMATIERE", o.V);
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"Erreur conversion déserialisation TXiMetaMatiere"))
      << platform::U8(erreur);
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"Article inexistant TXiPilierDeCompetence - IDENT = 99"))
      << platform::U8(erreur);
  auto* t = e.Base.Metas;
  ASSERT_EQ(t->NombreArticles(), 2 + 0);
  const ms::TypeMetaMatiere* latin = t->Lire(t->IdentEnNumero(7));
  ASSERT_NE(latin, nullptr);
  EXPECT_EQ(latin->OrigineCreation, O::OCMM_Pre_Latin);
  EXPECT_EQ(latin->Libelle.VersChaine(), u"LATIN");
  EXPECT_EQ(latin->LibelleLong.VersChaine(), u"OPTION FACULTATIVE");
  EXPECT_EQ(latin->CouleurMeta, 0x123456);
  EXPECT_EQ(latin->NumeroPilierDeCompetence, pilier);
  EXPECT_EQ(latin->Ordre, 4294967295u);
  EXPECT_TRUE(latin->EstAffichee);
  const ms::TypeMetaMatiere* atelier = t->Lire(t->IdentEnNumero(8));
  ASSERT_NE(atelier, nullptr);
  EXPECT_EQ(atelier->NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(atelier->Ordre, 4294967295u);
}

TEST(MetaSubjectLayout, OrderAndShownFlagAreNotStored) {
  TMatieresEssai e;
  const Cardinal pilier = e.Base.Pilier(40, u"MATH");
  ms::TypeMetaMatiere m;
  e.Base.Metas->InitialiserArticle(m);
  m.Ident = 3;
  m.OrigineCreation = O::OCMM_Pre_SVT;
  m.Libelle = u"SVT";
  m.LibelleLong = u"SCIENCES DE LA VIE ET DE LA TERRE";
  m.CouleurMeta = -2;
  m.Ordre = 5;
  m.EstAffichee = false;
  m.NumeroPilierDeCompetence = pilier;
  essai::TBaseXiMatieres::Creer(e.Base.Metas, m);
  const auto octets = e.Ecrire(u"METAMATIERE");
  TOctets attendu;
  attendu.Cardinal32(3).Cardinal32(1);
  MetaStockee(attendu, 3, 4, "SVT", "SCIENCES DE LA VIE ET DE LA TERRE", 0xFFFFFFFEu, 40);
  EXPECT_EQ(octets, attendu.V);
}

// A subject as the serializer writes it field by field.
TOctets& MatiereStockee(TOctets& o, Cardinal AIdent, const char* ACode, const char* ALibelle,
                        const char* ALibelleLong, Cardinal ACouleur, Cardinal AEffectif, Cardinal AMeta,
                        Cardinal ADiscipline, uint8_t ASpecialite, uint8_t ALVE) {
  return o.Cardinal32(kArticleEcrit)
      .Cardinal32(AIdent)
      .Chaine(ACode)
      .Chaine(ALibelle)
      .Chaine(ALibelleLong)
      .Cardinal32(ACouleur)
      .Cardinal32(AEffectif)
      .Cardinal32(AMeta)
      .Cardinal32(ADiscipline)
      .Octet(ASpecialite)
      .Octet(ALVE);
}

TEST(SubjectLayout, ReadFieldByFieldAndWrittenBackTheSame) {
  TMatieresEssai e;
  const Cardinal meta = e.Base.Meta(3, u"LV1", O::OCMM_Pre_LV1);
  const Cardinal discipline = e.Base.Discipline(4, u"L0422");
  TOctets o;
  o.Cardinal32(9).Cardinal32(2);
  MatiereStockee(o, 5, "ANG", "ANGLAIS", "ANGLAIS LV1", 0x00FF00, 24, 3, 4, 0, 1);
  MatiereStockee(o, 9, "", "", "", 0xC0C0C0, 0, 0, 0, 2, 0);  // the empty subject; a flag byte of 2
  EXPECT_EQ(e.Lire(u"MATIERE", o.V), u"");
  auto* t = e.Base.Matieres;
  const ms::TypeMatiere* a = t->Lire(t->IdentEnNumero(5));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Code, u"ANG");
  EXPECT_EQ(a->Libelle, u"ANGLAIS");
  EXPECT_EQ(a->LibelleLong, u"ANGLAIS LV1");
  EXPECT_EQ(a->CouleurMatiere, 0x00FF00);
  EXPECT_EQ(a->EffectifParGroupe, 24u);
  EXPECT_EQ(a->NumeroMetaMatiere, meta);
  EXPECT_EQ(a->NumeroDiscipline, discipline);
  EXPECT_FALSE(a->EstSpecialite);
  EXPECT_TRUE(a->EstLVE);
  // Not stored: the row's initial values.
  EXPECT_FALSE(a->EstExtraite);
  EXPECT_EQ(a->ValeurTriMatiere, -2147483647);
  const Cardinal vide = t->IdentEnNumero(9);
  EXPECT_TRUE(t->Lire(vide)->EstSpecialite);
  // The read found the empty subject: nothing made, its number kept.
  EXPECT_EQ(t->NombreArticles(), 2);
  EXPECT_EQ(t->NumeroArticleVide(), vide);
  TOctets attendu;
  attendu.Cardinal32(9).Cardinal32(2);
  MatiereStockee(attendu, 5, "ANG", "ANGLAIS", "ANGLAIS LV1", 0x00FF00, 24, 3, 4, 0, 1);
  MatiereStockee(attendu, 9, "", "", "", 0xC0C0C0, 0, 0, 0, 1, 0);
  EXPECT_EQ(e.Ecrire(u"MATIERE"), attendu.V);
}

TEST(SubjectLayout, MetaSubjectRequiredOnlyOutsideCreationsAndForARealSubject) {
  TMatieresEssai e;
  auto* net = dynamic_cast<TNetMatiere*>(e.Table(u"MATIERE"));
  ASSERT_NE(net, nullptr);
  struct Cas {
    const char* libelle;
    Cardinal meta;
    TypeNetCommande commande;
    const char16_t* erreur;  // nullptr: none
  };
  const Cas cas[] = {
      {"Anglais", 0, TypeNetCommande::C, nullptr},
      {"Anglais", 0, TypeNetCommande::M, u"Article inexistant TXiMetaMatiere - IDENT = 0"},
      {"", 0, TypeNetCommande::M, nullptr},
      {"Anglais", 17, TypeNetCommande::C, u"Article inexistant TXiMetaMatiere - IDENT = 17"},
  };
  for (const Cas& c : cas) {
    TypeNetMatiere n;
    n.Ident = 2;
    n.Libelle = platform::U16(c.libelle);
    n.IdentMetaMatiere = c.meta;
    ms::TypeMatiere x;
    e.Base.Matieres->InitialiserArticle(x);
    const TRef<core::IErreur> r = net->DeserialiserArticle(n, x, c.commande);
    EXPECT_EQ(x.NumeroMetaMatiere, 0u);
    if (!c.erreur) {
      EXPECT_FALSE(r) << c.libelle << " " << c.meta;
      continue;
    }
    ASSERT_TRUE(r);
    EXPECT_TRUE(TPersonnesEssai::Contient(TPersonnesEssai::Arbre(r), c.erreur))
        << platform::U8(TPersonnesEssai::Arbre(r));
  }
  // Writing follows the same rule.
  ms::TypeMatiere x;
  e.Base.Matieres->InitialiserArticle(x);
  x.Libelle = u"Anglais";
  TypeNetMatiere n;
  EXPECT_FALSE(net->SerialiserArticle(x, n, TypeNetCommande::C, 1));
  const TRef<core::IErreur> r = net->SerialiserArticle(x, n, TypeNetCommande::M, 1);
  ASSERT_TRUE(r);
  EXPECT_TRUE(TPersonnesEssai::Contient(TPersonnesEssai::Arbre(r), u"Article inexistant TXiMetaMatiere - Numero = 0"));
}

TEST(SubjectBuiltInRows, EmptySubjectFoundMadeOrLeftAtZero) {
  {  // found: nothing made
    TMatieresEssai e;
    auto service = core::CreerRef<essai::TServiceMatiereEssai>(e.Base.Matieres);
    e.Base.Recenser<mc::IServiceMatiere>(service);
    e.Base.Matiere(1, u"FR", u"Français");
    const Cardinal vide = e.Base.Matiere(2, u"", u"");
    for (bool chercher : {true, false}) {
      e.Table(u"MATIERE")->GererArticlesInitiaux(chercher);
      EXPECT_EQ(e.Base.Matieres->NumeroArticleVide(), vide);
    }
    EXPECT_TRUE(service->Appels.empty());
  }
  {  // search only, none: nothing made, 0
    TMatieresEssai e;
    auto service = core::CreerRef<essai::TServiceMatiereEssai>(e.Base.Matieres);
    e.Base.Recenser<mc::IServiceMatiere>(service);
    e.Base.Matiere(1, u"FR", u"Français");
    e.Table(u"MATIERE")->GererArticlesInitiaux(true);
    EXPECT_EQ(e.Base.Matieres->NumeroArticleVide(), 0u);
    EXPECT_TRUE(service->Appels.empty());
    EXPECT_EQ(e.Base.Matieres->NombreArticles(), 1);
  }
  {  // not searching, none: made with the grey colour
    TMatieresEssai e;
    auto service = core::CreerRef<essai::TServiceMatiereEssai>(e.Base.Matieres);
    e.Base.Recenser<mc::IServiceMatiere>(service);
    e.Table(u"MATIERE")->GererArticlesInitiaux(false);
    ASSERT_EQ(service->Appels.size(), 1u);
    const auto& a = service->Appels[0];
    EXPECT_EQ(a.Libelle, u"");
    EXPECT_EQ(a.Code, u"");
    EXPECT_EQ(a.NumeroMetaMatiere, 0u);
    EXPECT_EQ(a.Couleur, 12632256);
    EXPECT_FALSE(a.AvecSousMatieresParDefaut);
    EXPECT_FALSE(a.AvecInitContraintes);
    const Cardinal vide = e.Base.Matieres->NumeroArticleVide();
    ASSERT_NE(vide, 0u);
    EXPECT_TRUE(TXiMatiere::EstLArticleVide(*e.Base.Matieres->Lire(vide)));
    EXPECT_FALSE(e.Base.Matieres->EstSupprimable(vide));
  }
  {  // not searching, no service: 0, nothing raised
    TMatieresEssai e;
    EXPECT_NO_THROW(e.Table(u"MATIERE")->GererArticlesInitiaux(false));
    EXPECT_EQ(e.Base.Matieres->NumeroArticleVide(), 0u);
  }
}

TEST(MetaSubjectBuiltInRows, TheThirtyAreMadeInOrderWithTheirOriginsAndPillars) {
  TMatieresEssai e;
  const Cardinal math = e.Base.Pilier(1, u"MATH");
  const Cardinal lve = e.Base.Pilier(2, u"LVE-A2");
  auto service = core::CreerRef<essai::TServiceMetaMatiereEssai>(e.Base.Metas);
  e.Base.Recenser<mc::IServiceMetaMatiere>(service);
  e.Table(u"METAMATIERE")->GererArticlesInitiaux(false);
  const auto& lignes = MetaMatieresPreExistantes();
  ASSERT_EQ(service->Libelles.size(), 30u);
  auto* t = e.Base.Metas;
  for (size_t i = 0; i < lignes.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(lignes[i].Origine), i + 1);
    EXPECT_EQ(service->Libelles[i], lignes[i].Libelle);
    const ms::TypeMetaMatiere* m = t->Lire(static_cast<Cardinal>(i + 1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->OrigineCreation, lignes[i].Origine);
    EXPECT_EQ(m->LibelleLong.VersChaine(), lignes[i].LibelleLong);
  }
  EXPECT_EQ(t->Lire(4)->NumeroPilierDeCompetence, math);  // SVT
  EXPECT_EQ(t->Lire(3)->NumeroPilierDeCompetence, lve);   // LV1
  EXPECT_EQ(t->Lire(1)->NumeroPilierDeCompetence, 0u);    // no LANGFRANC pillar
  EXPECT_EQ(t->Lire(28)->LibelleLong.VersChaine(), u"NIVEAU A2 EN LANGUE");
  EXPECT_FALSE(t->EstSupprimable(11));
  // Found by origin the next time.
  e.Table(u"METAMATIERE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Libelles.size(), 30u);
  EXPECT_EQ(t->NombreArticles(), 30);
}

TEST(MetaSubjectBuiltInRows, SearchOnlyMarksRowsFoundByLabelAndMakesNothing) {
  TMatieresEssai e;
  auto service = core::CreerRef<essai::TServiceMetaMatiereEssai>(e.Base.Metas);
  e.Base.Recenser<mc::IServiceMetaMatiere>(service);
  const Cardinal latin = e.Base.Meta(5, u"latin");
  const Cardinal maths = e.Base.Meta(6, u"Maths", O::OCMM_Pre_Mathematiques);
  const Cardinal atelier = e.Base.Meta(7, u"Atelier");
  e.Table(u"METAMATIERE")->GererArticlesInitiaux(true);
  EXPECT_TRUE(service->Libelles.empty());
  auto* t = e.Base.Metas;
  EXPECT_EQ(t->NombreArticles(), 3);
  EXPECT_EQ(t->OrigineCreation(latin), O::OCMM_Pre_Latin);
  EXPECT_EQ(t->OrigineCreation(maths), O::OCMM_Pre_Mathematiques);
  EXPECT_EQ(t->OrigineCreation(atelier), O::OCMM_Utilisateur);
  EXPECT_EQ(t->Lire(latin)->Libelle.VersChaine(), u"latin");
  // Not searching, the others are made; "MATHEMATIQUES" is not made twice.
  e.Table(u"METAMATIERE")->GererArticlesInitiaux(false);
  EXPECT_EQ(service->Libelles.size(), 28u);
  EXPECT_EQ(std::count(service->Libelles.begin(), service->Libelles.end(), u"MATHEMATIQUES"), 0);
}

TEST(MetaSubjectBuiltInRows, AFailingServiceLeavesTheRowsAbsent) {
  TMatieresEssai e;
  auto service = core::CreerRef<essai::TServiceMetaMatiereEssai>(e.Base.Metas);
  service->EnPanne = true;
  e.Base.Recenser<mc::IServiceMetaMatiere>(service);
  EXPECT_NO_THROW(e.Table(u"METAMATIERE")->GererArticlesInitiaux(false));
  EXPECT_EQ(service->Libelles.size(), 30u);  // each tried once
  EXPECT_EQ(e.Base.Metas->NombreArticles(), 0);
}

TEST(SubjectTables, OneRowOfEachRoundTripsIntoAFreshBase) {
  const auto remplir = [](essai::TBaseXiMatieres& b) {
    b.Pilier(12, u"HUMAN");
    b.Discipline(30, u"L1000");
  };
  TMatieresEssai a;
  remplir(a.Base);
  ms::TypeSurMatiere s;
  s.Ident = 2;
  s.Libelle = u"Sciences";
  essai::TBaseXiMatieres::Creer(a.Base.SurMatieres, s);
  ms::TypeMetaMatiere m;
  a.Base.Metas->InitialiserArticle(m);
  m.Ident = 14;
  m.OrigineCreation = O::OCMM_Pre_HistoireGeographie;
  m.Libelle = u"HISTOIRE-GÉOGRAPHIE";
  m.LibelleLong = u"HISTOIRE-GEOGRAPHIE";
  m.CouleurMeta = 0x336699;
  m.NumeroPilierDeCompetence = a.Base.Piliers->IdentEnNumero(12);
  const Cardinal meta = essai::TBaseXiMatieres::Creer(a.Base.Metas, m);
  ms::TypeMatiere x;
  a.Base.Matieres->InitialiserArticle(x);
  x.Ident = 8;
  x.Code = u"HG";
  x.Libelle = u"Histoire-géographie";
  x.LibelleLong = u"Histoire et géographie";
  x.CouleurMatiere = 0x112233;
  x.EffectifParGroupe = 17;
  x.NumeroMetaMatiere = meta;
  x.NumeroDiscipline = a.Base.Disciplines->IdentEnNumero(30);
  x.EstSpecialite = true;
  essai::TBaseXiMatieres::Creer(a.Base.Matieres, x);

  TMatieresEssai b;
  remplir(b.Base);
  for (const char16_t* nom : {u"SURMATIERE", u"METAMATIERE", u"MATIERE"})
    EXPECT_EQ(b.Lire(nom, a.Ecrire(nom)), u"") << platform::U8(nom);
  const auto* s2 = b.Base.SurMatieres->Lire(b.Base.SurMatieres->IdentEnNumero(2));
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->Libelle.VersChaine(), u"Sciences");
  const auto* m2 = b.Base.Metas->Lire(b.Base.Metas->IdentEnNumero(14));
  ASSERT_NE(m2, nullptr);
  EXPECT_EQ(m2->OrigineCreation, m.OrigineCreation);
  EXPECT_EQ(m2->Libelle.VersChaine(), m.Libelle.VersChaine());
  EXPECT_EQ(m2->LibelleLong.VersChaine(), m.LibelleLong.VersChaine());
  EXPECT_EQ(m2->CouleurMeta, m.CouleurMeta);
  EXPECT_EQ(m2->Ordre, m.Ordre);
  EXPECT_EQ(m2->EstAffichee, m.EstAffichee);
  EXPECT_EQ(m2->NumeroPilierDeCompetence, b.Base.Piliers->IdentEnNumero(12));
  const auto* x2 = b.Base.Matieres->Lire(b.Base.Matieres->IdentEnNumero(8));
  ASSERT_NE(x2, nullptr);
  EXPECT_EQ(x2->Code, x.Code);
  EXPECT_EQ(x2->Libelle, x.Libelle);
  EXPECT_EQ(x2->LibelleLong, x.LibelleLong);
  EXPECT_EQ(x2->CouleurMatiere, x.CouleurMatiere);
  EXPECT_EQ(x2->EffectifParGroupe, x.EffectifParGroupe);
  EXPECT_EQ(x2->NumeroMetaMatiere, b.Base.Metas->IdentEnNumero(14));
  EXPECT_EQ(x2->NumeroDiscipline, b.Base.Disciplines->IdentEnNumero(30));
  EXPECT_EQ(x2->EstExtraite, x.EstExtraite);
  EXPECT_EQ(x2->ValeurTriMatiere, x.ValeurTriMatiere);
  EXPECT_EQ(x2->EstSpecialite, x.EstSpecialite);
  EXPECT_EQ(x2->EstLVE, x.EstLVE);
  for (const char16_t* nom : {u"SURMATIERE", u"METAMATIERE", u"MATIERE"})
    EXPECT_EQ(b.Ecrire(nom), a.Ecrire(nom)) << platform::U8(nom);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_matiere_test
