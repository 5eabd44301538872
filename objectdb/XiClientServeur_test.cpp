#include "objectdb/XiClientServeur.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "core/OptionsLibrairies.h"
#include "objectdb/EssaiCreation_test.h"
#include "objectdb/References.h"
#include "platform/Texte.h"

namespace objectdb::xi_client_serveur_test {
namespace {

using core::Byte;
using core::Cardinal;

struct TypeClasse {
  Cardinal Ident = 0;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeClasse, Ident, Nom)

enum class TypeGenreCible : uint8_t { GC_Classe, GC_Eleve, GC_Autre };
QUORVEL_DECRIRE_ENUM(TypeGenreCible, GC_Classe, GC_Eleve, GC_Autre)

struct TypeEleve {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroClasse = 0;
  Cardinal IdentClasse = 0;
  Cardinal NumeroTuteur = 0;  // another student, or itself
  TypeGenreCible Genre = TypeGenreCible::GC_Classe;
  Cardinal NumeroCible = 0;
};
QUORVEL_DECRIRE_RECORD(TypeEleve, Ident, Nom, NumeroClasse, IdentClasse, NumeroTuteur, Genre, NumeroCible)

struct TypeSansIdent {
  Integer Ident = 0;
  Integer Valeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSansIdent, Ident, Valeur)

class TXiClasse : public TXiClientServeur<TypeClasse> {
 public:
  TXiClasse() { FIndexParNom = CreerIndex(true, {u"Nom"}, 2); }
  TIndexComparaison<TypeClasse>* FIndexParNom;
};

class TXiEleve : public TXiClientServeur<TypeEleve> {
 public:
  explicit TXiEleve(TXiClasse* classes) : FTableClasse(classes) {
    FIndexParClasseNom = CreerIndex(true, {u"NumeroClasse", u"Nom"}, 2);
  }
  void InitialiserReferencement() override {
    TXiClientServeur<TypeEleve>::InitialiserReferencement();
    DeclarerReference(u"NumeroClasse", FTableClasse, false);
    DeclarerReferenceParIdent(u"IdentClasse", FTableClasse, true);
    DeclarerReference(u"NumeroTuteur", this, true);
    DeclarerReferenceDuGenre<TypeGenreCible>(u"NumeroCible", u"Genre", true);
  }
  TXiClasse* FTableClasse;
  TIndexComparaison<TypeEleve>* FIndexParClasseNom;
};

class ClientServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    genres.Declarer<TypeGenreCible>({&classes, &eleves});
    eleves.SetInfoParGenre(&genres);
    eleves.InitialiserReferencement();
    c1 = CreerClasse(u"6A");
    c2 = CreerClasse(u"6B");
  }
  Cardinal CreerClasse(const String& nom) {
    TypeClasse c;
    c.Ident = classes.GetIdentValide();
    c.Nom = nom;
    return objectdb::essai::CreeOuRefusee(classes, c);
  }
  TypeEleve Eleve(const char* nom, Cardinal classe) {
    TypeEleve e;
    e.Ident = eleves.GetIdentValide();
    e.Nom = platform::U16(nom);
    e.NumeroClasse = classe;
    return e;
  }
  TAssocParGenreValeurEtTable genres;
  TXiClasse classes;
  TXiEleve eleves{&classes};
  Cardinal c1 = 0, c2 = 0;
};

TEST_F(ClientServeur, IdentsAreHandedOutAndFound) {
  TXiClasse t;
  EXPECT_EQ(t.GetIdentValide(), 1u);
  EXPECT_EQ(t.GetIdentValide(), 2u);
  EXPECT_EQ(t.GetIdentValide(), 3u);
  EXPECT_EQ(classes.IdentEnNumero(2), c2);
  EXPECT_EQ(classes.NumeroEnIdent(c1), 1u);
  EXPECT_EQ(classes.IdentEnNumero(99), 0u);
  EXPECT_EQ(classes.IdentEnNumeroEx(0), 0u);
  EXPECT_THROW(classes.IdentEnNumeroEx(99), EExceptionArticleInexistant);
  EXPECT_EQ(classes.IndexComparaison(1), classes.IndexParIdent_()) << "the ident index is number 1";
}

