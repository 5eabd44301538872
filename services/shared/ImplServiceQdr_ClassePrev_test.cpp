// The small reference services: planned classes, the teachers' lists and
// the lesson labels, with the cascades they hand to the teacher and
// lesson-link services.
#include "services/shared/ImplServiceQdr_ClassePrev.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/EssaiMatieres_test.h"
#include "services/shared/ImplServiceQdr_EtiquetteCours.h"
#include "services/shared/ImplServiceQdr_ModaliteAffectation.h"
#include "services/shared/ImplServiceQdr_ModaliteService.h"
#include "services/shared/ImplServiceQdr_NatureSupport.h"

namespace services::shared::essai::impl_service_qdr_classe_prev_test {
namespace {

using ::testing::ElementsAre;
namespace mc = model::contracts;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

class TReferencesPetites : public TEssaiMatieres {
 protected:
  TReferencesPetites() {
    Persister(Net, Base.get(), Base->XiClassePrev(), u"ClassePrev");
    Persister(Net, Base.get(), Base->XiModaliteService(), u"ModaliteService");
    Persister(Net, Base.get(), Base->XiModaliteAffectation(), u"ModaliteAffectation");
    Persister(Net, Base.get(), Base->XiNatureSupport(), u"NatureSupport");
    Persister(Net, Base.get(), Base->XiEtiquetteCours(), u"EtiquetteCours");
    Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    ClassesPrev = &CreerService<TServiceClassePrev>();
    ModalitesService = &CreerService<TServiceModaliteService>();
    ModalitesAffectation = &CreerService<TServiceModaliteAffectation>();
    Natures = &CreerService<TServiceNatureSupport>();
    Etiquettes = &CreerService<TServiceEtiquetteCours>();
    // The teacher service sets the field it is asked to, as the real one would.
    Faux.Recenser<mc::IServiceProfesseur>().Reaction = [this](const std::string& AOp, void* const* A) {
      const auto& profs = *static_cast<const TCardinalDynArray*>(A[1]);
      const Cardinal valeur = *static_cast<const Cardinal*>(A[2]);
      for (const Cardinal p : profs) {
        auto x = Base->XiProfesseur()->Get(p);
        if (AOp == "ModifierNatureSupportTableau") x.NumeroNatureSupport = valeur;
        if (AOp == "ModifierModaliteServiceTableau") x.NumeroModaliteService = valeur;
        Base->XiProfesseur()->ModifierCS(p, x);
      }
    };
    Supprimant<mc::IServiceRelationCoursEtiquette>(Base->XiRelationCoursEtiquette());
  }
  Cardinal Professeur(const String& ANom, Cardinal ANature, Cardinal AModalite = 0) {
    return Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = ANom;
      p.NumeroNatureSupport = ANature;
      p.NumeroModaliteService = AModalite;
    });
  }
  TServiceClassePrev* ClassesPrev = nullptr;
  TServiceModaliteService* ModalitesService = nullptr;
  TServiceModaliteAffectation* ModalitesAffectation = nullptr;
  TServiceNatureSupport* Natures = nullptr;
  TServiceEtiquetteCours* Etiquettes = nullptr;
};

TEST_F(TReferencesPetites, ABuiltInServiceModeStaysAndNoTeacherChanges) {
  const Cardinal miTemps = Ligne(Base->XiModaliteService(), [](sh::TypeModaliteService& m) {
    m.OrigineCreation = sh::TypeOrigineCreationModaliteService::OCMS_Pre_MiTemps;
    m.Libelle = u"Mi-temps";
  });
  Base->XiModaliteService()->AjouterPreExistants(miTemps);
  const Cardinal p = Professeur(u"MARTIN", 0, miTemps);
  EXPECT_EQ(Message([&] { ModalitesService->Supprimer(miTemps); }), kArticleParDefaut);
  EXPECT_TRUE(Base->XiModaliteService()->Existe(miTemps));
  EXPECT_EQ(Base->XiProfesseur()->Get(p).NumeroModaliteService, miTemps);
  EXPECT_TRUE(Appels("Professeur.").empty());
}

