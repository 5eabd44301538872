// The guidance destinations', exams' and advice wordings' services. The
// deletions reach the classes, students, exam disciplines and establishment
// links through fakes of their services that change the rows as the real
// ones would.
#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/shared/TableQdr_AvisOrientation.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Orientation.h"
#include "services/shared/EssaiDossiers_test.h"
#include "services/shared/ImplServiceQdr_AvisOrientation.h"
#include "services/shared/ImplServiceQdr_ExamenScolaire.h"
#include "services/shared/ImplServiceQdr_Orientation.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_orientation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace sh = model::shared;

inline std::string N(Cardinal A) { return std::to_string(A); }

class TEssaiOrientation : public TEssaiDossiers {
 protected:
  TEssaiOrientation() {
    Persister(Net, Base.get(), Base->XiOrientation(), u"Orientation");
    Persister(Net, Base.get(), Base->XiExamenScolaire(), u"ExamenScolaire");
    Persister(Net, Base.get(), Base->XiAvisOrientation(), u"AvisOrientation");
    Orientations = CreerService<TServiceOrientation>(&Liste, Base.get(), &Net).Get();
    Examens = CreerService<TServiceExamenScolaire>(&Liste, Base.get(), &Net).Get();
    Avis = CreerService<TServiceAvisOrientation>(&Liste, Base.get(), &Net).Get();
  }
  Cardinal Orientation(const String& ALibelle, mc::TypeCycle ACycle = mc::TypeCycle{}) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Orientations->Creer(ALibelle, ACycle, n)));
    return n;
  }
  Cardinal Examen(const String& AAbreviation) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(
        Examens->Creer(mc::TypeOrigineCreationExamenScolaire{}, AAbreviation, u"court", u"long", u"option", n)));
    return n;
  }
  Cardinal UnAvis(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Avis->Creer(ALibelle, n)));
    return n;
  }
  // Each link names an establishment of its own: a destination and an
  // establishment are linked once.
  Cardinal LienEtablissement(Cardinal AOrientation) {
    const Cardinal e = Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& r) {
      r.Nom = u"E" + platform::U16(std::to_string(++FEtablissements));
    });
    return Ligne(Base->XiRelationOrientationEtablissement(), [&](sl::TypeRelationOrientationEtablissement& r) {
      r.NumeroOrientation = AOrientation;
      r.NumeroEtablissement = e;
    });
  }
  int FEtablissements = 0;
  Cardinal Classe(const String& ANom, Cardinal AExamen) {
    return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroExamenScolaire = AExamen;
    });
  }
  Cardinal Discipline(Cardinal AExamen) {
    const Cardinal m = Ligne(Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& x) { x.Libelle = u"FRANCAIS"; });
    return Ligne(Base->XiRelationExamenScolaireMetaMatiere(), [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = AExamen;
      r.NumeroMetaMatiere = m;
    });
  }
  // The fakes of the exam's cascades, changing the rows as the real services would.
  void FauxDeLExamen() {
    Faux.Recenser<mc::IServiceClasse>().Reaction = [&](const std::string&, void* const* A) {
      const Cardinal c = *static_cast<const Cardinal*>(A[1]);
      as::TypeClasse classe = LigneDe<as::TypeClasse>(*static_cast<const mc::TypeClasse*>(A[2]));
      Base->XiClasse()->ModifierCS(c, classe);
    };
    Faux.Recenser<mc::IServiceEleve>().Reaction =
        Affecter(Base->XiEleve(), &as::TypeEleve::NumeroExamenScolaire);
    Faux.Recenser<mc::IServiceRelationExamenScolaireMetaMatiere>().Reaction = [&](const std::string&,
                                                                                   void* const* A) {
      Base->XiRelationExamenScolaireMetaMatiere()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
  }

  TServiceOrientation* Orientations = nullptr;
  TServiceExamenScolaire* Examens = nullptr;
  TServiceAvisOrientation* Avis = nullptr;
};

TEST_F(TEssaiOrientation, ADestinationIsCutToTwelveAndKeepsItsIdentWhenChanged) {
  const Cardinal o = Orientation(u"Seconde g\u00E9n\u00E9rale", mc::TypeCycle(2));
  const sh::TypeOrientation lu = Base->XiOrientation()->Get(o);
  EXPECT_EQ(lu.Libelle.VersChaine(), u"Seconde g\u00E9n\u00E9");
  EXPECT_EQ(lu.Cycle, sh::TypeCycle::CycleLong);
  sh::TypeOrientation autre = lu;
  autre.Ident = lu.Ident + 100;
  autre.Libelle = u"CAP";
  autre.Cycle = sh::TypeCycle::CycleCourt;
  EXPECT_TRUE(core::essai::SansErreur(Orientations->Modifier(o, Contrat<mc::TypeOrientation>(autre))));
  EXPECT_EQ(Base->XiOrientation()->Get(o).Ident, lu.Ident);
  EXPECT_EQ(Base->XiOrientation()->Get(o).Cycle, sh::TypeCycle::CycleCourt);
  sh::TypeOrientation modele;
  modele.Libelle = u"BTS";
  Cardinal m = 0;
  EXPECT_TRUE(core::essai::SansErreur(Orientations->CreerSurModele(Contrat<mc::TypeOrientation>(modele), m)));
  EXPECT_EQ(Base->XiOrientation()->NumeroArticleDeLibelle(sh::TypeChaineCourte12(u"bts")), m);
}

