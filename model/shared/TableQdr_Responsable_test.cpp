#include "model/shared/TableQdr_Responsable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/params/ParametresSelonPays.h"
#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "objectdb/BaseXi.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::shared::table_qdr_responsable_test {
namespace {

using essai::Creer;
using essai::Message;

// The guardian tables and the tables they point to, created in the base's
// order, so that the references are declared.
class TBaseResponsables : public essai::TBaseAvecAdresses {
 public:
  TBaseResponsables() { Construire(); }
  void InstancierTables() override {
    InstancierAdresses();
    Professions = Ajouter(std::make_unique<TXiProfession>());
    Situations = Ajouter(std::make_unique<TXiSituation>());
    Paires = Ajouter(std::make_unique<TXiRelationProfessionSituation>(Professions, Situations));
    Responsables =
        Ajouter(std::make_unique<TXiResponsable>(Authentifiants, Civilites, Coordonnees, Professions, Situations));
    Liens = Ajouter(std::make_unique<TXiLienParente>());
  }
  TXiProfession* Professions;
  TXiSituation* Situations;
  TXiRelationProfessionSituation* Paires;
  TXiResponsable* Responsables;
  TXiLienParente* Liens;
};

class Responsables : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto* n : {&login, &loginENT}) {
      TypeAuthentifiant l;
      base.Authentifiants->InitialiserArticle(l);
      l.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
      l.Login = core::ChaineVersLoginCrypte(n == &login ? u"parent" : u"parent.ent");
      *n = Creer(*base.Authentifiants, l);
    }
    TypeCivilite c;
    c.Nom = u"Mme";
    madame = Creer(*base.Civilites, c);
    c.Nom = u"M.";
    monsieur = Creer(*base.Civilites, c);
  }
  void TearDown() override { model::params::TContexteInstallation::Courant().Reinitialiser(); }

  TypeResponsable Nouveau(const String& nom, const String& prenoms, Cardinal civilite = 0, Cardinal contact = 0) {
    TypeResponsable r;
    t.InitialiserArticle(r);
    r.Nom = nom;
    r.Prenoms = prenoms;
    r.NumeroCivilite = civilite;
    r.NumeroCoordonnees = contact;
    r.NumeroAuthentifiant = login;
    r.NumeroAuthentifiantENT = loginENT;
    return r;
  }
  Cardinal Responsable(const String& nom, const String& prenoms, Cardinal civilite = 0, Cardinal contact = 0) {
    return Creer(t, Nouveau(nom, prenoms, civilite, contact));
  }
  Cardinal Contact(const String& email = u"") {
    TypeCoordonnees c;
    base.Coordonnees->InitialiserArticle(c);
    c.EMail = email;
    return Creer(*base.Coordonnees, c);
  }

  TBaseResponsables base;
  TXiResponsable& t = *base.Responsables;
  Cardinal login = 0, loginENT = 0, madame = 0, monsieur = 0;
};

TEST_F(Responsables, IndexesTwoToFourInTheirOrder) {
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParNomPrenomCiviliteEtCoordonnees());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParIdentSconet());
  EXPECT_EQ(t.IndexComparaison(4), t.IndexParAuthentifiantENT());
  EXPECT_EQ(t.ClassName(), u"TXiResponsable");
}

TEST_F(Responsables, ANewGuardianIsExtractedInformedAndHasNoSconetIdentifier) {
  TypeResponsable r;
  r.NbEnfantsACharge = 3;
  r.EstDelegue = true;
  r.Nom = u"Ancien";
  t.InitialiserArticle(r);
  EXPECT_EQ(r.IdentSconet, 4294967295u);
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_TRUE(r.DestinataireInfosGenerales);
  EXPECT_FALSE(r.EstDelegue);
  EXPECT_EQ(r.NbEnfantsACharge + r.NbEnfantsSecondDegre + r.NumeroProfession + r.NumeroSituation, 0u);
  EXPECT_TRUE(r.Nom.empty()) << "cleared first";
}

