#include "core/ObjetSerialisableParametres.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "core/FormateurBinaire.h"
#include "core/Listes.h"

namespace core::essai_serializable {

class TPersonne : public TSerializable {
  QUORVEL_CLASSE(TPersonne, TSerializable, QUORVEL_PROPRIETE(Integer, Age), QUORVEL_PROPRIETE(String, Nom),
                 QUORVEL_PROPRIETE_DE_TYPE(TDateTime, "TDateTime", Naissance))

 public:
  using TSerializable::TSerializable;
  Integer Age() { return GetValeurParametreInteger(0); }
  void SetAge(Integer v) { SetValeurParametreInteger(0, v); }
  String Nom() { return GetValeurParametreString(1); }
  void SetNom(const String& v) { SetValeurParametreString(1, v); }
};

class TEleve : public TPersonne {
  QUORVEL_CLASSE(TEleve, TPersonne, QUORVEL_PROPRIETE(bool, Boursier))

 public:
  using TPersonne::TPersonne;
};

class TSansPropriete : public TSerializable {
  QUORVEL_CLASSE(TSansPropriete, TSerializable)

 public:
  using TSerializable::TSerializable;
};

struct TypeInconnu {
  Integer a;
};
QUORVEL_DECRIRE_RECORD(TypeInconnu, a)

class TMalDeclaree : public TSerializable {
  QUORVEL_CLASSE(TMalDeclaree, TSerializable, QUORVEL_PROPRIETE(TypeInconnu, Champ))

 public:
  using TSerializable::TSerializable;
};

TEST(Serializable, PropertyParametersInOrder) {
  auto e = Creer<TEleve>();
  const auto& p = e->Parametres();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0]->Nom(), u"Age");
  EXPECT_NE(dynamic_cast<TParametreInteger*>(p[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TParametreString*>(p[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<TParametreDateTime*>(p[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<TParametreBooleen*>(p[3].get()), nullptr);
  e->SetAge(12);
  e->SetNom(u"Zoé");
  EXPECT_EQ(e->Age(), 12);
  EXPECT_EQ(e->Nom(), u"Zoé");
  EXPECT_THROW(e->GetValeurParametreCardinal(0), std::bad_cast);
  EXPECT_THROW(e->GetValeurParametreInteger(4), ERangeError);
}

TEST(Serializable, PolymorphicRoundTrip) {
  TSerializable::Declarer<TEleve>();
  auto e = Creer<TEleve>();
  e->SetAge(15);
  e->SetNom(u"Léo");
  e->SetValeurParametreDateTime(2, 40000.5);
  e->SetValeurParametreBooleen(3, true);
  TBinaryFormatterWithSize f;
  f.SerialiserObjet(e.get(), TFSComplet::Format());
  f.Stream()->SetPosition(0);
  std::unique_ptr<TObject, TLibereur> lu(f.DeserialiserObjet(TFSComplet::Format()));
  auto* l = dynamic_cast<TEleve*>(lu.get());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Age(), 15);
  EXPECT_EQ(l->Nom(), u"Léo");
  EXPECT_EQ(l->GetValeurParametreDateTime(2), 40000.5);
  EXPECT_TRUE(l->GetValeurParametreBooleen(3));
  EXPECT_EQ(f.Stream()->Restant(), 0);
}

TEST(Serializable, WithoutPropertiesIsTheFlagAlone) {
  auto s = Creer<TSansPropriete>();
  TBinaryFormatter f;
  TFSComplet::Format()->SerialiserObjet(s.get(), &f);
  EXPECT_EQ(static_cast<TMemoryStream*>(f.Stream())->Donnees(), std::vector<uint8_t>{0});
}

TEST(Serializable, PolicyPassedToTheParameters) {
  // With the elements policy each parameter writes its value alone.
  auto p = Creer<TPersonne>();
  p->SetAge(7);
  p->SetNom(u"A");
  TBinaryFormatter f;
  TFSElements::Format()->SerialiserObjet(p.get(), &f);
  const std::vector<uint8_t> attendu{0, 7, 0, 0, 0, 1, 0, 0, 0, 'A', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(static_cast<TMemoryStream*>(f.Stream())->Donnees(), attendu);
}

TEST(Serializable, PropertyWithoutAParameterClass) {
  try {
    auto m = Creer<TMalDeclaree>();
    FAIL();
  } catch (const EMetaInfoManquante& e) {
    EXPECT_EQ(e.Nom, u"TypeInconnu");
  }
  // Nothing half-declared stays behind: the next attempt raises again.
  EXPECT_THROW(Creer<TMalDeclaree>(), EMetaInfoManquante);
}

TEST(Serializable, DeclaredOnce) {
  auto m1 = TSerializable::Declarer<TPersonne>();
  auto m2 = TSerializable::Declarer<TPersonne>();
  EXPECT_EQ(m1, m2);
  auto liste = Interroger<IListeInstanciateursParametres>(static_cast<IInterface*>(m1.Get()));
  ASSERT_TRUE(liste);
  EXPECT_EQ(dynamic_cast<TInstanciateurParametres*>(liste.Get())->Noms().size(), 3u);
}

TEST(Serializable, Traces) {
  auto p = Creer<TPersonne>();
  p->SetAge(3);
  TCustomTraceur traceur;
  const String trace = p->Tracer(true, &traceur);
  EXPECT_NE(trace.find(u"TPersonne"), String::npos);
  EXPECT_NE(trace.find(u"Age"), String::npos);
  p->SetTraceActive(false);
  EXPECT_EQ(p->TraceDebug(), u"");
  EXPECT_EQ(p->Tracer(true, &traceur), u"");
}

}  // namespace core::essai_serializable
