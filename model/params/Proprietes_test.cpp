#include "model/params/Proprietes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/Texte.h"

namespace model::params::proprietes_test {
namespace {

using T = TProprietes;
using TypeTypeProp = T::TypeTypeProp;
using TypeValeurProp = T::TypeValeurProp;
using TypeByteSet = T::TypeByteSet;
using TypeBlob = T::TypeBlob;
constexpr auto sLire = T::TypeSensLiaison::sLire;
constexpr auto sEcrire = T::TypeSensLiaison::sEcrire;

// The message of the exception of type E that f raises.
template <typename E>
std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "no exception raised";
  return {};
}

std::vector<std::pair<String, TypeValeurProp>> Feuilles(const T& t) {
  std::vector<std::pair<String, TypeValeurProp>> r;
  auto e = t.GetEnumerator();
  while (e->MoveNext()) {
    auto c = e->GetCurrent();
    r.emplace_back(c.PathProp, c.ValeurProp);
  }
  return r;
}

std::vector<String> Chemins(const T& t) {
  std::vector<String> r;
  for (auto& [p, v] : Feuilles(t)) r.push_back(p);
  return r;
}

// Saved data held in memory: Lire stores every saved leaf in the tree.
class TSauvegardeurMemoire : public TSauvegardeur {
 public:
  bool Lire(TProprietes& AProprietes) override {
    ++FLectures;
    for (auto& [p, v] : Feuilles(FSauve)) AProprietes.Affecter(p, v);
    return FReponse;
  }
  void Ecrire(const TProprietes& AProprietes) override {
    FSauve.Vider();
    for (auto& [p, v] : Feuilles(AProprietes)) FSauve.Affecter(p, v);
  }
  void Rewind() override {}

