// The guidance services: the wishes and their shared comments, the kinds of
// move and the level rows that name them, the display templates, and the
// specialty-option pairs with the schools offering them; each cascade whole
// or not at all, each free number refused before anything is written.
#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "services/product/EtapesOrientations.h"
#include "services/product/ImplServiceVlq_CadreOrientation.h"
#include "services/product/ImplServiceVlq_OrientationEleve.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/ImplServiceQdr_Niveau.h"
#include "services/shared/ImplServiceQdr_Option.h"
#include "model/assessment/TableVlq_Classe.h"

namespace services::product::essai::impl_service_vlq_orientations_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
using model::queries::essai::Ligne;
using O = objectdb::TypeOptionOperationTableau;

using GO = sl::TypeGenreOrientation;

// The contracts' enumerations carry the tables' values.
mc::TypeGenreOrientation G(GO AGenre) { return static_cast<mc::TypeGenreOrientation>(AGenre); }
mc::TypeOrigineSaisieOrientation OS(sl::TypeOrigineSaisieOrientation AOrigine) {
  return static_cast<mc::TypeOrigineSaisieOrientation>(AOrigine);
}

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

class Orientations : public ::testing::Test {
 protected:
  Orientations() {
    auto& b = *C.Base;
    C.Persister(b.XiEleve(), u"Eleve");
    C.Persister(b.XiOrientationEleve(), u"OrientationEleve");
    C.Persister(b.XiCommentaireOrientation(), u"CommentaireOrientation");
    C.Persister(b.XiModeleOrientation(), u"ModeleOrientation");
    C.Persister(b.XiNature(), u"Nature");
    C.Persister(b.XiNiveau(), u"Niveau");
    C.Persister(b.XiOrientation(), u"Orientation");
    C.Persister(b.XiRelationOrientationNiveau(), u"RelationOrientationNiveau");
    C.Persister(b.XiEtablissement(), u"Etablissement");
    C.Persister(b.XiSpecialite(), u"Specialite");
    C.Persister(b.XiOption(), u"Option");
    C.Persister(b.XiRelationOrientationEtablissement(), u"RelationOrientationEtablissement");
    C.Persister(b.XiRelationSpecialiteEtablissement(), u"RelationSpecialiteEtablissement");
    C.Persister(b.XiRelationSpecialiteOption(), u"RelationSpecialiteOption");
    C.Persister(b.XiRelationOptionEtablissement(), u"RelationOptionEtablissement");
    C.Creer<TServiceOrientationEleve>();
    C.Creer<TServiceCommentaireOrientation>();
    C.Creer<TServiceModeleOrientation>();
    C.Creer<TServiceNature>();
    C.Creer<TServiceRelationOrientationNiveau>();
    C.Creer<TServiceRelationOrientationEtablissement>();
    C.Creer<TServiceRelationSpecialiteEtablissement>();
    C.Creer<TServiceRelationSpecialiteOption>();
    C.Creer<TServiceRelationOptionEtablissement>();
    Eleve = Ligne(b.XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Seconde = Ligne(b.XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"Seconde"; });
    Premiere = Ligne(b.XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"Première"; });
    Generale = Ligne(b.XiOrientation(), [](sh::TypeOrientation& o) { o.Libelle = u"Générale"; });
    Pro = Ligne(b.XiOrientation(), [](sh::TypeOrientation& o) { o.Libelle = u"Professionnelle"; });
    Lycee = Ligne(b.XiEtablissement(), [](sh::TypeEtablissement& e) { e.Nom = u"Lycée Pasteur"; });
    Specialite = Ligne(b.XiSpecialite(), [&](sl::TypeSpecialite& s) {
      s.Libelle = u"Mathématiques";
      s.NumeroOrientation = Generale;
    });
    Latin = Ligne(b.XiOption(), [](sh::TypeOption& o) { o.Option1 = u"LATIN"; });
  }
  template <class I>
  TRef<I> S() {
    return mc::Acceder<I>(C.Liste);
  }
  Cardinal Voeu(mc::TypeGenreOrientation AGenre, Cardinal AOrdre) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(
        S<mc::IServiceOrientationEleve>()->Creer(Eleve, AGenre, AOrdre, OS(sl::TypeOrigineSaisieOrientation::OSO_Internet), n)));
    return n;
  }
  // The wish with that comment, written through the service.
  void Commenter(Cardinal AVoeu, Cardinal ACommentaire) {
    sl::TypeOrientationEleve v = C.Base->XiOrientationEleve()->Get(AVoeu);
    v.NumeroCommentaireOrientation = ACommentaire;
    ASSERT_TRUE(core::essai::SansErreur(
        S<mc::IServiceOrientationEleve>()->Modifier(AVoeu, shared::ContratDe<mc::TypeOrientationEleve>(v))));
  }
  Cardinal Commentaire(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S<mc::IServiceCommentaireOrientation>()->Creer(ALibelle, Eleve, n)));
    return n;
  }
  Cardinal CommentaireDe(Cardinal AVoeu) {
    return C.Base->XiOrientationEleve()->Get(AVoeu).NumeroCommentaireOrientation;
  }
  Cardinal NiveauOrientation(Cardinal ANiveau, Cardinal AOrientation, Cardinal ANature) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(
        S<mc::IServiceRelationOrientationNiveau>()->Creer(AOrientation, ANiveau, ANature, n)));
    return n;
  }
  Cardinal Nature(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S<mc::IServiceNature>()->Creer(ALibelle, n)));
    return n;
  }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  Cardinal Eleve = 0, Seconde = 0, Premiere = 0, Generale = 0, Pro = 0, Lycee = 0, Specialite = 0, Latin = 0;
};

