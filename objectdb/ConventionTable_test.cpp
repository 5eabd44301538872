#include "objectdb/ConventionTable.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "objectdb/BaseXi.h"
#include "objectdb/EssaiCreation_test.h"

namespace objectdb::convention_table_test {
namespace {

using core::Byte;

// A parent, a child declared as the kit's header shows, and a provisional table.

struct TypeClasse {
  Cardinal Ident = 0;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeClasse, Ident, Nom)

class TXiClasse_Base : public TXiConvention<TypeClasse> {
 public:
  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeClasse::Nom, ANom); }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});
};

class TXiClasse : public TAvecArticlesPreExistants<TXiClasse_Base> {};

enum class TypeGenreCible : uint8_t { GC_Classe, GC_Aucune };
QUORVEL_DECRIRE_ENUM(TypeGenreCible, GC_Classe, GC_Aucune)

struct TypeEleve {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroTuteur = 0;  // another student; no index starts with it
  TypeGenreCible Genre = TypeGenreCible::GC_Classe;
  Cardinal NumeroCible = 0;
  bool Externe = false;
};
QUORVEL_DECRIRE_RECORD(TypeEleve, Ident, Nom, NumeroClasse, NumeroTuteur, Genre, NumeroCible, Externe)

class TXiEleve_Base : public TXiConvention<TypeEleve> {
 public:
  explicit TXiEleve_Base(TXiClasse* ATableClasse) : FTableClasse(ATableClasse) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroClasse", FTableClasse, false);
    DeclarerReference(u"NumeroTuteur", this, true);
    DeclarerReferenceDuGenre<TypeGenreCible>(u"NumeroCible", u"Genre", false);
  }
  Cardinal NumeroArticleDeClasseEtNom(Cardinal AClasse, const String& ANom) {
    return NumeroArticleDe(FIndexParClasseEtNom, &TypeEleve::NumeroClasse, AClasse, &TypeEleve::Nom, ANom);
  }
  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeEleve::Nom, ANom); }
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::NumeroClasse, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeTuteurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::NumeroTuteur, ANumero);
  }
  TCardinalDynArray NumerosTuteursDeClasseNumero(Cardinal ANumero) {
    return ValeursDe(&TypeEleve::NumeroTuteur, NumerosArticlesDeClasseNumero(ANumero));
  }
  Cardinal GetNumeroClasse(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEleve::NumeroClasse); }
  bool EstExterne(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEleve::Externe); }
  TIndex IndexParClasseEtNom() const { return FIndexParClasseEtNom; }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TXiClasse* FTableClasse;
  TIndex FIndexParClasseEtNom = CreerIndexSuivant(NonUnique, {u"NumeroClasse", u"Nom"});
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});
};

class TXiEleve : public TXiEleve_Base {
 public:
  using TXiEleve_Base::TXiEleve_Base;
};

struct TypeSalle {
  Cardinal Ident = 0;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeSalle, Ident, Nom)

class TXiSalle : public TXiProvisoire<TypeSalle> {};

class TBaseEssai : public TBaseXi {
 public:
  TBaseEssai() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Classes = Ajouter(std::make_unique<TXiClasse>());
    Salles = Ajouter(std::make_unique<TXiSalle>());
    Eleves = Ajouter(std::make_unique<TXiEleve>(Classes));
  }
  void InstancierInfoParGenre() override { InfoParGenre().Declarer<TypeGenreCible>({Classes}); }
  TXiClasse* Classes = nullptr;
  TXiSalle* Salles = nullptr;
  TXiEleve* Eleves = nullptr;
};

class Convention : public ::testing::Test {
 protected:
  void SetUp() override {
    c1 = Classe(u"6A");
    c2 = Classe(u"6B");
  }
  Cardinal Classe(const String& nom) {
    TypeClasse c;
    c.Ident = base.Classes->GetIdentValide();
    c.Nom = nom;
    return base.Classes->CreerCS(c);
  }
  Cardinal Eleve(const String& nom, Cardinal classe, Cardinal tuteur = 0) {
    TypeEleve e = NouvelEleve(nom, classe);
    e.NumeroTuteur = tuteur;
    return base.Eleves->CreerCS(e);
  }
  TypeEleve NouvelEleve(const String& nom, Cardinal classe) {
    TypeEleve e;
    e.Ident = base.Eleves->GetIdentValide();
    e.Nom = nom;
    e.NumeroClasse = classe;
    e.NumeroCible = classe;
    return e;
  }
  template <class F>
  static String Message(F&& action) {
    try {
      action();
    } catch (const EExceptionXi& e) {
      return e.Message();
    }
    return u"(nothing raised)";
  }
  TBaseEssai base;
  Cardinal c1 = 0, c2 = 0;
};

