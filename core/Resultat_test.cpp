#include "core/Resultat.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"

namespace core::essai_resultat {

using Octets = std::vector<uint8_t>;

Octets Contenu(TCustomFormatter& f) { return static_cast<TMemoryStream*>(f.Stream())->Donnees(); }

[[nodiscard]] TRef<IResultat> R(IErreur* e) { return TRef<IResultat>(static_cast<IResultat*>(e)); }
[[nodiscard]] TRef<IResultat> Erreur(const String& m) { return TRef<IResultat>(NouvelleErreur(m)); }

TEST(Resultat, AddAndAddToIgnoreNil) {
  auto r = CreerRef<TResultat>();
  r->Add(nullptr);
  EXPECT_EQ(r->NombreFils(), 0);
  r->AddTo(nullptr);
  EXPECT_EQ(r->NombreFils(), 0);
  auto parent = CreerRef<TResultat>();
  r->AddTo(TRef<IResultat>(static_cast<IResultat*>(parent.Get())));
  ASSERT_EQ(parent->NombreFils(), 1);
  EXPECT_EQ(parent->Fils()[0].Get(), static_cast<IResultat*>(r.Get()));
}

TEST(Resultat, DescendantsInPreOrder) {
  auto a = Erreur(u"A"), b = Erreur(u"B"), c = Erreur(u"C"), d = Erreur(u"D");
  EXPECT_TRUE(a->Descendants().empty());
  b->Add(d);
  a->Add(b);
  a->Add(c);
  std::vector<String> noms;
  for (const auto& x : a->Descendants()) noms.push_back(x->GetMessage());
  EXPECT_EQ(noms, (std::vector<String>{u"B", u"D", u"C"}));
  EXPECT_EQ(a->NombreFils(), 2);
}

TEST(Resultat, FreedOnTheLastReferenceEvenWhenCreatedUndetached) {
  static int detruits = 0;
  class TTemoin : public TResultat {
   public:
    explicit TTemoin(bool d) : TResultat(d) {}
    ~TTemoin() override { ++detruits; }
  };
  {
    TRef<IResultat> r(static_cast<IResultat*>(Creer<TTemoin>(false).release()));
    EXPECT_EQ(detruits, 0);
  }
  EXPECT_EQ(detruits, 1);
}

TEST(Resultat, AjouterAErreurGathersResultsUnderTheFirstMessage) {
  TRef<IErreur> erreur;
  AjouterAErreur(TRef<IResultat>(), erreur, u"Opération");
  EXPECT_FALSE(erreur);
  AjouterAErreur(Erreur(u"étape 1"), erreur, u"Opération");
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Opération");
  AjouterAErreur(Erreur(u"étape 2"), erreur, u"Ignoré");
  EXPECT_EQ(erreur->GetMessage(), u"Opération");
  ASSERT_EQ(erreur->NombreFils(), 2);
  EXPECT_EQ(erreur->Fils()[1]->GetMessage(), u"étape 2");

  TRef<IResultat> commeResultat;
  AjouterAErreur(NouvelleErreur(u"x"), commeResultat, u"Op");
  ASSERT_TRUE(commeResultat);
  EXPECT_TRUE(commeResultat->GetEstUneErreur());

  TRef<IErreur> formate;
  AjouterAErreurFmt(TRef<IResultat>(), formate, u"%s n°%d", {String(u"Élève"), Int64(3)});
  EXPECT_FALSE(formate);
  AjouterAErreurFmt(Erreur(u"x"), formate, u"%s n°%d : 100%%", {String(u"Élève"), Int64(3)});
  ASSERT_TRUE(formate);
  EXPECT_EQ(formate->GetMessage(), u"Élève n°3 : 100%");

  TRef<IErreur> viaAjouterA;
  NouvelleErreur(u"fils")->AjouterA(viaAjouterA, u"parent");
  ASSERT_TRUE(viaAjouterA);
  EXPECT_EQ(viaAjouterA->GetMessage(), u"parent");
  EXPECT_EQ(viaAjouterA->NombreFils(), 1);
}

TEST(Resultat, DeclencherExceptionRaisesTheResultsException) {
  auto annulation = CreerRef<TErreurAnnulation>(u"annulé");
  try {
    annulation->DeclencherException();
    FAIL();
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), u"annulé");
    EXPECT_EQ(const_cast<EResultatAnnulation&>(e).GetResultat().Get(), static_cast<IResultat*>(annulation.Get()));
  }
  auto erreur = NouvelleErreur(u"échec");
  try {
    erreur->DeclencherException();
    FAIL();
  } catch (const EResultatAnnulation&) {
    FAIL() << "an error is not a cancellation";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "échec");
  }
  EResultat e(Erreur(u"bas"));
  e.AjouterResultatParent(Erreur(u"haut"));
  EXPECT_EQ(e.Message(), u"haut");
  ASSERT_EQ(e.GetResultat()->NombreFils(), 1);
  EXPECT_EQ(e.GetResultat()->Fils()[0]->GetMessage(), u"bas");
}