TEST_F(Orientations, ANewWishTakesItsStudentKindRankAndOriginAndNamesNothingElse) {
  const Cardinal v = Voeu(G(GO::CO_DemandeFamilleT3), 2);
  const sl::TypeOrientationEleve lu = C.Base->XiOrientationEleve()->Get(v);
  EXPECT_EQ(lu.NumeroEleve, Eleve);
  EXPECT_EQ(lu.GenreOrientation, sl::TypeGenreOrientation::CO_DemandeFamilleT3);
  EXPECT_EQ(lu.Ordre, 2u);
  EXPECT_EQ(lu.OrigineSaisie, sl::TypeOrigineSaisieOrientation::OSO_Internet);
  EXPECT_EQ(lu.NumeroOrientation + lu.NumeroCommentaireOrientation + lu.NumeroZone, 0u);
  // No student, or a free number: refused, nothing written.
  for (const Cardinal e : {0u, 999u}) {
    Cardinal n = 0;
    EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceOrientationEleve>()->Creer(
                                           e, G(GO::CO_AvisConseil), 1,
                                           OS(sl::TypeOrigineSaisieOrientation::OSO_Aucune), n),
                                       u"it raises"),
                 objectdb::EExceptionArticleInexistant)
        << e;
    EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceCommentaireOrientation>()->Creer(u"x", e, n), u"it raises"),
                 objectdb::EExceptionArticleInexistant)
        << e;
  }
  EXPECT_EQ(C.Base->XiOrientationEleve()->NombreArticles(), 1u);
  EXPECT_EQ(C.Base->XiCommentaireOrientation()->NombreArticles(), 0u);
  // A zone changes alone; a free wish is refused.
  EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceOrientationEleve>()->ModifierZone(999, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(Orientations, DeletingAWishWithASharedCommentLeavesTheOtherWishWithoutComment) {
  const Cardinal premier = Voeu(G(GO::CO_DemandeFamilleT3), 1);
  const Cardinal second = Voeu(G(GO::CO_DemandeFamilleT3), 2);
  const Cardinal seul = Voeu(G(GO::CO_DemandeFamilleT2), 1);
  const Cardinal partage = Commentaire(u"Motivé"), autre = Commentaire(u"À revoir");
  Commenter(premier, partage);
  Commenter(second, partage);
  Commenter(seul, autre);
  EXPECT_EQ(S<mc::IServiceOrientationEleve>()->Supprimer(premier).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiOrientationEleve()->Existe(premier));
  EXPECT_FALSE(C.Base->XiCommentaireOrientation()->Existe(partage));
  EXPECT_EQ(CommentaireDe(second), 0u);
  EXPECT_EQ(CommentaireDe(seul), autre);
  // A wish without comment goes alone; a free one is refused.
  const Cardinal commentaires = C.Base->XiCommentaireOrientation()->NombreArticles();
  EXPECT_EQ(S<mc::IServiceOrientationEleve>()->Supprimer(second).Get(), nullptr);
  EXPECT_EQ(C.Base->XiCommentaireOrientation()->NombreArticles(), commentaires);
  EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceOrientationEleve>()->Supprimer(second), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(Orientations, AFailingWishChangeLeavesTheCommentAndEveryWishAsTheyWere) {
  const Cardinal a = Voeu(G(GO::CO_AvisConseil), 1);
  const Cardinal b = Voeu(G(GO::CO_AvisConseil), 2);
  const Cardinal c = Commentaire(u"Sérieux");
  Commenter(a, c);
  Commenter(b, c);
  // The wishes' service clears the first wish, then fails on the second.
  int appels = 0;
  Faux.Recenser<mc::IServiceOrientationEleve>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp != "Modifier") return;
    if (++appels == 2) throw std::runtime_error("wishes service down");
    const Cardinal n = *static_cast<Cardinal*>(A[1]);
    sl::TypeOrientationEleve v = *static_cast<const sl::TypeOrientationEleve*>(A[2]);
    C.Base->XiOrientationEleve()->ModifierCS(n, v);
  };
  EXPECT_ANY_THROW(core::IgnorerResultat(S<mc::IServiceCommentaireOrientation>()->Supprimer(c), u"it raises"));
  EXPECT_EQ(appels, 2);
  EXPECT_TRUE(C.Base->XiCommentaireOrientation()->Existe(c));
  EXPECT_EQ(CommentaireDe(a), c);
  EXPECT_EQ(CommentaireDe(b), c);
}

