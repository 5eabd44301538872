// The rights profiles' services: the twelve rights of a mode and those
// that depend on them, the built-in profiles, the people moved to profile 1
// before a deletion, and the hook a new teacher profile calls.
#include "services/shared/ImplServiceQdr_AutorisationPersonnel.h"

#include <gmock/gmock.h>

#include "core/DictionnaireExtensions.h"
#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "services/shared/EssaiPersonnes_test.h"

namespace services::shared::essai::impl_service_qdr_autorisation_personnel_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TProfils = TEssaiPersonnes;
using MP = sh::TypeModeConnectionPersonnel;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

mc::TypeModeConnectionPersonnel Mode(MP AMode) { return static_cast<mc::TypeModeConnectionPersonnel>(AMode); }

// The twelve rights of one mode, in stored order.
std::vector<bool*> Champs(sh::TypeRubriqueAutorisation& R) {
  auto& a = R.AutAbsence;
  auto& v = R.AutVieEtablissement;
  return {&R.SaisieAutorisee,          &a.AutoriserSaisie_Absence,       &a.ModifierMotifs_Absence,
          &a.AutoriserSaisie_AbsenceRepas, &a.AutoriserSaisie_AbsenceInternat, &a.AutoriserSaisie_FeuilleAppel,
          &a.SaisieSimplifiee_FeuilleAppel, &a.AutoriserEnvoi_Courrier,     &a.AutoriserEnvoi_SMS,
          &v.ConsulterActualites,      &v.ConsulterAgenda,               &v.ConsulterMenus};
}
std::vector<bool> Droits(sh::TypeRubriqueAutorisation R) {
  std::vector<bool> r;
  for (bool* c : Champs(R)) r.push_back(*c);
  return r;
}
void ToutAccorder(sh::TypeAutorisationPersonnel& A) {
  for (MP m : {MP::MCP_Velmare, MP::MCP_Net})
    for (bool* c : Champs(A.Autorisations[m])) *c = true;
}
std::vector<bool> Seuls(std::initializer_list<int> AOffsets) {
  std::vector<bool> r(12, false);
  for (int o : AOffsets) r[static_cast<size_t>(o)] = true;
  return r;
}

class TProfilsPersonnel : public TProfils {
 protected:
  TProfilsPersonnel() {
    auto& t = *Base->XiAutorisationPersonnel();
    Profil1 = Ligne(&t, [](sh::TypeAutorisationPersonnel& a) { a.Libelle = u"Profil 1"; });
    t.AjouterPreExistants(Profil1);
    t.SetNumeroProfil1(Profil1);
    Profil = Ligne(&t, [](sh::TypeAutorisationPersonnel& a) {
      a.Libelle = u"Vie scolaire";
      ToutAccorder(a);
    });
  }
  sh::TypeRubriqueAutorisation Rubrique(MP AMode) {
    return Base->XiAutorisationPersonnel()->Get(Profil).Autorisations[AMode];
  }
  Cardinal Profil1 = 0, Profil = 0;
};

TEST_F(TProfilsPersonnel, EntryAllowedGrantsTheModesDefaultsAndRefusedClearsTheModeOnly) {
  EXPECT_FALSE(ProfilsPersonnel->ModifierSaisieAutorisee(Profil, Mode(MP::MCP_Net), true));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Net)), Seuls({0, 5, 9}));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Velmare)), std::vector<bool>(12, true));
  EXPECT_FALSE(ProfilsPersonnel->ModifierSaisieAutorisee(Profil, Mode(MP::MCP_Velmare), false));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Velmare)), std::vector<bool>(12, false));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Net)), Seuls({0, 5, 9}));
  EXPECT_FALSE(ProfilsPersonnel->ModifierSaisieAutorisee(Profil, Mode(MP::MCP_Velmare), true));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Velmare)), Seuls({0, 1, 3, 5, 9}));
}

