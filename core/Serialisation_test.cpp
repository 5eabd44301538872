#include "core/Serialisation.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"
#include "platform/Texte.h"
#include "core/ObjetSerialisable.h"

namespace core::essai_serialisation {

using Octets = std::vector<uint8_t>;
Octets Contenu(TCustomFormatter& f) { return static_cast<TMemoryStream*>(f.Stream())->Donnees(); }

// A serializable object with two members, offering several policies.
class TPoint : public TObjetSerialisable, public virtual ISerialisationRequete, public virtual ITraceInfoInvocation {
  QUORVEL_CLASSE(TPoint, TObjetSerialisable)

 public:
  explicit TPoint(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  Integer X = 0, Y = 0;
  void SerialiserTout(IFormatter* f, TypeClasseFormatSerialisation fmt) override {
    TObjetSerialisable::SerialiserTout(f, fmt);
    f->WriteInteger(X);
    f->WriteInteger(Y);
  }
  void DeserialiserTout(IFormatter* f, TypeClasseFormatSerialisation fmt) override {
    TObjetSerialisable::DeserialiserTout(f, fmt);
    f->ReadInteger(X);
    f->ReadInteger(Y);
  }
  // The request carries X only.
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation) override { f->WriteInteger(X); }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation) override { f->ReadInteger(X); }
  void TracerDeclaration(IFormatter* f, TypeClasseFormatSerialisation) override { f->WriteString(u"point"); }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<ISerialisationRequete, ITraceInfoInvocation>(this, AIID, AObjet) ||
           TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
  }
};

class TVide : public TObjetSerialisable {
  QUORVEL_CLASSE(TVide, TObjetSerialisable)

 public:
  using TObjetSerialisable::TObjetSerialisable;
};

class TJamaisDeclaree : public TObjetSerialisable {
  QUORVEL_CLASSE(TJamaisDeclaree, TObjetSerialisable)

 public:
  using TObjetSerialisable::TObjetSerialisable;
};

TEST(Serialisation, NilAndNilClasses) {
  TBinaryFormatter f;
  f.SerialiserObjet(nullptr, TFSComplet::Format());
  EXPECT_EQ(Contenu(f), (Octets{3, 0, 0, 0, 'N', 'I', 'L'}));
  TBinaryFormatter g;
  EXPECT_EQ(g.WriteTClass(nullptr), 7);
  EXPECT_EQ(Contenu(g), (Octets{3, 0, 0, 0, 'N', 'I', 'L'}));
  g.Stream()->SetPosition(0);
  TClasse c = TVide::ClasseStatique();
  EXPECT_EQ(g.ReadTClass(c), 7);
  EXPECT_EQ(c, nullptr);
  g.Stream()->SetPosition(0);
  EXPECT_EQ(g.DeserialiserObjet(TFSComplet::Format()), nullptr);
  EXPECT_EQ(g.Stream()->Restant(), 0);
}

TEST(Serialisation, UnknownNameRaisesTheMetaInformationException) {
  for (const char16_t* nom : {u"nil", u"TJAMAISDECLAREE", u"TInconnue"}) {
    TBinaryFormatter f;
    f.WriteString(nom);
    f.Stream()->SetPosition(0);
    try {
      f.DeserialiserObjet(TFSComplet::Format());
      FAIL() << "no exception";
    } catch (const EMetaInfoManquante& e) {
      EXPECT_EQ(std::string(e.what()), "Les méta-informations de nom \"" + platform::Utf16VersUtf8(nom) +
                              "\" sont incomplètes ou manquantes.");
    }
  }
}

TEST(Serialisation, ObjectWithoutMembersIsOneByte) {
  TVide v;
  TBinaryFormatter f;
  TFSComplet::Format()->SerialiserObjet(&v, &f);
  EXPECT_EQ(Contenu(f), Octets{0});
  v.SetTemporaire(true);
  TBinaryFormatter g;
  TFSComplet::Format()->SerialiserObjet(&v, &g);
  EXPECT_EQ(Contenu(g), Octets{1});
}

TEST(Serialisation, PolymorphicWriteAndRead) {
  TObjetSerialisable::Declarer<TPoint>();
  TPoint p;
  p.X = 3;
  p.Y = -4;
  TBinaryFormatter f;
  f.SerialiserObjet(&p, TFSComplet::Format());
  f.WriteTClass(TPoint::ClasseStatique());
  f.Stream()->SetPosition(0);
  std::unique_ptr<TObject, TLibereur> lu(f.DeserialiserObjet(TFSComplet::Format()));
  auto* q = dynamic_cast<TPoint*>(lu.get());
  ASSERT_NE(q, nullptr);
  EXPECT_FALSE(q->EstDetache());  // owned: the caller frees it
  EXPECT_EQ(q->X, 3);
  EXPECT_EQ(q->Y, -4);
  TClasse c = nullptr;
  f.ReadTClass(c);
  EXPECT_EQ(c, TPoint::ClasseStatique());
}

TEST(Serialisation, TheTemporaryFlagTravelsWithTheObject) {
  TObjetSerialisable::Declarer<TPoint>();
  TPoint p;
  p.SetEstTemporaire(true);
  TBinaryFormatter f;
  f.SerialiserObjet(&p, TFSComplet::Format());
  p.SetEstTemporaire(false);
  f.Stream()->SetPosition(0);
  std::unique_ptr<TObject, TLibereur> lu(f.DeserialiserObjet(TFSComplet::Format()));
  auto* q = dynamic_cast<TPoint*>(lu.get());
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->EstTemporaire());
  q->SetEstTemporaire(false);
}