TEST_F(Orientations, CommentLabelsAreCutTo255AndAFreeCommentIsRefused) {
  const Cardinal c = Commentaire(String(300, u'a'));
  EXPECT_EQ(C.Base->XiCommentaireOrientation()->Get(c).Libelle.VersChaine(), String(255, u'a'));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceCommentaireOrientation>()->ModifierLibelle(c, String(256, u'b'))));
  EXPECT_EQ(C.Base->XiCommentaireOrientation()->Get(c).Libelle.VersChaine(), String(255, u'b'));
  for (const Cardinal n : {0u, 999u})
    EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceCommentaireOrientation>()->Supprimer(n), u"it raises"),
                 objectdb::EExceptionArticleInexistant)
        << n;
}

TEST_F(Orientations, DeletingAKindKeepsItsThreeLevelRowsWithoutKind) {
  const Cardinal passage = Nature(u"Passage dans la classe supérieure");  // cut to 20
  EXPECT_EQ(C.Base->XiNature()->Get(passage).Libelle.VersChaine(), String(u"Passage dans la clas"));
  const Cardinal autre = Nature(u"Redoublement");
  const Cardinal r1 = NiveauOrientation(Seconde, Generale, passage);
  const Cardinal r2 = NiveauOrientation(Seconde, Pro, passage);
  const Cardinal r3 = NiveauOrientation(Premiere, Generale, passage);
  const Cardinal r4 = NiveauOrientation(Premiere, Pro, autre);
  EXPECT_EQ(S<mc::IServiceNature>()->Supprimer(passage).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiNature()->Existe(passage));
  for (const Cardinal r : {r1, r2, r3}) EXPECT_EQ(C.Base->XiRelationOrientationNiveau()->Get(r).NumeroNature, 0u) << r;
  EXPECT_EQ(C.Base->XiRelationOrientationNiveau()->Get(r4).NumeroNature, autre);
  EXPECT_EQ(C.Base->XiRelationOrientationNiveau()->NombreArticles(), 4u);
}