TEST_F(TReferencesPetites, ADeletedNatureOfPostIsTakenOffItsTeachersInOneTransaction) {
  Cardinal nature = 0;
  Natures->Creer(u"Poste spécifique académique très long", nature);
  ASSERT_NE(nature, 0u);
  EXPECT_EQ(Base->XiNatureSupport()->Get(nature).Libelle.VersChaine(), u"Poste spécifique académiq") << "25 units";
  Cardinal autre = 0;
  Natures->Creer(u"CH", autre);
  const Cardinal p1 = Professeur(u"A", nature), p2 = Professeur(u"B", autre), p3 = Professeur(u"C", nature),
                 p4 = Professeur(u"D", nature);
  Natures->Supprimer(nature);
  EXPECT_FALSE(Base->XiNatureSupport()->Existe(nature));
  for (const Cardinal p : {p1, p3, p4}) EXPECT_EQ(Base->XiProfesseur()->Get(p).NumeroNatureSupport, 0u);
  EXPECT_EQ(Base->XiProfesseur()->Get(p2).NumeroNatureSupport, autre);
  EXPECT_THAT(Appels("Professeur."),
              ElementsAre("Professeur.ModifierNatureSupportTableau([" + std::to_string(p1) + "," + std::to_string(p3) +
                          "," + std::to_string(p4) + "],0,_)"));

  // A refusal of the teacher service rolls the deletion back.
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("refus");
  };
  Professeur(u"E", autre);
  EXPECT_NE(Message([&] { Natures->Supprimer(autre); }), "no exception");
  EXPECT_TRUE(Base->XiNatureSupport()->Existe(autre));
}

TEST_F(TReferencesPetites, PlannedClassesTakeALevelOrNoneAndNothingIsMadeFromTheClasses) {
  Cardinal prev = 0;
  ClassesPrev->Creer(u"2nde A", prev);
  const Cardinal niveau = Niveau(u"2NDE");
  ClassesPrev->ModifierNiveau(prev, niveau);
  EXPECT_EQ(Base->XiClassePrev()->Get(prev).NumeroNiveau, niveau);
  ClassesPrev->ModifierNiveau(prev, 0);
  EXPECT_EQ(Base->XiClassePrev()->Get(prev).NumeroNiveau, 0u) << "level 0 is accepted";
  EXPECT_NE(Message([&] { ClassesPrev->ModifierNiveau(prev, 999); }), "no exception") << "a level that is not there";

  const Cardinal vide = Ligne(Base->XiClassePrev(), [](sh::TypeClassePrev&) {});
  Base->XiClassePrev()->SetNumeroArticleVide(vide);
  EXPECT_EQ(Message([&] { ClassesPrev->ModifierNom(vide, u"X"); }), kArticleParDefaut);
  EXPECT_EQ(Message([&] { ClassesPrev->Supprimer(vide); }), kArticleParDefaut);

  const Integer avant = Base->XiClassePrev()->NombreArticles();
  ClassesPrev->CreerAPartirDesClasses();
  EXPECT_EQ(Base->XiClassePrev()->NombreArticles(), avant);
  EXPECT_EQ(Base->XiClassePrev()->Get(prev).Nom, u"2nde A");

  ClassesPrev->Supprimer(prev);
  EXPECT_FALSE(Base->XiClassePrev()->Existe(prev));
}

TEST_F(TReferencesPetites, ALabelRewrittenOnAModelKeepsItsIdentAndLeavesWithItsLinks) {
  Cardinal etiquette = 0;
  Etiquettes->Creer(u"Sortie", etiquette);
  const Cardinal ident = Base->XiEtiquetteCours()->Get(etiquette).Ident;
  sh::TypeEtiquetteCours modele;
  modele.Ident = ident + 100;
  modele.Raison = u"Sortie pédagogique";
  modele.Code = u"SP";
  Etiquettes->ModifierSurModele(etiquette, ContratDe<mc::TypeEtiquetteCours>(modele));
  const auto lue = Base->XiEtiquetteCours()->Get(etiquette);
  EXPECT_EQ(lue.Ident, ident);
  EXPECT_EQ(lue.Raison, u"Sortie pédagogique");
  Etiquettes->ModifierLibelle(etiquette, static_cast<mc::TypeGenreRessource>(sh::TypeGenreRessource::Salle), u"Salle vide");
  EXPECT_EQ(Base->XiEtiquetteCours()->Get(etiquette).Libelles[sh::TypeGenreRessource::Salle], u"Salle vide");
  EXPECT_NE(Message([&] { Etiquettes->ModifierLibelle(etiquette, static_cast<mc::TypeGenreRessource>(9), u"X"); }),
            "no exception")
      << "a kind past the last";

  const Cardinal lien = Ligne(Base->XiRelationCoursEtiquette(), [&](as::TypeRelationCoursEtiquette& r) {
    r.NumeroEtiquetteCours = etiquette;
  });
  Etiquettes->Supprimer(etiquette);
  EXPECT_FALSE(Base->XiEtiquetteCours()->Existe(etiquette));
  EXPECT_FALSE(Base->XiRelationCoursEtiquette()->Existe(lien));
  EXPECT_THAT(Appels("RelationCoursEtiquette."),
              ElementsAre("RelationCoursEtiquette.SupprimerTableau([" + std::to_string(lien) + "],_)"));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_classe_prev_test
