// Streams, families and comment families: creation with cut texts, the
// built-in streams refused, and the deletions with what hangs on them.
#include "services/product/ImplServiceVlq_Filiere.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

namespace services::product::essai::impl_service_vlq_filiere_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class FilieresEtFamilles : public TEssaiClasses {
 protected:
  Cardinal Filiere(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_EQ(Filieres->Creer(static_cast<mc::TypeGenreFiliere>(1), ALibelle, ALibelle + u" long", n).Get(), nullptr);
    return n;
  }
};

TEST_F(FilieresEtFamilles, DeletingAStreamTakesItFromItsClassesAndNothingElse) {
  const Cardinal f = Filiere(u"GT"), autre = Filiere(u"PRO");
  const Cardinal a = Cree(u"2A"), b = Cree(u"2B"), c = Cree(u"2C");
  for (const Cardinal n : {a, b}) ASSERT_EQ(S->ModifierFiliere(n, f).Get(), nullptr);
  ASSERT_EQ(S->ModifierFiliere(c, autre).Get(), nullptr);
  ASSERT_EQ(S->ModifierPublierBrevet(a, true).Get(), nullptr);
  const as::TypeClasse avant = GetClasse(a);
  ASSERT_EQ(Filieres->Supprimer(f).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiFiliere()->Existe(f));
  const as::TypeClasse apres = GetClasse(a);
  EXPECT_EQ(apres.NumeroFiliere, 0u);
  EXPECT_EQ(apres.Nom, avant.Nom);
  EXPECT_EQ(apres.NumeroNiveau, avant.NumeroNiveau);
  EXPECT_EQ(apres.PublierBrevet, avant.PublierBrevet);
  EXPECT_EQ(apres.DatePublierBrevet, avant.DatePublierBrevet);
  EXPECT_EQ(apres.GenreNotation, avant.GenreNotation);
  EXPECT_EQ(GetClasse(b).NumeroFiliere, 0u);
  EXPECT_EQ(GetClasse(c).NumeroFiliere, autre);
}

TEST_F(FilieresEtFamilles, ABuiltInStreamIsNeitherModifiedNorDeleted) {
  const Cardinal integree = Filiere(u"COLLEGE");
  C.Base->XiFiliere()->AjouterPreExistants(integree);
  const Cardinal classe = Cree(u"6A");
  ASSERT_EQ(S->ModifierFiliere(classe, integree).Get(), nullptr);
  as::TypeFiliere ligne = C.Base->XiFiliere()->Get(integree);
  ligne.LibelleLong = u"autre";
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(Filieres->Modifier(integree, shared::ContratDe<mc::TypeFiliere>(ligne)),
                                      u"it raises");
              }),
              HasSubstr("article par défaut"));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Filieres->Supprimer(integree), u"it raises"); }),
              HasSubstr("article par défaut"));
  EXPECT_EQ(C.Base->XiFiliere()->Get(integree).LibelleLong, u"COLLEGE long");
  EXPECT_EQ(GetClasse(classe).NumeroFiliere, integree);
}

TEST_F(FilieresEtFamilles, AFamilyGoesWithItsSubFamiliesInOneCall) {
  Cardinal famille = 0, vide = 0;
  ASSERT_EQ(Familles->Creer(static_cast<mc::TypeGenreFamille>(2), u"Options de langues", famille).Get(), nullptr);
  EXPECT_EQ(C.Base->XiFamille()->Get(famille).Nom, u"Options de langu");  // cut to its capacity
  ASSERT_EQ(Familles->Creer(static_cast<mc::TypeGenreFamille>(2), u"Vide", vide).Get(), nullptr);
  const auto sous = [&](const String& ANom) {
    return Ligne(C.Base->XiSousFamille(), [&](as::TypeSousFamille& s) {
      s.NumeroFamille = famille;
      s.Nom = ANom;
    });
  };
  const Cardinal s1 = sous(u"A"), s2 = sous(u"B");
  Faux.Recenser<mc::IServiceSousFamille>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp == "SupprimerTableau")
      for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1])) C.Base->XiSousFamille()->DetruireCS(n);
  };
  ASSERT_EQ(Familles->Supprimer(famille).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiFamille()->Existe(famille));
  const std::string attendu = "SousFamille.SupprimerTableau([" + std::to_string(s1) + "," + std::to_string(s2) + "],_)";
  EXPECT_THAT(Appels("SousFamille."), ElementsAre(attendu));
  ASSERT_EQ(Familles->Supprimer(vide).Get(), nullptr);
  EXPECT_THAT(Appels("SousFamille."), ElementsAre(attendu));  // no call for an empty list
  EXPECT_NE(Message([&] { core::IgnorerResultat(Familles->Supprimer(0), u"it raises"); }), "no exception");
}

TEST_F(FilieresEtFamilles, ACommentFamilyOfTeacherZeroIsSharedAndGoesWithItsComments) {
  Cardinal f = 0;
  ASSERT_EQ(FamillesGeneriques->Creer(static_cast<mc::TypeGenreFamilleGenerique>(1), u"Progrès", 0, f).Get(), nullptr);
  EXPECT_EQ(C.Base->XiFamilleGenerique()->Get(f).NumeroProfesseur, 0u);
  EXPECT_NE(Message([&] {
              Cardinal n = 0;
              core::IgnorerResultat(
                  FamillesGeneriques->Creer(static_cast<mc::TypeGenreFamilleGenerique>(1), u"X", 999, n), u"it raises");
            }),
            "no exception");
  const Cardinal commentaire = Ligne(C.Base->XiAppreciationGenerique(),
                                     [&](as::TypeAppreciationGenerique& a) { a.NumeroFamilleGenerique = f; });
  Faux.Recenser<mc::IServiceAppreciationGenerique>().Reaction = [](const std::string& AOp, void* const*) {
    if (AOp == "SupprimerTableau") throw std::runtime_error("comments refused");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(FamillesGeneriques->Supprimer(f), u"it raises"); }),
            "comments refused");
  EXPECT_TRUE(C.Base->XiFamilleGenerique()->Existe(f));
  EXPECT_THAT(Appels("AppreciationGenerique."),
              ElementsAre("AppreciationGenerique.SupprimerTableau([" + std::to_string(commentaire) + "],_)"));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_filiere_test
