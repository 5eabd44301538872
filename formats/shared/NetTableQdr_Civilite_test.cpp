#include "formats/shared/NetTableQdr_Civilite.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Ville.h"
#include "formats/shared/ServiceCiviliteEssai_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_civilite_test {
namespace {

using essai::TOctets;
using essai::TPersonnesEssai;
using essai::TServiceCiviliteEssai;
using core::TypeVersion;
namespace ms = model::shared;
using O = ms::TypeOrigineCreationCivilite;
using P = TypeProduitQuorvel;
constexpr Cardinal kMarqueur = 0x69547241;

TEST(PersonListFormats, RawSizesAndTheRegistry) {
  EXPECT_EQ(TailleBrute<TypeNetProfession>(), 114);
  EXPECT_EQ(TailleBrute<TypeNetLienParente>(), 112);
  EXPECT_EQ(TailleBrute<TypeNetRelationProfessionSituation>(), 12);
  EXPECT_EQ(TailleBrute<TypeNetCivilite>(), 0);  // strings: field by field only
  EXPECT_EQ(TailleBrute<TypeNetSituation>(), 0);
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : {u"CIVILITE", u"PROFESSION", u"SITUATION", u"RELATIONPROFESSIONSITUATION", u"LIENPARENTE"})
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
  TPersonnesEssai vlq;
  EXPECT_TRUE(vlq.Table(u"PROFESSION")->VersionCreation().EgalA(TypeVersion(10), 4));
  EXPECT_TRUE(vlq.Table(u"LIENPARENTE")->VersionCreation().EgalA(TypeVersion(10), 4));
  TPersonnesEssai zkt(P::Tzq_ZKT, TypeVersion(17));
  EXPECT_TRUE(zkt.Table(u"PROFESSION")->VersionCreation().EgalA(TypeVersion(0), 4));
  EXPECT_TRUE(zkt.Table(u"RELATIONPROFESSIONSITUATION")->VersionCreation().EgalA(TypeVersion(10), 4));
}

TEST(PersonListFormats, LayoutChosenByProductAndVersion) {
  const char16_t* const tables[] = {u"CIVILITE", u"PROFESSION", u"SITUATION", u"RELATIONPROFESSIONSITUATION",
                                    u"LIENPARENTE"};
  struct Cas {
    P produit;
    TypeVersion version;
    std::vector<const char16_t*> anciens;  // per table, nullptr: the current layout
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(12), {nullptr, nullptr, nullptr, nullptr, nullptr}},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0),
       {u"TNetCiviliteVLQAvant12_0_0", nullptr, u"TNetSituationVLQAvant12_0_0", nullptr, nullptr}},
      {P::Tzq_VELMARE, TypeVersion(10, 5),
       {u"TNetCiviliteVLQAvant11_0_0", u"TNetProfessionVLQAvant11_0_0", u"TNetSituationVLQAvant11_0_0",
        u"TNetRelationProfessionSituationVLQAvant11_0_0", u"TNetLienParenteVLQAvant11_0_0"}},
      {P::Tzq_VELMARE, TypeVersion(9, 9),
       {u"TNetCiviliteVLQAvant11_0_0", u"TNetProfessionVLQAvant11_0_0", u"TNetSituationVLQAvant10_0_0",
        u"TNetRelationProfessionSituationVLQAvant11_0_0", u"TNetLienParenteVLQAvant11_0_0"}},
      {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0),
       {u"TNetCiviliteZKTAvant1600", u"TNetProfessionZKTAvant1600", u"TNetSituationZKTAvant1600", nullptr, nullptr}},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0),
       {u"TNetCiviliteZKTAvant1500", u"TNetProfessionZKTAvant1500", u"TNetSituationZKTAvant1600",
        u"TNetRelationProfessionSituationZKTAvant1500", nullptr}},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 9),
       {u"TNetCiviliteZKTAvant1500", u"TNetProfessionZKTAvant1500", u"TNetSituationZKTAvant1500",
        u"TNetRelationProfessionSituationZKTAvant1500", u"TNetLienParenteZKTAvant1500"}},
      {P::Tzq_ZKT, TypeVersion(16), {nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const auto& c : cas) {
    TPersonnesEssai e(c.produit, c.version);
    for (size_t i = 0; i < std::size(tables); ++i) {
      SCOPED_TRACE(platform::U8(String(tables[i]) + u" " + c.version.VersChaine()));
      TNetXiQdr* t = e.Table(tables[i]);
      ASSERT_NE(t, nullptr);
      // Every older layout of these tables is read by the class of its name.
      EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(t), nullptr);
      if (c.anciens[i]) {
        EXPECT_EQ(t->ClasseType()->Nom, c.anciens[i]);
      } else {
        EXPECT_EQ(t->ClasseType()->Nom.find(u"Avant"), String::npos);
      }
    }
  }
  // The civilities' manager renames the couple's row in timetabling bases before 16 only.
  const auto drapeau = [](P p, const TypeVersion& v) {
    TPersonnesEssai e(p, v);
    auto* g = dynamic_cast<TGestionnaireArticlesInitiauxCivilite*>(e.Table(u"CIVILITE")->FGestionnaireArticlesInitiaux.Get());
    EXPECT_NE(g, nullptr);
    return g && g->ZKTAvant16();
  };
  EXPECT_TRUE(drapeau(P::Tzq_ZKT, TypeVersion(15, 9, 9, 9)));
  EXPECT_FALSE(drapeau(P::Tzq_ZKT, TypeVersion(16)));
  EXPECT_FALSE(drapeau(P::Tzq_VELMARE, TypeVersion(11)));
}

