#include "services/product/ImplServiceVlq_ParametresAbsence.h"

#include "model/params/ParametresVLQ_Absence.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/LignesContrats.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"
#include "services/shared/ImplServiceQdr_AutorisationProfesseur.h"

namespace services::product::essai::impl_service_vlq_parametres_absence_test {
namespace {

namespace mp = model::params;
namespace sh = model::shared;
using essai::ServicesParametres;
using model::params::essai::TEntree;

class ParametresAbsence : public ServicesParametres {
 protected:
  ParametresAbsence() {
    Enregistre(C.Base->ParametresAbsence());
    for (const char16_t* l : {u"Lettre A", u"Lettre B"}) {
      sh::TypeLettreType t;
      C.Base->XiLettreType()->InitialiserArticle(t);
      t.Libelle = l;
      Lettres.push_back(C.Base->XiLettreType()->CreerCS(t));
    }
    sh::TypeSMSType m;
    C.Base->XiSMSType()->InitialiserArticle(m);
    Sms = C.Base->XiSMSType()->CreerCS(m);
  }
  ~ParametresAbsence() override { CrochetsParametresAbsence() = {}; }
  const mp::TParametresAbsence& A() { return *C.Base->ParametresAbsence(); }
  Cardinal Ident(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) { return ATable.NumeroEnIdent(ANumero); }
  Cardinal ProfilAvec(bool AOuverte) {
    sh::TypeAutorisationProfesseur a;
    C.Base->XiAutorisationProfesseur()->InitialiserArticle(a);
    a.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = AOuverte;
    a.AutInternet.AutAbsence.SaisieAbsenceOuverte = AOuverte;
    return C.Base->XiAutorisationProfesseur()->CreerCS(a);
  }
  bool Ouverte(Cardinal AProfil, bool AInternet) {
    const sh::TypeAutorisationProfesseur a = C.Base->XiAutorisationProfesseur()->Get(AProfil);
    return (AInternet ? a.AutInternet : a.AutModeEnseignant).AutAbsence.SaisieAbsenceOuverte;
  }
  std::vector<Cardinal> Lettres;
  Cardinal Sms = 0;
};

TEST_F(ParametresAbsence, TemplateNumbersAreStoredAsTheirRowsIdents) {
  auto s = S<mc::IServiceParametresAbsence>();
  s->ModifierLettreTypeAbsenceDeMotifInconnu(Lettres[1]);
  s->ModifierLettreTypeRetardDeMotifInconnu(Lettres[0]);
  s->ModifierSMSTypeAbsenceDeMotifInconnu(Sms);
  s->ModifierSMSTypeRetardDeMotifInconnu(Sms);
  auto& lt = *C.Base->XiLettreType();
  auto& st = *C.Base->XiSMSType();
  EXPECT_EQ(A().InfosMotifInconnu(), (mp::TypeInfosMotifInconnu{Ident(lt, Lettres[1]), Ident(lt, Lettres[0]),
                                                                Ident(st, Sms), Ident(st, Sms)}));
  ASSERT_EQ(Envois().size(), 4u);
  EXPECT_EQ(model::params::essai::Noms(Envois()[3]), (std::vector<String>{u"STR"}));
}

TEST_F(ParametresAbsence, ZeroClearsTheLatenessLetterAndKeepsTheThreeOthers) {
  auto s = S<mc::IServiceParametresAbsence>();
  s->ModifierLettreTypeAbsenceDeMotifInconnu(Lettres[0]);
  s->ModifierLettreTypeRetardDeMotifInconnu(Lettres[1]);
  s->ModifierSMSTypeAbsenceDeMotifInconnu(Sms);
  s->ModifierSMSTypeRetardDeMotifInconnu(Sms);
  const mp::TypeInfosMotifInconnu avant = A().InfosMotifInconnu();
  s->ModifierLettreTypeRetardDeMotifInconnu(0);
  mp::TypeInfosMotifInconnu attendu = avant;
  attendu.IdentLettreTypeRetard = 0;
  EXPECT_EQ(A().InfosMotifInconnu(), attendu);
  EXPECT_EQ(Envois().back().Entrees, (std::vector<TEntree>{{u"LTR", u"0"}}));
}

TEST_F(ParametresAbsence, ANumberNamingNoRowIsRefusedAndChangesNothing) {
  auto s = S<mc::IServiceParametresAbsence>();
  s->ModifierSMSTypeAbsenceDeMotifInconnu(Sms);
  const mp::TypeInfosMotifInconnu avant = A().InfosMotifInconnu();
  const size_t envois = Envois().size();
  EXPECT_THROW(s->ModifierLettreTypeAbsenceDeMotifInconnu(Lettres[1] + 40), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(s->ModifierSMSTypeRetardDeMotifInconnu(Sms + 40), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(A().InfosMotifInconnu(), avant);
  EXPECT_EQ(Envois().size(), envois);
}

TEST_F(ParametresAbsence, RefusingOpenAbsencesRewritesEveryProfileAndClosesTheOpenAbsences) {
  C.Creer<shared::TServiceAutorisationProfesseur>();
  const Cardinal p1 = ProfilAvec(true), p2 = ProfilAvec(false);
  int fermetures = 0;
  CrochetsParametresAbsence().FermerAbsencesOuvertes = [&](TServiceParametresAbsence&) { ++fermetures; };
  auto s = S<mc::IServiceParametresAbsence>();
  s->ModifierSaisieAbsOuverteAutorisee(true);
  EXPECT_TRUE(A().SaisieAbsOuverteAutorisee());
  for (const bool internet : {false, true}) {
    EXPECT_TRUE(Ouverte(p1, internet));
    EXPECT_TRUE(Ouverte(p2, internet));
  }
  EXPECT_EQ(fermetures, 0);
  s->ModifierSaisieAbsOuverteAutorisee(false);
  for (const bool internet : {false, true}) {
    EXPECT_FALSE(Ouverte(p1, internet));
    EXPECT_FALSE(Ouverte(p2, internet));
  }
  EXPECT_EQ(fermetures, 1);
}

// A rights-profile service that refuses one row and writes the others.
class TAutorisationsRefusant : public core::TObjetInterfacable, public virtual mc::IServiceAutorisationProfesseur {
 public:
  using T = TRef<core::IResultat>;
  TAutorisationsRefusant(model::queries::TBaseXiVlq& ABase, Cardinal ARefuse)
      : core::TObjetInterfacable(false), FBase(ABase), FRefuse(ARefuse) {}
  T ModifierSurModele(Cardinal ANumero, const mc::TypeAutorisationProfesseur& A) override {
    if (ANumero == FRefuse) throw core::EResultat(u"refusé");
    sh::TypeAutorisationProfesseur a = shared::LigneDe<sh::TypeAutorisationProfesseur>(A);
    FBase.XiAutorisationProfesseur()->ModifierCS(ANumero, a);
    return {};
  }
  T CreerSurModele(const mc::TypeAutorisationProfesseur&, Cardinal&) override { NonAttendu(); }
  T ModifierLibelle(Cardinal, const String&) override { NonAttendu(); }
  T Supprimer(Cardinal) override { NonAttendu(); }
  T SupprimerTableau(const TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceAutorisationProfesseur>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::queries::TBaseXiVlq& FBase;
  Cardinal FRefuse;
};

TEST_F(ParametresAbsence, AProfileThatCannotBeWrittenIsSkippedAndTheSettingStays) {
  const Cardinal p1 = ProfilAvec(false), p2 = ProfilAvec(false), p3 = ProfilAvec(false);
  TAutorisationsRefusant faux(*C.Base, p2);
  C.Recenser<mc::IServiceAutorisationProfesseur>(&faux);
  S<mc::IServiceParametresAbsence>()->ModifierSaisieAbsOuverteAutorisee(true);
  EXPECT_TRUE(A().SaisieAbsOuverteAutorisee());
  EXPECT_TRUE(Ouverte(p1, true));
  EXPECT_FALSE(Ouverte(p2, true));
  EXPECT_TRUE(Ouverte(p3, false));
  C.Liste.Vider();  // before the fake goes
}

TEST_F(ParametresAbsence, TheSingleValuesGoToTheirSetters) {
  auto s = S<mc::IServiceParametresAbsence>();
  s->ModifierDemiJourneeBruteBulletin(true);
  s->ModifierReglementAbsenceAuto(true);
  s->ModifierPriseEnCompteCoursCalculDansDJ(true);
  s->ModifierDureeRetardDefaut(5);  // the default: nothing sent
  s->ModifierDureeRetardDefaut(15);
  s->ModifierAutorisationProfASupprimerAbsenceVS(true);
  EXPECT_TRUE(A().DemiJourneeBruteBulletin());
  EXPECT_TRUE(A().ReglementAbsenceAuto());
  EXPECT_TRUE(A().PriseEnCompteCoursCalculDansDJ());
  EXPECT_EQ(A().DureeRetardDefaut(), 15u);
  EXPECT_TRUE(A().AutorisationProfASupprimerAbsenceVS());
  std::vector<core::Integer> methodes;
  for (const auto& e : Envois()) methodes.push_back(e.Methode);
  EXPECT_EQ(methodes, (std::vector<core::Integer>{0, 1, 3, 5, 6}));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_absence_test