TEST_F(Orientations, ABuiltInKindIsRefusedBeforeItsRowsChange) {
  const Cardinal integree = Nature(u"Apprentissage"), libre = Nature(u"Réorientation");
  C.Base->XiNature()->AjouterPreExistants(integree);
  const Cardinal r = NiveauOrientation(Seconde, Generale, integree);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S<mc::IServiceNature>()->Supprimer(integree), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(C.Base->XiRelationOrientationNiveau()->Get(r).NumeroNature, integree);
  // In an array the built-in one is recorded as failed and the other goes.
  auto resultat = S<mc::IServiceNature>()->SupprimerTableau({integree, libre}, O::OOT_ContinuerSiErreur);
  ASSERT_NE(resultat.Get(), nullptr);
  EXPECT_TRUE(resultat->GetEstUneErreur());
  EXPECT_TRUE(C.Base->XiNature()->Existe(integree));
  EXPECT_FALSE(C.Base->XiNature()->Existe(libre));
}

TEST_F(Orientations, ALevelRowNeedsItsPathAndLevelAndTakesAnyKnownKindOrNone) {
  const Cardinal nature = Nature(u"Passage");
  struct Cas {
    Cardinal Orientation, Niveau, Nature;
    bool Cree;
  };
  const Cas cas[] = {{Generale, Seconde, 0, true},   {Pro, Seconde, nature, true}, {Generale, 0, 0, false},
                     {0, Premiere, 0, false},         {Generale, 999, 0, false},    {Generale, Premiere, 999, false}};
  for (const Cas& c : cas) {
    const Cardinal avant = C.Base->XiRelationOrientationNiveau()->NombreArticles();
    Cardinal n = 0;
    if (c.Cree) {
      ASSERT_TRUE(core::essai::SansErreur(
          S<mc::IServiceRelationOrientationNiveau>()->Creer(c.Orientation, c.Niveau, c.Nature, n)));
      const auto lu = C.Base->XiRelationOrientationNiveau()->Get(n);
      EXPECT_EQ(std::make_tuple(lu.NumeroOrientation, lu.NumeroNiveau, lu.NumeroNature),
                std::make_tuple(c.Orientation, c.Niveau, c.Nature));
    } else {
      EXPECT_THROW(core::IgnorerResultat(
                       S<mc::IServiceRelationOrientationNiveau>()->Creer(c.Orientation, c.Niveau, c.Nature, n),
                       u"it raises"),
                   objectdb::EExceptionArticleInexistant)
          << c.Orientation << "/" << c.Niveau << "/" << c.Nature;
      EXPECT_EQ(C.Base->XiRelationOrientationNiveau()->NombreArticles(), avant);
    }
  }
  // A free kind is refused and the row keeps its own.
  const Cardinal r = C.Base->XiRelationOrientationNiveau()->NumeroArticleDeNiveauEtOrientation(Seconde, Pro);
  EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceRelationOrientationNiveau>()->ModifierNature(r, 999), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiRelationOrientationNiveau()->Get(r).NumeroNature, nature);
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceRelationOrientationNiveau>()->ModifierNature(r, 0)));
  EXPECT_EQ(C.Base->XiRelationOrientationNiveau()->Get(r).NumeroNature, 0u);
  EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceRelationOrientationNiveau>()->Supprimer(0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(Orientations, ANewTemplateShowsEveryColumnInOrderAndABuiltInOneStays) {
  Cardinal m = 0;
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceModeleOrientation>()->Creer(u"Par secteur d'activité", m)));
  const sl::TypeModeleOrientation lu = C.Base->XiModeleOrientation()->Get(m);
  EXPECT_EQ(lu.Libelle.VersChaine(), String(u"Par secteu"));  // cut to 10
  Cardinal rang = 1;
  for (const auto col : {sl::TypeColonneStatOrientationClasse::ColStatOrientationClasseNiveau,
                         sl::TypeColonneStatOrientationClasse::ColStatOrientationClasseSpecialite,
                         sl::TypeColonneStatOrientationClasse::ColStatOrientationClasseOrigine}) {
    EXPECT_TRUE(lu.TabVisibleCol[col]);
    EXPECT_GE(lu.TabRangCol[col], rang);
    rang = lu.TabRangCol[col];
  }
  EXPECT_EQ(lu.TabRangCol[sl::TypeColonneStatOrientationClasse::ColStatOrientationClasseOrigine], 15u);
  EXPECT_EQ(lu.TabLargeurCol[sl::TypeColonneStatOrientationClasse::ColStatOrientationClasseEleve],
            sl::LargeursColonnesOrientationParDefaut()[sl::TypeColonneStatOrientationClasse::ColStatOrientationClasseEleve]);
  Cardinal integre = 0;
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceModeleOrientation>()->Creer(u"Standard", integre)));
  C.Base->XiModeleOrientation()->AjouterPreExistants(integre);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S<mc::IServiceModeleOrientation>()->Supprimer(integre), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_TRUE(C.Base->XiModeleOrientation()->Existe(integre));
  EXPECT_EQ(S<mc::IServiceModeleOrientation>()->Supprimer(m).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiModeleOrientation()->Existe(m));
}