TEST_F(TProfilsPersonnel, EachSetterWritesItsOffsetAndTheEntryRightsWithdrawTheirDependents) {
  using F = TRef<core::IResultat> (TServiceAutorisationPersonnel::*)(Cardinal, mc::TypeModeConnectionPersonnel, bool);
  auto& s = *ProfilsPersonnel;
  const std::pair<F, int> setters[] = {
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence, 1},
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierMotifs, 2},
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesRepas, 3},
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesInternat, 4},
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel, 5},
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieSimplifiee, 6},
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiCourrier, 7},
      {&TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiSMS, 8},
      {&TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterActualites, 9},
      {&TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterAgenda, 10},
      {&TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterMenus, 11}};
  for (const auto& [f, offset] : setters) {
    ASSERT_TRUE(core::essai::SansErreur(ProfilsPersonnel->ModifierSaisieAutorisee(Profil, Mode(MP::MCP_Net), false)));
    EXPECT_FALSE((s.*f)(Profil, Mode(MP::MCP_Net), true));
    EXPECT_EQ(Droits(Rubrique(MP::MCP_Net)), Seuls({offset})) << offset;
  }
  auto tout = Base->XiAutorisationPersonnel()->Get(Profil);
  ToutAccorder(tout);
  Base->XiAutorisationPersonnel()->ModifierCS(Profil, tout);
  EXPECT_FALSE(s.ModifierAutAbsence_AutoriserSaisieAbsence(Profil, Mode(MP::MCP_Velmare), false));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Velmare)), Seuls({0, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_FALSE(s.ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(Profil, Mode(MP::MCP_Velmare), false));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Velmare)), Seuls({0, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Droits(Rubrique(MP::MCP_Net)), std::vector<bool>(12, true));
}

TEST_F(TProfilsPersonnel, TheBuiltInProfileTakesRightsButNoLabelAndStays) {
  EXPECT_FALSE(ProfilsPersonnel->ModifierAutVieEtablissement_ConsulterMenus(Profil1, Mode(MP::MCP_Net), true));
  EXPECT_TRUE(Base->XiAutorisationPersonnel()->Get(Profil1).Autorisations[MP::MCP_Net].AutVieEtablissement.ConsulterMenus);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(ProfilsPersonnel->ModifierLibelle(Profil1, u"X"), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(ProfilsPersonnel->Supprimer(Profil1), u"it raises"); }),
            kArticleParDefaut);
}

TEST_F(TProfilsPersonnel, AModePastTheLastIsRefusedAndChangesNothing) {
  const auto avant = Base->XiAutorisationPersonnel()->Get(Profil);
  EXPECT_EQ(Message([&] {
              core::IgnorerResultat(ProfilsPersonnel->ModifierSaisieAutorisee(
                                        Profil, static_cast<mc::TypeModeConnectionPersonnel>(2), false),
                                    u"it raises");
            }),
            "Mode de connexion incorrect");
  EXPECT_EQ(Base->XiAutorisationPersonnel()->Get(Profil).Autorisations, avant.Autorisations);
}

TEST_F(TProfilsPersonnel, LabelIsCutTo30) {
  Cardinal n = 0;
  EXPECT_FALSE(ProfilsPersonnel->Creer(String(40, u'A'), n));
  EXPECT_EQ(String(Base->XiAutorisationPersonnel()->Get(n).Libelle), String(30, u'A'));
}

TEST_F(TProfilsPersonnel, DeletionMovesTheStaffToProfile1First) {
  Cardinal p[3];
  for (auto& n : p) n = Personnel([&](sh::TypePersonnel& x) { x.NumeroAutorisation = Profil; });
  Faux.Recenser<mc::IServicePersonnel>().Reaction = [&](const std::string&, void* const* A) {
    auto x = Base->XiPersonnel()->Get(*static_cast<Cardinal*>(A[1]));
    x.NumeroAutorisation = *static_cast<Cardinal*>(A[2]);
    Base->XiPersonnel()->ModifierCS(*static_cast<Cardinal*>(A[1]), x);
  };
  EXPECT_FALSE(ProfilsPersonnel->Supprimer(Profil));
  EXPECT_FALSE(Base->XiAutorisationPersonnel()->Existe(Profil));
  for (const Cardinal n : p) EXPECT_EQ(Base->XiPersonnel()->Get(n).NumeroAutorisation, Profil1);
  EXPECT_EQ(Faux.Journal.size(), 3u);
}

TEST_F(TProfilsPersonnel, AFailedMoveRollsBackTheStaffMovedBefore) {
  const Cardinal a = Personnel([&](sh::TypePersonnel& x) { x.NumeroAutorisation = Profil; });
  const Cardinal b = Personnel([&](sh::TypePersonnel& x) { x.NumeroAutorisation = Profil; });
  int appels = 0;
  Faux.Recenser<mc::IServicePersonnel>().Reaction = [&](const std::string&, void* const* A) {
    if (++appels == 2) throw std::runtime_error("refus");
    auto x = Base->XiPersonnel()->Get(*static_cast<Cardinal*>(A[1]));
    x.NumeroAutorisation = *static_cast<Cardinal*>(A[2]);
    Base->XiPersonnel()->ModifierCS(*static_cast<Cardinal*>(A[1]), x);
  };
  EXPECT_ANY_THROW(core::IgnorerResultat(ProfilsPersonnel->Supprimer(Profil), u"it raises"));
  EXPECT_TRUE(Base->XiAutorisationPersonnel()->Existe(Profil));
  EXPECT_EQ(Base->XiPersonnel()->Get(a).NumeroAutorisation, Profil);
  EXPECT_EQ(Base->XiPersonnel()->Get(b).NumeroAutorisation, Profil);
  EXPECT_FALSE(Net.EnTransaction());
}