TEST(Serialisation, PoliciesAndTheirFallbacks) {
  TObjetSerialisable::Declarer<TPoint>();
  TPoint p;
  p.X = 1;
  p.Y = 2;
  struct Cas {
    TypeClasseFormatSerialisation format;
    Octets attendu;
  };
  const Cas cas[] = {
      {TFSModeRequete::Format(), {1, 0, 0, 0}},                              // its own interface
      {TFSModeReponse::Format(), {0, 1, 0, 0, 0, 2, 0, 0, 0}},               // fallback: complete
      {TFSElements::Format(), {0, 1, 0, 0, 0, 2, 0, 0, 0}},
      {TFSTraceInfoInvocation::Format(), {5, 0, 0, 0, 'p', 'o', 'i', 'n', 't'}},
  };
  for (const auto& c : cas) {
    TBinaryFormatter f;
    c.format->SerialiserObjet(&p, &f);
    EXPECT_EQ(Contenu(f), c.attendu);
  }
  // Reading with the trace policy consumes nothing.
  TBinaryFormatter f;
  f.WriteInteger(9);
  f.Stream()->SetPosition(0);
  TFSTraceInfoInvocation::Format()->DeserialiserObjet(&p, &f);
  EXPECT_EQ(f.Stream()->Position(), 0);
  // Old-format policies refuse to write.
  for (auto fmt : {TFSFichierCommandesPlusFormat::Format(), TFSFichierCommandesAvantArticleNetXiSerialise::Format()}) {
    TBinaryFormatter g;
    try {
      fmt->SerialiserObjet(&p, &g);
      FAIL();
    } catch (const EFormatAncienEnEcriture& e) {
      EXPECT_STREQ(e.what(), "L'écriture dans un ancien format n'est pas supportée");
    }
  }
  // Every policy class has its registry entry.
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFSModeReponse"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFSComplet"));
}

TEST(Serialisation, NeverDeclaredDescendantHasNoEntry) {
  TObjetSerialisable::Declarer<TVide>();
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"TJamaisDeclaree"));
  // Declaring twice attaches the instanciators once (a second Etendre would fail).
  auto m1 = TObjetSerialisable::Declarer<TVide>();
  auto m2 = TObjetSerialisable::Declarer<TVide>();
  EXPECT_EQ(m1, m2);
  EXPECT_TRUE(Interroger<IInstanciateurDetachable>(static_cast<IInterface*>(m1.Get())));
}

TEST(Serialisation, ReadingAsAnInterfaceDetachesTheObject) {
  TObjetSerialisable::Declarer<TPoint>();
  TPoint p;
  p.X = 8;
  TBinaryFormatter f;
  f.SerialiserObjet(&p, TFSComplet::Format());
  f.Stream()->SetPosition(0);
  auto i = f.DeserialiserInterface(TFSComplet::Format());
  ASSERT_TRUE(i);
  auto s = Interroger<ISerialisationRequete>(i);
  EXPECT_TRUE(s);
  // Freed by its last reference (leak-checked under the sanitizers).
}

TEST(Serialisation, ObjectWithoutMetaInformationRefused) {
  class TSansMeta : public TObjetInterfacable {};
  TSansMeta o;
  TBinaryFormatter f;
  EXPECT_THROW(f.SerialiserObjet(&o, TFSComplet::Format()), EObjetSansMetaInfo);
}

TEST(Serialisation, TypedValuesOfTheBase) {
  TBinaryFormatter f;
  TClasse c = TPoint::ClasseStatique();
  String s = u"abc";
  Int64 n = 7;
  f.PrmWrite(&c, DescriptionSiConnue<TClasse>());
  f.PrmWrite(&s, &DescriptionDe<String>());
  f.PrmWrite(&n, &DescriptionDe<Int64>());
  f.Stream()->SetPosition(0);
  TClasse c2 = nullptr;
  String s2 = u"à effacer";
  Int64 n2 = 0;
  f.PrmRead(&c2, DescriptionSiConnue<TClasse>());
  f.PrmRead(&s2, &DescriptionDe<String>());
  f.PrmRead(&n2, &DescriptionDe<Int64>());
  EXPECT_EQ(c2, c);
  EXPECT_EQ(s2, u"abc");
  EXPECT_EQ(n2, 7);
}

// Texts read in UTF-8 give the same characters whether or not they are plain
// ASCII, and a malformed sequence is decoded as the converter decodes it.
TEST(Serialisation, Utf8TextAsciiAndNonAscii) {
  const std::vector<std::string> cas{"", "MA", "Matiere 12", "Mati\xC3\xA8re", "\x7F\x01", "abc\xFF", "\xE2\x82"};
  for (const auto& octets : cas) {
    SCOPED_TRACE(octets);
    const String lu = DecoderTexte(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), TEncodage::Utf8);
    EXPECT_EQ(lu, platform::Utf8VersUtf16(octets));
  }
  EXPECT_EQ(DecoderTexte(reinterpret_cast<const uint8_t*>("Mati\xC3\xA8re"), 8, TEncodage::Utf8), u"Mati\u00E8re");
  EXPECT_EQ(DecoderTexte(reinterpret_cast<const uint8_t*>("MA"), 2, TEncodage::Utf8), u"MA");
}

}  // namespace core::essai_serialisation
