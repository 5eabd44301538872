#include "core/SerialiseurParametres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "core/FormateurBinaire.h"
#include "platform/Texte.h"

namespace core {
namespace essai_serialiseurs {

struct TypePetit {
  Integer A;
  Byte B;
  SmallInt C;
};
QUORVEL_DECRIRE_RECORD(TypePetit, A, B, C)

struct TypeAvecChaine {
  Byte Genre;
  String Nom;
  double Note;
  std::vector<Integer> Notes;
};
QUORVEL_DECRIRE_RECORD(TypeAvecChaine, Genre, Nom, Note, Notes)

struct TypeAvecAnsi {
  Integer A;
  std::string Texte;
  Integer B;
};
QUORVEL_DECRIRE_RECORD(TypeAvecAnsi, A, Texte, B)

// Fields at 0, 4 and 8, then V sharing B's place: the variant part.
struct TypeVariable {
  Integer A;
  union {
    Integer B;
    Byte V;
  };
  Integer C;
};
QUORVEL_DECRIRE_RECORD(TypeVariable, A, B, C, V)

}  // namespace essai_serialiseurs

namespace {

using namespace essai_serialiseurs;

class SerialiseursParametres : public ::testing::Test {
 protected:
  std::unique_ptr<TBinaryFormatter> f = Creer<TBinaryFormatter>();
  std::vector<uint8_t>& Octets() { return static_cast<TMemoryStream*>(f->Stream())->Donnees(); }
  void Relire() { f->Stream()->SetPosition(0); }
};

TEST_F(SerialiseursParametres, SmallRecordWritesEachFieldByItsOwnSize) {
  auto s = CreerSerialisateurParametre(&DescriptionDe<TypePetit>());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->TailleMemoire(), 8);
  auto* champs = s->GetInfoSousParametreDeNom(u"B");
  ASSERT_NE(champs, nullptr);
  EXPECT_EQ(champs->FOffset, 4);
  TConteneurParametre* c = s->CreerConteneur(u"r");
  auto& r = c->Valeur<TypePetit>();
  r = TypePetit{0x11223344, 0x55, 0x6677};
  s->ConteneurVersFormateur(c, f.get(), false);
  EXPECT_EQ(Octets(), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11, 0x55, 0x77, 0x66}));
  Relire();
  TConteneurParametre* d = s->CreerConteneur(u"r");
  s->FormateurVersConteneur(d, f.get(), false);
  EXPECT_EQ(d->Valeur<TypePetit>().C, 0x6677);
  s->DetruireConteneur(c);
  s->DetruireConteneur(d);
}

// A single-byte string field is a string of its own in every holder: written
// to, copied, emptied and freed as one, on the stream as its count and bytes.
TEST_F(SerialiseursParametres, AnsiStringFieldIsAConstructedStringWrittenAsItsBytes) {
  auto s = CreerSerialisateurParametre(&DescriptionDe<TypeAvecAnsi>());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->TailleMemoire(), 12);  // a reference in the declared layout
  TConteneurParametre* c = s->CreerConteneur(u"r");
  auto& r = c->Valeur<TypeAvecAnsi>();
  EXPECT_TRUE(r.Texte.empty());
  // Longer than a string keeps in place: its buffer is its own allocation.
  const std::string long40 = std::string(40, 'x') + "\xE9";
  r = TypeAvecAnsi{7, long40, 9};
  s->ConteneurVersFormateur(c, f.get(), false);
  std::vector<uint8_t> attendu{7, 0, 0, 0, 41, 0, 0, 0};
  attendu.insert(attendu.end(), long40.begin(), long40.end());
  for (uint8_t o : {9, 0, 0, 0}) attendu.push_back(o);
  EXPECT_EQ(Octets(), attendu);

  Relire();
  TConteneurParametre* d = s->CreerConteneur(u"r");
  d->Valeur<TypeAvecAnsi>().Texte = "remplacé";
  s->FormateurVersConteneur(d, f.get(), false);
  EXPECT_EQ(d->Valeur<TypeAvecAnsi>().A, 7);
  EXPECT_EQ(d->Valeur<TypeAvecAnsi>().Texte, long40);
  EXPECT_EQ(d->Valeur<TypeAvecAnsi>().B, 9);

  // A copy shares nothing with its source, and emptying keeps a usable string.
  s->CopierMemoire(&r, &d->Valeur<TypeAvecAnsi>(), true);
  r.Texte = "court";
  EXPECT_EQ(d->Valeur<TypeAvecAnsi>().Texte, long40);
  s->ReinitialiserMemoire(&d->Valeur<TypeAvecAnsi>(), true);
  EXPECT_TRUE(d->Valeur<TypeAvecAnsi>().Texte.empty());
  d->Valeur<TypeAvecAnsi>().Texte += long40;
  EXPECT_EQ(d->Valeur<TypeAvecAnsi>().Texte, long40);
  s->DetruireConteneur(c);
  s->DetruireConteneur(d);

  // A count beyond what the stream may hold is refused before any allocation.
  auto g = Creer<TBinaryFormatter>();
  for (Integer v : {1, 0x7FFFFFFF}) g->WriteInteger(v);
  g->Stream()->SetPosition(0);
  TConteneurParametre* e = s->CreerConteneur(u"r");
  EXPECT_THROW(s->FormateurVersConteneur(e, g.get(), false), EReadError);
  s->DetruireConteneur(e);
}