TEST_F(Convention, IndexesAreNumberedFromTheIdentOnInCreationOrder) {
  TXiEleve& t = *base.Eleves;
  EXPECT_EQ(t.IndexComparaison(1), t.IndexParIdent_());
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParClasseEtNom());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParNom());
  EXPECT_EQ(t.NombreIndexesNumerotes(), 3u);
  EXPECT_EQ(base.Classes->IndexComparaison(2), base.Classes->IndexParNom());
}

TEST_F(Convention, LookupsOfAbsentKeysGiveZeroOrEmpty) {
  Eleve(u"Paul", c1);
  EXPECT_EQ(base.Eleves->NumeroArticleDeClasseEtNom(c2, u"Paul"), 0u);
  EXPECT_EQ(base.Eleves->NumeroArticleDeNom(u"Zoé"), 0u);
  EXPECT_TRUE(base.Eleves->NumerosArticlesDeClasseNumero(c2).empty());
  EXPECT_TRUE(base.Eleves->NumerosArticlesDeClasseNumero(999).empty());
  EXPECT_TRUE(base.Eleves->NumerosArticlesDeTuteurNumero(999).empty());
  EXPECT_EQ(base.Eleves->GetNumeroClasse(999), 0u);
  EXPECT_FALSE(base.Eleves->EstExterne(999));
  EXPECT_EQ(base.Classes->NumeroArticleDeNom(u"6a"), c1) << "keys ignore case";
}

TEST_F(Convention, EqualKeysComeInArticleNumberOrderAndTheSingleLookupGivesTheLowest) {
  const Cardinal a = Eleve(u"Martin", c1);
  const Cardinal b = Eleve(u"Bernard", c2);
  const Cardinal c = Eleve(u"Martin", c2);
  const Cardinal d = Eleve(u"Martin", c1);
  EXPECT_EQ(base.Eleves->NumeroArticleDeNom(u"martin"), a);
  EXPECT_EQ(base.Eleves->NumeroArticleDeClasseEtNom(c2, u"Martin"), c);
  EXPECT_EQ(base.Eleves->NumerosArticlesDeClasseNumero(c1), (TCardinalDynArray{a, d}));
  EXPECT_EQ(base.Eleves->NumerosArticlesDeClasseNumero(c2), (TCardinalDynArray{b, c}));
  // A freed number is taken again and sorts by its number among equal keys.
  base.Eleves->DetruireCS(a);
  const Cardinal e = Eleve(u"Martin", c1);
  EXPECT_EQ(e, a);
  EXPECT_EQ(base.Eleves->NumerosArticlesDeClasseNumero(c1), (TCardinalDynArray{e, d}));
  EXPECT_EQ(base.Eleves->NumeroArticleDeNom(u"Martin"), e);
}

TEST_F(Convention, AReferenceFieldNoIndexLeadsListsInArticleOrderAndZeroListsTheEmptyReferences) {
  const Cardinal tuteur = Eleve(u"Aline", c1);
  const Cardinal x = Eleve(u"Xavier", c2, tuteur);
  const Cardinal y = Eleve(u"Yves", c1, tuteur);
  const Cardinal z = Eleve(u"Zoé", c1);
  EXPECT_EQ(base.Eleves->NumerosArticlesDeTuteurNumero(tuteur), (TCardinalDynArray{x, y}));
  EXPECT_EQ(base.Eleves->NumerosArticlesDeTuteurNumero(0), (TCardinalDynArray{tuteur, z}));
  // Through the reference's own index, which follows later changes.
  TypeEleve r = base.Eleves->Get(x);
  r.NumeroTuteur = 0;
  base.Eleves->ModifierCS(x, r);
  const Cardinal w = Eleve(u"Wanda", c2, tuteur);
  EXPECT_EQ(base.Eleves->NumerosArticlesDeTuteurNumero(tuteur), (TCardinalDynArray{y, w}));
  EXPECT_EQ(base.Eleves->NumerosArticlesDeTuteurNumero(0), (TCardinalDynArray{tuteur, x, z}));
  r = base.Eleves->Get(x);
  r.NumeroTuteur = tuteur;
  base.Eleves->ModifierCS(x, r);
  // The other side, in the order of the class's rows, repeats kept.
  EXPECT_EQ(base.Eleves->NumerosTuteursDeClasseNumero(c1), (TCardinalDynArray{0, tuteur, 0}));
  EXPECT_EQ(base.Eleves->GetNumeroClasse(x), c2);
}

