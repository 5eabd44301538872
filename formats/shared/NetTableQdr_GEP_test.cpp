#include "formats/shared/NetTableQdr_GEP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/EssaiResultat_test.h"
#include "formats/shared/EssaiGEP_test.h"
#include "formats/shared/NetBaseQdr.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_gep_test {
namespace {

using essai::TBaseGEP;
using essai::TNetBaseGEP;
using core::TypeVersion;
using P = TypeProduitQuorvel;
namespace ms = model::shared;
constexpr auto C = TypeNetCommande::C;

String Arbre(const TRef<core::IResultat>& r) {
  if (!r) return {};
  String s = r->GetMessage() + u"\n";
  for (const auto& f : r->Fils()) s += Arbre(f);
  return s;
}
bool Contient(const String& s, const String& m) { return s.find(m) != String::npos; }


TEST(StagingFormats, TheTimetablingProductsOldBasesPickTheirLayouts) {
  struct Cas {
    P produit;
    TypeVersion version;
    std::vector<String> classes;  // ALTERNANCEGEP, DISCIPLINEGEP, MEFGEP, GROUPEGEP, PROFESSEURGEP, MATIEREGEP, DIVISIONGEP, SALLEGEP
  };
  const Cas cas[] = {
      {P::Tzq_ZKT, TypeVersion(15, 5, 0, 0),
       {u"TNetAlternanceGEPZKTAvant1600", u"TNetDisciplineGEPZKTAvant1600", u"TNetMEFGEP", u"TNetGroupeGEPZKTAvant1600",
        u"TNetProfesseurGEPZKTAvant1600", u"TNetMatiereGEPZKTAvant1600", u"TNetDivisionGEPZKTAvant1600",
        u"TNetSalleGEP"}},
      {P::Tzq_ZKT, TypeVersion(15, 0, 98, 0),
       {u"TNetAlternanceGEPZKTAvant1600", u"TNetDisciplineGEPZKTAvant1600", u"TNetMEFGEPZKTAvant1600",
        u"TNetGroupeGEPZKTAvant1600", u"TNetProfesseurGEPZKTAvant1600", u"TNetMatiereGEPZKTAvant1600",
        u"TNetDivisionGEPZKTAvant1600", u"TNetSalleGEP"}},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 0),
       {u"TNetAlternanceGEPZKTAvant1500", u"TNetDisciplineGEPZKTAvant1500", u"TNetMEFGEPZKTAvant1500",
        u"TNetGroupeGEPZKTAvant1500", u"TNetProfesseurGEPZKTAvant1500", u"TNetMatiereGEPZKTAvant1500",
        u"TNetDivisionGEPZKTAvant1500", u"TNetSalleGEPZKTAvant1500"}},
      {P::Tzq_ZKT, TypeVersion(16, 0, 0, 0),
       {u"TNetAlternanceGEP", u"TNetDisciplineGEP", u"TNetMEFGEP", u"TNetGroupeGEP", u"TNetProfesseurGEP",
        u"TNetMatiereGEP", u"TNetDivisionGEP", u"TNetSalleGEP"}},
      {P::Tzq_VELMARE, TypeVersion(9),
       {u"TNetAlternanceGEP", u"TNetDisciplineGEP", u"TNetMEFGEP", u"TNetGroupeGEP", u"TNetProfesseurGEP",
        u"TNetMatiereGEP", u"TNetDivisionGEP", u"TNetSalleGEP"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.produit) << " " << c.version.NoVersion << "."
                                      << c.version.NoSousVersion << "." << c.version.NoRelease);
    const std::vector<String> lues = {
        ClasseNetAlternanceGEP(c.produit, c.version)->Nom, ClasseNetDisciplineGEP(c.produit, c.version)->Nom,
        ClasseNetMEFGEP(c.produit, c.version)->Nom,        ClasseNetGroupeGEP(c.produit, c.version)->Nom,
        ClasseNetProfesseurGEP(c.produit, c.version)->Nom, ClasseNetMatiereGEP(c.produit, c.version)->Nom,
        ClasseNetDivisionGEP(c.produit, c.version)->Nom,   ClasseNetSalleGEP(c.produit, c.version)->Nom};
    EXPECT_EQ(lues, c.classes);
  }
}