  TProprietes FSauve;
  bool FReponse = true;
  int FLectures = 0;
};

TEST(Proprietes, AffecterMakesIntermediateSubTreesAndNamesIgnoreCase) {
  T t;
  t.Affecter(u"a.b.c", 5);
  EXPECT_EQ(t.Get(u"A.B.C", 0), 5);
  EXPECT_EQ(t.NbProprietes(), 1);
  ASSERT_NE(t.Get(u"a", static_cast<T*>(nullptr)), nullptr);
  EXPECT_EQ(t.Get(u"a", static_cast<T*>(nullptr))->NbProprietes(), 1);
  EXPECT_EQ(t.GetAvecException(u"a.B").TypeProp(), TypeTypeProp::tvProprietes);
  // Replacing keeps one entry; case does not make a new name, accents do.
  t.Affecter(u"A.b.C", 6);
  t.Affecter(u"é", 1);
  t.Affecter(u"e", 2);
  EXPECT_EQ(t.Get(u"a.b.c", 0), 6);
  EXPECT_EQ(t.Get(u"É", 0), 1);
  EXPECT_EQ(t.NbProprietes(), 3);
  // The stored name keeps the case it was first given.
  EXPECT_THAT(Chemins(t), ::testing::ElementsAre(u"a.b.c", u"e", u"é"));
}

TEST(Proprietes, AjouterRefusesAnExistingNameAndKeepsTheValue) {
  T t;
  t.Ajouter(u"a", 1);
  EXPECT_EQ(Message<EListeDoublons>([&] { t.Ajouter(u"A", 2); }), "La liste de chaînes n'autorise pas les doublons");
  EXPECT_EQ(t.Get(u"a", 0), 1);
  EXPECT_EQ(t.NbProprietes(), 1);
  // Deeper, the intermediate levels already made stay.
  t.Ajouter(u"s.x", 1);
  EXPECT_THROW(t.Ajouter(u"s.x", 2), EListeDoublons);
  EXPECT_EQ(t.Get(u"s.x", 0), 1);
}

TEST(Proprietes, ComponentThatIsNotASubTree) {
  T t;
  t.Affecter(u"a", 1);
  EXPECT_EQ(Message<EExceptionProprietePathInvalide>([&] { t.Affecter(u"a.b", 1); }),
            "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  const std::string lecture = "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)";
  EXPECT_EQ(Message<EExceptionProprietePathInvalide>([&] { t.Get(u"a.b", 0); }), lecture);
  EXPECT_EQ(Message<EExceptionProprietePathInvalide>([&] { t.DetacherSousPropriete(u"a.b"); }), lecture);
  EXPECT_FALSE(t.ProprieteExiste(u"a.b"));
  EXPECT_FALSE(t.Supprimer(u"a.b", true));
  EXPECT_EQ(t.Get(u"a", 0), 1);
  EXPECT_EQ(t.NbProprietes(), 1);
}

TEST(Proprietes, GetAnswersTheDefaultOnAMissingPathAndChecksTheKind) {
  T t;
  t.Affecter(u"s", u"texte");
  t.Affecter(u"i", 3);
  EXPECT_EQ(t.Get(u"x", 7), 7);
  EXPECT_EQ(t.Get(u"x.y.z", u"d"), u"d");
  EXPECT_EQ(t.ProprieteExiste(u"x"), false);
  EXPECT_EQ(Message<EExceptionProprieteTypeMismatch>([&] { t.Get(u"s", 0); }), "Type mismatch : 0 attendu 4 trouvé");
  EXPECT_EQ(Message<EExceptionProprieteTypeMismatch>([&] { t.Get(u"i", false); }),
            "Type mismatch : 5 attendu 0 trouvé");
  EXPECT_EQ(Message<EExceptionProprieteTypeMismatch>([&] { t.GetIntegers(u"i", {}); }),
            "Type mismatch : 6 attendu 0 trouvé");
  EXPECT_EQ(Message<EExceptionProprieteTypeMismatch>([&] { t.GetBlob(u"i"); }), "Type mismatch : 8 attendu 0 trouvé");
}

TEST(Proprietes, EveryKindRoundTripsWithItsNumber) {
  T t;
  T sous;
  TypeByteSet set;
  set.Inclure(0).Inclure(200);
  const struct {
    const char16_t* Path;
    TypeValeurProp Valeur;
    TypeTypeProp Type;
  } cas[] = {
      {u"i", Integer(-5), TypeTypeProp::tvInteger},
      {u"c", Cardinal(4000000000u), TypeTypeProp::tvCardinal},
      {u"l", Int64(-1) << 40, TypeTypeProp::tvInt64},
      {u"e", Extended(1.25L), TypeTypeProp::tvExtended},
      {u"s", u"été", TypeTypeProp::tvString},
      {u"b", true, TypeTypeProp::tvBoolean},
      {u"t", &sous, TypeTypeProp::tvProprietes},
      {u"set", set, TypeTypeProp::tvSet},
      {u"blob", TypeBlob{1, 2, 3}, TypeTypeProp::tvBlob},
      {u"d", TDateTime(45000.5), TypeTypeProp::tvTDateTime},
  };
  for (const auto& c : cas) {
    t.Ajouter(c.Path, c.Valeur);
    const TypeValeurProp lu = t.GetAvecException(c.Path);
    EXPECT_EQ(lu.TypeProp(), c.Type) << platform::U8(c.Path);
    if (c.Type != TypeTypeProp::tvProprietes) {
      EXPECT_TRUE(lu == c.Valeur) << platform::U8(c.Path);
    }
  }
  EXPECT_EQ(t.Get(u"c", Cardinal(0)), 4000000000u);
  EXPECT_EQ(t.Get(u"l", Int64(0)), Int64(-1) << 40);
  EXPECT_EQ(t.Get(u"e", Extended(0)), 1.25L);
  EXPECT_EQ(t.Get(u"s", String()), u"été");
  EXPECT_TRUE(t.Get(u"b", false));
  EXPECT_EQ(t.Get(u"d", TDateTime(0)), 45000.5);
  EXPECT_EQ(t.GetBlob(u"blob"), (TypeBlob{1, 2, 3}));
  // The stored sub-tree is a copy, not the caller's tree.
  EXPECT_NE(t.Get(u"t", static_cast<T*>(nullptr)), &sous);
}

TEST(Proprietes, PathSplitting) {
  T t;
  t.Affecter(u"a.b", 1);
  EXPECT_EQ(Message<EExceptionProprietePathInvalide>([&] { t.Get(u".a", 0); }),
            "Séparateur \".\" mal placé dans \".a\"");
  EXPECT_EQ(Message<EExceptionProprietePathInvalide>([&] { t.Affecter(u".a", 0); }),
            "Séparateur \".\" mal placé dans \".a\"");
  EXPECT_FALSE(t.ProprieteExiste(u".a"));
  // A trailing separator is ignored.
  EXPECT_TRUE(t.ProprieteExiste(u"a."));
  EXPECT_EQ(t.Get(u"a.b.", 0), 1);
  // Two in a row fail at the next level, naming what is left there.
  EXPECT_EQ(Message<EExceptionProprietePathInvalide>([&] { t.Get(u"a..b", 0); }),
            "Séparateur \".\" mal placé dans \".b\"");
  EXPECT_THROW(t.Affecter(u"a..c", 0), EExceptionProprietePathInvalide);
  EXPECT_EQ(t.Get(u"a", static_cast<T*>(nullptr))->NbProprietes(), 1);
}

TEST(Proprietes, MissingEntriesRaiseWhereAsked) {
  T t;
  t.Affecter(u"a", 1);
  t.Affecter(u"b", 2);
  EXPECT_EQ(Message<EExceptionProprieteInexistante>([&] { t.GetAvecException(u"x"); }), "Propriété non trouvée : x");
  String nom;
  TypeValeurProp v;
  EXPECT_EQ(Message<EExceptionProprieteInexistante>([&] { t.GetPropNumero(5, nom, v); }),
            "Index propriété hors limites (5)");
  EXPECT_THROW(t.GetPropNumero(2, nom, v), EExceptionProprieteInexistante);
  EXPECT_THROW(t.GetPropNumero(-1, nom, v), EExceptionProprieteInexistante);
  t.GetPropNumero(1, nom, v);
  EXPECT_EQ(nom, u"b");
  EXPECT_TRUE(v == TypeValeurProp(2));
}

TEST(Proprietes, SupprimerWithAndWithoutRemovingEmptiedSubTrees) {
  T t;
  t.Affecter(u"a.b", 1);
  t.Affecter(u"z", 2);
  EXPECT_FALSE(t.Supprimer(u"x", true));
  EXPECT_FALSE(t.Supprimer(u"a.x", true));
  EXPECT_TRUE(t.Supprimer(u"A.B", true));
  EXPECT_FALSE(t.ProprieteExiste(u"a"));

  t.Affecter(u"a.b", 1);
  EXPECT_TRUE(t.Supprimer(u"a.b", false));
  EXPECT_TRUE(t.ProprieteExiste(u"a"));
  EXPECT_EQ(t.Get(u"a", static_cast<T*>(nullptr))->NbProprietes(), 0);
  EXPECT_THAT(Chemins(t), ::testing::ElementsAre(u"z"));

  // Only the emptied levels go, from the deepest up.
  t.Affecter(u"p.q.r", 1);
  t.Affecter(u"p.k", 1);
  EXPECT_TRUE(t.Supprimer(u"p.q.r", true));
  EXPECT_TRUE(t.ProprieteExiste(u"p.k"));
  EXPECT_FALSE(t.ProprieteExiste(u"p.q"));
}

TEST(Proprietes, EnumerationWalksLeavesDepthFirstInSortedOrder) {
  T t;
  t.Affecter(u"s.y", 3);
  t.Affecter(u"vide.rien.x", 0);
  t.Supprimer(u"vide.rien.x", false);
  t.Affecter(u"S.x", 2);
  t.Affecter(u"a", 1);
  t.Affecter(u"s.t.u", 4);
  const auto f = Feuilles(t);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_THAT(Chemins(t), ::testing::ElementsAre(u"a", u"s.t.u", u"s.x", u"s.y"));
  EXPECT_TRUE(f[0].second == TypeValeurProp(1));
  EXPECT_TRUE(f[2].second == TypeValeurProp(2));
  EXPECT_TRUE(f[3].second == TypeValeurProp(3));
  // Leaves of a level on both sides of a sub-tree keep their own paths.
  t.Affecter(u"s.a", 5);
  t.Affecter(u"z", 6);
  EXPECT_THAT(Chemins(t), ::testing::ElementsAre(u"a", u"s.a", u"s.t.u", u"s.x", u"s.y", u"z"));
  T vide;
  EXPECT_FALSE(vide.GetEnumerator()->MoveNext());
}

TEST(Proprietes, LierReadsWritesAndLeavesMissingVariablesAlone) {
  T t;
  Integer i = 1;
  Cardinal c = 2;
  Int64 l = 3;
  Extended e = 4.5L;
  TDateTime d = 45000.25;
  String s = u"cinq";
  bool b = true;
  std::vector<Integer> vi{1, 2, 3};
  std::vector<String> vs{u"x", u"y"};
  auto lier = [&](T::TypeSensLiaison sens) {
    t.Lier(u"o.i", i, sens);
    t.Lier(u"o.c", c, sens);
    t.Lier(u"o.l", l, sens);
    t.Lier(u"o.e", e, sens);
    t.Lier(u"o.d", d, sens);
    t.Lier(u"o.s", s, sens);
    t.Lier(u"o.b", b, sens);
    t.Lier(u"o.vi", vi, sens);
    t.Lier(u"o.vs", vs, sens);
  };
  lier(sLire);  // nothing stored yet: untouched
  EXPECT_EQ(i, 1);
  EXPECT_EQ(s, u"cinq");
  EXPECT_EQ(vi, (std::vector<Integer>{1, 2, 3}));
  lier(sEcrire);
  i = 0, c = 0, l = 0, e = 0, d = 0, s.clear(), b = false, vi.clear(), vs.clear();
  lier(sLire);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(c, 2u);
  EXPECT_EQ(l, 3);
  EXPECT_EQ(e, 4.5L);
  EXPECT_EQ(d, 45000.25);
  EXPECT_EQ(s, u"cinq");
  EXPECT_TRUE(b);
  EXPECT_EQ(vi, (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(vs, (std::vector<String>{u"x", u"y"}));
  // Writing needs a new path; reading checks the kind.
  EXPECT_THROW(t.Lier(u"o.i", i, sEcrire), EListeDoublons);
  EXPECT_THROW(t.Lier(u"o.s", i, sLire), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, LierSubTreeReadsTheTreesOwnLevelAndWritesACopy) {
  T t;
  T source;
  source.Affecter(u"x", 1);
  T* p = &source;
  t.Lier(u"s", p, sEcrire);
  source.Affecter(u"x", 2);
  T* lu = nullptr;
  t.Lier(u"s", lu, sLire);
  ASSERT_NE(lu, nullptr);
  EXPECT_NE(lu, &source);
  EXPECT_EQ(lu->Get(u"x", 0), 1);
}

enum class Couleur : uint8_t { Rouge, Vert, Bleu = 44 };

TEST(Proprietes, LierEnumTakesTheLowByteWithoutAKindCheck) {
  T t;
  t.Affecter(u"e", 300);
  Byte b = 0;
  t.LierEnum(u"e", b, sLire);
  EXPECT_EQ(b, 44);
  Couleur coul = Couleur::Rouge;
  t.LierEnum(u"e", coul, sLire);
  EXPECT_EQ(coul, Couleur::Bleu);
  coul = Couleur::Vert;
  t.LierEnum(u"f", coul, sEcrire);
  EXPECT_EQ(t.GetAvecException(u"f").TypeProp(), TypeTypeProp::tvInteger);
  EXPECT_EQ(t.Get(u"f", 0), 1);
}

TEST(Proprietes, SetsKeepTheirGivenSizeOnly) {
  TypeByteSet s;
  for (int o : {0, 9, 23, 24, 255}) s.Inclure(static_cast<Byte>(o));
  auto v = T::TValeurProp::CreateSet(s, 3);
  const auto& lu = std::get<TypeByteSet>(v->Valeur().Contenu);
  EXPECT_TRUE(lu.Contient(0) && lu.Contient(9) && lu.Contient(23));
  EXPECT_FALSE(lu.Contient(24) || lu.Contient(255));
  EXPECT_EQ(lu.Nombre(), 3u);
  EXPECT_EQ(T::TValeurProp::CreateSet(s, 99)->Valeur().Contenu.index(), 7u);

  // GetSet replaces only the first bytes of the variable.
  T t;
  t.AffecterSet(u"s", s, T::kTailleByteSet);
  TypeByteSet cible;
  cible.Inclure(1).Inclure(100);
  EXPECT_FALSE(t.GetSet(u"x", cible, 32));
  EXPECT_TRUE(t.GetSet(u"s", cible, 2));
  EXPECT_TRUE(cible.Contient(0) && cible.Contient(9) && cible.Contient(100));
  EXPECT_FALSE(cible.Contient(1) || cible.Contient(255));

  // A core set binds by its stored image.
  using Petit = core::TEnsemble<Couleur, 0, 44>;
  Petit p{Couleur::Vert, Couleur::Bleu};
  t.LierSet(u"p", p, sEcrire);
  Petit relu;
  t.LierSet(u"p", relu, sLire);
  EXPECT_TRUE(relu == p);
}

TEST(Proprietes, BlobsAndStreams) {
  T t;
  t.AffecterBlob(u"vide", nullptr, 0);
  EXPECT_TRUE(t.GetBlob(u"vide").empty());
  EXPECT_TRUE(t.GetBlob(u"absent").empty());
  EXPECT_EQ(t.GetAvecException(u"vide").TypeProp(), TypeTypeProp::tvBlob);

  core::TMemoryStream source(std::vector<uint8_t>{9, 8, 7, 6});
  source.SetPosition(1);
  t.LierBlob(u"b", source, sEcrire);
  EXPECT_EQ(t.GetBlob(u"b"), (TypeBlob{8, 7, 6}));
  t.LierBlob(u"b", source, sEcrire);  // replaces: nothing left in the stream
  EXPECT_TRUE(t.GetBlob(u"b").empty());
  const Byte octets[] = {1, 2};
  t.AffecterBlob(u"b", octets, 2);

  core::TMemoryStream cible;
  cible.WriteBuffer("xy", 2);
  t.BlobToStream(u"b", cible);
  EXPECT_EQ(cible.Position(), 0);
  EXPECT_EQ(cible.Donnees(), (std::vector<uint8_t>{'x', 'y', 1, 2}));
  core::TMemoryStream intact;
  t.LierBlob(u"absent", intact, sLire);
  EXPECT_EQ(intact.GetSize(), 0);
}

TEST(Proprietes, ArraysComeBackInWrittenOrder) {
  T t;
  const std::vector<Integer> douze{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  t.AjouterIntegers(u"tab", douze);
  EXPECT_EQ(t.GetIntegers(u"tab", {}), douze);
  // The stored names stay "_" and the position.
  EXPECT_EQ(t.Get(u"tab._10", 0), 1);
  std::vector<String> textes;
  for (int i = 0; i < 12; ++i) textes.push_back(u"t" + platform::U16(std::to_string(i)));
  t.AffecterStrings(u"tab", textes);
  EXPECT_EQ(t.GetStrings(u"tab", {}), textes);
  EXPECT_EQ(t.GetStrings(u"absent", {u"d"}), (std::vector<String>{u"d"}));
  t.AjouterIntegers(u"vide", {});
  EXPECT_TRUE(t.GetIntegers(u"vide", {1}).empty());
}

TEST(Proprietes, CopiesAreIndependent) {
  T t;
  t.Affecter(u"a", 1);
  t.Affecter(u"s.x", u"x");
  const Byte octets[] = {1, 2, 3};
  t.AffecterBlob(u"s.b", octets, 3);
  auto copie = t.CreerCopie();
  copie->Affecter(u"a", 2);
  copie->Affecter(u"s.x", u"y");
  copie->AffecterBlob(u"s.b", octets, 1);
  copie->Affecter(u"s.n", 1);
  EXPECT_EQ(t.Get(u"a", 0), 1);
  EXPECT_EQ(t.Get(u"s.x", u""), u"x");
  EXPECT_EQ(t.GetBlob(u"s.b"), (TypeBlob{1, 2, 3}));
  EXPECT_FALSE(t.ProprieteExiste(u"s.n"));
  EXPECT_THAT(Chemins(*copie), ::testing::ElementsAre(u"a", u"s.b", u"s.n", u"s.x"));
}

// A path read from a file may hold any number of levels: storing, copying,
// removing and freeing such a tree must not run out of stack.
TEST(Proprietes, AVeryDeepPathIsStoredCopiedRemovedAndFreed) {
  constexpr size_t kNiveaux = 200000;
  String chemin;
  chemin.reserve(2 * kNiveaux);
  for (size_t i = 0; i < kNiveaux; ++i) chemin += i == 0 ? u"n" : u".n";
  T t;
  t.Affecter(chemin, 7);
  t.Affecter(u"autre", 1);
  ASSERT_EQ(t.Get(chemin, 0), 7);

  auto copie = t.CreerCopie();
  EXPECT_EQ(copie->Get(chemin, 0), 7);
  copie->Affecter(chemin, 8);
  EXPECT_EQ(t.Get(chemin, 0), 7);

  // Removing the leaf takes every level it empties, and only those.
  EXPECT_TRUE(copie->Supprimer(chemin, true));
  EXPECT_FALSE(copie->ProprieteExiste(u"n"));
  EXPECT_EQ(copie->Get(u"autre", 0), 1);
  copie.reset();

  // A stored sub-tree is a copy; replacing the deep level frees it.
  t.Affecter(u"double", t.GetAvecException(u"n"));
  EXPECT_EQ(t.Get(u"double" + chemin.substr(1), 0), 7);
  t.Affecter(u"n", 2);
  EXPECT_EQ(t.Get(u"n", 0), 2);
  EXPECT_EQ(t.Get(u"double" + chemin.substr(1), 0), 7);
}

TEST(Proprietes, StoringASubTreeReadFromATreeCopiesIt) {
  T t;
  t.Affecter(u"s.x", 1);
  T* s = t.Get(u"s", static_cast<T*>(nullptr));
  t.Affecter(u"autre", t.GetAvecException(u"s"));
  t.Affecter(u"s.x", 2);
  EXPECT_EQ(t.Get(u"autre.x", 0), 1);
  EXPECT_NE(t.Get(u"autre", static_cast<T*>(nullptr)), s);
  // A tree stored in itself is copied first.
  t.Affecter(u"s", s);
  EXPECT_EQ(t.Get(u"s.x", 0), 2);
  // Ownership passes only as a unique_ptr.
  auto propre = std::make_unique<T>();
  propre->Affecter(u"k", 3);
  T* brut = propre.get();
  t.Affecter(u"pris", std::move(propre));
  EXPECT_EQ(t.Get(u"pris", static_cast<T*>(nullptr)), brut);
}

TEST(Proprietes, DetacherGivesTheSubTreeAndLeavesOtherKindsInPlace) {
  T t;
  t.Affecter(u"s.t.x", 1);
  t.Affecter(u"s.v", 2);
  EXPECT_EQ(t.DetacherSousPropriete(u"s.v"), nullptr);
  EXPECT_EQ(t.Get(u"s.v", 0), 2);
  EXPECT_EQ(t.DetacherSousPropriete(u"s.absent"), nullptr);
  EXPECT_EQ(t.DetacherSousPropriete(u"absent.t"), nullptr);
  std::unique_ptr<T> d = t.DetacherSousPropriete(u"S.T");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Get(u"x", 0), 1);
  EXPECT_FALSE(t.ProprieteExiste(u"s.t"));
  EXPECT_TRUE(t.ProprieteExiste(u"s.v"));
}

TEST(Proprietes, EqualityOfValues) {
  T a, b;
  TypeBlob un{1}, deux{1, 2};
  const struct {
    TypeValeurProp X, Y;
    bool Egal;
  } cas[] = {
      {Integer(1), Integer(1), true},
      {Integer(1), Cardinal(1), false},
      {Extended(1.0L), Extended(1.0L + 1e-14L), true},
      {Extended(1.0L), Extended(1.0L + 1e-9L), false},
      {u"abc", u"abc", true},
      {u"abc", u"ABC", false},
      {&a, &a, true},
      {&a, &b, false},
      {un, un, true},
      {un, deux, false},
      {TDateTime(1.5), TDateTime(1.5), true},
      {TDateTime(1.5), Extended(1.5L), false},
  };
  for (const auto& c : cas) EXPECT_EQ(c.X == c.Y, c.Egal) << c.X.Contenu.index();
}

TEST(Proprietes, UpdateTakesKnownPathsAndCanPurgeTheSource) {
  T ref;
  ref.Affecter(u"a", 1);
  ref.Affecter(u"s.x", 1);
  ref.Affecter(u"s.y", 1);
  T source;
  source.Affecter(u"A", 5);
  source.Affecter(u"s.x", u"texte");
  source.Affecter(u"s.z", 7);
  source.Affecter(u"s.y.profond", 1);  // a sub-tree where ref has a leaf
  ref.Update(source, true);
  EXPECT_EQ(ref.Get(u"a", 0), 5);
  EXPECT_EQ(ref.Get(u"s.x", u""), u"texte");
  EXPECT_EQ(ref.Get(u"s.y.profond", 0), 1);
  EXPECT_FALSE(ref.ProprieteExiste(u"s.z"));
  EXPECT_THAT(Chemins(source), ::testing::ElementsAre(u"s.z"));

  T autre;
  autre.Affecter(u"a", 9);
  ref.Update(autre, false);
  EXPECT_EQ(ref.Get(u"a", 0), 9);
  EXPECT_TRUE(autre.ProprieteExiste(u"a"));
  // A source whose shape differs answers nothing there instead of raising.
  T forme;
  forme.Affecter(u"s", 1);
  ref.Update(forme, true);
  EXPECT_EQ(ref.Get(u"s.x", u""), u"texte");
}

TEST(Proprietes, MettreAJourSplitsKnownAndUnknownPaths) {
  TSauvegardeurMemoire saver;
  saver.FSauve.Affecter(u"a", 10);
  saver.FSauve.Affecter(u"c", 30);
  T ref;
  ref.Affecter(u"a", 1);
  ref.Affecter(u"b", 2);
  T inconnues;
  inconnues.Affecter(u"ancienne", 1);
  EXPECT_TRUE(saver.MettreAJour(ref, &inconnues));
  EXPECT_EQ(ref.Get(u"a", 0), 10);
  EXPECT_EQ(ref.Get(u"b", 0), 2);
  EXPECT_FALSE(ref.ProprieteExiste(u"c"));
  EXPECT_THAT(Chemins(inconnues), ::testing::ElementsAre(u"c"));

  // Without an unknown-properties tree, a temporary source is used and freed.
  saver.FSauve.AffecterBlob(u"blob", "xyz", 3);
  saver.FSauve.Affecter(u"s.t", 1);
  saver.FReponse = false;
  T ref2;
  ref2.Affecter(u"c", 0);
  EXPECT_FALSE(saver.MettreAJour(ref2, nullptr));
  EXPECT_EQ(ref2.Get(u"c", 0), 30);
  EXPECT_EQ(saver.FLectures, 2);
}

TEST(Proprietes, SaverRoundTripThroughEcrire) {
  T t;
  t.Affecter(u"o.i", 1);
  t.AffecterIntegers(u"o.tab", {3, 4});
  TSauvegardeurMemoire saver;
  saver.Ecrire(t);
  T relu;
  relu.AffecterIntegers(u"o.tab", {});
  relu.Affecter(u"o.i", 0);
  EXPECT_TRUE(saver.MettreAJour(relu, nullptr));
  EXPECT_EQ(relu.Get(u"o.i", 0), 1);
  // The array's elements are leaves of their own: the reference's empty
  // array knows none of them.
  EXPECT_TRUE(relu.GetIntegers(u"o.tab", {}).empty());
}

}  // namespace
}  // namespace model::params::proprietes_test
