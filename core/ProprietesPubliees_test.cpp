#include "core/ProprietesPubliees.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Texte.h"

namespace core {
namespace essai_proprietes {

class TEssaiPublie : public TObject {
  QUORVEL_CLASSE(TEssaiPublie, void, QUORVEL_PROPRIETE(Integer, A), QUORVEL_PROPRIETE(String, B),
                 QUORVEL_PROPRIETE_NON_STOCKEE(Cardinal, C))
};

class TEssaiDerive : public TEssaiPublie {
  QUORVEL_CLASSE(TEssaiDerive, TEssaiPublie, QUORVEL_PROPRIETE(TEssaiPublie*, D))
};

}  // namespace essai_proprietes

namespace {

using namespace essai_proprietes;

TEST(ProprietesPubliees, IndexNumbersLeaveEmptyPlaces) {
  TIndexProprietes::Declarer(TEssaiPublie::ClasseStatique(), u"B", 3);
  TListeProprietesPubliees l(TEssaiPublie::ClasseStatique());
  std::vector<String> noms;
  for (Integer i = 0; i < l.Count(); ++i) noms.push_back(l[i]->Libelle());
  EXPECT_EQ(noms, (std::vector<String>{u"A", u"", u"", u"B", u"C"}));
  EXPECT_EQ(l[1]->LeType(), TTypeKind::tkUnknown);
  EXPECT_FALSE(l[1]->Stockee());
  EXPECT_EQ(l[3]->NomDuType(), u"STRING");
  EXPECT_EQ(l[3]->LeType(), TTypeKind::tkUString);
  EXPECT_TRUE(l[3]->Stockee());
  EXPECT_FALSE(l[4]->Stockee());

  // Ancestors' properties first; a class-typed property keeps its class.
  TListeProprietesPubliees d(TEssaiDerive::ClasseStatique());
  ASSERT_EQ(d.Count(), 6);
  EXPECT_EQ(d[5]->Libelle(), u"D");
  EXPECT_EQ(d[5]->LeType(), TTypeKind::tkClass);
  EXPECT_EQ(d[5]->Classe(), TEssaiPublie::ClasseStatique());
  EXPECT_EQ(d[0]->Classe(), ClasseTObject());

  TListeProprietesPubliees vide(nullptr);
  EXPECT_EQ(vide.Count(), 0);
}

TEST(ProprietesPubliees, TracesNameTheKindAndOnlyAClassItsClass) {
  TListeProprietesPubliees d(TEssaiDerive::ClasseStatique());
  ASSERT_GT(d.Count(), 0);
  TProprietePubliee* D = d[d.Count() - 1];
  ASSERT_EQ(D->Libelle(), u"D");
  TCustomTraceur t;
  const String classe = D->Tracer(false, &t);
  for (const char16_t* attendu : {u"TProprietePubliee", u"Libelle = D", u"NomDuType = TESSAIPUBLIE", u"Type = tkClass",
                                 u"Classe = TEssaiPublie"})
    EXPECT_NE(classe.find(attendu), String::npos) << platform::U8(attendu);
  const String entier = d[0]->TracerAttributs(&t);
  EXPECT_NE(entier.find(u"tkInteger"), String::npos);
  EXPECT_EQ(entier.find(u"Classe"), String::npos);
  d[0]->SetTraceActive(false);
  EXPECT_EQ(d[0]->Tracer(false, &t), u"");
  EXPECT_EQ(d[0]->TraceDebug(), u"");
}

TEST(DictionnaireParametres, TypedReadsByName) {
  TDictionnaireParametres d;
  auto p = TParametreCardinal::CreateParNom(u"N");
  p->SetValeur(7);
  d.SetValeur(u"N", p.release());
  Cardinal v = 99;
  EXPECT_TRUE(d.TryGetCardinal(u"N", v));
  EXPECT_EQ(v, 7u);
  v = 99;
  EXPECT_FALSE(d.TryGetCardinal(u"n", v));  // names are exact
  EXPECT_EQ(v, 99u);
  EXPECT_EQ(d.GetCardinal(u"N"), 7u);
  try {
    d.GetCardinal(u"absent");
    ADD_FAILURE() << "no exception";
  } catch (const EParametreInconnu& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
  }
  Integer i = 0;
  EXPECT_THROW(d.TryGetInteger(u"N", i), std::bad_cast);
  EXPECT_EQ(d.GetParametre(u"absent"), nullptr);
}

class TConvertisseurTest : public TObjetInterfacable,
                           public virtual IConvertisseurPostLecture,
                           public virtual ITranslateurCardinal {
 public:
  TConvertisseurTest(std::vector<int>* AOrdre, int AId, bool AEchoue)
      : TObjetInterfacable(false), FOrdre(AOrdre), FId(AId), FEchoue(AEchoue) {}
  void ExecuterPostLecture() override {
    FOrdre->push_back(FId);
    if (FEchoue) throw std::runtime_error("échec");
  }
  void AjouterTranslation(Cardinal, Cardinal) override {}
  Cardinal Translater(Cardinal a) override { return a + 1000; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<IConvertisseurPostLecture, ITranslateurCardinal>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  std::vector<int>* FOrdre;
  int FId;
  bool FEchoue;
};

TEST(DictionnaireConvertisseurs, TranslationsAndPostReading) {
  TDictionnaireConvertisseurs d;
  d.AjouterTranslateurCardinal(u"eleves");
  d.AjouterTranslation(u"eleves", 5, 50);
  d.AjouterTranslation(u"eleves", 0, 9);
  EXPECT_EQ(d.Translater(u"eleves", 5), 50u);
  EXPECT_EQ(d.Translater(u"eleves", 0), 0u);
  EXPECT_EQ(d.Translater(u"eleves", 6), 0u);
  EXPECT_THROW(d.AjouterTranslation(u"eleves", 5, 51), EDoublonsNonAutorises);
  EXPECT_THROW(d.AjouterTranslateurCardinal(u"eleves"), EDoublonsNonAutorises);
  EXPECT_THROW(d.Translater(u"absent", 1), EElementIntrouvable);

  std::vector<int> ordre;
  d.AjouterTranslateur(u"b", std::unique_ptr<TObject, TLibereur>(Creer<TConvertisseurTest>(&ordre, 1, true)));
  d.AjouterTranslateur(u"a", std::unique_ptr<TObject, TLibereur>(Creer<TConvertisseurTest>(&ordre, 2, false)));
  EXPECT_EQ(d.Translater(u"a", 1), 1001u);
  d.TraiterPostLecture();
  EXPECT_EQ(ordre, (std::vector<int>{1, 2}));
}

TEST(TranslateurCardinal, ModifyReplaces) {
  auto t = Creer<TTranslateurCardinal>();
  t->ModifierTranslation(3, 30);
  t->ModifierTranslation(3, 31);
  EXPECT_EQ(t->Translater(3), 31u);
}

}  // namespace
}  // namespace core