TEST_F(ClientServeur, SignedIdentFieldMeansNoIdents) {
  TXiClientServeur<TypeSansIdent> t;
  EXPECT_FALSE(t.AIdents());
  TypeSansIdent r;
  r.Ident = 5;
  EXPECT_EQ(t.GetIdent_(&r), 0u);
  EXPECT_EQ(t.CreerArticle(r), 1u);
  EXPECT_EQ(t.CreerArticle(r), 2u) << "no unique ident index";
}

TEST_F(ClientServeur, ModifierCSChangingTheIdentRaisesAndLeavesTheRecord) {
  TypeEleve e = Eleve("Paul", c1);
  const Cardinal n = eleves.CreerCS(e);
  TypeEleve m = eleves.Get(n);
  m.Ident += 100;
  m.Nom = u"Pierre";
  try {
    eleves.ModifierCS(n, m);
    FAIL();
  } catch (const EExceptionModificationIdent& ex) {
    EXPECT_EQ(ex.Message(), u"Tentative de modification d'un champ protégé (ident)");
  }
  EXPECT_EQ(eleves.Get(n).Nom, u"Paul");
}

TEST_F(ClientServeur, ReferenceChecksOnCreationAndModification) {
  TypeEleve e = Eleve("Paul", 0);
  try {
    eleves.CreerCS(e);
    FAIL();
  } catch (const EExceptionReferencementInvalide& ex) {
    ASSERT_EQ(ex.FReferencements.size(), 1u);
    EXPECT_EQ(ex.Message(), u"Erreur de référencement : TXiEleve : NumeroClasse -> TXiClasse");
  }
  EXPECT_EQ(eleves.NombreArticles(), 0u);
  e.NumeroClasse = c1;
  e.IdentClasse = 77;
  EXPECT_THROW(eleves.CreerCS(e), EExceptionReferencementInvalide) << "no class has ident 77";
  e.IdentClasse = classes.NumeroEnIdent(c2);
  const Cardinal n = eleves.CreerCS(e);
  ASSERT_NE(n, 0u);
  // An already invalid reference left unchanged is accepted.
  classes.DetruireArticle(c2);
  TypeEleve m = eleves.Get(n);
  m.Nom = u"Paul2";
  EXPECT_NO_THROW(eleves.ModifierCS(n, m));
  m.NumeroClasse = 42;
  EXPECT_THROW(eleves.ModifierCS(n, m), EExceptionReferencementInvalide);
  EXPECT_EQ(eleves.Get(n).NumeroClasse, c1);
  EXPECT_THROW(eleves.ModifierCS(99, m), EExceptionArticleInexistant);
}

TEST_F(ClientServeur, LocalRefusalsOfTheClientServerChanges) {
  TypeEleve a = Eleve("Paul", c1), b = Eleve("PAUL", c1);
  ASSERT_NE(eleves.CreerCS(a), 0u);
  EXPECT_EQ(objectdb::essai::CreeOuRefusee(eleves, b), 0u) << "a refused local creation returns 0";
  b = Eleve("Jean", c1);
  const Cardinal n = eleves.CreerCS(b);
  TypeEleve m = eleves.Get(n);
  m.Nom = u"paul";
  EXPECT_THROW(eleves.ModifierCS(n, m), EExceptionModificationImpossible);
  EXPECT_THROW(eleves.DetruireCS(0), EExceptionArticleInexistant);
  EXPECT_THROW(eleves.DetruireCS(99), EExceptionArticleInexistant);
}