TEST(StagingFormats, RawSizesAndTheRegistryPositions) {
  const std::vector<Integer> tailles = {
      TailleBrute<TypeNetAlternanceGEP>(),        TailleBrute<TypeNetAlternanceGEPZKTAvant1600>(),
      TailleBrute<TypeNetAlternanceGEPZKTAvant1500>(), TailleBrute<TypeNetConstanteGEP>(),
      TailleBrute<TypeNetConstanteGEP>(),         TailleBrute<TypeNetDisciplineGEP>(),
      TailleBrute<TypeNetDisciplineGEPZKTAvant1600>(), TailleBrute<TypeNetDisciplineGEPZKTAvant1500>(),
      TailleBrute<TypeNetMEFStat4GEP>(),          TailleBrute<TypeNetMEFStat4GEPZKTAvant1500>(),
      TailleBrute<TypeNetMEFGEP>(),               TailleBrute<TypeNetMEFGEPAvant1600>(),
      TailleBrute<TypeNetMEFGEPZKTAvant1500>(),   TailleBrute<TypeNetModaliteGEP>(),
      TailleBrute<TypeNetModaliteGEPZKTAvant1500>(), TailleBrute<TypeNetSalleGEP>(),
      TailleBrute<TypeNetSalleGEPZKTAvant1500>(), TailleBrute<TypeNetGroupeGEP>(),
      TailleBrute<TypeNetGroupeGEPZKTAvant1600>(), TailleBrute<TypeNetGroupeGEPZKTAvant1500>(),
      TailleBrute<TypeNetProfesseurGEP>(),        TailleBrute<TypeNetProfesseurGEPZKTAvant1600>(),
      TailleBrute<TypeNetProfesseurGEPZKTAvant1500>(), TailleBrute<TypeNetMatiereGEP>(),
      TailleBrute<TypeNetMatiereGEPZKTAvant1600>(), TailleBrute<TypeNetMatiereGEPZKTAvant1500>(),
      TailleBrute<TypeNetDivisionGEP>(),          TailleBrute<TypeNetDivisionGEPZKTAvant1600>(),
      TailleBrute<TypeNetDivisionGEPZKTAvant1500>(), TailleBrute<TypeNetRelationMatiereMatiereGEP>(),
      TailleBrute<TypeNetRelationMatiereMatiereGEPZKTAvant1500>()};
  EXPECT_EQ(tailles, (std::vector<Integer>{124, 125, 68, 216, 216, 38, 39, 24, 15, 12, 158, 164, 92, 12, 12, 37, 24,
                                           61, 61, 44, 250, 250, 140, 172, 172, 92, 66, 66, 52, 40, 28}));
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : TNetBaseGEP::kNoms) {
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
    ASSERT_NE(PositionRegistreQdr(nom), nullptr);
    EXPECT_EQ(PositionRegistreQdr(nom)->Suffixe, nullptr);
  }
}

class StagingFormatsInABase : public ::testing::Test {
 protected:
  void SetUp() override {
    ms::TypeEtablissementBase e;
    e.Ident = 40;
    e.Rang = ms::TypeRangEtablissement::Et_Principal;
    principal = TBaseGEP::Ligne(Base.XiEtablissementBase(), e);
    ms::TypeContrat c;
    c.Ident = 50;
    contrat = TBaseGEP::Ligne(Base.XiContrat(), c);
  }
  template <class T>
  T* Ouvrir(P AProduit, const TypeVersion& AVersion, const char16_t* ANom) {
    Net.Ouvrir(AProduit, AVersion);
    T* t = Net.Table<T>(ANom);
    EXPECT_NE(t, nullptr) << platform::U8(ANom);
    return t;
  }
  TBaseGEP Base;
  TNetBaseGEP Net{Base};
  Cardinal principal = 0, contrat = 0;
};