TEST_F(SerialiseursParametres, DeclaredLayoutIsTheOriginalNotThisMachine) {
  const TypeInfoEnregistrement info = InfoEnregistrement(DescriptionDe<TypeAvecChaine>());
  ASSERT_EQ(info.InfoChamps.size(), 4u);
  // Byte, then a 4-byte string reference at 4, a Double at 8, an array
  // reference at 16: 20 bytes, whatever this machine's strings weigh.
  EXPECT_EQ(info.InfoChamps[1].Offset, 4);
  EXPECT_EQ(info.InfoChamps[2].Offset, 8);
  EXPECT_EQ(info.InfoChamps[3].Offset, 16);
  EXPECT_EQ(info.TailleTotale, 24);
  EXPECT_EQ(info.InfoChamps[0].Taille, 4);

  auto s = CreerSerialisateurParametre(&DescriptionDe<TypeAvecChaine>());
  ASSERT_TRUE(s);
  TypeAvecChaine a{3, u"é", 12.5, {1, 2}}, b{};
  s->CopierMemoire(&a, &b, false);
  EXPECT_EQ(b.Nom, u"é");
  EXPECT_EQ(b.Notes, (std::vector<Integer>{1, 2}));
  TConteneurParametre* c = s->CreerConteneur(u"x");
  s->CopierMemoire(&a, c->AdresseValeur(), false);
  s->ConteneurVersFormateur(c, f.get(), false);
  // 1 + (4 + 2 UTF-8 bytes) + 8 + (4 + 2 * 4)
  EXPECT_EQ(Octets().size(), 1u + 6u + 8u + 12u);
  Relire();
  TConteneurParametre* d = s->CreerConteneur(u"x");
  s->FormateurVersConteneur(d, f.get(), false);
  EXPECT_EQ(d->Valeur<TypeAvecChaine>().Notes, (std::vector<Integer>{1, 2}));
  EXPECT_EQ(d->Valeur<TypeAvecChaine>().Nom, u"é");
  s->DetruireConteneur(c);
  s->DetruireConteneur(d);
}

