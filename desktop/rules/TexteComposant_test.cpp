#include "desktop/rules/TexteComposant.h"

#include <gtest/gtest.h>

namespace desktop::rules::texte_composant_test {

using G = TValeurComposant::TGenre;

constexpr core::StringView kMessage =
    u"object MFichePortPris: TKxTraductionEditeur\r\n"
    u"  Left = -12\r\n"
    u"  Titre = 'L'#233'cole' +\r\n"
    u"    ' d''ici'\r\n"
    u"  TypesPossibles = [KxInformation, KxConfirmation]\r\n"
    u"  Confirmation.Boutons = [KxBOk, KxBAnnuler]\r\n"
    u"  TypeCourant = KxAide\r\n"
    u"  TexteRiche = {7B5C72 74 66}\r\n"
    u"  Vide = []\r\n"
    u"  object Sous: TPanel\r\n"
    u"    Caption = ''\r\n"
    u"  end\r\n"
    u"end\r\n";

TEST(TexteComposant, ReadsEveryKindOfValue) {
  const TObjetComposant o = LireTexteComposant(kMessage);
  EXPECT_EQ(o.Nom, u"MFichePortPris");
  EXPECT_EQ(o.Classe, u"TKxTraductionEditeur");
  ASSERT_NE(o.Propriete(u"left"), nullptr);
  EXPECT_EQ(o.Propriete(u"Left")->Genre, G::Entier);
  EXPECT_EQ(o.Propriete(u"Left")->Entier, -12);
  EXPECT_EQ(o.Propriete(u"Titre")->Texte, u"L\u00e9cole d'ici");
  EXPECT_EQ(o.Propriete(u"TypesPossibles")->Elements, (std::vector<core::String>{u"KxInformation", u"KxConfirmation"}));
  EXPECT_EQ(o.Propriete(u"Confirmation.Boutons")->Genre, G::Ensemble);
  EXPECT_EQ(o.Propriete(u"TypeCourant")->Texte, u"KxAide");
  EXPECT_EQ(o.Propriete(u"TexteRiche")->Octets, std::string("{\\rtf"));
  EXPECT_TRUE(o.Propriete(u"Vide")->Elements.empty());
  EXPECT_EQ(o.Propriete(u"Absente"), nullptr);
  ASSERT_EQ(o.Enfants.size(), 1u);
  EXPECT_EQ(o.Enfants[0].Propriete(u"Caption")->Texte, u"");
}

TEST(TexteComposant, WritingThenReadingGivesTheSameObject) {
  const TObjetComposant o = LireTexteComposant(kMessage);
  const core::String ecrit = EcrireTexteComposant(o);
  EXPECT_EQ(LireTexteComposant(ecrit), o);
  // Non-ASCII characters and quotes are written as codes and doubled quotes.
  EXPECT_NE(ecrit.find(u"'L'#233'cole d''ici'"), core::String::npos);
}

TEST(TexteComposant, BadInputIsRefusedWithTheLine) {
  for (const char16_t* t : {u"", u"objet A: T\r\nend", u"object A: T\r\n  X = 'ouverte\r\nend",
                            u"object A: T\r\n  X = [a, \r\nend", u"object A: T\r\n  X = {0A1}\r\nend",
                            u"object A: T\r\n  X = {GG}\r\nend", u"object A: T\r\n  X 1\r\nend", u"object A: T\r\n  X = 1",
                            u"object A: T\r\nend\r\nreste", u"object A: T\r\n  X = #\r\nend",
                            u"object A: T\r\n  X = 'a' + 3\r\nend", u"object A: T\r\n  X = #70000\r\nend",
                            u"object A: T\r\n  X = 99999999999999999999\r\nend"})
    EXPECT_THROW(LireTexteComposant(t), ELectureTexteComposant) << core::StringView(t).size();
  try {
    LireTexteComposant(u"object A: T\r\n  X = 1\r\n  Y = ?\r\nend");
    FAIL();
  } catch (const ELectureTexteComposant& e) {
    EXPECT_NE(std::string(e.what()).find("ligne 3"), std::string::npos) << e.what();
  }
  // Deep nesting is refused, not a stack overflow.
  core::String profond;
  for (int i = 0; i < 1000; ++i) profond += u"object A: T\r\n";
  EXPECT_THROW(LireTexteComposant(profond), ELectureTexteComposant);
}

}  // namespace desktop::rules::texte_composant_test
