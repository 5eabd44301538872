// The internship kinds, sessions, internships, follow-ups, sectors and
// specialities, with the link services real and the guidance ones faked.
#include "services/product/ImplServiceVlq_Stage.h"

#include <functional>
#include <memory>

#include "core/EssaiResultat_test.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Orientation.h"
#include "platform/Horloge.h"
#include "services/product/ImplServiceVlq_StagesEssai_test.h"

namespace services::product::essai::impl_service_vlq_stage_test {
namespace {

using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using Etat = sl::TypeEtatStage;

mc::TypeEtatStage VersContrat(Etat AEtat) { return static_cast<mc::TypeEtatStage>(static_cast<core::Byte>(AEtat)); }

class ServicesStage : public TEssaiStages {
 protected:
  ServicesStage() { E = Entreprise(); }
  core::TRef<mc::IServiceTypeDeStage> Types = mc::Acceder<mc::IServiceTypeDeStage>(C.Liste);
  core::TRef<mc::IServiceSessionDeStage> Sessions = mc::Acceder<mc::IServiceSessionDeStage>(C.Liste);
  core::TRef<mc::IServiceStage> S = mc::Acceder<mc::IServiceStage>(C.Liste);
  core::TRef<mc::IServiceSuiviStage> Suivis = mc::Acceder<mc::IServiceSuiviStage>(C.Liste);
  Cardinal E = 0;
};

// Its sessions with their class links and internships, and those with their
// tutor and teacher links and follow-ups, and its offers; another kind's
// rows stay.
TEST_F(ServicesStage, DeletingAKindDeletesEverythingBelowIt) {
  const Cardinal k = Ligne(C.Base->XiTypeDeStage(), [](sl::TypeTypeDeStage& t) { t.Libelle = u"Alternance"; });
  const Cardinal session = Session(k), autre = Session(Type);
  const Cardinal classe = Ligne(C.Base->XiRelationSessionDeStageClasse(), [&](sl::TypeRelationSessionDeStageClasse& r) {
    r.NumeroSessionDeStage = session;
    r.NumeroClasse = Classe;
  });
  const Cardinal st = Stage(E, 0, session), garde = Stage(E, 0, autre);
  const Cardinal m = Maitre(E, u"Lefort");
  const Cardinal lienMaitre = LienMaitre(st, m), lienProf = LienProfesseur(st), suivi = Suivi(st);
  const Cardinal offre = Ligne(C.Base->XiOffreDeStage(), [&](sl::TypeOffreDeStage& o) {
    o.NumeroEntreprise = E;
    o.NumeroTypeDeStage = k;
    o.NumeroSujetDeStage = SujetParDefaut;
  });
  ASSERT_TRUE(core::essai::SansErreur(Types->Supprimer(k)));
  EXPECT_FALSE(C.Base->XiTypeDeStage()->Existe(k));
  EXPECT_FALSE(C.Base->XiSessionDeStage()->Existe(session));
  EXPECT_FALSE(C.Base->XiRelationSessionDeStageClasse()->Existe(classe));
  EXPECT_FALSE(Stages().Existe(st));
  EXPECT_FALSE(C.Base->XiRelationStageMaitreDeStage()->Existe(lienMaitre));
  EXPECT_FALSE(C.Base->XiRelationStageProfesseur()->Existe(lienProf));
  EXPECT_FALSE(C.Base->XiSuiviStage()->Existe(suivi));
  EXPECT_FALSE(Offres().Existe(offre));
  EXPECT_TRUE(Maitres().Existe(m));
  EXPECT_TRUE(C.Base->XiSessionDeStage()->Existe(autre));
  EXPECT_TRUE(Stages().Existe(garde));
}

TEST_F(ServicesStage, ABuiltInKindIsRefusedBeforeAnythingIsDeleted) {
  C.Base->XiTypeDeStage()->AjouterPreExistants(Type);
  const Cardinal st = Stage(E);
  EXPECT_THROW(core::IgnorerResultat(Types->Supprimer(Type), u"it raises"), core::EResultat);
  EXPECT_THROW(core::IgnorerResultat(Types->ModifierLibelle(Type, u"Autre"), u"it raises"), core::EResultat);
  EXPECT_TRUE(C.Base->XiTypeDeStage()->Existe(Type));
  EXPECT_TRUE(C.Base->XiSessionDeStage()->Existe(SessionParDefaut));
  EXPECT_TRUE(Stages().Existe(st));
  EXPECT_EQ(String(C.Base->XiTypeDeStage()->Get(Type).Libelle), u"Observation");
}

TEST_F(ServicesStage, ANewSessionIsOfTheInCompanyKind) {
  C.Base->XiTypeDeStage()->SetNumeroEnEntreprise(Type);
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Sessions->Creer(u"Mai", n)));
  EXPECT_EQ(C.Base->XiSessionDeStage()->Get(n).NumeroTypeDeStage, Type);
  EXPECT_EQ(String(C.Base->XiSessionDeStage()->Get(n).Libelle), u"Mai");
  EXPECT_THROW(core::IgnorerResultat(Sessions->ModifierTypeDeStage(n, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

// Today is the injected clock's date.
TEST_F(ServicesStage, TheInterruptionDateFollowsTheState) {
  constexpr double kAujourdhui = 46000;
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(kAujourdhui + 0.6));
  const auto stage = [&](double ADebut, double AFin) {
    return Ligne(C.Base->XiStage(), [&](sl::TypeStage& s) {
      s.NumeroEleve = Eleve;
      s.NumeroEntreprise = E;
      s.NumeroSessionDeStage = SessionParDefaut;
      s.NumeroSujetDeStage = SujetParDefaut;
      s.DateDebut = ADebut;
      s.DateFin = AFin;
    });
  };
  const Cardinal pendant = stage(kAujourdhui - 5, kAujourdhui), apres = stage(kAujourdhui - 20, kAujourdhui - 10);
  const struct {
    Cardinal Stage;
    Etat Nouvel;
    double Attendue;
  } cas[] = {{pendant, Etat::ST_Interrompu, kAujourdhui}, {pendant, Etat::ST_Interrompu, kAujourdhui},
             {pendant, Etat::ST_EnCours, 0},               {apres, Etat::ST_Interrompu, 0},
             {apres, Etat::ST_Termine, 0}};
  for (const auto& c : cas) {
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierEtat(c.Stage, VersContrat(c.Nouvel))));
    EXPECT_EQ(Stages().Get(c.Stage).Etat, c.Nouvel);
    EXPECT_EQ(Stages().Get(c.Stage).DateInterruption, c.Attendue) << static_cast<int>(c.Nouvel);
  }
  // A date already set stays when interrupted again.
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateInterruption(apres, kAujourdhui - 12)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierEtat(apres, VersContrat(Etat::ST_Interrompu))));
  EXPECT_EQ(Stages().Get(apres).DateInterruption, kAujourdhui - 12);
  platform::InstallerHorloge(nullptr);
}