TEST_F(ClientServeur, DeletionOfAReferencedRecordRaisesButASelfReferenceDoesNot) {
  TypeEleve e = Eleve("Paul", c1);
  const Cardinal n = eleves.CreerCS(e);
  try {
    classes.DetruireCS(c1);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& ex) {
    EXPECT_EQ(ex.Message(), u"Tentative de suppression d'un article référencé");
    EXPECT_EQ(ex.FNumeroArticle, c1);
  }
  EXPECT_TRUE(classes.Existe(c1));
  TypeEleve m = eleves.Get(n);
  m.NumeroTuteur = n;
  eleves.ModifierCS(n, m);
  EXPECT_FALSE(eleves.ArticleEstReference(n));
  EXPECT_NO_THROW(eleves.DetruireCS(n));
  EXPECT_NO_THROW(classes.DetruireCS(c1));
}

TEST_F(ClientServeur, ARecordWithoutIdentIsNotReferencedByNullIdentReferences) {
  TypeClasse sansIdent;
  sansIdent.Nom = u"sans ident";
  const Cardinal c0 = classes.CreerArticle(sansIdent);
  TypeEleve e = Eleve("A", c1);  // IdentClasse 0: a null reference by ident
  eleves.CreerCS(e);
  EXPECT_FALSE(classes.ArticleEstReference(c0));
  EXPECT_EQ(classes.NombreReferencantsPourArticle(c0), 0u);
  EXPECT_NO_THROW(classes.DetruireCS(c0));
}

TEST_F(ClientServeur, DebugMessageListsTheReferencingRecords) {
  TypeEleve a = Eleve("A", c1), b = Eleve("B", c1);
  eleves.CreerCS(a);
  eleves.CreerCS(b);
  core::OptionsLibrairies().debug = true;
  try {
    classes.DetruireCS(c1);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& ex) {
    EXPECT_EQ(ex.Message(),
              u"Tentative de suppression d'un article référencé : TXiEleve : NumeroClasse -> TXiClasse[1, 2]");
    EXPECT_EQ(ex.FReferencements.size(), 1u);
  }
  core::ReinitialiserOptionsLibrairies();
}

TEST_F(ClientServeur, ReverseLookupsCountAndList) {
  TypeEleve a = Eleve("A", c1), b = Eleve("B", c1);
  const Cardinal na = eleves.CreerCS(a);
  b.NumeroTuteur = na;
  b.IdentClasse = classes.NumeroEnIdent(c1);
  const Cardinal nb = eleves.CreerCS(b);
  EXPECT_EQ(classes.NombreReferencantsPourArticle(c1), 3u) << "B counts once per reference";
  EXPECT_EQ(classes.NumerosReferencantsPourArticle(c1, &eleves), (TCardinalDynArray{na, nb}));
  EXPECT_TRUE(classes.ArticleEstReferencePar(c1, &eleves));
  EXPECT_FALSE(classes.ArticleEstReferenceSaufPourTables(c1, {&eleves}));
  EXPECT_TRUE(eleves.ArticleEstReference(na));
  EXPECT_FALSE(classes.ArticleEstReference(c2));
}

TEST_F(ClientServeur, ReferenceByGenre) {
  TypeEleve e = Eleve("A", c1);
  e.Genre = TypeGenreCible::GC_Classe;
  e.NumeroCible = 9;
  EXPECT_THROW(eleves.CreerCS(e), EExceptionReferencementInvalide);
  e.Genre = TypeGenreCible::GC_Autre;
  const Cardinal n = eleves.CreerCS(e);
  EXPECT_NE(n, 0u) << "a genre without a table has no target";
  TypeEleve f = Eleve("B", c1);
  f.Genre = TypeGenreCible::GC_Eleve;
  f.NumeroCible = n;
  eleves.CreerCS(f);
  EXPECT_TRUE(eleves.ArticleEstReference(n));
  EXPECT_EQ(eleves.Referencements().back()->ToString(), u"TXiEleve : (null_ok) NumeroCible -> Table du genre Genre");
}

TEST_F(ClientServeur, ReferenceReusesAnIndexStartingWithItsField) {
  // Unique index on (NumeroClasse, Nom): the class reference searches it.
  EXPECT_EQ(eleves.Referencements()[0]->FIndexRecherche_, eleves.FIndexParClasseNom);
  EXPECT_NE(dynamic_cast<TIndexComparaisonInterne_*>(eleves.Referencements()[2]->FIndexRecherche_), nullptr);
}