TEST_F(Responsables, ARealSconetIdentifierIsOneGuardiansAndNoneIsShared) {
  const Cardinal a = Responsable(u"Martin", u"Anne");
  const Cardinal b = Responsable(u"Martin", u"Bruno");
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u) << "two guardians without identifier coexist";
  EXPECT_EQ(t.NumeroArticleDIdentSconet(4294967295u), 0u) << "even though such guardians exist";

  TypeResponsable r = Nouveau(u"Petit", u"Claire");
  r.IdentSconet = 1234;
  const Cardinal c = Creer(t, r);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(t.NumeroArticleDIdentSconet(1234), c);
  EXPECT_EQ(t.NumeroArticleDIdentSconet(1235), 0u);
  r.Prenoms = u"Denis";
  EXPECT_EQ(Creer(t, r), 0u) << "a second guardian with that identifier";
  TypeResponsable m = t.Get(a);
  m.IdentSconet = 1234;
  EXPECT_EQ(Message([&] { t.ModifierCS(a, m); }), u"Erreur : modification de l'article impossible");
  EXPECT_EQ(t.Get(a).IdentSconet, 4294967295u) << "the refused change left the row as it was";
  m.IdentSconet = 77;
  t.ModifierCS(a, m);
  EXPECT_EQ(t.NumeroArticleDIdentSconet(77), a);
  EXPECT_EQ(t.NombreArticles(), 3u);
}

TEST_F(Responsables, TheMainAndWorkspaceLoginsAreRequiredTheRelayOneIsNot) {
  TypeResponsable r = Nouveau(u"Martin", u"Anne");
  r.NumeroAuthentifiant = 0;
  r.NumeroAuthentifiantENT = 0;
  EXPECT_EQ(Message([&] { Creer(t, r); }),
            u"Erreur de référencement : TXiResponsable : NumeroAuthentifiant -> TXiAuthentifiant, TXiResponsable : "
            u"NumeroAuthentifiantENT -> TXiAuthentifiant");
  EXPECT_EQ(t.NombreArticles(), 0u);
  r = Nouveau(u"Martin", u"Anne");
  r.NumeroAuthentifiantCAS = 0;
  EXPECT_NE(Creer(t, r), 0u);
  r.Prenoms = u"Bruno";
  r.NumeroProfession = 42;
  EXPECT_EQ(Message([&] { Creer(t, r); }),
            u"Erreur de référencement : TXiResponsable : (null_ok) NumeroProfession -> TXiProfession")
      << "a nullable reference still names a row";
}

TEST_F(Responsables, ReferencedProfessionsAndSituationsAreNotDeleted) {
  TypeProfession p;
  p.LibelleLong = u"Agriculteur";
  const Cardinal agriculteur = Creer(*base.Professions, p);
  p.LibelleLong = u"Artisan";
  const Cardinal artisan = Creer(*base.Professions, p);
  TypeSituation s;
  s.LibelleLong = u"Retraité";
  const Cardinal retraite = Creer(*base.Situations, s);
  TypeResponsable r = Nouveau(u"Martin", u"Anne");
  r.NumeroProfession = agriculteur;
  ASSERT_NE(Creer(t, r), 0u);
  TypeRelationProfessionSituation paire;
  paire.NumeroProfession = artisan;
  paire.NumeroSituation = retraite;
  ASSERT_NE(Creer(*base.Paires, paire), 0u);

  EXPECT_EQ(Message([&] { base.Professions->DetruireCS(agriculteur); }),
            u"Tentative de suppression d'un article référencé");
  EXPECT_EQ(Message([&] { base.Professions->DetruireCS(artisan); }),
            u"Tentative de suppression d'un article référencé")
      << "named by a pair";
  EXPECT_EQ(Message([&] { base.Situations->DetruireCS(retraite); }), u"Tentative de suppression d'un article référencé");
  EXPECT_EQ(base.Professions->NombreArticles(), 2u);
  EXPECT_EQ(base.Situations->NombreArticles(), 1u);
  paire.NumeroSituation = 0;
  EXPECT_NE(Message([&] { Creer(*base.Paires, paire); }), u"(nothing raised)") << "a pair names both sides";
}