TEST_F(ServicesStage, TheInternshipsReferencesAreCheckedBeforeTheWrite) {
  Cardinal st = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(SessionParDefaut, Eleve, E, SujetParDefaut, st)));
  const Cardinal o = Offre(E);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierOffreDeStage(st, o)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierOffreDeStage(st, 0)));
  EXPECT_EQ(Stages().Get(st).NumeroOffreDeStage, 0u);
  const std::function<core::TRef<core::IResultat>()> refuses[] = {
      [&] { return S->ModifierOffreDeStage(st, o + 9); }, [&] { return S->ModifierEntreprise(st, 0); },
      [&] { return S->ModifierSujetDeStage(st, 0); },     [&] { return S->ModifierDateDebut(st + 9, 1); },
  };
  for (const auto& appel : refuses)
    EXPECT_THROW(core::IgnorerResultat(appel(), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Stages().Get(st).NumeroEntreprise, E);
  const Cardinal sujet = Sujet(u"Vente");
  const auto r = S->ModifierSujetDeStageTableau({st, st + 9}, sujet, shared::kContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(st + 9));
  EXPECT_EQ(Stages().Get(st).NumeroSujetDeStage, sujet);
}

TEST_F(ServicesStage, AFollowUpNeedsItsInternshipAndObjectAndTakesOptionalReferences) {
  const Cardinal st = Stage(E), m = Maitre(E, u"Lefort");
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Suivis->Creer(st, Objet, 46001, n)));
  EXPECT_EQ(C.Base->XiSuiviStage()->Get(n).Date, 46001);
  ASSERT_TRUE(core::essai::SansErreur(Suivis->ModifierMaitreDeStage(n, m)));
  ASSERT_TRUE(core::essai::SansErreur(Suivis->ModifierLieuDossier(n, 0)));
  EXPECT_EQ(C.Base->XiSuiviStage()->Get(n).NumeroMaitreDeStage, m);
  Cardinal x = 0;
  for (const auto& appel : std::initializer_list<std::function<core::TRef<core::IResultat>()>>{
           [&] { return Suivis->Creer(0, Objet, 1, x); }, [&] { return Suivis->Creer(st, 0, 1, x); },
           [&] { return Suivis->ModifierMaitreDeStage(n, m + 9); }, [&] { return Suivis->ModifierObjetDossier(n, 0); }})
    EXPECT_THROW(core::IgnorerResultat(appel(), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiSuiviStage()->NombreArticles(), 1u);
  ASSERT_TRUE(core::essai::SansErreur(Suivis->Supprimer(n)));
  EXPECT_THROW(core::IgnorerResultat(Suivis->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
}

class ServicesSpecialite : public TEssaiStages {
 protected:
  ServicesSpecialite() {
    Orientation = Ligne(C.Base->XiOrientation(), [](model::shared::TypeOrientation& o) { o.Libelle = u"Bac pro"; });
    Secteur = Ligne(C.Base->XiSecteurDActivite(), [](sl::TypeSecteurDActivite& s) { s.Libelle = u"Commerce"; });
  }
  Cardinal Specialite(const String& ALibelle, Cardinal ASecteur) {
    return Ligne(C.Base->XiSpecialite(), [&](sl::TypeSpecialite& s) {
      s.Libelle = ALibelle;
      s.NumeroOrientation = Orientation;
      s.NumeroSecteurDActivite = ASecteur;
    });
  }
  Cardinal Orientation = 0, Secteur = 0;
};

TEST_F(ServicesSpecialite, DeletingASectorLeavesItsSpecialitiesWithoutSector) {
  const Cardinal autre = Ligne(C.Base->XiSecteurDActivite(), [](sl::TypeSecteurDActivite& s) { s.Libelle = u"Soins"; });
  const Cardinal a = Specialite(u"Vente", Secteur), b = Specialite(u"Accueil", Secteur), c = Specialite(u"Aide", autre);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceSecteurDActivite>(C.Liste)->Supprimer(Secteur)));
  EXPECT_FALSE(C.Base->XiSecteurDActivite()->Existe(Secteur));
  for (const Cardinal s : {a, b}) EXPECT_EQ(C.Base->XiSpecialite()->Get(s).NumeroSecteurDActivite, 0u);
  EXPECT_EQ(C.Base->XiSpecialite()->Get(c).NumeroSecteurDActivite, autre);
}