TEST_F(StagingFormatsInABase, OldMEFRowsFindTheirStatisticalGroupByCode) {
  ms::TypeMEFStat4GEP s;
  s.Ident = 7;
  s.Code = u"2111";
  const Cardinal groupe = TBaseGEP::Ligne(Base.XiMEFStat4GEP(), s);
  auto* net = Ouvrir<TNetMEFGEPZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"MEFGEP");
  ASSERT_NE(net, nullptr);
  struct Cas {
    const char16_t* code;
    Cardinal numero;
    bool erreur;
  };
  for (const Cas& c : {Cas{u"", 0, false}, Cas{u"2111", groupe, false}, Cas{u"9999", 0, true}}) {
    SCOPED_TRACE(platform::U8(c.code));
    TypeNetMEFGEPAvant1600 n;
    n.Ident = 3;
    n.CodeMEFStat4 = c.code;
    ms::TypeMEFGEP m;
    const String erreurs = Arbre(net->DeserialiserArticle(n, m, C));
    EXPECT_EQ(m.NumeroMEFStat4, c.numero);
    EXPECT_EQ(Contient(erreurs, u"Code MEF Stat4 Inexistant"), c.erreur) << platform::U8(erreurs);
    EXPECT_EQ(erreurs.empty(), !c.erreur);
  }
  auto* ancien = Ouvrir<TNetMEFGEPZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"MEFGEP");
  ASSERT_NE(ancien, nullptr);
  TypeNetMEFGEPZKTAvant1500 n;
  n.CodeMEFStat4 = core::_TYPE_CHAINE_COURTE_ANSI<7>(String(u"2111"));
  n.LibelleLong = core::_TYPE_CHAINE_COURTE_ANSI<43>(String(u"Seconde générale et technologique, enseignements"));
  n.Libelle = core::_TYPE_CHAINE_COURTE_ANSI<6>(String(u"2NDE"));
  ms::TypeMEFGEP m;
  EXPECT_EQ(ancien->DeserialiserArticle(n, m, C), nullptr);
  EXPECT_EQ(m.NumeroMEFStat4, groupe);
  EXPECT_EQ(m.LibelleLong.VersChaine(), u"Seconde générale et technologique, ensei") << "cut to 40 units";
  EXPECT_EQ(m.Libelle.VersChaine(), u"2NDE");
}

TEST_F(StagingFormatsInABase, EachOldGroupLayoutAppliesItsOwnContractRule) {
  auto* n1600 = Ouvrir<TNetGroupeGEPZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"GROUPEGEP");
  ASSERT_NE(n1600, nullptr);
  TypeNetGroupeGEPZKTAvant1600 g;
  g.Ident = 1;
  g.IdentEtablissement = 3;  // an old ident: translated to the principal one
  g.IdentContrat = 0;
  ms::TypeGroupeGEP x;
  String erreurs = Arbre(n1600->DeserialiserArticle(g, x, C));
  EXPECT_TRUE(Contient(erreurs, u"TXiContrat")) << platform::U8(erreurs);
  EXPECT_EQ(x.NumeroEtablissementBase, principal);

  auto* n1500 = Ouvrir<TNetGroupeGEPZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"GROUPEGEP");
  ASSERT_NE(n1500, nullptr);
  TypeNetGroupeGEPZKTAvant1500 h;
  h.Ident = 2;
  h.IdentEtablissement = 3;
  h.IdentContrat = 0;
  h.Nom = core::_TYPE_CHAINE_COURTE_ANSI<19>(String(u"GROUPE-LANGUES-VIVANTES"));
  h.ANFF = core::_TYPE_CHAINE_COURTE_ANSI<6>(String(u"ABCDEF"));
  ms::TypeGroupeGEP y;
  EXPECT_EQ(n1500->DeserialiserArticle(h, y, C), nullptr) << "no error for contract 0 before 15.0";
  EXPECT_EQ(y.NumeroContrat, 0u);
  EXPECT_EQ(y.NumeroEtablissementBase, principal);
  EXPECT_EQ(y.Nom.VersChaine(), u"GROUPE-LANGUES-V") << "cut to 16 units";
  EXPECT_EQ(y.ANFF.VersChaine(), u"ABCD");
}