TEST_F(ClientServeur, SwitchingOffNullReferencesChecksEveryRecord) {
  eleves.SetAutoriserTousReferencementsNuls(true);
  TypeEleve a = Eleve("A", 0), b = Eleve("B", 0);
  eleves.CreerCS(a);
  eleves.CreerCS(b);
  EXPECT_THROW(eleves.SetAutoriserTousReferencementsNuls(false), EExceptionReferencementInvalide);
  EXPECT_TRUE(eleves.AutoriserTousReferencementsNuls());
}

// Withdrawn over rows already holding null references: those rows are
// named and kept, and every later write is checked again.
TEST_F(ClientServeur, WithdrawingNullReferencesOverInvalidRowsNamesThemAndChecksTheNextWrites) {
  eleves.SetAutoriserTousReferencementsNuls(true);
  TypeEleve a = Eleve("A", 0), b = Eleve("B", c1), c = Eleve("C", 0);
  const Cardinal na = eleves.CreerCS(a);
  eleves.CreerCS(b);
  const Cardinal nc = eleves.CreerCS(c);
  EXPECT_EQ(eleves.InterdireReferencementsNuls(), (std::vector<Cardinal>{na, nc}));
  EXPECT_FALSE(eleves.AutoriserTousReferencementsNuls());
  EXPECT_EQ(eleves.NombreArticles(), 3);
  TypeEleve d = Eleve("D", 0);
  EXPECT_THROW(eleves.CreerCS(d), EExceptionReferencementInvalide);
  EXPECT_EQ(eleves.NombreArticles(), 3);
}

TEST_F(ClientServeur, IdentCounterGoesBackWithTheLevel) {
  TXiClasse t;
  EXPECT_EQ(t.GetIdentValide(), 1u);
  t.InitTransaction();
  EXPECT_EQ(t.GetIdentValide(), 2u);
  EXPECT_EQ(t.GetIdentValide(), 3u);
  t.Rollback();
  EXPECT_EQ(t.GetIdentValide(), 2u);
}

class PersistanceEnregistreuse : public IPersistanceXi {
 public:
  explicit PersistanceEnregistreuse(TXiClasse& t) : FTable(t) {}
  Cardinal CreerArticle(void* record) override {
    ++creations;
    return FTable.CreerArticle_Untyped(record);
  }
  void ModifierArticle(Cardinal, void*) override { ++modifications; }
  void DetruireArticle(Cardinal) override { ++suppressions; }
  TXiClasse& FTable;
  int creations = 0, modifications = 0, suppressions = 0;
};

TEST_F(ClientServeur, ChangesGoThroughThePersistenceWhenAttached) {
  PersistanceEnregistreuse p(classes);
  classes.SetPersistance(&p);
  const Cardinal n = CreerClasse(u"5C");
  TypeClasse c = classes.Get(n);
  c.Nom = u"5D";
  classes.ModifierCS(n, c);
  classes.DetruireCS(n);
  EXPECT_EQ(p.creations, 1);
  EXPECT_EQ(p.modifications, 1);
  EXPECT_EQ(p.suppressions, 1);
  EXPECT_EQ(classes.Get(n).Nom, u"5C") << "the persistence decides";
  classes.SetPersistance(nullptr);
}