TEST(PersonListFormats, CivilityOriginIsTheLowByteOfItsStoredField) {
  TOctets o;
  o.Cardinal32(2).Cardinal32(2);
  o.Cardinal32(kMarqueur).Cardinal32(1).Cardinal32(3).Chaine("Mme");
  o.Cardinal32(kMarqueur).Cardinal32(2).Cardinal32(0xABCDEF02).Chaine("Mlle");
  TPersonnesEssai e;
  ASSERT_EQ(e.Lire(u"CIVILITE", o.V), u"");
  auto* t = e.Base.Civilites;
  EXPECT_EQ(t->Lire(t->IdentEnNumero(1))->OrigineCreation, O::OCC_Pre_Madame);
  EXPECT_EQ(t->Lire(t->IdentEnNumero(2))->OrigineCreation, O::OCC_Pre_Mademoiselle);
  EXPECT_EQ(t->Lire(t->IdentEnNumero(2))->Nom, u"Mlle");
  // Written zero-extended.
  TOctets attendu;
  attendu.Cardinal32(2).Cardinal32(2);
  attendu.Cardinal32(kMarqueur).Cardinal32(1).Cardinal32(3).Chaine("Mme");
  attendu.Cardinal32(kMarqueur).Cardinal32(2).Cardinal32(2).Chaine("Mlle");
  EXPECT_EQ(e.Ecrire(u"CIVILITE"), attendu.V);
}

// A stored relation between the idents given.
std::vector<uint8_t> Relation(Cardinal AIdentProfession, Cardinal AIdentSituation) {
  return TOctets().Cardinal32(5).Cardinal32(1).Cardinal32(kMarqueur).Cardinal32(5).Cardinal32(AIdentProfession)
      .Cardinal32(AIdentSituation).V;
}

TEST(PersonListFormats, RelationReferencesAreRequired) {
  struct Cas {
    Cardinal profession, situation;
    const char16_t* table;  // the table the error names, nullptr: no error
    const char16_t* ident;
  };
  const Cas cas[] = {{41, 42, nullptr, nullptr},
                     {41, 77, u"TXiSituation", u"IDENT = 77"},
                     {0, 42, u"TXiProfession", u"IDENT = 0"},
                     {41, 0, u"TXiSituation", u"IDENT = 0"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.profession) + "/" + std::to_string(c.situation));
    TPersonnesEssai e;
    ms::TypeProfession pr;
    pr.Ident = 41;
    pr.LibelleLong = u"Boulanger";
    const Cardinal profession = e.Base.Creer(e.Base.Professions, pr);
    ms::TypeSituation s;
    s.Ident = 42;
    s.LibelleLong = u"Salarié";
    const Cardinal situation = e.Base.Creer(e.Base.Situations, s);
    const String erreur = e.Lire(u"RELATIONPROFESSIONSITUATION", Relation(c.profession, c.situation));
    auto* t = e.Base.RelationsProfessionSituation;
    const auto* r = t->Lire(t->IdentEnNumero(5));
    ASSERT_NE(r, nullptr);  // kept
    if (!c.table) {
      EXPECT_EQ(erreur, u"");
      EXPECT_EQ(r->NumeroProfession, profession);
      EXPECT_EQ(r->NumeroSituation, situation);
      continue;
    }
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, c.table)) << platform::U8(erreur);
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, c.ident)) << platform::U8(erreur);
    EXPECT_EQ(c.situation == 42 ? r->NumeroSituation : r->NumeroProfession, c.situation == 42 ? situation : profession);
    EXPECT_EQ(c.situation == 42 ? r->NumeroProfession : r->NumeroSituation, 0u);
  }
}