TEST_F(StagingFormatsInABase, OldTeachersReadWithThePrincipalEstablishmentAndLoseTheOldEmptyDiscipline) {
  ms::TypeDisciplineGEP d;
  d.Ident = 9;
  d.Nom = u"L1300";
  const Cardinal discipline = TBaseGEP::Ligne(Base.XiDisciplineGEP(), d);
  auto* net = Ouvrir<TNetProfesseurGEPZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15, 5), u"PROFESSEURGEP");
  ASSERT_NE(net, nullptr);
  TypeNetProfesseurGEPZKTAvant1600 n;
  n.Ident = 4;
  n.Nom = u"MARTIN";
  n.IdentEtablissement = 12345;
  n.IdentDiscipline = 9;
  n.TypeRessourceProf = 1;
  ms::TypeProfesseurGEP p;
  EXPECT_EQ(net->DeserialiserArticle(n, p, C), nullptr);
  EXPECT_EQ(p.NumeroEtablissementBase, principal);
  EXPECT_EQ(p.NumeroDiscipline, discipline);
  EXPECT_EQ(p.TypeRessourceProf, ms::TypeRessourceProfesseur::RP_Local);

  // The base's old empty discipline has the same article number: dropped.
  ms::TypeDiscipline vide;
  vide.Ident = 1;
  const Cardinal ancienneVide = TBaseGEP::Ligne(Base.XiDiscipline(), vide);
  ASSERT_EQ(ancienneVide, Base.XiDiscipline()->NumeroAncienArticleVideZKT());
  ASSERT_EQ(Base.XiDiscipline()->NumeroAncienArticleVideZKT(), discipline);
  EXPECT_EQ(net->DeserialiserArticle(n, p, C), nullptr);
  EXPECT_EQ(p.NumeroDiscipline, 0u);
}

TEST_F(StagingFormatsInABase, WithoutTheTranslatorAnOldEstablishmentRaises) {
  TNetBaseGEP sans(Base, false);
  sans.Ouvrir(P::Tzq_ZKT, TypeVersion(15));
  auto* net = sans.Table<TNetMatiereGEPZKTAvant1600>(u"MATIEREGEP");
  ASSERT_NE(net, nullptr);
  TypeNetMatiereGEPZKTAvant1600 n;
  n.IdentEtablissement = 3;
  ms::TypeMatiereGEP m;
  EXPECT_THROW(core::IgnorerResultat(net->DeserialiserArticle(n, m, C), u"it raises"), core::EElementIntrouvable);

  // With no principal establishment the translation gives 0: the row reads with its reference error.
  Base.XiEtablissementBase()->Vider();
  auto* avec = Ouvrir<TNetMatiereGEPZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"MATIEREGEP");
  ASSERT_NE(avec, nullptr);
  const String erreurs = Arbre(avec->DeserialiserArticle(n, m, C));
  EXPECT_TRUE(Contient(erreurs, u"TXiEtablissementBase")) << platform::U8(erreurs);
  EXPECT_EQ(m.NumeroEtablissementBase, 0u);
}

