// The meta-subjects', levels', options' and first languages' services:
// built-in rows, the cascading deletions and the texts cut to capacity.
#include "services/shared/ImplServiceQdr_MetaMatiere.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "services/shared/EssaiMatieres_test.h"

namespace services::shared::essai::impl_service_qdr_meta_matiere_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using objectdb::TypeOptionOperationTableau;
using TReferentiels = TEssaiMatieres;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

TEST_F(TReferentiels, DeletedMetaSubjectLeavesItsSubjectsWithoutMetaSubjectNorLevelLink) {
  const Cardinal meta = Meta(u"TECHNOLOGIE");
  const Cardinal n1 = Niveau(u"N1");
  const Cardinal s1 = Matiere(u"TECHNO", meta), s2 = Matiere(u"ROBOTIQUE", meta);
  Service(s1, Classe(u"C1", n1));
  Lien(meta, n1);
  const Cardinal h = Ligne(Base->XiHistorique(), [&](as::TypeHistorique& x) { x.NumeroMetaMatiere = meta; });
  // The history service deletes the row that names the meta-subject.
  Faux.Recenser<model::contracts::IServiceHistorique>().Reaction = [&](const std::string& AOperation, void* const* A) {
    if (AOperation == "Supprimer") Base->XiHistorique()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
  };
  EXPECT_FALSE(Metas->Supprimer(meta));
  EXPECT_FALSE(Base->XiMetaMatiere()->Existe(meta));
  EXPECT_EQ(Base->XiMatiere()->Get(s1).NumeroMetaMatiere, 0u);
  EXPECT_EQ(Base->XiMatiere()->Get(s2).NumeroMetaMatiere, 0u);
  EXPECT_TRUE(Base->XiRelationNiveauMetaMatiere()->NumerosArticlesDeMetaMatiereNumero(meta).empty());
  EXPECT_EQ(Faux.Journal.front(), "Historique.Supprimer(" + std::to_string(h) + ")");
}

TEST_F(TReferentiels, BuiltInMetaSubjectTakesAColourButNoLabelAndStays) {
  const Cardinal b2i = Meta(u"B2I", sh::TypeOrigineCreationMetaMatiere::OCMM_Pre_B2I);
  EXPECT_FALSE(Metas->ModifierCouleur(b2i, 0xFF));
  EXPECT_EQ(Base->XiMetaMatiere()->Get(b2i).CouleurMeta, 0xFFu);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Metas->ModifierLibelle(b2i, u"X"), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Metas->Supprimer(b2i), u"it raises"); }), kArticleParDefaut);
  // Forced, the whole record is written even on a built-in row.
  sh::TypeMetaMatiere m = Base->XiMetaMatiere()->Get(b2i);
  m.LibelleLong = u"B2I";
  m.Ident = 999;
  const auto& contrat = ContratDe<model::contracts::TypeMetaMatiere>(m);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Metas->Modifier(b2i, contrat, false), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_FALSE(Metas->Modifier(b2i, contrat, true));
  EXPECT_EQ(String(Base->XiMetaMatiere()->Get(b2i).LibelleLong), u"B2I");
  EXPECT_NE(Base->XiMetaMatiere()->Get(b2i).Ident, 999u) << "the stored ident is kept";
  EXPECT_EQ(String(Base->XiMetaMatiere()->Get(b2i).Libelle), u"B2I");
}

TEST_F(TReferentiels, DeletedLevelGivesItsClassesLevelZeroThroughTheClassService) {
  const Cardinal n = Niveau(u"N1");
  const Cardinal c1 = Classe(u"A", n), c2 = Classe(u"B", n), c3 = Classe(u"C", n);
  Classe(u"D", 0);
  Faux.Recenser<model::contracts::IServiceClasse>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal c : *static_cast<const TCardinalDynArray*>(A[1])) {
      auto x = Base->XiClasse()->Get(c);
      x.NumeroNiveau = *static_cast<Cardinal*>(A[2]);
      Base->XiClasse()->ModifierCS(c, x);
    }
  };
  EXPECT_FALSE(Niveaux->Supprimer(n));
  for (const Cardinal c : {c1, c2, c3}) EXPECT_EQ(Base->XiClasse()->Get(c).NumeroNiveau, 0u);
  EXPECT_FALSE(Base->XiNiveau()->Existe(n));
  EXPECT_THAT(Faux.Journal, ElementsAre("Classe.ModifierNiveauTableau([" + std::to_string(c1) + "," +
                                        std::to_string(c2) + "," + std::to_string(c3) + "],0,_,_,_)"));
}

TEST_F(TReferentiels, LevelArrayDeletionRecordsRefusalsButStopsAtAMissingRow) {
  const Cardinal pre = Niveau(u"6EME", sh::TypeOrigineCreationNiveau::OCN_Pre_6EME);
  const Cardinal a = Niveau(u"A"), b = Niveau(u"B");
  auto r = Niveaux->SupprimerTableau({pre, a}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  auto* partiel = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.Get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->GetEchecs(), std::vector<Cardinal>{pre});
  EXPECT_TRUE(Base->XiNiveau()->Existe(pre));
  EXPECT_FALSE(Base->XiNiveau()->Existe(a));
  EXPECT_THROW(
      core::IgnorerResultat(Niveaux->SupprimerTableau({b + 100, b}, TypeOptionOperationTableau::OOT_ContinuerSiErreur),
                            u"it raises"),
      objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(Base->XiNiveau()->Existe(b)) << "nothing after the missing row";
}

TEST_F(TReferentiels, DeletedOptionIsClearedFromTheGuidanceWishesWhichStay) {
  Cardinal o = 0;
  EXPECT_FALSE(Options->Creer(u"LATIN ET GREC ANCIEN", u"", u"", o));
  EXPECT_EQ(String(Base->XiOption()->Get(o).Option1), u"LATIN ET GRE");
  const Cardinal v1 = Ligne(Base->XiOrientationEleve(), [&](model::schoollife::TypeOrientationEleve& v) {
    v.NumeroOption = o;
  });
  // Another rank: one row per student, step and rank.
  const Cardinal v2 = Ligne(Base->XiOrientationEleve(), [](model::schoollife::TypeOrientationEleve& v) { v.Ordre = 1; });
  EXPECT_FALSE(Options->Supprimer(o));
  EXPECT_FALSE(Base->XiOption()->Existe(o));
  EXPECT_TRUE(Base->XiOrientationEleve()->Existe(v1));
  EXPECT_TRUE(Base->XiOrientationEleve()->Existe(v2));
  EXPECT_EQ(Base->XiOrientationEleve()->Get(v1).NumeroOption, 0u);
  EXPECT_THAT(Faux.Journal, ElementsAre("OrientationEleve.Modifier(" + std::to_string(v1) + ",_)"));
  EXPECT_THROW(core::IgnorerResultat(Options->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(TReferentiels, LanguageLabelIsCutTo12AndItsDeletionRemovesItsLinks) {
  Cardinal l = 0;
  EXPECT_FALSE(Langues->Creer(u"ANGLAIS RENFORCE", l));
  EXPECT_EQ(String(Base->XiLV1()->Get(l).Libelle), u"ANGLAIS RENF");
  EXPECT_FALSE(Langues->Supprimer(l));
  EXPECT_FALSE(Base->XiLV1()->Existe(l));
  EXPECT_TRUE(Faux.Journal.empty()) << "no link, no call";
  EXPECT_THROW(core::IgnorerResultat(Langues->Supprimer(l), u"it raises"), objectdb::EExceptionArticleInexistant);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_meta_matiere_test