TEST_F(SerialiseursParametres, VariantPartIsOneRawBlockToTheEnd) {
  const TypeInfoEnregistrement info = InfoEnregistrement(DescriptionDe<TypeVariable>());
  ASSERT_EQ(info.InfoChamps.size(), 2u);
  EXPECT_EQ(info.InfoChamps[0].Nom, u"A");
  EXPECT_EQ(info.InfoChamps[0].Taille, 4);
  EXPECT_EQ(info.InfoChamps[1].Nom, u"PartieVariableTypeVariable");
  EXPECT_EQ(info.InfoChamps[1].PtrInfoChamp, nullptr);
  EXPECT_EQ(info.InfoChamps[1].Offset, 4);
  EXPECT_EQ(info.InfoChamps[1].Taille, 8);
  EXPECT_EQ(info.TailleTotale, 12);

  auto s = CreerSerialisateurParametre(&DescriptionDe<TypeVariable>());
  ASSERT_TRUE(s);
  TConteneurParametre* c = s->CreerConteneur(u"v");
  auto& v = c->Valeur<TypeVariable>();
  v.A = 1;
  v.B = 0x01020304;
  v.C = 5;
  s->ConteneurVersFormateur(c, f.get(), false);
  EXPECT_EQ(Octets(), (std::vector<uint8_t>{1, 0, 0, 0, 4, 3, 2, 1, 5, 0, 0, 0}));
  Relire();
  TConteneurParametre* d = s->CreerConteneur(u"v");
  s->FormateurVersConteneur(d, f.get(), false);
  EXPECT_EQ(d->Valeur<TypeVariable>().B, 0x01020304);
  EXPECT_EQ(d->Valeur<TypeVariable>().C, 5);
  s->DetruireConteneur(c);
  s->DetruireConteneur(d);
}

TEST_F(SerialiseursParametres, InterfaceOfAnotherGuidLeavesTheHolderAlone) {
  auto ecrit = TParametreCardinal::CreateParNom(u"n");
  ecrit->SetValeur(7);
  f->SerialiserInterface(InterfaceDe(ecrit.get()), TFSComplet::Format());
  ecrit.reset();

  auto ancien = TParametreInteger::CreateParNom(u"ancien");
  const TRef<IInterface> garde(InterfaceDe(ancien.get()));
  ancien.release()->Detacher();  // its last reference frees it
  struct Cas {
    TGUID guid;
    bool remplace;
  } cas[] = {{IComparable::IID, false}, {ISerialisableElements::IID, true}};
  for (const Cas& k : cas) {
    Relire();
    TRef<ISerialisateurParametre> s(Creer<TSerialisateurParametreInterface>(k.guid).release());
    TConteneurParametre* c = s->CreerConteneur(u"i");
    c->Valeur<TRef<IInterface>>() = garde;
    s->FormateurVersConteneur(c, f.get(), false);
    IInterface* lu = c->Valeur<TRef<IInterface>>().Get();
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu == garde.Get(), !k.remplace);
    if (k.remplace) {
      auto* p = dynamic_cast<TParametreCardinal*>(lu);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->Valeur(), 7u);
    }
    s->DetruireConteneur(c);
  }
}

TEST_F(SerialiseursParametres, SizesOnTheStack) {
  struct Cas {
    const TDescriptionType* type;
    Integer memoire, pile;
  };
  const Cas cas[] = {
      {DescriptionSiConnue<Byte>(), 1, 4},
      {DescriptionSiConnue<long double>(), 10, 12},
      {DescriptionSiConnue<double>(), 8, 8},
      {DescriptionSiConnue<String>(), 4, 4},
      {DescriptionSiConnue<TEnsemble<int, 0, 7>>(), 1, 4},
      {DescriptionSiConnue<TEnsemble<int, 0, 8>>(), 2, 4},
      {DescriptionSiConnue<TEnsemble<int, 3, 10>>(), 2, 4},
  };
  for (const Cas& c : cas) {
    ASSERT_NE(c.type, nullptr);
    auto info = Creer<TInfoParametreServiceInvocable>(u"p", 0, TypeModesParametre{TypeModeParametre::mpEntrant},
                                                      CreerSerialisateurParametre(c.type));
    EXPECT_EQ(info->TailleMemoireEx(), c.memoire) << platform::U8(c.type->Nom);
    EXPECT_EQ(info->TailleSurPile(), c.pile) << platform::U8(c.type->Nom);
  }
}

