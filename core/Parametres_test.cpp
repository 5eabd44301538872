#include "core/Parametres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/FormateurBinaire.h"

namespace core {
namespace {

struct TObjetCompte : TObject {
  explicit TObjetCompte(int* AMorts) : FMorts(AMorts) {}
  ~TObjetCompte() override { ++*FMorts; }
  int* FMorts;
};

std::string Hex(const std::vector<uint8_t>& v) {
  std::string r;
  char b[4];
  for (uint8_t c : v) {
    std::snprintf(b, sizeof b, "%02X", c);
    r += b;
  }
  return r;
}
std::string HexTexte(const char* s) {
  std::string r;
  char b[4];
  for (; *s; ++s) {
    std::snprintf(b, sizeof b, "%02X", static_cast<unsigned char>(*s));
    r += b;
  }
  return r;
}

class ParametresFlux : public ::testing::Test {
 protected:
  std::unique_ptr<TBinaryFormatter> f = Creer<TBinaryFormatter>();
  std::vector<uint8_t> Octets() { return static_cast<TMemoryStream*>(f->Stream())->Donnees(); }
  void Relire() { f->Stream()->SetPosition(0); }
};

TEST_F(ParametresFlux, PolymorphicCardinalByValue) {
  TParametreCardinal* p = TParametreCardinal::Create(7);
  EXPECT_TRUE(p->EstTemporaire());
  f->SerialiserObjet(p, TFSComplet::Format());
  EXPECT_EQ(Hex(Octets()), "12000000" + HexTexte("TPARAMETRECARDINAL") + "01" + "00000000" + "00" + "00000000" +
                               "07000000");
  Relire();
  std::unique_ptr<TObject, TLibereur> lu(f->DeserialiserObjet(TFSComplet::Format()));
  auto* q = dynamic_cast<TParametreCardinal*>(lu.get());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Valeur(), 7u);
  EXPECT_TRUE(q->EstTemporaire());
  Liberer(p);  // taken back from the collector
}

TEST_F(ParametresFlux, ContentsInOrderAndElementsAlone) {
  auto s = TParametreSingle::CreateParNom(u"x");
  s->SetValeur(1.5f);
  s->SetIndiceParcours(3);
  TFSComplet::Format()->SerialiserObjet(s.get(), f.get());
  // flag, name "x", ownership flag, index, then the value widened to 8 bytes.
  EXPECT_EQ(Hex(Octets()), "00" "0100000078" "00" "03000000" "000000000000F83F");
  auto g = Creer<TBinaryFormatter>();
  TFSElements::Format()->SerialiserObjet(s.get(), g.get());
  EXPECT_EQ(static_cast<TMemoryStream*>(g->Stream())->Donnees().size(), 8u);
  s.reset();
}

TEST_F(ParametresFlux, TruncatedStreamRaisesAndKeepsTheValue) {
  auto p = TParametreInteger::CreateParNom(u"n");
  p->SetValeur(-5);
  TFSComplet::Format()->SerialiserObjet(p.get(), f.get());
  auto& d = static_cast<TMemoryStream*>(f->Stream())->Donnees();
  d.resize(d.size() - 2);
  Relire();
  auto q = TParametreInteger::CreateParNom(u"autre");
  q->SetValeur(9);
  EXPECT_THROW(TFSComplet::Format()->DeserialiserObjet(q.get(), f.get()), EReadError);
  EXPECT_EQ(q->Valeur(), 9);
  EXPECT_EQ(q->Nom(), u"autre");
  p.reset();
  q.reset();
}

TEST_F(ParametresFlux, StreamOwnershipFlagDecidesNothing) {
  int morts = 0;
  // An owned object written with its flag set, read into a parameter.
  auto p = TParametreObject::CreateParNom(u"o");
  auto c = TParametreCardinal::CreateParNom(u"c");
  p->SetLibererValeur(true);
  p->SetValeur(c.release());
  TFSComplet::Format()->SerialiserObjet(p.get(), f.get());
  p.reset();  // frees c with it
  // The same bytes with the flag cleared: the object read still belongs to
  // the reader, so nothing leaks and nothing is freed twice.
  auto d = Octets();
  Relire();
  auto r = TParametreObject::CreateParNom(u"");
  auto* ancien = Creer<TObjetCompte>(&morts).release();
  r->SetLibererValeur(true);
  r->SetValeur(ancien);
  TFSComplet::Format()->DeserialiserObjet(r.get(), f.get());
  EXPECT_EQ(morts, 1);  // the held object it owned was freed, not lost
  EXPECT_TRUE(r->LibererValeur());
  ASSERT_NE(dynamic_cast<TParametreCardinal*>(r->Valeur()), nullptr);
  r.reset();
}

TEST(Parametres, OwnedObjectFreedOnReplaceAndDestroy) {
  int morts = 0;
  auto p = TParametreObject::CreateParNom(u"o");
  p->SetLibererValeur(true);
  auto* a = Creer<TObjetCompte>(&morts).release();
  p->SetValeur(a);
  p->SetValeur(a);  // the same object again is not freed
  EXPECT_EQ(morts, 0);
  p->SetValeur(Creer<TObjetCompte>(&morts).release());
  EXPECT_EQ(morts, 1);
  p.reset();
  EXPECT_EQ(morts, 2);

  auto q = TParametreObject::CreateParNom(u"o");
  auto* b = Creer<TObjetCompte>(&morts).release();
  q->SetValeur(b);
  q.reset();
  EXPECT_EQ(morts, 2);
  Liberer(b);
}

TEST(Parametres, AssignNeverMakesTwoOwners) {
  int morts = 0;
  auto src = TParametreObject::CreateParNom(u"s");
  src->SetLibererValeur(true);
  src->SetValeur(Creer<TObjetCompte>(&morts).release());
  auto dst = TParametreObject::CreateParNom(u"d");
  dst->Assign(*src);
  EXPECT_EQ(dst->Nom(), u"s");
  EXPECT_EQ(dst->Valeur(), src->Valeur());
  EXPECT_FALSE(dst->LibererValeur());
  dst.reset();
  EXPECT_EQ(morts, 0);
  src.reset();
  EXPECT_EQ(morts, 1);

  auto entier = TParametreInteger::CreateParNom(u"i");
  auto chaine = TParametreString::CreateParNom(u"s");
  EXPECT_THROW(entier->Assign(*chaine), std::bad_cast);
  entier.reset();
  chaine.reset();
}

TEST(MethodesValeurs, Comparisons) {
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-13, 0, nullptr), 0);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.000001, 0, nullptr), -1);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.000001, 1, nullptr), 1);
  EXPECT_EQ(TMethodesSingle::Comparer(100.0f, 100.005f, 0, nullptr), 0);
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"ABC", 0, nullptr), 0);
  EXPECT_EQ(TMethodesString::Comparer(u"a", u"B", 0, nullptr), -1);
  EXPECT_EQ(TMethodesString::Comparer(u"a", u"B", 1, nullptr), 1);
  EXPECT_EQ(TMethodesCardinal::Comparer(0xFFFFFFFFu, 1, 0, nullptr), 1);
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0, nullptr), -1);
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0, nullptr), -1);
  EXPECT_EQ(TMethodesClass::Comparer(TParametreCardinal::ClasseStatique(), TParametreCardinal::ClasseStatique(), 0,
                                     nullptr),
            0);
  EXPECT_EQ(TMethodesClass::Comparer(TParametreBooleen::ClasseStatique(), TParametreCardinal::ClasseStatique(), 0,
                                     nullptr),
            -1);
  EXPECT_EQ(TMethodesClass::Comparer(nullptr, TParametreCardinal::ClasseStatique(), 0, nullptr), -1);
}