TEST(PersonListFormats, KinshipLinksAreReadRawInTheirPackedLayout) {
  // A timetabling base before 15 stores the current layout raw, without markers.
  TPersonnesEssai e(P::Tzq_ZKT, TypeVersion(14, 0, 99, 0));
  ASSERT_FALSE(e.Table(u"LIENPARENTE")->GetInfosArticle().ChampsContigus);
  TOctets o;
  o.Cardinal32(3).Cardinal32(1);
  o.Cardinal32(3).ChaineCourte("Pere", 40).ChaineCourte("PERE", 10).ChaineCourte("1", 1);
  ASSERT_EQ(o.V.size(), 8u + 112u);
  ASSERT_EQ(e.Lire(u"LIENPARENTE", o.V), u"");
  const auto* l = e.Base.LiensParente->Lire(e.Base.LiensParente->IdentEnNumero(3));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->LibelleLong.VersChaine(), u"Pere");
  EXPECT_EQ(l->LibelleCourt.VersChaine(), u"PERE");
  EXPECT_EQ(l->CodeSconet.VersChaine(), u"1");
}

// ---- round trip ----

// One row of each table, with the references between them.
void CreerLignes(essai::TBaseXiPersonnes& b) {
  ms::TypeDepartement d;
  d.Ident = 11;
  d.Code = u"2A";
  d.Libelle = u"Corse-du-Sud";
  const Cardinal corse = b.Creer(b.Departements, d);
  ms::TypePays p;
  p.Ident = 12;
  p.Code = u"IT";
  p.Nom = u"Italie";
  p.Nationalite = u"Italienne";
  b.Creer(b.Pays, p);
  ms::TypeVille v;
  v.Ident = 13;
  v.Libelle = u"Ajaccio";
  v.NumeroDepartement = corse;
  v.CodeCommuneInsee = u"2A004";
  b.Creer(b.Villes, v);
  ms::TypeCivilite c;
  c.Ident = 14;
  c.OrigineCreation = O::OCC_Pre_MonsieurMadame;
  c.Nom = u"M. et Mme";
  b.Creer(b.Civilites, c);
  ms::TypeProfession pr;
  pr.Ident = 15;
  pr.LibelleLong = u"Agriculteur exploitant";
  pr.LibelleCourt = u"AGRI";
  pr.CodeSconet = u"10";
  const Cardinal profession = b.Creer(b.Professions, pr);
  ms::TypeSituation s;
  s.Ident = 16;
  s.LibelleLong = u"Occupe un emploi à temps plein";
  s.LibelleCourt = u"EMPLOI";
  s.CodeSconet = u"1";
  const Cardinal situation = b.Creer(b.Situations, s);
  ms::TypeRelationProfessionSituation r;
  r.Ident = 17;
  r.NumeroProfession = profession;
  r.NumeroSituation = situation;
  b.Creer(b.RelationsProfessionSituation, r);
  ms::TypeLienParente l;
  l.Ident = 18;
  l.LibelleLong = u"Mère";
  l.LibelleCourt = u"MERE";
  l.CodeSconet = u"2";
  b.Creer(b.LiensParente, l);
}