TEST_F(SerialiseursParametres, ArraysFixedWithoutCountDynamicWithCount) {
  auto fixe = CreerSerialisateurParametre(DescriptionSiConnue<Integer[3]>());
  ASSERT_TRUE(fixe);
  Integer t[3] = {1, 2, 3};
  TConteneurParametre* c = fixe->CreerConteneur(u"t");
  fixe->CopierMemoire(t, c->AdresseValeur(), false);
  fixe->ConteneurVersFormateur(c, f.get(), false);
  EXPECT_EQ(Octets().size(), 12u);
  fixe->DetruireConteneur(c);

  auto g = Creer<TBinaryFormatter>();
  auto dyn = CreerSerialisateurParametre(DescriptionSiConnue<std::vector<Integer>>());
  ASSERT_TRUE(dyn);
  TConteneurParametre* d = dyn->CreerConteneur(u"v");
  dyn->ConteneurVersFormateur(d, g.get(), false);
  EXPECT_EQ(static_cast<TMemoryStream*>(g->Stream())->Donnees(), (std::vector<uint8_t>{0, 0, 0, 0}));
  dyn->DetruireConteneur(d);
}

TEST_F(SerialiseursParametres, DynamicCountAboveTheStreamIsRefused) {
  auto dyn = CreerSerialisateurParametre(DescriptionSiConnue<std::vector<String>>());
  f->WriteInteger(1000000);
  f->WriteString(u"a");
  Relire();
  std::vector<String> v{u"garde"};
  TConteneurParametre* c = dyn->CreerConteneur(u"v");
  EXPECT_THROW(dyn->FormateurVersConteneur(c, f.get(), false), EReadError);
  dyn->DetruireConteneur(c);
  Relire();
  Octets() = {0xFF, 0xFF, 0xFF, 0xFF};
  c = dyn->CreerConteneur(u"v");
  EXPECT_THROW(dyn->FormateurVersConteneur(c, f.get(), false), EReadError);
  dyn->DetruireConteneur(c);
}

TEST_F(SerialiseursParametres, DeclarationTravelsAndARebuiltSerializerRefusesRawMemory) {
  auto s = CreerSerialisateurParametre(&DescriptionDe<TypeAvecChaine>());
  auto info = Creer<TInfoParametreServiceInvocable>(u"Eleve", 8, TypeModesParametre{TypeModeParametre::mpEntrant,
                                                                                      TypeModeParametre::mpSortant},
                                                    s);
  EXPECT_TRUE(info->RetourSurPlace());
  TFSComplet::Format()->SerialiserObjet(info.get(), f.get());
  Relire();
  auto lu = Creer<TInfoParametreServiceInvocable>(false);
  TFSComplet::Format()->DeserialiserObjet(lu.get(), f.get());
  EXPECT_EQ(lu->FNom, u"Eleve");
  EXPECT_EQ(lu->FOffset, 8);
  EXPECT_TRUE(lu->RetourSurPlace());
  ASSERT_TRUE(lu->FSerialisateur);
  EXPECT_EQ(lu->TailleMemoireEx(), 24);
  auto* champ = lu->GetInfoSousParametreDeNomEx(u"Note");
  ASSERT_NE(champ, nullptr);
  EXPECT_EQ(champ->FOffset, 8);
  // A field's holder still works (its storage is its own)...
  auto* nom = lu->GetInfoSousParametreDeNomEx(u"Nom");
  ASSERT_NE(nom, nullptr);
  TConteneurParametre* c = nom->CreerConteneurEx();
  ASSERT_NE(c, nullptr);
  auto g = Creer<TBinaryFormatter>();
  g->WriteString(u"Zoé");
  g->Stream()->SetPosition(0);
  nom->FormateurVersConteneurEx(c, g.get(), false);
  EXPECT_EQ(c->Valeur<String>(), u"Zoé");
  nom->DetruireConteneurEx(c);
  // ...but raw memory it does not know is refused.
  TypeAvecChaine a{}, b{};
  EXPECT_THROW(lu->CopierMemoireEx(&a, &b, false), EMemoireParametre);

  auto liste = Creer<TListeInfoParametresServiceInvocable>(false);
  liste->Ajouter(std::unique_ptr<TInfoParametreServiceInvocable, TLibereur>(info.release()));
  auto* trouve = liste->GetInfoParametreDeNom(u"ÉLÈVE.Nom");
  ASSERT_NE(trouve, nullptr);
  EXPECT_EQ(trouve->FNom, u"Nom");
  EXPECT_EQ(liste->GetInfoParametreDeNom(u"Autre.Nom"), nullptr);
}

