#include "compare/comparers/ComparateursQdr.h"

#include <gtest/gtest.h>

#include "compare/comparers/RegistreEssai_test.h"
#include "compare/comparers/VlqDepartement.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Texte.h"

namespace compare::comparateursqdr_test {

namespace sh = model::shared;
using essai::Partenaire;
using essai::TComparateursEssai;

// Two empty product bases, the destination registered under its rank.
class ComparateursQdr : public ::testing::Test {
 protected:
  ComparateursQdr() { model::queries::TContexteBaseCourante::Recenser(*Dest); }
  ~ComparateursQdr() override { model::queries::TContexteBaseCourante::Retirer(*Dest); }
  template <class X, class F>
  static Cardinal Ligne(X* ATable, F ARemplir) {
    const Cardinal n = objectdb::CreerLigneNeuve(*ATable, ARemplir);
    EXPECT_NE(n, 0u);
    return n;
  }
  std::unique_ptr<TBaseXiVlq> Src = TBaseXiVlq::Creer(201);
  std::unique_ptr<TBaseXiVlq> Dest = TBaseXiVlq::Creer(202);
  std::unique_ptr<TComparateursEssai> Comparateurs = core::Creer<TComparateursEssai>(*Src, *Dest);
};

TEST_F(ComparateursQdr, EveryComparerHasItsTableAndItsName) {
  EXPECT_EQ(Comparateurs->FTables.size(), 21u);
  for (const auto& [classe, comparateur] : Comparateurs->FTables) {
    EXPECT_NE(Src->GetTable(classe), nullptr) << classe.name();
    EXPECT_EQ(comparateur->NomComparateur().rfind(u"TComparateur", 0), 0u);
  }
  EXPECT_EQ(Comparateurs->FTables.at(typeid(sh::TXiActeurDossier))->NomComparateur(), u"TComparateurActeurDossier");
  EXPECT_EQ(Comparateurs->FTables.at(typeid(sh::TXiResponsable))->NomComparateur(), u"TComparateurResponsable");
}

TEST_F(ComparateursQdr, DefaultAnswersNameTheComparer) {
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiCivilite>();
  TRef<IErreur> e;
  c->Comparer(1, 1, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Pas de fonction de comparaison pour la table TComparateurCivilite");
  EXPECT_FALSE(c->ComparerCleUnique(1, 1, e));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Pas de fonction de comparaison sur cle unique pour la table TComparateurCivilite");
  c->CreerErreurArticleNonTrouve(1, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Un article de la base 1 n'a pas été trouvé dans la base 2 (Ident introuvable)");
  String infos = u"x";
  c->InfosErreur(1, kBaseSource, infos);
  EXPECT_TRUE(infos.empty());
  Cardinal d = 5;
  EXPECT_FALSE(c->RechercheDepuisArticle(nullptr, d));
  EXPECT_EQ(d, 5u);
  // A descriptor row keeps its comparer's name.
  Comparateurs->De<sh::TXiActeurDossier>()->Comparer(1, 1, e);
  EXPECT_EQ(e->GetMessage(), u"Pas de fonction de comparaison pour la table TComparateurActeurDossier");
}

TEST_F(ComparateursQdr, AMissingSourceRowTranslatesOnlyAsANullReference) {
  for (const auto& [classe, comparateur] : Comparateurs->FTables) {
    const TRef<IComparateurTable> c = InterfaceComparateur(*comparateur);
    const bool jamais = comparateur->NomComparateur() == u"TComparateurElementPilierDeCompetence";
    Cardinal d = 77;
    EXPECT_EQ(c->RechercheDepuisNumero(0, d, true), !jamais) << classe.name();
    EXPECT_FALSE(c->RechercheDepuisNumero(0, d, false)) << classe.name();
    EXPECT_FALSE(c->RechercheDepuisNumero(4000, d, true)) << classe.name();
    EXPECT_EQ(d, 77u) << classe.name();
  }
}

TEST_F(ComparateursQdr, DepartmentCodesAreComparedTrimmed) {
  const Cardinal paris = Ligne(Dest->XiDepartement(), [](sh::TypeDepartement& d) { d.Code = u"75"; });
  Ligne(Dest->XiDepartement(), [](sh::TypeDepartement& d) { d.Code = u"76"; });
  const Cardinal source = Ligne(Src->XiDepartement(), [](sh::TypeDepartement& d) { d.Code = u" 75"; });
  const Cardinal autre = Ligne(Src->XiDepartement(), [](sh::TypeDepartement& d) { d.Code = u"77"; });
  EXPECT_EQ(Partenaire(Comparateurs->De<sh::TXiDepartement>(), source), paris);
  EXPECT_EQ(Partenaire(Comparateurs->De<sh::TXiDepartement>(), autre), 0u);
  EXPECT_EQ(TDepartement::GetArticleNumero(Dest->RangBase(), sh::TypeChaineCourte3(u"75")), paris);
  EXPECT_EQ(TDepartement::GetArticleNumero(9999, sh::TypeChaineCourte3(u"75")), 0u) << "no base of that rank";
}

TEST_F(ComparateursQdr, LevelsCompareTheirLabelsWithoutAccents) {
  auto niveau = [](TBaseXiVlq& b, const char16_t* l) {
    return Ligne(b.XiNiveau(), [l](sh::TypeNiveau& n) { n.Libelle = l; });
  };
  const Cardinal sixieme = niveau(*Src, u"Sixième");
  const Cardinal cinquieme = niveau(*Src, u"Cinquième");
  const Cardinal dest = niveau(*Dest, u"sixieme ");
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiNiveau>();
  TRef<IErreur> e;
  EXPECT_TRUE(c->ComparerCleUnique(sixieme, dest, e));
  EXPECT_FALSE(e);
  EXPECT_FALSE(c->ComparerCleUnique(cinquieme, dest, e));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Les Niveaux sont différents (Cinquième <> sixieme )");
  EXPECT_FALSE(c->ComparerCleUnique(sixieme, 0, e)) << "0 stands for an empty row";
}

TEST_F(ComparateursQdr, BuiltInLevelsAreFoundByOriginUserOnesByLabel) {
  const Cardinal s6 = Ligne(Src->XiNiveau(), [](sh::TypeNiveau& n) {
    n.OrigineCreation = sh::TypeOrigineCreationNiveau::OCN_Pre_6EME;
    n.Libelle = u"6EME";
  });
  const Cardinal sUser = Ligne(Src->XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"ULIS"; });
  Ligne(Dest->XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"6EME"; });  // a user level of that label
  const Cardinal d6 = Ligne(Dest->XiNiveau(), [](sh::TypeNiveau& n) {
    n.OrigineCreation = sh::TypeOrigineCreationNiveau::OCN_Pre_6EME;
    n.Libelle = u"Sixième";
  });
  const Cardinal dUser = Ligne(Dest->XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"ulis"; });
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiNiveau>();
  EXPECT_EQ(Partenaire(c, s6), d6);
  EXPECT_EQ(Partenaire(c, sUser), dUser);
}