TEST(ReferenceListsRoundTrip, EveryTableReadsBackTheRowsItWrote) {
  // In reading order: the referenced tables first.
  const char16_t* const ordre[] = {u"DEPARTEMENT", u"PAYS",      u"VILLE", u"CIVILITE", u"PROFESSION",
                                   u"SITUATION",   u"RELATIONPROFESSIONSITUATION", u"LIENPARENTE"};
  for (const auto& [produit, version] : {std::pair{P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17)},
                                         std::pair{P::Tzq_ZKT, TypeVersion(16)}}) {
    SCOPED_TRACE(platform::U8(version.VersChaine()));
    TPersonnesEssai source(produit, version);
    CreerLignes(source.Base);
    TPersonnesEssai lue(produit, version);
    for (const char16_t* nom : ordre) {
      SCOPED_TRACE(platform::U8(nom));
      const auto octets = source.Ecrire(nom);
      EXPECT_EQ(lue.Lire(nom, octets), u"");
      EXPECT_EQ(lue.Ecrire(nom), octets);
    }
    auto& b = lue.Base;
    const auto ligne = [](auto* t, Cardinal AIdent) { return t->Lire(t->IdentEnNumero(AIdent)); };
    const auto* d = ligne(b.Departements, 11);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Code.VersChaine(), u"2A");
    EXPECT_EQ(d->Libelle.VersChaine(), u"Corse-du-Sud");
    const auto* p = ligne(b.Pays, 12);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Code.VersChaine() + p->Nom.VersChaine() + p->Nationalite.VersChaine(), u"ITItalieItalienne");
    const auto* v = ligne(b.Villes, 13);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Libelle, u"Ajaccio");
    EXPECT_EQ(v->CodeCommuneInsee, u"2A004");
    EXPECT_EQ(b.Departements->NumeroEnIdent(v->NumeroDepartement), 11u);
    const auto* c = ligne(b.Civilites, 14);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->OrigineCreation, O::OCC_Pre_MonsieurMadame);
    EXPECT_EQ(c->Nom, u"M. et Mme");
    const auto* pr = ligne(b.Professions, 15);
    ASSERT_NE(pr, nullptr);
    EXPECT_EQ(pr->LibelleLong.VersChaine() + u"|" + pr->LibelleCourt.VersChaine() + u"|" + pr->CodeSconet.VersChaine(),
              u"Agriculteur exploitant|AGRI|10");
    const auto* s = ligne(b.Situations, 16);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->LibelleLong + u"|" + s->LibelleCourt + u"|" + s->CodeSconet, u"Occupe un emploi à temps plein|EMPLOI|1");
    const auto* r = ligne(b.RelationsProfessionSituation, 17);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(b.Professions->NumeroEnIdent(r->NumeroProfession), 15u);
    EXPECT_EQ(b.Situations->NumeroEnIdent(r->NumeroSituation), 16u);
    const auto* l = ligne(b.LiensParente, 18);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->LibelleLong.VersChaine() + u"|" + l->LibelleCourt.VersChaine() + u"|" + l->CodeSconet.VersChaine(),
              u"Mère|MERE|2");
  }
}

// ---- built-in civilities ----

// Numbers handed to the built-in set, in order.
class TCompteurCivilites : public TGestionnaireArticlesInitiauxCivilite {
 public:
  using TGestionnaireArticlesInitiauxCivilite::TGestionnaireArticlesInitiauxCivilite;
  std::vector<Cardinal> Marques;

 protected:
  void ApresArticlePreExistant(bool, Cardinal ANumero) override { Marques.push_back(ANumero); }
};

struct CivilitesInitiales : ::testing::Test {
  TPersonnesEssai E;
  TRef<TServiceCiviliteEssai> Service = core::CreerRef<TServiceCiviliteEssai>(E.Base.Civilites);
  void SetUp() override { E.Base.Recenser<model::contracts::IServiceCivilite>(Service); }
  ms::TXiCivilite& T() { return *E.Base.Civilites; }
  Cardinal Civilite(Cardinal AIdent, O AOrigine, const String& ANom) {
    ms::TypeCivilite c;
    c.Ident = AIdent;
    c.OrigineCreation = AOrigine;
    c.Nom = ANom;
    return E.Base.Creer(E.Base.Civilites, c);
  }
};