TEST_F(Responsables, NamesCivilityAndContactRowAreOneKey) {
  const Cardinal contact1 = Contact(), contact2 = Contact();
  const Cardinal second = Responsable(u"Dupont", u"Marie", madame, contact2);
  ASSERT_NE(second, 0u);
  EXPECT_EQ(Responsable(u"DUPONT", u"marie", madame, contact2), 0u) << "case ignored";
  const Cardinal premier = Responsable(u"Dupont", u"Marie", madame, contact1);
  ASSERT_NE(premier, 0u);
  const Cardinal monsieurDupont = Responsable(u"Dupont", u"Marie", monsieur, contact1);
  ASSERT_NE(monsieurDupont, 0u) << "another civility";
  EXPECT_EQ(t.NumeroArticleDeNomPrenomCiviliteEtCoordonnees(u"dupont", u"MARIE", madame, contact2), second);
  EXPECT_EQ(t.NumerosArticlesDeNomPrenomEtCivilite(u"Dupont", u"Marie", madame, false),
            (TCardinalDynArray{premier, second}))
      << "in the order of the contact rows";
  EXPECT_EQ(t.NumerosArticlesDeNomPrenomEtCivilite(u"Dupont", u"Marié", madame, false), TCardinalDynArray{})
      << "accents count without the flag";
  const TCardinalDynArray tous = t.NumerosArticlesDeNomEtPrenom(u"DUPONT", u"marie", false);
  EXPECT_EQ(tous.size(), 3u);
  EXPECT_EQ(t.GetListeArticlesNomsASC().VersTableau(), tous);
}

TEST_F(Responsables, WithTheFlagNamesAreFoldedAndTheWalkStopsAtTheFirstMismatch) {
  const Cardinal helene = Responsable(u"Durand", u"Helene", madame, Contact());
  const Cardinal heleneMonsieur = Responsable(u"Durand", u"Helene", monsieur, Contact());
  // Sorts after the row above (accents come second), and matches once folded.
  const Cardinal heleneAccent = Responsable(u"Durand", u"Hélène", madame, Contact());
  ASSERT_NE(heleneAccent, 0u);
  ASSERT_LT(madame, monsieur);
  EXPECT_EQ(t.NumerosArticlesDeNomPrenomEtCivilite(u"Durand", u"Hélène", madame, false),
            TCardinalDynArray{heleneAccent});
  EXPECT_EQ(t.NumerosArticlesDeNomPrenomEtCivilite(u"DURAND", u"Hélène", madame, true), TCardinalDynArray{helene})
      << "the other civility's row ends the walk before the accented one";
  EXPECT_EQ(t.NumerosArticlesDeNomPrenomEtCivilite(u"Durand", u"Hélène", monsieur, true),
            TCardinalDynArray{heleneMonsieur});
  EXPECT_EQ(t.NumerosArticlesDeNomEtPrenom(u"Durand", u"Hélène", true),
            (TCardinalDynArray{helene, heleneMonsieur, heleneAccent}))
      << "without civility nothing ends the walk";
  EXPECT_EQ(t.NumerosArticlesDeNomEtPrenom(u"Durand", u"Helen", true), TCardinalDynArray{});
  EXPECT_EQ(t.NumerosArticlesDeNomEtPrenom(u"Dur", u"Hélène", true), TCardinalDynArray{});
}