TEST_F(SerialiseursParametres, FieldsOfOneTypeShareASerializerThatARebuiltOneLeavesNative) {
  auto petit = CreerSerialisateurParametre(&DescriptionDe<TypePetit>());
  auto ansi = CreerSerialisateurParametre(&DescriptionDe<TypeAvecAnsi>());
  auto* champPetit = petit->GetInfoSousParametreDeNom(u"A");
  auto* champAnsi = ansi->GetInfoSousParametreDeNom(u"B");
  ASSERT_NE(champPetit, nullptr);
  ASSERT_NE(champAnsi, nullptr);
  EXPECT_EQ(champPetit->FSerialisateur.Get(), champAnsi->FSerialisateur.Get());
  EXPECT_NE(champPetit->FOffset, champAnsi->FOffset) << "the field's own description keeps its place";

  // A serializer read back from its declaration makes its own fields, which
  // know no native type; the shared ones still work on memory.
  TFSComplet::Format()->SerialiserObjet(dynamic_cast<TObject*>(petit.Get()), f.get());
  Relire();
  auto* lu = Creer<TSerialisateurParametreRecord>(true).release();
  TRef<ISerialisateurParametre> garde(lu);
  TFSComplet::Format()->DeserialiserObjet(lu, f.get());
  EXPECT_THROW(lu->CopierMemoire(nullptr, nullptr, false), EMemoireParametre);
  auto refait = CreerSerialisateurParametre(&DescriptionDe<TypePetit>());
  const TypePetit source{-7, 200, 300};
  TypePetit copie{};
  refait->CopierMemoire(&source, &copie, false);
  EXPECT_EQ(copie.A, -7);
  EXPECT_EQ(copie.B, 200);
  EXPECT_EQ(copie.C, 300);
  TypeAvecAnsi a{5, "texte", 9}, b{};
  ansi->CopierMemoire(&a, &b, false);
  EXPECT_EQ(b.A, 5);
  EXPECT_EQ(b.Texte, "texte");
  EXPECT_EQ(b.B, 9);
}

TEST_F(SerialiseursParametres, FieldOutsideTheDeclaredRecordIsRefused) {
  auto s = CreerSerialisateurParametre(&DescriptionDe<TypePetit>());
  TFSComplet::Format()->SerialiserObjet(dynamic_cast<TObject*>(s.Get()), f.get());
  // Layout: flag, size (4), then the list: flag, count, then descriptions.
  Integer petit = 2;
  std::memcpy(Octets().data() + 1, &petit, 4);
  Relire();
  auto* lu = Creer<TSerialisateurParametreRecord>(true).release();
  TRef<ISerialisateurParametre> garde(lu);
  EXPECT_THROW(TFSComplet::Format()->DeserialiserObjet(lu, f.get()), EReadError);
}

TEST_F(SerialiseursParametres, FrameOffsetsAreChecked) {
  auto info = Creer<TInfoParametreServiceInvocable>(u"p", 8, TypeModesParametre{TypeModeParametre::mpEntrant},
                                                    CreerSerialisateurParametre(DescriptionSiConnue<Integer>()));
  std::byte pile[12] = {};
  EXPECT_EQ(info->GetAdresseValeurSurPile(pile, 12), pile + 8);
  EXPECT_THROW(info->GetAdresseValeurSurPile(pile, 10), EMemoireParametre);
  info->FOffset = -4;
  EXPECT_THROW(info->GetAdresseValeurSurPile(pile, 12), EMemoireParametre);
}

}  // namespace
}  // namespace core