TEST_F(CivilitesInitiales, AFileLoadMakesTheFourWithOriginsOneToFour) {
  E.Table(u"CIVILITE")->GererArticlesInitiaux(false);
  EXPECT_EQ(Service->Creations, 4);
  const std::pair<const char16_t*, O> attendus[] = {
      {u"M.", O::OCC_Pre_Monsieur}, {u"Mlle", O::OCC_Pre_Mademoiselle}, {u"Mme", O::OCC_Pre_Madame},
      {u"M. et Mme", O::OCC_Pre_MonsieurMadame}};
  for (const auto& [nom, origine] : attendus) {
    const Cardinal n = T().NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    ASSERT_NE(n, 0u) << platform::U8(nom);
    EXPECT_EQ(T().Lire(n)->Nom, nom);
    EXPECT_TRUE(T().EstPreExistant(n));
  }
  // Once there, found by origin: nothing more is made.
  E.Table(u"CIVILITE")->GererArticlesInitiaux(false);
  EXPECT_EQ(Service->Creations, 4);
  EXPECT_EQ(T().NombreArticles(), 4);
}

TEST_F(CivilitesInitiales, ASearchOnlyLoadWithoutThemMarksZeroFourTimesAndCreatesNothing) {
  Civilite(9, O::OCC_Utilisateur, u"Docteur");
  TCompteurCivilites g(&E.Base, false);
  g.GererArticlesPreExistants(true);
  EXPECT_EQ(g.Marques, std::vector<Cardinal>(4, 0));
  EXPECT_EQ(Service->Creations, 0);
  EXPECT_EQ(Service->ChangementsOrigine, 0);
  EXPECT_EQ(T().NombreArticles(), 1);
}

TEST_F(CivilitesInitiales, AUserRowOfABuiltInNameTakesItsOriginThroughTheService) {
  const Cardinal mme = Civilite(5, O::OCC_Utilisateur, u"Mme");
  TCompteurCivilites cherche(&E.Base, false);
  cherche.GererArticlesPreExistants(true);  // found by name, left as it is
  EXPECT_EQ(cherche.Marques, (std::vector<Cardinal>{0, 0, mme, 0}));
  EXPECT_EQ(T().Lire(mme)->OrigineCreation, O::OCC_Utilisateur);
  TCompteurCivilites g(&E.Base, false);
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(Service->ChangementsOrigine, 1);
  EXPECT_EQ(Service->Creations, 3);
  EXPECT_EQ(T().Lire(mme)->OrigineCreation, O::OCC_Pre_Madame);
  EXPECT_EQ(g.Marques[2], mme);
}

TEST_F(CivilitesInitiales, TheCouplesRowIsRenamedInATimetablingBaseBefore16Only) {
  const Cardinal couple = Civilite(4, O::OCC_Pre_MonsieurMadame, u"M,Mme");
  TGestionnaireArticlesInitiauxCivilite(&E.Base, false).GererArticlesPreExistants(false);
  EXPECT_EQ(T().Lire(couple)->Nom, u"M,Mme");
  TGestionnaireArticlesInitiauxCivilite(&E.Base, true).GererArticlesPreExistants(true);
  EXPECT_EQ(T().Lire(couple)->Nom, u"M,Mme");
  TGestionnaireArticlesInitiauxCivilite(&E.Base, true).GererArticlesPreExistants(false);
  EXPECT_EQ(T().Lire(couple)->Nom, u"M. et Mme");
  EXPECT_EQ(T().NumeroArticleDOrigineCreationSaufUtilisateur(O::OCC_Pre_MonsieurMadame), couple);
}

TEST_F(CivilitesInitiales, AFailingServiceLeavesZeroAndStopsNothing) {
  struct TPanne : TServiceCiviliteEssai {
    using TServiceCiviliteEssai::TServiceCiviliteEssai;
    TRef<core::IResultat> CreerSurModele(const model::contracts::TypeCivilite&, Cardinal&) override {
      throw std::runtime_error("refus");
    }
  };
  E.Base.Recenser<model::contracts::IServiceCivilite>(core::CreerRef<TPanne>(E.Base.Civilites));
  TCompteurCivilites g(&E.Base, false);
  EXPECT_NO_THROW(g.GererArticlesPreExistants(false));
  EXPECT_EQ(g.Marques, std::vector<Cardinal>(4, 0));
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_civilite_test