TEST_F(ComparateursQdr, StaffAreFoundThroughTheirTranslatedFunction) {
  auto fonction = [](TBaseXiVlq& b, const char16_t* nom) {
    return Ligne(b.XiFonctionPersonnel(), [nom](sh::TypeFonctionPersonnel& f) { f.Nom = nom; });
  };
  const Cardinal cpe = fonction(*Src, u"CPE");
  fonction(*Dest, u"Principal");
  const Cardinal cpeDest = fonction(*Dest, u"CPE");
  auto personnel = [](TBaseXiVlq& b, Cardinal f, const char16_t* prenom) {
    return Ligne(b.XiPersonnel(), [f, prenom](sh::TypePersonnel& p) {
      p.NumeroFonction = f;
      p.Nom = u"Durand";
      p.Prenom = prenom;
    });
  };
  const Cardinal src = personnel(*Src, cpe, u"Anne");
  const Cardinal sansFonction = personnel(*Src, 0, u"Paul");
  const Cardinal dest = personnel(*Dest, cpeDest, u"Anne");
  personnel(*Dest, 0, u"Paul");
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiPersonnel>();
  EXPECT_EQ(Partenaire(c, src), dest);
  EXPECT_EQ(Partenaire(c, sansFonction), 0u) << "a function that does not translate fails the search";
}

TEST_F(ComparateursQdr, MetaSubjectsAreFoundAndDescribedByTheirLabel) {
  auto meta = [](TBaseXiVlq& b, const char16_t* l) {
    return Ligne(b.XiMetaMatiere(), [l](sh::TypeMetaMatiere& m) {
      m.Libelle = l;
      m.LibelleLong = u"long";
      m.Ordre = 3;
    });
  };
  const Cardinal histoire = meta(*Src, u"Histoire");
  const Cardinal maths = meta(*Src, u"Maths");
  const Cardinal dest = meta(*Dest, u"HISTOIRE");
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiMetaMatiere>();
  EXPECT_EQ(Partenaire(c, histoire), dest);
  EXPECT_EQ(Partenaire(c, maths), 0u);
  TRef<IErreur> e;
  EXPECT_FALSE(c->ComparerCleUnique(maths, dest, e));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Les MetaMatiere sont différentes : (Maths) <>  (HISTOIRE)");
  c->CreerErreurArticleNonTrouve(maths, e);
  EXPECT_EQ(e->GetMessage(),
            u"Un article de la base 1 n'a pas été trouvé dans la base 2 :\r\n   Article.Ident = " +
                platform::U16(std::to_string(Src->XiMetaMatiere()->Get(maths).Ident)) +
                u"\r\n   Article.Libelle = Maths\r\n   Article.LibelleLong = long\r\n   Article.Ordre = 3\r\n");
  String infos = u"x";
  c->InfosErreur(maths, u"Autre", infos);
  EXPECT_TRUE(infos.empty());
  EXPECT_EQ(Comparateurs->FTables.at(typeid(sh::TXiMetaMatiere))->InfosErreurSource(maths), u"(Maths)");
}

}  // namespace compare::comparateursqdr_test