TEST_F(StagingFormatsInABase, OldLinksCutTheRegistrationNumberAndConstantsKeepTheirSequences) {
  ms::TypeMatiere mb;
  mb.Ident = 5;
  mb.Code = u"MATHS";
  const Cardinal matiere = TBaseGEP::Ligne(Base.XiMatiere(), mb);
  ms::TypeMatiereGEP mg;
  mg.Ident = 6;
  mg.NumeroEtablissementBase = principal;
  const Cardinal matiereGEP = TBaseGEP::Ligne(Base.XiMatiereGEP(), mg);
  auto* lien = Ouvrir<TNetRelationMatiereMatiereGEPZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"RELATIONMATIEREMATIEREGEP");
  ASSERT_NE(lien, nullptr);
  TypeNetRelationMatiereMatiereGEPZKTAvant1500 n;
  n.IdentMatiere = 5;
  n.IdentMatiereGEP = 6;
  n.MatriculeMatiereGEP = core::_TYPE_CHAINE_COURTE_ANSI<8>(String(u"06130012"));
  n.CodeMatiereGEP = core::_TYPE_CHAINE_COURTE_ANSI<6>(String(u"MATHS"));
  ms::TypeRelationMatiereMatiereGEP r;
  EXPECT_EQ(lien->DeserialiserArticle(n, r, C), nullptr);
  EXPECT_EQ(r.MatriculeMatiereGEP.VersChaine(), u"061300");
  EXPECT_EQ(r.CodeMatiereGEP.VersChaine(), u"MATHS");
  EXPECT_EQ(r.NumeroMatiere, matiere);
  EXPECT_EQ(r.NumeroMatiereGEP, matiereGEP);

  TypeNetConstanteGEP c;
  for (int i = 0; i < ms::kNombreSequencesGEP; ++i) c.SequenceEtDuree[i] = {Cardinal(480 + 55 * i), Cardinal(50 + i)};
  for (const TypeVersion& v : {TypeVersion(14), TypeVersion(16)}) {
    auto* net = Ouvrir<TNetXiQdrType<ms::TypeConstanteGEP, TypeNetConstanteGEP>>(P::Tzq_ZKT, v, u"CONSTANTEGEP");
    ASSERT_NE(net, nullptr);
    ms::TypeConstanteGEP x;
    ASSERT_TRUE(core::essai::SansErreur(net->DeserialiserArticle(c, x, C)));
    for (int i = 0; i < ms::kNombreSequencesGEP; ++i) {
      EXPECT_EQ(x.SequenceEtDuree[i].HeureDebut, Cardinal(480 + 55 * i));
      EXPECT_EQ(x.SequenceEtDuree[i].Duree, Cardinal(50 + i));
    }
  }
}

TEST_F(StagingFormatsInABase, ADivisionWrittenWithoutContractGathersTheWritingError) {
  auto* net = Ouvrir<TNetDivisionGEP>(P::Tzq_VELMARE, TypeVersion(12), u"DIVISIONGEP");
  ASSERT_NE(net, nullptr);
  ms::TypeDivisionGEP d;
  d.Ident = 8;
  d.Nom = u"3EME A";
  d.NumeroEtablissementBase = principal;
  d.NumeroContrat = 0;
  TypeNetDivisionGEP n;
  n.IdentContrat = 99;
  const String erreurs = Arbre(net->SerialiserArticle(d, n, C, 1));
  EXPECT_TRUE(Contient(erreurs, u"Erreur conversion sérialisation")) << platform::U8(erreurs);
  const Cardinal contratEcrit = n.IdentContrat, etablissementEcrit = n.IdentEtablissementBase;  // packed fields
  EXPECT_EQ(contratEcrit, 0u);
  EXPECT_EQ(etablissementEcrit, 40u);
  ms::TypeDivisionGEP relue;
  EXPECT_EQ(net->DeserialiserArticle(n, relue, C), nullptr) << "contract 0 is no error on reading";
}