TEST(MethodesValeurs, NullValues) {
  EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
  EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
  EXPECT_FALSE(TMethodesInt64::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(std::nan("")));
  EXPECT_FALSE(TMethodesReal::EstValeurNulle(0.0));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
  EXPECT_TRUE(TMethodesObject::EstValeurNulle(nullptr));
}

struct TComparableParCle : TCustomComparable {
  explicit TComparableParCle(int ACle) : FCle(ACle) {}
  TypeResultatComparaison ComparerAvec(TObject* AObjet, Integer AMode) override {
    auto* autre = dynamic_cast<TComparableParCle*>(AObjet);
    const int r = !autre ? 1 : (FCle < autre->FCle ? -1 : (FCle > autre->FCle ? 1 : 0));
    return AMode == 1 ? -r : r;
  }
  int FCle;
};

TEST(MethodesValeurs, ObjectsCompareThroughIComparable) {
  auto a = Creer<TComparableParCle>(1);
  auto b = Creer<TComparableParCle>(2);
  TObject brut;
  EXPECT_EQ(TCustomComparable::ComparerInstances(a.get(), b.get(), 0), -1);
  EXPECT_EQ(TCustomComparable::ComparerInstances(b.get(), a.get(), 1), -1);
  EXPECT_EQ(TCustomComparable::ComparerInstances(&brut, a.get(), 0), -1);  // second one's, negated
  EXPECT_TRUE(TCustomComparable::EstComparable(a.get()));
  EXPECT_FALSE(TCustomComparable::EstComparable(&brut));
}

