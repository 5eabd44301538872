#include "model/schoollife/DeclarationPublication.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiPublication_test.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife::declaration_publication_test {
namespace {

using V = TypeHttpVariable;

class TBaseDeclaration : public objectdb::TBaseXi {
 public:
  TBaseDeclaration() : TBaseXi(0) { Construire(); }
  void InstancierTables() override { Table = Ajouter(std::make_unique<TXiPublicationSurInternet>()); }
  TXiPublicationSurInternet* Table;
};

// Applies each write at once, as the local publication service does, and
// counts them.
class TEcrivainEssai : public IEcrivainPublication {
 public:
  explicit TEcrivainEssai(TXiPublicationSurInternet& ATable) : T(ATable) {}
  bool Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice, TypeHttpVariable AType,
             const String& AValeur, Cardinal ARang, bool APublie) override {
    ++Creations;
    return essai::NoeudPublication(T, AIdentPere, ANom, AIndice, AType, AValeur, ARang, APublie) != 0;
  }
  bool ModifierValeur(Cardinal AIdent, const String& AValeur) override {
    return Modifier(AIdent, [&](TypePublicationSurInternet& r) { r.Valeur = r.ValeurParDefaut = AValeur; });
  }
  bool ModifierRang(Cardinal AIdent, Cardinal ARang) override {
    return Modifier(AIdent, [&](TypePublicationSurInternet& r) { r.Rang = r.RangParDefaut = ARang; });
  }
  bool ModifierPublie(Cardinal AIdent, bool APublie) override {
    return Modifier(AIdent, [&](TypePublicationSurInternet& r) { r.Publie = r.PublieParDefaut = APublie; });
  }
  bool Supprimer(Cardinal AIdent) override {
    ++Suppressions;
    const Cardinal n = T.IdentEnNumero(AIdent);
    if (!n) return false;
    T.DetruireCS(n);
    return true;
  }
  template <class F>
  bool Modifier(Cardinal AIdent, F AChanger) {
    const Cardinal n = T.IdentEnNumero(AIdent);
    if (!n) return false;
    TypePublicationSurInternet r = T.Get(n);
    AChanger(r);
    return T.ModifierArticle(n, r);
  }
  TXiPublicationSurInternet& T;
  int Creations = 0;
  int Suppressions = 0;
};

class DeclarationPublication : public ::testing::Test {
 protected:
  const TypePublicationSurInternet* Lire(Cardinal APere, const String& ANom, Cardinal AIndice) {
    const Cardinal n = T.GetNumero(APere, TypeChaineCourte30(ANom), AIndice);
    return n ? T.Lire(n) : nullptr;
  }
  bool Declarer(const String& AValeur, Cardinal ARang, bool APublie, V AType = V::TypeHttpString) {
    return DeclarerVariablePublication(T, E, 0, u"Reglage", 2, APublie, AType, AValeur, ARang);
  }
  TBaseDeclaration Base;
  TXiPublicationSurInternet& T = *Base.Table;
  TEcrivainEssai E{T};
};

TEST_F(DeclarationPublication, AMissingNodeIsCreatedWithTheDefaults) {
  EXPECT_TRUE(Declarer(u"a", 3, true));
  const auto* n = Lire(0, u"Reglage", 2);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Valeur, u"a");
  EXPECT_EQ(n->Rang, 3u);
  EXPECT_TRUE(n->Publie);
  EXPECT_EQ(E.Creations, 1);
}

TEST_F(DeclarationPublication, WhatAnAdministratorEditedIsKeptTheRestFollowsTheDefaults) {
  ASSERT_TRUE(Declarer(u"a", 3, true));
  TypePublicationSurInternet r = *Lire(0, u"Reglage", 2);
  r.Valeur = u"edite";
  r.ValeurModifie = true;
  ASSERT_TRUE(T.ModifierArticle(T.IdentEnNumero(r.Ident), r));

  EXPECT_TRUE(Declarer(u"b", 7, false));
  const auto* n = Lire(0, u"Reglage", 2);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Ident, r.Ident);  // the same node
  EXPECT_EQ(n->Valeur, u"edite");
  EXPECT_EQ(n->Rang, 7u);
  EXPECT_FALSE(n->Publie);
  EXPECT_EQ(E.Creations, 1);
}

TEST_F(DeclarationPublication, ANodeOfAnotherTypeIsDeletedAndMadeAnew) {
  ASSERT_TRUE(Declarer(u"a", 3, true));
  TypePublicationSurInternet r = *Lire(0, u"Reglage", 2);
  r.ValeurModifie = r.RangModifie = r.PublieModifie = true;
  ASSERT_TRUE(T.ModifierArticle(T.IdentEnNumero(r.Ident), r));

  EXPECT_TRUE(Declarer(u"true", 1, false, V::TypeHttpBoolean));
  const auto* n = Lire(0, u"Reglage", 2);
  ASSERT_NE(n, nullptr);
  EXPECT_NE(n->Ident, r.Ident);
  EXPECT_EQ(n->TypeVariable, V::TypeHttpBoolean);
  EXPECT_EQ(n->Valeur, u"true");
  EXPECT_EQ(n->Rang, 1u);
  EXPECT_FALSE(n->ValeurModifie);
  EXPECT_EQ(E.Suppressions, 1);
}

TEST_F(DeclarationPublication, ABooleanSettingAndAFailedCreation) {
  EXPECT_TRUE(DeclarerBooleenPublication(T, E, 0, u"Drapeau", 0, false, true));
  const auto* n = Lire(0, u"Drapeau", 0);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Valeur, u"true");
  EXPECT_EQ(n->TypeVariable, V::TypeHttpBoolean);

  struct TEcrivainRefuse : TEcrivainEssai {
    using TEcrivainEssai::TEcrivainEssai;
    bool Creer(Cardinal, const String&, Cardinal, TypeHttpVariable, const String&, Cardinal, bool) override {
      return false;
    }
  } refus{T};
  EXPECT_FALSE(DeclarerVariablePublication(T, refus, 0, u"Autre", 0, true, V::TypeHttpString, u"x", 0));
}

}  // namespace
}  // namespace model::schoollife::declaration_publication_test