// Whole sections written and read back: this product's field by field, the
// timetabling product's 16.0 bases raw.
TEST(StagingFormatsSections, CurrentLayoutsRoundTrip) {
  for (const auto& [produit, version] :
       {std::pair{P::Tzq_VELMARE, TypeVersion(12)}, std::pair{P::Tzq_ZKT, TypeVersion(16)}}) {
    auto remplir = [](TBaseGEP& b) {
      ms::TypeEtablissementBase e;
      e.Ident = 40;
      TBaseGEP::Ligne(b.XiEtablissementBase(), e);
      ms::TypeContrat c;
      c.Ident = 50;
      TBaseGEP::Ligne(b.XiContrat(), c);
    };
    TBaseGEP source;
    remplir(source);
    ms::TypeProfesseurGEP p;
    p.Ident = 4;
    p.NumeroIndividu = u"0123456789";
    p.Nom = u"DUPRÉ";
    p.Prenom = u"Anaïs";
    p.Fonction = u"Professeure documentaliste";
    p.NumeroEtablissementBase = 1;
    p.Traite = true;
    p.TypeRessourceProf = ms::TypeRessourceProfesseur::RP_Local;
    TBaseGEP::Ligne(source.XiProfesseurGEP(), p);
    ms::TypeGroupeGEP g;
    g.Ident = 5;
    g.Nom = u"G1";
    g.ANFF = u"AB12";
    g.NumeroEtablissementBase = 1;
    g.NumeroContrat = 1;
    TBaseGEP::Ligne(source.XiGroupeGEP(), g);
    ms::TypeDivisionGEP d;
    d.Ident = 6;
    d.Nom = u"6A";
    d.Partie = true;
    d.NumeroProfPrincipal = 1;
    d.ANFF = u"XY";
    d.NumeroEtablissementBase = 1;
    d.NumeroContrat = 1;
    TBaseGEP::Ligne(source.XiDivisionGEP(), d);
    TNetBaseGEP netSource(source);
    netSource.Ouvrir(produit, version);

    TBaseGEP cible;
    remplir(cible);
    TNetBaseGEP netCible(cible);
    netCible.Ouvrir(produit, version);
    for (const char16_t* nom : {u"PROFESSEURGEP", u"GROUPEGEP", u"DIVISIONGEP"}) {
      auto f = essai::Formateur();
      netSource.Table<TNetXiQdr>(nom)->SerialiserTout(f.get(), core::TFSComplet::Format());
      core::TMemoryStream flux(essai::Octets(*f));
      auto h = essai::Formateur(&flux);
      netCible.Table<TNetXiQdr>(nom)->DeserialiserTout(h.get(), core::TFSComplet::Format());
    }
    ASSERT_EQ(cible.XiProfesseurGEP()->NombreArticles(), 1u);
    const ms::TypeProfesseurGEP q = cible.XiProfesseurGEP()->Get(1);
    EXPECT_EQ(q.Ident, 4u);
    EXPECT_EQ(q.NumeroIndividu.VersChaine(), u"0123456789");
    EXPECT_EQ(q.Nom.VersChaine(), u"DUPRÉ");
    EXPECT_EQ(q.Prenom.VersChaine(), u"Anaïs");
    EXPECT_EQ(q.Fonction.VersChaine(), u"Professeure documentaliste");
    EXPECT_TRUE(q.Traite);
    EXPECT_EQ(q.TypeRessourceProf, ms::TypeRessourceProfesseur::RP_Local);
    EXPECT_EQ(q.NumeroEtablissementBase, 1u);
    ASSERT_EQ(cible.XiGroupeGEP()->NombreArticles(), 1u);
    EXPECT_EQ(cible.XiGroupeGEP()->Get(1).ANFF.VersChaine(), u"AB12");
    EXPECT_EQ(cible.XiGroupeGEP()->Get(1).NumeroContrat, 1u);
    ASSERT_EQ(cible.XiDivisionGEP()->NombreArticles(), 1u);
    const ms::TypeDivisionGEP e = cible.XiDivisionGEP()->Get(1);
    EXPECT_TRUE(e.Partie);
    EXPECT_EQ(e.NumeroProfPrincipal, 1u);
    EXPECT_EQ(e.ANFF.VersChaine(), u"XY");
  }
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_gep_test