TEST_F(Convention, GetOfAFreeNumberNamesTheClass) {
  EXPECT_EQ(Message([&] { base.Eleves->Get(42); }), u"TXiEleve Article inexistant");
  EXPECT_EQ(Message([&] { base.Classes->Get(0); }), u"TXiClasse Article inexistant");
}

TEST_F(Convention, FailingReferencesAreListedTogetherAndNothingIsCreated) {
  TypeEleve e = NouvelEleve(u"Paul", 0);
  e.NumeroCible = 0;
  EXPECT_EQ(Message([&] { base.Eleves->CreerCS(e); }),
            u"Erreur de référencement : TXiEleve : NumeroClasse -> TXiClasse, "
            u"TXiEleve : NumeroCible -> Table du genre Genre");
  EXPECT_EQ(base.Eleves->NombreArticles(), 0u);
  e.NumeroClasse = c1;
  e.NumeroCible = c1;
  e.NumeroTuteur = 77;
  EXPECT_EQ(Message([&] { base.Eleves->CreerCS(e); }),
            u"Erreur de référencement : TXiEleve : (null_ok) NumeroTuteur -> TXiEleve");
  EXPECT_EQ(base.Eleves->NombreArticles(), 0u);
  e.NumeroTuteur = 0;
  e.Genre = TypeGenreCible::GC_Aucune;  // a genre with no table is not checked
  e.NumeroCible = 0;
  EXPECT_NE(base.Eleves->CreerCS(e), 0u);
}

TEST_F(Convention, ProtectedIdentReferencedParentAndUniqueRefusal) {
  const Cardinal n = Eleve(u"Paul", c1);
  TypeEleve m = base.Eleves->Get(n);
  m.Ident += 10;
  EXPECT_EQ(Message([&] { base.Eleves->ModifierCS(n, m); }), u"Tentative de modification d'un champ protégé (ident)");
  EXPECT_EQ(base.Eleves->Get(n).Ident, m.Ident - 10);

  EXPECT_EQ(Message([&] { base.Classes->DetruireCS(c1); }), u"Tentative de suppression d'un article référencé");
  EXPECT_TRUE(base.Classes->Existe(c1));

  TypeClasse doublon;
  doublon.Ident = base.Classes->GetIdentValide();
  doublon.Nom = u"6a";
  try {
    base.Classes->CreerCS(doublon);
    ADD_FAILURE() << "a local table reports the refusal as the persistence does";
  } catch (core::EResultat& e) {
    EXPECT_TRUE(essai::EstCreationRefusee(e));
    EXPECT_EQ(e.Message(), u"Cet article existe déjà");
  }
  EXPECT_EQ(base.Classes->NombreArticles(), 2u);
}

TEST_F(Convention, BuiltInRowsAreAdviceOnlyAndVanishWithVider) {
  TXiClasse& t = *base.Classes;
  t.AjouterPreExistants(c1);
  t.AjouterPreExistants(0);
  t.SetNumeroArticleVide(c2);
  EXPECT_FALSE(t.EstModifiable(c1));
  EXPECT_FALSE(t.EstSupprimable(c1));
  EXPECT_TRUE(t.EstModifiable(c2));
  EXPECT_TRUE(t.EstSupprimable(0)) << "0 is never built in";
  TypeClasse m = t.Get(c1);
  m.Nom = u"6C";
  EXPECT_NO_THROW(t.ModifierCS(c1, m)) << "the writes do not ask";
  EXPECT_EQ(t.Get(c1).Nom, u"6C");
  t.Vider();
  EXPECT_TRUE(t.EstModifiable(c1));
  EXPECT_FALSE(t.EstPreExistant(c1));
  EXPECT_EQ(t.NumeroArticleVide(), 0u);
}

TEST_F(Convention, ARollbackGivesTheBuiltInRowsBack) {
  TXiClasse& t = *base.Classes;
  t.AjouterPreExistants(c1);
  t.SetNumeroArticleVide(c1);
  t.InitTransaction();
  t.AjouterPreExistants(c2);
  t.SetNumeroArticleVide(c2);
  Classe(u"6C");
  t.Rollback();
  EXPECT_TRUE(t.EstPreExistant(c1));
  EXPECT_FALSE(t.EstPreExistant(c2));
  EXPECT_EQ(t.NumeroArticleVide(), c1);
}

TEST_F(Convention, ProvisionalTablesAreListed) {
  EXPECT_EQ(ListeTablesProvisoires(base), u"TXiSalle\n");
  EXPECT_EQ(base.Salles->IndexComparaison(1), base.Salles->IndexParIdent_());
}

}  // namespace
}  // namespace objectdb::convention_table_test