TEST_F(Responsables, EmailListsTrimTheAddressAndTogetherHoldEveryGuardianOnce) {
  const struct {
    const char16_t* nom;
    bool contact;
    const char16_t* email;
    bool avec;
  } cas[] = {
      {u"Zola", true, u"zola@example.org", true},
      {u"Blanc", true, u"   ", false},
      {u"Morel", false, u"", false},
      {u"Arnaud", true, u"\t arnaud@example.org \r\n", true},
      {u"Roux", true, u"\r\n\t", false},
      {u"Caron", true, u"", false},
  };
  std::vector<std::tuple<String, Cardinal, bool>> parNom;
  for (const auto& c : cas)
    parNom.emplace_back(c.nom, Responsable(c.nom, u"X", 0, c.contact ? Contact(c.email) : 0), c.avec);
  std::sort(parNom.begin(), parNom.end());
  TCardinalDynArray avec, sans;
  for (const auto& ligne : parNom) (std::get<2>(ligne) ? avec : sans).push_back(std::get<1>(ligne));
  EXPECT_EQ(t.NumerosArticlesAvecEmail(), avec) << "in the order of the names";
  EXPECT_EQ(t.NumerosArticlesSansEmail(), sans);
  EXPECT_EQ(avec.size() + sans.size(), t.NombreArticles());
}

TEST_F(Responsables, ContactsAndTownsOfGuardiansWithAndWithoutContactRow) {
  TypeVille v;
  v.Libelle = u"Lyon";
  const Cardinal lyon = Creer(*base.Villes, v);
  TypeCoordonnees c;
  base.Coordonnees->InitialiserArticle(c);
  c.NumeroVille = lyon;
  c.Adresse1 = u"1 rue Neuve";
  const Cardinal contact = Creer(*base.Coordonnees, c);
  const Cardinal avec = Responsable(u"Martin", u"Anne", 0, contact);
  const Cardinal sans = Responsable(u"Martin", u"Bruno");
  EXPECT_EQ(t.NumeroVilleDeResponsableNumero(avec), lyon);
  EXPECT_EQ(t.NumeroVilleDeResponsableNumero(sans), 0u);
  EXPECT_EQ(t.NumeroVilleDeResponsableNumero(999), 0u);
  EXPECT_EQ(t.GetCoordonnees(avec).Adresse1, u"1 rue Neuve");
  for (Cardinal n : {sans, Cardinal{999}}) {
    const TypeCoordonnees d = t.GetCoordonnees(n);
    EXPECT_TRUE(d.CourrierPapierAutorise) << "the contact table's defaults";
    EXPECT_EQ(d.TelephonePortable.Indicatif, u"+33");
    EXPECT_EQ(d.Ident, 0u);
  }
}

TEST_F(Responsables, ReverseLookupsDelegatesAndTheWorkspaceLoginIndex) {
  TypeAuthentifiant l;
  base.Authentifiants->InitialiserArticle(l);
  l.Login = core::ChaineVersLoginCrypte(u"autre.ent");
  const Cardinal autreENT = Creer(*base.Authentifiants, l);
  TypeResponsable r = Nouveau(u"Zola", u"Emile", madame);
  r.NumeroAuthentifiantENT = autreENT;
  r.EstDelegue = true;
  const Cardinal a = Creer(t, r);
  const Cardinal b = Responsable(u"Anouilh", u"Jean");
  r = Nouveau(u"Balzac", u"Honoré", madame);
  r.NumeroAuthentifiantCAS = autreENT;
  r.EstDelegue = true;
  const Cardinal c = Creer(t, r);
  EXPECT_EQ(t.NumerosArticlesDeCiviliteNumero(madame), (TCardinalDynArray{a, c}));
  EXPECT_EQ(t.NumerosArticlesDeCiviliteNumero(0), TCardinalDynArray{b}) << "0 lists the empty ones";
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantNumero(login), (TCardinalDynArray{a, b, c}));
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantCASNumero(autreENT), TCardinalDynArray{c});
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantENTNumero(loginENT), (TCardinalDynArray{b, c}));
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantENTNumero(autreENT), TCardinalDynArray{a});
  EXPECT_EQ(t.NumerosArticlesDeProfessionNumero(5), TCardinalDynArray{});
  EXPECT_EQ(t.NombreTotalResponsablesDelegues(), 2u);
  EXPECT_TRUE(t.EstDelegue(c));
  EXPECT_FALSE(t.EstDelegue(b));
  EXPECT_FALSE(t.EstDelegue(999));
}