TEST_F(TEssaiOrientation, DeletingADestinationRemovesItsEstablishmentLinksWhateverTheFlag) {
  const Cardinal o = Orientation(u"CAP"), autre = Orientation(u"BEP");
  const Cardinal a = LienEtablissement(o), b = LienEtablissement(autre), c = LienEtablissement(o);
  Faux.Recenser<mc::IServiceRelationOrientationEtablissement>().Reaction =
      Detruire(Base->XiRelationOrientationEtablissement());
  EXPECT_TRUE(core::essai::SansErreur(Orientations->Supprimer(o, false)));
  EXPECT_FALSE(Base->XiOrientation()->Existe(o));
  EXPECT_THAT(Faux.Journal, ElementsAre("RelationOrientationEtablissement.SupprimerTableau([" + N(a) + "," + N(c) +
                                        "],_)"));
  EXPECT_FALSE(Base->XiRelationOrientationEtablissement()->Existe(a));
  EXPECT_TRUE(Base->XiRelationOrientationEtablissement()->Existe(b));

  Faux.Journal.clear();
  EXPECT_TRUE(core::essai::SansErreur(Orientations->Supprimer(autre, true))) << "the flag is not used either way";
  EXPECT_EQ(Base->XiOrientation()->NombreArticles(), 0u);
  EXPECT_THROW(core::IgnorerResultat(Orientations->Supprimer(o, false), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Orientations->Supprimer(0, false), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(TEssaiOrientation, ARefusedLinkDeletionKeepsTheDestination) {
  const Cardinal o = Orientation(u"CAP");
  const Cardinal a = LienEtablissement(o), b = LienEtablissement(o);
  Faux.Recenser<mc::IServiceRelationOrientationEtablissement>().Reaction =
      Detruire(Base->XiRelationOrientationEtablissement(), b);
  EXPECT_ANY_THROW(core::IgnorerResultat(Orientations->Supprimer(o, true), u"it raises"));
  EXPECT_TRUE(Base->XiOrientation()->Existe(o));
  EXPECT_TRUE(Base->XiRelationOrientationEtablissement()->Existe(a)) << "rolled back with the rest";
}

TEST_F(TEssaiOrientation, AnExamsTextsAreCutToTheirWidths) {
  const Cardinal x = Examen(String(25, u'a'));
  EXPECT_EQ(Base->XiExamenScolaire()->Get(x).Abreviation.VersChaine(), String(20, u'a'));
  Cardinal y = 0;
  EXPECT_TRUE(core::essai::SansErreur(Examens->Creer(mc::TypeOrigineCreationExamenScolaire(3), u"DNB", String(60, u'c'),
                                                     String(90, u'l'), String(51, u'o'), y)));
  const sh::TypeExamenScolaire lu = Base->XiExamenScolaire()->Get(y);
  EXPECT_EQ(lu.OrigineCreation, 3);
  EXPECT_EQ(lu.LibelleCourt.VersChaine(), String(50, u'c'));
  EXPECT_EQ(lu.LibelleLong.VersChaine(), String(80, u'l'));
  EXPECT_EQ(lu.LibelleOption.VersChaine(), String(50, u'o'));
  EXPECT_TRUE(core::essai::SansErreur(Examens->ModifierOrigineCreation(y, mc::TypeOrigineCreationExamenScolaire{})));
  EXPECT_EQ(Base->XiExamenScolaire()->Get(y).OrigineCreation, 0);
}

TEST_F(TEssaiOrientation, DeletingAUsersExamLeavesItsClassesAndStudentsWithoutExam) {
  const Cardinal x = Examen(u"DNB"), autre = Examen(u"CFG");
  const Cardinal c = Classe(u"3A", x), d = Classe(u"3B", autre);
  const Cardinal e = Eleve([&](as::TypeEleve& r) { r.NumeroExamenScolaire = x; });
  const Cardinal f = Eleve([&](as::TypeEleve& r) { r.NumeroExamenScolaire = autre; });
  const Cardinal lien = Discipline(x);
  FauxDeLExamen();
  EXPECT_TRUE(core::essai::SansErreur(Examens->Supprimer(x)));
  EXPECT_FALSE(Base->XiExamenScolaire()->Existe(x));
  EXPECT_EQ(Base->XiClasse()->Get(c).NumeroExamenScolaire, 0u);
  EXPECT_EQ(Base->XiClasse()->Get(c).Nom.VersChaine(), u"3A") << "the rest of the class stays";
  EXPECT_EQ(Base->XiClasse()->Get(d).NumeroExamenScolaire, autre);
  EXPECT_EQ(Base->XiEleve()->Get(e).NumeroExamenScolaire, 0u);
  EXPECT_EQ(Base->XiEleve()->Get(f).NumeroExamenScolaire, autre);
  EXPECT_FALSE(Base->XiRelationExamenScolaireMetaMatiere()->Existe(lien));
  ASSERT_EQ(Faux.Journal.size(), 3u);
  EXPECT_EQ(Faux.Journal[0].rfind("Classe.Modifier(" + N(c) + ",", 0), 0u) << Faux.Journal[0];
  EXPECT_EQ(Faux.Journal[1], "Eleve.ModifierExamenScolaire(" + N(e) + ",0)");
  EXPECT_EQ(Faux.Journal[2], "RelationExamenScolaireMetaMatiere.Supprimer(" + N(lien) + ")");
}

TEST_F(TEssaiOrientation, AnExamMadeWithTheBaseIsNeitherDeletedNorChanged) {
  const Cardinal x = Examen(u"DNB");
  Base->XiExamenScolaire()->AjouterPreExistants(x);
  const Cardinal c = Classe(u"3A", x);
  FauxDeLExamen();
  EXPECT_THROW(core::IgnorerResultat(Examens->Supprimer(x), u"it raises"), core::EResultat);
  EXPECT_THROW(core::IgnorerResultat(Examens->ModifierOrigineCreation(x, mc::TypeOrigineCreationExamenScolaire(1)),
                                     u"it raises"),
               core::EResultat);
  EXPECT_TRUE(Base->XiExamenScolaire()->Existe(x));
  EXPECT_EQ(Base->XiClasse()->Get(c).NumeroExamenScolaire, x);
  EXPECT_THAT(Faux.Journal, IsEmpty());
  EXPECT_THROW(core::IgnorerResultat(Examens->Supprimer(x + 50), u"it raises"), objectdb::EExceptionArticleInexistant);
  const Cardinal y = Examen(u"CFG");
  const auto r = Examens->SupprimerTableau({x, y}, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_TRUE(core::essai::EnErreur(r));
  EXPECT_TRUE(Base->XiExamenScolaire()->Existe(x));
  EXPECT_FALSE(Base->XiExamenScolaire()->Existe(y));
}

TEST_F(TEssaiOrientation, AnAdviceWordingIsChangedAndDeletedByItsNumber) {
  const Cardinal a = UnAvis(u"Favorable");
  EXPECT_TRUE(core::essai::SansErreur(Avis->ModifierLibelle(a, u"Tr\u00E8s favorable")));
  EXPECT_EQ(Base->XiAvisOrientation()->Get(a).Libelle, u"Tr\u00E8s favorable");
  EXPECT_THROW(core::IgnorerResultat(Avis->ModifierLibelle(a + 7, u"R\u00E9serv\u00E9"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Base->XiAvisOrientation()->NombreArticles(), 1u);
  EXPECT_EQ(Base->XiAvisOrientation()->NumeroArticleDeLibelle(u"R\u00E9serv\u00E9"), 0u) << "nothing changed";
  sh::TypeAvisOrientation modele;
  modele.Libelle = String(150, u'x');
  Cardinal m = 0;
  EXPECT_TRUE(core::essai::SansErreur(Avis->CreerSurModele(Contrat<mc::TypeAvisOrientation>(modele), m)));
  EXPECT_EQ(Base->XiAvisOrientation()->Get(m).Libelle, String(150, u'x'));
  EXPECT_TRUE(core::essai::SansErreur(Avis->Supprimer(m)));
  EXPECT_FALSE(Base->XiAvisOrientation()->Existe(m));
}

// No table refers to the wordings yet: the refused element is one already gone.
TEST_F(TEssaiOrientation, AnArrayDeletionGoesOnPastARefusedWording) {
  const Cardinal libre = UnAvis(u"Favorable"), autre = UnAvis(u"R\u00E9serv\u00E9");
  ASSERT_TRUE(core::essai::SansErreur(Avis->Supprimer(autre)));
  const auto r = Avis->SupprimerTableau({autre, libre}, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_TRUE(core::essai::EnErreur(r));
  EXPECT_FALSE(Base->XiAvisOrientation()->Existe(libre));
  const Cardinal un = UnAvis(u"D\u00E9favorable");
  EXPECT_ANY_THROW(core::IgnorerResultat(
      Avis->SupprimerTableau({autre, un}, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur), u"it raises"));
  EXPECT_TRUE(Base->XiAvisOrientation()->Existe(un)) << "stopped at the first refusal";
}

TEST_F(TEssaiOrientation, TheSharedRegistryCreatesTheThreeServices) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const char16_t* c : {u"TServiceOrientation", u"TServiceExamenScolaire", u"TServiceAvisOrientation"})
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end()) << String(c).size();
  EXPECT_TRUE(dynamic_cast<TServiceOrientation*>(mc::Acceder<mc::IServiceOrientation>(Liste).Get()));
  EXPECT_TRUE(dynamic_cast<TServiceExamenScolaire*>(mc::Acceder<mc::IServiceExamenScolaire>(Liste).Get()));
  EXPECT_TRUE(dynamic_cast<TServiceAvisOrientation*>(mc::Acceder<mc::IServiceAvisOrientation>(Liste).Get()));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_orientation_test