TEST_F(ServicesSpecialite, DeletingASpecialityTakesItsLinksAndLeavesTheGuidanceRowsWithoutIt) {
  auto& b = *C.Base;
  const Cardinal s = Specialite(u"Vente", Secteur);
  const Cardinal option = Ligne(b.XiRelationSpecialiteOption(), [&](sl::TypeRelationSpecialiteOption& r) {
    r.NumeroSpecialite = s;
  });
  const Cardinal etab = Ligne(b.XiRelationSpecialiteEtablissement(), [&](sl::TypeRelationSpecialiteEtablissement& r) {
    r.NumeroSpecialite = s;
  });
  const Cardinal voeu = Ligne(b.XiOrientationEleve(), [&](sl::TypeOrientationEleve& o) {
    o.NumeroEleve = Eleve;
    o.NumeroOrientation = Orientation;
    o.NumeroSpecialite = s;
  });
  Faux.Recenser<mc::IServiceRelationSpecialiteOption>().Reaction = [&b](const std::string&, void* const* A) {
    b.XiRelationSpecialiteOption()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
  };
  Faux.Recenser<mc::IServiceRelationSpecialiteEtablissement>().Reaction = [&b](const std::string&, void* const* A) {
    b.XiRelationSpecialiteEtablissement()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
  };
  Faux.Recenser<mc::IServiceOrientationEleve>().Reaction = [&b](const std::string& AOp, void* const* A) {
    if (AOp != "Modifier") return;
    sl::TypeOrientationEleve o = *static_cast<const sl::TypeOrientationEleve*>(A[2]);
    b.XiOrientationEleve()->ModifierCS(*static_cast<const Cardinal*>(A[1]), o);
  };
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceSpecialite>(C.Liste)->Supprimer(s)));
  EXPECT_THAT(Faux.Journal, ElementsAre("RelationSpecialiteOption.Supprimer(" + std::to_string(option) + ")",
                                        "RelationSpecialiteEtablissement.Supprimer(" + std::to_string(etab) + ")",
                                        "OrientationEleve.Modifier(" + std::to_string(voeu) + ",_)"));
  EXPECT_FALSE(b.XiSpecialite()->Existe(s));
  ASSERT_TRUE(b.XiOrientationEleve()->Existe(voeu));
  EXPECT_EQ(b.XiOrientationEleve()->Get(voeu).NumeroSpecialite, 0u);
  EXPECT_EQ(b.XiOrientationEleve()->Get(voeu).NumeroOrientation, Orientation);
}

TEST_F(ServicesSpecialite, ASpecialityNeedsItsGuidance) {
  auto service = mc::Acceder<mc::IServiceSpecialite>(C.Liste);
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(service->Creer(u"Vente", 0, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  ASSERT_TRUE(core::essai::SansErreur(service->Creer(u"Vente", Orientation, n)));
  EXPECT_EQ(String(C.Base->XiSpecialite()->Get(n).Libelle), u"Vente");
  EXPECT_EQ(C.Base->XiSpecialite()->Get(n).NumeroSecteurDActivite, 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_stage_test