// The three national lists behave alike.
template <class Table>
class ListesResponsable : public ::testing::Test {
 protected:
  Table t;
  Cardinal Creer(const String& libelle, const String& code) {
    typename Table::TypeArticle r;
    r.Ident = t.GetIdentValide();
    r.LibelleLong = libelle;
    r.CodeSconet = code;
    return objectdb::essai::CreeOuRefusee(t, r);
  }
};
using TablesListes = ::testing::Types<TXiProfession, TXiSituation, TXiLienParente>;
TYPED_TEST_SUITE(ListesResponsable, TablesListes);

TYPED_TEST(ListesResponsable, OneRowPerLongLabelCodesShared) {
  auto& t = this->t;
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParLibelleLong());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParCodeSconet());
  const Cardinal a = this->Creer(u"Père", u"1");
  const Cardinal b = this->Creer(u"Mère", u"1");
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u) << "one code for two rows";
  EXPECT_EQ(this->Creer(u"PÈRE", u"2"), 0u) << "the long label ignores case";
  EXPECT_EQ(t.NumeroArticleDeLibelleLong(u"mère"), b);
  EXPECT_EQ(t.NumeroArticleDeLibelleLong(u"Mere"), 0u) << "accents count";
  EXPECT_EQ(t.GetLibelleLong(a), u"Père");
  EXPECT_EQ(t.GetLibelleLong(0), u"");
  EXPECT_EQ(t.GetLibelleLong(999), u"");
}

TEST(RelationProfessionSituation, PairsAreFoundFromEitherSideInNumberOrder) {
  TXiProfession professions;
  TXiSituation situations;
  TXiRelationProfessionSituation paires(&professions, &situations);
  EXPECT_EQ(paires.IndexComparaison(2), paires.IndexParProfessionEtSituation());
  EXPECT_EQ(paires.IndexComparaison(3), paires.IndexParSituationEtProfession());
  const auto paire = [&](Cardinal p, Cardinal s) { return Creer(paires, TypeRelationProfessionSituation{0, p, s}); };
  const Cardinal p7s3 = paire(7, 3), p2s3 = paire(2, 3), p7s1 = paire(7, 1);
  EXPECT_EQ(paire(7, 3), 0u) << "one row per pair";
  EXPECT_EQ(paires.NumeroArticleDeProfessionEtSituation(7, 1), p7s1);
  EXPECT_EQ(paires.NumeroArticleDeProfessionEtSituation(1, 7), 0u);
  EXPECT_EQ(paires.NumerosArticlesDeProfessionNumero(7), (TCardinalDynArray{p7s1, p7s3}));
  EXPECT_EQ(paires.NumerosArticlesDeSituationNumero(3), (TCardinalDynArray{p2s3, p7s3}));
  EXPECT_EQ(paires.NumerosSituationsDeProfessionNumero(7), (TCardinalDynArray{1, 3}));
  EXPECT_EQ(paires.NumerosProfessionsDeSituationNumero(3), (TCardinalDynArray{2, 7}));
  EXPECT_EQ(paires.NumerosSituationsDeProfessionNumero(2), TCardinalDynArray{3});
  EXPECT_EQ(paires.NumerosSituationsDeProfessionNumero(5), TCardinalDynArray{}) << "a profession without pairs";
}

}  // namespace
}  // namespace model::shared::table_qdr_responsable_test