// The hook a test registers: the profiles it was called with.
class TCrochetEssai : public core::TObjetInterfacable, public virtual IInitialisationOngletsProfesseur {
 public:
  TCrochetEssai() : core::TObjetInterfacable(true) {}
  void InitialiserNonPublieOngletsProfesseur(Cardinal ANumeroProfil) override { Profils.push_back(ANumeroProfil); }
  std::vector<Cardinal> Profils;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IInitialisationOngletsProfesseur>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TProfilsProfesseur : public TProfils {
 protected:
  TProfilsProfesseur() {
    auto& t = *Base->XiAutorisationProfesseur();
    Profil1 = Ligne(&t, [](sh::TypeAutorisationProfesseur& a) {
      a.Libelle = u"Profil 1";
      a.OrigineCreation = sh::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    });
    t.AjouterPreExistants(Profil1);
  }
  ~TProfilsProfesseur() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IInitialisationOngletsProfesseur::IID);
  }
  Cardinal Nouveau(const String& ALibelle) {
    sh::TypeAutorisationProfesseur a;
    Base->XiAutorisationProfesseur()->InitialiserArticle(a);
    a.Ident = Base->XiAutorisationProfesseur()->GetIdentValide();
    a.Libelle = ALibelle;
    Cardinal n = 0;
    EXPECT_FALSE(ProfilsProfesseur->CreerSurModele(Contrat<mc::TypeAutorisationProfesseur>(a), n));
    return n;
  }
  Cardinal Profil1 = 0;
};

TEST_F(TProfilsProfesseur, ANewProfileCallsTheHookOnceWithItsNumberAndNothingWithoutOne) {
  EXPECT_TRUE(Base->XiAutorisationProfesseur()->Existe(Nouveau(u"SANS CROCHET")));
  const auto crochet = core::CreerRef<TCrochetEssai>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(IInitialisationOngletsProfesseur::IID,
                                                          static_cast<IInitialisationOngletsProfesseur*>(crochet.Get()));
  const Cardinal n = Nouveau(u"STAGIAIRES");
  EXPECT_EQ(crochet->Profils, std::vector<Cardinal>{n});
}

TEST_F(TProfilsProfesseur, TheBuiltInProfileIsWrittenWholeButRefusesALabelAndTheDeletion) {
  auto a = Base->XiAutorisationProfesseur()->Get(Profil1);
  a.AutVad = {1, 2, 3};
  EXPECT_FALSE(ProfilsProfesseur->ModifierSurModele(Profil1, Contrat<mc::TypeAutorisationProfesseur>(a)));
  EXPECT_EQ(Base->XiAutorisationProfesseur()->Get(Profil1).AutVad, (std::vector<core::Byte>{1, 2, 3}));
  EXPECT_EQ(Message([&] { core::IgnorerResultat(ProfilsProfesseur->ModifierLibelle(Profil1, u"X"), u"it raises"); }),
            kArticleParDefaut);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(ProfilsProfesseur->Supprimer(Profil1), u"it raises"); }),
            kArticleParDefaut);
}

TEST_F(TProfilsProfesseur, DeletionMovesTheTeachersToProfile1First) {
  const Cardinal p = Nouveau(u"REMPLACANTS");
  const Cardinal t1 = Professeur([&](sh::TypeProfesseur& x) { x.NumeroAutorisation = p; });
  const Cardinal t2 = Professeur([&](sh::TypeProfesseur& x) { x.NumeroAutorisation = p; });
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string&, void* const* A) {
    auto x = Base->XiProfesseur()->Get(*static_cast<Cardinal*>(A[0]));
    x.NumeroAutorisation = *static_cast<Cardinal*>(A[1]);
    Base->XiProfesseur()->ModifierCS(*static_cast<Cardinal*>(A[0]), x);
  };
  EXPECT_FALSE(ProfilsProfesseur->Supprimer(p));
  EXPECT_FALSE(Base->XiAutorisationProfesseur()->Existe(p));
  EXPECT_EQ(Base->XiProfesseur()->Get(t1).NumeroAutorisation, Profil1);
  EXPECT_EQ(Base->XiProfesseur()->Get(t2).NumeroAutorisation, Profil1);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_autorisation_personnel_test