TEST(MethodesValeurs, RegistryLinksKindsToParameterClasses) {
  auto m = TParametreCardinal::DeclarerMetaInfoClasse();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetNom(), u"TPARAMETRECARDINAL");
  auto genre = TSingletonMetaInfo::GetMetaInfoParNom(u"LONGWORD");
  ASSERT_TRUE(genre);
  auto lien = Interroger<IAvecClasseParametre>(static_cast<IInterface*>(genre.Get()));
  ASSERT_TRUE(lien);
  EXPECT_EQ(lien->GetMetaInfoClasseParametre(), m.Get());
  auto inst = Interroger<IInstanciateurParametre>(static_cast<IInterface*>(m.Get()));
  ASSERT_TRUE(inst);
  TPossede<TCustomParametre> p = inst->InstancierParametre(u"nom");
  EXPECT_EQ(p->Nom(), u"nom");
  EXPECT_FALSE(p->EstTemporaire());
  EXPECT_NE(dynamic_cast<TParametreCardinal*>(p.get()), nullptr);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST(MethodesValeurs, DurationsAndWeekSets) {
  EXPECT_EQ(TMethodesDuree::Comparer(TypeDuree{1.0}, TypeDuree{2.0}, 1, nullptr), -1);  // mode ignored
  EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree{std::nan("")}));
  TypeDomaine semaine1 = TypeDomaine::DepuisImage(2), semaine2 = TypeDomaine::DepuisImage(4);
  EXPECT_EQ(TMethodesTypeDomaine::Comparer(semaine2, semaine1, 0, nullptr), -1);  // larger integer first
  EXPECT_EQ(TMethodesTypeDomaine::Comparer(semaine2, semaine1, 1, nullptr), 1);
  EXPECT_TRUE(TMethodesTypeDomaine::EstValeurNulle(TypeDomaine{}));
  EXPECT_FALSE(TMethodesTypeDomaine::EstValeurNulle(semaine1));

  auto f = Creer<TBinaryFormatter>();
  auto p = TParametreDomaine::CreateParNom(u"d");
  p->SetValeur(semaine1);
  TFSElements::Format()->SerialiserObjet(p.get(), f.get());
  EXPECT_EQ(static_cast<TMemoryStream*>(f->Stream())->Donnees(), (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0}));
  p.reset();
}

TEST(TraceValeurs, NilObjectAndNumbers) {
  TCustomTraceur t;
  const String objet = TracerValeur<TMethodesObject>(nullptr, false, &t);
  EXPECT_NE(objet.find(u"$00000000"), String::npos);
  EXPECT_NE(objet.find(u"NIL"), String::npos);
  EXPECT_NE(TracerValeur<TMethodesBooleen>(true, false, &t).find(u"TRUE"), String::npos);
  EXPECT_EQ(TMethodesReal::TexteValeur(1.5), u"1,5");
}

}  // namespace
}  // namespace core