TEST(Resultat, ErrorWrittenPolymorphically) {
  TBinaryFormatter f;
  auto e = NouvelleErreur(u"x");
  f.SerialiserInterface(static_cast<IInterface*>(e.Get()), TFSComplet::Format());
  const Octets attendu{7, 0, 0, 0, 'T', 'E', 'R', 'R', 'E', 'U', 'R', 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x78};
  EXPECT_EQ(Contenu(f), attendu);
}

TEST(Resultat, TreeRoundTrip) {
  for (bool avecTaille : {false, true}) {
    auto racine = Erreur(u"racine");
    auto b = Erreur(u"B");
    b->Add(TRef<IResultat>(static_cast<IResultat*>(CreerRef<TErreurAnnulation>(u"D").Get())));
    racine->Add(b);
    racine->Add(TRef<IResultat>(static_cast<IResultat*>(CreerRef<TResultat>().Get())));
    std::unique_ptr<TBinaryFormatter> f = avecTaille ? std::unique_ptr<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>())
                                                     : Creer<TBinaryFormatter>();
    f->SerialiserInterface(static_cast<IInterface*>(racine.Get()), TFSComplet::Format());
    f->Stream()->SetPosition(0);
    auto lu = Interroger<IResultat>(f->DeserialiserInterface(TFSComplet::Format()).Get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetMessage(), u"racine");
    ASSERT_EQ(lu->NombreFils(), 2);
    EXPECT_TRUE(lu->Fils()[0]->Fils()[0]->GetEstAnnulation());
    EXPECT_EQ(lu->Fils()[0]->Fils()[0]->GetMessage(), u"D");
    EXPECT_FALSE(lu->Fils()[1]->GetEstUneErreur());
    EXPECT_EQ(f->Stream()->Restant(), 0);
  }
}

TEST(Resultat, NegativeCountReadsNoChild) {
  TBinaryFormatter f;
  f.WriteString(u"TRESULTAT");
  f.WriteBool(false);
  f.WriteInteger(-3);
  f.WriteInteger(99);
  f.Stream()->SetPosition(0);
  auto lu = Interroger<IResultat>(f.DeserialiserInterface(TFSComplet::Format()).Get());
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->NombreFils(), 0);
  Integer suite = 0;
  f.ReadInteger(suite);
  EXPECT_EQ(suite, 99);
}

TEST(Resultat, TooLargeCountFailsAtTheEndOfTheStream) {
  TBinaryFormatter f(TEncodage::Utf8, false, nullptr);
  f.WriteString(u"TRESULTAT");
  f.WriteBool(false);
  f.WriteInteger(0x7FFFFFFF);
  f.Stream()->SetPosition(0);
  EXPECT_THROW(f.DeserialiserInterface(TFSComplet::Format()), EReadError);
}

TEST(Resultat, SerialisableExceptions) {
  TBinaryFormatter f;
  EResultat e(Erreur(u"porté"));
  f.SerialiserObjet(&e, TFSComplet::Format());
  EResultat sans(u"sans résultat");
  f.SerialiserObjet(&sans, TFSComplet::Format());
  f.Stream()->SetPosition(0);

  std::unique_ptr<TObject, TLibereur> lu(f.DeserialiserObjet(TFSComplet::Format()));
  auto* er = dynamic_cast<EResultat*>(lu.get());
  ASSERT_NE(er, nullptr);
  EXPECT_EQ(er->Message(), u"porté");
  ASSERT_TRUE(er->GetResultat());
  EXPECT_TRUE(er->GetResultat()->GetEstUneErreur());

  std::unique_ptr<TObject, TLibereur> lu2(f.DeserialiserObjet(TFSComplet::Format()));
  auto* er2 = dynamic_cast<EResultat*>(lu2.get());
  ASSERT_NE(er2, nullptr);
  EXPECT_FALSE(er2->GetResultat());  // "NIL": no result, the message read is kept
  EXPECT_EQ(er2->Message(), u"sans résultat");
}

TEST(Resultat, TooDeepNestingRefused) {
  TBinaryFormatter f(TEncodage::Utf8, false, nullptr);
  for (int i = 0; i < 10000; ++i) {
    f.WriteString(u"TERREUR");
    f.WriteBool(false);
    f.WriteInteger(1);
  }
  f.Stream()->SetPosition(0);
  EXPECT_THROW(f.DeserialiserInterface(TFSComplet::Format()), EReadError);
}

}  // namespace core::essai_resultat
