#include "compare/comparers/ComparateurBasesVlq.h"

#include <gtest/gtest.h>

#include <set>

#include "compare/comparers/ComparateursVlq.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Texte.h"

namespace compare::comparateurbasesvlq_test {

namespace as = model::assessment;
namespace sh = model::shared;

class ComparateurBasesVlq : public ::testing::Test {
 protected:
  // The default answer of a comparer without comparison names it.
  static String NomPar(const TRef<IComparateurTable>& AComparateur) {
    TRef<IErreur> e;
    AComparateur->Comparer(1, 1, e);
    return e ? e->GetMessage() : String();
  }
  std::unique_ptr<TBaseXiVlq> Src = TBaseXiVlq::Creer(201);
  std::unique_ptr<TBaseXiVlq> Dest = TBaseXiVlq::Creer(202);
};

TEST_F(ComparateurBasesVlq, TheRegistryHandsOutEachTableClasssComparer) {
  const auto registre = TComparateurBasesVLQ::CreateAvecAnciensComparateurs(*Src, *Dest);
  const TComparateursTables& comparateurs = *registre->AssociationClasseAncienComparateur();
  ASSERT_EQ(NomsComparateursEnregistres().size(), 88u);
  EXPECT_EQ(comparateurs.size(), 88u);
  std::set<String> noms;
  for (const auto& [classe, comparateur] : comparateurs) {
    noms.insert(comparateur->NomComparateur());
    TRef<IComparateurTable> c;
    ASSERT_TRUE(registre->GetComparateurTable(classe, c)) << classe.name();
    EXPECT_EQ(c.Get(), static_cast<IComparateurTable*>(comparateur.get())) << classe.name();
    EXPECT_NE(Src->GetTable(classe), nullptr) << "a table of the product base: " << classe.name();
  }
  EXPECT_EQ(noms.size(), 88u);
  for (const char16_t* nom : NomsComparateursEnregistres()) EXPECT_EQ(noms.count(nom), 1u) << platform::U8(nom);
  // Product comparers are described ones, each under its own table.
  size_t decrits = 0;
  for (const TDescriptionComparateurVlq* d : DescriptionsComparateursVlq()) {
    const auto it = comparateurs.find(*d->FClasse);
    ASSERT_NE(it, comparateurs.end()) << platform::U8(d->FNom);
    EXPECT_EQ(it->second->NomComparateur(), d->FNom);
    ++decrits;
  }
  EXPECT_EQ(decrits, 67u);
}

TEST_F(ComparateurBasesVlq, LookupsByTableClass) {
  const auto registre = TComparateurBasesVLQ::CreateAvecAnciensComparateurs(*Src, *Dest);
  TRef<IComparateurTable> c;
  ASSERT_TRUE(registre->GetComparateurTable(typeid(as::TXiService), c));
  EXPECT_EQ(dynamic_cast<TComparateurTableQdr&>(*c).NomComparateur(), u"TComparateurService");
  ASSERT_TRUE(registre->GetComparateurTable(typeid(sh::TXiLettreTypeQDR), c));
  EXPECT_EQ(NomPar(c), u"Pas de fonction de comparaison pour la table TComparateurLettreType");
  ASSERT_TRUE(registre->GetComparateurTable(typeid(sh::TXiResponsable), c));
  EXPECT_EQ(dynamic_cast<TComparateurTableQdr&>(*c).NomComparateur(), u"TComparateurResponsable");
  EXPECT_FALSE(registre->GetComparateurTable(typeid(sh::TXiSalle), c));
  EXPECT_FALSE(c) << "a class without comparer gives an empty reference";
  EXPECT_FALSE(registre->GetComparateurTable(typeid(int), c)) << "not a table class at all";
  // Made this way the root's lists are not built.
  EXPECT_TRUE(registre->GetChampsNonCompares(typeid(as::TXiDevoir)).empty());
}

TEST_F(ComparateurBasesVlq, TheComparisonRootHasTheFieldListsAndNoRegistry) {
  const auto racine = TComparateurBasesVLQ::Create(*Src, *Dest);
  TRef<IComparateurTable> c;
  for (const std::type_info* classe : {&typeid(as::TXiService), &typeid(sh::TXiLettreTypeQDR), &typeid(as::TXiEleve)})
    EXPECT_FALSE(racine->GetComparateurTable(*classe, c)) << classe->name();
  EXPECT_EQ(racine->AssociationClasseAncienComparateur(), nullptr);
  EXPECT_NE(racine->ComparateurXi(typeid(as::TXiDevoir)), nullptr) << "a generic comparer per table";
  using N = TDictionnaireChampsTables::TEnsembleNoms;
  EXPECT_EQ(racine->GetChampsNonCompares(typeid(as::TXiDevoir)),
            (N{u"ident", u"estextrait", u"estextraite", u"ordre", u"estextraitliste", u"estextraitperiode"}));
  EXPECT_EQ(racine->GetChampsAAfficher(typeid(as::TXiService)),
            (N{u"ident", u"numeromatiere", u"numeroprofesseur", u"numeroclasse", u"numerogroupe", u"genreservice"}));
  EXPECT_EQ(racine->GetChampsAAfficher(typeid(as::TXiEleve)), (N{u"ident", u"nom", u"prenom"}));
  EXPECT_EQ(racine->GetChampsAAfficher(typeid(sh::TXiResponsable)), (N{u"ident", u"nom", u"prenoms"}))
      << "the shared level's lists stay";
}

// Freed unused, each comparer goes once (the sanitizer build tells a double free or a leak).
TEST_F(ComparateurBasesVlq, ARegistryFreedUnusedFreesEveryComparerOnce) {
  for (int i = 0; i < 2; ++i) {
    auto registre = TComparateurBasesVLQ::CreateAvecAnciensComparateurs(*Src, *Dest);
    TRef<IComparateurTable> c;
    ASSERT_TRUE(registre->GetComparateurTable(typeid(as::TXiService), c));
    c.Reset();  // an interface released before the registry does not free its comparer
    EXPECT_TRUE(registre->GetComparateurTable(typeid(as::TXiService), c));
    c.Reset();
    registre.reset();
  }
  auto inutilise = TComparateurBasesVLQ::CreateAvecAnciensComparateurs(*Src, *Dest);
  EXPECT_EQ(inutilise->AssociationClasseAncienComparateur()->size(), 88u);
}

}  // namespace compare::comparateurbasesvlq_test