TEST_F(ClientServeur, TranslatingReferencesRewritesNumbersAndIdents) {
  TXiClasse autres;
  TypeClasse x;
  x.Ident = 700;
  x.Nom = u"X";
  const Cardinal nx = autres.CreerArticle(x);
  TypeEleve e = Eleve("A", c1);
  e.IdentClasse = classes.NumeroEnIdent(c1);
  e.NumeroTuteur = 0;
  // Class c1 becomes c2 in the same table, except for the ident reference,
  // which moves to the other table.
  int appels = 0;
  TraduireReferences(eleves, &e, [&](TXiClientServeur_*& cible, Cardinal numero) -> Cardinal {
    ++appels;
    EXPECT_EQ(cible, &classes);
    EXPECT_EQ(numero, c1) << "by ident, the procedure gets the record number";
    if (appels == 2) {
      cible = &autres;
      return nx;
    }
    return c2;
  });
  EXPECT_EQ(appels, 2) << "null references are not translated";
  EXPECT_EQ(e.NumeroClasse, c2);
  EXPECT_EQ(e.IdentClasse, 700u) << "the ident is read in the table the procedure named";
  EXPECT_EQ(e.NumeroTuteur, 0u);

  TypeEleve faux = Eleve("B", 99);
  EXPECT_THROW(TraduireReferences(eleves, &faux, [](TXiClientServeur_*&, Cardinal) { return Cardinal(1); }),
               EExceptionReferencementInvalide);
  EXPECT_EQ(faux.NumeroClasse, 99u) << "a record with invalid references is left alone";
}

TEST_F(ClientServeur, TableOfTheSameClassIsEmptyWithTheIdentIndexOnly) {
  TypeEleve a = Eleve("A", c1);
  eleves.CreerCS(a);
  std::unique_ptr<TXiClientServeur_> copie = CreerTableDeMemeClasse(eleves);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->ClassName(), u"TXiEleve");
  EXPECT_EQ(copie->ClassTypeXiCS(), std::type_index(typeid(TXiEleve)));
  EXPECT_EQ(copie->NombreArticles(), 0u);
  EXPECT_EQ(copie->NombreIndexesNumerotes(), 1u);
  EXPECT_TRUE(copie->AIdents());
  std::unique_ptr<TXiClientServeur_> copie2 = CreerTableDeMemeClasse(*copie);
  EXPECT_EQ(copie2->ClassName(), u"TXiEleve");
  EXPECT_EQ(copie2->ClassTypeXiCS(), eleves.ClassTypeXiCS());
}

TEST_F(ClientServeur, IndexesOverSelfReferencingFields) {
  auto* parTuteur = eleves.CreerIndex(false, {u"NumeroTuteur"}, 3);
  EXPECT_TRUE(IndexAvecAutoReference(*parTuteur));
  EXPECT_FALSE(IndexAvecAutoReference(*eleves.FIndexParClasseNom));
  EXPECT_FALSE(IndexAvecAutoReference(*classes.FIndexParNom));
  const std::vector<TInfoChamp*> autos = ChampsAutoReferences(eleves);
  ASSERT_EQ(autos.size(), 2u) << "the tutor, and the target by genre that may be a student";
  EXPECT_EQ(autos[0]->FNomChamp, u"NumeroTuteur");
  EXPECT_EQ(autos[1]->FNomChamp, u"NumeroCible");
}

// A table class answering another ident mode passes it to the constructor.
template <Integer Mode>
class TXiClasseMode : public TXiClientServeur<TypeClasse> {
 public:
  TXiClasseMode() : TXiClientServeur<TypeClasse>(Mode) {}
  Integer ModeGestionIdent() const override { return Mode; }
};

TEST(ClientServeurIdentMode, NoIdentIndexOrANonUniqueOne) {
  TXiClasseMode<0> sans;
  EXPECT_FALSE(sans.AIdents());
  TypeClasse c;
  c.Ident = 5;
  c.Nom = u"A";
  sans.CreerArticle(c);
  EXPECT_EQ(sans.GetIdent_(&c), 0u);
  EXPECT_EQ(sans.IdentEnNumero(5), 0u);
  EXPECT_EQ(CreerTableDeMemeClasse(sans)->AIdents(), false);

  TXiClasseMode<2> doubles;
  ASSERT_TRUE(doubles.AIdents());
  EXPECT_EQ(doubles.CreerArticle(c), 1u);
  EXPECT_EQ(doubles.CreerArticle(c), 2u) << "equal idents are accepted";
  EXPECT_EQ(doubles.IdentEnNumero(5), 1u);
}

}  // namespace
}  // namespace objectdb::xi_client_serveur_test