TEST_F(Orientations, DeletingASpecialtyOptionPairTakesTheSchoolsOfferingItOnly) {
  Cardinal paire = 0, autrePaire = 0;
  const Cardinal grec = Ligne(C.Base->XiOption(), [](sh::TypeOption& o) { o.Option1 = u"GREC"; });
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceRelationSpecialiteOption>()->Creer(Latin, Specialite, paire)));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceRelationSpecialiteOption>()->Creer(grec, Specialite, autrePaire)));
  const Cardinal college = Ligne(C.Base->XiEtablissement(), [](sh::TypeEtablissement& e) { e.Nom = u"Collège"; });
  Cardinal o1 = 0, o2 = 0, o3 = 0;
  auto& os = *S<mc::IServiceRelationOptionEtablissement>();
  ASSERT_TRUE(core::essai::SansErreur(os.Creer(paire, Lycee, o1)));
  ASSERT_TRUE(core::essai::SansErreur(os.Creer(paire, college, o2)));
  ASSERT_TRUE(core::essai::SansErreur(os.Creer(autrePaire, Lycee, o3)));
  EXPECT_EQ(S<mc::IServiceRelationSpecialiteOption>()->Supprimer(paire).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiRelationSpecialiteOption()->Existe(paire));
  EXPECT_FALSE(C.Base->XiRelationOptionEtablissement()->Existe(o1));
  EXPECT_FALSE(C.Base->XiRelationOptionEtablissement()->Existe(o2));
  EXPECT_TRUE(C.Base->XiRelationOptionEtablissement()->Existe(o3));
  // When the schools' service keeps them, the pair stays too: all or nothing.
  Faux.Recenser<mc::IServiceRelationOptionEtablissement>();
  EXPECT_ANY_THROW(core::IgnorerResultat(S<mc::IServiceRelationSpecialiteOption>()->Supprimer(autrePaire), u"it raises"));
  EXPECT_TRUE(C.Base->XiRelationSpecialiteOption()->Existe(autrePaire));
  EXPECT_TRUE(C.Base->XiRelationOptionEtablissement()->Existe(o3));
  EXPECT_THAT(Faux.Journal, ::testing::Contains(::testing::HasSubstr("RelationOptionEtablissement.SupprimerTableau(")));
}

TEST_F(Orientations, TheSchoolLinksNeedBothEndsAndGoByArray) {
  Cardinal n = 0;
  auto& orientations = *S<mc::IServiceRelationOrientationEtablissement>();
  auto& specialites = *S<mc::IServiceRelationSpecialiteEtablissement>();
  auto& options = *S<mc::IServiceRelationOptionEtablissement>();
  for (const auto& [a, b] : std::vector<std::pair<Cardinal, Cardinal>>{{0, Lycee}, {Generale, 0}, {999, Lycee}}) {
    EXPECT_THROW(core::IgnorerResultat(orientations.Creer(a, b, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  }
  EXPECT_THROW(core::IgnorerResultat(specialites.Creer(Specialite, 999, n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(options.Creer(999, Lycee, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S<mc::IServiceRelationSpecialiteOption>()->Creer(Latin, 999, n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiRelationOrientationEtablissement()->NombreArticles() +
                C.Base->XiRelationSpecialiteEtablissement()->NombreArticles() +
                C.Base->XiRelationSpecialiteOption()->NombreArticles(),
            0u);
  Cardinal g = 0, p = 0, s = 0;
  ASSERT_TRUE(core::essai::SansErreur(orientations.Creer(Generale, Lycee, g)));
  ASSERT_TRUE(core::essai::SansErreur(orientations.Creer(Pro, Lycee, p)));
  ASSERT_TRUE(core::essai::SansErreur(specialites.Creer(Specialite, Lycee, s)));
  EXPECT_EQ(C.Base->XiRelationOrientationEtablissement()->Get(p).NumeroOrientation, Pro);
  auto r = orientations.SupprimerTableau({g, 999}, O::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(C.Base->XiRelationOrientationEtablissement()->Existe(g));
  EXPECT_TRUE(C.Base->XiRelationOrientationEtablissement()->Existe(p));
  EXPECT_EQ(specialites.Supprimer(s).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiRelationSpecialiteEtablissement()->Existe(s));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_orientations_test

namespace services::product::essai::impl_service_vlq_orientations_test {
namespace {

// The shared layer's level and option deletions, with the follow-ups the
// product installs, take the guidance rows that name them.
class OrientationsDesReferences : public Orientations {
 protected:
  OrientationsDesReferences() {
    C.Persister(C.Base->XiClasse(), u"Classe");
    C.Creer<shared::TServiceNiveau>();
    C.Creer<shared::TServiceOption>();
    InstallerEtapesOrientationsVlq();
  }
  ~OrientationsDesReferences() override {
    for (const auto e : {shared::TypeEtapeEnAttente::SupprimerRelationsOrientationDeNiveau,
                         shared::TypeEtapeEnAttente::SupprimerRelationsSpecialiteDOption})
      shared::InstallerEtapeEnAttente(e, nullptr);
  }
};

TEST_F(OrientationsDesReferences, ALevelsDeletionTakesItsOrientationLinksAndLeavesTheOtherLevels) {
  const Cardinal a = NiveauOrientation(Seconde, Generale, 0), b = NiveauOrientation(Seconde, Pro, 0);
  const Cardinal autre = NiveauOrientation(Premiere, Generale, 0);
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceNiveau>()->Supprimer(Seconde)));
  auto& t = *C.Base->XiRelationOrientationNiveau();
  EXPECT_FALSE(t.Existe(a));
  EXPECT_FALSE(t.Existe(b));
  EXPECT_TRUE(t.Existe(autre));
  EXPECT_FALSE(C.Base->XiNiveau()->Existe(Seconde));
}

TEST_F(OrientationsDesReferences, AnOptionsDeletionTakesItsSpecialtyLinks) {
  const Cardinal grec = Ligne(C.Base->XiOption(), [](sh::TypeOption& o) { o.Option1 = u"GREC"; });
  Cardinal paire = 0, autrePaire = 0;
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceRelationSpecialiteOption>()->Creer(Latin, Specialite, paire)));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceRelationSpecialiteOption>()->Creer(grec, Specialite, autrePaire)));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceOption>()->Supprimer(Latin)));
  EXPECT_FALSE(C.Base->XiRelationSpecialiteOption()->Existe(paire));
  EXPECT_TRUE(C.Base->XiRelationSpecialiteOption()->Existe(autrePaire));
  EXPECT_FALSE(C.Base->XiOption()->Existe(Latin));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_orientations_test
